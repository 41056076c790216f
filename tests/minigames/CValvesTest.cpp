// The seven valves on a board built in memory with a scene offset: which
// lamps each valve switches, the blinking lamps and their needles, SOLVED
// once only after the last needle is back at rest, the missing valve that
// closes the board, click areas that only look like valves, the settling on
// entry and the skip.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "framework/FileLayer.h"
#include "minigames/CValves.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kOffsetX = 50, kOffsetY = 15;
const FrameRect kFrame{0, 0, 40, 40};
float ColumnX(int n) { return 100 + 80.0f * n; }
constexpr float kAreaY = 500;

class ValvesTest : public EngineTest::PieceBoardTest<CValves> {
 protected:
  // The board's pieces, and further objects (over the click areas' row,
  // taking the clicks there).
  void MakeBoard(bool valveFitted, const std::vector<std::string>& extra = {}) {
    board->offsetX = kOffsetX, board->offsetY = kOffsetY;
    board->selectByRect = true;
    for (int n = 1; n <= 7; ++n) {
      EngineTest::AddObject(*board, StrFormat("valve_%d", n), ColumnX(n), 400, kFrame);
      EngineTest::AddObject(*board, StrFormat("i_%d", n), ColumnX(n), 300, kFrame);
      EngineTest::AddObject(*board, StrFormat("pg_%d", n), ColumnX(n), 150, kFrame);
      EngineTest::AddObject(*board, StrFormat("pg_%d_s", n), ColumnX(n) + 3, 153, kFrame);
      EngineTest::AddObject(*board, StrFormat("v%d", n), ColumnX(n), kAreaY, kFrame);
    }
    if (!valveFitted) board->FindObject("valve_1")->Hide(false);
    for (size_t i = 0; i < extra.size(); ++i)
      EngineTest::AddObject(*board, extra[i], ColumnX(static_cast<int>(i) + 1), 600, kFrame);
    host->strings["VALVES_INSTRUCTIONS"] = "Put every lamp out.";
    Make();
  }
  void ClickValve(int n) { game->MouseDown(static_cast<int>(ColumnX(n)) + kOffsetX, kAreaY + kOffsetY, 1); }
  // Lamps lit, as digits.
  std::string Lit() const {
    std::string lit;
    for (int n = 0; n < 7; ++n)
      if (game->lampOn[n]) lit += static_cast<char>('1' + n);
    return lit;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) game->Update(1.6f);
  }
};

struct ValveRow {
  int valve;
  const char* lit;  // afterwards; at the start 1, 3, 4 and 7 are
};
void PrintTo(const ValveRow& row, std::ostream* out) { *out << "valve " << row.valve; }
class ValvesLamps : public ValvesTest, public ::testing::WithParamInterface<ValveRow> {};

}  // namespace

TEST_P(ValvesLamps, EachValveSwitchesItsTwoLamps) {
  MakeBoard(true);
  game->Update(1.6f);
  ASSERT_EQ(Lit(), "1347");
  ClickValve(GetParam().valve);
  EXPECT_EQ(Lit(), GetParam().lit);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"VALVE"});
  EXPECT_FALSE(game->valveOn[GetParam().valve - 1]);
  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(game->lamps[n - 1]->hidden, !game->lampOn[n - 1]);
  }
  // Turned again, the valve restores both lamps.
  ClickValve(GetParam().valve);
  EXPECT_EQ(Lit(), "1347");
  EXPECT_TRUE(game->valveOn[GetParam().valve - 1]);
}

INSTANTIATE_TEST_SUITE_P(Valves, ValvesLamps,
                         ::testing::Values(ValveRow{1, "1357"}, ValveRow{2, "3457"}, ValveRow{3, "123467"},
                                           ValveRow{4, "14"}, ValveRow{5, "1247"}, ValveRow{6, "13"},
                                           ValveRow{7, "3467"}),
                         [](const ::testing::TestParamInfo<ValveRow>& info) {
                           return "Valve" + std::to_string(info.param.valve);
                         });

// On entry the wheels and needles are brought into place: the lit lamps'
// needles at the bottom, trembling, the others at rest.
TEST_F(ValvesTest, OnEntryTheNeedlesOfTheLitLampsLieAtTheBottom) {
  MakeBoard(true);
  game->wheels[2]->angle = 200;
  game->OnEnter();
  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    for (KelObject* needle : {game->needles[n - 1], game->shadows[n - 1]}) {
      if (game->lampOn[n - 1]) {
        EXPECT_LE(needle->angle, -180);
        EXPECT_GE(needle->angle, -189);
      } else {
        EXPECT_EQ(needle->angle, 0);
      }
    }
    EXPECT_EQ(game->wheels[n - 1]->angle, 0);
  }
  EXPECT_TRUE(game->areas[0]->invisible);
  EXPECT_TRUE(host->actions.empty());
}

// The lamps blink three times a second, between half and full alpha.
TEST_F(ValvesTest, LitLampsBlink) {
  MakeBoard(true);
  game->Update(10);  // 0.1 s
  EXPECT_EQ(game->lamps[0]->alpha, 128);
  EXPECT_FALSE(game->lamps[0]->hidden);
  EXPECT_TRUE(game->lamps[1]->hidden);
  game->Update(30);  // 0.4 s
  EXPECT_EQ(game->lamps[0]->alpha, 255);
}

// Valves 1, 2 and 4 put every lamp out; the board is solved once the last
// needle has climbed back to rest, and only then.
TEST_F(ValvesTest, ThreeValvesSolveTheBoardOnceTheNeedlesAreBackAtRest) {
  MakeBoard(true);
  game->OnEnter();
  ClickValve(1);
  ClickValve(2);
  ClickValve(4);
  EXPECT_EQ(Lit(), "");
  Frames(50);  // 80 of the 180 degrees
  EXPECT_TRUE(host->actions.empty());
  EXPECT_LT(game->shadows[0]->angle, 0);
  Frames(80);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  for (int n = 0; n < 7; ++n) EXPECT_EQ(game->needles[n]->angle, 0);
  for (const int n : {0, 1, 3}) EXPECT_EQ(game->wheels[n]->angle, 360);
  Frames(50);
  ClickValve(3);
  EXPECT_EQ(Lit(), "");
  EXPECT_EQ(host->actions.size(), 1u);
  EXPECT_EQ(host->sounds.size(), 3u);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

// Only "v1" to "v7" are valves: other names beginning with v are left as
// they are, visible, and take no click.
TEST_F(ValvesTest, OnlyTheSevenClickAreasTurnValves) {
  MakeBoard(true, {"v8", "vent", "va", "valve_extra", "v0"});
  game->Update(1.6f);
  for (const char* name : {"v8", "vent", "va", "valve_extra", "v0"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(board->FindObject(name)->invisible);
  }
  for (int i = 1; i <= 5; ++i) game->MouseDown(static_cast<int>(ColumnX(i)) + kOffsetX, 600 + kOffsetY, 1);
  EXPECT_EQ(Lit(), "1347");
  EXPECT_TRUE(host->sounds.empty());
  for (const bool on : game->valveOn) EXPECT_TRUE(on);
}

// Until the missing valve is fitted the board takes no clicks, cannot be
// skipped and shows no instructions.
TEST_F(ValvesTest, TheMissingValveClosesTheBoard) {
  MakeBoard(false);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  ClickValve(2);
  EXPECT_EQ(Lit(), "1347");
  EXPECT_TRUE(host->sounds.empty());
  game->wheels[0]->Show(false);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Put every lamp out.");
  ClickValve(2);
  EXPECT_EQ(Lit(), "3457");
}

// A skip shuts every valve and leaves the lamps; the screen manager runs
// SOLVED, and the board runs nothing more.
TEST_F(ValvesTest, ASkipShutsEveryValveAndLeavesTheLamps) {
  MakeBoard(true);
  EXPECT_FALSE(game->Skip());
  EXPECT_EQ(Lit(), "1347");
  Frames(40);
  for (int n = 0; n < 7; ++n) EXPECT_EQ(game->wheels[n]->angle, 360);
  ClickValve(1);
  EXPECT_EQ(Lit(), "1347");
  EXPECT_TRUE(host->actions.empty());
  EXPECT_FALSE(game->CanSkip());
}
