// The spider's legs on boards built in memory, at the narrow screen's
// offset: a table of single moves (limits, neighbours, swinging back, a leg
// squeezed still), the clicks and their sound, the seeded start that is
// stirred without reporting, and a search over clicks that reaches the pose
// and reports it once.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <queue>
#include <vector>

#include "framework/Random.h"
#include "minigames/CSpider.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

// Every leg its own square, far from the others: the legs are told apart by
// where they lie, not by their angles.
float LegX(int i) { return 200.0f + 80 * i; }
constexpr float kLegY = 300;
// The loaded pose: the solution with the two sides' middle legs shifted.
const int kLoaded[8] = {-60, -30, -30, 30, 30, 0, -30, -30};

struct Pose {
  std::array<int, 8> angles;
  std::array<bool, 8> up;
  bool operator<(const Pose& other) const { return angles != other.angles ? angles < other.angles : up < other.up; }
};

class SpiderTest : public EngineTest::OpaqueBoardTest<CSpider> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    board->offsetX = -171;
    for (int i = 0; i < 8; ++i) Add(StrFormat("LEG_%d", i + 1), LegX(i), kLegY, 40, 40).angle = kLoaded[i];
    Add("BODY", 900, 500, 60, 60);
  }
  void ClickLeg(int i) { Click(LegX(i), kLegY); }
  Pose Now() const {
    Pose pose{};
    for (int i = 0; i < 8; ++i) {
      pose.angles[size_t(i)] = game->Angle(i);
      pose.up[size_t(i)] = game->up[i];
    }
    return pose;
  }
  void Set(const Pose& pose) {
    for (int i = 0; i < 8; ++i) {
      game->legs[i]->angle = static_cast<float>(pose.angles[size_t(i)]);
      game->up[i] = pose.up[size_t(i)];
    }
  }
  // The fewest clicks from the present pose to the solved one, found with
  // the board's own moves; empty when there is no way.
  std::vector<int> SearchClicks() {
    const Pose start = Now();
    std::map<Pose, std::pair<Pose, int>> from;  // pose -> (previous pose, leg clicked)
    std::queue<Pose> open;
    open.push(start);
    from[start] = {start, -1};
    while (!open.empty()) {
      const Pose pose = open.front();
      open.pop();
      Set(pose);
      if (game->InPose()) {
        std::vector<int> clicks;
        for (Pose at = pose; from[at].second != -1; at = from[at].first) clicks.insert(clicks.begin(), from[at].second);
        Set(start);
        return clicks;
      }
      for (int i = 0; i < 8; ++i) {
        Set(pose);
        game->MoveLeg(i);
        const Pose next = Now();
        if (from.emplace(next, std::make_pair(pose, i)).second) open.push(next);
      }
    }
    Set(start);
    return {};
  }
};

struct MoveCase {
  const char* name;
  std::array<int, 8> angles;
  int leg;
  bool up;
  int angle;  // after the move
  bool upAfter;
  bool changed;
};
void PrintTo(const MoveCase& row, std::ostream* out) { *out << row.name; }

class SpiderMoves : public SpiderTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SpiderMoves, ALegTurnsWithinItsLimitsAndSwingsBackAtThem) {
  const MoveCase& row = GetParam();
  SeedRand(101);
  Make();
  Pose pose{row.angles, {}};
  pose.up[size_t(row.leg)] = row.up;
  Set(pose);
  EXPECT_EQ(game->MoveLeg(row.leg), row.changed);
  EXPECT_EQ(game->Angle(row.leg), row.angle);
  EXPECT_EQ(game->up[row.leg], row.upAfter);
  for (int i = 0; i < 8; ++i) {
    if (i != row.leg) {
      EXPECT_EQ(game->Angle(i), row.angles[size_t(i)]) << "leg " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SpiderMoves,
    ::testing::Values(
        MoveCase{"up_a_step", {-60, -30, -30, 30, 30, 30, -30, -30}, 2, true, 0, true, true},
        MoveCase{"down_a_step", {-60, 0, 0, 30, 60, 30, 0, -30}, 1, false, -30, false, true},
        MoveCase{"up_to_the_next_leg", {-60, -30, 0, 30, 30, 30, -30, -30}, 2, true, 30, true, true},
        MoveCase{"past_the_outer_limit_swings_back", {-60, -30, 0, 30, 30, 30, -30, -30}, 3, true, 0, false, true},
        MoveCase{"past_the_lowest_swings_back", {-60, -30, 0, 30, 30, 30, -30, -30}, 0, false, -30, true, true},
        MoveCase{"past_the_previous_leg_swings_back", {-30, -30, 0, 30, 30, 30, -30, -30}, 1, false, 0, true, true},
        MoveCase{"other_side_up_to_its_limit", {-60, -30, 0, 30, 30, 0, -30, -30}, 4, true, 60, true, true},
        MoveCase{"other_side_past_its_top", {-60, -30, 0, 30, 60, 0, -30, -30}, 4, true, 30, false, true},
        MoveCase{"other_side_not_past_the_previous", {-60, -30, 0, 30, 30, 30, -30, -30}, 5, true, 0, false, true},
        MoveCase{"other_side_past_its_bottom", {-60, -30, 0, 30, 30, 30, 0, -30}, 7, false, 0, true, true},
        MoveCase{"squeezed_between_equal_neighbours", {-60, 0, 0, 0, 30, 30, -30, -30}, 2, true, 0, true, false},
        MoveCase{"squeezed_going_down", {-60, -30, 0, 30, 0, 0, 0, -30}, 5, false, 0, false, false}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(SpiderTest, AClickMovesItsLegAndClicksOnlyWhenTheLegTurns) {
  SeedRand(101);
  Make();
  Pose pose{{-60, 0, 0, 0, 30, 30, -30, -30}, {}};
  Set(pose);
  ClickLeg(2);  // squeezed: nothing turns
  EXPECT_TRUE(host->sounds.empty());
  ClickLeg(1);
  EXPECT_EQ(game->Angle(1), -30);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"metal_click"});
  Click(900, 500);  // the body is no leg
  EXPECT_EQ(host->sounds.size(), 1u);
}

// The factory's seed stirs the legs the same way in every game, one leg
// drawn for every move; the stirring never reports a solution.
TEST_F(SpiderTest, TheSeededStartIsStirredAndUnsolved) {
  const int pose[8] = {-60, -30, 0, 30, 30, 30, -30, -30};
  for (int i = 0; i < 8; ++i) Object(StrFormat("LEG_%d", i + 1))->angle = pose[i];
  SeedRand(101);
  Make();
  EXPECT_FALSE(game->InPose()) << "the solution itself is stirred";
  EXPECT_FALSE(game->IsSolved());
  EXPECT_TRUE(host->actions.empty());
  int moved = 0;
  for (int i = 0; i < 8; ++i) moved += game->Angle(i) != pose[i] ? 1 : 0;
  EXPECT_GE(moved, 2) << "more than one leg is stirred";
  // The same again.
  const Pose first = Now();
  SeedRand(101);
  for (int i = 0; i < 8; ++i) Object(StrFormat("LEG_%d", i + 1))->angle = pose[i];
  Make();
  EXPECT_EQ(Now().angles, first.angles);
  EXPECT_EQ(Now().up, first.up);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

TEST_F(SpiderTest, ClicksFoundByASearchReachThePoseAndReportItOnce) {
  SeedRand(101);
  Make();
  ASSERT_FALSE(game->InPose());
  const std::vector<int> clicks = SearchClicks();
  ASSERT_FALSE(clicks.empty());
  for (size_t n = 0; n < clicks.size(); ++n) {
    EXPECT_FALSE(game->IsSolved()) << "after " << n << " clicks";
    ClickLeg(clicks[n]);
  }
  EXPECT_TRUE(game->InPose());
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  ClickLeg(0);
  EXPECT_TRUE(game->InPose()) << "solved, the legs stay";
  EXPECT_EQ(host->actions.size(), 1u);
}

}  // namespace
