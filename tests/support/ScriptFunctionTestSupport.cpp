/*
 * Gives script functions a complete but small world to act on. SetUp points the engine's global
 * renderer and graphics at objects of the fixture, and TearDown detaches the script bridge and
 * puts the old globals back. Scenes are assembled directly in memory, keeping their parallel
 * tables in step, while Run, Number, Text and IsNil execute Lua and read results through the
 * global probe_value. ShowMenu and StartGame add the title screen and the player when a test needs
 * them.
 */
#include "tests/support/ScriptFunctionTestSupport.h"

#include <lua.hpp>

#include "app/ScriptBridge.h"
#include "app/ScriptFunctions.h"
#include "framework/Globals.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"

namespace EngineTest {

void ScriptFunctionTest::SetUp() {
  SdlWindowTest::SetUp();
  // Written before the application is made below, because its scripts start from this file.
  dir.Write("data/lua/common.lua", kCheckGlobalLua);
  previousRenderer_ = Engine::MainRenderer;
  previousGraphics_ = Engine::MainGraphics;
  Engine::MainRenderer = renderer;
  app = std::make_unique<Engine::GameApp>();
  app->renderer = renderer;
  graphics.SetRenderer(renderer);
  // Each geometry flush is noted in call order, so a test can check which image was drawn and with
  // what count.
  graphics.onGeometryFlush = [this](const Engine::Image* image, int count) { flushes.push_back({image, count}); };
  Engine::MainGraphics = &graphics;
}

void ScriptFunctionTest::TearDown() {
  // The bridge holds pointers to things that are about to be destroyed, so they are cleared before
  // any owner goes.
  Engine::SetScriptGraphics(nullptr);
  Engine::SetScriptMainMenu(nullptr);
  Engine::SetScriptDialogOperations(Engine::DefaultScriptDialogOperations());
  Engine::SetScriptSoundEvents(nullptr);
  // Scenes and the game fire their "_destroy" scripts: the state must still be there.
  scenes.clear();
  menu.reset();
  app.reset();
  Engine::MainGraphics = previousGraphics_;
  Engine::MainRenderer = previousRenderer_;
  SdlWindowTest::TearDown();
}

Engine::KelObject& ScriptFunctionTest::AddObject(Engine::KelFile& scene, const std::string& name,
                                                 Engine::FrameRect frame) {
  auto object = std::make_unique<Engine::KelObject>(&scene);
  // All positions are taken from the table sizes before anything is pushed, so they name the slots
  // this object is about to fill. The third object of a MakeScene scene gets index 2 and frame 2,
  // and its firstFrame entry 2 leads to frameIndex entry 2, which holds 2. The casts limit a scene
  // to what an int16_t can count.
  const int k = static_cast<int>(scene.objects.size());
  object->name = name;
  object->index = k;
  object->number = static_cast<int16_t>(k);
  object->frame = static_cast<int16_t>(scene.frameRects.size());
  object->x = object->y = 100;
  scene.firstFrame.push_back(static_cast<int16_t>(scene.frameIndex.size()));
  scene.frameIndex.push_back(object->frame);
  scene.frameRects.push_back(frame);
  scene.nameTable.push_back(name);
  // The plain pointer stays good after the move below, since only ownership moves and not the
  // object. With a repeated name the map finds the latest object, while nameTable keeps both
  // entries.
  scene.nameMap[name] = object.get();
  scene.objects.push_back(std::move(object));
  return *scene.objects.back();
}

Engine::KelFile& ScriptFunctionTest::MakeScene(const std::string& name, const std::vector<std::string>& objectNames) {
  auto scene = std::make_unique<Engine::KelFile>(app.get(), name, false);
  // Marked as loaded by hand, with no images pending, because the scene has no description file
  // behind it.
  scene->loaded = true;
  scene->imagesPending = false;
  auto atlas = std::make_unique<Engine::MemoryImage>(64, 64);
  uint32_t* pixels = atlas->GetPixels();
  for (int i = 0; i < 64 * 64; ++i) pixels[i] = 0xFF808080u;
  atlas->CommitPixels();
  scene->atlas = std::move(atlas);
  for (size_t k = 0; k < objectNames.size(); ++k) {
    // Cells run six to a row: object 7 gets x = 10 and y = 10, so its rectangle is 10, 10, 20, 20.
    // Six rows fit as well, so up to 36 names stay inside the 64 by 64 atlas.
    const int16_t x = static_cast<int16_t>(10 * (k % 6)), y = static_cast<int16_t>(10 * (k / 6));
    AddObject(*scene, objectNames[k],
              Engine::FrameRect{x, y, static_cast<int16_t>(x + 10), static_cast<int16_t>(y + 10)});
  }
  scenes.push_back(std::move(scene));
  // The vector holds pointers, so this reference survives later MakeScene calls; it ends when
  // TearDown clears the scenes.
  return *scenes.back();
}

Engine::MemoryImage* ScriptFunctionTest::AddPicture(const std::string& name, int width, int height, uint32_t argb) {
  auto* picture = new Engine::MemoryImage(width, height);
  uint32_t* pixels = picture->GetPixels();
  for (int i = 0; i < width * height; ++i) pixels[i] = argb;
  picture->CommitPixels();
  app->imageCache.emplace_back(name, picture);
  return picture;
}

void ScriptFunctionTest::Run(const std::string& lua) { EXPECT_TRUE(Engine::RunScriptString(lua)) << lua; }

double ScriptFunctionTest::Number(const std::string& expression) {
  // The parentheses cut a call with several results down to its first one.
  Run("probe_value = (" + expression + ")");
  lua_State* L = Engine::ScriptState();
  lua_getglobal(L, "probe_value");
  int isNumber = 0;
  // Lua also converts numeric strings, so "3" passes as 3 here; anything else fails the
  // expectation and yields 0.
  double value = lua_tonumberx(L, -1, &isNumber);
  EXPECT_TRUE(isNumber) << expression << " is a " << luaL_typename(L, -1);
  lua_pop(L, 1);
  return value;
}

std::string ScriptFunctionTest::Text(const std::string& expression) {
  Run("probe_value = (" + expression + ")");
  lua_State* L = Engine::ScriptState();
  lua_getglobal(L, "probe_value");
  std::string value =
      lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "<" + std::string(luaL_typename(L, -1)) + ">";
  lua_pop(L, 1);
  return value;
}

bool ScriptFunctionTest::IsNil(const std::string& expression) {
  Run("probe_value = (" + expression + ")");
  lua_State* L = Engine::ScriptState();
  lua_getglobal(L, "probe_value");
  bool nil = lua_isnil(L, -1);
  lua_pop(L, 1);
  return nil;
}

void ScriptFunctionTest::WriteSceneFile(const std::string& name) {
  dir.Write(
      "data/xml/" + name + ".xml",
      R"(<resource><object><properties name="thing" x="10" y="10"/><frame x="0" y="0" w="4" h="4"/></object></resource>)");
}

void ScriptFunctionTest::ShowMenu() {
  // A second call keeps the existing menu and its recorded events, which lets StartGame call this
  // whether or not the test already did.
  if (menu) return;
  menu = std::make_unique<RecordingMenu>(app.get());
  Engine::SetScriptMainMenu(menu.get());
}

void ScriptFunctionTest::StartGame() {
  ShowMenu();
  menu->player = std::make_unique<Engine::Player>(app.get(), menu.get());
  // Made after the player is stored, because the screen manager is given a pointer to it.
  menu->player->mScreenSelect = std::make_unique<Engine::ScreenSelect>(app.get(), menu->player.get());
}

}  // namespace EngineTest
