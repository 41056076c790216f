// The script functions for the cursor, dialogs and commands: opening and
// closing dialogs, the Player's command words, the console and the engine
// commands by name that also reach the title screen.
#include <memory>
#include <string>
#include <vector>

#include "app/Board.h"
#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "app/ScriptArgs.h"
#include "app/ScriptBridge.h"
#include "app/ScriptFunctions.h"
#include "framework/FileLayer.h"
#include "framework/SystemHelpers.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {

ScreenSelect* Screens() {
  Player* player = ScriptPlayer();
  return player ? player->mScreenSelect.get() : nullptr;
}

bool StartsWithIgnoreCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix) == 0;
}

// --- cmd ---------------------------------------------------------------------

void PlayAnimation(const std::string& animationName) {
  if (KelFile* scene = ScriptScene()) {
    for (size_t i = 0; i < scene->objects.size(); ++i) {
      KelObject* object = scene->objects[i].get();
      for (size_t k = 0; k < object->animations.size(); ++k)
        if (EqualsIgnoreCase(object->animations[k].name, animationName) == 0)
          SetObjectState(object, animationName, AnimationMode::Play);
    }
  }
  // The object that asked plays its default animation when it has none of the name.
  if (KelObject* self = ScriptObject()) SetObjectState(self, animationName, AnimationMode::Play);
}

void SetItemLocation(const ScriptArgs& args) {
  Player* player = ScriptPlayer();
  if (!player || !args.IsNumber(2) || !args.IsNumber(3)) return;
  player->mFlyFromX = args.Int(2);
  player->mFlyFromY = args.Int(3);
  player->CollectFoundItems();
}

void SetLock(bool locked) {
  if (ScreenSelect* screens = Screens()) screens->inputLocked = locked;
}

void SetBackNavigation(bool on) {
  if (ScreenSelect* screens = Screens()) screens->backNavigation = on;
}

struct EngineCommand {
  const char* word;
  void (*run)(const std::string& argument, const ScriptArgs& args);
};

const EngineCommand kEngineCommands[] = {
    {"sfx",
     [](const std::string& argument, const ScriptArgs&) {
       if (GameApp* app = TheGame()) app->PlaySound(argument, 1.0f, 1.0f, false, false);
     }},
    {"play", [](const std::string& argument, const ScriptArgs&) { PlayAnimation(argument); }},
    {"itemlocation", [](const std::string&, const ScriptArgs& args) { SetItemLocation(args); }},
    {"lock", [](const std::string&, const ScriptArgs&) { SetLock(true); }},
    {"unlock", [](const std::string&, const ScriptArgs&) { SetLock(false); }},
    {"navback", [](const std::string&, const ScriptArgs&) { SetBackNavigation(true); }},
    {"nonavback", [](const std::string&, const ScriptArgs&) { SetBackNavigation(false); }},
};

void RunEngineCommand(const std::string& command, const std::string& argument, const ScriptArgs& args) {
  for (const EngineCommand& entry : kEngineCommands) {
    if (EqualsIgnoreCase(command, entry.word) == 0) {
      entry.run(argument, args);
      return;
    }
  }
  if (StartsWithIgnoreCase(command, "wallpaper")) {
    SetDesktopWallpaper(StrFormat("wallpapers/wallpaper_%d.jpg", LeadingNumber(command.substr(9))));
  } else if (StartsWithIgnoreCase(command, "url")) {
    RunHiddenShellCommand(StrFormat("game%d.url", LeadingNumber(command.substr(3))));
  }
}

// cmd(command, argument): an engine command, then the title screen hears it.
int Cmd(lua_State* L) {
  ScriptArgs args(L);
  if (!args.IsText(1)) return args.Nothing();
  const std::string command = args.Text(1);
  const std::string argument = args.Text(2);
  RunEngineCommand(command, argument, args);
  if (MainMenu* menu = ScriptMainMenu()) menu->OnScriptEvent(command.c_str(), argument.c_str());
  return args.Nothing();
}

// --- the Player's commands -----------------------------------------------------

// executecmd(word, argument = "") -> 1 when the command answered true, else 0
int ExecuteCmd(lua_State* L) {
  ScriptArgs args(L);
  Player* player = ScriptPlayer();
  if (!player || !args.IsText(1)) return args.Nothing();
  const int code = Player::CommandCode(args.Text(1));
  bool result = false;
  {
    SavedScriptContext saved;
    result = player->RunCommand(code, args.Text(2), nullptr, nullptr, nullptr, false);
  }
  return args.Push(result ? 1 : 0);
}

// console(text): "shutdown", "survey", or command words for the game in progress.
int Console(lua_State* L) {
  ScriptArgs args(L);
  if (!ScriptScene() || !args.IsText(1)) return args.Nothing();
  const std::string text = args.Text(1);
  SavedScriptContext saved;
  if (EqualsIgnoreCase(text, "shutdown") == 0) {
    if (GameApp* app = TheGame()) app->Shutdown();
  } else if (EqualsIgnoreCase(text, "survey") == 0) {
    RunHiddenShellCommand("survey.url");
  } else if (Player* player = ScriptPlayer()) {
    std::vector<ScriptCommand> commands;
    Player::ParseScript(text.c_str(), commands);
    ScreenSelect* screens = player->mScreenSelect.get();
    player->BindCommandTargets(commands, screens ? screens->currentScreen : -1);
    // The list runs with an empty section of its own. CURSOR may make it the
    // held item, which must outlive this call: the Player then keeps it.
    auto section = std::make_unique<Player::Item>();
    Player::Item* running = section.get();
    player->RunCommandList(commands, running, false);
    if (screens && screens->heldItem == running) player->mConsoleSection = std::move(section);
  }
  return args.Nothing();
}

// --- cursor and dialogs ------------------------------------------------------

// cursor(name)
int Cursor(lua_State* L) {
  ScriptArgs args(L);
  GameApp* app = TheGame();
  if (!app || !app->board || !args.IsText(1)) return args.Nothing();
  app->board->SetCursor(args.Text(1));
  return args.Nothing();
}

// domodal(name, modal = true, flag = true) -> the dialog's result
int DoModal(lua_State* L) {
  ScriptArgs args(L);
  const ScriptDialogOperations& dialogs = ScriptDialogs();
  if (!args.IsText(1) || !dialogs.doModal) return args.Nothing();
  const bool modal = args.IsNumber(2) ? args.Number(2) != 0 : true;
  const bool flag = args.IsNumber(3) ? args.Number(3) != 0 : true;
  int result = 0;
  {
    // The dialog's own scene and its frames run script code of their own.
    SavedScriptContext saved;
    result = dialogs.doModal(args.Text(1), modal, flag);
  }
  return args.PushInteger(result);
}

// endmodal(name, result)
int EndModal(lua_State* L) {
  ScriptArgs args(L);
  const ScriptDialogOperations& dialogs = ScriptDialogs();
  if (!args.IsText(1) || !args.IsNumber(2) || !dialogs.endModal) return args.Nothing();
  dialogs.endModal(args.Text(1), args.Int(2));
  return args.Nothing();
}

}  // namespace

const ScriptFunctionEntry kDialogScriptFunctions[] = {
    {"cursor", Cursor},         {"domodal", DoModal}, {"endmodal", EndModal},
    {"executecmd", ExecuteCmd}, {"console", Console}, {"cmd", Cmd},
};

const size_t kDialogScriptFunctionCount = sizeof kDialogScriptFunctions / sizeof kDialogScriptFunctions[0];

}  // namespace Engine
