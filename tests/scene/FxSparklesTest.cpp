// The sparkle effects: flames, smoke, fountain, magic sparkles, the found-item
// burst and sleep, fed into their emitters frame by frame.
#include <gtest/gtest.h>

#include "scene/CFxSparkles.h"
#include "tests/support/FxTestSupport.h"

using namespace Engine;

namespace {

class FxSparklesTest : public EngineTest::FxTest {
 protected:
  // A 40 by 40 object at (400, 300) opaque in its left half only.
  KelObject* AddHalfBox() {
    Fill(100, 0, 20, 40, 0xFFFFFFFFu);
    return AddObject("half", 400, 300, 100, 0, 40, 40);
  }
  static void Run(KelFx& fx, int frames, float dt = 1) {
    for (int i = 0; i < frames; ++i) fx.Update(dt);
  }
};

}  // namespace

TEST_F(FxSparklesTest, DustPuffsAtTheRateItIsGiven) {
  struct Row {
    const char* parameter;
    size_t puffsIn50Frames;
  };
  // The first puff comes at once, the next when 1 / rate has passed.
  const Row rows[] = {{"8", 4}, {"4", 2}, {"0", 0}, {"smoke", 0}, {"-3", 0}};
  for (const Row& row : rows) {
    KelObject* box = AddBox(std::string("box_") + row.parameter);
    CFxDust dust(box);
    dust.SetParam(row.parameter);
    Run(dust, 50);
    EXPECT_EQ(dust.emitter.particles.size(), row.puffsIn50Frames) << row.parameter;
    for (const SparkleParticle& p : dust.emitter.particles) {
      EXPECT_EQ(p.alpha, 127);  // half the object's alpha
      EXPECT_EQ(p.red, p.green);
      EXPECT_LE(p.velocityY, 0);  // smoke rises
    }
  }
}

TEST_F(FxSparklesTest, DustAdditiveKeepsItsRateAndZeroStopsIt) {
  KelObject* box = AddBox();
  CFxDust dust(box);
  dust.SetParam("8");
  dust.SetParam("ADDITIVE");
  EXPECT_TRUE(dust.additive);
  EXPECT_FLOAT_EQ(dust.rate, 8);
  Run(dust, 50);
  EXPECT_EQ(dust.emitter.particles.size(), 4u);
  dust.Draw(g);
  EXPECT_EQ(g.GetDrawMode(), 0);
  dust.SetParam("0");
  Run(dust, 150);
  EXPECT_TRUE(dust.emitter.particles.empty());  // the old puffs faded, no new ones
}

TEST_F(FxSparklesTest, MagicWithNoTimeSparklesOnlyWhenItsObjectMoves) {
  KelObject* box = AddBox();
  CFxMagic magic(box);
  magic.SetParam("TIME=0");
  Run(magic, 20);
  EXPECT_TRUE(magic.emitter.particles.empty());

  box->x += 5;
  magic.Draw(g);
  Run(magic, 20);
  EXPECT_EQ(magic.emitter.particles.size(), 1u);  // one sparkle for the move
  magic.Draw(g);                                  // no move: nothing more
  Run(magic, 20);
  EXPECT_EQ(magic.emitter.particles.size(), 1u);
  box->scale = 90;
  magic.Draw(g);
  Run(magic, 1);
  EXPECT_EQ(magic.emitter.particles.size(), 2u);
  EXPECT_FLOAT_EQ(magic.emitter.particles.front().alpha, 255);
}

TEST_F(FxSparklesTest, MagicCountGivesMoreTriesButOneSparkleAFrame) {
  auto sparkledFrames = [this](const char* count) {
    KelObject* half = AddHalfBox();
    CFxMagic magic(half);
    magic.SetParam(count);
    magic.SetParam("TIME=0");
    int frames = 0;
    for (int i = 0; i < 60; ++i) {
      const size_t before = magic.emitter.particles.size();
      half->x += 1;
      half->loadX = half->x;
      magic.Draw(g);
      magic.Update(1);
      const size_t added = magic.emitter.particles.size() - before;
      EXPECT_LE(added, 1u);
      frames += static_cast<int>(added);
    }
    return frames;
  };
  const int one = sparkledFrames("COUNT=1");
  const int three = sparkledFrames("count=3");
  EXPECT_GT(one, 15);
  EXPECT_LT(one, 45);
  EXPECT_GT(three, one + 5);
}

TEST_F(FxSparklesTest, MagicOnAnObjectWithoutSizeStillRuns) {
  KelObject* dot = AddObject("dot", 10, 10, 0, 0, 0, 0);
  CFxMagic magic(dot);
  Run(magic, 5);
  EXPECT_TRUE(magic.emitter.particles.empty());  // no visible pixel
  CFxMagic onDummy(app->GetDummyObject());
  Run(onDummy, 5);
  EXPECT_EQ(onDummy.emitter.particles.size(), 5u);  // the dummy needs no pixel
}

TEST_F(FxSparklesTest, FoundItemBurstIsMadeOnceAndIsGoneAfterItsLife) {
  KelObject* box = AddBox();
  CFxFoundHO found(box);
  EXPECT_EQ(found.firstEmitter.particles.size(), 100u);
  EXPECT_EQ(found.secondEmitter.particles.size(), 100u);
  Run(found, 50);
  EXPECT_EQ(found.firstEmitter.particles.size(), 100u);  // no further sparkles
  Run(found, 55);                                        // 1.05 s
  EXPECT_TRUE(found.firstEmitter.particles.empty());
  EXPECT_EQ(found.secondEmitter.particles.size(), 100u);
  Run(found, 40);  // 1.45 s
  EXPECT_TRUE(found.secondEmitter.particles.empty());
}

TEST_F(FxSparklesTest, FoundItemSparklesOnlyOnVisiblePixels) {
  KelObject* half = AddHalfBox();
  CFxFoundHO found(half);
  EXPECT_GT(found.firstEmitter.particles.size(), 20u);
  EXPECT_LT(found.firstEmitter.particles.size(), 80u);
  for (const SparkleParticle& p : found.firstEmitter.particles) EXPECT_LT(p.x, 400);
}

TEST_F(FxSparklesTest, BurnRisesFromVisiblePixelsAndFromTheDummyObject) {
  KelObject* glass = AddObject("glass", 400, 300, 200, 0, 30, 30);  // clear pixels
  CFxBurn onGlass(glass);
  Run(onGlass, 30);
  EXPECT_TRUE(onGlass.emitter.particles.empty());

  KelObject* nothing = AddObject("nothing", 400, 300, 0, 0, 0, 0);
  CFxBurn onNothing(nothing);
  Run(onNothing, 3);  // an object of no size picks its centre, without dividing by zero

  CFxBurn onDummy(app->GetDummyObject());
  Run(onDummy, 30);
  EXPECT_EQ(onDummy.emitter.particles.size(), 30u);
  const SparkleParticle& p = onDummy.emitter.particles.front();
  EXPECT_EQ(p.red, 255);
  EXPECT_EQ(p.blue, 0);
  EXPECT_LE(p.velocityY, 0);
}

TEST_F(FxSparklesTest, FountainSpraysFromTheSameScreenPointForAnyObject) {
  KelObject* box = AddBox();
  scene->offsetX = -100;
  CFxFountain fountain(box);
  fountain.Update(1);
  ASSERT_EQ(fountain.emitter.particles.size(), 10u);
  for (const SparkleParticle& p : fountain.emitter.particles) {
    EXPECT_FLOAT_EQ(p.accelerationY, 2);
    EXPECT_GE(p.blue, 200);
  }
  fountain.emitter.particles.clear();
  box->x = 50;
  fountain.emitter.Update(0);
  fountain.Update(0);
  for (const SparkleParticle& p : fountain.emitter.particles) {
    EXPECT_FLOAT_EQ(p.x, 556);
    EXPECT_FLOAT_EQ(p.y, 231);
  }
}

TEST_F(FxSparklesTest, SleepHidesThePictureOnlyWhileItIsDrawn) {
  KelObject* box = AddBox();
  CFxSleep sleep(box);
  Run(sleep, 30);
  EXPECT_FALSE(sleep.emitter.particles.empty());
  EXPECT_EQ(sleep.emitter.particles.front().blue, 200);

  sleep.DrawBefore(g);
  EXPECT_TRUE(box->hidden);
  EXPECT_EQ(box->alpha, 0);
  sleep.Draw(g);  // after the picture: shown again for saves and clicks
  EXPECT_FALSE(box->hidden);
  EXPECT_EQ(box->alpha, 255);

  // A drawing that ends before the picture is restored by the second pass.
  sleep.DrawBefore(g);
  sleep.DrawAfter(g);
  EXPECT_FALSE(box->hidden);
  EXPECT_EQ(box->alpha, 255);
  // Two drawings without a restore in between do not lose the object.
  sleep.DrawBefore(g);
  sleep.DrawBefore(g);
  sleep.Draw(g);
  EXPECT_FALSE(box->hidden);
  EXPECT_EQ(box->alpha, 255);
}
