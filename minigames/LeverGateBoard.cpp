/*
 * Moves levers cell by cell through gates of 3 x 3 cells. A press starts a drag, a pointer move
 * past the threshold asks for one step, and Update then pulls the handle, slides the lever towards
 * its target and lets the handle return. A step changes the target at once, while the current
 * position follows over several updates. The board is solved when all levers are done in the same
 * Update.
 */
#include "minigames/LeverGateBoard.h"

#include <algorithm>
#include <cstring>

#include "scene/SceneNumbers.h"

namespace {

// Gate units a hundredth of a second: a position takes a third of a second.
constexpr float kSlideSpeed = 0.03f;

int StepX(int direction) {
  return direction == LeverGateBoard::kRight ? 1 : direction == LeverGateBoard::kLeft ? -1 : 0;
}
int StepY(int direction) { return direction == LeverGateBoard::kDown ? 1 : direction == LeverGateBoard::kUp ? -1 : 0; }

}  // namespace

int LeverGateBoard::Lever::Allowed() const {
  const int column = Engine::TruncateToInt(currentX), row = Engine::TruncateToInt(currentY);
  if (column < 0 || column > 2 || row < 0 || row > 2) return 0;
  // Gate cells are numbered column by column: column 1, row 2 is cell 5.
  return allowedMoves[3 * column + row];
}

LeverGateBoard::Lever LeverGateBoard::MakeLever(const LeverSpec& spec) {
  Lever lever;
  lever.originX = spec.originX;
  lever.originY = spec.originY;
  lever.currentX = lever.targetX = static_cast<float>(spec.startX);
  lever.currentY = lever.targetY = static_cast<float>(spec.startY);
  lever.goalX = spec.goalX;
  lever.goalY = spec.goalY;
  for (int cell = 0; cell < 9; ++cell) {
    int moves = 0;
    for (const char* letter = spec.gate[cell]; letter && *letter; ++letter) {
      const char* found = std::strchr("RDLU", *letter);
      if (found) moves |= 1 << (found - "RDLU");
    }
    lever.allowedMoves[cell] = moves;
  }
  return lever;
}

LeverGateBoard::LeverGateBoard(int kind, Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host,
                               int dragThreshold)
    : MiniGame(kind, board, std::move(host)), dragThreshold_(dragThreshold) {}

bool LeverGateBoard::AnySliding() const {
  return std::any_of(levers.begin(), levers.end(), [](const Lever& lever) { return lever.Sliding(); });
}

int LeverGateBoard::DragDirection(int dx, int dy, int threshold) {
  // The horizontal axis is asked first, so with threshold 8 a drag of 10 across and 40 down still
  // goes right.
  if (dx > threshold) return kRight;
  if (dx < -threshold) return kLeft;
  if (dy > threshold) return kDown;
  if (dy < -threshold) return kUp;
  return 0;
}

bool LeverGateBoard::StepTarget(Lever& lever, int direction) {
  // The moves come from the cell of the current position, not of the target.
  if (!(lever.Allowed() & direction)) return false;
  lever.lastMove = direction;
  lever.targetX += StepX(direction);
  lever.targetY += StepY(direction);
  return true;
}

// Takes back the target only; lastMove keeps the undone direction.
void LeverGateBoard::UndoStep(Lever& lever, int direction) {
  lever.targetX -= StepX(direction);
  lever.targetY -= StepY(direction);
}

void LeverGateBoard::Update(float dt) {
  if (IsSolved()) return;
  const float s = dt * kSlideSpeed;
  // Starting from false keeps a board without levers from counting as solved.
  bool allDone = !levers.empty();
  for (size_t n = 0; n < levers.size(); ++n) {
    Lever& lever = levers[n];
    // The handle is pulled all the way before the lever slides, x first.
    if (lever.stretch == 1) {
      if (lever.targetX != lever.currentX)
        lever.currentX = Approach(lever.currentX, lever.targetX, s);
      else
        lever.currentY = Approach(lever.currentY, lever.targetY, s);
    }
    // The clamp ends on exactly 1, which the test for sliding above relies on. Pulling takes about
    // 8 hundredths of a second, going back about 17.
    if (lever.Sliding())
      lever.stretch = std::min(1.0f, lever.stretch + 4 * s);
    else
      lever.stretch = std::max(0.0f, lever.stretch - 2 * s);
    bool done = false;
    if (lever.AtRest()) {
      done =
          Engine::TruncateToInt(lever.currentX) == lever.goalX && Engine::TruncateToInt(lever.currentY) == lever.goalY;
      // Called on every update in which the lever rests, not just on arrival.
      LeverRests(static_cast<int>(n), done);
    }
    allDone = allDone && done;
  }
  if (allDone) Solve();
}

void LeverGateBoard::MouseMove(int x, int y) {
  if (IsSolved()) return;
  mouseX = x;
  mouseY = y;
  if (!dragging || activeLever < 0 || activeLever >= static_cast<int>(levers.size())) return;
  const int direction = DragDirection(x - dragStartX, y - dragStartY, dragThreshold_);
  if (direction == 0) return;
  // Kept because activeLever is cleared before AfterStep needs the number.
  const int moved = activeLever;
  const bool accepted = MoveLever(moved, direction);
  // Either way the drag is over: each step needs a new press.
  activeLever = -1;
  dragging = false;
  if (!accepted) return;
  Sound("lever");
  AfterStep(moved, direction);
}

void LeverGateBoard::MouseDown(int x, int y, int) {
  // No drag starts while any lever slides. A press here picks no lever: as long as activeLever is
  // below 0, moves do nothing.
  if (AnySliding() || IsSolved() || !TakesPresses()) return;
  dragStartX = x;
  dragStartY = y;
  dragging = true;
}

void LeverGateBoard::MouseUp(int, int, int) {
  if (!IsSolved()) dragging = false;
}
