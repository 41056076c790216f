// How a held piece slides through a maze drawn as a mask: the corridors are
// the mask's opaque pixels. The piece follows the pointer a few pixels at a
// time, slides along a wall it meets on the diagonal, and is pushed off the
// walls it comes near, so that it never passes through one however fast the
// pointer moves. The coin box and the sliding knob lock share it; each reads
// its own mask and tests its own goal.
#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

class KelObject;

class MazeSlide {
 public:
  // The mask's alpha at a point of the board.
  using MaskAlpha = std::function<uint32_t(int boardX, int boardY)>;

  // A point is corridor from this alpha on, for moving and for the walls
  // alike, so that a piece is never pushed out of a pixel it may move onto.
  static constexpr uint32_t kCorridor = 128;
  // Farthest step of the piece per pointer event, in each axis.
  static constexpr int kMaxStep = 3;
  // How far each of the four wall probes looks, in pixels from the piece.
  static constexpr int kWallReach = 6;

  // The pointer's travel since its last event, limited to kMaxStep in each
  // axis; the pointer is remembered whether a piece is held or not.
  void Step(int pointerX, int pointerY, int& dx, int& dy);
  // The piece moved by the step where the mask lets it, then pushed off the
  // walls. The mask is read at the piece's position plus the probe offset.
  static void Slide(KelObject& piece, int dx, int dy, int probeX, int probeY, const MaskAlpha& alpha);

  // The pointer's last position; (0, 0) before its first event.
  int lastX = 0, lastY = 0;
};

}  // namespace Engine
