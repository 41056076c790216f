// The barn door: which blocks stop a dragged one (a table of lanes), the
// target let out only at the frame's free edge and only once, the board
// ended by the story, and the OK button, hit by its pixels and counted only
// for a press that began on it.
#include <gtest/gtest.h>

#include <ostream>

#include "minigames/CBarnDoor.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

struct Box {
  float x, y;
  int w, h;
};

class BarnDoorTest : public EngineTest::OpaqueBoardTest<CBarnDoor> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    strings["BARN_PUZZLE_INSTRUCTIONS"] = "Let the long block out.";
  }
  // The button's looks and its area, right of the frame.
  void AddButton() {
    Add("OK_HIGHLIGHT", 700, 500, 80, 40);
    Add("OK", 700, 500, 80, 40);
    Add("OK_PRESSED", 700, 500, 80, 40);
  }
  KelObject& AddBlock(const std::string& name, const Box& box) { return Add(name, box.x, box.y, box.w, box.h); }
};

struct LaneRow {
  const char* name;
  Box dragged, other;
  int lower, upper;
};
void PrintTo(const LaneRow& row, std::ostream* out) { *out << row.name; }

class BarnDoorLanes : public BarnDoorTest, public ::testing::WithParamInterface<LaneRow> {};

// A horizontal block 100 by 40 at (300, 200) spans y 180 to 220; a vertical
// one 40 by 120 at (300, 200) spans x 280 to 320.
INSTANTIATE_TEST_SUITE_P(
    Rows, BarnDoorLanes,
    ::testing::Values(LaneRow{"covering_ahead", {300, 200, 100, 40}, {420, 200, 40, 120}, 152, 400},
                      LaneRow{"covering_behind", {300, 200, 100, 40}, {200, 200, 40, 120}, 220, 497},
                      LaneRow{"overlap_over_6", {300, 200, 100, 40}, {420, 240, 40, 60}, 152, 400},
                      LaneRow{"overlap_of_6", {300, 200, 100, 40}, {420, 246, 40, 60}, 152, 497},
                      LaneRow{"touching", {300, 200, 100, 40}, {420, 250, 40, 60}, 152, 497},
                      LaneRow{"inside_the_lane", {300, 200, 100, 40}, {420, 200, 40, 20}, 152, 400},
                      LaneRow{"vertical_below", {300, 200, 40, 120}, {300, 350, 200, 30}, 67, 335},
                      LaneRow{"vertical_above", {300, 200, 40, 120}, {310, 100, 30, 40}, 120, 399},
                      LaneRow{"square_moves_vertically", {300, 200, 60, 60}, {300, 300, 100, 40}, 67, 280},
                      LaneRow{"square_beside_is_no_stop", {300, 200, 60, 60}, {420, 200, 100, 40}, 67, 399}),
    [](const ::testing::TestParamInfo<LaneRow>& info) { return std::string(info.param.name); });

TEST_P(BarnDoorLanes, TheBlocksInTheLaneSetTheLimits) {
  const LaneRow& row = GetParam();
  AddBlock("BLOCK_1", {900, 600, 100, 40});
  AddBlock("BLOCK_2", row.dragged);
  AddBlock("BLOCK_3", row.other);
  AddButton();
  Make();
  game->MouseMove(ScreenX(row.dragged.x), ScreenY(row.dragged.y));
  game->MouseDown(ScreenX(row.dragged.x), ScreenY(row.dragged.y), 1);
  ASSERT_EQ(game->dragged, Object("BLOCK_2"));
  EXPECT_EQ(game->range.lower, row.lower);
  EXPECT_EQ(game->range.upper, row.upper);
  // The block then moves freely between the limits, and no further.
  game->MouseMove(ScreenX(row.dragged.x + 1000), ScreenY(row.dragged.y + 1000));
  const bool horizontal = row.dragged.w > row.dragged.h;
  const KelObject* block = Object("BLOCK_2");
  if (horizontal) {
    EXPECT_EQ(block->x + row.dragged.w / 2, row.upper);
    EXPECT_EQ(block->y, row.dragged.y);
  } else {
    EXPECT_EQ(block->y + row.dragged.h / 2, row.upper);
    EXPECT_EQ(block->x, row.dragged.x);
  }
  game->MouseMove(ScreenX(row.dragged.x - 1000), ScreenY(row.dragged.y - 1000));
  EXPECT_EQ((horizontal ? block->x - row.dragged.w / 2 : block->y - row.dragged.h / 2), row.lower);
}

}  // namespace

// Out at the free edge, the story hears SOLVED once however long the block
// is pushed there; disabling the target ends the board.
TEST_F(BarnDoorTest, TheTargetAtTheFreeEdgeSolvesOnceAndTheStoryEndsTheBoard) {
  AddBlock("BLOCK_1", {250, 200, 100, 40});
  AddBlock("BLOCK_2", {250, 300, 40, 120});
  AddButton();
  Make();
  EXPECT_EQ(game->GetPanelOffset(), -20);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Let the long block out.");
  Drag(250, 200, 700, 200);
  EXPECT_EQ(Object("BLOCK_1")->x, 447);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->Count(host->sounds, "slide"), 1);
  Drag(447, 200, 300, 200);
  Drag(300, 200, 800, 200);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());

  // Until the story disables the target the board still takes input and shows its text.
  EXPECT_EQ(game->GetHelpText(), "Let the long block out.");
  Object("BLOCK_1")->state |= KelObject::kDisabled;
  EXPECT_EQ(game->GetHelpText(), "");
  Drag(250, 300, 250, 100);
  EXPECT_EQ(Object("BLOCK_2")->y, 300);
  EXPECT_EQ(game->dragged, nullptr);
}

TEST_F(BarnDoorTest, ABlockEndingAtTheEdgeKeepsTheTargetIn) {
  AddBlock("BLOCK_1", {250, 200, 100, 40});
  AddBlock("BLOCK_2", {477, 200, 40, 120});  // its right edge at 497
  AddButton();
  Make();
  Drag(250, 200, 700, 200);
  EXPECT_EQ(Object("BLOCK_1")->x, 407);
  EXPECT_TRUE(host->actions.empty());
  EXPECT_TRUE(game->CanSkip());
}

TEST_F(BarnDoorTest, OnlyADragOfMoreThan20PixelsSounds) {
  AddBlock("BLOCK_1", {250, 200, 100, 40});
  AddButton();
  Make();
  Drag(250, 200, 270, 220);
  EXPECT_EQ(host->Count(host->sounds, "slide"), 0);
  Drag(270, 200, 291, 200);
  EXPECT_EQ(host->Count(host->sounds, "slide"), 1);
}

// The button in a scene drawn 171 pixels to the left: every object, not
// only the blocks, goes back to its load position; the press must begin on
// the button, and while the pointer is over it no drag starts.
TEST_F(BarnDoorTest, TheButtonPutsEverythingBackForAPressThatBeganOnIt) {
  board->offsetX = -171;
  AddBlock("BLOCK_1", {250, 200, 100, 40});
  AddBlock("BLOCK_2", {350, 300, 40, 120});
  Add("lantern", 1000, 300, 40, 40);
  AddButton();
  Add("BLOCK_UNDER_OK", 700, 500, 100, 60);  // a block the button lies over
  Make();
  for (const char* look : {"ok_highlight", "ok", "ok_pressed"}) EXPECT_TRUE(Object(look)->hidden) << look;
  Drag(250, 200, 300, 200);
  Object("lantern")->x = 1100;
  const float moved = Object("BLOCK_1")->x;
  ASSERT_EQ(moved, 300);

  // Pressed on the button, released away from it: nothing.
  game->MouseMove(ScreenX(700), ScreenY(500));
  game->MouseDown(ScreenX(700), ScreenY(500), 1);
  EXPECT_EQ(game->dragged, nullptr) << "the button is over the block";
  EXPECT_EQ(host->Count(host->sounds, "BUTTON"), 1);
  game->MouseMove(ScreenX(1200), ScreenY(600));
  game->MouseUp(ScreenX(1200), ScreenY(600), 1);
  EXPECT_EQ(Object("BLOCK_1")->x, moved);
  // Pressed elsewhere, released over the button: nothing either.
  game->MouseMove(ScreenX(1200), ScreenY(600));
  game->MouseDown(ScreenX(1200), ScreenY(600), 1);
  game->MouseMove(ScreenX(700), ScreenY(500));
  game->MouseUp(ScreenX(700), ScreenY(500), 1);
  EXPECT_EQ(Object("BLOCK_1")->x, moved);
  // Where it would be without the offset, it is not the button.
  game->MouseMove(700, 500);
  game->MouseDown(700, 500, 1);
  game->MouseUp(700, 500, 1);
  EXPECT_EQ(Object("BLOCK_1")->x, moved);

  Click(700, 500);
  EXPECT_EQ(Object("BLOCK_1")->x, 250);
  EXPECT_EQ(Object("lantern")->x, 1000);
  EXPECT_TRUE(Object("block_under_ok")->mark);
  EXPECT_FALSE(Object("lantern")->mark);
  EXPECT_TRUE(host->actions.empty());
}

// A scene whose pictures are separate files has no atlas: the button is hit
// on its own picture.
TEST_F(BarnDoorTest, TheButtonOfASceneWithoutAnAtlasIsHitOnItsOwnPicture) {
  AddBlock("BLOCK_1", {250, 200, 100, 40});
  AddButton();
  board->atlas.reset();
  Object("ok")->ownImage.reset(EngineTest::PictureImage(renderer, 80, 40, std::vector<uint32_t>(80 * 40, 0xFFFFFFFFu)));
  Make();
  Object("BLOCK_1")->x = 300;
  Click(700, 500);
  EXPECT_EQ(host->Count(host->sounds, "BUTTON"), 1);
  EXPECT_EQ(Object("BLOCK_1")->x, 250);
}
