#include "minigames/SlidingBlocks.h"

#include <algorithm>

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
  const int top = TruncateToInt(other.y - other.height / 2), bottom = TruncateToInt(other.y + other.height / 2);
  if (top > dragged.y)
    range.upper = std::min(range.upper, top);
  else if (dragged.y > bottom)
    range.lower = std::max(range.lower, bottom);
}
