/*
 * Joins the script functions defined by area into one ordered table and sets them as Lua globals.
 * The table is filled during start-up by looking each name up in the area tables, so registering
 * is a plain walk over finished entries. The rest is state shared by the script functions: the
 * title screen in place, the sound event handler and the dialog operations. These are reached
 * through setters and getters, and the game in progress is found through the title screen.
 */
#include "app/ScriptFunctions.h"

#include <cassert>
#include <cstring>
#include <utility>

#include "app/Board.h"
#include "app/DialogModal.h"
#include "app/GameApp.h"
#include "app/MainMenu.h"

namespace Engine {

namespace {

// The area tables are constant data, complete before any code runs, so the
// registration table below may be built from them during start-up.
lua_CFunction FindAreaFunction(const char* name) {
  const struct {
    const ScriptFunctionEntry* entries;
    size_t count;
  } areas[] = {
      {kSceneScriptFunctions, kSceneScriptFunctionCount},
      {kDataScriptFunctions, kDataScriptFunctionCount},
      {kDialogScriptFunctions, kDialogScriptFunctionCount},
  };
  // The match is exact, including case, and the first hit wins: a name present in two areas
  // resolves to the earlier one in this list.
  for (const auto& area : areas)
    for (size_t i = 0; i < area.count; ++i)
      if (std::strcmp(area.entries[i].name, name) == 0) return area.entries[i].function;
  assert(!"a registered script function has no body");
  return nullptr;
}

ScriptFunctionEntry Registration(const char* name) { return {name, FindAreaFunction(name)}; }

MainMenu* menuInPlace = nullptr;
std::function<void(const std::string&, const std::string&)> soundEvents;

// Built on first use, so a caller during start-up of another file still finds the default
// operations in place.
ScriptDialogOperations& DialogOperations() {
  static ScriptDialogOperations operations = DefaultScriptDialogOperations();
  return operations;
}

}  // namespace

const ScriptFunctionEntry kScriptFunctions[] = {
    Registration("write"),        Registration("read"),         Registration("writes"),
    Registration("reads"),        Registration("getitem"),      Registration("getparam"),
    Registration("getobject"),    Registration("setobject"),    Registration("addaction"),
    Registration("getrect"),      Registration("setrect"),      Registration("getrectuv"),
    Registration("setrectuv"),    Registration("findobject"),   Registration("xmlopen"),
    Registration("xmlclose"),     Registration("xmlfirst"),     Registration("xmlvalue"),
    Registration("xmlnext"),      Registration("xmlattribute"), Registration("setkel"),
    Registration("makekel"),      Registration("cursor"),       Registration("domodal"),
    Registration("endmodal"),     Registration("findobjectat"), Registration("getobjectalpha"),
    Registration("draw"),         Registration("drawimage"),    Registration("drawimagef"),
    Registration("getimagedata"), Registration("getimagesize"), Registration("batchdraw"),
    Registration("update"),       Registration("stringwidth"),  Registration("cmd"),
    Registration("executecmd"),   Registration("action"),       Registration("console"),
    Registration("delay"),        Registration("cmd"),          Registration("print"),
    Registration("copyfile"),     Registration("setstring"),    Registration("getstring"),
};

const size_t kScriptFunctionCount = sizeof kScriptFunctions / sizeof kScriptFunctions[0];

// Each pass pushes one function and lua_setglobal pops it, leaving the stack as it was. The second
// "cmd" stores the same function over the first, so 45 entries make 44 globals.
void RegisterScriptFunctions(lua_State* state) {
  for (size_t i = 0; i < kScriptFunctionCount; ++i) {
    lua_pushcclosure(state, kScriptFunctions[i].function, 0);
    lua_setglobal(state, kScriptFunctions[i].name);
  }
}

// The title screen, sound handler and dialog operations set below are not touched here and stay in
// force afterwards.
void ResetScriptFunctions() {
  ResetSceneScriptFunctions();
  ResetDataScriptFunctions();
}

// The pointer is not owned; pass null before that menu is destroyed, which also brings back the
// lookup through the Board.
void SetScriptMainMenu(MainMenu* menu) { menuInPlace = menu; }

MainMenu* ScriptMainMenu() {
  if (menuInPlace) return menuInPlace;
  GameApp* app = TheGame();
  if (app && app->board && app->board->GetMainMenu()) return app->board->GetMainMenu();
  // The title screen's own "_enter" runs inside its constructor, before the
  // Board holds it.
  return MainMenu::Instance();
}

Player* ScriptPlayer() {
  MainMenu* menu = ScriptMainMenu();
  return menu ? menu->player.get() : nullptr;
}

void SetScriptSoundEvents(std::function<void(const std::string&, const std::string&)> handler) {
  soundEvents = std::move(handler);
}

void SendScriptSoundEvent(const std::string& kind, const std::string& name) {
  // Calling an empty std::function throws, so without a handler the event is dropped.
  if (soundEvents) soundEvents(kind, name);
}

ScriptDialogOperations DefaultScriptDialogOperations() {
  ScriptDialogOperations operations;
  operations.doModal = DialogModal::DoModal;
  operations.endModal = DialogModal::EndModal;
  operations.topScene = []() -> KelFile* { return DialogModal::Top(); };
  return operations;
}

// Replaces all three operations at once. One left empty is not filled from the defaults; domodal,
// endmodal and findobjectat test theirs before calling it.
void SetScriptDialogOperations(const ScriptDialogOperations& operations) { DialogOperations() = operations; }

const ScriptDialogOperations& ScriptDialogs() { return DialogOperations(); }

}  // namespace Engine
