#include "minigames/CCoinBox.h"

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelObject;

CCoinBox::CCoinBox(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  // The mask is read, never drawn nor taken for a coin.
  path_ = BindHidden("path");
}

void CCoinBox::MouseDown(int x, int y, int) {
  if (heldCoin_) return;
  heldCoin_ = ObjectAt(x, y, 0, 0);
  if (heldCoin_) Sound("coin_slide");
}

void CCoinBox::MouseMove(int x, int y) {
  int dx, dy;
  slide_.Step(x, y, dx, dy);
  if (!heldCoin_) return;
  Engine::MazeSlide::Slide(*heldCoin_, dx, dy, 0, 0, [this](int px, int py) { return AlphaAt(path_, px, py); });
  const float gx = heldCoin_->x - kGoalX, gy = heldCoin_->y - kGoalY;
  if (gx * gx + gy * gy >= kGoalRadius * kGoalRadius) return;
  KelObject* arrived = heldCoin_;
  heldCoin_ = nullptr;
  // The name as the scene's name table holds it, in capitals.
  RunAction("SOLVED_" + Engine::ToUpper(scene ? scene->GetObjectName(arrived->index) : arrived->name));
}

void CCoinBox::MouseUp(int, int, int) { heldCoin_ = nullptr; }
