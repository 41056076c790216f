// The stone pairs on boards built in memory, at the narrow screen's offset:
// a table of two clicks (a pair either way round, one stone twice, no match,
// things that are not stones), the last pair solving once with pairs the
// scene took away counted, the glow that lets a fading stone go, the skip,
// and the names "Stone_1-1" of a description.
#include <gtest/gtest.h>

#include <ostream>

#include "framework/FileLayer.h"
#include "minigames/CStonesPair.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

// Pair n's stones lie in column n, one above the other.
float StoneX(int pair) { return 240.0f + 50 * pair; }
float StoneY(int half) { return half == 1 ? 200.0f : 300.0f; }

class StonesPairTest : public EngineTest::OpaqueBoardTest<CStonesPair> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    board->offsetX = -171;
    strings["STONESPAIR_INSTRUCTIONS"] = "Take the stones away in pairs.";
    for (int pair = 1; pair <= 17; ++pair)
      for (int half = 1; half <= 2; ++half)
        Add(StrFormat("Stone_%d_%d", pair, half), StoneX(pair), StoneY(half), 40, 40);
    Add("NORASP", 1100, 600, 40, 40);
    Add("pebble", 300, 450, 40, 40);
    Add("shell", 400, 450, 40, 40);
    Make();
  }
  KelObject* Stone(int pair, int half) { return Object(StrFormat("Stone_%d_%d", pair, half)); }
  // A click on a stone, or on "pebble" (pair 0) or "shell" (pair -1).
  void ClickOn(int pair, int half) {
    if (pair == 0) return Click(300, 450);
    if (pair == -1) return Click(400, 450);
    Click(StoneX(pair), StoneY(half));
  }
  static bool Gone(const KelObject* stone) { return stone->hidden || (stone->state & KelObject::kFadingOut); }
};

struct PickCase {
  const char* name;
  int firstPair, firstHalf, secondPair, secondHalf;
  bool paired;
  int selectedPair, selectedHalf;  // what stays selected; pair 0 for none
  int sounds;
};
void PrintTo(const PickCase& row, std::ostream* out) { *out << row.name; }

class StonesPairPicks : public StonesPairTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(StonesPairPicks, TwoClicksTakeAPairOrMoveTheSelection) {
  const PickCase& row = GetParam();
  ClickOn(row.firstPair, row.firstHalf);
  ClickOn(row.secondPair, row.secondHalf);
  EXPECT_EQ(host->Count(host->sounds, "stone_click"), row.sounds);
  if (row.firstPair > 0) {
    EXPECT_EQ(Gone(Stone(row.firstPair, 1)) && Gone(Stone(row.firstPair, 2)), row.paired);
    EXPECT_EQ(Gone(Stone(row.firstPair, row.firstHalf)), row.paired);
  }
  KelObject* expected = row.selectedPair > 0     ? Stone(row.selectedPair, row.selectedHalf)
                        : row.selectedPair == -1 ? Object("shell")
                                                 : nullptr;
  EXPECT_EQ(game->selected, expected);
  EXPECT_EQ(game->PairsGone(), row.paired ? 1 : 0);
  EXPECT_TRUE(host->actions.empty());
}

INSTANTIATE_TEST_SUITE_P(Picks, StonesPairPicks,
                         ::testing::Values(PickCase{"a_pair", 1, 1, 1, 2, true, 0, 0, 2},
                                           PickCase{"a_pair_backwards", 2, 2, 2, 1, true, 0, 0, 2},
                                           PickCase{"the_same_stone_twice", 3, 1, 3, 1, false, 3, 1, 2},
                                           PickCase{"no_match", 3, 1, 4, 2, false, 4, 2, 2},
                                           PickCase{"not_a_stone_name", 5, 1, 0, 0, false, 5, 1, 1},
                                           PickCase{"an_s_that_is_no_stone", -1, 0, 5, 1, false, 5, 1, 2}),
                         [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// Pairs the scene's scripts took away count: with sixteen gone, the last
// pair the player takes solves the board, once.
TEST_F(StonesPairTest, TheLastPairSolvesOnceWithThePairsTheSceneTook) {
  for (int pair = 1; pair <= 16; ++pair) {
    Stone(pair, 1)->Hide(pair % 2 == 0);
    Stone(pair, 2)->Hide(pair % 2 == 0);
  }
  EXPECT_EQ(game->PairsGone(), 16);
  ClickOn(17, 2);
  EXPECT_FALSE(game->IsSolved());
  ClickOn(17, 1);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(game->selected, nullptr);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  Stone(3, 1)->Show(false);
  ClickOn(3, 1);  // solved: nothing is taken
  EXPECT_EQ(host->Count(host->sounds, "stone_click"), 2);
  EXPECT_EQ(game->selected, nullptr);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

// The glow draws the selected stone again and gives it its own alpha back;
// hidden with a fade while selected, the stone fades out all the same.
TEST_F(StonesPairTest, TheGlowLetsASelectedStoneFadeOut) {
  ClickOn(6, 1);
  KelObject* stone = Stone(6, 1);
  ASSERT_EQ(game->selected, stone);
  game->Update(10);
  game->Draw(*g);
  EXPECT_EQ(stone->alpha, 255);
  EXPECT_FALSE(stone->additive);
  stone->Hide(true);
  for (int frame = 0; frame < 400 && !stone->hidden; ++frame) {
    board->Update(1.6f);
    game->Update(1.6f);
    game->Draw(*g);
  }
  EXPECT_TRUE(stone->hidden);
  EXPECT_EQ(stone->alpha, 0);
  EXPECT_FALSE(stone->additive);
}

TEST_F(StonesPairTest, TheSkipTakesEveryStoneAwayAndReportsNothingItself) {
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Take the stones away in pairs.");
  ClickOn(8, 2);
  EXPECT_FALSE(game->Skip());
  EXPECT_EQ(game->selected, nullptr);
  EXPECT_EQ(game->PairsGone(), 17);
  EXPECT_TRUE(host->actions.empty());
  EXPECT_FALSE(game->CanSkip());
  EXPECT_TRUE(game->Skip()) << "skipped once";
}

TEST_F(StonesPairTest, WhileNoraspIsHiddenThereIsNoSkipAndNoHelp) {
  Object("NORASP")->Hide(false);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  ClickOn(9, 1);
  ClickOn(9, 2);
  EXPECT_EQ(game->PairsGone(), 1) << "the stones still pair up";
}

// The descriptions name the stones "Stone_1-1"; the scene holds them as
// "stone_1_1", and the board finds every one without a warning.
TEST_F(StonesPairTest, StonesNamedWithADashInTheDescriptionPairUp) {
  std::string xml = "<resource>\n";
  for (int pair = 1; pair <= 17; ++pair)
    for (int half = 1; half <= 2; ++half)
      xml +=
          StrFormat(
              R"(  <object><properties name="Stone_%d-%d" x="%d" y="%d"/><frame x="0" y="0" w="40" h="40"/></object>)",
              pair, half, static_cast<int>(StoneX(pair)), static_cast<int>(StoneY(half))) +
          "\n";
  xml += R"(  <object><properties name="NORASP" x="1100" y="600"/><frame x="0" y="0" w="40" h="40"/></object>)";
  xml += "\n</resource>\n";
  dir.Write("data/xml/stones.xml", xml);
  KelFile described(&App(), "stones", false);
  described.atlas.reset(EngineTest::PictureImage(renderer, 64, 64, std::vector<uint32_t>(64 * 64, 0xFFFFFFFFu)));
  auto recording = std::make_unique<EngineTest::RecordingHost>();
  EngineTest::RecordingHost* describedHost = recording.get();
  // A stone it could not find would be logged, and fail the test.
  CStonesPair stones(&described, std::move(recording));
  EXPECT_EQ(described.FindObject("Stone_1-1"), nullptr) << "lookups keep the dash";
  EXPECT_EQ(stones.pairs[0][0], described.FindObject("stone_1_1"));
  EXPECT_EQ(stones.pairs[16][1], described.FindObject("stone_17_2"));
  stones.MouseDown(static_cast<int>(StoneX(1)), static_cast<int>(StoneY(1)), 1);
  stones.MouseDown(static_cast<int>(StoneX(1)), static_cast<int>(StoneY(2)), 1);
  EXPECT_EQ(stones.PairsGone(), 1);
  EXPECT_EQ(describedHost->Count(describedHost->sounds, "stone_click"), 2);
}

}  // namespace
