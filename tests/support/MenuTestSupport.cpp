/*
 * Sets up a throwaway game folder whose stub title scene appends its events to the Lua global
 * menu_events, and drives an application and its menu over it. Both are built on first use, so a
 * test can write more scenes and scripts before calling App or Menu. Tests send commands straight
 * to the menu, or call EnableFrames and reach it through the frame loop and MenuHost. Profiles
 * pass through PropertyStore and can be read back parsed or as raw records.
 */
#include "tests/support/MenuTestSupport.h"

#include <cstring>
#include <fstream>
#include <lua.hpp>

#include "app/DialogModal.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "framework/FrameLoop.h"
#include "framework/Globals.h"
#include "framework/WidgetManager.h"
#include "scene/KelFile.h"

namespace EngineTest {

namespace {

// The stub title screen: every menu event is noted.
const char* const kMenuLua = R"(
class_mainmenu = {}
menu_events = ""
local function note(name) menu_events = menu_events .. name .. " " end
function class_mainmenu._enter() note("enter") end
function class_mainmenu._startgame() note("startgame") end
function class_mainmenu._finishedgame() note("finishedgame") end
function class_mainmenu._difficultyselected() note("difficultyselected") end
)";

}  // namespace

void MenuHost::Update(float step) {
  ++frames;
  // Last frame's marks have to go before the script frame and the menu update, or they would still
  // stand during this one.
  if (Engine::GameApp* app = Engine::TheGame())
    for (Engine::KelFile* scene : app->sceneCache) scene->updatedThisFrame = false;
  Engine::UpdateScriptFrame(step);
  if (menu) menu->Update(step);
}

void MenuHost::Draw(Engine::Graphics& g) {
  if (menu) menu->Draw(g);
}

void MenuHost::MouseMove(int x, int y) {
  if (menu) menu->MouseMove(x, y);
}

void MenuHost::MouseDown(int x, int y, int clickCount) {
  if (menu) {
    // The move goes first so that the menu gets the press position even when the test sent no
    // move.
    menu->MouseMove(x, y);
    menu->MouseDown(x, y, clickCount);
  }
}

void MenuHost::MouseUp(int x, int y, int clickCount) {
  if (menu) menu->MouseUp(x, y, clickCount);
}

MenuTest::MenuTest() {
  game.Write("default.xml", "<variables><string name=\"PROD_NAME\" val=\"Menu Test\"/></variables>");
  game.Write("en/lang.xml", "<variables><string name=\"DEFAULT_PLAYER\" val=\"Player\"/></variables>");
  game.Write("data/lua/common.lua", kCheckGlobalLua);
  game.Write("data/lua/mainmenu.lua", kMenuLua);
  game.Write("data/xml/mainmenu.xml",
             "<resource><object><properties name=\"logo\" x=\"683\" y=\"100\"/>"
             "<frame x=\"0\" y=\"0\" w=\"10\" h=\"10\"/></object></resource>");
}

MenuTest::~MenuTest() = default;

void MenuTest::TearDown() {
  // The fixture owns host, so it leaves the widget manager before the delete; otherwise the
  // manager would keep a dangling pointer.
  if (host && app_) app_->widgetManager->RemoveWidget(host);
  delete host;
  host = nullptr;
  // The menu was given a raw pointer to the application, so it is destroyed first.
  menu_.reset();
  app_.reset();
  Engine::DialogModal::openModalCount = 0;
  if (framesEnabled_) {
    Engine::ResetFrameLoop();
    Engine::MainRenderer = nullptr;
  }
  SdlWindowTest::TearDown();
}

Engine::GameApp& MenuTest::App() {
  if (!app_) app_ = std::make_unique<Engine::GameApp>();
  return *app_;
}

Engine::MainMenu& MenuTest::Menu() {
  if (!menu_) {
    menu_ = std::make_unique<Engine::MainMenu>(&App());
    // EnableFrames makes the same link when the menu came first, so the two can be called in
    // either order.
    if (host) host->menu = menu_.get();
  }
  return *menu_;
}

void MenuTest::WriteScene(const std::string& sceneName, const std::string& body) const {
  EngineTest::WriteScene(game, sceneName, body);
}

void MenuTest::WriteScript(const std::string& sceneName, const std::string& lua) const {
  EngineTest::WriteScript(game, sceneName, lua);
}

void MenuTest::WriteUserFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(UserFile(name), std::ios::binary | std::ios::trunc);
  out << bytes;
}

void MenuTest::WriteProfile(int n, const std::string& name, const std::map<std::string, float>& numbers) {
  PropertyStore store;
  store.SetString("PROFILE_NAME", name);
  for (const auto& entry : numbers) store.SetFloat(entry.first, entry.second);
  WriteUserFile(Engine::StrFormat("%d.profile", n), store.Serialize());
}

PropertyStore MenuTest::ReadProfile(int n) {
  PropertyStore store;
  std::string bytes;
  if (Engine::ReadWholeFile(UserFile(Engine::StrFormat("%d.profile", n)), bytes) && !bytes.empty()) store.Parse(bytes);
  return store;
}

std::map<int, std::string> MenuTest::ListedFiles() {
  std::map<int, std::string> files;
  // Gaps do not end the search: with files 0 and 5 alone the map gets two entries. An empty file
  // counts as absent.
  for (int n = 0; n < 100; ++n) {
    std::string bytes;
    if (!Engine::ReadWholeFile(UserFile(Engine::StrFormat("%d.profile", n)), bytes) || bytes.empty()) continue;
    PropertyStore store;
    store.Parse(bytes);
    files[n] = store.GetString("PROFILE_NAME");
  }
  return files;
}

void MenuTest::Command(const std::string& command, const std::string& argument) {
  Menu().OnScriptEvent(command.c_str(), argument.c_str());
}

std::string MenuTest::TakeEvents() {
  std::string events = Text("menu_events");
  // Clearing after the read leaves just the new events for the next call. A first call may return
  // "enter startgame ", with the trailing space.
  Engine::RunScriptString("menu_events = ''");
  return events;
}

float MenuTest::Eval(const std::string& expression) {
  App();
  return EngineTest::Eval(expression);
}

std::string MenuTest::Text(const std::string& expression) {
  App();
  Engine::RunScriptString("probe_text = tostring(" + expression + ")");
  lua_State* state = Engine::ScriptState();
  lua_getglobal(state, "probe_text");
  size_t length = 0;
  const char* text = lua_tolstring(state, -1, &length);
  // Lua owns the characters and may free them after the pop, so they are copied before it.
  std::string result = text ? std::string(text, length) : std::string();
  lua_pop(state, 1);
  return result;
}

void MenuTest::EnableFrames() {
  framesEnabled_ = true;
  Engine::ResetFrameLoop();
  Engine::MainRenderer = renderer;
  Engine::WindowFocused = Engine::WindowVisible = true;
  Engine::FrameLoopHooks& hooks = Engine::GetFrameLoopHooks();
  // Time advances by 16 per reading, whatever the real clock does: the first two readings give
  // 1016 and 1032.
  hooks.getTicks = [this] { return clock_ += 16; };
  hooks.delay = [](uint32_t) {};
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  host = new MenuHost;
  App().widgetManager->AddWidget(host);
  if (menu_) host->menu = menu_.get();
}

bool MenuTest::Frame() { return Engine::RunFrame(); }

std::vector<std::string> RecordsOf(const PropertyStore& store) { return RecordsOfBytes(store.Serialize()); }

std::vector<std::string> MenuTest::ProfileRecords(int n) {
  std::string bytes;
  if (!Engine::ReadWholeFile(UserFile(Engine::StrFormat("%d.profile", n)), bytes)) return {};
  return RecordsOfBytes(bytes);
}

// Walks the store's layout: a 32-bit count of strings, each as key length byte, value length byte,
// key, value; then a 32-bit count of numbers, each as key length byte, key, four float bytes. With
// the one string A=hi, records start at 4 and the number count is at 4 + 2 + 1 + 2 = 9. Input
// under 8 bytes cannot hold both counts and gives an empty list.
std::vector<std::string> RecordsOfBytes(const std::string& bytes) {
  std::vector<std::string> records;
  if (bytes.size() < 8) return records;
  auto u32 = [&](size_t at) {
    uint32_t v = 0;
    // Lowest byte first. The cast to unsigned char keeps a byte such as 0xFF from being
    // sign-extended over the higher bits.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
  };
  size_t pos = 0;
  uint32_t strings = u32(pos);
  pos += 4;
  for (uint32_t i = 0; i < strings; ++i) {
    size_t k = static_cast<unsigned char>(bytes[pos]), v = static_cast<unsigned char>(bytes[pos + 1]);
    records.push_back(bytes.substr(pos + 2, k) + "=" + bytes.substr(pos + 2 + k, v));
    pos += 2 + k + v;
  }
  uint32_t numbers = u32(pos);
  pos += 4;
  for (uint32_t i = 0; i < numbers; ++i) {
    size_t k = static_cast<unsigned char>(bytes[pos]);
    uint32_t raw = u32(pos + 1 + k);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    // %g keeps six significant digits, so 1 prints as "1" but 1234567 as "1.23457e+06"; expected
    // records must be written that way.
    records.push_back(bytes.substr(pos + 1, k) + "=" + Engine::StrFormat("%g", value));
    pos += 1 + k + 4;
  }
  return records;
}

}  // namespace EngineTest
