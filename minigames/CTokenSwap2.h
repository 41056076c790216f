// Eleven tokens (PUZZLE word "TokenSwap2"): the tokens "1" to "11" start
// shuffled by eleven random exchanges and are put back home by exchanging
// two at a time. It has no skip and no instructions of its own.
#pragma once

#include <memory>

#include "minigames/TokenExchange.h"

class CTokenSwap2 : public TokenExchange {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kTokens = 11;

  CTokenSwap2(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);
};
