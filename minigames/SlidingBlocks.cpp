/*
 * Works out how far a dragged block may go and holds it there. A drag starts from a range for the
 * block's edges, which LaneRange narrows by each marked object in the lane through LimitSlide and
 * InSlideLane; SlideWithin then moves the centre inside the result. The mark on the board's
 * objects is shared state: ReturnToLoad sets it, and an unmarked object stops nothing.
 */
#include "minigames/SlidingBlocks.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::TruncateToInt;

SlideBox SlideBoxOf(const Engine::KelFile& board, const Engine::KelObject& block) {
  SlideBox box;
  box.x = block.x;
  box.y = block.y;
  box.width = board.GetFrameWidth(block.frame);
  box.height = board.GetFrameHeight(block.frame);
  return box;
}

bool InSlideLane(const SlideBox& dragged, const SlideBox& other, bool horizontal) {
  // Across the axis: y for a horizontal drag, x for a vertical one.
  const float centre = horizontal ? dragged.y : dragged.x;
  const int half = (horizontal ? dragged.height : dragged.width) / 2;
  const float otherCentre = horizontal ? other.y : other.x;
  const int otherHalf = (horizontal ? other.height : other.width) / 2;
  // With blocks 40 high, a dragged one at y 100 spans 80 to 120. Another at 140 is narrowed to 126
  // to 154 and stays out of the lane; one at 130 gives 116 to 144 and stands in it.
  const int a1 = TruncateToInt(centre - half), a2 = TruncateToInt(centre + half);
  const int b1 = TruncateToInt(otherCentre - otherHalf + kSlideBandMargin);
  const int b2 = TruncateToInt(otherCentre + otherHalf - kSlideBandMargin);
  return (b1 <= a1 && b2 >= a2) || (a1 <= b1 && b1 <= a2) || (a1 <= b2 && b2 <= a2);
}

void LimitSlide(const SlideBox& dragged, const SlideBox& other, bool horizontal, SlideRange& range) {
  if (!InSlideLane(dragged, other, horizontal)) return;
  if (horizontal) {
    const int left = TruncateToInt(other.x - other.width / 2), right = TruncateToInt(other.x + other.width / 2);
    if (other.x > dragged.x)
      range.upper = std::min(range.upper, left);
    else if (other.x < dragged.x)
      range.lower = std::max(range.lower, right);
    return;
  }
  // Unlike along x, a dragged centre between top and bottom, ends included, changes neither limit.
  const int top = TruncateToInt(other.y - other.height / 2), bottom = TruncateToInt(other.y + other.height / 2);
  if (top > dragged.y)
    range.upper = std::min(range.upper, top);
  else if (dragged.y > bottom)
    range.lower = std::max(range.lower, bottom);
}

bool SlidesHorizontally(const Engine::KelFile& board, const Engine::KelObject& block) {
  return board.GetFrameWidth(block.frame) > board.GetFrameHeight(block.frame);
}

SlideRange LaneRange(const Engine::KelFile& board, const Engine::KelObject& dragged, bool horizontal,
                     SlideRange range) {
  const SlideBox box = SlideBoxOf(board, dragged);
  for (const std::unique_ptr<Engine::KelObject>& other : board.objects)
    if (other.get() != &dragged && other->mark) LimitSlide(box, SlideBoxOf(board, *other), horizontal, range);
  return range;
}

bool SlideWithin(float& centre, int delta, int half, const SlideRange& range) {
  centre += delta;
  // The upper limit is tested last, so it wins when the range is shorter than the block. With 0 to
  // 100 and half 20, a centre moved from 70 to 100 comes back to 80 and gives true; one that lands
  // on 80 exactly gives false.
  if (range.lower > centre - half) centre = range.lower + half;
  if (centre + half > range.upper) {
    centre = range.upper - half;
    return true;
  }
  return false;
}

bool DraggedFar(int x, int y, int pressX, int pressY) {
  return std::abs(x - pressX) > kSlideSoundDistance || std::abs(y - pressY) > kSlideSoundDistance;
}

void ReturnToLoad(Engine::KelFile& board, const std::function<bool(const Engine::KelObject&)>& isBlock) {
  for (const std::unique_ptr<Engine::KelObject>& object : board.objects) {
    object->x = object->loadX;
    object->y = object->loadY;
    // Written for every object, so an earlier mark is cleared on whatever is no block.
    object->mark = isBlock(*object);
  }
}
