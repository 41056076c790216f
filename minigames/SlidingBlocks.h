// How sliding blocks stop one another: a block dragged along one axis may
// move between a lower and an upper limit on its edges; every other block
// that stands in its lane (its band across the axis) pulls the near limit in
// to that block's edge. The barn door and both brick boards slide this way.
//
// Bands are narrowed by a few pixels on the other block's side, so that
// blocks which only touch along an edge, or overlap a little where the
// pictures were placed by hand, do not stop each other.
#pragma once

#include <functional>

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

// A block as the rule sees it: its centre and the size of its current frame.
struct SlideBox {
  float x = 0, y = 0;
  int width = 0, height = 0;
};

// The range of the dragged block's edges along its axis.
struct SlideRange {
  int lower = 0, upper = 0;
};

// Pixels taken off each side of the other block's band.
constexpr int kSlideBandMargin = 6;

SlideBox SlideBoxOf(const Engine::KelFile& board, const Engine::KelObject& block);

// Whether the other block stands in the dragged block's lane: across a
// horizontal drag its y extent, across a vertical one its x extent, narrowed
// on both sides, covers the dragged block's or has an end inside it.
bool InSlideLane(const SlideBox& dragged, const SlideBox& other, bool horizontal);

// Narrows the range by the other block when it stands in the lane: one
// further along the axis lowers the upper limit to its near edge, one
// further back raises the lower limit to its far edge. Along x the centres
// decide which side it is on; along y its top below the dragged block's
// centre puts it ahead, its bottom above that centre behind.
void LimitSlide(const SlideBox& dragged, const SlideBox& other, bool horizontal, SlideRange& range);

// Whether the block slides along x: its frame is wider than high, so its
// long side lies across.
bool SlidesHorizontally(const Engine::KelFile& board, const Engine::KelObject& block);

// The range narrowed by every other marked block of the board that stands
// in the dragged block's lane.
SlideRange LaneRange(const Engine::KelFile& board, const Engine::KelObject& dragged, bool horizontal, SlideRange range);

// One step of a drag along an axis: the centre moves by delta and is held
// so that the block, half its size to either side, stays within the range,
// the lower limit first. True when the block stopped at the upper limit.
bool SlideWithin(float& centre, int delta, int half, const SlideRange& range);

// A drag longer than this along either axis sounds when the block is let go.
constexpr int kSlideSoundDistance = 20;
bool DraggedFar(int x, int y, int pressX, int pressY);

// Every object of the board back at its load position, marked when it is
// one of the blocks.
void ReturnToLoad(Engine::KelFile& board, const std::function<bool(const Engine::KelObject&)>& isBlock);
