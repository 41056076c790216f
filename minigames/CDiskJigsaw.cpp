#include "minigames/CDiskJigsaw.h"

#include <algorithm>

#include "scene/KelObject.h"

CDiskJigsaw::CDiskJigsaw(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  rings.Collect(scene, 12, kStep);
}

void CDiskJigsaw::Update(float dt) {
  rings.pause.Update(dt * 0.01f);
  // A skipped board is solved already, yet its rings still turn home.
  if (home || rings.Held()) return;
  float common = 0;
  if (!rings.Agree(common)) {
    if (rings.Settle(dt, kStep, kHalfStep, snapHome)) Sound("wood_slide");
    return;
  }
  aligned = true;
  for (Engine::KelObject* ring : rings.All())
    if (ring->angle > 0) ring->angle = std::max(0.0f, ring->angle - dt);
  // Solved on the update that finds them all at 0, not on the one that
  // brings them there.
  if (common == 0) {
    home = true;
    Solve();
  }
}

void CDiskJigsaw::MouseMove(int x, int y) {
  if (IsSolved()) return;
  rings.Turn(x, y);
}

void CDiskJigsaw::MouseDown(int x, int y, int) {
  if (IsSolved() || aligned) return;
  rings.Grab(ObjectAt(x, y, 6, 0), x, y);
}

void CDiskJigsaw::MouseUp(int, int, int) { rings.Release(); }

bool CDiskJigsaw::SkipAllowed() { return true; }

bool CDiskJigsaw::Skip() {
  if (!IsSolved()) snapHome = true;
  return MiniGame::Skip();
}

std::string CDiskJigsaw::GetHelpText() { return HelpText("DISKJIGSAW"); }
