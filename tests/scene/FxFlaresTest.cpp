// Flares and object tweaks: how long a flare shows, its colours, the size-out
// curve, the soft colour, the shake and the magic hit.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/CFxFlares.h"
#include "tests/support/FxTestSupport.h"

using namespace Engine;

namespace {

class FxFlaresTest : public EngineTest::FxTest {};

// Frames of dt 1 (a hundredth of a second) until the flare's timer runs out.
int FramesShown(CFxFlare& flare) {
  int frames = 0;
  while (flare.timer > 0 && frames < 100000) {
    flare.Update(1);
    ++frames;
  }
  return frames;
}

}  // namespace

TEST_F(FxFlaresTest, FlareLifetimeFollowsItsSpeed) {
  struct Row {
    const char* parameter;
    int expectedFrames;  // -1: never ends
  };
  const Row rows[] = {{nullptr, 400}, {"100", 400}, {"50", 800}, {"200", 200}, {"0", -1}, {"p", -1}};
  for (const Row& row : rows) {
    KelObject* box = AddBox();
    CFxFlare flare(box);
    if (row.parameter) flare.SetParam(row.parameter);
    const int frames = FramesShown(flare);
    if (row.expectedFrames < 0) {
      EXPECT_EQ(frames, 100000) << row.parameter;
      EXPECT_FLOAT_EQ(flare.timer, 2.0f);
    } else {
      EXPECT_NEAR(frames, row.expectedFrames, 1) << (row.parameter ? row.parameter : "default");
    }
  }
}

TEST_F(FxFlaresTest, FlareGlowsYellowOrMagentaWithACapitalP) {
  KelObject* box = AddBox();
  CFxFlare flare(box);
  flare.Update(100);  // timer 1.5
  flare.DrawBefore(g);
  EXPECT_EQ(g.GetColor(), Color(255, 255, 155, 255));
  EXPECT_FALSE(g.GetColorizeImages());
  EXPECT_EQ(g.GetDrawMode(), 0);
  flare.SetParam("Pink");
  EXPECT_TRUE(flare.pink);
  EXPECT_FLOAT_EQ(flare.speed, 100);  // the speed is kept
  flare.DrawBefore(g);
  EXPECT_EQ(g.GetColor(), Color(255, 0, 255, 255));
  // Once the timer is out nothing is drawn: the colour stays as it was.
  g.SetColor(Color(1, 2, 3, 4));
  flare.timer = 0;
  flare.DrawBefore(g);
  EXPECT_EQ(g.GetColor(), Color(1, 2, 3, 4));
}

TEST_F(FxFlaresTest, SizeoutShrinksToATenthWithADyingWobble) {
  KelObject* box = AddBox();
  box->scale = 80;
  CFxSizeout sizeout(box);
  struct Row {
    float dt;
    float scale;
    float alpha;
  };
  // After half a second the wobble is at a node: 0.5 * 0.9 * 80 + 8.
  const Row rows[] = {{50, 44, 205}, {50, 8, 155}, {50, 8, 105}, {200, 8, 1}};
  for (const Row& row : rows) {
    sizeout.Update(row.dt);
    EXPECT_NEAR(box->scale, row.scale, 1e-3) << row.dt;
    EXPECT_FLOAT_EQ(box->alpha, row.alpha);
    EXPECT_LE(sizeout.clock, 1.0f);
  }
  // A quarter of a second in, the wobble adds to the shrinking scale.
  KelObject* other = AddBox("other");
  CFxSizeout early(other);
  early.Update(25);
  EXPECT_NEAR(other->scale, std::sin(3.14159265f / 2) * 0.75f * 40 + 0.75f * 90 + 10, 1e-3);
  early.Update(0);
  EXPECT_NEAR(other->scale, std::sin(3.14159265f / 2) * 0.75f * 40 + 0.75f * 90 + 10, 1e-3);
}

TEST_F(FxFlaresTest, SoftColorReachesItsTargetAndStays) {
  KelObject* box = AddBox();
  CFxSoftColor soft(box);
  for (int i = 0; i < 255; ++i) soft.Update(3);
  EXPECT_EQ(box->tint[0], soft.targetRed);
  EXPECT_EQ(box->tint[1], soft.targetGreen);
  EXPECT_EQ(box->tint[2], soft.targetBlue);
  soft.Update(1);
  EXPECT_EQ(box->tint[0], soft.targetRed);
  const int before = soft.targetRed + soft.targetGreen * 256 + soft.targetBlue * 65536;
  int changes = 0;
  for (int i = 0; i < 5; ++i) {
    soft.SetParam("x");
    changes += soft.targetRed + soft.targetGreen * 256 + soft.targetBlue * 65536 != before;
  }
  EXPECT_GT(changes, 0);
}

TEST_F(FxFlaresTest, ShakeFlareShakesAboutTheLoadPositionUntilHalfway) {
  KelObject* box = AddBox();
  CFxShakeFlare shake(box);
  shake.DrawBefore(g);  // timer 2: no shake yet
  EXPECT_FLOAT_EQ(box->x, 400);
  shake.Update(100);  // timer 1.5: a = 40 * 0.5 / 10 = 2
  for (int i = 0; i < 20; ++i) {
    shake.DrawBefore(g);
    EXPECT_GE(box->x, 399);
    EXPECT_LE(box->x, 400);
    EXPECT_GE(box->y, 299);
    EXPECT_LE(box->y, 300);
  }
  shake.Draw(g);
  EXPECT_EQ(g.GetColor(), Color(255, 0, 255, 255));
  EXPECT_EQ(g.GetDrawMode(), 0);
  shake.Update(110);  // timer below 1: the object stays where the last shake put it
  const float x = box->x;
  shake.DrawBefore(g);
  EXPECT_FLOAT_EQ(box->x, x);
}

TEST_F(FxFlaresTest, MagicHitJittersAroundTheLoadPositionAndEndsNotAdditive) {
  KelObject* box = AddBox();
  box->additive = true;
  CFxMagicHit hit(box);
  hit.Draw(g);  // timer 2: no copies
  EXPECT_FLOAT_EQ(box->x, 400);
  hit.Update(100);  // timer 1: five copies
  hit.Draw(g);
  EXPECT_FALSE(box->additive);
  EXPECT_GE(box->x, 390);
  EXPECT_LT(box->x, 410);
  hit.Update(500);
  EXPECT_FLOAT_EQ(hit.timer, 0);
}
