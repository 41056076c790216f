// The engine's functions for the scripts, registered as globals by
// InitScripting. The bodies live by area: scene objects
// (ScriptSceneFunctions.cpp), data and drawing (ScriptDataFunctions.cpp),
// dialogs and commands (ScriptDialogFunctions.cpp); each area has its part of
// the table, and the registration order is kept here. App files only: it
// names Lua's types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <lua.hpp>
#include <string>

namespace Engine {

class KelFile;
class MainMenu;
class Player;
struct TriangleVertex;

struct ScriptFunctionEntry {
  const char* name;
  lua_CFunction function;
};

// Each area's functions.
extern const ScriptFunctionEntry kSceneScriptFunctions[];
extern const size_t kSceneScriptFunctionCount;
extern const ScriptFunctionEntry kDataScriptFunctions[];
extern const size_t kDataScriptFunctionCount;
extern const ScriptFunctionEntry kDialogScriptFunctions[];
extern const size_t kDialogScriptFunctionCount;

// The 45 registrations in order; "cmd" appears twice, both times with one function.
extern const ScriptFunctionEntry kScriptFunctions[];
extern const size_t kScriptFunctionCount;

// Sets every registration as a global of the state.
void RegisterScriptFunctions(lua_State* state);
// Forgets what the functions keep between calls (the XML walk, the object
// batch, the scenes being updated or drawn); the bridge calls it on closing.
void ResetScriptFunctions();
void ResetSceneScriptFunctions();
void ResetDataScriptFunctions();

// The two triangles drawimagef draws: a picture of width by height centred
// on the point and turned by angle degrees (counter-clockwise on the screen),
// texture corners (0, 0) to (1, 1), every vertex of the colour (ARGB).
void RotatedPictureQuad(double width, double height, double centreX, double centreY, double angle, uint32_t argb,
                        TriangleVertex out[6]);

// The title screen, which receives every cmd and owns the game in progress:
// the Board's, unless one is set here in its place (tests do).
void SetScriptMainMenu(MainMenu* menu);
MainMenu* ScriptMainMenu();
// The game in progress: the title screen's Player, null when no game runs.
Player* ScriptPlayer();

// Where action sends its two texts as a sound scheme event (kind, name); the
// sound scheme installs its event operation here. Empty: nobody listens.
void SetScriptSoundEvents(std::function<void(const std::string& kind, const std::string& name)> handler);
void SendScriptSoundEvent(const std::string& kind, const std::string& name);

// The dialog stack as domodal, endmodal and findobjectat use it; the
// operations of DialogModal unless replaced (tests record them).
struct ScriptDialogOperations {
  std::function<int(const std::string& name, bool modal, bool flag)> doModal;
  // False when no dialog on the stack has that scene name.
  std::function<bool(const std::string& name, int result)> endModal;
  // The top dialog's scene; null while no dialog is open.
  std::function<KelFile*()> topScene;
};
void SetScriptDialogOperations(const ScriptDialogOperations& operations);
ScriptDialogOperations DefaultScriptDialogOperations();
const ScriptDialogOperations& ScriptDialogs();

}  // namespace Engine
