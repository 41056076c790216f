// The sliding knob lock (PUZZLE word "Fishopen"): the player drags the knob
// "knob" along a slot, drawn as the mask "path", until the knob's pin sits at
// the slot's end; then the lock is open. The knob slides as a coin of the
// coin box does, with its pin to the upper left of its centre.
#pragma once

#include <memory>

#include "minigames/MazeSlide.h"
#include "minigames/MiniGame.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class CFishOpen : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1201;
  // Where the mask is read, from the knob's centre: its pin.
  static constexpr int kPinX = -20, kPinY = -10;
  // The slot's end, where the pin opens the lock, and how near it must come.
  static constexpr int kGoalX = 447, kGoalY = 436, kGoalRadius = 10;

  CFishOpen(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;

  bool HoldsKnob() const { return heldKnob_ != nullptr; }

 private:
  Engine::KelObject* path_;
  Engine::MazeSlide slide_;
  Engine::KelObject* heldKnob_ = nullptr;
};
