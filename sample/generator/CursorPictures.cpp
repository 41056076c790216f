// The atlas of the mouse cursors, "data/cursors/cursors": eight 32 by 32
// frames in a row (arrow, hand, magnifier, speech bubble, and arrows up, down,
// left and right), each a filled shape with a dark outline and an alpha mask.
// data/xml/cursors.xml cuts them out and places each hot spot on the mouse.
#include <cmath>
#include <functional>

#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {
namespace {

constexpr int kSize = 32, kFrames = 8;
constexpr uint32_t kOutline = 0xFF202020u;

using Shape = std::function<bool(double x, double y)>;

// Whether the point lies inside the polygon (even-odd rule).
bool InPolygon(const std::vector<std::pair<double, double>>& points, double x, double y) {
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const auto& a = points[i];
    const auto& b = points[j];
    if ((a.second > y) != (b.second > y) && x < (b.first - a.first) * (y - a.second) / (b.second - a.second) + a.first)
      inside = !inside;
  }
  return inside;
}

bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

bool InRect(double x, double y, double left, double top, double right, double bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

// Distance of a point from the segment a-b.
double FromSegment(double x, double y, double ax, double ay, double bx, double by) {
  const double vx = bx - ax, vy = by - ay;
  double t = ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy);
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(x - ax - t * vx, y - ay - t * vy);
}

// Paints a shape into the frame: pixels inside it whose neighbours are all
// inside take the fill colour, its edge the outline; outside stays clear.
void Paint(Picture& atlas, int frame, const Shape& shape, uint32_t fill) {
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < kSize && y < kSize && shape(x + 0.5, y + 0.5); };
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (!inside(x, y)) continue;
      bool edge = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) edge = edge || !inside(x + dx, y + dy);
      atlas.At(frame * kSize + x, y) = edge ? kOutline : fill;
    }
}

// An arrow pointing right, turned by quarter turns (0 right, 1 down, 2 left, 3 up).
Shape DirectionArrow(int quarterTurns) {
  return [quarterTurns](double x, double y) {
    // Into the arrow's own frame, where it points right.
    double u = x - 16, v = y - 16;
    for (int k = 0; k < quarterTurns; ++k) {
      const double t = u;
      u = v;
      v = -t;
    }
    u += 16;
    v += 16;
    return InRect(u, v, 3, 12, 18, 20) || InPolygon({{17, 4}, {30, 16}, {17, 28}}, u, v);
  };
}

Picture Atlas() {
  // Clear pixels carry the outline colour, so the colour picture's blur at the
  // edges stays dark.
  Picture atlas(kSize * kFrames, kSize, kOutline & 0x00FFFFFFu);
  Paint(
      atlas, 0,
      [](double x, double y) {
        return InPolygon({{1, 1}, {1, 24}, {7, 19}, {11, 28}, {15, 26}, {11, 18}, {18, 18}}, x, y);
      },
      0xFFFFFFFFu);
  Paint(
      atlas, 1,
      [](double x, double y) {
        return InRect(x, y, 10, 1, 16, 18) || InEllipse(x, y, 15, 22, 9, 8) || InRect(x, y, 16, 11, 21, 20) ||
               InRect(x, y, 20, 13, 25, 21) || InPolygon({{3, 15}, {7, 13}, {11, 19}, {8, 22}}, x, y);
      },
      0xFFF0C8A0u);
  Paint(
      atlas, 2,
      [](double x, double y) { return InEllipse(x, y, 12, 12, 10, 10) || FromSegment(x, y, 19, 19, 29, 29) < 2.6; },
      0xFFA8D8F0u);
  Paint(
      atlas, 3,
      [](double x, double y) {
        return InEllipse(x, y, 16, 12, 15, 10) || InPolygon({{7, 18}, {14, 20}, {4, 30}}, x, y);
      },
      0xFFFFFFFFu);
  const int turns[4] = {3, 1, 2, 0};  // up, down, left, right
  for (int k = 0; k < 4; ++k) Paint(atlas, 4 + k, DirectionArrow(turns[k]), 0xFFF8D040u);
  // Dots in the speech bubble.
  for (int k = 0; k < 3; ++k) atlas.FillRect(3 * kSize + 9 + 6 * k, 11, 3, 3, kOutline);
  return atlas;
}

}  // namespace

SAMPLE_GENERATOR(CursorPictures) { return WriteJpegWithMask(gameFolder + "/data/cursors/cursors", Atlas(), true); }

}  // namespace SampleGen
