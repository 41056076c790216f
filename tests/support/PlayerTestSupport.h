// A game in progress over scenes built by hand: screens with named objects,
// items with scripts bound to them, and a script state for the flags the
// scripts keep.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/DialogModal.h"
#include "app/GameApp.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "tests/support/TestSupport.h"

namespace EngineTest {

// Builds the game from the outside in: AddScreen gives an index, AddItem puts an item on that
// screen, AddAction hangs an action on the item. Scripts are bound as they are added, so the
// objects they name should be in the scene by then.
class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<Engine::GameApp>();
    // No menu stands behind this player, hence the null. The screen list comes after it because it
    // takes the player's pointer.
    player = std::make_unique<Engine::Player>(app.get(), nullptr);
    player->mScreenSelect = std::make_unique<Engine::ScreenSelect>(app.get(), player.get());
  }
  void TearDown() override {
    Engine::DialogModal::openModalCount = 0;
    // The player holds a raw pointer to the application and so goes first.
    player.reset();
    app.reset();
  }

  Engine::ScreenSelect& Screens() { return *player->mScreenSelect; }

  void Settle() { EngineTest::Settle(Screens()); }

  // A screen whose scene holds the objects, all visible; returns its index.
  int AddScreen(const std::string& name, std::initializer_list<const char*> objectNames,
                const std::string& parent = "") {
    auto scene = std::make_unique<Engine::KelFile>(app.get(), name, false);
    // Marked by hand, since the scene is filled here and not read from a file.
    scene->loaded = true;
    for (const char* objectName : objectNames) AddObject(*scene, objectName);
    auto record = std::make_unique<ScreenRecord>(Engine::ToUpper(name), parent);
    record->scene = std::move(scene);
    Screens().screens.Append(std::move(record));
    // Append puts the record last, so its index is the new count less one: 0 for the first screen.
    return Screens().screens.Count() - 1;
  }

  static Engine::KelObject* AddObject(Engine::KelFile& scene, const std::string& name) {
    auto object = std::make_unique<Engine::KelObject>(&scene);
    object->name = Engine::ToLower(name);
    object->index = static_cast<int>(scene.objects.size());
    object->number = static_cast<int16_t>(scene.objects.size());
    // The map keeps a raw pointer, taken before the move below empties the unique_ptr. It stays
    // valid when the vector grows, because the object itself does not move.
    scene.nameMap[object->name] = object.get();
    scene.objects.push_back(std::move(object));
    return scene.objects.back().get();
  }

  Engine::KelFile* SceneOf(int screen) { return Screens().screens.At(screen)->scene.get(); }
  Engine::KelObject* Object(int screen, const std::string& name) { return SceneOf(screen)->FindObject(name); }

  // An item of the screen (-1: a global item) with its script parsed and bound.
  Engine::Player::Item& AddItem(int screen, const std::string& name, const std::string& script = "") {
    Engine::Player::ItemList* items = player->ItemsOfScreen(screen);
    Engine::Player::Item item;
    item.name = name;
    item.ownerScreen = screen;
    // The item is tied to the scene object of the same name; a global item has no scene to search.
    if (screen != -1) item.sceneObject = SceneOf(screen)->FindObject(name);
    Engine::Player::ParseScript(script.c_str(), item.commands);
    player->BindCommandTargets(item.commands, screen);
    items->push_back(std::move(item));
    return items->back();
  }

  Engine::Player::Action& AddAction(Engine::Player::Item& item, const std::string& name, const std::string& script) {
    Engine::Player::Action action;
    action.name = name;
    action.code = Engine::Player::CommandCode(name);
    Engine::Player::ParseScript(script.c_str(), action.commands);
    // Binding follows the item's owner, so an action of a global item is bound with -1.
    player->BindCommandTargets(action.commands, item.ownerScreen);
    item.actions.push_back(std::move(action));
    return item.actions.back();
  }

  // Runs a script as the item's (or, without one, as a script of the screen).
  bool Run(const std::string& script, Engine::Player::Item* item, int screen, bool quiet = true) {
    std::vector<ScriptCommand> commands;
    Engine::Player::ParseScript(script.c_str(), commands);
    // A given item overrides the screen argument: for an item of screen 2, passing 0 still binds
    // to 2.
    player->BindCommandTargets(commands, item ? item->ownerScreen : screen);
    return player->RunCommandList(commands, item, quiet);
  }

  bool HasFlag(const std::string& flag) const { return EngineTest::HasFlag(*player, flag); }

  // An object that is fading out already counts as gone, although its hidden flag may still be
  // false.
  static bool Shown(const Engine::KelObject* object) {
    return !object->hidden && !object->invisible && (object->state & Engine::KelObject::kFadingOut) == 0;
  }

  // Declaration order matters: the folder must exist before in enters it, and destruction runs in
  // reverse.
  TempDir dir;
  ScopedChdir in{dir.Path()};
  std::unique_ptr<Engine::GameApp> app;
  std::unique_ptr<Engine::Player> player;
};

}  // namespace EngineTest
