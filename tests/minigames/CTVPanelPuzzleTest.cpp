// The television panel on boards built in memory, at the narrow screen's
// offset: the seeded dials, a dial's run 330, 360, 30, the setting that
// reports at once and again after a full turn, the hint without the signs,
// and a closed panel that takes no clicks.
#include <gtest/gtest.h>

#include <ostream>

#include "framework/Random.h"
#include "minigames/CTVPanelPuzzle.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

float DialX(int n) { return 300.0f + 150 * n; }
constexpr float kDialY = 300;

class TVPanelTest : public EngineTest::OpaqueBoardTest<CTVPanelPuzzle> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    board->offsetX = -171;
    Add("CLOSED", 700, 600, 300, 60);
    for (int n = 1; n <= 3; ++n) Add(StrFormat("DIAL_%d", n), DialX(n), kDialY, 80, 80);
    Add("SCREEN", 700, 100, 200, 100);
    flags = {"TVSIGNS"};
  }
  void ClickDial(int n) { Click(DialX(n), kDialY); }
  void SetDials(int a, int b, int c) {
    game->dials[0]->angle = static_cast<float>(a);
    game->dials[1]->angle = static_cast<float>(b);
    game->dials[2]->angle = static_cast<float>(c);
  }
};

TEST_F(TVPanelTest, TheDialsStartOnSeededSteps) {
  SeedRand(101);
  Make();
  // The first three values after the seed, modulo 12, times 30.
  EXPECT_EQ(game->dials[0]->angle, 240);
  EXPECT_EQ(game->dials[1]->angle, 0);
  EXPECT_EQ(game->dials[2]->angle, 330);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

struct TurnCase {
  int before, after;
};
void PrintTo(const TurnCase& row, std::ostream* out) { *out << row.before << "_to_" << row.after; }

class TVPanelTurns : public TVPanelTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TVPanelTurns, AClickTurnsTheDialThirtyDegrees) {
  Make();
  SetDials(0, 0, GetParam().before);
  ClickDial(3);
  EXPECT_EQ(game->dials[2]->angle, GetParam().after);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"TVCLICK"});
}

INSTANTIATE_TEST_SUITE_P(Steps, TVPanelTurns,
                         ::testing::Values(TurnCase{0, 30}, TurnCase{300, 330}, TurnCase{330, 360}, TurnCase{360, 30},
                                           TurnCase{390, 60}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                           return std::to_string(info.param.before) + "_to_" + std::to_string(info.param.after);
                         });

// Each click that leaves the dials on 180, 270, 90 runs SOLVED: the first
// as the board's solution, the later ones again.
TEST_F(TVPanelTest, TheSettingReportsAtOnceAndAgainAfterAFullTurn) {
  Make();
  SetDials(150, 270, 90);
  ClickDial(2);  // 270 to 300: off the setting
  ClickDial(2);
  ClickDial(2);
  ClickDial(2);
  ClickDial(2);
  ClickDial(2);
  ClickDial(2);
  ClickDial(2);
  ClickDial(2);
  ClickDial(2);
  ClickDial(2);
  EXPECT_EQ(game->dials[1]->angle, 240);
  ClickDial(2);
  EXPECT_EQ(game->dials[1]->angle, 270);
  EXPECT_TRUE(host->actions.empty()) << "dial 1 is still off";
  ClickDial(1);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  for (int n = 0; n < 11; ++n) ClickDial(1);
  EXPECT_EQ(host->actions.size(), 1u);
  ClickDial(1);  // a full turn: 180 again
  EXPECT_EQ(host->actions, (std::vector<std::string>{"SOLVED", "SOLVED"}));
  EXPECT_EQ(host->Count(host->sounds, "TVCLICK"), 25);
  EXPECT_TRUE(host->blackBar.empty()) << "the signs are known";
}

// Without the signs every click shows the hint's key in the message bar;
// the dials turn and the setting counts all the same.
TEST_F(TVPanelTest, WithoutTheSignsEveryClickShowsTheHint) {
  flags.clear();
  Make();
  SetDials(180, 270, 60);
  Click(700, 100);  // the screen: no dial, the hint all the same
  EXPECT_EQ(host->blackBar, "TVSIGNS_COMBINATION");
  EXPECT_TRUE(host->sounds.empty());
  host->blackBar.clear();
  ClickDial(3);
  EXPECT_EQ(host->blackBar, "TVSIGNS_COMBINATION");
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

TEST_F(TVPanelTest, AClosedPanelTakesNoClicks) {
  flags.clear();
  Object("CLOSED")->Hide(false);
  Make();
  SetDials(180, 270, 60);
  ClickDial(3);
  EXPECT_EQ(game->dials[2]->angle, 60);
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_TRUE(host->blackBar.empty());
  EXPECT_TRUE(host->actions.empty());
  Object("CLOSED")->Show(false);
  ClickDial(3);
  EXPECT_EQ(game->dials[2]->angle, 90);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

}  // namespace
