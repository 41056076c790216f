#include "minigames/CRingPuzzle.h"

#include <algorithm>

#include "scene/KelFile.h"
#include "scene/KelObject.h"

namespace {
// The square searched around a click, for the rings' thin edges.
constexpr int kSearchSize = 3;
}  // namespace

CRingPuzzle::CRingPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  rings = CollectMarked(scene, "RING");
  lockRing = Bind("RING_2");
  // 30 to 330 degrees: no ring starts home.
  TurnAwayFromZero(rings, 12, kStep);
}

bool CRingPuzzle::Locked() const { return lockRing->invisible; }

void CRingPuzzle::MouseDown(int x, int y, int) {
  if (Locked() || aligned || IsSolved()) return;
  Engine::KelObject* ring = ObjectAt(x, y, kSearchSize, 0);
  if (ring && ring->mark) grip.Grab(ring, x, y);
}

void CRingPuzzle::MouseMove(int x, int y) {
  if (!IsSolved()) grip.Turn(x, y);
}

void CRingPuzzle::MouseUp(int, int, int) {
  if (!IsSolved()) grip.Release();
}

void CRingPuzzle::Update(float dt) {
  soundPause.Update(dt * 0.01f);
  if (IsSolved() || grip.Held()) return;
  // A full turn, from the data or landed on exactly, stands home as well.
  WrapAll(rings);
  const float first = rings.empty() ? 0 : rings.front()->angle;
  const bool together =
      std::all_of(rings.begin(), rings.end(), [first](const Engine::KelObject* ring) { return ring->angle == first; });
  if (!together && !skipped) {
    if (SettleAll(rings, kStep, kHalfStep, dt, soundPause)) Sound("wood_slide");
    return;
  }
  // Home together, every arrival heard.
  aligned = true;
  for (Engine::KelObject* ring : rings) {
    if (ring->angle == 0) continue;
    aligned = false;
    ring->angle -= dt;
    if (ring->angle <= 0) {
      ring->angle = 0;
      Sound("wood_slide");
    }
  }
  if (first == 0 && aligned) {
    Solve();
    // The screen manager ran neither action when the skip answered true.
    if (skipped) RunAction("SKIP");
  }
}

bool CRingPuzzle::SkipAllowed() { return !Locked() && !skipped; }

// Answers true: the rings turn home first, and the board then runs SOLVED
// and SKIP itself.
bool CRingPuzzle::Skip() {
  if (skipped || IsSolved()) return true;
  skipped = true;
  return true;
}

std::string CRingPuzzle::GetHelpText() {
  if (Locked() || skipped) return std::string();
  return HelpText("RING_PUZZLE_INSTRUCTIONS");
}
