// The lock pick: what a release leaves a bar at for every lift, the code
// lifted in order, a wrong release that drops every bar, and a press after
// the fifth bar, which has no sixth bar to lift.
#include <gtest/gtest.h>

#include <ostream>

#include "minigames/CPicklock.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kBarHeight = 150;
int BarX(int bar) { return 300 + 60 * bar; }
constexpr int kBarY = 360 - kBarHeight / 2;  // standing on the bottom

class PicklockTest : public EngineTest::PieceBoardTest<CPicklock> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    SetAtlas(64, 256);
    board->offsetX = 100;
    for (int bar = 0; bar < 5; ++bar) Add(StrFormat("BAR%d", bar + 1), BarX(bar), kBarY, FrameRect{0, 0, 40, 150});
    Add("picklock", 0, 0, FrameRect{0, 0, 20, 60});
    host->strings["PICKLOCK_INSTRUCTIONS"] = "Lift the bars.";
    Make();
  }
  // A press on the bar's middle and a lift by so many pixels, held.
  void Hold(int bar, int pixels) {
    const int x = BarX(bar) + 100, y = static_cast<int>(game->bars[bar]->y);
    game->MouseMove(x, y);
    game->MouseDown(x, y, 1);
    for (int step = 1; step <= 4; ++step) {
      game->MouseMove(x, y - pixels * step / 4);
      Tick();
    }
    Run(1);
  }
  // Held, then let go.
  void Lift(int bar, int pixels) {
    Hold(bar, pixels);
    game->MouseUp(0, 0, 1);
    Run(0.5f);
  }
  float Bottom(int bar) { return game->bars[bar]->y + kBarHeight / 2; }
};

struct LiftCase {
  int pixels;
  int state;
};
void PrintTo(const LiftCase& row, std::ostream* out) { *out << "lifted " << row.pixels; }

class PicklockLifts : public PicklockTest, public ::testing::WithParamInterface<LiftCase> {};

}  // namespace

// Bar 1 wants 3: a lift of 30 pixels. A wrong state drops every bar.
TEST_P(PicklockLifts, AReleaseLeavesTheBarAtTheLevelOfItsLift) {
  Hold(0, GetParam().pixels);
  EXPECT_EQ(CPicklock::StateOfLevel(game->level[0]), GetParam().state);
  game->MouseUp(0, 0, 1);
  const bool right = GetParam().state == game->code[0];
  EXPECT_EQ(game->state[0], right ? 3 : -1);
  EXPECT_EQ(host->sounds.back(), right ? "metalbar_click" : "metalbar_fall");
  EXPECT_EQ(game->current, right ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, PicklockLifts,
                         ::testing::Values(LiftCase{0, -1}, LiftCase{29, -1}, LiftCase{30, 3}, LiftCase{60, 2},
                                           LiftCase{90, 1}, LiftCase{120, 0}, LiftCase{200, 0}, LiftCase{-40, -1}));

TEST_F(PicklockTest, TheCodeLiftedInOrderOpensTheLock) {
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Lift the bars.");
  const int lifts[5] = {30, 90, 60, 120, 60};
  for (int bar = 0; bar < 5; ++bar) {
    SCOPED_TRACE(bar);
    EXPECT_EQ(game->current, bar);
    Lift(bar, lifts[bar]);
    Frame();
    EXPECT_EQ(game->bars[bar]->tint[0], 128) << "no longer the one to lift";
  }
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  // The bars set right stay up where they were released.
  for (int bar = 0; bar < 5; ++bar) EXPECT_LT(Bottom(bar), 340) << bar;
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

// After the fifth right release and before the next update, a press finds
// no sixth bar to lift.
TEST_F(PicklockTest, APressAfterTheFifthReleaseLiftsNothing) {
  const int lifts[4] = {30, 90, 60, 120};
  for (int bar = 0; bar < 4; ++bar) Lift(bar, lifts[bar]);
  const int x = BarX(4) + 100, y = kBarY;
  Drag(x, y, x, y - 60, 2);
  ASSERT_EQ(game->current, 5) << "the fifth bar is set, the lock not yet open";
  ASSERT_TRUE(host->actions.empty());
  const size_t sounds = host->sounds.size();
  game->MouseDown(x, y, 1);
  game->MouseMove(x, y - 90);
  game->MouseUp(x, y - 90, 1);
  // Nor is the pick, whatever lies after the bars, anything to lift.
  const int pickX = static_cast<int>(game->pick->x) + 100, pickY = static_cast<int>(game->pick->y);
  ASSERT_EQ(board->FindObjectAt(pickX, pickY, 0, 0), 5);
  game->MouseDown(pickX, pickY, 1);
  game->MouseUp(pickX, pickY, 1);
  EXPECT_EQ(host->sounds.size(), sounds);
  EXPECT_EQ(game->held, -1);
  Tick();
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

TEST_F(PicklockTest, AWrongReleaseDropsEveryBarAndOnlyTheCurrentBarLifts) {
  Lift(0, 30);
  ASSERT_EQ(game->current, 1);
  const float raised = Bottom(0);
  EXPECT_LT(raised, 340);
  // Bar 3 is not the one to lift.
  const int x = BarX(2) + 100;
  game->MouseDown(x, kBarY, 1);
  EXPECT_EQ(game->held, -1);
  Lift(1, 30);  // bar 2 wants 90
  EXPECT_EQ(host->sounds.back(), "metalbar_fall");
  EXPECT_EQ(game->current, 0);
  for (int bar = 0; bar < 5; ++bar) EXPECT_EQ(game->state[bar], -1);
  Run(2);
  for (int bar = 0; bar < 5; ++bar) EXPECT_FLOAT_EQ(Bottom(bar), 360) << bar;
  EXPECT_TRUE(host->actions.empty());
}

TEST_F(PicklockTest, ThePickFollowsTheBarInHandAndGoesBack) {
  Run(5);
  EXPECT_NEAR(game->pick->x, CPicklock::kPickRestX, 0.5f);
  EXPECT_NEAR(game->pick->y, CPicklock::kPickRestY, 0.5f);
  const int x = BarX(0) + 100;
  game->MouseDown(x, kBarY, 1);
  game->MouseMove(x, kBarY - 60);
  Run(5);
  // Beside the bar, its top 95 pixels above the bar's bottom.
  EXPECT_NEAR(game->pick->x, BarX(0) - 10, 0.5f);
  EXPECT_NEAR(game->pick->y, 30 + Bottom(0) - 95, 0.5f);
  EXPECT_NEAR(Bottom(0), 2.5f * 30 + 225, 0.5f);
  game->MouseUp(x, kBarY - 60, 1);
  Run(5);
  EXPECT_NEAR(game->pick->x, CPicklock::kPickRestX, 0.5f);
}

TEST_F(PicklockTest, ASkipOpensTheLock) {
  EXPECT_FALSE(game->Skip());
  EXPECT_FALSE(game->CanSkip());
  Lift(0, 30);
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_TRUE(host->actions.empty());
}
