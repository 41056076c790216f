// The flower dials on boards built in memory: which codes match, the deal of
// each round (its digits, its planted pair, the same first round in every
// game), picking and matching, three rounds to SOLVED (once, with the last
// pair held shrunk away), skipping, and the dials hit and drawn where the
// scene offset of the narrow screen puts them.
#include <gtest/gtest.h>

#include <set>

#include "framework/FileLayer.h"
#include "framework/Random.h"
#include "minigames/CFlowersPuzzle.h"
#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"

using namespace Engine;
using EngineTest::RecordingHost;

namespace {

// Each digit's flower a 10 by 10 square of its own colour; the pot grey.
uint32_t FlowerColour(int digit) {
  return 0xFF000000u | uint32_t(20 + 23 * digit) << 16 | uint32_t(240 - 20 * digit) << 8;
}
FrameRect FlowerFrame(int digit) { return FrameRect{int16_t(16 * digit), 0, int16_t(16 * digit + 10), 10}; }
const FrameRect kPotFrame{0, 16, 10, 26};

class FlowersTest : public EngineTest::DrawingTest {
 protected:
  void TearDown() override {
    game.reset();
    board.reset();
    DrawingTest::TearDown();
  }

  // The board and the puzzle, made as PUZZLE makes it: under the fixed seed.
  void MakeBoard(float offsetX = 0) {
    std::vector<uint32_t> atlas(160 * 32, 0);
    for (int digit = 0; digit < 10; ++digit)
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) atlas[size_t(y) * 160 + 16 * digit + x] = FlowerColour(digit);
    for (int y = 16; y < 26; ++y)
      for (int x = 0; x < 10; ++x) atlas[size_t(y) * 160 + x] = 0xFF808080u;
    board = MakeScene("board");
    board->atlas.reset(EngineTest::PictureImage(renderer, 160, 32, atlas));
    board->offsetX = offsetX;
    for (int digit = 0; digit < 10; ++digit)
      EngineTest::AddObject(*board, StrFormat("flower_%d", digit + 1), 0, 0, FlowerFrame(digit));
    EngineTest::AddObject(*board, "pot", 0, 0, kPotFrame);
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    host->strings["FLOWERS_PUZZLE_INSTRUCTIONS"] = "Match the dials.";
    host->strings["ROUND"] = "Round %d";
    game = EngineTest::MakeSeeded<CFlowersPuzzle>(board.get(), std::move(recording));
  }

  // A press on a dial's centre as the screen shows it.
  void Press(int index, int dx = 0, int dy = 0) {
    game->MouseDown(static_cast<int>(CFlowersPuzzle::CellX(index) + board->offsetX) + dx,
                    CFlowersPuzzle::CellY(index) + dy, 1);
  }
  // Two dials of the round whose codes match.
  std::pair<int, int> MatchingPair() const {
    for (int a = 0; a < CFlowersPuzzle::kDials; ++a)
      for (int b = a + 1; b < CFlowersPuzzle::kDials; ++b)
        if (CFlowersPuzzle::CodesMatch(game->dials[a].code, game->dials[b].code)) return {a, b};
    return {-1, -1};
  }
  void Seconds(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) game->Update(2.0f);
  }
  void Frame() { DrawAlone(*game); }

  std::unique_ptr<KelFile> board;
  RecordingHost* host = nullptr;
  std::unique_ptr<CFlowersPuzzle> game;
};

}  // namespace

TEST(FlowersCodes, MatchInAnyOrderOfTheirDigits) {
  struct Row {
    int a, b;
    bool match;
  };
  const Row rows[] = {
      {120, 201, true}, {120, 12, true},  {201, 12, true},  {112, 122, false}, {122, 112, false},
      {112, 121, true}, {333, 333, true}, {5, 500, true},   {5, 50, true},     {123, 124, false},
      {0, 0, true},     {100, 10, true},  {110, 101, true}, {110, 100, false},
  };
  for (const Row& row : rows) EXPECT_EQ(CFlowersPuzzle::CodesMatch(row.a, row.b), row.match) << row.a << " " << row.b;
}

TEST_F(FlowersTest, TheFirstRoundIsTheSameInEveryGameAndUsesFiveDigits) {
  MakeBoard();
  EXPECT_EQ(game->round, 1);
  ASSERT_EQ(game->dials.size(), 20u);
  const std::vector<CFlowersPuzzle::Dial> first = game->dials;
  for (const CFlowersPuzzle::Dial& dial : first) {
    for (int code = dial.code, k = 0; k < 3; ++k, code /= 10) EXPECT_LT(code % 10, 5) << dial.code;
    EXPECT_GE(dial.twist, -20);
    EXPECT_LT(dial.twist, 20);
  }
  EXPECT_GE(MatchingPair().first, 0);
  // Another game, after other uses of the generator: the same dials.
  for (int i = 0; i < 7; ++i) Rand();
  MakeBoard();
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(game->dials[i].code, first[i].code) << i;
    EXPECT_EQ(game->dials[i].twist, first[i].twist) << i;
  }
  // Every flower and the pot are the puzzle's to draw.
  for (const auto& object : board->objects) EXPECT_TRUE(object->hidden) << object->name;
}

TEST_F(FlowersTest, EveryRoundHoldsAPairOfItsOwnDigits) {
  MakeBoard();
  for (int round = 1; round <= CFlowersPuzzle::kLastRound; ++round) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      SeedRand(seed);
      game->round = round - 1;
      game->NewRound();
      ASSERT_EQ(game->round, round);
      ASSERT_EQ(game->dials.size(), 20u);
      for (const CFlowersPuzzle::Dial& dial : game->dials)
        for (int code = dial.code, k = 0; k < 3; ++k, code /= 10)
          ASSERT_LT(code % 10, CFlowersPuzzle::DigitBase(round)) << "round " << round << " seed " << seed;
      ASSERT_GE(MatchingPair().first, 0) << "round " << round << " seed " << seed;
    }
  }
}

TEST_F(FlowersTest, PicksMoveUntilTwoDialsMatch) {
  MakeBoard();
  Seconds(1.5f);
  const auto [a, b] = MatchingPair();
  int other = 0;
  while (other == a || CFlowersPuzzle::CodesMatch(game->dials[other].code, game->dials[a].code)) ++other;
  Press(a);
  EXPECT_EQ(game->firstPick, a);
  EXPECT_EQ(game->timer, 2.0f) << "the next whole second";
  Press(a);  // the selected dial again
  EXPECT_EQ(host->sounds.size(), 1u);
  EXPECT_EQ(game->timer, 2.0f);
  Press(other);
  EXPECT_EQ(game->firstPick, other) << "no match: the selection moves";
  EXPECT_FALSE(game->closing);
  Press(a);
  Press(b);
  EXPECT_EQ(game->secondPick, b);
  EXPECT_TRUE(game->closing);
  EXPECT_EQ(host->Count(host->sounds, "FLOWER"), 4);
  // The pair shrinks for a second, taking no clicks.
  Press(other);
  EXPECT_EQ(host->sounds.size(), 4u);
  Seconds(0.5f);
  EXPECT_EQ(game->round, 1);
  Seconds(0.6f);
  EXPECT_EQ(game->round, 2);
  EXPECT_FALSE(game->closing);
  EXPECT_EQ(game->firstPick, -1);
}

TEST_F(FlowersTest, ADialIsHitStrictlyInsideItsRadius) {
  MakeBoard();
  Press(7, 40, 0);
  EXPECT_EQ(game->firstPick, -1);
  Press(7, 0, -40);
  EXPECT_EQ(game->firstPick, -1);
  Press(7, 39, 0);
  EXPECT_EQ(game->firstPick, 7);
  Press(12, 28, 28);  // 28 * 28 * 2 = 1568
  EXPECT_EQ(game->firstPick, 12);
}

// In the narrow screen the dials are drawn 171 pixels to the left; they are
// hit there and drawn there.
TEST_F(FlowersTest, ThreeRoundsSolveTheBoardOnceInTheNarrowScreen) {
  MakeBoard(-171);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Match the dials.");
  game->MouseDown(CFlowersPuzzle::CellX(4), CFlowersPuzzle::CellY(4), 1);
  EXPECT_EQ(game->firstPick, -1) << "where the last dial of the row would be without the offset";
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(game->round, round);
    Seconds(1.0f);
    const auto [a, b] = MatchingPair();
    ASSERT_GE(a, 0);
    Press(a);
    Press(b);
    ASSERT_TRUE(game->closing);
    Seconds(1.1f);
  }
  EXPECT_EQ(game->round, 3);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  // Updated on, the board reports nothing more and the pair stays away.
  Seconds(3.0f);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(game->timer, 0.0f);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_TRUE(game->Skip());
  Press(0);
  EXPECT_EQ(host->Count(host->sounds, "FLOWER"), 6);
}

TEST_F(FlowersTest, ASkipSolvesTheBoardAsItStands) {
  MakeBoard();
  EXPECT_FALSE(game->Skip());  // the screen manager runs SOLVED and SKIP
  EXPECT_FALSE(game->CanSkip());
  const auto [a, b] = MatchingPair();
  Press(a);
  Press(b);
  EXPECT_FALSE(game->closing);
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_TRUE(host->actions.empty());
}

TEST_F(FlowersTest, TheDialsAreDrawnAtTheirCellsWithTheOffset) {
  MakeBoard(-171);
  Seconds(1.0f);  // grown in
  Frame();
  for (int index : {0, 6, 19}) {
    SCOPED_TRACE(index);
    const int x = static_cast<int>(CFlowersPuzzle::CellX(index) - 171), y = CFlowersPuzzle::CellY(index);
    // The hundreds digit's flower stands straight below the centre.
    const Color below = PixelAt(x, y + 30);
    const Color want = Color::FromArgb(FlowerColour(game->dials[index].code / 100));
    // Within the filtering of the hundredth of a degree they are turned by.
    EXPECT_NEAR(below.red, want.red, 3);
    EXPECT_NEAR(below.green, want.green, 3);
    // The pot below and left of the centre.
    EXPECT_NEAR(PixelAt(x - 20, y + 20).red, 0x80, 3);
  }
  EXPECT_EQ(game->pot->scale, 100);
}
