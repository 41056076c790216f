// One flying energy bolt: five flickering lines growing along a bowed curve
// from a start point to a target point, with glowing blobs along the way and
// at the start, fading as its countdown runs out. Not a puzzle: the royal
// amulet effect creates, configures, updates, draws and deletes its bolts.
#pragma once

#include <memory>

#include "app/CEventListener.h"

namespace Engine {

struct SplinePoint {
  float x = 0, y = 0;
};

// A B-spline of up to four control points.
struct BSplineCurve {
  int knots[8] = {};
  SplinePoint points[4];
  int order = 3;
  int last = 2;  // index of the last control point
};

// knots[0 .. n + k]: 0 below k, n - k + 2 above n, else i - k + 1 (n the last
// control point's index, k the order).
void BSplineKnots(int* knots, int n, int k);
// The basis value N(i, k) at t (Cox-de Boor; terms over a zero span count 0).
float BSplineBasis(int i, int k, const int* knots, float t);
// The sum of N(i, k)(t) * points[i] for i = 0 .. n.
SplinePoint BSplinePoint(const int* knots, int n, int k, float t, const SplinePoint* points);

class C01Kingdom : public CEventListener {
 public:
  static constexpr int kKind = 1001;

  explicit C01Kingdom(KelFile* scene);
  ~C01Kingdom() override;

  // The countdown falls by dt * 0.05 * speed / 10.
  void Update(float dt) override;
  // Drawn only while 0 < countdown < 1; the curve is fixed at the first call.
  void Draw(Graphics& g) override;
  // A finished bolt aims at the pointer.
  void MouseMove(int x, int y) override;

  // How many of a strand's segments show at that countdown for a bolt of that
  // length: it reaches full length when a sixth of its countdown is spent.
  static int ShownSegments(float countdown, float length);
  // The low byte of |sin(countdown * pi / 2) * 255|.
  static int AlphaAt(float countdown);

  // A float on purpose: the segment count is computed from it in floats.
  float countdown = 0;
  int targetX = 0, targetY = 0;
  int startX = 280, startY = 239;
  float speed = 10.0f;
  float bow = 1.0f;
  int red = 255, green = 0, blue = 255;
  std::unique_ptr<BSplineCurve> curve;

 private:
  void BuildCurve();
};

}  // namespace Engine
