// The energy bolt: its B-spline helpers, countdown, growth and fading.
#include <gtest/gtest.h>

#include <vector>

#include "framework/Graphics.h"
#include "minigames/C01Kingdom.h"

using namespace Engine;

// Checks the spline helpers first and then the bolt that flies along such a curve. BSplineKnots
// fills an array that BSplineBasis and BSplinePoint read, so each spline test makes its knots
// before asking for a value. The bolt tests set public fields by hand and call Update, MouseMove
// or Draw; the countdown decides whether the target may move and whether anything is drawn.
TEST(BSplineTest, Knots) {
  struct Row {
    int n, k;
    std::vector<int> knots;
  };
  const Row rows[] = {
      {2, 3, {0, 0, 0, 1, 1, 1}},       {3, 3, {0, 0, 0, 1, 2, 2, 2}}, {4, 3, {0, 0, 0, 1, 2, 3, 3, 3}},
      {3, 4, {0, 0, 0, 0, 1, 1, 1, 1}}, {3, 2, {0, 0, 1, 2, 3, 3}},
  };
  for (const Row& row : rows) {
    int knots[16] = {};
    BSplineKnots(knots, row.n, row.k);
    EXPECT_EQ(std::vector<int>(knots, knots + row.n + row.k + 1), row.knots) << row.n << "," << row.k;
  }
}

// Here n is the index of the last point, so n + 1 basis values are summed, and the parameter runs
// from 0 to n - k + 2. With n = 4 and k = 3 that end is 3, the last knot.
TEST(BSplineTest, BasisIsAPartitionOfUnityAndTheCurveRunsFromFirstToLastPoint) {
  const SplinePoint points[5] = {{0, 0}, {100, 40}, {200, -40}, {300, 10}, {400, 0}};
  struct Row {
    int n, k;
  };
  for (const Row row : {Row{2, 3}, Row{3, 3}, Row{4, 3}, Row{3, 4}, Row{4, 2}}) {
    int knots[16] = {};
    BSplineKnots(knots, row.n, row.k);
    const float end = static_cast<float>(row.n - row.k + 2);
    // Dividing by 37 keeps the samples off the inner knots, as neither 37 / 2, 37 / 3 nor 37 / 4
    // is whole.
    for (float t = 0; t < end; t += end / 37) {
      float sum = 0;
      for (int i = 0; i <= row.n; ++i) {
        const float b = BSplineBasis(i, row.k, knots, t);
        EXPECT_GE(b, -1e-6f);
        sum += b;
      }
      EXPECT_NEAR(sum, 1.0f, 1e-5) << row.n << "," << row.k << " t=" << t;
    }
    const SplinePoint start = BSplinePoint(knots, row.n, row.k, 0, points);
    EXPECT_NEAR(start.x, points[0].x, 1e-4);
    EXPECT_NEAR(start.y, points[0].y, 1e-4);
    const SplinePoint nearEnd = BSplinePoint(knots, row.n, row.k, end - 1e-4f, points);
    EXPECT_NEAR(nearEnd.x, points[row.n].x, 0.1);
    EXPECT_NEAR(nearEnd.y, points[row.n].y, 0.1);
    // The last knot span is open: at its end every basis value is 0, which
    // is why the bolt takes its last point as the target itself.
    const SplinePoint atEnd = BSplinePoint(knots, row.n, row.k, end, points);
    EXPECT_FLOAT_EQ(atEnd.x, 0);
  }
}

TEST(BSplineTest, QuadraticCurveBendsTowardTheMiddlePoint) {
  int knots[8];
  BSplineKnots(knots, 2, 3);
  const SplinePoint points[3] = {{0, 0}, {50, 100}, {100, 0}};
  // At 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 * 50 + 0.25 * 100 = 50 and y = 0.5 * 100
  // = 50.
  const SplinePoint middle = BSplinePoint(knots, 2, 3, 0.5f, points);
  EXPECT_FLOAT_EQ(middle.x, 50);
  EXPECT_FLOAT_EQ(middle.y, 50);  // halfway to the pulling point
}

TEST(C01KingdomTest, CountdownAndLengthGiveTheSegmentsShown) {
  struct Row {
    float countdown, length;
    int shown;
  };
  // The rows fit one segment per 20 pixels, all of them out once the countdown has fallen by a
  // sixth. For 0.9 and 200 that is 10 segments times 0.6, so 6; a length of 15 has no whole
  // segment and shows 0.
  const Row rows[] = {
      {0.9f, 200, 6}, {5.0f / 6, 200, 10}, {0.5f, 200, 10}, {0.99f, 200, 0},     {0.95f, 200, 3},
      {0.9f, 15, 0},  {0.9f, 10, 0},       {0.9f, 400, 12}, {0.0001f, 1000, 50}, {1.0f, 200, 0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(C01Kingdom::ShownSegments(row.countdown, row.length), row.shown) << row.countdown << " x " << row.length;
}

TEST(C01KingdomTest, AlphaFollowsTheSine) {
  EXPECT_EQ(C01Kingdom::AlphaAt(1.0f), 255);
  EXPECT_EQ(C01Kingdom::AlphaAt(0.0f), 0);
  // 255 times the sine of 45 degrees is 180.3, cut to 180.
  EXPECT_EQ(C01Kingdom::AlphaAt(0.5f), 180);
  EXPECT_GT(C01Kingdom::AlphaAt(0.9f), C01Kingdom::AlphaAt(0.1f));
}

TEST(C01KingdomTest, CountdownRunsAtItsSpeedAndTheTargetFollowsThePointerOnlyWhenDone) {
  C01Kingdom bolt(nullptr);
  EXPECT_EQ(bolt.kind, C01Kingdom::kKind);
  EXPECT_EQ(bolt.startX, 280);
  EXPECT_EQ(bolt.startY, 239);
  bolt.countdown = 1;
  bolt.Update(10);
  EXPECT_NEAR(bolt.countdown, 0.5f, 1e-6);
  // At speed 20 five ticks take off 0.5, the amount ten ticks took above.
  bolt.speed = 20;
  bolt.Update(5);
  EXPECT_NEAR(bolt.countdown, 0.0f, 1e-6);
  bolt.countdown = 0.3f;
  bolt.MouseMove(5, 6);
  EXPECT_EQ(bolt.targetX, 0);  // in flight: left alone
  bolt.countdown = 0;
  bolt.MouseMove(5, 6);
  EXPECT_EQ(bolt.targetX, 5);
  EXPECT_EQ(bolt.targetY, 6);
}

TEST(C01KingdomTest, CurveIsFixedAtTheFirstDrawAndBowsByHalfTheDistance) {
  Graphics g;
  C01Kingdom bolt(nullptr);
  bolt.startX = 0;
  bolt.startY = 0;
  bolt.targetX = 0;
  bolt.targetY = 200;
  bolt.countdown = 3;  // waiting: not drawn, but the curve is made
  bolt.Draw(g);
  ASSERT_NE(bolt.curve, nullptr);
  const SplinePoint bend = bolt.curve->points[1];
  EXPECT_FLOAT_EQ(bend.y, 100);
  // The middle of the line is (0, 100) and half its length is 100, so the bend lies 100 to the
  // left or right; either side is accepted.
  EXPECT_TRUE(bend.x == 100 || bend.x == -100) << bend.x;
  EXPECT_FLOAT_EQ(bolt.curve->points[2].y, 200);
  // The target moves after the curve was made, and the second draw, now with visible segments,
  // must keep the old end at 200.
  bolt.targetY = 50;
  bolt.countdown = 0.5f;
  bolt.Draw(g);
  EXPECT_FLOAT_EQ(bolt.curve->points[2].y, 200);
  // Drawing must leave the shared graphics state as it found it, or whatever is drawn next would
  // be tinted or blended too.
  EXPECT_EQ(g.GetDrawMode(), 0);
  EXPECT_FALSE(g.GetColorizeImages());
}
