/*
 * Runs a game in progress without its main loop. A test writes its scenes and scripts first, then
 * Start builds the application, menu, player and screen manager on top of the window's renderer,
 * and AddScreen turns the written scenes into screens. Frames and clicks go through the player,
 * and what the scripts did comes back through a Lua table of events that is read as one string.
 */
#include "tests/support/ScreenTestSupport.h"

#include <algorithm>
#include <lua.hpp>
#include <sstream>

#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "tests/support/AudioTestSupport.h"

namespace EngineTest {

namespace {
// log looks up the global events table at each call, so ClearEvents can simply put a new table in
// its place.
const char* const kCommonLua = R"(
events = {}
function log(text) events[#events + 1] = text end
function CheckGlobal(className, functionName)
  local class = _G[className]
  if type(class) == "table" and type(class[functionName]) == "function" then
    class[functionName]()
    return 1
  end
  return 0
end
)";
}  // namespace

void ScreenTest::SetUp() {
  SdlWindowTest::SetUp();
  dir.Write("data/lua/common.lua", kCommonLua);
}

void ScreenTest::TearDown() {
  Engine::DialogModal::openModalCount = 0;
  // The menu owns the player, and both were built with a pointer to the application, so they go
  // before it. The raw player pointer is not usable after this line.
  menu.reset();
  g.reset();
  app.reset();  // its pictures go before the renderer
  Engine::MainRenderer = previousRenderer_;
  SdlWindowTest::TearDown();
}

void ScreenTest::WriteScene(const std::string& sceneName, const std::string& body) const {
  EngineTest::WriteScene(dir, sceneName, body);
}

void ScreenTest::WriteScript(const std::string& sceneName, const std::string& lua) const {
  EngineTest::WriteScript(dir, sceneName, lua);
}

void ScreenTest::WriteLoggingScript(const std::string& sceneName, const std::string& events) const {
  std::string lua = "class_" + sceneName + " = {}\n";
  std::istringstream names(events);
  std::string event;
  // Names are split at white space. For scene "hall" and events "enter leave" the first turn adds:
  // function class_hall.enter() log("enter hall") end.
  while (names >> event)
    lua += "function class_" + sceneName + "." + event + "() log(\"" + event + " " + sceneName + "\") end\n";
  WriteScript(sceneName, lua);
}

void ScreenTest::WriteSound(const std::string& soundName) const {
  dir.Write("sounds/" + soundName + ".wav", WavBytes(441));
}

void ScreenTest::Start() {
  // Remembered on the first call only: a second Start would otherwise record the test's own
  // renderer as the one to put back.
  if (!started_) previousRenderer_ = Engine::MainRenderer;
  started_ = true;
  Engine::MainRenderer = renderer;
  app = std::make_unique<Engine::GameApp>();
  app->renderer = renderer;
  menu = std::make_unique<Engine::MainMenu>(app.get());
  menu->player = std::make_unique<Engine::Player>(app.get(), menu.get());
  player = menu->player.get();
  player->mScreenSelect = std::make_unique<Engine::ScreenSelect>(app.get(), player);
  Screens().inventoryScene = app->GetScene("items");
  g = std::make_unique<Engine::Graphics>();
  g->SetRenderer(renderer);
  g->SetTargetSize(width, height);
}

int ScreenTest::AddScreen(const std::string& sceneName) {
  ScreenRecord* record = Screens().AddScreen(sceneName, "");
  EXPECT_NE(record, nullptr) << sceneName;
  // The expectation above does not stop the test, so a missing record has to be caught before it
  // is used; the caller gets -1 instead of an index.
  if (!record) return -1;
  record->scene->selectByRect = true;
  const int index = Screens().screens.Count() - 1;
  player->LoadItems(sceneName, index);
  return index;
}

std::string ScreenTest::Events() {
  Engine::RunScriptString("events_text = table.concat(events, ', ')");
  lua_State* L = Engine::ScriptState();
  lua_getglobal(L, "events_text");
  // Copied into a std::string before the pop, because Lua may free its string once it is off the
  // stack. An empty log gives an empty string.
  std::string text = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
  lua_pop(L, 1);
  return text;
}

void ScreenTest::ClearEvents() { Engine::RunScriptString("events = {}"); }

float ScreenTest::Eval(const std::string& expression) { return EngineTest::Eval(expression); }

bool ScreenTest::HasFlag(const std::string& flag) const { return EngineTest::HasFlag(*player, flag); }

bool ScreenTest::Playing(const std::string& soundName) const {
  return std::find(app->playingNames.begin(), app->playingNames.end(), soundName) != app->playingNames.end();
}

void ScreenTest::ForgetSounds() { app->StopAllSounds(); }

void ScreenTest::Frame(float dt) {
  player->Update(dt);
  DrawFrame();
}

void ScreenTest::DrawFrame() {
  player->Draw(*g);
  g->EndFrame();
}

void ScreenTest::Settle() { EngineTest::Settle(Screens()); }

void ScreenTest::ClickAt(int x, int y, int button) {
  player->MouseMove(x, y);
  // Draws without an update, so no game time passes between the move and the press.
  DrawFrame();
  player->MouseDown(x, y, button);
  player->MouseUp(x, y, button);
}

}  // namespace EngineTest
