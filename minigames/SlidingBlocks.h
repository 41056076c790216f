// How sliding blocks stop one another: a block dragged along one axis may
// move between a lower and an upper limit on its edges; every other block
// that stands in its lane (its band across the axis) pulls the near limit in
// to that block's edge. The barn door and both brick boards slide this way.
//
// Bands are narrowed by a few pixels on the other block's side, so that
// blocks which only touch along an edge, or overlap a little where the
// pictures were placed by hand, do not stop each other.
#pragma once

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
