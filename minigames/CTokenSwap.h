// Eight tokens on a circle (PUZZLE word "TokenSwap"): the tokens "1" to "8"
// start reversed, each on the place of the token with the other end's
// number, and are put back by exchanging two at a time. The board stays
// closed while the scene's "No_Circle" shows (the story hides it once the
// circle is in place).
#pragma once

#include <memory>
#include <string>

#include "minigames/TokenExchange.h"

class CTokenSwap : public TokenExchange {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kTokens = 8;

  CTokenSwap(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  bool SkipAllowed() override;
  // The tokens stay where they are; the glow goes out.
  bool Skip() override;
  std::string GetHelpText() override;

  Engine::KelObject* noCircle;

 protected:
  bool IsActive() const override;
};
