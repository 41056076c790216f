// Dragging in the circle on boards built in memory, at the narrow screen's
// offset: a table of pointer points and where the dragged centre goes
// (inside, outward onto the edge, sliding along it), the release, a fading
// object let go, and the dragged object drawn over the board.
#include <gtest/gtest.h>

#include <ostream>

#include "minigames/CTrashPuzzle.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

class TrashTest : public EngineTest::OpaqueBoardTest<CTrashPuzzle> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    board->offsetX = -171;
    board->offsetY = 20;
    Add("can", 200, 250, 40, 40);
    Add("leaf", 350, 300, 30, 30);
    Make();
  }
  void Press(float x, float y) {
    game->MouseMove(ScreenX(x), ScreenY(y));
    game->MouseDown(ScreenX(x), ScreenY(y), 1);
  }
  void MoveTo(float x, float y) { game->MouseMove(ScreenX(x), ScreenY(y)); }
};

struct CircleCase {
  const char* name;
  float pointerX, pointerY;
  float x, y;  // the dragged centre
};
void PrintTo(const CircleCase& row, std::ostream* out) { *out << row.name; }

class TrashCircle : public TrashTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(TrashCircle, TheDraggedCentreStaysInsideTheCircle) {
  const CircleCase& row = GetParam();
  Press(200, 250);
  ASSERT_EQ(game->dragged, Object("can"));
  MoveTo(row.pointerX, row.pointerY);
  EXPECT_NEAR(Object("can")->x, row.x, 0.01);
  EXPECT_NEAR(Object("can")->y, row.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Points, TrashCircle,
                         ::testing::Values(CircleCase{"inside", 300, 320, 300, 320},
                                           CircleCase{"on_the_edge", 480, 275, 480, 275},
                                           CircleCase{"outward_right", 700, 275, 480, 275},
                                           CircleCase{"outward_down", 275, 900, 275, 480},
                                           CircleCase{"outward_aslant", 575, 675, 398, 439},
                                           CircleCase{"outward_up_left", -25, -125, 152, 111}),
                         [](const ::testing::TestParamInfo<CircleCase>& info) { return std::string(info.param.name); });

// Dragged outward, the object stops on the edge and slides along it with
// the pointer; let go, it stays.
TEST_F(TrashTest, AnObjectDraggedOutwardSlidesAlongTheEdge) {
  Press(200, 250);
  for (int step = 0; step <= 8; ++step) {
    MoveTo(275 + 600.0f * (step - 4) / 4, 900);
    const float dx = Object("can")->x - 275, dy = Object("can")->y - 275;
    EXPECT_NEAR(dx * dx + dy * dy, 205.0f * 205, 1) << step;
  }
  game->MouseUp(0, 0, 1);
  EXPECT_EQ(game->dragged, nullptr);
  const float x = Object("can")->x;
  MoveTo(300, 300);
  EXPECT_EQ(Object("can")->x, x);
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_TRUE(host->actions.empty());
}

// Hidden with a fade while dragged, the object is let go at the next move.
TEST_F(TrashTest, AnObjectThatFadesIsLetGo) {
  Press(350, 300);
  ASSERT_EQ(game->dragged, Object("leaf"));
  Object("leaf")->Hide(true);
  board->Update(1.6f);
  ASSERT_LT(Object("leaf")->alpha, 255);
  MoveTo(320, 310);
  EXPECT_EQ(game->dragged, nullptr);
  EXPECT_EQ(Object("leaf")->x, 320) << "the last move still took it";
  MoveTo(250, 250);
  EXPECT_EQ(Object("leaf")->x, 320);
}

TEST_F(TrashTest, APressOnNothingTakesNothing) {
  Press(450, 450);
  EXPECT_EQ(game->dragged, nullptr);
  MoveTo(200, 250);
  EXPECT_EQ(Object("can")->x, 200);
}

// Over everything: the dragged object is drawn once more by the board.
TEST_F(TrashTest, TheDraggedObjectIsDrawnOverTheBoard) {
  auto frame = [this]() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    game->Draw(*g);
    g->EndFrame();
  };
  frame();
  EXPECT_EQ(PixelAt(ScreenX(350), ScreenY(300)), Color(0, 0, 0, 255)) << "nothing dragged, nothing drawn";
  Press(350, 300);
  MoveTo(300, 260);
  frame();
  EXPECT_EQ(PixelAt(ScreenX(300), ScreenY(260)), Color(255, 255, 255, 255));
  EXPECT_EQ(PixelAt(ScreenX(350), ScreenY(300)), Color(0, 0, 0, 255));
}

}  // namespace
