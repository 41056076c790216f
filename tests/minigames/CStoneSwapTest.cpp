// The stone-carrying gear on boards built in memory, at the narrow screen's
// offset: the stones set out around the gear, the clicks that lift, set down
// or are refused, the quarter turns that wrap after four, a driven solution
// that reports once and comes to rest, a skip while the last stone settles,
// and the board that waits for its gear.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "minigames/CStoneSwap.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

constexpr float kGearX = 321, kGearY = 238;
// The places 0 (below), 1 (left), 2 (above), 3 (right) around the gear.
const int kPlaceX[4] = {321, 161, 321, 481};
const int kPlaceY[4] = {398, 238, 78, 238};
enum Stone { kOrange = 0, kGreen = 1, kBlue = 2 };

class StoneSwapTest : public EngineTest::OpaqueBoardTest<CStoneSwap> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    board->offsetX = -171;
    board->offsetY = 12;
    strings["STONE_SWAP_INSTRUCTIONS"] = "Carry the stones home.";
    Add("GEAR", kGearX, kGearY, 180, 180);
    Add("PIN", kGearX, kGearY, 30, 30);
    // The stones start elsewhere: the board sets them out.
    for (const char* name : {"ORANGE", "GREEN", "BLUE"}) Add(name, 700, 600, 40, 40);
  }
  KelObject* StoneObject(int n) { return game->stones[n]; }
  void ClickStone(int n) { Click(StoneObject(n)->x, StoneObject(n)->y); }
  void ClickPin() { Click(kGearX, kGearY); }
  // Until the gear and the stones rest (at most ten seconds).
  void Settle() {
    for (int i = 0; i < 600 && game->Busy(); ++i) game->Update(1.6f);
    ASSERT_FALSE(game->Busy());
  }
  void Turns(int quarters) {
    for (int q = 0; q < quarters; ++q) {
      ClickPin();
      Settle();
    }
  }
  // Orange from 3 to 1, blue from 0 to 3, green from 2 to 0: sixteen
  // quarter turns. With `skipBeforeTheLast` the last stone is set down and
  // left moving.
  void PlaySolution(bool skipBeforeTheLast) {
    auto stone = [&](int n) {
      const bool last = n == kGreen && game->places[kGreen] == -1;
      ClickStone(n);
      if (!(skipBeforeTheLast && last)) Settle();
    };
    Turns(3);
    stone(kOrange);
    Turns(2);
    stone(kOrange);
    Turns(3);
    stone(kBlue);
    Turns(3);
    stone(kBlue);
    Turns(3);
    stone(kGreen);
    Turns(2);
    stone(kGreen);
  }
  // The board as a row of the click table shows it: the gear at rest on its
  // position, each stone on its place or riding on the gear.
  void Arrange(int gearPosition, const std::vector<float>& places, int carried) {
    game->gearPosition = gearPosition;
    game->gear->angle = -90.0f * gearPosition;
    game->carried = carried;
    for (int n = 0; n < CStoneSwap::kStones; ++n) {
      game->places[n] = places[size_t(n)];
      const float radius = places[size_t(n)] < 0 ? CStoneSwap::kCarryRadius : CStoneSwap::kPlaceRadius;
      const float angle = places[size_t(n)] < 0 ? game->gear->angle : -90.0f * places[size_t(n)];
      StoneObject(n)->x = static_cast<float>(game->PointX(angle, radius));
      StoneObject(n)->y = static_cast<float>(game->PointY(angle, radius));
    }
  }
};

TEST_F(StoneSwapTest, TheStonesLieOnTheirPlacesAroundTheGear) {
  Make();
  const int startPlaces[3] = {3, 2, 0};
  const float startAngles[3] = {-180, -180, -90};
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(game->places[n], startPlaces[n]);
    EXPECT_EQ(StoneObject(n)->x, kPlaceX[startPlaces[n]]);
    EXPECT_EQ(StoneObject(n)->y, kPlaceY[startPlaces[n]]);
    EXPECT_EQ(StoneObject(n)->angle, startAngles[n]);
  }
  EXPECT_EQ(game->gearPosition, 0);
  EXPECT_EQ(game->carried, -1);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Carry the stones home.");
}

struct ClickCase {
  const char* name;
  int gearPosition;
  std::vector<float> places;  // orange, green, blue; -1 on the gear
  int carried;
  int clicked;
  const char* result;  // "lift", "set down" or "refuse"
};
void PrintTo(const ClickCase& row, std::ostream* out) { *out << row.name; }

class StoneSwapClicks : public StoneSwapTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(StoneSwapClicks, AStoneIsLiftedSetDownOrLeft) {
  const ClickCase& row = GetParam();
  Make();
  Arrange(row.gearPosition, row.places, row.carried);
  const std::string result = row.result;
  ClickStone(row.clicked);
  if (result == "refuse") {
    EXPECT_TRUE(host->sounds.empty());
    EXPECT_FALSE(game->moving);
    EXPECT_EQ(game->places[row.clicked], row.places[size_t(row.clicked)]);
    EXPECT_EQ(game->carried, row.carried);
    return;
  }
  EXPECT_EQ(host->sounds, std::vector<std::string>{"stonegear_click"});
  EXPECT_TRUE(game->moving);
  EXPECT_EQ(game->carried, row.clicked);
  EXPECT_EQ(game->places[row.clicked], result == "lift" ? -1.0f : static_cast<float>(row.gearPosition));
  ClickPin();  // nothing is taken while a stone moves
  EXPECT_FALSE(game->turning);
  Settle();
  const float radius = result == "lift" ? CStoneSwap::kCarryRadius : CStoneSwap::kPlaceRadius;
  EXPECT_EQ(StoneObject(row.clicked)->x, game->PointX(-90.0f * row.gearPosition, radius));
  EXPECT_EQ(StoneObject(row.clicked)->y, game->PointY(-90.0f * row.gearPosition, radius));
  EXPECT_EQ(game->carried, result == "lift" ? row.clicked : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, StoneSwapClicks,
    ::testing::Values(ClickCase{"lift_where_the_gear_points", 0, {3, 2, 0}, -1, kBlue, "lift"},
                      ClickCase{"lift_after_turns", 3, {3, 2, 0}, -1, kOrange, "lift"},
                      ClickCase{"not_where_the_gear_points", 0, {3, 2, 0}, -1, kOrange, "refuse"},
                      ClickCase{"set_down_on_a_free_place", 1, {3, 2, -1}, kBlue, kBlue, "set down"},
                      ClickCase{"set_down_back_where_it_came_from", 0, {3, 2, -1}, kBlue, kBlue, "set down"},
                      ClickCase{"not_on_a_taken_place", 2, {3, 2, -1}, kBlue, kBlue, "refuse"},
                      ClickCase{"one_stone_rides_at_a_time", 2, {3, 2, -1}, kBlue, kGreen, "refuse"},
                      ClickCase{"another_lies_elsewhere", 1, {3, 2, -1}, kBlue, kOrange, "refuse"}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// A quarter turn lasts about 0.9 seconds; the fourth brings the gear home to
// angle 0, and a carried stone rides along on its point.
TEST_F(StoneSwapTest, QuarterTurnsCarryTheStoneAndWrapAfterFour) {
  Make();
  ClickStone(kBlue);
  Settle();
  ClickPin();
  EXPECT_EQ(host->Count(host->sounds, "gear_click"), 1);
  int updates = 0;
  for (; game->turning && updates < 200; ++updates) {
    game->Update(1.6f);
    EXPECT_EQ(StoneObject(kBlue)->x, game->PointX(game->gear->angle, CStoneSwap::kCarryRadius));
  }
  EXPECT_EQ(updates, 57);  // 90 / 1.6, the last step cut to the quarter
  EXPECT_EQ(game->gear->angle, -90);
  EXPECT_EQ(game->gearPosition, 1);
  EXPECT_NEAR(StoneObject(kBlue)->angle, -90 - 90, 0.001) << "turned with the gear";
  Turns(3);
  EXPECT_EQ(game->gearPosition, 0);
  EXPECT_EQ(game->gear->angle, 0);
  EXPECT_EQ(StoneObject(kBlue)->x, kPlaceX[0]);
  EXPECT_EQ(StoneObject(kBlue)->y, kGearY + CStoneSwap::kCarryRadius);
  EXPECT_TRUE(host->actions.empty()) << "a turn is no solution";
}

TEST_F(StoneSwapTest, ADrivenSolutionReportsOnceAndComesToRest) {
  Make();
  PlaySolution(false);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(game->carried, -1);
  EXPECT_FALSE(game->Busy());
  const int homes[3] = {1, 0, 3};
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(StoneObject(n)->x, kPlaceX[homes[n]]) << n;
    EXPECT_EQ(StoneObject(n)->y, kPlaceY[homes[n]]) << n;
  }
  const size_t sounds = host->sounds.size();
  ClickPin();
  ClickStone(kGreen);
  game->Update(1.6f);
  EXPECT_EQ(host->sounds.size(), sounds);
  EXPECT_FALSE(game->Busy());
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

// The skip's SOLVED (run by the screen manager) is the only one: the last
// stone settling afterwards reports nothing more.
TEST_F(StoneSwapTest, ASkipWhileTheLastStoneSettlesReportsNothingMore) {
  Make();
  PlaySolution(true);
  ASSERT_TRUE(game->moving);
  EXPECT_FALSE(game->Skip());
  Settle();
  EXPECT_TRUE(game->AllHome());
  EXPECT_TRUE(host->actions.empty());
  EXPECT_FALSE(game->CanSkip());
}

// Until the story fits the gear (the object is invisible) nothing moves.
TEST_F(StoneSwapTest, WithoutItsGearTheBoardWaits) {
  Object("GEAR")->invisible = true;
  Make();
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  ClickStone(kBlue);
  ClickPin();
  EXPECT_FALSE(game->Busy());
  EXPECT_TRUE(host->sounds.empty());
  Object("GEAR")->invisible = false;
  EXPECT_TRUE(game->CanSkip());
  ClickStone(kBlue);
  EXPECT_EQ(game->carried, kBlue);
}

}  // namespace
