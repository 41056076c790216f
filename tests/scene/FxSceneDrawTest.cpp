// Effects drawn by the scene itself: the roots' mesh in place of the
// picture, sleep hiding the picture for the drawing only, the portal's bob
// about a fixed place, and the vial reading the flags of a real game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/Board.h"
#include "app/MainMenu.h"
#include "scene/CFxGlow.h"
#include "scene/CFxPortal.h"
#include "scene/CFxSparkles.h"
#include "scene/KelFx.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "tests/support/DrawTestSupport.h"

using namespace Engine;
using EngineTest::AddObject;
using EngineTest::ColourBounds;

namespace {

constexpr uint32_t kRed = 0xFFFF0000u;

// Draws a one-scene setup through the real scene code and checks the result by reading pixels
// back. The atlas is solid red and the background black, so the red area on screen shows where an
// object's picture landed, whatever frame it uses.
class FxSceneDrawTest : public EngineTest::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    g->SetTargetSize(width - 1, height - 1);  // one pixel per logical unit
    scene = MakeScene("fxdraw");
    scene->atlas.reset(EngineTest::PictureImage(renderer, 128, 128, std::vector<uint32_t>(128 * 128, kRed)));
  }
  // The scene owns an atlas image made with the renderer, so it is released before the base class
  // cleans up.
  void TearDown() override {
    scene.reset();
    DrawingTest::TearDown();
  }
  // Clears to black first, so red left by an earlier frame can't widen the measured bounds, then
  // runs pass 0 and pass 1 in that order.
  void DrawBothPasses() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    scene->Draw(g.get(), 0);
    scene->Draw(g.get(), 1);
  }
  // A width of 0 means that no red pixel was found, which is how a hidden picture is recognised.
  SDL_Rect RedBounds() { return ColourBounds(renderer, SDL_Rect{0, 0, 800, 600}, Color::FromArgb(kRed)); }

  std::unique_ptr<KelFile> scene;
};

}  // namespace

TEST_F(FxSceneDrawTest, RootsDrawTheMeshInPlaceOfThePicture) {
  KelObject& panel = AddObject(*scene, "panel", 300, 200, FrameRect{0, 0, 128, 128});
  panel.fx = CreateFx(&panel, "roots");
  panel.fx->SetParam("SCALE0");  // a still mesh: exactly where the picture would be
  std::vector<int> flushed;
  // Counts only batches that use the scene's atlas, so geometry drawn with other images doesn't
  // disturb the expected list.
  g->onGeometryFlush = [&](const Image* image, int count) {
    if (image == scene->atlas.get()) flushed.push_back(count);
  };
  DrawBothPasses();
  // The callback holds a reference to the local vector, so it is removed before that vector goes
  // out of scope.
  g->onGeometryFlush = nullptr;
  // A single batch of 8 triangles: 128 / 64 gives 2 cells a side, 4 cells of two triangles each. A
  // separately drawn picture must not add to it.
  EXPECT_EQ(flushed, std::vector<int>{8});  // 2 by 2 cells
  const SDL_Rect red = RedBounds();
  // The 128 wide panel is centred on x 300, so its left edge is 300 - 64 = 236.
  EXPECT_NEAR(red.x, 236, 1);
  EXPECT_NEAR(red.w, 128, 1);
  EXPECT_FLOAT_EQ(panel.alpha, 255);  // saved games and clicks see the object as it is
}

TEST_F(FxSceneDrawTest, SleepHidesThePictureOnlyForTheDrawing) {
  KelObject& sleeper = AddObject(*scene, "sleeper", 300, 200, FrameRect{0, 0, 40, 40});
  sleeper.fx = CreateFx(&sleeper, "SLEEP");
  sleeper.fx->Update(1);
  DrawBothPasses();
  EXPECT_EQ(RedBounds().w, 0);
  EXPECT_FALSE(sleeper.hidden);
  EXPECT_FLOAT_EQ(sleeper.alpha, 255);
  // The click search still finds the sleeper, because hiding it for the drawing leaves its own
  // state unchanged.
  EXPECT_EQ(scene->FindObjectAt(300, 200, 0, 0), sleeper.index);
}

TEST_F(FxSceneDrawTest, PortalBobsAboutTheObjectsOwnPlace) {
  KelObject& door = AddObject(*scene, "door", 300, 200, FrameRect{0, 0, 40, 40});
  door.fx = CreateFx(&door, "portal");
  for (int frame = 0; frame < 40; ++frame) {
    scene->updatedThisFrame = false;
    scene->Update(3);
    DrawBothPasses();
    // Checked after each frame, since a bob that was not undone would add up and make the door
    // drift.
    EXPECT_FLOAT_EQ(door.y, 200);
  }
  const float clock = static_cast<CFxPortal*>(door.fx.get())->clock;
  // The 40 high picture centred on y 200 has its top at 180, and the bob moves that between 170
  // and 190. The tolerance of 1 absorbs rounding to whole pixels.
  EXPECT_NEAR(RedBounds().y, static_cast<int>(180 + std::sin(clock) * 10), 1);
}

TEST_F(FxSceneDrawTest, VialReadsTheFlagsOfTheGameInProgressAndRunsItsSpell) {
  auto* board = new Board(&App());  // the application deletes it
  board->mainMenu = std::make_unique<MainMenu>(&App());
  Player* player = new Player(&App(), board->mainMenu.get());
  board->mainMenu->player.reset(player);
  player->mScreenSelect = std::make_unique<ScreenSelect>(&App(), player);
  Player::Item vialItem;
  vialItem.name = "VIAL";
  Player::Action finish;
  finish.name = "FINISH_SPELL";
  // The script clears the used and component flags itself; that returns the vial to idle, so it
  // doesn't brew again.
  Player::ParseScript("SET=SPELL_DONE;CLEAR=VIAL_USED_1;CLEAR=VIAL_COMPONENTS_1", finish.commands);
  vialItem.actions.push_back(finish);
  player->mItems.push_back(vialItem);
  player->SF = {"VIAL_SHAKE", "VIAL_USED_1", "VIAL_COMPONENTS_1"};

  KelObject& flask = AddObject(*scene, "flask", 300, 200, FrameRect{0, 0, 40, 40});
  flask.fx = CreateFx(&flask, "vial");
  flask.fx->Update(1);
  EXPECT_EQ(std::count(player->SF.begin(), player->SF.end(), "VIAL_SHAKE"), 0);
  // 80 updates of a tenth of a second make 8 seconds, enough to pass the roughly 7 seconds a brew
  // takes to reach its spell.
  for (int i = 0; i < 80; ++i) flask.fx->Update(10);
  EXPECT_EQ(std::count(player->SF.begin(), player->SF.end(), "SPELL_DONE"), 1);
  EXPECT_EQ(std::count(player->SF.begin(), player->SF.end(), "VIAL_USED_1"), 0);

  // The follow cursor goes where the screen manager saw the mouse.
  player->mScreenSelect->mouseX = 50;
  player->mScreenSelect->mouseY = 60;
  KelObject& pointer = AddObject(*scene, "pointer", 300, 300, FrameRect{0, 0, 10, 10});
  pointer.fx = CreateFx(&pointer, "follow_cursor");
  // The pointer is never updated here, so the drawing alone must move it from (300, 300) to the
  // mouse.
  DrawBothPasses();
  EXPECT_FLOAT_EQ(pointer.x, 50);
  EXPECT_FLOAT_EQ(pointer.y, 60);
}
