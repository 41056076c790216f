// The script functions under test: an application with its script state in
// a game folder of the test's own, a software renderer for pictures, a
// drawing context that records its geometry calls, and scenes built in
// memory whose objects are cut from a small atlas.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "scene/KelFile.h"
#include "tests/support/TestSupport.h"

namespace EngineTest {

// The title screen as the scripts reach it: it only remembers what cmd told it.
class RecordingMenu : public Engine::MainMenu {
 public:
  explicit RecordingMenu(Engine::GameApp* application) : MainMenu(application) {}
  void OnScriptEvent(const char* command, const char* argument) override {
    events.push_back(std::string(command) + "|" + argument);
  }
  std::vector<std::string> events;
};

class ScriptFunctionTest : public SdlWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A scene owned by the test (not in the application's cache) with one
  // object per name, each cut from its own 10 by 10 cell of a 64 by 64 atlas
  // (object k from x = 10 k of the top rows), all at (100, 100).
  Engine::KelFile& MakeScene(const std::string& name, const std::vector<std::string>& objectNames);
  static Engine::KelObject& AddObject(Engine::KelFile& scene, const std::string& name, Engine::FrameRect frame);
  // A description of one object, so that the application loads the scene by name.
  void WriteSceneFile(const std::string& name);
  // A picture of one colour under the name in the application's image cache.
  Engine::MemoryImage* AddPicture(const std::string& name, int width, int height, uint32_t argb);

  void Run(const std::string& lua);
  double Number(const std::string& expression);
  std::string Text(const std::string& expression);
  bool IsNil(const std::string& expression);
  // A title screen reached by the scripts, without and with a running game.
  void ShowMenu();
  void StartGame();

  TempDir dir;
  ScopedChdir in{dir.Path()};
  std::unique_ptr<Engine::GameApp> app;
  std::unique_ptr<RecordingMenu> menu;
  Engine::Graphics graphics;
  struct Flush {
    const Engine::Image* image;
    int triangles;
  };
  std::vector<Flush> flushes;
  std::vector<std::unique_ptr<Engine::KelFile>> scenes;

 private:
  SDL_Renderer* previousRenderer_ = nullptr;
  Engine::Graphics* previousGraphics_ = nullptr;
};

}  // namespace EngineTest
