/*
 * Draws a bolt as five jittered polylines along one quadratic B-spline, with blobs over the last
 * of them. Update lowers the countdown, from which Draw derives both the number of segments shown
 * and their opacity. Draw builds the curve when there is none and then reuses it, so start, target
 * and bow have to be set before the first Draw.
 */
#include "minigames/C01Kingdom.h"

#include <algorithm>
#include <cmath>

#include "framework/Color.h"
#include "framework/GameResources.h"
#include "framework/Graphics.h"
#include "framework/Random.h"
#include "scene/SceneNumbers.h"

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;

float Distance(int x1, int y1, int x2, int y2) {
  const float dx = static_cast<float>(x2 - x1), dy = static_cast<float>(y2 - y1);
  return std::sqrt(dx * dx + dy * dy);
}

void DrawBlob(Graphics& g, int x, int y, int size) {
  g.DrawImageStretched(FireworksImage, x - size / 2, y - size / 2, size, size);
}

}  // namespace

// Writes n + k + 1 knots. For n = 2 and k = 3 they are 0 0 0 1 1 1, so the curve begins and ends
// on its outer control points.
void BSplineKnots(int* knots, int n, int k) {
  for (int i = 0; i <= n + k; ++i) {
    if (i < k)
      knots[i] = 0;
    else if (i > n)
      knots[i] = n - k + 2;
    else
      knots[i] = i - k + 1;
  }
}

float BSplineBasis(int i, int k, const int* knots, float t) {
  // The interval is half open: at the last knot every basis value is 0 and the sum would be the
  // point (0, 0). Draw therefore takes the end point directly.
  if (k <= 1) return knots[i] <= t && t < knots[i + 1] ? 1.0f : 0.0f;
  float value = 0;
  const int span1 = knots[i + k - 1] - knots[i];
  if (span1 != 0) value += (t - knots[i]) / span1 * BSplineBasis(i, k - 1, knots, t);
  const int span2 = knots[i + k] - knots[i + 1];
  if (span2 != 0) value += (knots[i + k] - t) / span2 * BSplineBasis(i + 1, k - 1, knots, t);
  return value;
}

// With knots 0 0 0 1 1 1 and t = 0.5 the weights are 0.25, 0.5 and 0.25.
SplinePoint BSplinePoint(const int* knots, int n, int k, float t, const SplinePoint* points) {
  SplinePoint p;
  for (int i = 0; i <= n; ++i) {
    const float b = BSplineBasis(i, k, knots, t);
    p.x += b * points[i].x;
    p.y += b * points[i].y;
  }
  return p;
}

C01Kingdom::C01Kingdom(KelFile* scene) : CEventListener(kKind, scene) {}

C01Kingdom::~C01Kingdom() = default;

// Not clamped: the countdown goes on falling below 0.
void C01Kingdom::Update(float dt) { countdown -= dt * 0.05f * speed / 10; }

void C01Kingdom::MouseMove(int x, int y) {
  if (countdown > 0) return;
  targetX = x;
  targetY = y;
}

// Length 200 gives 10 segments; at countdown 0.875 that is 0.125 * 10 * 6 = 7.5, so 7 show. A
// countdown above 1 gives a negative product, held at 0.
int C01Kingdom::ShownSegments(float countdown, float length) {
  const int segments = static_cast<int>(length / 20);
  const int grown = TruncateToInt((1.0f - countdown) * static_cast<float>(segments) * 6);
  return std::max(0, std::min(segments, grown));
}

// 255 at countdown 1, 180 at 0.5 and 0 at 0.
int C01Kingdom::AlphaAt(float countdown) {
  return TruncateToInt(std::fabs(std::sin(countdown * kPi * 0.5f) * 255)) & 0xFF;
}

void C01Kingdom::BuildCurve() {
  curve = std::make_unique<BSplineCurve>();
  const int distance = TruncateToInt(Distance(startX, startY, targetX, targetY));
  // The curve bows to one side or the other by half the distance.
  const int offset = Rand() % 2 == 1 ? distance / 2 : -(distance / 2);
  // Only x takes the offset. For distance 100 and bow 1 the middle point moves by 50, and the
  // curve's middle by half of that, 25.
  curve->points[0] = {static_cast<float>(startX), static_cast<float>(startY)};
  curve->points[1] = {static_cast<float>(startX) + static_cast<float>(targetX - startX) * 0.5f + offset * bow,
                      static_cast<float>(startY) + static_cast<float>(targetY - startY) * 0.5f};
  curve->points[2] = {static_cast<float>(targetX), static_cast<float>(targetY)};
  curve->order = 3;
  curve->last = 2;
  BSplineKnots(curve->knots, curve->last, curve->order);
}

void C01Kingdom::Draw(Graphics& g) {
  // Comes before the countdown test, so a Draw that shows nothing fixes the curve too.
  if (!curve) BuildCurve();
  if (!(countdown > 0 && countdown < 1)) return;
  g.SetDrawMode(1);
  g.SetColorizeImages(true);
  const int alpha = AlphaAt(countdown);
  const float length = Distance(startX, startY, targetX, targetY);
  for (int strand = 0; strand < 5; ++strand) {
    int currentX = startX, currentY = startY;
    if (length <= 10) continue;
    // A length from 10 to 20 gives 0 segments; the loop then does not run and nothing is divided
    // by 0.
    const int segments = static_cast<int>(length / 20);
    const int shown = ShownSegments(countdown, length);
    for (int k = 0; k < shown; ++k) {
      // Starts at 5, so the remainders below never divide by 0; the first jitter is -2 to 2.
      const int j = k + 5;
      const float u = static_cast<float>(k + 1) / static_cast<float>(segments);
      int px, py;
      if (u >= 1) {
        px = TruncateToInt(curve->points[2].x);
        py = TruncateToInt(curve->points[2].y);
      } else {
        const float t = static_cast<float>(curve->last - curve->order + 2) * u;
        const SplinePoint p = BSplinePoint(curve->knots, curve->last, curve->order, t, curve->points);
        px = TruncateToInt(p.x);
        py = TruncateToInt(p.y);
      }
      // The flicker widens toward the target.
      px += Rand() % j - j / 2;
      py += Rand() % j - j / 2;
      // Drops the jitter so that a full strand ends exactly on the target.
      if (k == segments - 1) {
        px = targetX;
        py = targetY;
      }
      g.SetColor(Color(255, 255, 255, alpha));
      g.DrawLine(currentX, currentY, px, py);
      // Only the last strand carries blobs, which therefore lie over all five lines.
      if (strand == 4) {
        g.SetColor(Color(red, green, blue, alpha));
        DrawBlob(g, currentX, currentY, 70 + 5 * k);
      }
      currentX = px;
      currentY = py;
    }
  }
  const int size = 100 + Rand() % 100;
  g.SetColor(Color(red, green, blue, alpha));
  DrawBlob(g, startX, startY, size);
  g.SetColorizeImages(false);
  g.SetDrawMode(0);
}

}  // namespace Engine
