// The balance scales on boards built in memory: the beam tips toward the
// heavier pan (a table of loads), squeaking only when its aim changes;
// drops on taken places or beside every place go back; the order of the
// masses solves once, a second after the last drop; the skip sets the
// weights out, drops a held one and reports only once; nothing happens
// while the magnet is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "framework/FileLayer.h"
#include "minigames/CScales.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

constexpr float kOffsetX = -171;
// Where the weights start (S1 to S5) and the marked places (T1 to T5).
float StartX(int n) { return 400.0f + 140 * n; }
constexpr float kStartY = 620, kTargetY = 500;
constexpr float kLeftPanX = 500, kRightPanX = 900, kPanY = 330;

class ScalesTest : public EngineTest::OpaqueBoardTest<CScales> {
 protected:
  void MakeBoard(bool magnetShown = false) {
    board->offsetX = kOffsetX;
    for (int n = 0; n < 5; ++n) {
      Add(StrFormat("S%d", n + 1), StartX(n), kStartY);
      Add(StrFormat("T%d", n + 1), StartX(n), kTargetY);
    }
    Add("LEFT", kLeftPanX, kPanY);
    Add("RIGHT", kRightPanX, kPanY);
    Add("BAR", 700, 200);
    Add("SCALES_LOW", 700, 400);
    Add("SCALES_UP", 700, 120);
    Add("TARGET_MAGNET", 700, 60).hidden = !magnetShown;
    strings["SCALES_INSTRUCTIONS"] = "Order the weights.";
    Make();
  }

  KelObject& Add(const std::string& name, float x, float y) { return OpaqueBoardTest::Add(name, x, y, 30, 30); }

  // A click on a place of the board (its point, or a few pixels off it).
  void ClickPlace(int place) { Click(game->places[place].x + 5.0f, game->places[place].y - 5.0f); }
  // Weight n (0 to 4) from wherever it lies onto a place.
  void Move(int weight, int place) {
    for (int from = 0; from < CScales::kPlaces; ++from)
      if (game->places[from].weight == weight) {
        ClickPlace(from);
        ClickPlace(place);
        return;
      }
    FAIL() << "weight " << weight << " is nowhere";
  }
  void Frames(int count, float dt = 3.0f) { Updates(count, dt); }
};

struct TiltCase {
  const char* name;
  int left, right;  // weights on the pans (0 to 4), -1 for none
  float tilt;
};
void PrintTo(const TiltCase& row, std::ostream* out) { *out << row.name; }

class ScalesTilt : public ScalesTest, public ::testing::WithParamInterface<TiltCase> {};

}  // namespace

// The masses of S1 to S5 are 2, 0, 3, 1, 4.
TEST_P(ScalesTilt, TheBeamTipsTowardTheHeavierPan) {
  const TiltCase& row = GetParam();
  MakeBoard();
  if (row.left >= 0) Move(row.left, CScales::kLeftPan);
  if (row.right >= 0) Move(row.right, CScales::kRightPan);
  EXPECT_EQ(game->TargetTilt(), row.tilt);
  Frames(60);
  EXPECT_EQ(game->tilt, row.tilt);
  EXPECT_EQ(game->bar->angle, row.tilt);
  const float drop = std::sin(row.tilt * 3.14159265f / 180) * 75;
  EXPECT_NEAR(game->leftPan->y, kPanY + drop, 0.01);
  EXPECT_NEAR(game->rightPan->y, kPanY - drop, 0.01);
  // The pans' weights ride 60 pixels above them.
  EXPECT_EQ(game->places[CScales::kLeftPan].y, static_cast<int>(game->leftPan->y - 60));
  EXPECT_EQ(host->Count(host->sounds, "scales_squeak"), row.tilt == 0 ? 0 : 1);
  EXPECT_FALSE(game->IsSolved());
}

INSTANTIATE_TEST_SUITE_P(Loads, ScalesTilt,
                         ::testing::Values(TiltCase{"left_heavier", 2, 0, 15}, TiltCase{"left_lighter", 1, 4, -15},
                                           TiltCase{"only_left", 1, -1, 15}, TiltCase{"only_right", -1, 3, -15},
                                           TiltCase{"none", -1, -1, 0}),
                         [](const ::testing::TestParamInfo<TiltCase>& info) { return info.param.name; });

TEST_F(ScalesTest, TheSqueakSoundsOnlyWhenTheAimChanges) {
  MakeBoard();
  Move(0, CScales::kLeftPan);  // mass 2
  Frames(5);
  EXPECT_EQ(host->Count(host->sounds, "scales_squeak"), 1);
  Frames(40);                   // the beam swings and arrives: no more squeaks
  Move(1, CScales::kRightPan);  // mass 0: still to the left
  Frames(40);
  EXPECT_EQ(host->Count(host->sounds, "scales_squeak"), 1);
  Move(4, CScales::kRightPan);  // the right pan is taken: back to its place
  EXPECT_EQ(game->places[4].weight, 4);
  Move(1, 2);  // onto a taken place: back to the right pan
  EXPECT_EQ(game->places[CScales::kRightPan].weight, 1);
  Move(0, 1);  // the left pan empties: the beam turns right
  Frames(5);
  EXPECT_EQ(host->Count(host->sounds, "scales_squeak"), 2);
  Frames(40);
  EXPECT_EQ(game->tilt, -15);
}

TEST_F(ScalesTest, ADropBesideEveryPlaceGoesBack) {
  MakeBoard();
  ClickPlace(3);
  EXPECT_EQ(game->heldWeight, 3);
  EXPECT_EQ(game->places[3].weight, -1);
  game->MouseMove(static_cast<int>(800 + kOffsetX), 420);
  EXPECT_EQ(game->weights[3]->x, 800) << "the held weight follows the pointer";
  Click(800, 420);
  EXPECT_EQ(game->heldWeight, -1);
  EXPECT_EQ(game->places[3].weight, 3);
  EXPECT_EQ(host->Count(host->sounds, "skull"), 1);
}

// Heaviest to lightest: S5, S3, S1, S4, S2. Accepted a second after the
// last drop, once; weights on the pans count for nothing.
TEST_F(ScalesTest, TheOrderOfTheMassesSolvesItOnceASecondAfterTheLastDrop) {
  MakeBoard();
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Order the weights.");
  const int order[5] = {4, 2, 0, 3, 1};
  for (int n = 0; n < 5; ++n) Move(order[n], CScales::kFirstTarget + n);
  ASSERT_TRUE(game->InOrder());
  Frames(30, 3.0f);  // 0.9 seconds
  EXPECT_TRUE(host->actions.empty());
  Frames(5, 3.0f);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  Frames(40);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  // The balance has risen out of the way.
  EXPECT_EQ(game->bar->y, 200 - 71);
  EXPECT_EQ(game->leftPan->y, kPanY - 71);
  EXPECT_EQ(board->FindObject("scales_up")->y, 120 - 71);
  ClickPlace(CScales::kFirstTarget);
  EXPECT_EQ(game->heldWeight, -1) << "solved, no weight is picked up";
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

// The skip sets the weights out and counts as the one report: the second
// SOLVED a second later, and clicks meanwhile, are gone.
TEST_F(ScalesTest, ASkipDropsTheHeldWeightAndReportsNothingMore) {
  MakeBoard();
  ClickPlace(0);
  ASSERT_EQ(game->heldWeight, 0);
  EXPECT_FALSE(game->Skip());  // the screen manager runs SOLVED and SKIP
  EXPECT_EQ(game->heldWeight, -1);
  EXPECT_TRUE(game->InOrder());
  for (int place = 0; place < 5; ++place) EXPECT_EQ(game->places[place].weight, -1);
  EXPECT_TRUE(game->IsSolved());
  ClickPlace(CScales::kFirstTarget);
  EXPECT_EQ(game->heldWeight, -1);
  Frames(60);
  EXPECT_TRUE(host->actions.empty());
  EXPECT_EQ(game->bar->y, 200 - 71);
  EXPECT_TRUE(game->InOrder());
}

TEST_F(ScalesTest, WhileTheMagnetShowsNothingHappens) {
  MakeBoard(true);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  ClickPlace(0);
  EXPECT_EQ(game->heldWeight, -1);
  game->Draw(*g);
  g->EndFrame();
  EXPECT_EQ(game->weights[0]->x, StartX(0));
  for (int n = 1; n <= 5; ++n) {
    EXPECT_TRUE(board->FindObject(StrFormat("s%d", n))->hidden);
    EXPECT_TRUE(board->FindObject(StrFormat("t%d", n))->hidden);
  }
  game->magnet->hidden = true;
  EXPECT_TRUE(game->CanSkip());
  ClickPlace(0);
  EXPECT_EQ(game->heldWeight, 0);
}
