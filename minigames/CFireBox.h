// The fire box and the animal box (PUZZLE word "FireBox"; the animal box is
// the board with an object "EAGLE"): the scene's own items and scripts play
// the board; this class only lets it be skipped and tells its instructions.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

class CFireBox : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;

  CFireBox(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  bool SkipAllowed() override;
  std::string GetHelpText() override;
};
