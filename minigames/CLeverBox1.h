// The box of four coloured levers in one shared gate (PUZZLE word
// "LeverBox1"): a drag moves only the grabbed lever, and never onto the
// position another lever holds. Solved when every lever rests on its goal.
// The box draws the four lever pictures itself.
#pragma once

#include <memory>

#include "minigames/LeverGateBoard.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CLeverBox1 : public LeverGateBoard {
 public:
  static constexpr int kKind = 1001;
  // Pixels of one gate position on the screen.
  static constexpr int kColumnStep = 96, kRowStep = 164;

  CLeverBox1(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Draw(Engine::Graphics& g) override;
  bool MoveLever(int a, int direction) override;

  // "LEVER_RED", "LEVER_GREEN", "LEVER_BLUE", "LEVER_YELLOW".
  Engine::KelObject* leverObjects[4];
};
