// Shared test helpers: a headless SDL window with a software renderer, a
// temporary folder, the log guard that fails a test on an unexpected error,
// and the few probes of a game folder, the script state and a game in
// progress that several fixtures share.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Color.h"

namespace Engine {
class Player;
class ScreenSelect;
}  // namespace Engine

namespace EngineTest {

// Inside its scope, logged errors and warnings are collected instead of failing the test.
class ExpectLog {
 public:
  ExpectLog();
  ~ExpectLog();
  const std::vector<std::string>& Messages() const { return messages_; }
  bool Contains(const std::string& fragment) const;

 private:
  std::vector<std::string> messages_;
};

// Inside its scope, info lines are collected (they never fail a test).
class InfoLog {
 public:
  InfoLog();
  ~InfoLog();
  const std::vector<std::string>& Messages() const { return messages_; }
  bool Contains(const std::string& fragment) const;

 private:
  std::vector<std::string> messages_;
};

// A fresh empty folder under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& contents) const;
  // The names of the entries directly inside, sorted.
  std::vector<std::string> Files() const;

 private:
  std::string path_;
};

// The per-user folder under a temporary folder for the lifetime of the
// object: the automatic save of a game writes the player's profile there.
class ScopedUserFolder {
 public:
  ScopedUserFolder();
  ~ScopedUserFolder();
  ScopedUserFolder(const ScopedUserFolder&) = delete;
  ScopedUserFolder& operator=(const ScopedUserFolder&) = delete;
  const std::string& Path() const { return home_.Path(); }
  std::string File(const std::string& name) const { return home_.File(name); }
  void Write(const std::string& name, const std::string& contents) const { home_.Write(name, contents); }

 private:
  TempDir home_;
  bool hadDataHome_ = false;
  std::string previousDataHome_;
};

// Enters a folder for the lifetime of the object.
class ScopedChdir {
 public:
  explicit ScopedChdir(const std::string& path);
  ~ScopedChdir();

 private:
  std::string previous_;
};

// SDL video with a hidden window and a software renderer (readable pixels).
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  Engine::Color PixelAt(int x, int y);

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int width = 1366, height = 768;
};

// "data/lua/common.lua" for test games: CheckGlobal as the sample game has it
// (a class table's function runs and answers 1, else 0), counting every
// question in the global table "checkglobal_asked" under "class.function".
extern const char* const kCheckGlobalLua;

// A file's bytes as they are on disk; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// Writes data/xml/<name>.xml into the game folder, wrapping the body in <resource>.
void WriteScene(const TempDir& game, const std::string& sceneName, const std::string& body);
// Writes data/lua/<name>.lua into the game folder.
void WriteScript(const TempDir& game, const std::string& sceneName, const std::string& lua);
// The value of a Lua expression in the running script state, as a number (0
// for anything else).
float Eval(const std::string& expression);
// How often the CheckGlobal of kCheckGlobalLua was asked for that function of
// that class table.
int Asked(const std::string& className, const std::string& functionName);

// Whether the game in progress has set the flag.
bool HasFlag(const Engine::Player& player, const std::string& flag);
// Runs frames until a screen change that waits for a fade to black or for a
// close-up's zoom-out has happened.
void Settle(Engine::ScreenSelect& screens);

// A texture of one solid colour (ARGB) for drawing tests.
SDL_Texture* SolidTexture(SDL_Renderer* renderer, int w, int h, uint32_t argb);

}  // namespace EngineTest
