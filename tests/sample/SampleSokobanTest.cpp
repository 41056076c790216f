// The sample story's store room: its box-pushing board read from the
// generated pictures, fitted to the screen, solved by clicks on its arrows,
// and the story going on from the gate through the store to the lamp room,
// with the clicks on the board passed on by the screen manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "framework/Graphics.h"
#include "minigames/CSokoban.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/SampleGameSupport.h"

using namespace Engine;

namespace {

// The level the pictures carry (sample/generator/SokobanPictures.cpp).
const std::vector<std::string> kPieces = {"#....S", "......", "...3..", ".412..", "C....T"};
const std::vector<std::string> kPlaces = {"......", "...3..", "..1...", "4...2.", "......"};
// A solution, by direction: up, right, up, down, left, left.
const int kSolution[] = {1, 2, 1, 3, 0, 0};

class SampleSokobanTest : public EngineTest::SampleGameTest {
 protected:
  void Frame(CSokoban& game) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    game.Draw(*g);
    g->EndFrame();
  }

  // One step of the solution as the player makes it: the pointer over the
  // arrow next to the figure, a press and a release (to the board itself, or
  // to the screen manager that shows it), then frames until the figure
  // stands still.
  void Step(CSokoban& game, int direction, ScreenSelect* screens = nullptr) {
    const int cell = game.Neighbour(game.figureCell, direction);
    ASSERT_GE(cell, 0);
    ASSERT_EQ(game.cells[cell].arrow, direction) << "no arrow on cell " << cell;
    const int x = static_cast<int>(game.CellScreenX(cell) + game.scene->offsetX);
    const int y = static_cast<int>(game.ArrowY(cell, direction) + game.scene->offsetY);
    if (screens) {
      screens->MouseMove(x, y);
      screens->MouseDown(x, y, 1);
      screens->MouseUp(x, y, 1);
    } else {
      game.MouseMove(x, y);
      game.MouseDown(x, y, 1);
      game.MouseUp(x, y, 1);
    }
    ASSERT_TRUE(game.MoveRunning());
    for (int frame = 0; frame < 100 && game.MoveRunning(); ++frame) {
      game.Update(1.6f);
      Frame(game);
    }
    ASSERT_FALSE(game.MoveRunning());
  }
};

}  // namespace

TEST_F(SampleSokobanTest, TheStoreRoomBoardIsReadFromItsPicturesAndSolvedByItsArrows) {
  KelFile store(app.get(), "lighthouse_store", false);
  ASSERT_TRUE(store.loaded);
  auto recording = std::make_unique<EngineTest::RecordingHost>();
  EngineTest::RecordingHost& host = *recording;
  CSokoban game(&store, std::move(recording));
  Frame(game);

  // The markers came through the JPEG exactly.
  ASSERT_EQ(game.gridWidth, 6);
  ASSERT_EQ(game.gridHeight, 5);
  std::vector<std::string> pieces(5, std::string(6, '.')), places = pieces;
  for (int index = 0; index < 30; ++index) {
    const CSokoban::Cell& cell = game.cells[index];
    char& piece = pieces[index / 6][index % 6];
    for (int n = 0; n < 4; ++n) {
      if (cell.obstacle[n]) piece = "#STC"[n];
      if (cell.box[n]) piece = static_cast<char>('1' + n);
      if (cell.place[n]) places[index / 6][index % 6] = static_cast<char>('1' + n);
    }
  }
  EXPECT_EQ(pieces, kPieces);
  EXPECT_EQ(places, kPlaces);
  EXPECT_EQ(game.figureCell, CSokoban::kStartCell);
  EXPECT_FALSE(game.cells[CSokoban::kStartCell].HasBox() || game.cells[CSokoban::kStartCell].wall);

  // The board and its arrows lie above the panel, in the wide screen and in
  // the narrow one, where the scene is drawn 171 pixels to the left.
  for (int index = 0; index < 30; ++index) {
    const int x = game.CellScreenX(index), y = game.CellScreenY(index);
    EXPECT_GE(x - 53 - 171, 0);
    EXPECT_LE(x + 53 - 171, 1024);
    EXPECT_LT(y + 37, 630);
    for (int d = 0; d < 4; ++d) EXPECT_GE(game.ArrowY(index, d) - 20, 0);
  }
  EngineTest::SaveScreenshot(renderer, width, height, Artifact("sample-store-room.bmp"));

  const int foundAfter[] = {1, 2, 3, 3, 3, 4};
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE(step);
    ASSERT_FALSE(game.IsSolved());
    Step(game, kSolution[step]);
    EXPECT_EQ(host.Count(host.sounds, "FOUND"), foundAfter[step]);
  }
  EXPECT_TRUE(game.IsSolved());
  EXPECT_EQ(host.actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host.Count(host.sounds, "SLIDE"), 4);
  EXPECT_EQ(host.Count(host.sounds, "WW"), 6);
  EngineTest::SaveScreenshot(renderer, width, height, Artifact("sample-store-room-solved.bmp"));
}

TEST_F(SampleSokobanTest, TheStoryGoesFromTheGateThroughTheStoreRoomToTheLampRoom) {
  MainMenu menu(app.get());
  menu.player = std::make_unique<Player>(app.get(), &menu);
  Player& player = *menu.player;
  player.StartGame(true, false);
  ScreenSelect& screens = *player.mScreenSelect;
  const int gate = screens.screens.IndexOfName("LIGHTHOUSE_GATE");
  const int store = screens.screens.IndexOfName("LIGHTHOUSE_STORE");
  const int lampRoom = screens.screens.IndexOfName("LAMP_ROOM");
  ASSERT_TRUE(gate >= 0 && store >= 0 && lampRoom >= 0);
  ScreenRecord* storeRecord = screens.screens.At(store);
  auto* game = dynamic_cast<CSokoban*>(storeRecord->puzzle.get());
  ASSERT_NE(game, nullptr) << "the store room's INIT makes its board";
  EXPECT_EQ(game->name, "sokoban");
  Player::Item* stairs = player.FindItem("store_stairs", storeRecord);
  ASSERT_NE(stairs, nullptr);
  ASSERT_NE(stairs->sceneObject, nullptr);
  EXPECT_TRUE(stairs->sceneObject->hidden);

  // A click, and the frames of the fade through black that a change
  // between two full screens waits for.
  auto click = [&player, &screens](Player::Item* item) {
    ASSERT_NE(item, nullptr);
    const int action = item->FindAction(7, "");
    ASSERT_GE(action, 0) << item->name;
    player.RunCommandList(item->actions[static_cast<size_t>(action)].commands, item, false);
    for (int frame = 0; frame < 500 && screens.pendingScreen != -1; ++frame) screens.Update(3.0f);
  };
  screens.ChangeScreen(gate);
  click(player.FindItem("lighthouse_door_open", screens.screens.At(gate)));
  ASSERT_EQ(screens.currentScreen, store);
  // The bar tells how the board is played.
  EXPECT_EQ(app->GetString("BLACKBARTEXT"), "SOKOBAN_PUZZLE_INSTRUCTIONS");

  // The stairs lead nowhere while the crates stand in the way.
  click(stairs);
  EXPECT_EQ(screens.currentScreen, store);

  // The board takes clicks once the fade from black is over.
  for (int frame = 0; frame < 500 && (screens.blackAlpha != 0 || screens.freezeTime > 0); ++frame) screens.Update(3.0f);
  Frame(*game);
  for (int direction : kSolution) {
    Step(*game, direction, &screens);
    if (HasFailure()) return;
  }
  EXPECT_TRUE(game->IsSolved());
  EXPECT_TRUE(std::count(player.SF.begin(), player.SF.end(), "CRATES_STACKED"));
  EXPECT_FALSE(stairs->sceneObject->hidden);
  EXPECT_FALSE(game->CanSkip());

  click(stairs);
  EXPECT_EQ(screens.currentScreen, lampRoom);
  EXPECT_TRUE(std::count(player.SF.begin(), player.SF.end(), "LAMP_ROOM_VISITED"));
}
