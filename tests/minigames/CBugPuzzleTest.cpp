// The insect's legs: the pendulum of a joint's clicks (a table), a lower
// joint carried round by its upper one, the solution judged on the chosen
// angles once everything rests, the flight, the hand cursor over a joint in
// a scene drawn off centre, and a construction that neither sets a cursor
// nor reports anything.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "minigames/CBugPuzzle.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

// Upper segment of leg n (1 to 6) with its centre at the hip, the lower
// one's centre 40 pixels to its right, at the knee.
float HipX(int leg) { return 150.0f + 120 * leg; }
constexpr float kHipY = 300;

class BugTest : public EngineTest::OpaqueBoardTest<CBugPuzzle> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    strings["BUG_PUZZLE_INSTRUCTIONS"] = "Set the legs as the shadow shows.";
    Add("LEAF", 683, 500, 600, 100);
    Add("BUG", 683, 450, 100, 60);
    for (int leg = 1; leg <= 6; ++leg) {
      Add(StrFormat("Leg_2_%d", leg), HipX(leg), kHipY, 30, 10);
      Add(StrFormat("Leg_1_%d", leg), HipX(leg) + 40, kHipY, 30, 10);
    }
  }
  void Rest() {
    for (int i = 0; i < 100; ++i) game->Update(1.6f);
  }
  KelObject* Joint(int k) { return game->joints[k]; }
  void ClickJoint(int k) { Click(Joint(k)->x, Joint(k)->y); }
};

}  // namespace

TEST_F(BugTest, TheConstructionTurnsTheJointsAtOnceAndReportsNothing) {
  Add("Leg_x", 0, 0, 40, 40);  // under the pointer's place before it first moves
  Object("leg_1_1")->x = Object("leg_1_1")->loadX = 0;
  Object("leg_1_1")->y = Object("leg_1_1")->loadY = 0;
  Make();
  EXPECT_EQ(host->cursor, "");
  EXPECT_TRUE(host->actions.empty());
  EXPECT_FALSE(game->IsSolved());
  for (int k = 0; k < CBugPuzzle::kJoints; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(game->setAngle[k] == -30 || game->setAngle[k] == 0 || game->setAngle[k] == 30);
    const int parent = CBugPuzzle::Parent(k);
    const float expected = game->setAngle[k] + (parent >= 0 ? game->setAngle[parent] : 0);
    EXPECT_EQ(Joint(k)->angle, expected);
  }
  EXPECT_EQ(game->GetHelpText(), "Set the legs as the shadow shows.");
  EXPECT_TRUE(game->CanSkip());
}

namespace {

struct SwingRow {
  const char* name;
  int start;
  std::vector<int> angles;  // after each click
};
void PrintTo(const SwingRow& row, std::ostream* out) { *out << row.name; }

class BugSwings : public BugTest, public ::testing::WithParamInterface<SwingRow> {};

INSTANTIATE_TEST_SUITE_P(Rows, BugSwings,
                         ::testing::Values(SwingRow{"from_0", 0, {-30, 0, 30, 0, -30, 0}},
                                           SwingRow{"from_30", 30, {0, -30, 0, 30, 0}},
                                           SwingRow{"from_minus_30", -30, {0, 30, 0, -30, 0}}),
                         [](const ::testing::TestParamInfo<SwingRow>& info) { return std::string(info.param.name); });

TEST_P(BugSwings, AJointSwingsLikeAPendulum) {
  const SwingRow& row = GetParam();
  Make();
  for (int k : {0, 9}) {  // a lower joint and an upper one
    SCOPED_TRACE(k);
    game->setAngle[k] = row.start;
    Rest();
    std::vector<int> seen;
    for (size_t i = 0; i < row.angles.size(); ++i) {
      ClickJoint(k);
      seen.push_back(game->setAngle[k]);
      Rest();
    }
    EXPECT_EQ(seen, row.angles);
  }
  EXPECT_EQ(host->Count(host->sounds, "BTN"), static_cast<int>(2 * row.angles.size()));
}

}  // namespace

TEST_F(BugTest, AnUpperJointCarriesItsLowerOne) {
  Make();
  for (int k = 0; k < CBugPuzzle::kJoints; ++k) game->setAngle[k] = 0;
  Rest();
  EXPECT_EQ(Joint(2)->x, HipX(3) + 40);
  EXPECT_EQ(Joint(2)->y, kHipY);
  game->setAngle[8] = 30;  // leg 3's upper joint
  game->setAngle[2] = -30;
  Rest();
  EXPECT_EQ(Joint(8)->angle, 30);
  EXPECT_EQ(Joint(2)->angle, 0) << "its own angle stays relative to the upper joint";
  // Turned with the upper joint's picture about the hip.
  EXPECT_NEAR(Joint(2)->x, HipX(3) + 40 * std::cos(M_PI / 6), 0.01);
  EXPECT_NEAR(Joint(2)->y, kHipY - 40 * std::sin(M_PI / 6), 0.01);
  // The other legs did not move.
  EXPECT_EQ(Joint(3)->x, HipX(4) + 40);
  EXPECT_EQ(Joint(3)->angle, 0);
}

// The chosen angles decide, once every joint has come to rest; at rest with
// a wrong angle nothing is reported.
TEST_F(BugTest, SolvedOnceEveryJointRestsAtItsAngleThenItFliesUp) {
  Make();
  game->setAngle[0] = 30;
  Rest();
  for (int k = 0; k < CBugPuzzle::kJoints; ++k) game->setAngle[k] = game->solution[k];
  game->setAngle[0] = 0;
  Rest();
  EXPECT_TRUE(host->actions.empty());
  EXPECT_FALSE(game->IsSolved());
  ClickJoint(0);  // 0 going down: -30, its solution
  ASSERT_EQ(game->setAngle[0], -30);
  game->Update(1.6f);
  EXPECT_TRUE(host->actions.empty()) << "still turning";
  Rest();
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  for (int i = 0; i < 400; ++i) game->Update(1.6f);
  EXPECT_EQ(game->flight, CBugPuzzle::kFlight);
  EXPECT_NEAR(Object("leaf")->y, 500 - CBugPuzzle::kFlight, 0.01);
  EXPECT_NEAR(Object("bug")->y, 450 - CBugPuzzle::kFlight, 0.01);
  EXPECT_NEAR(Object("leg_2_1")->y, kHipY - CBugPuzzle::kFlight, 0.01);
  EXPECT_EQ(host->actions.size(), 1u);
  const int clicks = host->Count(host->sounds, "BTN");
  ClickJoint(5);
  EXPECT_EQ(host->Count(host->sounds, "BTN"), clicks);
}

TEST_F(BugTest, AfterASkipTheInsectFliesUpAndTheJointsNoLongerReact) {
  Make();
  EXPECT_FALSE(game->Skip());
  EXPECT_TRUE(host->actions.empty());  // the screen manager runs SOLVED and SKIP
  const int before = game->setAngle[7];
  ClickJoint(7);
  EXPECT_EQ(game->setAngle[7], before);
  // 100 pixels a second: 265 in 2.65 seconds.
  for (int i = 0; i < 100; ++i) game->Update(1.0f);
  EXPECT_EQ(game->flight, 100);
  for (int i = 0; i < 200; ++i) game->Update(1.0f);
  EXPECT_EQ(game->flight, CBugPuzzle::kFlight);
  EXPECT_NEAR(Object("leaf")->y, 500 - CBugPuzzle::kFlight, 0.01);
  EXPECT_TRUE(host->actions.empty());
}

TEST_F(BugTest, OverAJointThePointerIsAHand) {
  board->offsetX = -171;
  Make();
  for (int k = 0; k < CBugPuzzle::kJoints; ++k) game->setAngle[k] = 0;
  Rest();
  game->MouseMove(ScreenX(HipX(2)), ScreenY(kHipY));
  game->Update(1.6f);
  EXPECT_EQ(host->cursor, "hand");
  host->cursor.clear();
  // On leg 2's lower joint without the offset; with it, between legs 3 and 4.
  game->MouseMove(static_cast<int>(HipX(2) + 40), static_cast<int>(kHipY));
  game->Update(1.6f);
  EXPECT_EQ(host->cursor, "");
  ClickJoint(7);
  EXPECT_EQ(game->setAngle[7], -30);
}
