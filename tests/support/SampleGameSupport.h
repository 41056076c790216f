// The built sample game run in-process on the test window's renderer: the
// real application from the game folder (the renderer it draws with is the
// process-wide one for the test's length), a drawing context at the logical
// size, a per-user folder of its own for the saved games, and, for the tests
// that play, the title screen with its Player and the frames and clicks of a
// game in progress.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "framework/Graphics.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "tests/support/TestSupport.h"

namespace EngineTest {

class SampleGameTest : public SdlWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The resource list and the shared pictures the title screen assigns.
  void LoadSharedPictures();
  // The title screen and its Player; the game is not started yet.
  void MakePlayer();
  Engine::ScreenSelect& Screens() { return *player->mScreenSelect; }
  // The story's screen of that name; null when there is none.
  ScreenRecord* Record(const std::string& screen) {
    return Screens().screens.At(Screens().screens.IndexOfName(screen));
  }

  // One frame of the game: update, then draw.
  void Frame();
  // Frames until the condition holds; false when it never does.
  bool FramesUntil(const std::function<bool()>& done);
  // The mouse as the Board passes it on (the script globals first): it moves
  // there, a frame shows what is under it, and it is pressed and released.
  void Click(int x, int y);

  // Where a screenshot of the test goes, for a person to look at.
  static std::string Artifact(const std::string& file);

  ScopedUserFolder userFolder;
  ScopedChdir in{GAME_DIR};
  std::unique_ptr<Engine::GameApp> app;
  std::unique_ptr<Engine::Graphics> g;
  std::unique_ptr<Engine::MainMenu> menu;
  Engine::Player* player = nullptr;

 private:
  SDL_Renderer* previousRenderer_ = nullptr;
};

}  // namespace EngineTest
