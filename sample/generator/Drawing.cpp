/*
 * Paints shapes pixel by pixel into a Picture in memory. Slanted and round shapes walk the rows or
 * the box around them, test each pixel at its centre (x + 0.5, y + 0.5) and hand the hits to Plot,
 * which drops those outside the picture. Straight bars, gradients and panels go through
 * Picture::FillRect instead. Plot overwrites without blending, so the order of calls decides what
 * ends up on top. Nothing is remembered between calls.
 */
#include "sample/generator/Drawing.h"

#include <algorithm>
#include <cmath>

namespace SampleGen {

namespace {
void Plot(Picture& p, int x, int y, uint32_t argb) {
  if (x >= 0 && y >= 0 && x < p.width && y < p.height) p.At(x, y) = argb;
}
}  // namespace

uint32_t Shade(uint32_t argb, float factor) {
  auto channel = [&](int shift) {
    int v = static_cast<int>(((argb >> shift) & 0xFF) * factor);
    // Argb does not mask its arguments, so a channel above 255 would spill into its neighbour: 200
    // times 1.4 is 280 and is cut to 255. Alpha passes through unscaled.
    return v > 255 ? 255 : v;
  };
  return Argb(argb >> 24, channel(16), channel(8), channel(0));
}

void FillPolygon(Picture& p, const float* xs, const float* ys, int count, uint32_t argb) {
  float minY = ys[0], maxY = ys[0];
  for (int i = 1; i < count; ++i) minY = std::fmin(minY, ys[i]), maxY = std::fmax(maxY, ys[i]);
  for (int y = static_cast<int>(minY); y <= static_cast<int>(maxY); ++y) {
    // Each row keeps just its outermost two crossings, which is why the polygon must be convex: a
    // notch would be filled in. A row that meets no edge keeps left above right and draws nothing.
    float left = 1e9f, right = -1e9f;
    const float cy = y + 0.5f;
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      const float y0 = ys[i], y1 = ys[j];
      // An edge counts when its ends lie on different sides of the row's centre. This also skips
      // level edges, so y1 - y0 below is never zero.
      if ((cy < y0) == (cy < y1)) continue;
      const float x = xs[i] + (cy - y0) * (xs[j] - xs[i]) / (y1 - y0);
      left = std::fmin(left, x);
      right = std::fmax(right, x);
    }
    // Takes the pixels whose centres lie between the crossings: from 10.2 to 13.7 these are x 10
    // to 13.
    for (int x = static_cast<int>(std::ceil(left - 0.5f)); x <= static_cast<int>(right - 0.5f); ++x)
      Plot(p, x, y, argb);
  }
}

// The negative inner radius switches off FillRing's test for the hole.
void FillDisc(Picture& p, float cx, float cy, float radius, uint32_t argb) { FillRing(p, cx, cy, -1, radius, argb); }

void FillRing(Picture& p, float cx, float cy, float inner, float outer, uint32_t argb) {
  for (int y = static_cast<int>(cy - outer); y <= static_cast<int>(cy + outer); ++y)
    for (int x = static_cast<int>(cx - outer); x <= static_cast<int>(cx + outer); ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d2 = dx * dx + dy * dy;
      if (d2 <= outer * outer && (inner < 0 || d2 >= inner * inner)) Plot(p, x, y, argb);
    }
}

void FillEllipse(Picture& p, int x, int y, int w, int h, uint32_t argb) {
  const double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Plot(p, i, j, argb);
    }
}

void OutlineRect(Picture& p, int x, int y, int w, int h, int thickness, uint32_t argb) {
  p.FillRect(x, y, w, thickness, argb);
  p.FillRect(x, y + h - thickness, w, thickness, argb);
  p.FillRect(x, y, thickness, h, argb);
  p.FillRect(x + w - thickness, y, thickness, h, argb);
}

void FillGradient(Picture& p, int x, int y, int w, int h, uint32_t top, uint32_t bottom) {
  for (int j = 0; j < h; ++j) {
    auto mix = [&](int shift) {
      const int a = (top >> shift) & 0xFF, b = (bottom >> shift) & 0xFF;
      // Dividing by h - 1 makes the last row exactly the bottom colour, and the 1 covers a single
      // row. From 70 to 40 over 208 rows, row 100 gets 70 - 3000 / 207 = 56. Multiplying first
      // keeps the integer division from losing the slope.
      return a + (b - a) * j / std::max(1, h - 1);
    };
    p.FillRect(x, y + j, w, 1, Argb(mix(24), mix(16), mix(8), mix(0)));
  }
}

void Panel(Picture& p, int x, int y, int w, int h, uint32_t face) {
  p.FillRect(x, y, w, h, Shade(face, 0.55f));
  p.FillRect(x + 6, y + 6, w - 12, h - 12, face);
}

void DrawLine(Picture& p, float x0, float y0, float x1, float y1, float width, uint32_t argb) {
  const float r = width / 2;
  const int left = static_cast<int>(std::fmin(x0, x1) - r), right = static_cast<int>(std::fmax(x0, x1) + r);
  const int top = static_cast<int>(std::fmin(y0, y1) - r), bottom = static_cast<int>(std::fmax(y0, y1) + r);
  const float dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const float px = x + 0.5f - x0, py = y + 0.5f - y0;
      // The nearest point of the segment, as a share of its length. Clamping to 0..1 gives the
      // round ends, and a line of no length becomes a dot.
      const float t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f) : 0.0f;
      const float ex = px - t * dx, ey = py - t * dy;
      if (ex * ex + ey * ey <= r * r) Plot(p, x, y, argb);
    }
}

void NumberDots(Picture& p, int cx, int cy, int n, uint32_t argb) {
  // The offsets are symmetric about cx: -4 and 4 for two dots, -8, 0 and 8 for three.
  for (int i = 0; i < n; ++i) FillDisc(p, cx + (i - (n - 1) * 0.5f) * 8, cy, 3, argb);
}

void DrawSevenSegments(Picture& p, int x, int y, int w, int h, int digit, int thickness, uint32_t argb) {
  static const char* const kSegments[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                            "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
  const int half = h / 2;
  // Of a larger number the last digit is drawn, 12 as 2. The digit must not be negative, as the
  // remainder would then index before the table.
  for (const char* s = kSegments[digit % 10]; *s; ++s) switch (*s) {
      case 'a':
        p.FillRect(x, y, w, thickness, argb);
        break;
      case 'b':
        // The extra row makes the upper bar overlap the lower one, which starts at y + half.
        p.FillRect(x + w - thickness, y, thickness, half + 1, argb);
        break;
      case 'c':
        p.FillRect(x + w - thickness, y + half, thickness, h - half, argb);
        break;
      case 'd':
        p.FillRect(x, y + h - thickness, w, thickness, argb);
        break;
      case 'e':
        p.FillRect(x, y + half, thickness, h - half, argb);
        break;
      case 'f':
        p.FillRect(x, y, thickness, half + 1, argb);
        break;
      case 'g':
        p.FillRect(x, y + half - thickness / 2, w, thickness, argb);
        break;
    }
}

void DrawOver(Picture& p, int left, int top, const Picture& piece) {
  for (int y = 0; y < piece.height; ++y)
    for (int x = 0; x < piece.width; ++x) {
      const uint32_t argb = piece.pixels[size_t(y) * piece.width + x];
      // Any alpha above zero counts, and the pixel is copied with its alpha, not mixed with what
      // lies below.
      if ((argb >> 24) != 0) Plot(p, left + x, top + y, argb);
    }
}

void DrawScaled(Picture& p, int x, int y, int w, int h, const Picture& source) {
  if (w < 1 || h < 1 || source.width < 1 || source.height < 1) return;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // The block of source pixels behind one target pixel. Shrinking 1366 columns to 168, target
      // 0 averages columns 0 to 7 and target 7 columns 56 to 64. The max keeps at least one pixel
      // in the block when enlarging, so count is never zero.
      const int sx0 = i * source.width / w, sx1 = std::max(sx0 + 1, (i + 1) * source.width / w);
      const int sy0 = j * source.height / h, sy1 = std::max(sy0 + 1, (j + 1) * source.height / h);
      uint64_t sum[3] = {0, 0, 0}, count = 0;
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx) {
          const uint32_t c = source.pixels[size_t(sy) * source.width + sx];
          sum[0] += (c >> 16) & 0xFF, sum[1] += (c >> 8) & 0xFF, sum[2] += c & 0xFF, ++count;
        }
      Plot(p, x + i, y + j, Rgb(int(sum[0] / count), int(sum[1] / count), int(sum[2] / count)));
    }
}

}  // namespace SampleGen
