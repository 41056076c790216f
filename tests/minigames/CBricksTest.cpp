// The brick board: the axis a drag picks, where a released brick glides (a
// table: off a line, a tie, on a line, at a limit), the target let out
// through the exit below the left-hand column only, by a drag or a glide,
// and only once, the spring the board waits for, the companions that carry
// the pictures, and the skip.
#include <gtest/gtest.h>

#include <ostream>

#include "minigames/CBricks.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

// Column c's left edge is 123 + 67 c, row r's top 95 + 67 r.
float ColumnX(int column, int width = 67) { return 123.0f + 67 * column + width / 2; }
float RowY(int row, int height = 67) { return 95.0f + 67 * row + height / 2; }

class BricksTest : public EngineTest::OpaqueBoardTest<CBricks> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    strings["BRICKS_INSTRUCTIONS"] = "Push the marked brick out at the bottom.";
    flags.insert("SPRINGUSED");
  }
  // A brick and its companion picture, 200 pixels to its right.
  void AddBrick(const std::string& name, float x, float y, int w = 67, int h = 67) {
    Add(name, x, y, w, h);
    Add("_" + name, x + 200, y, w, h);
  }
  void Settle() {
    for (int i = 0; i < 200 && game->gliding; ++i) game->Update(1.6f);
    ASSERT_EQ(game->gliding, nullptr);
  }
  KelObject* Target() { return Object("BLOCK_1"); }
  void Frame() { DrawAlone(*game); }
};

}  // namespace

TEST_F(BricksTest, TheBricksAreHitAreasAndTheirCompanionsFollow) {
  Add("frame", 300, 250, 400, 400);  // under the bricks
  AddBrick("BLOCK_1", ColumnX(0), RowY(0));
  AddBrick("BLOCK_2", ColumnX(2), RowY(1));
  Make();
  EXPECT_TRUE(Object("block_2")->invisible && Object("block_2")->mark);
  EXPECT_FALSE(Object("_block_2")->invisible || Object("_block_2")->mark);
  EXPECT_FALSE(Object("frame")->mark);
  Drag(ColumnX(2), RowY(1), ColumnX(2) + 67, RowY(1));
  Settle();
  EXPECT_EQ(Object("block_2")->x, ColumnX(3));
  EXPECT_EQ(Object("_block_2")->x, ColumnX(3) + 200);
  EXPECT_EQ(Object("_block_2")->y, RowY(1));
}

TEST_F(BricksTest, ADragPicksItsAxisByItsFirstMoveOfTwoPixels) {
  AddBrick("BLOCK_1", ColumnX(0), RowY(0));
  AddBrick("BLOCK_2", ColumnX(2), RowY(1));
  Make();
  KelObject* brick = Object("BLOCK_2");
  const float x = brick->x, y = brick->y;
  game->MouseDown(ScreenX(x), ScreenY(y), 1);
  game->MouseMove(ScreenX(x + 1), ScreenY(y - 1));
  EXPECT_FALSE(game->axisChosen);
  EXPECT_EQ(brick->x, x);
  EXPECT_EQ(brick->y, y);
  game->MouseMove(ScreenX(x + 3), ScreenY(y + 3));  // equal steps: vertical
  EXPECT_TRUE(game->axisChosen);
  EXPECT_TRUE(game->vertical);
  EXPECT_EQ(brick->y, y + 3);
  game->MouseMove(ScreenX(x + 40), ScreenY(y + 4));
  EXPECT_EQ(brick->x, x) << "the axis stays for the whole drag";
  EXPECT_EQ(brick->y, y + 4);
  game->MouseUp(ScreenX(x + 40), ScreenY(y + 4), 1);
  EXPECT_EQ(game->gliding, brick);
  Settle();
  EXPECT_EQ(brick->y, y);

  // A click without a drag glides nothing.
  game->MouseDown(ScreenX(x), ScreenY(y), 1);
  game->MouseMove(ScreenX(x + 1), ScreenY(y));
  game->MouseUp(ScreenX(x + 1), ScreenY(y), 1);
  EXPECT_EQ(game->gliding, nullptr);
  EXPECT_EQ(host->Count(host->sounds, "slide"), 1);
}

namespace {

struct GlideRow {
  const char* name;
  int w, h;
  float x, y;        // where it starts
  int dx, dy;        // the drag; none: three pixels down and back
  float endX, endY;  // where it comes to rest
};
void PrintTo(const GlideRow& row, std::ostream* out) { *out << row.name; }

class BricksGlide : public BricksTest, public ::testing::WithParamInterface<GlideRow> {};

// Along x the grid lines from both limits coincide (123 + 67 k = 458 - 67 j);
// a brick 67 wide spans 66 pixels (half of it is 33), one 134 wide spans
// two cells exactly. Along y the lines from the upper limit 374 lie 11
// pixels below those from 95. The odd brick comes to rest with one edge or
// the other on a line, whichever it reaches first.
INSTANTIATE_TEST_SUITE_P(
    Rows, BricksGlide,
    ::testing::Values(GlideRow{"a_little_right_goes_back", 134, 67, 257, 128, 20, 0, 257, 128},
                      GlideRow{"past_the_middle_goes_on", 134, 67, 257, 128, 40, 0, 324, 128},
                      GlideRow{"just_short_of_the_middle_goes_back", 134, 67, 257, 128, 33, 0, 257, 128},
                      GlideRow{"a_tie_goes_right", 67, 67, 223, 128, 34, 0, 291, 128},
                      GlideRow{"short_of_the_tie_goes_left", 67, 67, 223, 128, 33, 0, 224, 128},
                      GlideRow{"a_little_left_comes_back", 67, 67, 290, 128, -20, 0, 291, 128},
                      GlideRow{"on_a_line_stays", 134, 67, 257, 128, 67, 0, 324, 128},
                      GlideRow{"two_lines_on_stays", 134, 67, 190, 128, 134, 0, 324, 128},
                      GlideRow{"at_the_right_limit_stays", 67, 67, 223, 128, 500, 0, 425, 128},
                      GlideRow{"at_the_left_limit_stays", 67, 67, 324, 128, -500, 0, 156, 128},
                      GlideRow{"a_tie_goes_down", 67, 67, 290, 195, 0, 6, 290, 207},
                      GlideRow{"short_of_the_tie_goes_up", 67, 67, 290, 195, 0, 5, 290, 195},
                      GlideRow{"at_the_bottom_limit_stays", 67, 67, 290, 195, 0, 500, 290, 341},
                      GlideRow{"on_a_line_of_the_upper_limit_stays", 67, 134, 290, 240, 0, 0, 290, 240}),
    [](const ::testing::TestParamInfo<GlideRow>& info) { return std::string(info.param.name); });

TEST_P(BricksGlide, AReleasedBrickGlidesToTheNearerLine) {
  const GlideRow& row = GetParam();
  AddBrick("BLOCK_1", ColumnX(0), RowY(3));
  AddBrick("BLOCK_2", row.x, row.y, row.w, row.h);
  Make();
  KelObject* brick = Object("BLOCK_2");
  if (row.dx == 0 && row.dy == 0) {
    game->MouseDown(ScreenX(row.x), ScreenY(row.y), 1);
    game->MouseMove(ScreenX(row.x), ScreenY(row.y + 3));
    game->MouseMove(ScreenX(row.x), ScreenY(row.y));
    game->MouseUp(ScreenX(row.x), ScreenY(row.y), 1);
    EXPECT_EQ(game->gliding, brick);
  } else {
    Drag(row.x, row.y, row.x + row.dx, row.y + row.dy);
  }
  Settle();
  EXPECT_EQ(brick->x, row.endX);
  EXPECT_EQ(brick->y, row.endY);
}

}  // namespace

TEST_F(BricksTest, TheTargetLeavesThroughTheExitByADragAndSolvesOnce) {
  AddBrick("BLOCK_1", ColumnX(0), RowY(0));
  Make();
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Push the marked brick out at the bottom.");
  Drag(ColumnX(0), RowY(0), ColumnX(0), RowY(0) + 500);
  EXPECT_EQ(Target()->y + 33, CBricks::kExitBottom);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(game->gliding, nullptr);
  // Solved, it takes no more drags.
  Drag(Target()->x, Target()->y, Target()->x, Target()->y - 200);
  EXPECT_EQ(Target()->y + 33, CBricks::kExitBottom);
  EXPECT_EQ(host->actions.size(), 1u);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

TEST_F(BricksTest, TheTargetGlidingToTheExitsEndSolves) {
  AddBrick("BLOCK_1", ColumnX(0), RowY(0));
  Make();
  Drag(ColumnX(0), RowY(0), ColumnX(0), RowY(0) + 309);  // its bottom at 470
  EXPECT_TRUE(host->actions.empty());
  Settle();
  EXPECT_EQ(Target()->y + 33, CBricks::kExitBottom);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

TEST_F(BricksTest, OutsideTheLeftColumnTheTargetStopsAtTheFrame) {
  AddBrick("BLOCK_1", ColumnX(1), RowY(0));
  Make();
  Drag(ColumnX(1), RowY(0), ColumnX(1), RowY(0) + 500);
  Settle();
  EXPECT_EQ(Target()->y + 33, CBricks::kBottom);
  EXPECT_TRUE(host->actions.empty());
}

// Part-way into the exit the walls are on both sides: the target moves only
// down or back up, whichever way the pointer goes first.
TEST_F(BricksTest, PartWayIntoTheExitTheTargetMovesOnlyUpAndDown) {
  AddBrick("BLOCK_1", ColumnX(0), RowY(0));
  AddBrick("BLOCK_2", ColumnX(2), RowY(3));
  Make();
  Drag(ColumnX(0), RowY(0), ColumnX(0), RowY(0) + 259);  // bottom at 420
  Settle();
  ASSERT_EQ(Target()->y + 33, 427) << "on the exit's grid, short of its end";
  EXPECT_TRUE(host->actions.empty());
  const float y = Target()->y;
  Drag(ColumnX(0), y, ColumnX(0) + 200, y);
  Settle();
  EXPECT_EQ(Target()->x, ColumnX(0));
  EXPECT_EQ(Target()->y, y);
  Drag(ColumnX(0), y, ColumnX(0), y + 100);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

TEST_F(BricksTest, WithoutTheSpringTheBoardTakesNothing) {
  flags.clear();
  AddBrick("BLOCK_1", ColumnX(0), RowY(0));
  Make();
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  Drag(ColumnX(0), RowY(0), ColumnX(0), RowY(0) + 500);
  EXPECT_EQ(Target()->y, RowY(0));
  EXPECT_TRUE(host->sounds.empty());
  Frame();
  EXPECT_EQ(PixelAt(ColumnX(0) + 200, RowY(0)).red, 0) << "no glow";
  host->flags.insert("SPRINGUSED");
  EXPECT_TRUE(game->CanSkip());
  game->Update(10);  // clock 0.1: the glow at sin(0.5) x 127 + 128
  Frame();
  EXPECT_GT(PixelAt(ColumnX(0) + 200, RowY(0)).red, 150);
}

TEST_F(BricksTest, ASkipSolvesAndLeavesTheBricksWhereTheyAre) {
  AddBrick("BLOCK_1", ColumnX(0), RowY(0));
  AddBrick("BLOCK_2", ColumnX(2), RowY(1));
  Make();
  Drag(ColumnX(2), RowY(1), ColumnX(2) + 67, RowY(1));
  Settle();
  EXPECT_FALSE(game->Skip());
  EXPECT_TRUE(host->actions.empty());  // the screen manager runs SOLVED and SKIP
  EXPECT_EQ(Object("BLOCK_2")->x, ColumnX(3));
  EXPECT_EQ(Target()->y, RowY(0));
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  Drag(ColumnX(0), RowY(0), ColumnX(0), RowY(0) + 500);
  EXPECT_EQ(Target()->y, RowY(0));
  EXPECT_TRUE(host->actions.empty());
}

TEST_F(BricksTest, QuickMovesSoundAtMostOnceASecond) {
  AddBrick("BLOCK_1", ColumnX(0), RowY(0));
  AddBrick("BLOCK_2", ColumnX(1), RowY(2));
  Make();
  game->Update(1);  // the sound's pause is over
  Drag(ColumnX(1), RowY(2), ColumnX(4), RowY(2), 30);
  EXPECT_EQ(host->Count(host->sounds, "wood_slide1"), 1);
  EXPECT_EQ(host->Count(host->sounds, "slide"), 1);
  Settle();
  Drag(ColumnX(4), RowY(2), ColumnX(1), RowY(2), 30);
  EXPECT_EQ(host->Count(host->sounds, "wood_slide1"), 1);
  for (int i = 0; i < 70; ++i) game->Update(1.6f);
  Drag(ColumnX(1), RowY(2), ColumnX(4), RowY(2), 30);
  EXPECT_EQ(host->Count(host->sounds, "wood_slide1"), 2);
}
