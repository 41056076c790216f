#include "minigames/CSpider.h"

#include <utility>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;

namespace {

// Legs 0 to 3 rise from the back leg to the front one; legs 4 to 7 fall.
constexpr int kSideOneLow = -60, kSideOneHigh = 30;
constexpr int kSideTwoLow = -30, kSideTwoHigh = 60;

}  // namespace

CSpider::CSpider(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int i = 0; i < kLegs; ++i) legs[i] = Bind(Engine::StrFormat("LEG_%d", i + 1));
  // A leg drawn afresh for every move: twenty moves of one leg would only
  // swing it between its limits. The stirring never reports a solution.
  for (int move = 0; move < kScrambleMoves; ++move) MoveLeg(RandomBelow(kLegs));
}

int CSpider::Angle(int i) const { return Engine::TruncateToInt(legs[i]->angle); }

int CSpider::UpLimit(int i) const {
  if (i < 4) return i < 3 ? Angle(i + 1) : kSideOneHigh;
  return i > 4 ? Angle(i - 1) : kSideTwoHigh;
}

int CSpider::DownLimit(int i) const {
  if (i < 4) return i > 0 ? Angle(i - 1) : kSideOneLow;
  return i < 7 ? Angle(i + 1) : kSideTwoLow;
}

void CSpider::Turn(int i, bool bounce) {
  const int turned = Angle(i) + (up[i] ? kStep : -kStep);
  const bool past = up[i] ? turned > UpLimit(i) : turned < DownLimit(i);
  if (!past) {
    legs[i]->angle = static_cast<float>(turned);
    return;
  }
  legs[i]->angle = static_cast<float>(up[i] ? UpLimit(i) : DownLimit(i));
  up[i] = !up[i];
  if (bounce) Turn(i, false);
}

bool CSpider::MoveLeg(int i) {
  if (i < 0 || i >= kLegs) return false;
  const int before = Angle(i);
  Turn(i, true);
  return Angle(i) != before;
}

bool CSpider::InPose() const {
  for (int i = 0; i < kLegs; ++i)
    if (Angle(i) != kPose[i]) return false;
  return true;
}

void CSpider::MouseDown(int x, int y, int) {
  if (IsSolved()) return;
  KelObject* clicked = ObjectAt(x, y, 0, 0);
  for (int i = 0; i < kLegs; ++i) {
    if (!clicked || clicked != legs[i]) continue;
    if (MoveLeg(i)) Sound("metal_click");
    if (InPose()) Solve();
    return;
  }
}
