// Trapping the mouse on a board built in memory with a scene offset: the
// mouse's choice of direction, clicks found by the tile's alpha, a block a
// turn until the mouse is trapped (SOLVED and "FISH" once, whatever comes
// after), an escape with its message and the board starting over a second
// later, and where the board draws the mouse.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "framework/FileLayer.h"
#include "minigames/CEscape.h"
#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;
using Cell = CEscape::Cell;

namespace {

constexpr int kOffsetX = 30, kOffsetY = 20;
// The tile: 40 by 40, opaque inside a border of two pixels at alpha 5, too
// faint to take a click.
const FrameRect kTileFrame{0, 0, 40, 40};
const FrameRect kSpriteFrame{40, 0, 60, 20};

// Blocks, one a turn, that trap the mouse: found by a search over the
// mouse's rules, and played by the gallery's board as well.
const std::vector<Cell> kTrap = {{5, 7}, {7, 4}, {4, 4}, {7, 6}, {5, 1}, {4, 6}, {6, 7}, {7, 8},
                                 {6, 4}, {4, 5}, {7, 5}, {5, 4}, {6, 6}, {5, 5}, {5, 6}};

class EscapeTest : public EngineTest::PieceBoardTest<CEscape> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    std::vector<uint32_t> atlas(64 * 40, 0);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        const bool border = x < 2 || y < 2 || x >= 38 || y >= 38;
        atlas[size_t(y) * 64 + x] = border ? 0x05FFFFFFu : 0xFFFFFFFFu;
      }
    for (int y = 0; y < 20; ++y)
      for (int x = 40; x < 60; ++x) atlas[size_t(y) * 64 + x] = 0xFF00FF00u;
    board->offsetX = kOffsetX, board->offsetY = kOffsetY;
    board->atlas.reset(EngineTest::PictureImage(renderer, 64, 40, atlas));
    EngineTest::AddObject(*board, "tile", 0, 0, kTileFrame);
    EngineTest::AddObject(*board, "shadow", 0, 0, kSpriteFrame);
    for (int d = 0; d < 6; ++d)
      for (int f = 0; f < 7; ++f) EngineTest::AddObject(*board, StrFormat("mouse_%d_%d", d, f), 0, 0, kSpriteFrame);
    host->strings["ESCAPE_INSTRUCTIONS"] = "Trap the mouse.";
    Make();
  }

  void Click(int x, int y) {
    game->MouseDown(x, y, 1);
    game->MouseUp(x, y, 1);
  }
  // A click on the middle of the cell's picture.
  void ClickCell(Cell cell) { Click(CEscape::CellX(cell) + kOffsetX, CEscape::CellY(cell) + kOffsetY); }
  // Updates of 20 ms until the turn is over.
  void FinishTurn() {
    for (int i = 0; i < 200 && (game->turnPending || !game->IsStill()); ++i) game->Update(2);
  }
  int Blocked() const {
    int count = 0;
    for (int c = 0; c < CEscape::kColumns; ++c)
      for (int r = 0; r < CEscape::kRows; ++r) count += game->blocked[c][r];
    return count;
  }
};

struct DirectionRow {
  const char* what;
  std::vector<Cell> blocks;
  Cell mouse;
  int direction;
};
void PrintTo(const DirectionRow& row, std::ostream* out) { *out << row.what; }
class EscapeDirections : public EscapeTest, public ::testing::WithParamInterface<DirectionRow> {};

}  // namespace

// From the middle the lines reach the edge after 6, 4, 6, 6, 5 and 6 cells.
TEST_P(EscapeDirections, TheMouseTakesTheCheapestOpenLine) {
  const DirectionRow& row = GetParam();
  for (const Cell& block : row.blocks) game->blocked[block.column][block.row] = true;
  game->mouse = game->target = row.mouse;
  EXPECT_EQ(game->ChooseDirection(), row.direction);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EscapeDirections,
    ::testing::Values(DirectionRow{"the empty board: down", {}, {6, 5}, 1},
                      DirectionRow{"a block far away: down", {{0, 0}}, {6, 5}, 1},
                      DirectionRow{"the cell below blocked: up", {{6, 6}}, {6, 5}, 4},
                      DirectionRow{"a block further down makes it dearer", {{6, 8}}, {6, 5}, 4},
                      DirectionRow{"below and above blocked: down-right", {{6, 6}, {6, 4}}, {6, 5}, 0},
                      DirectionRow{"only up-left open", {{7, 6}, {6, 6}, {5, 6}, {6, 4}, {7, 5}}, {6, 5}, 3},
                      DirectionRow{"all six blocked", {{7, 6}, {6, 6}, {5, 6}, {5, 5}, {6, 4}, {7, 5}}, {6, 5}, -1},
                      DirectionRow{"on the left edge: off down-left", {}, {0, 5}, 2},
                      DirectionRow{"on the bottom edge: off at once", {}, {6, 9}, 0}),
    [](const ::testing::TestParamInfo<DirectionRow>& info) { return "Row" + std::to_string(info.index); });

TEST_F(EscapeTest, TheNeighboursOfEvenAndOddColumns) {
  const Cell even{6, 5}, odd{7, 5};
  const Cell evenNeighbours[6] = {{7, 6}, {6, 6}, {5, 6}, {5, 5}, {6, 4}, {7, 5}};
  const Cell oddNeighbours[6] = {{8, 5}, {7, 6}, {6, 5}, {6, 4}, {7, 4}, {8, 4}};
  for (int d = 0; d < 6; ++d) {
    EXPECT_EQ(CEscape::Neighbour(even, d), evenNeighbours[d]) << d;
    EXPECT_EQ(CEscape::Neighbour(odd, d), oddNeighbours[d]) << d;
  }
  EXPECT_FALSE(CEscape::OnBoard(CEscape::Neighbour({12, 0}, 5)));
  EXPECT_EQ(CEscape::CellY({6, 5}), 40 * 5 + 20 + 55) << "even columns stand lower";
  EXPECT_EQ(CEscape::CellY({7, 5}), 40 * 5 + 55);
}

// A block sinks for a fifth of a second, then the mouse steps for half a
// second; a click lands on the cell whose tile has alpha above 5 under it.
TEST_F(EscapeTest, AClickBlocksTheCellUnderItAndTheMouseTakesItsTurn) {
  const int x = CEscape::CellX({0, 0}) + kOffsetX, y = CEscape::CellY({0, 0}) + kOffsetY;
  Click(x - 19, y);  // on the faint border
  EXPECT_EQ(Blocked(), 0);
  EXPECT_TRUE(host->sounds.empty());
  Click(x - 17, y);
  EXPECT_TRUE(game->blocked[0][0]);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"BUTTON"});
  for (int i = 0; i < 5; ++i) game->Update(2);
  EXPECT_NEAR(game->height[0][0], 0.5f, 1e-4);
  EXPECT_EQ(game->target, (Cell{6, 5})) << "the mouse waits for the block";
  for (int i = 0; i < 6; ++i) game->Update(2);
  EXPECT_EQ(game->height[0][0], 0);
  EXPECT_EQ(game->target, (Cell{6, 6}));
  EXPECT_EQ(game->direction, 1);
  EXPECT_LT(game->stepProgress, 0.1f);
  // While it steps, clicks are ignored; a click on its own cell finds none.
  ClickCell({3, 3});
  EXPECT_EQ(Blocked(), 1);
  int updates = 0;
  for (; updates < 100 && !game->IsStill(); ++updates) game->Update(2);
  EXPECT_NEAR(updates, 25, 1) << "half a second";
  ClickCell({6, 6});
  EXPECT_EQ(Blocked(), 1);
  EXPECT_FALSE(game->turnPending);
}

TEST_F(EscapeTest, ABlockATurnTrapsTheMouseAndItIsReportedOnce) {
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Trap the mouse.");
  for (const Cell& block : kTrap) {
    SCOPED_TRACE(block.column * 100 + block.row);
    ASSERT_TRUE(host->actions.empty());
    ASSERT_TRUE(game->IsStill());
    ClickCell(block);
    ASSERT_TRUE(game->blocked[block.column][block.row]);
    FinishTurn();
    ASSERT_TRUE(CEscape::OnBoard(game->mouse));
  }
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->Count(host->sounds, "FISH"), 1);
  EXPECT_EQ(game->mouse, (Cell{6, 5}));
  // Later clicks and a skip change nothing and report nothing.
  ClickCell({0, 0});
  ClickCell({12, 9});
  FinishTurn();
  EXPECT_FALSE(game->CanSkip());
  EXPECT_TRUE(game->Skip());
  for (int i = 0; i < 100; ++i) game->Update(3);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->Count(host->sounds, "FISH"), 1);
  EXPECT_EQ(Blocked(), static_cast<int>(kTrap.size()));
  EXPECT_EQ(game->GetHelpText(), "");
}

// Off the board the mouse has escaped: the message stays on the bar, clicks
// from then on are ignored, and a second later the board starts over with
// no turn left waiting.
TEST_F(EscapeTest, AnEscapeShowsItsMessageAndTheBoardStartsOverASecondLater) {
  for (const Cell& far : {Cell{0, 0}, Cell{12, 0}, Cell{0, 9}, Cell{12, 9}}) {
    ClickCell(far);
    FinishTurn();
  }
  ASSERT_EQ(game->mouse, (Cell{6, 9}));
  ClickCell({1, 0});
  for (int i = 0; i < 11; ++i) game->Update(2);  // the block sinks
  EXPECT_EQ(host->blackBar, "ESCAPE_FAILED");
  EXPECT_FALSE(CEscape::OnBoard(game->target));
  EXPECT_EQ(game->direction, 0);
  EXPECT_NEAR(game->resetTimer, 1.0f, 0.021f);
  // Half a second on the mouse is off the board and stands still: its
  // clicks would give it more turns.
  int updates = 0;
  for (; updates < 30; ++updates) game->Update(2);
  ASSERT_TRUE(game->IsStill());
  ClickCell({3, 3});
  ClickCell({9, 2});
  EXPECT_EQ(Blocked(), 5);
  EXPECT_FALSE(game->turnPending);
  EXPECT_EQ(host->Count(host->sounds, "BUTTON"), 5);
  host->blackBar.clear();
  for (; updates < 100 && Blocked() > 0; ++updates) game->Update(2);
  EXPECT_NEAR(updates, 50, 1.5) << "a second after the escape";
  EXPECT_EQ(Blocked(), 0);
  EXPECT_EQ(game->mouse, (Cell{6, 5}));
  EXPECT_EQ(game->target, (Cell{6, 5}));
  EXPECT_EQ(game->direction, 0);
  EXPECT_FALSE(game->turnPending);
  EXPECT_EQ(game->height[1][0], 1.0f);
  for (int i = 0; i < 50; ++i) game->Update(2);
  EXPECT_EQ(game->mouse, (Cell{6, 5})) << "no old turn moves it on the new board";
  EXPECT_EQ(host->blackBar, "");
  EXPECT_TRUE(host->actions.empty());
  ClickCell({0, 0});
  EXPECT_EQ(Blocked(), 1) << "the new board takes clicks";
}

// While a block sinks the mouse has not moved yet: a second click blocks
// another cell, and both sink before its one step.
TEST_F(EscapeTest, ASecondClickWhileABlockSinksBlocksAnotherCell) {
  ClickCell({0, 0});
  game->Update(2);
  ClickCell({12, 0});
  EXPECT_EQ(Blocked(), 2);
  FinishTurn();
  EXPECT_EQ(game->height[0][0], 0);
  EXPECT_EQ(game->height[12][0], 0);
  EXPECT_EQ(game->mouse, (Cell{6, 6})) << "one step for the two";
}

// A turn left waiting is dropped when the board starts over.
TEST_F(EscapeTest, ResetDropsAWaitingTurn) {
  ClickCell({0, 0});
  ASSERT_TRUE(game->turnPending);
  EXPECT_TRUE(game->Reset());
  EXPECT_FALSE(game->turnPending);
  FinishTurn();
  EXPECT_EQ(game->mouse, (Cell{6, 5}));
}

// The mouse and its shadow move along the step, the cells over them: a free
// cell 5 pixels higher and bright, a blocked one sunk and darker in red and
// green.
TEST_F(EscapeTest, TheMouseIsDrawnAlongItsStepUnderTheCells) {
  game->blocked[12][9] = true;
  game->height[12][9] = 0;
  game->mouse = {6, 5};
  game->target = {6, 6};
  game->direction = 1;
  game->stepProgress = 0.5f;
  game->animationTime = 9.5f;
  SDL_RenderClear(renderer);
  game->Draw(*g);
  g->EndFrame();
  // Direction 1 puts the picture 5 above its shadow, which stands on the
  // mouse's place half way to the next cell.
  KelObject* runner = game->mice[1][2];
  EXPECT_EQ(runner->x, CEscape::MouseX({6, 5}));
  EXPECT_EQ(runner->y, CEscape::MouseY({6, 5}) + 20 - 5);
  EXPECT_EQ(game->shadow->x, runner->x);
  EXPECT_EQ(game->shadow->y, runner->y + 5);
  // The last cell drawn is (12, 9): even, blocked, sunk.
  EXPECT_EQ(game->tile->x, CEscape::CellX({12, 9}));
  EXPECT_EQ(game->tile->y, CEscape::CellY({12, 9}));
  EXPECT_EQ(game->tile->tint[0], 127);
  EXPECT_EQ(game->tile->tint[1], 127);
  EXPECT_EQ(game->tile->tint[2], 255);
  game->blocked[12][9] = false;
  game->height[12][9] = 1;
  game->Draw(*g);
  g->EndFrame();
  EXPECT_EQ(game->tile->y, CEscape::CellY({12, 9}) - 5);
  EXPECT_EQ(game->tile->tint[0], 255);
}
