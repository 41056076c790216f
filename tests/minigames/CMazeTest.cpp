// The foggy maze on boards built in memory, its plan painted pixel by pixel:
// clicks walk the figure, walls refuse without turning, the held button
// keeps walking (and presses the button only once), the exit solves once,
// the button rebuilds (also during a step), plans too small or without a
// frame, every cell of a wide plan drawn and aimed at, the fog, and the
// narrow screen's scene offset for aiming and for the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/FileLayer.h"
#include "minigames/CMaze.h"
#include "minigames/IsoGrid.h"
#include "scene/KelFile.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceAtlasSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kOkX = 1200, kOkY = 300;
constexpr uint32_t kWall = 0xFF0000FFu, kFloor = 0xFFFFFF00u;

class FoggyMazeTest : public EngineTest::PieceBoardTest<CMaze> {
 protected:
  // The plan: '#' a wall, anything else floor; then the first draw.
  void MakeMaze(const std::vector<std::string>& plan, float offsetX = 0) {
    const int rows = static_cast<int>(plan.size()), columns = rows > 0 ? static_cast<int>(plan[0].size()) : 0;
    board->offsetX = offsetX;
    EngineTest::PieceAtlas atlas;
    const FrameRect mapFrame = atlas.Add(columns, rows, kFloor);
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column)
        if (plan[row][column] == '#') atlas.Paint(mapFrame, column, row, kWall);
    Add("map", mapFrame);
    Add("front", atlas.Add(10, 10, 0xFF808080u), 20, 20);
    Add("bush_1", atlas.Add(20, 30, 0xFF00C000u));
    Add("smoke", atlas.Add(60, 40, 0xFFFFFFFFu));
    const uint32_t frames[3] = {0xFF0000FFu, 0xFF00FFFFu, 0xFFFF0000u};  // stride, step, standing
    for (int frame = 0; frame < 3; ++frame) {
      const FrameRect walkFrame = atlas.Add(16, 30, frames[frame]);
      for (int f = 0; f < 4; ++f) Add(StrFormat("walk%d_%d", frame, f), walkFrame);
    }
    Add("ok", atlas.Add(60, 30, 0xFF40FF40u), kOkX, kOkY);
    board->atlas.reset(atlas.Build(renderer));
    host->strings["MAZE_PUZZLE_INSTRUCTIONS"] = "Find the way out.";
    Make();
    Frame();
  }
  void Add(const std::string& name, const FrameRect& frame, float x = 0, float y = 0) {
    EngineTest::AddObject(*board, name, x, y, frame);
  }
  static std::vector<std::string> Plan(int columns, int rows) {
    return std::vector<std::string>(size_t(rows), std::string(size_t(columns), '.'));
  }

  void Frame() { DrawAlone(*game); }
  int Cell(int column, int row) const { return row * game->columns + column; }
  // Where a press aims at the cell, on the screen.
  int AimX(int cell) const { return game->CellScreenX(cell) + static_cast<int>(board->offsetX); }
  int AimY(int cell) const { return game->CellScreenY(cell) - 35 + static_cast<int>(board->offsetY); }
  void ClickCell(int cell) { Click(AimX(cell), AimY(cell)); }
  void FinishStep() {
    for (int step = 0; step < 100 && game->Walking(); ++step) game->Update(3.0f);
    Frame();
  }
};

// 20 by 19 cells: the start 375 is column 15 of row 18, the bottom row.
std::vector<std::string> WalledPlan() {
  std::vector<std::string> plan(19, std::string(20, '.'));
  plan[18][14] = '#';  // left of the start
  plan[16][15] = '#';  // two above it
  return plan;
}

}  // namespace

TEST_F(FoggyMazeTest, ReadsThePlanAndStartsOnItsCell) {
  MakeMaze(WalledPlan());
  ASSERT_EQ(game->columns, 20);
  ASSERT_EQ(game->rows, 19);
  EXPECT_EQ(game->figureCell, 375);
  EXPECT_EQ(game->figureColumn, 15);
  EXPECT_EQ(game->figureRow, 18);
  EXPECT_EQ(game->facing, 2);
  EXPECT_TRUE(game->cells[Cell(14, 18)].wall);
  EXPECT_TRUE(game->cells[Cell(15, 16)].wall);
  int walls = 0, occupied = 0;
  for (const CMaze::Cell& cell : game->cells) {
    walls += cell.wall;
    occupied += cell.occupied;
  }
  EXPECT_EQ(walls, 2);
  EXPECT_EQ(occupied, 1);
  // Open: up and right; the wall on the left, the grid's edge below.
  EXPECT_FALSE(game->open[0]);
  EXPECT_TRUE(game->open[1]);
  EXPECT_TRUE(game->open[2]);
  EXPECT_FALSE(game->open[3]);
  EXPECT_EQ(game->CellScreenX(375), 675 / 2 - 810 / 2 + 504);
  EXPECT_EQ(game->CellScreenY(375), 525 / 2 + 630 / 2 + 60);
  for (const auto& object : board->objects) EXPECT_EQ(object->hidden, object->name != "ok") << object->name;
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetPanelOffset(), -20);
  EXPECT_TRUE(game->IsBelowPanel(631));
  EXPECT_FALSE(game->IsBelowPanel(630));
}

TEST_F(FoggyMazeTest, AClickBesideTheFigureWalksItACell) {
  MakeMaze(WalledPlan());
  const int up = Cell(15, 17);
  ClickCell(up);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"WG"});
  EXPECT_TRUE(game->Walking());
  EXPECT_EQ(game->sourceCell, 375);
  EXPECT_EQ(game->targetCell, up);
  EXPECT_TRUE(game->cells[up].occupied);
  EXPECT_EQ(game->facing, 2);
  // The stride fades in over the step, the standing picture is gone.
  game->Update(3.0f);
  Frame();
  EXPECT_NEAR(game->walk[0][2]->alpha, 1.2f * (255 - 255 * game->walkTimer), 0.01f);
  EXPECT_FLOAT_EQ(game->walk[1][2]->alpha, 255);
  // No second step while one runs.
  ClickCell(Cell(16, 18));
  EXPECT_EQ(game->targetCell, up);
  FinishStep();
  EXPECT_EQ(game->figureCell, up);
  EXPECT_FALSE(game->cells[375].occupied);
  EXPECT_EQ(host->sounds.size(), 1u);
  // Right: facing 3 - 2.
  ClickCell(Cell(16, 17));
  FinishStep();
  EXPECT_EQ(game->figureCell, Cell(16, 17));
  EXPECT_EQ(game->facing, 1);
}

TEST_F(FoggyMazeTest, WallsAndTheEdgeRefuseWithoutTurning) {
  MakeMaze(WalledPlan());
  ClickCell(Cell(14, 18));  // the wall on the left
  EXPECT_FALSE(game->Walking());
  EXPECT_EQ(game->facing, 2);
  // Facing down on the bottom row, a click on the figure is a step off the grid.
  game->facing = 0;
  ClickCell(375);
  EXPECT_FALSE(game->Walking());
  EXPECT_EQ(game->facing, 0);
  EXPECT_TRUE(host->sounds.empty());
  game->facing = 2;
  ClickCell(Cell(15, 17));
  FinishStep();
  ClickCell(Cell(15, 16));  // the wall above
  EXPECT_FALSE(game->Walking());
  EXPECT_EQ(game->facing, 2);
}

TEST_F(FoggyMazeTest, AClickFarFromEveryCellOrBelowThePanelTakesNoStep) {
  MakeMaze(WalledPlan());
  Click(1300, 100);
  Click(AimX(Cell(16, 18)), 640);
  host->inputLocked = true;
  ClickCell(Cell(15, 17));
  EXPECT_FALSE(game->Walking());
  EXPECT_TRUE(host->sounds.empty());
}

TEST_F(FoggyMazeTest, HoldingTheButtonKeepsWalkingSilently) {
  MakeMaze(Plan(20, 19));
  const int x = AimX(Cell(15, 16)), y = AimY(Cell(15, 16));  // two cells up
  game->MouseMove(x, y);
  game->MouseDown(x, y, 1);
  EXPECT_EQ(game->targetCell, Cell(15, 17)) << "one step toward it";
  int highest = game->figureRow;
  for (int step = 0; step < 60; ++step) {
    game->Update(3.0f);
    if (step % 6 == 0) Frame();
    highest = std::min(highest, game->figureRow);
  }
  // On to the aim, then straight on from it, the way the figure faces.
  EXPECT_EQ(highest, 15);
  EXPECT_EQ(game->figureColumn, 15);
  EXPECT_EQ(host->Count(host->sounds, "WG"), 1);
  game->MouseUp(x, y, 1);
  FinishStep();
  const int row = game->figureRow;
  for (int step = 0; step < 30; ++step) game->Update(3.0f);
  EXPECT_EQ(game->figureRow, row);
}

// The button's press sounds once, however long it is held.
TEST_F(FoggyMazeTest, AHeldButtonIsPressedOnce) {
  MakeMaze(Plan(20, 19));
  game->MouseMove(kOkX, kOkY);
  game->MouseDown(kOkX, kOkY, 1);
  for (int step = 0; step < 60; ++step) game->Update(3.0f);
  EXPECT_EQ(host->Count(host->sounds, "BUTTON"), 1);
  game->MouseUp(kOkX, kOkY, 1);
  EXPECT_TRUE(game->rebuild);
}

TEST_F(FoggyMazeTest, TheExitSolvesTheBoardOnce) {
  MakeMaze(Plan(20, 19));
  EXPECT_EQ(game->GetHelpText(), "Find the way out.");
  game->SetWalkerCell(Cell(14, 1));
  ClickCell(CMaze::kExitCell);
  game->Update(3.0f);
  EXPECT_TRUE(host->actions.empty()) << "on arrival only";
  FinishStep();
  EXPECT_EQ(game->figureCell, CMaze::kExitCell);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Find the way out.");
  // The walk goes on; arriving there again reports nothing more.
  ClickCell(Cell(14, 1));
  FinishStep();
  ClickCell(CMaze::kExitCell);
  FinishStep();
  EXPECT_EQ(game->figureCell, CMaze::kExitCell);
  EXPECT_EQ(host->actions.size(), 1u);
}

TEST_F(FoggyMazeTest, TheButtonRebuildsTheMazeAndCancelsAStep) {
  MakeMaze(WalledPlan());
  ClickCell(Cell(15, 17));
  FinishStep();
  for (int step = 0; step < 50; ++step) game->Update(3.0f);
  ASSERT_LT(game->cells[Cell(15, 17)].fog, 1);
  ClickCell(Cell(16, 17));
  ASSERT_TRUE(game->Walking());
  // Released elsewhere, the button does nothing.
  game->MouseMove(kOkX, kOkY);
  game->MouseDown(kOkX, kOkY, 1);
  game->MouseMove(100, 100);
  game->MouseUp(100, 100, 1);
  EXPECT_FALSE(game->rebuild);
  Click(kOkX, kOkY);
  EXPECT_TRUE(game->rebuild);
  Frame();
  EXPECT_EQ(game->figureCell, 375);
  EXPECT_EQ(game->facing, 2);
  EXPECT_FALSE(game->Walking());
  EXPECT_EQ(game->cells[Cell(15, 17)].fog, 1);
  for (int step = 0; step < 20; ++step) game->Update(3.0f);
  EXPECT_EQ(game->figureCell, 375) << "the step of the old maze does not finish";
  int occupied = 0;
  for (const CMaze::Cell& cell : game->cells) occupied += cell.occupied;
  EXPECT_EQ(occupied, 1);
}

struct BadPlanCase {
  const char* name;
  int columns, rows;
};
class FoggyMazeBadPlans : public FoggyMazeTest, public ::testing::WithParamInterface<BadPlanCase> {};

INSTANTIATE_TEST_SUITE_P(Rows, FoggyMazeBadPlans,
                         ::testing::Values(BadPlanCase{"too_small", 19, 19}, BadPlanCase{"one_short", 25, 15},
                                           BadPlanCase{"no_frame", 0, 0}),
                         [](const ::testing::TestParamInfo<BadPlanCase>& info) { return info.param.name; });

TEST_P(FoggyMazeBadPlans, APlanWithoutTheStartCellIsReportedOnceAndHasNoFigure) {
  EngineTest::ExpectLog log;
  MakeMaze(Plan(GetParam().columns, GetParam().rows));
  EXPECT_TRUE(log.Contains("plan MAP"));
  EXPECT_TRUE(game->cells.empty());
  EXPECT_EQ(game->figureCell, -1);
  Click(500, 400);
  for (int step = 0; step < 20; ++step) game->Update(3.0f);
  Click(kOkX, kOkY);
  Frame();
  EXPECT_FALSE(game->Walking());
  EXPECT_EQ(log.Messages().size(), 1u);
}

// 25 columns by 16 rows, wider than tall: every cell is drawn and recorded
// where it lies, so that every cell can be aimed at.
TEST_F(FoggyMazeTest, EveryCellOfAWidePlanIsDrawnAndAimedAt) {
  MakeMaze(Plan(25, 16));
  for (CMaze::Cell& cell : game->cells) cell.screenX = cell.screenY = -9999;
  Frame();
  std::vector<int> order = BackToFrontOrder(25, 16);
  std::sort(order.begin(), order.end());
  ASSERT_EQ(order.size(), 400u);
  for (int n = 0; n < 400; ++n) ASSERT_EQ(order[n], n) << "each cell once";
  for (int n = 0; n < 400; ++n) {
    ASSERT_EQ(game->cells[n].screenX, game->CellScreenX(n)) << n;
    ASSERT_EQ(game->cells[n].screenY, game->CellScreenY(n)) << n;
  }
  // The fog of the far right corner, beyond 1024 pixels: the screen is not
  // clipped to the narrow width after the window.
  const int corner = Cell(24, 0);
  const Color fog = PixelAt(game->CellScreenX(corner), game->CellScreenY(corner) - 20 - 50);
  EXPECT_GT(fog.red, 60);
  // The start of this plan is column 0 of row 15: up from it.
  EXPECT_EQ(game->figureCell, 375);
  ClickCell(Cell(0, 14));
  EXPECT_EQ(game->targetCell, Cell(0, 14));
}

TEST_F(FoggyMazeTest, InTheNarrowScreenAimAndWindowFollowTheOffset) {
  MakeMaze(WalledPlan(), -171);
  // The standing figure, seen through the window around it.
  const int x = game->CellScreenX(375) - 171, y = game->CellScreenY(375) - 15 - 10;
  EXPECT_EQ(PixelAt(x, y).red, 255);
  EXPECT_LT(PixelAt(x, y).green, 150);
  // On the grid's right edge, where the point without the offset lies
  // far from every cell.
  game->SetWalkerCell(Cell(19, 0));
  const int down = Cell(19, 1);
  Click(game->CellScreenX(down), game->CellScreenY(down) - 35);
  EXPECT_FALSE(game->Walking());
  ClickCell(down);
  EXPECT_EQ(game->targetCell, down);
}

TEST_F(FoggyMazeTest, TheFogDriftsAndClearsAroundTheFigure) {
  MakeMaze(Plan(20, 19));
  int fixedSpin = 0;
  for (const CMaze::Cell& cell : game->cells) {
    EXPECT_GE(std::fabs(cell.fogSpin), 2);
    EXPECT_LE(std::fabs(cell.fogSpin), 9);
    EXPECT_GE(cell.fogAngle, 0);
    EXPECT_LT(cell.fogAngle, 360);
    fixedSpin += std::fabs(cell.fogSpin) == 2;
  }
  EXPECT_LT(fixedSpin, 20) << "the spins spread between 2 and 9 degrees a second";
  const float angle = game->cells[0].fogAngle;
  for (int step = 0; step < 40; ++step) game->Update(3.0f);  // 1.2 seconds
  EXPECT_NEAR(game->cells[0].fogAngle, angle + game->cells[0].fogSpin * 1.2f, 0.01f);
  EXPECT_EQ(game->cells[375].fog, 0);
  EXPECT_NEAR(game->cells[Cell(15, 16)].fog, 1 - (1 - 2 / 5.0f) * 1.2f, 0.01f);
  EXPECT_EQ(game->cells[Cell(15, 13)].fog, 1) << "five cells away";
  EXPECT_EQ(game->cells[0].fog, 1);
}
