// A game folder and a per-user folder of the test's own, with an application
// whose title screen is a stub scene "MainMenu" that records the events it
// gets. Profiles are written and read in the per-user folder; frames can be
// run through the real frame loop, with a stand-in for the Board that hands
// them to the menu.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "app/PropertyStore.h"
#include "framework/Widget.h"
#include "tests/support/TestSupport.h"

namespace EngineTest {

// What the Board does with the menu each frame, and nothing else.
class MenuHost : public Engine::Widget {
 public:
  void Update(float step) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCount) override;
  void MouseUp(int x, int y, int clickCount) override;

  Engine::MainMenu* menu = nullptr;
  int frames = 0;
};

class MenuTest : public SdlWindowTest {
 protected:
  MenuTest();
  ~MenuTest() override;
  void TearDown() override;

  Engine::GameApp& App();
  Engine::MainMenu& Menu();
  void WriteScene(const std::string& sceneName, const std::string& body) const;
  void WriteScript(const std::string& sceneName, const std::string& lua) const;
  // A profile file made by hand: PROFILE_NAME and the given numbers.
  void WriteProfile(int n, const std::string& name, const std::map<std::string, float>& numbers = {});
  // The profile file's store; empty when it does not load.
  PropertyStore ReadProfile(int n);
  // A file of the per-user folder.
  std::string UserFile(const std::string& name) { return App().GetUserFolder() + name; }
  void WriteUserFile(const std::string& name, const std::string& bytes);
  // The records of a profile file in file order.
  std::vector<std::string> ProfileRecords(int n);
  // Profile numbers whose file holds a profile, with their names.
  std::map<int, std::string> ListedFiles();

  void Command(const std::string& command, const std::string& argument = "");
  // The events the stub menu scene got since the last call, space-separated.
  std::string TakeEvents();
  float Eval(const std::string& expression);
  std::string Text(const std::string& expression);

  // Frames through the real frame loop: a headless renderer, a clock that
  // never waits, and the menu hosted as the only widget.
  void EnableFrames();
  bool Frame();

  ScopedUserFolder home;
  TempDir game;
  ScopedChdir in{game.Path()};
  MenuHost* host = nullptr;

 private:
  bool framesEnabled_ = false;
  uint32_t clock_ = 1000;
  std::unique_ptr<Engine::GameApp> app_;
  std::unique_ptr<Engine::MainMenu> menu_;
};

// The records of store bytes in file order: first the strings, then the
// numbers, each as key=value (numbers printed with %g).
std::vector<std::string> RecordsOfBytes(const std::string& bytes);
// The records a store's Save would write.
std::vector<std::string> RecordsOf(const PropertyStore& store);

}  // namespace EngineTest
