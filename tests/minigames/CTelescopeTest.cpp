// The telescope on boards built in memory, at the narrow screen's offset:
// each button pans its way while held and shows pressed, a second button
// and a press on nothing are ignored, the picture's own size bounds the
// panning (also a picture too small to cover the view), and the spot solves
// once, with or without a picture of its own.
#include <gtest/gtest.h>

#include <ostream>

#include "minigames/CTelescope.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

// The buttons stand to the right of the view, a released and a pressed
// picture on each spot.
struct Button {
  const char* released;
  const char* pressed;
  float x, y;
};
const Button kButtons[4] = {
    {"UU", "UP", 800, 100}, {"DU", "DP", 800, 300}, {"RU", "RP", 900, 200}, {"LU", "LP", 700, 200}};
constexpr float kStartX = 500, kStartY = 250;

class TelescopeTest : public EngineTest::OpaqueBoardTest<CTelescope> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    board->offsetX = -171;
    Add("WALL", kStartX, kStartY, 40, 40);
    for (const Button& button : kButtons) {
      Add(button.released, button.x, button.y, 40, 40);
      Add(button.pressed, button.x, button.y, 40, 40);
    }
  }
  // The panned picture's own picture, of that size.
  void GiveWallAPicture(int w, int h) {
    Object("WALL")->ownImage.reset(EngineTest::PictureImage(renderer, w, h, std::vector<uint32_t>(size_t(w) * h)));
  }
  void Press(int direction) {
    const Button& button = kButtons[direction];
    game->MouseMove(ScreenX(button.x), ScreenY(button.y));
    game->MouseDown(ScreenX(button.x), ScreenY(button.y), 1);
  }
  void Release() { game->MouseUp(0, 0, 1); }
  // The pressed picture shown (fading in), the released one gone.
  bool ShowsPressed(int direction) {
    return !Object(kButtons[direction].pressed)->hidden && Object(kButtons[direction].released)->hidden;
  }
  // The released picture back whole, the pressed one gone.
  bool ShowsReleased(int direction) {
    KelObject* released = Object(kButtons[direction].released);
    return !released->hidden && released->alpha == 255 && !(released->state & KelObject::kFadingOut) &&
           Object(kButtons[direction].pressed)->hidden;
  }
};

TEST_F(TelescopeTest, ThePressedPicturesStartHidden) {
  Make();
  for (int d = 0; d < 4; ++d) {
    EXPECT_TRUE(Object(kButtons[d].pressed)->hidden) << kButtons[d].pressed;
    EXPECT_FALSE(Object(kButtons[d].released)->hidden) << kButtons[d].released;
  }
  EXPECT_EQ(game->direction, -1);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

struct PanCase {
  int direction;
  float dx, dy;  // the picture's move in ten updates of 1.6
};
void PrintTo(const PanCase& row, std::ostream* out) { *out << kButtons[row.direction].released; }

class TelescopePans : public TelescopeTest, public ::testing::WithParamInterface<PanCase> {};

TEST_P(TelescopePans, EachButtonPansItsWayWhileHeld) {
  const PanCase& row = GetParam();
  Make();
  Press(row.direction);
  EXPECT_EQ(game->direction, row.direction);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"telescope"});
  EXPECT_TRUE(ShowsPressed(row.direction));
  Updates(10);
  EXPECT_FLOAT_EQ(game->wall->x, kStartX + row.dx);
  EXPECT_FLOAT_EQ(game->wall->y, kStartY + row.dy);
  // A second button is ignored while one is held.
  Press((row.direction + 1) % 4);
  EXPECT_EQ(game->direction, row.direction);
  EXPECT_EQ(host->sounds.size(), 1u);
  Release();
  EXPECT_EQ(game->direction, -1);
  for (int d = 0; d < 4; ++d) EXPECT_TRUE(ShowsReleased(d)) << d;
  Updates(10);
  EXPECT_FLOAT_EQ(game->wall->x, kStartX + row.dx) << "let go, the view stays";
  EXPECT_TRUE(host->actions.empty());
}

// Pressed and let go before a frame passes, the button comes back whole.
TEST_F(TelescopeTest, AQuickClickLeavesTheButtonWhole) {
  Make();
  Press(2);
  Release();
  board->Update(1.6f);
  EXPECT_TRUE(ShowsReleased(2));
  for (int frame = 0; frame < 100; ++frame) board->Update(1.6f);
  EXPECT_TRUE(ShowsReleased(2));
}

INSTANTIATE_TEST_SUITE_P(Buttons, TelescopePans,
                         ::testing::Values(PanCase{0, 0, 24}, PanCase{1, 0, -24}, PanCase{2, -24, 0},
                                           PanCase{3, 24, 0}),
                         [](const ::testing::TestParamInfo<PanCase>& info) {
                           return std::string(kButtons[info.param.direction].released);
                         });

// A press on nothing names no object: no direction, no sound.
TEST_F(TelescopeTest, APressBesideTheButtonsDoesNothing) {
  Make();
  game->MouseDown(ScreenX(1200), ScreenY(600), 1);
  EXPECT_EQ(game->direction, -1);
  EXPECT_TRUE(host->sounds.empty());
  game->MouseDown(ScreenX(kStartX), ScreenY(kStartY), 1);  // the picture itself
  EXPECT_EQ(game->direction, -1);
  EXPECT_TRUE(host->sounds.empty());
}

struct BoundCase {
  int w, h;
  int direction;
  float x, y;  // where a long hold leaves the picture
};
void PrintTo(const BoundCase& row, std::ostream* out) {
  *out << row.w << "x" << row.h << " " << kButtons[row.direction].released;
}

class TelescopeBounds : public TelescopeTest, public ::testing::WithParamInterface<BoundCase> {};

// The picture always covers the 640 by 480 view; one that cannot (its
// bounds cross) stands on the far bound, its right and bottom edges on the
// view's.
TEST_P(TelescopeBounds, ThePictureStopsAtItsEdges) {
  const BoundCase& row = GetParam();
  GiveWallAPicture(row.w, row.h);
  Make();
  Press(row.direction);
  Updates(400);
  EXPECT_FLOAT_EQ(game->wall->x, row.x);
  EXPECT_FLOAT_EQ(game->wall->y, row.y);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TelescopeBounds,
                         ::testing::Values(BoundCase{1000, 600, 0, kStartX, 300}, BoundCase{1000, 600, 1, kStartX, 180},
                                           BoundCase{1000, 600, 2, 140, kStartY}, BoundCase{1000, 600, 3, 500, kStartY},
                                           BoundCase{400, 300, 0, 440, 330}, BoundCase{400, 300, 3, 440, 330}));

// Held toward the spot, the view solves the board once it comes within 100
// pixels, and keeps panning after.
TEST_F(TelescopeTest, TheSpotSolvesOnceAndPanningGoesOn) {
  GiveWallAPicture(1920, 600);
  Object("WALL")->x = 840;
  Object("WALL")->y = 300;
  Make();
  Press(3);
  int updates = 0;
  for (; !game->IsSolved() && updates < 200; ++updates) game->Update(1.6f);
  EXPECT_TRUE(game->IsSolved());
  // (958 - x)^2 + 67^2 < 10000 first at x > 883.8.
  EXPECT_GT(game->wall->x, 883.8f);
  EXPECT_LT(game->wall->x, 883.8f + 2.4f);
  Updates(100);
  EXPECT_FLOAT_EQ(game->wall->x, 960) << "on to the picture's edge";
  Release();
  Press(2);
  Updates(10);
  EXPECT_LT(game->wall->x, 960);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

// Without a picture of its own there are no bounds, but the spot still counts.
TEST_F(TelescopeTest, WithoutItsOwnPictureTheSpotStillCounts) {
  Object("WALL")->x = CTelescope::kSpotX - 150;
  Object("WALL")->y = CTelescope::kSpotY;
  Make();
  Press(3);
  Updates(100);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_NEAR(game->wall->x, CTelescope::kSpotX - 150 + 240, 0.01) << "unbounded";
}

}  // namespace
