// The portal's ring and bob, and the brewing vial's state machine over flags
// the test keeps itself.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "scene/CFxPortal.h"
#include "tests/support/FxTestSupport.h"

using namespace Engine;

namespace {

class FxPortalTest : public EngineTest::FxTest {};

// A vial whose story flags and "FINISH_SPELL" are the test's.
class FakeFlagVial : public CFxVial {
 public:
  using CFxVial::CFxVial;
  std::set<std::string> flags;
  int finished = 0;
  std::set<std::string> flagsAtFinish;

 protected:
  bool IsFlagSet(const std::string& flag) override { return flags.count(flag) != 0; }
  void ClearFlag(const std::string& flag) override { flags.erase(flag); }
  void FinishSpell() override {
    ++finished;
    flagsAtFinish = flags;
    flags.clear();
  }
};

// Updates of a tenth of a second (dt 10).
void Tenths(CFxVial& vial, int count) {
  for (int i = 0; i < count; ++i) vial.Update(10);
}

}  // namespace

TEST_F(FxPortalTest, PortalThrowsSparksOutwardFromAPointCirclingTheObject) {
  KelObject* box = AddBox();
  scene->offsetX = 20;
  CFxPortal portal(box);
  portal.Update(1);
  ASSERT_EQ(portal.emitter.particles.size(), 1u);
  const SparkleParticle& first = portal.emitter.particles.front();
  // Just after the start: below the centre, moving away from it at 10 (a
  // tenth of a pixel in this hundredth of a second).
  EXPECT_NEAR(first.x, 400 + 20 + std::sin(-0.04f) * 20.1f, 1e-3);
  EXPECT_NEAR(first.y, 300 + std::cos(-0.04f) * 20.1f, 1e-3);
  EXPECT_NEAR(std::hypot(first.velocityX, first.velocityY), 10, 1e-3);
  EXPECT_GT(first.velocityY, 0);
  EXPECT_EQ(first.red, 255);
  EXPECT_EQ(first.green, 100);
}

TEST_F(FxPortalTest, PortalBobsOnlyWhileTheObjectIsDrawn) {
  KelObject* box = AddBox();
  CFxPortal portal(box);
  for (int frame = 0; frame < 300; ++frame) {
    portal.Update(3);
    portal.DrawBefore(g);
    EXPECT_NEAR(box->y, 300 + std::sin(portal.clock) * 10, 1e-3);
    if (frame % 3 == 2) {
      portal.DrawAfter(g);  // a drawing that skipped the picture
    } else {
      portal.Draw(g);
    }
    EXPECT_FLOAT_EQ(box->y, 300);
    EXPECT_FLOAT_EQ(box->x, 400);
  }
  // The glow fades in over the first second.
  CFxPortal young(box);
  young.Update(50);
  young.DrawBefore(g);
  EXPECT_EQ(g.GetColor(), Color(127, 50, 127, 255));
  young.Draw(g);
  EXPECT_EQ(g.GetDrawMode(), 0);
  EXPECT_FALSE(g.GetColorizeImages());
}

TEST_F(FxPortalTest, VialGoesFromIdleThroughBrewingAndReadyToTheSpell) {
  KelObject* box = AddBox();
  FakeFlagVial vial(box);
  vial.flags = {"VIAL_USED_1", "VIAL_USED_2", "VIAL_USED_3"};
  Tenths(vial, 20);
  EXPECT_EQ(vial.usedCount, 3);
  EXPECT_EQ(vial.componentCount, 0);
  EXPECT_FLOAT_EQ(vial.brewTime, 0);  // no component flag: never brews

  vial.flags.insert("VIAL_COMPONENTS_3");
  vial.flags.insert("VIAL_COMPONENTS_5");  // the first set one counts
  Tenths(vial, 5);
  EXPECT_EQ(vial.componentCount, 3);
  EXPECT_NEAR(vial.brewTime, 0.5, 1e-4);
  EXPECT_EQ(vial.ready, nullptr);
  // Sparkles for the components in; short-lived, so looked for at once.
  bool sparkled = false;
  for (int i = 0; i < 10; ++i) {
    vial.Update(0.1f);
    sparkled |= !vial.emitter.particles.empty();
  }
  EXPECT_TRUE(sparkled);

  Tenths(vial, 6);  // 1.1 s: ready
  ASSERT_NE(vial.ready, nullptr);
  CFxVialReady* ready = vial.ready.get();
  Tenths(vial, 10);  // 2.1 s
  EXPECT_EQ(vial.ready.get(), ready);

  // Moving: drawn nearer the screen centre each time.
  const float before = std::hypot(box->x - 683, box->y - 384);
  vial.DrawBefore(g);
  vial.Draw(g);
  EXPECT_LT(std::hypot(box->x - 683, box->y - 384), before);

  Tenths(vial, 48);  // 6.9 s: not yet
  EXPECT_EQ(vial.finished, 0);
  Tenths(vial, 2);
  EXPECT_EQ(vial.finished, 1);
  EXPECT_EQ(vial.flagsAtFinish.count("VIAL_COMPONENTS_3"), 1u);
  EXPECT_EQ(vial.componentCount, 0);
  EXPECT_EQ(vial.usedCount, 0);
  EXPECT_FLOAT_EQ(vial.brewTime, 0);
  EXPECT_EQ(vial.ready, nullptr);
  Tenths(vial, 100);
  EXPECT_EQ(vial.finished, 1);  // the spell cleared the flags: idle again
}

TEST_F(FxPortalTest, VialCountsThatDifferResetTheBrewAtOnce) {
  KelObject* box = AddBox();
  FakeFlagVial vial(box);
  vial.flags = {"VIAL_USED_1", "VIAL_USED_2", "VIAL_COMPONENTS_2", "VIAL_RECIPE"};
  Tenths(vial, 15);
  EXPECT_TRUE(vial.recipe);
  ASSERT_NE(vial.ready, nullptr);
  vial.flags.insert("VIAL_USED_4");
  vial.Update(1);
  EXPECT_FLOAT_EQ(vial.brewTime, 0);
  EXPECT_NE(vial.ready, nullptr);  // the glow stays until a later brew finishes
}

TEST_F(FxPortalTest, VialShakeIsClearedAndJittersWithoutWalking) {
  KelObject* box = AddBox();
  FakeFlagVial vial(box);
  vial.flags = {"VIAL_SHAKE"};
  vial.Update(1);
  EXPECT_EQ(vial.flags.count("VIAL_SHAKE"), 0u);
  EXPECT_FLOAT_EQ(vial.shakeTime, 0.5f);
  bool jittered = false;
  for (int i = 0; i < 40; ++i) {
    vial.DrawBefore(g);
    EXPECT_GE(box->x, 400);
    EXPECT_LE(box->x, 404);
    jittered |= box->x != 400;
    if (i % 2)
      vial.Draw(g);
    else
      vial.DrawAfter(g);
    EXPECT_FLOAT_EQ(box->x, 400);  // the shake is undone once the vial is drawn
    EXPECT_FLOAT_EQ(box->y, 300);
  }
  EXPECT_TRUE(jittered);
  vial.Update(60);  // the half second is over
  vial.DrawBefore(g);
  EXPECT_FLOAT_EQ(box->x, 400);
  vial.Draw(g);
}

TEST_F(FxPortalTest, VialWithoutAGameInProgressStaysIdle) {
  KelObject* box = AddBox();
  CFxVial vial(box);
  Tenths(vial, 100);
  EXPECT_FALSE(vial.recipe);
  EXPECT_FLOAT_EQ(vial.brewTime, 0);
  EXPECT_EQ(vial.ready, nullptr);
}
