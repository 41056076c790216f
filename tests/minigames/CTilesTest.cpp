// The sliding tiles on a board built in memory with a scene offset: a start
// under the puzzle seed that can be solved, which arrangements can be, a
// slide into the gap and clicks during it, tiles that are not beside the
// gap, SOLVED once with the last slide, the missing tile shown by the story
// and the skip.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "framework/FileLayer.h"
#include "minigames/CTiles.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kOffsetX = 25, kOffsetY = -10;
const FrameRect kTileFrame{0, 0, 56, 56};
float CellX(int cell) { return 200 + 60.0f * (cell % 3); }
float CellY(int cell) { return 150 + 60.0f * (cell / 3); }
constexpr int kGap = CTiles::kGap;

class TilesTest : public EngineTest::PieceBoardTest<CTiles> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    board->offsetX = kOffsetX, board->offsetY = kOffsetY;
    board->selectByRect = true;
    for (int n = 1; n <= 12; ++n)
      EngineTest::AddObject(*board, StrFormat("%d", n), CellX(n - 1), CellY(n - 1), kTileFrame);
    board->FindObject("2")->Hide(false);
    host->strings["TILES"] = "Slide the tiles into place.";
    Make(true);
    game->Update(1);
  }

  std::vector<int> Contents() const {
    std::vector<int> contents;
    for (const CTiles::Cell& cell : game->cells) contents.push_back(cell.content);
    return contents;
  }
  void SetContents(const std::vector<int>& contents) {
    for (size_t c = 0; c < contents.size(); ++c) game->cells[c].content = contents[c];
    game->Update(1);  // the tiles go to their cells
  }
  void ClickCell(int cell) {
    game->MouseDown(static_cast<int>(CellX(cell)) + kOffsetX, static_cast<int>(CellY(cell)) + kOffsetY, 1);
  }
  int Slide() {
    int frames = 0;
    while (game->IsMoving() && frames < 500) {
      game->Update(1.6f);
      ++frames;
    }
    return frames;
  }
};

// Home: tile c on cell c, the gap on cell 1.
const std::vector<int> kHome = {0, kGap, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

}  // namespace

// The twelve exchanges under the puzzle seed leave an arrangement no slides
// could solve; two tiles exchanged afterwards make it one that can be.
TEST_F(TilesTest, TheStartUnderThePuzzleSeedCanBeSolvedAndIsNotSolved) {
  EXPECT_EQ(Contents(), (std::vector<int>{7, 8, 6, 3, 10, 4, 2, kGap, 9, 0, 11, 5}));
  EXPECT_TRUE(game->IsSolvable());
  EXPECT_FALSE(game->IsHome());
  EXPECT_FALSE(game->IsSolved());
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Slide the tiles into place.");
  // Each tile stands on the cell that holds it.
  EXPECT_EQ(board->FindObject("8")->x, CellX(0));
  EXPECT_EQ(board->FindObject("8")->y, CellY(0));
  SetContents({8, 7, 6, 3, 10, 4, 2, kGap, 9, 0, 11, 5});
  EXPECT_FALSE(game->IsSolvable()) << "the shuffle as it came out";
}

struct ArrangementRow {
  const char* what;
  std::vector<int> contents;
  bool solvable;
};
void PrintTo(const ArrangementRow& row, std::ostream* out) { *out << row.what; }
class TilesArrangements : public TilesTest, public ::testing::WithParamInterface<ArrangementRow> {};

TEST_P(TilesArrangements, SolvableWhenTheParitiesAgree) {
  SetContents(GetParam().contents);
  EXPECT_EQ(game->IsSolvable(), GetParam().solvable);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TilesArrangements,
    ::testing::Values(ArrangementRow{"home", kHome, true},
                      ArrangementRow{"two tiles exchanged", {2, kGap, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false},
                      ArrangementRow{"one slide away", {kGap, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true},
                      ArrangementRow{"two slides away", {3, 0, 2, kGap, 4, 5, 6, 7, 8, 9, 10, 11}, true},
                      ArrangementRow{
                          "gap a step off, three in a round", {0, 2, 4, 3, kGap, 5, 6, 7, 8, 9, 10, 11}, false},
                      ArrangementRow{"three tiles in a round", {0, kGap, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11}, true}),
    [](const ::testing::TestParamInfo<ArrangementRow>& info) { return "Row" + std::to_string(info.index); });

TEST_F(TilesTest, ATileBesideTheGapSlidesIntoItAndClicksMeanwhileAreIgnored) {
  // Cell 7 is the gap: cells 4, 6, 8 and 10 are beside it.
  ClickCell(0);
  EXPECT_FALSE(game->IsMoving()) << "no gap beside it";
  EXPECT_TRUE(host->sounds.empty());
  ClickCell(6);
  ASSERT_TRUE(game->IsMoving());
  EXPECT_EQ(host->sounds, std::vector<std::string>{"tile_click"});
  KelObject* tile = board->FindObject("3");  // tile 2 lies on cell 6
  for (int i = 0; i < 10; ++i) game->Update(1.6f);
  EXPECT_GT(tile->x, CellX(6));
  EXPECT_LT(tile->x, CellX(7));
  EXPECT_EQ(tile->y, CellY(7));
  ClickCell(8);
  EXPECT_EQ(host->sounds.size(), 1u);
  // A third of a second.
  EXPECT_NEAR((10 + Slide()) * 1.6f, 100 / 3.0f, 2);
  EXPECT_EQ(tile->x, CellX(7));
  EXPECT_EQ(game->cells[7].content, 2);
  EXPECT_EQ(game->cells[6].content, kGap);
  ClickCell(3);  // above the new gap
  EXPECT_TRUE(game->IsMoving());
}

TEST_F(TilesTest, TheLastSlideSolvesTheBoardOnce) {
  SetContents({kGap, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  ClickCell(1);
  Slide();
  EXPECT_TRUE(game->IsHome());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  for (int i = 0; i < 20; ++i) game->Update(1.6f);
  ClickCell(0);
  EXPECT_FALSE(game->IsMoving());
  EXPECT_EQ(host->actions.size(), 1u);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

// The story fits the missing tile: the board lays itself out whole, and
// the story, not the board, goes on.
TEST_F(TilesTest, ShowingTheMissingTileLaysTheBoardOutWithoutSolved) {
  ClickCell(6);
  game->Update(1.6f);
  board->FindObject("2")->Show(false);
  game->Update(1.6f);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_FALSE(game->IsMoving());
  EXPECT_TRUE(game->IsHome());
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(board->FindObject(StrFormat("%d", n))->x, CellX(n - 1));
    EXPECT_EQ(board->FindObject(StrFormat("%d", n))->y, CellY(n - 1));
  }
  for (int i = 0; i < 20; ++i) game->Update(1.6f);
  EXPECT_TRUE(host->actions.empty());
  EXPECT_FALSE(game->CanSkip());
}

TEST_F(TilesTest, ASkipPutsEveryTileHomeAndLeavesSolvedToTheScreenManager) {
  ClickCell(6);
  game->Update(1.6f);
  EXPECT_FALSE(game->Skip());
  EXPECT_FALSE(game->IsMoving());
  EXPECT_TRUE(game->IsHome());
  EXPECT_EQ(board->FindObject("3")->x, CellX(2));
  EXPECT_TRUE(board->FindObject("2")->hidden) << "the gap stays: the tile is still missing";
  for (int i = 0; i < 20; ++i) game->Update(1.6f);
  EXPECT_TRUE(host->actions.empty());
  EXPECT_TRUE(game->Skip());
}
