/*
 * Swings twelve leg joints to the angles chosen by clicks. A click changes only setAngle; Update
 * calls Turn, which brings the joints closer by at most dt degrees a step and solves the puzzle
 * once all of them rest at the right angles. From then on Update stops turning and lifts legs,
 * leaf and bug together.
 */
#include "minigames/CBugPuzzle.h"

#include <algorithm>
#include <cmath>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelObject;

namespace {
constexpr int kSwing = 30;
const int kSolution[CBugPuzzle::kJoints] = {-30, 30, 0, 0, -30, 30, -30, 0, 0, 30, 0, 30};
}  // namespace

CBugPuzzle::CBugPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int k = 0; k < kJoints; ++k) {
    setAngle[k] = RandomBelow(3) * kSwing - kSwing;
    swingUp[k] = false;
  }
  for (int k = 0; k < kJoints; ++k) {
    joints[k] = Bind(Engine::StrFormat("Leg_%d_%d", k < 6 ? 1 : 2, k % 6 + 1));
    solution[k] = kSolution[k];
  }
  leaf = Bind("LEAF");
  bug = Bind("BUG");
  // Twice: a lower joint follows its upper one's angle of the step before.
  // The start is no solution, whatever it happens to be.
  Turn(100, false);
  Turn(100, false);
}

bool CBugPuzzle::AllRight() const {
  for (int k = 0; k < kJoints; ++k)
    if (setAngle[k] != solution[k]) return false;
  return true;
}

void CBugPuzzle::MouseMove(int x, int y) {
  mouseX = x;
  mouseY = y;
}

void CBugPuzzle::MouseDown(int x, int y, int) {
  if (IsSolved()) return;
  KelObject* o = ObjectAt(x, y, 0, 0);
  if (!o) return;
  int k = 0;
  while (k < kJoints && !NameIs(o, joints[k]->name)) ++k;
  if (k == kJoints) return;
  Sound("BTN");
  // Clicks take the angle to and fro: 30, 0, -30, 0, 30. At 0 the next step depends on swingUp,
  // which flips on the way back from either end.
  int& angle = setAngle[k];
  if (swingUp[k]) {
    if (angle == kSwing) {
      angle = 0;
      swingUp[k] = false;
    } else {
      angle += kSwing;
    }
  } else if (angle == -kSwing) {
    angle = 0;
    swingUp[k] = true;
  } else {
    angle -= kSwing;
  }
}

void CBugPuzzle::Update(float dt) {
  if (!IsSolved()) {
    Turn(dt, true);
    return;
  }
  // Turn must stay out of this phase: it rebuilds a lower joint's place from load positions and
  // would undo the rise.
  if (flight >= kFlight) return;
  // The last step is cut short, so the rise comes to kFlight whatever the step sizes.
  const float rise = std::min(dt, kFlight - flight);
  for (KelObject* joint : joints) joint->y -= rise;
  leaf->y -= rise;
  bug->y -= rise;
  flight += rise;
}

void CBugPuzzle::Turn(float dt, bool judge) {
  bool moving = false;
  for (int k = 0; k < kJoints; ++k) {
    KelObject* joint = joints[k];
    if (judge && Covers(joint, BoardX(mouseX), BoardY(mouseY))) Host().SetCursor("hand");
    float target = static_cast<float>(setAngle[k]);
    if (Parent(k) >= 0) {
      const KelObject* parent = joints[Parent(k)];
      const float a = parent->angle;
      // A lower joint's set angle counts from its parent's: 30 on a parent at -30 aims at 0.
      target += a;
      // Carried round the parent's own place by the parent's angle.
      const float r = (-a - 90) * static_cast<float>(M_PI) / 180;
      // With a = 0 this gives back the load position; with a = 30 a joint loaded 10 below its
      // parent lands 5 to the right of it and about 8.7 below. Working from load positions keeps
      // rounding errors from adding up.
      const float dx = joint->loadX - parent->loadX, dy = parent->loadY - joint->loadY;
      joint->x = parent->loadX + std::cos(r) * dy - std::sin(r) * dx;
      joint->y = parent->loadY + std::sin(r) * dy + std::cos(r) * dx;
    }
    if (joint->angle < target) {
      // The step stops exactly on the target, so a joint at rest compares equal and leaves moving
      // false.
      joint->angle = std::min(target, joint->angle + dt);
      moving = true;
    } else if (joint->angle > target) {
      joint->angle = std::max(target, joint->angle - dt);
      moving = true;
    }
  }
  // Waiting for rest means that the puzzle is solved when the legs arrive, not at the click that
  // set the last angle.
  if (judge && !moving && AllRight()) Solve();
}

bool CBugPuzzle::SkipAllowed() { return true; }

std::string CBugPuzzle::GetHelpText() { return HelpText("BUG_PUZZLE_INSTRUCTIONS"); }
