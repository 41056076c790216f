// The monkeys' puzzle's companion (PUZZLE word "Monkeys"): the scene plays
// the monkeys by its own objects and actions, and counts them solved once
// "B_1_2" is invisible. This adds what the scene cannot: the instruction
// text and the skip while the scene's puzzle is open, and the hint note once
// the story has given both clues ("MONKEYS" and "MONKEY_HAND").
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CMonkeys : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;

  CMonkeys(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void DrawOverlay(Engine::Graphics& g) override;
  bool SkipAllowed() override;
  bool Skip() override;
  std::string GetHelpText() override;

  bool skipped = false;
  Engine::KelObject* solvedMark;  // "B_1_2": invisible once the scene's puzzle is solved
};
