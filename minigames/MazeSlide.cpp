#include "minigames/MazeSlide.h"

#include <algorithm>

#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace Engine {

namespace {

// Consecutive corridor points from (x, y) on, kWallReach + 1 at most, one
// pixel apart in the direction (stepX, stepY).
int OpenRun(float x, float y, int stepX, int stepY, int probeX, int probeY, const MazeSlide::MaskAlpha& alpha) {
  int count = 0;
  while (count <= MazeSlide::kWallReach && alpha(TruncateToInt(x + stepX * count + probeX),
                                                 TruncateToInt(y + stepY * count + probeY)) >= MazeSlide::kCorridor)
    ++count;
  return count;
}

}  // namespace

void MazeSlide::Step(int pointerX, int pointerY, int& dx, int& dy) {
  dx = std::clamp(pointerX - lastX, -kMaxStep, kMaxStep);
  dy = std::clamp(pointerY - lastY, -kMaxStep, kMaxStep);
  lastX = pointerX;
  lastY = pointerY;
}

void MazeSlide::Slide(KelObject& piece, int dx, int dy, int probeX, int probeY, const MaskAlpha& alpha) {
  auto open = [&](float x, float y) {
    return alpha(TruncateToInt(x + probeX), TruncateToInt(y + probeY)) >= kCorridor;
  };
  if (open(piece.x + dx, piece.y + dy)) {
    piece.x += dx;
    piece.y += dy;
  } else if (open(piece.x + dx, piece.y)) {
    piece.x += dx;
  } else if (open(piece.x, piece.y + dy)) {
    piece.y += dy;
  }
  // In open corridor each probe finds kWallReach + 1 points and the pairs
  // cancel; within kWallReach pixels of a wall the piece is pushed away.
  piece.x += kWallReach - OpenRun(piece.x, piece.y, -1, 0, probeX, probeY, alpha);
  piece.x -= kWallReach - OpenRun(piece.x, piece.y, 1, 0, probeX, probeY, alpha);
  piece.y += kWallReach - OpenRun(piece.x, piece.y, 0, -1, probeX, probeY, alpha);
  piece.y -= kWallReach - OpenRun(piece.x, piece.y, 0, 1, probeX, probeY, alpha);
}

}  // namespace Engine
