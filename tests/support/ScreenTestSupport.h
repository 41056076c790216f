// A game in progress over screens described by the test: scene descriptions
// and scripts written into a temporary game folder, loaded through the real
// screen manager and the Player's story loader, with a common.lua whose log
// function records events in order, and a drawing context on a software
// renderer so that frames can be drawn before clicks.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/DialogModal.h"
#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "framework/Graphics.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "tests/support/TestSupport.h"

namespace EngineTest {

class ScreenTest : public SdlWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes data/xml/<name>.xml, wrapping the body in <resource>.
  void WriteScene(const std::string& sceneName, const std::string& body) const;
  void WriteScript(const std::string& sceneName, const std::string& lua) const;
  // A scene script whose events log "<event> <scene>" for each event named.
  void WriteLoggingScript(const std::string& sceneName, const std::string& events) const;
  // A sound file "sounds/<name>.wav" that the sound manager can load.
  void WriteSound(const std::string& soundName) const;

  // The application, the game and its screen manager, once the files are written.
  void Start();
  // A screen from its written description (pictures are not needed: its
  // objects are picked by their rectangles), with its items loaded.
  int AddScreen(const std::string& sceneName);
  Engine::ScreenSelect& Screens() { return *player->mScreenSelect; }
  ScreenRecord& Record(int screen) { return *Screens().screens.At(screen); }
  Engine::KelFile& SceneOf(int screen) { return *Record(screen).scene; }
  Engine::Player::Item* ItemOf(int screen, const std::string& itemName) {
    return player->FindItem(itemName, &Record(screen));
  }

  // The events logged so far, joined by ", ", and a fresh log.
  std::string Events();
  void ClearEvents();
  float Eval(const std::string& expression);
  bool HasFlag(const std::string& flag) const;
  bool Playing(const std::string& soundName) const;
  void ForgetSounds();

  // One frame: update, then draw.
  void Frame(float dt = 1.0f);
  void DrawFrame();
  // Runs frames until a change that waits for a fade or a zoom-out happened.
  void Settle();
  // A press and release at the point, after a frame drawn with the mouse there.
  void ClickAt(int x, int y, int button = 1);

  ScopedUserFolder userFolder;
  TempDir dir;
  ScopedChdir in{dir.Path()};
  std::unique_ptr<Engine::GameApp> app;
  std::unique_ptr<Engine::MainMenu> menu;
  Engine::Player* player = nullptr;
  std::unique_ptr<Engine::Graphics> g;

 private:
  SDL_Renderer* previousRenderer_ = nullptr;
  bool started_ = false;
};

}  // namespace EngineTest
