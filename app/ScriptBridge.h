// The script bridge: the application's one Lua 5.3 state and everything the
// rest of the program does with it. It runs script files and code strings,
// calls script functions by name, exchanges the per-frame globals (context,
// mouse, frame and game time, screen sizes, the volume and screen-mode
// settings the scripts may change), and runs delayed script code.
//
// A module of free functions over module-wide state: there is exactly one
// script state, created by the GameApp constructor and closed by its
// destructor. Every operation does nothing (and answers false, 0 or null)
// while the state is absent. Main thread only; script code may call back into
// the engine and from there into more script code, so nested calls share the
// state and callers that need their context back restore it themselves.
//
// This header names no Lua type beyond the opaque lua_State, so scene and
// mini-game code can include it.
#pragma once

#include <cstddef>
#include <string>

struct lua_State;
class PropertyStore;

namespace Engine {

class Graphics;
class KelFile;
class KelObject;

// What SetObjectState does with the animation it picks.
enum class AnimationMode { Play, Stop };

// Lua code queued by the script function delay. It runs in the frame step once
// its timer has run out, with the scene and object of its queuing as the
// script context, and is then removed.
struct DelayedCommand {
  float timer = 0;  // seconds left
  KelFile* scene = nullptr;
  KelObject* object = nullptr;
  std::string code;
  // While its code runs (a modal dialog inside it runs nested frames), the
  // entry is skipped by those frames; once run it waits for the outermost
  // frame step to remove it.
  bool running = false;
  bool finished = false;
};

// Creates the state: standard libraries, math.random on the engine's
// generator, the 45 script functions, ALL and POS, "data/lua/common.lua", then
// the settings globals from the application and the mouse at 0.
void InitScripting();
// Closes the state and forgets the delayed commands and the context.
void CloseScripting();

// Runs the precompiled path + "c" when it opens and loads, else the source.
void RunScriptFile(const std::string& path);
// True when the text compiled and ran without error.
bool RunScriptString(const std::string& code);
// False when the global is not a function. Otherwise makes (scene, object) the
// context, calls it with text as its one argument (none when null) and
// answers true, even when the call raised an error.
bool CallScriptFunction(const std::string& name, KelFile* scene, KelObject* object, const char* text = nullptr);
// Asks the scripts' own CheckGlobal(className, functionName): true when it
// answers a number whose whole part is not 0.
bool CheckGlobal(const std::string& className, const std::string& functionName);
bool CheckGlobal(const char* className, const char* functionName);

// A number, or a text that reads as one; else 0.
float GetScriptNumber(const std::string& name);
// The same, telling whether the global reads as a number (NaN does not).
bool ReadScriptNumber(const std::string& name, double& value);
void SetScriptNumber(const std::string& name, int value);
void SetScriptString(const std::string& name, const std::string& text);

// A new scene (by identity) also sets scene, offsetx and offsety; every call
// sets this (the object's index, nil for none).
void SetScriptContext(KelFile* scene, KelObject* object);
// mx and my always, mbtn only for a button other than 0.
void SetScriptMouse(int x, int y, int button);
void SetScriptStore(PropertyStore* store);
void SetScriptGraphics(Graphics* graphics);
// ITEM_X and ITEM_Y: where the last HIDE or SHOW command acted.
void SetScriptItemPos(float x, float y);

// The frame step, first in every Board update, with the frame time in
// hundredths of a second: dt and gt, the screen globals, the delayed commands,
// then the settings the scripts left (volumes and screen mode) are applied.
void UpdateScriptFrame(float frameTime);

// Plays or stops one of the object's animations, found by name (case
// ignored), else its default animation.
void SetObjectState(KelObject* object, const std::string& name, AnimationMode mode);

// Null while there is no state. For the script functions only: everybody
// else goes through the operations above.
lua_State* ScriptState();
KelFile* ScriptScene();
KelObject* ScriptObject();
Graphics* ScriptGraphics();
PropertyStore* ScriptStore();
// The last frame time given to UpdateScriptFrame (1.0 before the first).
float LastFrameTime();
int ScriptMouseX();
int ScriptMouseY();
int ScriptMouseButton();

// Appends to the delayed-command list (the body of the script function delay).
void QueueDelayedCommand(float seconds, KelFile* scene, KelObject* object, const std::string& code);
// Forgets every entry bound to the scene or to one of its objects: their code
// must never run once the scene is gone. Called by the scene's destructor.
void DropDelayedCommands(const KelFile* scene);
// Entries queued and not yet removed.
size_t DelayedCommandCount();

// One script call may run for 10 seconds before it is ended with an error
// (and for a moment only once the program is to quit). Code that runs frames
// inside a script call (a modal dialog waiting for the player) restarts that
// clock with every frame: the time in them is the player's, not the script's.
void RestartScriptClock();
// For tests: the time one call may run (0: the usual 10 seconds). It stays
// over CloseScripting and InitScripting.
void SetLongestScriptCall(double seconds);

}  // namespace Engine
