/*
 * Slides objects along the vertical axis and tests the four weights against their bands. A press
 * takes hold of what lies under the pointer, moves shift its height within the two stops, and a
 * release lets go before the test. That test runs on each release, whether or not anything was
 * held.
 */
#include "minigames/CWeightsPuzzle.h"

#include <algorithm>
#include <utility>

#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelObject;

namespace {

// The bands, exclusive, of "14", "23", "28", "31".
struct Band {
  float low, high;
};
// The outer bands reach past the upper stop of -85, so a weight pushed right up against it still
// counts as inside.
constexpr Band kBands[CWeightsPuzzle::kWeights] = {{-100, -55}, {-10, 50}, {-10, 50}, {-100, -55}};

}  // namespace

CWeightsPuzzle::CWeightsPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  weights[0] = Bind("14");
  weights[1] = Bind("23");
  weights[2] = Bind("28");
  weights[3] = Bind("31");
  t14 = Bind("T14");
  // "14" stays where the scene put it.
  for (KelObject* weight : {weights[2], weights[1], weights[3]}) weight->y = static_cast<float>(RandomBelow(322) - 85);
}

bool CWeightsPuzzle::InBands() const {
  for (int n = 0; n < kWeights; ++n)
    if (!(weights[n]->y > kBands[n].low && weights[n]->y < kBands[n].high)) return false;
  return true;
}

void CWeightsPuzzle::MouseDown(int x, int y, int) {
  if (dragged) {
    dragged = nullptr;
    return;
  }
  dragged = ObjectAt(x, y, 0, 0);
  if (dragged) pointerY = y;
}

// The pointer's height is followed even with nothing held, so a move adds only its own change:
// from 100 to 104 adds 4.
void CWeightsPuzzle::MouseMove(int, int y) {
  const int previousY = pointerY;
  pointerY = y;
  if (!dragged) return;
  dragged->y = std::clamp(dragged->y + static_cast<float>(y - previousY), kTop, kBottom);
  if (soundPause < 0) {
    Sound("gear_click");
    soundPause = 1.0f;
  }
}

void CWeightsPuzzle::MouseUp(int, int, int) {
  dragged = nullptr;
  if (!InBands()) return;
  // The first release in the bands is the board's solution; later ones repeat it.
  SolveEveryTime();
}

void CWeightsPuzzle::Update(float dt) { soundPause -= dt * 0.01f; }

bool CWeightsPuzzle::SkipAllowed() { return t14->hidden; }

std::string CWeightsPuzzle::GetHelpText() { return t14->hidden ? HelpText("WEIGHTS_INSTRUCTIONS") : std::string(); }
