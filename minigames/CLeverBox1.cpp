/*
 * Runs four levers through one common gate: MoveLever settles collisions, Draw places the pictures
 * and finds the lever under the pointer.
 */
#include "minigames/CLeverBox1.h"

#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {

// Red, green, blue, yellow: the colours trade sides.
const char* const kGate[9] = {"R", "R", "", "RDL", "RDLU", "U", "L", "L", ""};
const LeverGateBoard::LeverSpec kLevers[4] = {
    {172, 112, 0, 0, 2, 1, {}},
    {172, 112, 0, 1, 2, 0, {}},
    {172, 112, 2, 0, 0, 1, {}},
    {172, 112, 2, 1, 0, 0, {}},
};

}  // namespace

CLeverBox1::CLeverBox1(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : LeverGateBoard(kKind, board, std::move(host), 20) {
  leverObjects[0] = BindHidden("LEVER_RED");
  leverObjects[1] = BindHidden("LEVER_GREEN");
  leverObjects[2] = BindHidden("LEVER_BLUE");
  leverObjects[3] = BindHidden("LEVER_YELLOW");
  for (int n = 0; n < 4; ++n) {
    // The table leaves the gate empty, so each lever gets its own copy of kGate here.
    LeverSpec spec = kLevers[n];
    for (int cell = 0; cell < 9; ++cell) spec.gate[cell] = kGate[cell];
    levers.push_back(MakeLever(spec));
  }
}

bool CLeverBox1::MoveLever(int a, int direction) {
  bool accepted = a >= 0 && a < static_cast<int>(levers.size()) && StepTarget(levers[a], direction);
  if (accepted) {
    Lever& moved = levers[a];
    for (int n = 0; n < static_cast<int>(levers.size()) && accepted; ++n) {
      if (n == a) continue;
      const Lever& other = levers[n];
      if (Engine::TruncateToInt(other.currentX) == Engine::TruncateToInt(moved.targetX) &&
          Engine::TruncateToInt(other.currentY) == Engine::TruncateToInt(moved.targetY)) {
        // Refused without a sound; the step stays the last move.
        UndoStep(moved, direction);
        accepted = false;
      }
    }
  }
  return accepted;
}

void CLeverBox1::Draw(Engine::Graphics& g) {
  // Once solved, the box draws none of its levers and leaves activeLever as it was.
  if (IsSolved()) return;
  if (!dragging) activeLever = -1;
  for (int n = 0; n < static_cast<int>(levers.size()); ++n) {
    const Lever& gate = levers[n];
    Engine::KelObject* object = leverObjects[n];
    object->x = gate.originX + gate.currentX * kColumnStep;
    object->y = gate.originY + gate.currentY * kRowStep;
    object->Draw(g, nullptr, nullptr);
    // The last hit wins, which is the picture drawn on top.
    if (Covers(object, BoardX(mouseX), BoardY(mouseY))) activeLever = n;
  }
}
