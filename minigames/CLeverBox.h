// The box of three levers side by side (PUZZLE word "LeverBox"): a drag
// moves the grabbed lever and, with it, every other lever whose gate allows
// the same step. The middle lever is there only once the player has fitted
// it, which the scene shows by hiding "TARGET_LEVER"; until then the box
// takes no press and draws only the two outer levers. Each lever's lamp
// lights while it rests on its goal. The box draws the levers with one
// shared picture, and a handle that stretches with the pull.
#pragma once

#include <memory>
#include <string>

#include "minigames/LeverGateBoard.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CLeverBox : public LeverGateBoard {
 public:
  static constexpr int kKind = 1001;
  // Pixels of one gate position on the screen, and of a full pull.
  static constexpr int kColumnStep = 55, kRowStep = 103, kPull = 70;

  CLeverBox(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Draw(Engine::Graphics& g) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;
  bool MoveLever(int a, int direction) override;

  bool MiddleFitted() const;

  Engine::KelObject* handles[4];  // "HANDLER0", "HANDLER90", "HANDLER180", "HANDLER270"
  Engine::KelObject* lever;
  Engine::KelObject* leverActive;
  Engine::KelObject* lamps[3];
  Engine::KelObject* targetLever;

 protected:
  bool TakesPresses() override { return MiddleFitted(); }
  void AfterStep(int moved, int direction) override;
  void LeverRests(int n, bool onGoal) override;
};
