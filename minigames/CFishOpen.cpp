/*
 * Drags a knob along the alpha of the path picture and solves once its pin comes near the goal.
 */
#include "minigames/CFishOpen.h"

#include "scene/KelFile.h"
#include "scene/KelObject.h"

CFishOpen::CFishOpen(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  // The slot is the scene's own picture: shown as it is, read as the mask.
  path_ = Bind("path");
  Bind("knob");
}

void CFishOpen::MouseDown(int x, int y, int) {
  if (IsSolved() || heldKnob_) return;
  Engine::KelObject* taken = ObjectAt(x, y, 0, 0);
  if (!NameIs(taken, "knob")) return;
  heldKnob_ = taken;
  Sound("wood_slide");
}

void CFishOpen::MouseMove(int x, int y) {
  int dx, dy;
  // Comes before the held check, so the slide also sees moves made without a knob.
  slide_.Step(x, y, dx, dy);
  if (!heldKnob_) return;
  Engine::MazeSlide::Slide(*heldKnob_, dx, dy, kPinX, kPinY, [this](int px, int py) { return AlphaAt(path_, px, py); });
  const float gx = heldKnob_->x + kPinX - kGoalX, gy = heldKnob_->y + kPinY - kGoalY;
  // An offset of 6 and 8 gives 100 and stays shut; 6 and 7 gives 85 and opens.
  if (gx * gx + gy * gy >= kGoalRadius * kGoalRadius) return;
  heldKnob_ = nullptr;
  Solve();
}

void CFishOpen::MouseUp(int, int, int) { heldKnob_ = nullptr; }
