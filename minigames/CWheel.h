// The turning wheel (PUZZLE word "Wheel"): eight radial pieces, each pushed
// out or pulled in, stand in eight fixed slots around a wheel. Each click on
// the handle turns the wheel by 45 degrees and moves the in-and-out pattern
// one slot on; the wheel is solved when the pattern is back where it started.
// The story unlocks the answer: without the script flag WHEELSOLUTION the
// wheel still turns, but a click only shows a message and nothing is solved.
// Nothing is saved.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CWheel : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1000;
  static constexpr int kSlots = 8;
  static constexpr float kStep = 45;  // degrees a turn

  struct Slot {
    bool big = false;
    float value = 0;  // 1: pushed out, 0: pulled in
    float target = 0;
    float home = 0;
  };

  CWheel(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void DrawOverlay(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  // One step: the angle on by 45 degrees, the pattern on by one slot. At
  // once (the scramble) nothing is left to animate.
  void Turn(bool atOnce);
  bool Turning() const { return angle != targetAngle; }
  bool AtHome() const;

  Slot slots[kSlots];
  Engine::KelObject* bigPiece;
  Engine::KelObject* smallPiece;
  Engine::KelObject* centre;
  Engine::KelObject* handle;
  Engine::KelObject* cover;
  float angle = 0, targetAngle = 0;

 private:
  bool HasSolution() { return IsFlagSet("WHEELSOLUTION"); }
  // Both angles brought down by whole turns to at most 360.
  void WrapAngles();
};
