// The warp's beams and the royal amulet's volleys of energy bolts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "minigames/C01Kingdom.h"
#include "scene/CFxSparkles.h"
#include "scene/CFxWarp.h"
#include "tests/support/FxTestSupport.h"

using namespace Engine;

namespace {

class FxWarpTest : public EngineTest::FxTest {};

// The panel point of the default 1366-pixel screen.
constexpr int kPanelX = (1366 - 1024) / 2 + 217, kPanelY = 656;

}  // namespace

// Each row gives one parameter to a fresh amulet. The first character picks the form: "^" ignores
// the text after it, "!" takes a target, "$" takes a start and a target, and "#" sets the speed
// without firing.
TEST_F(FxWarpTest, AmuletParameters) {
  struct Row {
    const char* parameter;
    size_t bolts;
    int startX, startY;    // of the last bolt
    int targetX, targetY;  // -1: a point of the object
    float speed;
    bool burn;
  };
  // The speed is a whole percentage divided by 100, so "#200" gives 2, and "#50.9" gives 0.5
  // because the fraction is cut before the division. Numbers missing from a coordinate list count
  // as 0: "!7" aims at (7, 0), and a bare "$" flies from (0, 0) to (0, 0).
  const Row rows[] = {
      {"energyhit", 30, kPanelX, kPanelY, -1, -1, 1, true},
      {"ENERGYHIT", 30, kPanelX, kPanelY, -1, -1, 1, true},
      {"^", 15, kPanelX, kPanelY, -1, -1, 1, true},
      {"^ignored", 15, kPanelX, kPanelY, -1, -1, 1, true},
      {"!400,300", 1, kPanelX, kPanelY, 400, 300, 1, true},
      {"!7", 1, kPanelX, kPanelY, 7, 0, 1, true},
      {"$100,100,400,300", 1, 100, 100, 400, 300, 1, true},
      {"$", 1, 0, 0, 0, 0, 1, true},
      {"#200", 0, 0, 0, 0, 0, 2, false},
      {"#0", 0, 0, 0, 0, 0, 0, false},
      {"#50.9", 0, 0, 0, 0, 0, 0.5f, false},
      {"green", 0, 0, 0, 0, 0, 1, false},
      {"noburn", 0, 0, 0, 0, 0, 1, false},
      {"anything", 0, 0, 0, 0, 0, 1, false},
  };
  for (const Row& row : rows) {
    KelObject* box = AddBox();
    // A scene offset other than zero tells the two kinds of target apart. Points picked on the box
    // must come out shifted by it, while the panel point and the coordinates written in the
    // parameter must come out as they are.
    scene->offsetX = 30;
    scene->offsetY = 5;
    CFxRoyalAmulet amulet(box);
    amulet.SetParam(row.parameter);
    ASSERT_EQ(amulet.bolts.size(), row.bolts) << row.parameter;
    EXPECT_FLOAT_EQ(amulet.speed, row.speed) << row.parameter;
    EXPECT_EQ(amulet.burn != nullptr, row.burn) << row.parameter;
    // Rows that fire nothing end here, since back() on an empty list is undefined.
    if (row.bolts == 0) continue;
    const C01Kingdom& last = *amulet.bolts.back();
    EXPECT_EQ(last.startX, row.startX) << row.parameter;
    EXPECT_EQ(last.startY, row.startY) << row.parameter;
    for (const auto& bolt : amulet.bolts) {
      if (row.targetX >= 0) {
        EXPECT_EQ(bolt->targetX, row.targetX) << row.parameter;
        EXPECT_EQ(bolt->targetY, row.targetY) << row.parameter;
      } else {
        // On the box, shifted by the scene's offset.
        EXPECT_GE(bolt->targetX, 380 + 30) << row.parameter;
        // The box spans 380 to 419 in x, so with the offset of 30 a target may lie from 410 to
        // 449. The right and lower edges are excluded.
        EXPECT_LT(bolt->targetX, 420 + 30) << row.parameter;
        EXPECT_GE(bolt->targetY, 280 + 5) << row.parameter;
        EXPECT_LT(bolt->targetY, 320 + 5) << row.parameter;
      }
      EXPECT_GE(bolt->red, 127);
      EXPECT_EQ(bolt->blue, 0);
      EXPECT_EQ(bolt->kind, C01Kingdom::kKind);
      EXPECT_EQ(bolt->scene, nullptr);
    }
  }
  // On the default screen this is 342 / 2 + 217 = 388.
  EXPECT_EQ(CFxRoyalAmulet::PanelPoint().x, kPanelX);
}

// "green" and "noburn" fire nothing themselves. They leave a setting on the amulet that a later
// parameter on the same amulet obeys, so they have to come before the volley they are meant for.
TEST_F(FxWarpTest, AmuletFlagsChangeTheNextVolley) {
  KelObject* box = AddBox();
  CFxRoyalAmulet amulet(box);
  amulet.SetParam("green");
  amulet.SetParam("noburn");
  amulet.SetParam("^");
  EXPECT_EQ(amulet.burn, nullptr);
  for (const auto& bolt : amulet.bolts) {
    EXPECT_LT(bolt->red, 50);
    EXPECT_GE(bolt->green, 50);
    EXPECT_EQ(bolt->blue, bolt->red);
  }
  // A burn started earlier keeps burning.
  CFxRoyalAmulet burning(box);
  burning.SetParam("!1,1");
  // The raw pointer is kept to show identity: after "noburn" and another bolt the amulet must
  // still hold this very burn, neither dropped nor replaced by a new one.
  CFxBurn* burn = burning.burn.get();
  ASSERT_NE(burn, nullptr);
  burning.SetParam("noburn");
  burning.SetParam("!2,2");
  EXPECT_EQ(burning.burn.get(), burn);
}

TEST_F(FxWarpTest, BoltsOfAVolleyLeaveOneAfterAnother) {
  KelObject* box = AddBox();
  CFxRoyalAmulet amulet(box);
  amulet.SetParam("energyhit");
  float previous = 0;
  for (const auto& bolt : amulet.bolts) {
    EXPECT_GE(bolt->countdown, previous);
    // Neighbouring bolts are at most 0.25 apart. Only the first may be later, up to 1.25, because
    // previous is 0 for it alone: its own countdown of 1 makes previous nonzero from then on.
    EXPECT_LE(bolt->countdown - previous, 0.25f + (previous == 0 ? 1 : 0));
    previous = bolt->countdown;
  }
  EXPECT_FLOAT_EQ(amulet.bolts.front()->countdown, 1.0f);
  // The delay is where the next volley would begin, so it may not lie before the last bolt of this
  // one.
  EXPECT_GE(amulet.delay, previous);

  // A second volley at once waits for all of the first.
  amulet.SetParam("energyhit");
  // Each "energyhit" appends 30 bolts, so index 29 is the last of the first volley and index 30
  // the first of the second.
  EXPECT_GE(amulet.bolts[30]->countdown, amulet.bolts[29]->countdown);
}

TEST_F(FxWarpTest, VolleyDelayRunsDownWithTheBoltsButNeverBelowOne) {
  KelObject* box = AddBox();
  CFxRoyalAmulet amulet(box);
  amulet.SetParam("energyhit");
  const float waitingAfterFirst = amulet.delay;
  // The delay has a floor of 1. Starting above 2 makes sure that the 0.2 taken off below shows in
  // full and isn't cut by that floor.
  ASSERT_GT(waitingAfterFirst, 2.0f);
  amulet.Update(10);  // the bolts' step: 10 * 0.4 * 0.05 = 0.2
  EXPECT_NEAR(amulet.delay, waitingAfterFirst - 0.2f, 1e-4);
  // The band runs from 0.7 to 0.2 below the old delay. With a delay of 5, the delay drops to 4.8
  // and the last bolt must stand between 4.3 and 4.8, never later than the delay.
  EXPECT_NEAR(amulet.bolts.back()->countdown, waitingAfterFirst - 0.25f - 0.2f, 0.25f);

  // Frozen at speed 0: neither the bolts nor the delay move.
  amulet.SetParam("#0");
  const float frozen = amulet.delay;
  const float lastBolt = amulet.bolts.back()->countdown;
  for (int i = 0; i < 100; ++i) amulet.Update(3);
  EXPECT_FLOAT_EQ(amulet.delay, frozen);
  EXPECT_FLOAT_EQ(amulet.bolts.back()->countdown, lastBolt);

  // Long after the first volley the next starts as the first did.
  amulet.SetParam("#100");
  // A step of 3 takes off 3 * 0.4 * 0.05 = 0.06, so 2000 updates offer 120 in total. The volley
  // spans at most about 8.5, which leaves plenty even though an update in which a bolt finishes
  // doesn't move the bolts after it.
  for (int i = 0; i < 2000; ++i) amulet.Update(3);
  EXPECT_FLOAT_EQ(amulet.delay, 1.0f);
  for (const auto& bolt : amulet.bolts) EXPECT_LE(bolt->countdown, 0);
  amulet.SetParam("^");
  // The 30 finished bolts are still in the list, so the new volley begins at index 30, with the
  // same countdown of 1 as a first volley.
  EXPECT_FLOAT_EQ(amulet.bolts[30]->countdown, 1.0f);
}

TEST_F(FxWarpTest, ABoltFinishingStopsTheOthersForThatUpdate) {
  KelObject* box = AddBox();
  CFxRoyalAmulet amulet(box);
  amulet.SetParam("!1,1");
  amulet.SetParam("!2,2");
  // Countdowns are set by hand so that exactly one bolt ends in the next update: 0.01 is less than
  // the step of 1 * 0.4 * 0.05 = 0.02, and 0.5 is far more.
  amulet.bolts[0]->countdown = 0.01f;
  amulet.bolts[1]->countdown = 0.5f;
  amulet.Update(1);  // 0.02 off the first: it finishes
  EXPECT_LE(amulet.bolts[0]->countdown, 0);
  EXPECT_FLOAT_EQ(amulet.bolts[1]->countdown, 0.5f);
  amulet.Update(1);
  // A bolt that has already finished no longer holds up the others, so the second now loses its
  // 0.02.
  EXPECT_NEAR(amulet.bolts[1]->countdown, 0.48f, 1e-5);
  EXPECT_LE(amulet.bolts[0]->countdown, 0);  // finished bolts are skipped, not removed
  EXPECT_EQ(amulet.bolts.size(), 2u);
}

TEST_F(FxWarpTest, AmuletOnAnObjectWithoutSizeAimsAtItsCentre) {
  KelObject* nothing = AddObject("nothing", 200, 100, 0, 0, 0, 0);
  CFxRoyalAmulet amulet(nothing);
  amulet.SetParam("^");
  ASSERT_EQ(amulet.bolts.size(), 15u);
  // With no area to pick a point from, the target is the object's own position.
  EXPECT_EQ(amulet.bolts[0]->targetX, 200);
  EXPECT_EQ(amulet.bolts[0]->targetY, 100);
}

TEST_F(FxWarpTest, WarpAddsABeamAFrameAndDropsItWhenItsTailIsFarOut) {
  KelObject* box = AddBox();
  CFxWarp warp(box);
  warp.Update(1);
  ASSERT_EQ(warp.beams.size(), 1u);
  const float firstHalfWidth = warp.beams.front().halfWidth;
  EXPECT_NEAR(firstHalfWidth, 5.1f, 1e-4);
  EXPECT_FLOAT_EQ(warp.beams.front().outerRadius, 10);
  EXPECT_FLOAT_EQ(warp.beams.front().innerRadius, 0);
  for (int i = 0; i < 99; ++i) warp.Update(1);
  // One beam is added per update and none has gone yet; the tolerance allows for rounding in the
  // float steps.
  EXPECT_NEAR(static_cast<int>(warp.beams.size()), 100, 2);
  EXPECT_FLOAT_EQ(warp.beams.front().innerRadius, 0);
  EXPECT_GT(warp.beams.back().halfWidth, 5.9f);  // later beams are wider
  // The tail follows once the head is 200 half widths (1020 pixels) out,
  // and the beam goes when the tail is 1000 pixels out.
  for (int i = 0; i < 5; ++i) warp.Update(1);
  EXPECT_GT(warp.beams.front().innerRadius, 0);
  // Counts the updates so far, 1 + 99 + 5. At 10 pixels a frame the head passes 1020 after about
  // 102 frames, and the tail needs about 100 more to get 1000 out, hence the 203 below.
  int frames = 105;
  // The first beam is recognised by its half width, because front() becomes the next, wider beam
  // once it is dropped. The limit of 1000 ends the loop should the beam never go.
  while (!warp.beams.empty() && warp.beams.front().halfWidth == firstHalfWidth && frames < 1000) {
    warp.Update(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 203, 2);
}

TEST_F(FxWarpTest, WarpParameters) {
  KelObject* box = AddBox();
  CFxWarp warp(box);
  // Words are matched whatever their case and choose the pass; a number sets the alpha.
  warp.SetParam("After");
  EXPECT_FALSE(warp.before);
  warp.SetParam("0");
  EXPECT_EQ(warp.alpha, 0);
  warp.SetParam("BEFORE");
  EXPECT_TRUE(warp.before);
  warp.SetParam("128");
  EXPECT_EQ(warp.alpha, 128);
}

TEST_F(FxWarpTest, BeamsLongerThanFivePixelsAreDrawnAsTwoTriangles) {
  KelObject* box = AddBox();
  CFxWarp warp(box);
  auto image = std::make_unique<MemoryImage>(4, 4);
  image->GetPixels();
  image->CommitPixels();
  warp.warpImage = std::move(image);
  WarpBeam shortBeam;
  // A length of exactly 5 is not longer than 5, so this beam must add nothing, while the one of
  // length 6 below must.
  shortBeam.outerRadius = 5;
  shortBeam.halfWidth = 10;
  warp.beams.push_back(shortBeam);
  warp.DrawBefore(g);
  EXPECT_EQ(g.PendingTriangles(), 0);
  WarpBeam beam = shortBeam;
  beam.outerRadius = 6;
  warp.beams.push_back(beam);
  warp.Draw(g);  // drawn before the picture, not after
  EXPECT_EQ(g.PendingTriangles(), 0);
  warp.DrawBefore(g);
  // Both beams are in the list by now, so 2 means that the beam of length 6 was drawn and the beam
  // of length 5 again was not.
  EXPECT_EQ(g.PendingTriangles(), 2);
  EXPECT_EQ(g.GetDrawMode(), 0);
  warp.SetParam("0");
  warp.DrawBefore(g);
  // At alpha 0 nothing is added. Another drawn beam would have raised the count to 4.
  EXPECT_EQ(g.PendingTriangles(), 2);
}
