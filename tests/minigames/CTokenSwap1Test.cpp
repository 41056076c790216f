// The grid of pictures on a board built in memory with a scene offset:
// the seeded shuffle, clicks found by their distance from a cell, exchanges
// that glide, the test of the grid once an exchange has come to rest (never
// before the first one), clicks during a glide, the drawing of the cells and
// the selection, and the skip.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "framework/FileLayer.h"
#include "minigames/CTokenSwap1.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kOffsetX = -40, kOffsetY = 30;
const FrameRect kCellFrame{0, 0, 60, 60};

class TokenSwap1Test : public EngineTest::PieceBoardTest<CTokenSwap1> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    board->offsetX = kOffsetX, board->offsetY = kOffsetY;
    for (int n = 1; n <= 5; ++n) EngineTest::AddObject(*board, StrFormat("item_%d", n), 0, 0, kCellFrame);
    EngineTest::AddObject(*board, "selection", 0, 0, kCellFrame);
    host->strings["TOKENSWAP_INSTRUCTIONS"] = "One of each picture in every row and column.";
    Make(true);
  }

  // The pictures by row and column, as the grid stands now.
  std::vector<std::string> Grid() const {
    std::vector<std::string> rows(5, std::string(5, '?'));
    for (const CTokenSwap1::Cell& cell : game->cells)
      rows[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)] = static_cast<char>('0' + cell.picture);
    return rows;
  }
  // Lays the pictures out as the rows say, every cell at rest in its place.
  void SetGrid(const std::vector<std::string>& rows) {
    for (int k = 0; k < 5; ++k)
      for (int i = 0; i < 5; ++i) {
        CTokenSwap1::Cell& cell = game->cells[i + 5 * k];
        cell.column = cell.targetColumn = static_cast<float>(k);
        cell.row = cell.targetRow = static_cast<float>(i);
        cell.picture = rows[i][k] - '0';
      }
  }
  // A click on the place (row, column) of the grid, off its middle by (dx, dy).
  void Click(int row, int column, int dx = 0, int dy = 0) {
    const int x = CTokenSwap1::kLeft + CTokenSwap1::kPitch * column + dx + kOffsetX;
    const int y = CTokenSwap1::kTop + CTokenSwap1::kPitch * row + dy + kOffsetY;
    game->MouseDown(x, y, 1);
    game->MouseUp(x, y, 1);
  }
  int Glide() {
    int frames = 0;
    while (game->IsMoving() && frames < 500) {
      game->Update(1.6f);
      ++frames;
    }
    game->Update(1.6f);
    return frames;
  }
};

// Every row is one picture; a swap away from a square whose rows and
// columns each hold all five.
const std::vector<std::string> kSquare = {"01234", "12340", "23401", "34012", "40123"};

}  // namespace

TEST_F(TokenSwap1Test, ThePicturesStartShuffledUnderThePuzzleSeed) {
  EXPECT_EQ(Grid(), (std::vector<std::string>{"04132", "44103", "43002", "22103", "11432"}));
  EXPECT_FALSE(game->IsLatinSquare());
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "One of each picture in every row and column.");
  for (KelObject* picture : game->pictures) EXPECT_TRUE(picture->hidden);
  EXPECT_TRUE(game->selection->hidden);
  EXPECT_EQ(game->selection->alpha, 255);
}

struct ReachRow {
  int dx, dy;
  int cell;  // of the place (row 2, column 3); -1 for none
};
void PrintTo(const ReachRow& row, std::ostream* out) { *out << "(" << row.dx << ", " << row.dy << ")"; }
class TokenSwap1Reach : public TokenSwap1Test, public ::testing::WithParamInterface<ReachRow> {};

// A click takes the cell whose middle lies closer than 35 pixels; between
// the cells, nothing is taken and nothing sounds.
TEST_P(TokenSwap1Reach, AClickTakesTheCellWithin35Pixels) {
  const ReachRow& row = GetParam();
  Click(2, 3, row.dx, row.dy);
  const int taken = game->selectedRow < 0 ? -1 : game->selectedRow + 5 * game->selectedColumn;
  EXPECT_EQ(taken, row.cell);
  EXPECT_EQ(host->sounds.size(), row.cell < 0 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Points, TokenSwap1Reach,
                         ::testing::Values(ReachRow{0, 0, 17}, ReachRow{34, 0, 17}, ReachRow{0, -34, 17},
                                           ReachRow{24, 24, 17}, ReachRow{35, 0, -1}, ReachRow{25, 25, -1},
                                           ReachRow{37, 0, 22}, ReachRow{0, 400, -1}),
                         [](const ::testing::TestParamInfo<ReachRow>& info) {
                           return "Point" + std::to_string(info.index);
                         });

TEST_F(TokenSwap1Test, AnExchangeGlidesAndIsTestedOnceItComesToRest) {
  SetGrid({"01234", "12340", "23401", "34021", "40123"});
  Click(3, 3);
  Click(3, 4);
  EXPECT_EQ(game->selectedRow, -1);
  for (int i = 0; i < 5; ++i) game->Update(1.6f);
  EXPECT_TRUE(game->IsMoving());
  ASSERT_TRUE(host->actions.empty());
  Click(0, 0);
  EXPECT_EQ(game->selectedRow, -1) << "clicks during a glide are ignored";
  EXPECT_GT(Glide(), 5);
  EXPECT_EQ(Grid(), kSquare);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->Count(host->sounds, "wood_click"), 2);
  // Solved, the grid takes no more clicks and is not skipped.
  Click(0, 0);
  Click(0, 1);
  Glide();
  EXPECT_EQ(Grid(), kSquare);
  EXPECT_EQ(host->actions.size(), 1u);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

// A square laid out before any move is not reported; an exchange of two
// equal pictures that keeps it one is, once both have arrived.
TEST_F(TokenSwap1Test, ASquareBeforeAnyMoveIsReportedOnlyAfterAMove) {
  SetGrid(kSquare);
  for (int i = 0; i < 50; ++i) game->Update(1.6f);
  EXPECT_TRUE(host->actions.empty());
  Click(0, 0);
  Click(0, 0);  // itself: nothing moves, nothing is tested
  for (int i = 0; i < 50; ++i) game->Update(1.6f);
  EXPECT_TRUE(host->actions.empty());
  Click(0, 1);
  Click(4, 2);  // both show picture 1
  game->Update(1.6f);
  EXPECT_TRUE(host->actions.empty());
  Glide();
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

// Each cell is drawn with the picture of its number where it stands, the
// selection over the picked one.
TEST_F(TokenSwap1Test, TheCellsAreDrawnWhereTheyStandAndTheSelectionOverThePickedOne) {
  SetGrid(kSquare);
  Click(1, 2);
  game->Draw(*g);
  g->EndFrame();
  // The last cell drawn is row 4, column 4: picture 3 ("Item_4").
  EXPECT_EQ(game->pictures[3]->x, CTokenSwap1::kLeft + 4 * CTokenSwap1::kPitch);
  EXPECT_EQ(game->pictures[3]->y, CTokenSwap1::kTop + 4 * CTokenSwap1::kPitch);
  EXPECT_EQ(game->selection->x, CTokenSwap1::kLeft + 2 * CTokenSwap1::kPitch);
  EXPECT_EQ(game->selection->y, CTokenSwap1::kTop + 1 * CTokenSwap1::kPitch);
}

TEST_F(TokenSwap1Test, ASkipEndsTheSelectionAndLeavesTheGrid) {
  const std::vector<std::string> before = Grid();
  Click(0, 0);
  EXPECT_FALSE(game->Skip());
  EXPECT_EQ(game->selectedRow, -1);
  EXPECT_FALSE(game->CanSkip());
  Click(0, 0);
  EXPECT_EQ(game->selectedRow, -1);
  EXPECT_EQ(Grid(), before);
  EXPECT_TRUE(host->actions.empty());
}
