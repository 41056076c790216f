// The sliding weights on boards built in memory, at the narrow screen's
// offset: the seeded heights, dragging up and down only and within the
// rods, the click sound at most once a second, a table of heights tested on
// release (the bands' bounds left out), nothing while dragging, SOLVED at
// every release in the bands, and the skip that the tag "T14" gates.
#include <gtest/gtest.h>

#include <ostream>

#include "framework/Random.h"
#include "minigames/CWeightsPuzzle.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

// The weights' rods, by the weights' names.
const char* const kNames[4] = {"14", "23", "28", "31"};
float RodX(int n) { return 300.0f + 150 * n; }

class WeightsTest : public EngineTest::OpaqueBoardTest<CWeightsPuzzle> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    board->offsetX = -171;
    strings["WEIGHTS_INSTRUCTIONS"] = "Hang the weights right.";
    for (int n = 0; n < 4; ++n) Add(kNames[n], RodX(n), 100, 60, 60);
    Add("T14", 1000, 500, 40, 40).Hide(false);
    Add("BAR", 1100, 200, 40, 40);
  }
  void SetHeights(float a, float b, float c, float d) {
    const float heights[4] = {a, b, c, d};
    for (int n = 0; n < 4; ++n) game->weights[n]->y = heights[n];
  }
};

TEST_F(WeightsTest, ThreeWeightsStartAtSeededHeights) {
  SeedRand(101);
  Make();
  // "28", "23", "31" in that order, each rand() % 322 - 85; "14" stays.
  EXPECT_EQ(Object("28")->y, -39);
  EXPECT_EQ(Object("23")->y, -35);
  EXPECT_EQ(Object("31")->y, 10);
  EXPECT_EQ(Object("14")->y, 100);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Hang the weights right.");
}

// Any object is dragged, only up and down, no farther than the rods go.
TEST_F(WeightsTest, DraggingMovesUpAndDownWithinTheRods) {
  Make();
  SetHeights(100, 100, 100, 100);
  Drag(RodX(1), 100, RodX(1) + 80, 150);
  EXPECT_EQ(Object("23")->y, 150);
  EXPECT_EQ(Object("23")->x, RodX(1));
  Drag(RodX(1), 150, RodX(1), -300);
  EXPECT_EQ(Object("23")->y, CWeightsPuzzle::kTop);
  Drag(1100, 200, 1100, 230);
  EXPECT_EQ(Object("BAR")->y, 230);
  Drag(1100, 230, 1100, 900);
  EXPECT_EQ(Object("BAR")->y, CWeightsPuzzle::kBottom);
  EXPECT_TRUE(host->actions.empty());
}

// The click sound plays at most once a second while dragging.
TEST_F(WeightsTest, TheClickSoundPlaysAtMostOnceASecond) {
  Make();
  SetHeights(100, 100, 100, 100);
  game->Update(1.6f);
  game->MouseMove(ScreenX(RodX(0)), ScreenY(100));
  game->MouseDown(ScreenX(RodX(0)), ScreenY(100), 1);
  for (int frame = 1; frame <= 150; ++frame) {  // 2.4 seconds
    game->MouseMove(ScreenX(RodX(0)), ScreenY(100 + (frame % 20)));
    game->Update(1.6f);
  }
  game->MouseUp(0, 0, 1);
  EXPECT_EQ(host->Count(host->sounds, "gear_click"), 3);
}

struct BandCase {
  const char* name;
  float y14, y23, y28, y31;
  bool solves;
};
void PrintTo(const BandCase& row, std::ostream* out) { *out << row.name; }

class WeightsBands : public WeightsTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(WeightsBands, TheBandsAreTestedOnRelease) {
  const BandCase& row = GetParam();
  Make();
  SetHeights(row.y14, row.y23, row.y28, row.y31);
  game->MouseMove(ScreenX(700), ScreenY(600));
  game->MouseDown(ScreenX(700), ScreenY(600), 1);  // on nothing
  EXPECT_TRUE(host->actions.empty());
  game->MouseUp(ScreenX(700), ScreenY(600), 1);
  EXPECT_EQ(host->actions.size(), row.solves ? 1u : 0u);
  EXPECT_EQ(game->IsSolved(), row.solves);
}

INSTANTIATE_TEST_SUITE_P(Heights, WeightsBands,
                         ::testing::Values(BandCase{"all_inside", -80, 20, 20, -80, true},
                                           BandCase{"near_the_bounds", -99, -9, 49, -56, true},
                                           BandCase{"14_on_the_upper_bound", -100, 20, 20, -80, false},
                                           BandCase{"14_on_the_lower_bound", -55, 20, 20, -80, false},
                                           BandCase{"23_on_the_lower_bound", -80, 50, 20, -80, false},
                                           BandCase{"28_on_the_upper_bound", -80, 20, -10, -80, false},
                                           BandCase{"31_below", -80, 20, 20, 0, false},
                                           BandCase{"swapped_pairs", 20, -80, -80, 20, false}),
                         [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

// Dragged through the bands nothing happens until the release; every later
// release in the bands reports again, and the solved board is not skipped.
TEST_F(WeightsTest, OnlyReleasesInTheBandsReportAndEveryOneDoes) {
  Make();
  SetHeights(-80, 20, 20, 100);
  game->MouseMove(ScreenX(RodX(3)), ScreenY(100));
  game->MouseDown(ScreenX(RodX(3)), ScreenY(100), 1);
  // Up into the band and down out of it again, then the release.
  for (int y = 100; y >= -70; y -= 10) game->MouseMove(ScreenX(RodX(3)), ScreenY(static_cast<float>(y)));
  EXPECT_EQ(Object("31")->y, -70);
  for (int y = -70; y <= 0; y += 10) game->MouseMove(ScreenX(RodX(3)), ScreenY(static_cast<float>(y)));
  EXPECT_TRUE(host->actions.empty()) << "passing through the band";
  game->MouseUp(0, 0, 1);
  EXPECT_EQ(Object("31")->y, 0);
  EXPECT_TRUE(host->actions.empty()) << "released below it";
  Drag(RodX(3), 0, RodX(3), -65);
  EXPECT_EQ(Object("31")->y, -65);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_TRUE(game->IsSolved());
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  Drag(RodX(0), -80, RodX(0), -75);
  EXPECT_EQ(host->actions, (std::vector<std::string>{"SOLVED", "SOLVED"}));
}

TEST_F(WeightsTest, WhileTheTagShowsThereIsNoSkipAndNoHelp) {
  Object("T14")->Show(false);
  Make();
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  Object("T14")->Hide(false);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_FALSE(game->Skip());
  EXPECT_FALSE(game->CanSkip());
  EXPECT_TRUE(host->actions.empty()) << "the skip's SOLVED is the screen manager's";
}

}  // namespace
