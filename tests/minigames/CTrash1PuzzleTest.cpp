// Dragging in the close-up on boards built in memory, at the narrow screen's
// offset: the object keeps where it was held, the fixed circle and log stay,
// the invisible flag is the board's while dragging and the object's own
// again after, and the dragged object is drawn turned and clipped to the
// 640 by 480 close-up.
#include <gtest/gtest.h>

#include "minigames/CTrash1Puzzle.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

class Trash1Test : public EngineTest::OpaqueBoardTest<CTrash1Puzzle> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    board->offsetX = -171;
    board->offsetY = 30;
    Add("CIRCLE_3", 150, 150, 60, 60);
    Add("LOG", 300, 150, 100, 30);
    Add("stick", 400, 300, 60, 20);
    Add("pine_cone", 200, 350, 30, 30);
    Make();
  }
  void Press(float x, float y) {
    game->MouseMove(ScreenX(x), ScreenY(y));
    game->MouseDown(ScreenX(x), ScreenY(y), 1);
  }
  void MoveTo(float x, float y) { game->MouseMove(ScreenX(x), ScreenY(y)); }
  void Release(float x, float y) { game->MouseUp(ScreenX(x), ScreenY(y), 1); }
  void Frame() { DrawAlone(*game); }
};

// Taken off its centre, the stick moves by the pointer's motion only.
TEST_F(Trash1Test, TheDraggedObjectKeepsWhereItWasHeld) {
  Press(420, 305);
  ASSERT_EQ(game->dragged, Object("stick"));
  EXPECT_TRUE(Object("stick")->invisible) << "the board draws it now";
  MoveTo(450, 285);
  MoveTo(470, 265);
  EXPECT_EQ(Object("stick")->x, 450);
  EXPECT_EQ(Object("stick")->y, 260);
  Release(470, 265);
  EXPECT_EQ(game->dragged, nullptr);
  EXPECT_FALSE(Object("stick")->invisible);
  MoveTo(100, 100);
  EXPECT_EQ(Object("stick")->x, 450);
  EXPECT_EQ(host->sounds, (std::vector<std::string>{"wood_click", "wood_click"}));
  EXPECT_TRUE(host->actions.empty());
}

TEST_F(Trash1Test, TheCircleAndTheLogStay) {
  for (auto point : {std::make_pair(150.0f, 150.0f), std::make_pair(300.0f, 150.0f)}) {
    Press(point.first, point.second);
    EXPECT_EQ(game->dragged, nullptr);
    MoveTo(point.first + 40, point.second + 40);
    Release(point.first + 40, point.second + 40);
  }
  EXPECT_EQ(Object("CIRCLE_3")->x, 150);
  EXPECT_EQ(Object("LOG")->x, 300);
  EXPECT_FALSE(Object("CIRCLE_3")->invisible);
  EXPECT_TRUE(host->sounds.empty());
}

// An object the scene keeps invisible (still hit, never drawn by the scene)
// stays invisible once dropped; a second press while dragging lets go too.
TEST_F(Trash1Test, LetGoTheObjectGetsBackItsOwnInvisibleFlag) {
  Object("pine_cone")->invisible = true;
  Press(200, 350);
  ASSERT_EQ(game->dragged, Object("pine_cone"));
  MoveTo(220, 360);
  Release(220, 360);
  EXPECT_TRUE(Object("pine_cone")->invisible);
  Press(220, 360);
  ASSERT_EQ(game->dragged, Object("pine_cone"));
  game->MouseDown(ScreenX(220), ScreenY(360), 1);
  EXPECT_EQ(game->dragged, nullptr);
  EXPECT_TRUE(Object("pine_cone")->invisible);
  Press(400, 300);
  Release(400, 300);
  EXPECT_FALSE(Object("stick")->invisible);
}

// Turned, the stick is drawn as a quad, which the scene leaves out for
// invisible objects: the board still draws it, inside the close-up only.
TEST_F(Trash1Test, TheDraggedObjectIsDrawnTurnedAndClippedToTheCloseUp) {
  Object("stick")->angle = 90;
  Press(400, 300);
  Frame();
  EXPECT_EQ(PixelAt(ScreenX(400), ScreenY(320)), Color(255, 255, 255, 255)) << "standing upright";
  EXPECT_EQ(PixelAt(ScreenX(420), ScreenY(300)), Color(0, 0, 0, 255));
  EXPECT_TRUE(Object("stick")->invisible);
  // Half across the close-up's right edge (board x 640).
  MoveTo(640, 300);
  Frame();
  EXPECT_EQ(PixelAt(ScreenX(636), ScreenY(300)), Color(255, 255, 255, 255));
  EXPECT_EQ(PixelAt(ScreenX(643), ScreenY(300)), Color(0, 0, 0, 255)) << "clipped";
  Release(640, 300);
  Frame();
  EXPECT_EQ(PixelAt(ScreenX(636), ScreenY(300)), Color(0, 0, 0, 255)) << "let go, the board draws it no more";
}

}  // namespace
