// The vertical scroll on a tall board built in memory: the offset eases to
// the bottom and stays, and it is the same for the main pass (after the
// screen manager has put the scene back at the top) and for the hit tests
// between frames, from the first one on.
#include <gtest/gtest.h>

#include "minigames/CVScroll.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

// A lamp 1200 pixels down the tall scene: 400 on the screen once scrolled.
constexpr float kLampX = 500, kLampY = 1200;

class VScrollTest : public EngineTest::OpaqueBoardTest<CVScroll> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    Add("lamp", kLampX, kLampY, 40, 40);
  }
  int Hit(int x, int y) { return board->FindObjectAt(x, y, 0, 0); }
};

TEST_F(VScrollTest, TheScrollStaysAtTheBottom) {
  Make();
  EXPECT_EQ(board->offsetY, -800) << "from the start";
  for (float dt : {1.6f, 3.0f, 1.0f, 2.2f}) game->Update(dt);
  EXPECT_EQ(game->value, 800);
  EXPECT_EQ(game->speed, 10);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

// As the screen manager draws: the offset back at 0, the effects' step, the
// scene's main pass, the board's drawing; the clicks come between frames.
TEST_F(VScrollTest, DrawingAndHitTestsUseOneOffset) {
  Make();
  EXPECT_EQ(Hit(kLampX, kLampY - 800), 0) << "before the first frame";
  for (int frame = 0; frame < 3; ++frame) {
    game->Update(1.6f);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    board->offsetY = 0;
    game->UpdateEffect(*g);
    board->Draw(g.get(), 0);
    g->EndFrame();
    EXPECT_EQ(PixelAt(kLampX, kLampY - 800), Color(255, 255, 255, 255)) << "drawn scrolled";
    EXPECT_EQ(PixelAt(kLampX, 300), Color(0, 0, 0, 255));
    game->Draw(*g);
    EXPECT_EQ(Hit(kLampX, kLampY - 800), 0) << "hit where it was drawn";
    EXPECT_EQ(Hit(kLampX, kLampY), -1);
  }
}

}  // namespace
