#include "app/ScriptBridge.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <lua.hpp>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/DialogModal.h"
#include "app/GameApp.h"
#include "app/ScriptFunctions.h"
#include "framework/DesktopSize.h"
#include "framework/FileLayer.h"
#include "framework/FrameLoop.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

namespace Engine {

namespace {

struct BridgeState {
  lua_State* lua = nullptr;
  KelFile* scene = nullptr;
  KelObject* object = nullptr;
  Graphics* graphics = nullptr;
  PropertyStore* store = nullptr;
  int mouseX = 0, mouseY = 0, mouseButton = 0;
  float gameTime = 0;
  float lastFrameTime = 1.0f;
  std::vector<DelayedCommand> delayed;
  int delayedWalkDepth = 0;
  int runningCalls = 0;  // protected calls in progress (the state must not close under them)
  // Set by the count hook, main thread only.
  std::chrono::steady_clock::time_point lastQuitPoll;
  bool quitAsked = false;
  // The outermost call is being ended: the hook then runs at every
  // instruction, so that a script's own pcall cannot carry on with it.
  const char* endingBecause = nullptr;
  // Where the script function error last raised a value that is no text
  // (such a value carries no place of its own), and which value it was.
  std::string errorPlace;
  const void* errorValue = nullptr;
  int errorType = LUA_TNONE;
};

BridgeState bridge;

// Whole part of a value as the x86 conversion the game's scripts were written
// against gives it: NaN and values outside the int range become INT_MIN
// (in C++ they would be undefined behaviour).
int TruncateToInt(double value) {
  if (!(value > static_cast<double>(INT_MIN) - 1.0 && value < static_cast<double>(INT_MAX) + 1.0)) return INT_MIN;
  return static_cast<int>(value);
}

// Puts the stack back to its height at construction, whatever a call left.
class StackGuard {
 public:
  explicit StackGuard(lua_State* state) : state_(state), top_(lua_gettop(state)) {}
  ~StackGuard() { lua_settop(state_, top_); }
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;

 private:
  lua_State* state_;
  int top_;
};

// Logs the error value on top of the stack and pops it.
void LogScriptError(const std::string& chunk) {
  lua_State* L = bridge.lua;
  std::string message;
  int type = lua_type(L, -1);
  if (type == LUA_TSTRING || type == LUA_TNUMBER) {
    message = lua_tostring(L, -1);
  } else {
    // Not through tostring: a __tostring of the error object could raise again.
    message = StrFormat("(error object is a %s value)", luaL_typename(L, -1));
    if (!bridge.errorPlace.empty() && bridge.errorType == type && bridge.errorValue == lua_topointer(L, -1))
      message = bridge.errorPlace + " " + message;
  }
  bridge.errorPlace.clear();
  LogWarning("script error in %s: %s", chunk.c_str(), message.c_str());
  lua_pop(L, 1);
}

// A script that never returns would hold the program for good, deaf to the
// window's close and to SIGTERM. The count hook ends such a call with an
// error: once it has run for longestCallSeconds, or for a moment once quit is
// asked (the saves at the end still run their scripts). In Lua 5.3 every
// instruction pays while a count hook is set, however rarely it fires, so the
// hook is set only on a call that has already run for a while: a watchdog
// thread watches the main thread's calls through the atomics below and, when
// one goes on, signals the main thread, whose handler sets the hook
// (lua_sethook is the one Lua operation made to be called from a signal
// handler). The main thread takes the hook away when that call is over.
constexpr int kHookInstructions = 200000;
constexpr auto kWatchInterval = std::chrono::milliseconds(50);
constexpr auto kHookAfter = std::chrono::milliseconds(200);
constexpr double kLongestCallSeconds = 10;
constexpr auto kQuitGrace = std::chrono::milliseconds(250);
constexpr auto kQuitPollInterval = std::chrono::milliseconds(100);
double longestCallSeconds = kLongestCallSeconds;

using Clock = std::chrono::steady_clock;

// Counts outermost calls twice, at their start and at their end, so it is odd
// while one runs; a nested frame that restarts the clock adds 2. Only the main
// thread writes it, with plain stores: a call pays no locked instruction.
std::atomic<unsigned> callCount{0};
// The call the watchdog asks the hook for, and when it first saw that call.
std::atomic<unsigned> hookedCall{0};
std::atomic<Clock::rep> hookedSince{0};
// Main thread and its signal handler only.
std::atomic<bool> hookSet{false};
static_assert(std::atomic<unsigned>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
                  std::atomic<Clock::rep>::is_always_lock_free,
              "the signal handler needs lock-free atomics");

void AddToCallCount(unsigned n) {
  callCount.store(callCount.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
}

void CountHook(lua_State* L, lua_Debug* ar);

int HookSignal() { return SIGRTMIN + 2; }

// On the main thread, wherever it was: sets the hook when the call the
// watchdog saw is still the one running.
void SetHookOnSignal(int) {
  const int savedErrno = errno;
  if (bridge.lua && !hookSet.load() && callCount.load() == hookedCall.load()) {
    hookSet.store(true);
    lua_sethook(bridge.lua, CountHook, LUA_MASKCOUNT, kHookInstructions);
  }
  errno = savedErrno;
}

class Watchdog {
 public:
  Watchdog() : mainThread_(pthread_self()) {
    struct sigaction action = {};
    action.sa_handler = SetHookOnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(HookSignal(), &action, nullptr);
    thread_ = std::thread(&Watchdog::Watch, this);
  }
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(stopMutex_);
      stop_ = true;
    }
    stopSignal_.notify_one();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  void Watch() {
    unsigned seen = 0;
    Clock::time_point seenSince;
    std::unique_lock<std::mutex> lock(stopMutex_);
    while (!stopSignal_.wait_for(lock, kWatchInterval, [this] { return stop_; })) {
      const unsigned call = callCount.load();
      if (call % 2 == 0 || hookSet.load()) continue;
      const Clock::time_point now = Clock::now();
      if (call != seen) {
        seen = call;
        seenSince = now;
        continue;
      }
      if (now - seenSince < kHookAfter) continue;
      hookedSince.store(seenSince.time_since_epoch().count());
      hookedCall.store(call);
      pthread_kill(mainThread_, HookSignal());
    }
  }

  pthread_t mainThread_;
  std::mutex stopMutex_;
  std::condition_variable stopSignal_;
  bool stop_ = false;
  std::thread thread_;
};

std::unique_ptr<Watchdog> watchdog;

// The hook goes with the call it was set for. Should the signal set it just
// as that call ended, the end of the next call takes it.
void TakeHookAway(lua_State* L) {
  hookSet.store(false);
  lua_sethook(L, nullptr, 0, 0);
  bridge.endingBecause = nullptr;
}

void CountHook(lua_State* L, lua_Debug* ar) {
  const Clock::time_point now = Clock::now();
  if (!bridge.quitAsked && now - bridge.lastQuitPoll >= kQuitPollInterval) {
    bridge.lastQuitPoll = now;
    bridge.quitAsked = QuitRequested();
  }
  // A call after the one the hook was set for is timed from now.
  const bool sameCall = callCount.load(std::memory_order_relaxed) == hookedCall.load();
  const Clock::time_point since = sameCall ? Clock::time_point(Clock::duration(hookedSince.load())) : now;
  const auto running = now - since;
  const char* reason = bridge.endingBecause;
  if (!reason && bridge.quitAsked && running >= kQuitGrace) reason = "the program is quitting";
  if (!reason && running > std::chrono::duration<double>(longestCallSeconds)) reason = "it ran too long";
  if (!reason) return;
  if (!bridge.endingBecause) {
    bridge.endingBecause = reason;
    lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
  }
  // Nothing here may need a destructor: lua_error leaves by a long jump.
  lua_getinfo(L, "Sl", ar);
  lua_pushfstring(L, "%s:%d: script stopped: %s (one call may run %f seconds)", ar->short_src, ar->currentline, reason,
                  static_cast<lua_Number>(longestCallSeconds));
  lua_error(L);
}

// The script function error, as Lua's own (its upvalue), noting where a value
// that is no text was raised: such a value carries no place, and the log line
// would name only the chunk the engine called.
int ErrorNotingPlace(lua_State* L) {
  const int type = lua_isnone(L, 1) ? LUA_TNIL : lua_type(L, 1);
  const lua_Integer level = luaL_optinteger(L, 2, 1);
  if (type != LUA_TSTRING && type != LUA_TNUMBER && level > 0) {
    luaL_where(L, static_cast<int>(level));  // "chunk:line: ", or "" without a place
    size_t length = 0;
    const char* place = lua_tolstring(L, -1, &length);
    bridge.errorPlace.assign(place, length > 0 ? length - 1 : 0);
    bridge.errorValue = lua_topointer(L, 1);
    bridge.errorType = type;
    lua_pop(L, 1);
  }
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 0);
  return 0;
}

void ReplaceErrorFunction(lua_State* L) {
  lua_getglobal(L, "error");
  if (lua_iscfunction(L, -1)) {
    lua_pushcclosure(L, ErrorNotingPlace, 1);
    lua_setglobal(L, "error");
  } else {
    lua_pop(L, 1);
  }
}

// lua_pcall that logs a failure, naming the chunk what + name; on failure
// nothing of the call is left. The name is put together only for the log:
// events call through here many times a frame.
bool CallProtected(int arguments, int results, const char* what, const char* name = "") {
  lua_State* L = bridge.lua;
  const bool outermost = bridge.runningCalls++ == 0;
  if (outermost) AddToCallCount(1);
  int status = lua_pcall(L, arguments, results, 0);
  --bridge.runningCalls;
  if (outermost) {
    AddToCallCount(1);
    if (hookSet.load(std::memory_order_relaxed)) TakeHookAway(L);
  }
  if (status == LUA_OK) return true;
  LogScriptError(std::string(what) + name);
  return false;
}

// True when reading and writing a global runs no script code, that is, while
// the globals table has no metatable; such an access cannot raise.
bool PlainGlobals(lua_State* L) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  const bool plain = !lua_getmetatable(L, -1);
  lua_pop(L, plain ? 1 : 2);
  return plain;
}

// Reading or writing a global runs the globals table's metamethods, which a
// script may have set and which may raise: outside a protected call that
// would end the program, so both go through one.
int GetGlobalUnprotected(lua_State* L) {
  lua_getglobal(L, lua_tostring(L, 1));
  return 1;
}

int SetGlobalUnprotected(lua_State* L) {
  lua_settop(L, 2);
  lua_setglobal(L, lua_tostring(L, 1));
  return 0;
}

// Pushes the global's value (nil when reading it raised an error).
void PushGlobal(const char* name) {
  lua_State* L = bridge.lua;
  if (PlainGlobals(L)) {
    lua_getglobal(L, name);
    return;
  }
  lua_pushcfunction(L, GetGlobalUnprotected);
  lua_pushstring(L, name);
  if (!CallProtected(1, 1, "reading ", name)) lua_pushnil(L);
}

// Pops the value on top of the stack into the global.
void SetGlobalFromTop(const char* name) {
  lua_State* L = bridge.lua;
  if (PlainGlobals(L)) {
    lua_setglobal(L, name);
    return;
  }
  lua_pushcfunction(L, SetGlobalUnprotected);
  lua_insert(L, -2);
  lua_pushstring(L, name);
  lua_insert(L, -2);
  CallProtected(2, 0, "setting ", name);
}

void SetFloatGlobal(const char* name, double value) {
  lua_pushnumber(bridge.lua, value);
  SetGlobalFromTop(name);
}

void SetIntegerGlobal(const char* name, lua_Integer value) {
  lua_pushinteger(bridge.lua, value);
  SetGlobalFromTop(name);
}

// The global as a number (a number, or a text that reads as one); false for
// anything else, NaN included.
bool ReadNumberGlobal(const char* name, double& value) {
  StackGuard guard(bridge.lua);
  PushGlobal(name);
  int isNumber = 0;
  double v = lua_tonumberx(bridge.lua, -1, &isNumber);
  if (!isNumber || std::isnan(v)) return false;
  value = v;
  return true;
}

// A settings volume in percent; whole numbers, like the scripts expect. The
// small bias keeps a volume that went through the settings file as a float
// (0.53 read back as 0.529999...) from losing a percent at every start.
double VolumePercent(float volume) { return std::trunc(static_cast<double>(volume) * 100.0 + 1e-4); }

// math.random and math.randomseed on the engine's generator, with Lua 5.3's
// argument rules, so that scripts and engine draw from one sequence.
int MathRandom(lua_State* L) {
  double r = static_cast<double>(Rand()) / (static_cast<double>(kRandMax) + 1.0);
  lua_Integer low = 1, up = 1;
  switch (lua_gettop(L)) {
    case 0:
      lua_pushnumber(L, r);
      return 1;
    case 1:
      up = luaL_checkinteger(L, 1);
      break;
    case 2:
      low = luaL_checkinteger(L, 1);
      up = luaL_checkinteger(L, 2);
      break;
    default:
      return luaL_error(L, "wrong number of arguments");
  }
  luaL_argcheck(L, low <= up, 1, "interval is empty");
  luaL_argcheck(L, low >= 0 || up <= LUA_MAXINTEGER + low, 1, "interval too large");
  r *= static_cast<double>(up - low) + 1.0;
  lua_pushinteger(L, static_cast<lua_Integer>(r) + low);
  return 1;
}

int MathRandomSeed(lua_State* L) {
  double n = luaL_checknumber(L, 1);
  // The seed is the number's integer part cut to 32 bits; out of range, the
  // x86 conversion gives 0.
  uint32_t seed = 0;
  if (n > -9.2233720368547758e18 && n < 9.2233720368547758e18) seed = static_cast<uint32_t>(static_cast<int64_t>(n));
  SeedRand(seed);
  // Lua 5.3 throws the first value after seeding away.
  Rand();
  return 0;
}

void ReplaceRandomFunctions(lua_State* L) {
  lua_getglobal(L, "math");
  if (lua_istable(L, -1)) {
    lua_pushcfunction(L, MathRandom);
    lua_setfield(L, -2, "random");
    lua_pushcfunction(L, MathRandomSeed);
    lua_setfield(L, -2, "randomseed");
  }
  lua_pop(L, 1);
}

void PublishSettings(const GameApp& app) {
  SetFloatGlobal("PARAM_FULLSCREEN", app.windowed ? 0 : 1);
  SetFloatGlobal("PARAM_WIDESCREEN", app.widescreen ? 1 : 0);
  SetFloatGlobal("PARAM_CUSTOM_CURSOR", app.customCursors ? 1 : 0);
  SetFloatGlobal("MUSICVOLUME", VolumePercent(app.GetMusicVolume()));
  SetFloatGlobal("SOUNDVOLUME", VolumePercent(app.GetSfxVolume()));
  SetFloatGlobal("ENVIRONMENTVOLUME", VolumePercent(app.environmentVolume));
  SetFloatGlobal("VOICEVOLUME", VolumePercent(app.voiceVolume));
}

void PublishScreen(const GameApp& app) {
  SetFloatGlobal("screen_width", app.logicalWidth);
  SetFloatGlobal("screen_height", app.logicalHeight);
  int desktopWidth = 0, desktopHeight = 0;
  GetDesktopSize(desktopWidth, desktopHeight);
  SetFloatGlobal("desktop_width", desktopWidth);
  SetFloatGlobal("desktop_height", desktopHeight);
  SetFloatGlobal("widescreen", app.widescreen ? 1 : 0);
  SetFloatGlobal("windowed", app.windowed ? 1 : 0);
}

// A volume global in percent, clamped to 0..100, as 0..1; false (the volume
// stays as it is) when the script left something that is not a number.
bool ReadVolume(const char* name, float& volume) {
  double percent = 0;
  if (!ReadNumberGlobal(name, percent)) return false;
  volume = static_cast<float>(std::clamp(percent, 0.0, 100.0) / 100.0);
  return true;
}

// A mode switch global, truncated; unchanged when it is not a number.
void ReadSwitch(const char* name, int& value) {
  double v = 0;
  if (ReadNumberGlobal(name, v)) value = TruncateToInt(v);
}

void ApplySettings(GameApp& app) {
  float volume = 0;
  if (ReadVolume("MUSICVOLUME", volume)) app.SetMusicVolume(volume);
  if (ReadVolume("SOUNDVOLUME", volume)) app.SetSfxVolume(volume);
  app.currentMusicVolume = app.GetMusicVolume();
  app.currentSoundVolume = app.GetSfxVolume();
  if (ReadVolume("ENVIRONMENTVOLUME", volume)) app.environmentVolume = volume;
  if (ReadVolume("VOICEVOLUME", volume)) app.voiceVolume = volume;

  int fullScreen = app.windowed ? 0 : 1;
  int wide = app.widescreen ? 1 : 0;
  int customCursor = app.customCursors ? 1 : 0;
  ReadSwitch("PARAM_FULLSCREEN", fullScreen);
  ReadSwitch("PARAM_WIDESCREEN", wide);
  ReadSwitch("PARAM_CUSTOM_CURSOR", customCursor);
  app.customCursors = customCursor != 0;

  bool wantWide = wide != 0;
  bool wantFullScreen = fullScreen != 0;
  if (app.widescreen == wantWide && app.windowed != wantFullScreen) return;
  app.widescreen = wantWide;
  app.logicalWidth = wantWide ? app.wideWidth : app.narrowWidth;
  app.logicalHeight = app.gameHeight;
  app.SetWindowed(!wantFullScreen);
  SetFloatGlobal("PARAM_WIDESCREEN", app.logicalWidth != app.narrowWidth ? 1 : 0);
}

// Runs the entries whose timers run out in this frame. Only the entries
// queued before the walk are visited: one queued by a running entry waits for
// the next frame, so code that queues itself again with no delay runs once a
// frame instead of keeping the frame from ever ending. A running entry is
// marked, not removed: a modal dialog opened by its code runs nested frames
// that walk this same list, and those must neither run it again nor shift the
// entries under this walk.
void RunDelayedCommands(float seconds) {
  ++bridge.delayedWalkDepth;
  const size_t queued = bridge.delayed.size();
  for (size_t i = 0; i < queued; ++i) {
    DelayedCommand& entry = bridge.delayed[i];
    if (entry.running || entry.finished) continue;
    entry.timer -= seconds;
    if (entry.timer > 0) continue;
    entry.timer = 0;
    entry.running = true;
    const std::string code = entry.code;
    SetScriptContext(entry.scene, entry.object);
    // The entry is not touched by reference from here on: the code may queue
    // more and move the list.
    {
      StackGuard guard(bridge.lua);
      if (luaL_loadstring(bridge.lua, code.c_str()) == LUA_OK)
        CallProtected(0, 0, "delayed command");
      else
        LogScriptError("delayed command");
    }
    bridge.delayed[i].running = false;
    bridge.delayed[i].finished = true;
  }
  --bridge.delayedWalkDepth;
  if (bridge.delayedWalkDepth == 0) {
    bridge.delayed.erase(std::remove_if(bridge.delayed.begin(), bridge.delayed.end(),
                                        [](const DelayedCommand& entry) { return entry.finished; }),
                         bridge.delayed.end());
  }
}

}  // namespace

void InitScripting() {
  if (bridge.lua) return;
  lua_State* L = luaL_newstate();
  if (!L) {
    LogError("the script state could not be created");
    return;
  }
  bridge = BridgeState();
  bridge.lua = L;
  watchdog = std::make_unique<Watchdog>();
  luaL_openlibs(L);
  ReplaceRandomFunctions(L);
  ReplaceErrorFunction(L);
  RegisterScriptFunctions(L);
  SetIntegerGlobal("ALL", -1000);
  SetIntegerGlobal("POS", -2000);
  RunScriptFile("data/lua/common.lua");
  if (GameApp* app = TheGame()) PublishSettings(*app);
  SetIntegerGlobal("mx", 0);
  SetIntegerGlobal("my", 0);
  bridge.mouseX = bridge.mouseY = 0;
}

void CloseScripting() {
  if (!bridge.lua) return;
  // Closing under a running script call would pull the state from under it.
  assert(bridge.runningCalls == 0);
  watchdog.reset();
  TakeHookAway(bridge.lua);
  lua_close(bridge.lua);
  bridge = BridgeState();
  ResetScriptFunctions();
}

void RunScriptFile(const std::string& path) {
  if (!bridge.lua) return;
  lua_State* L = bridge.lua;
  StackGuard guard(L);
  std::string contents;
  const std::string compiled = path + "c";
  // An empty file would load as an empty chunk and hide the source.
  if (ReadWholeFile(compiled, contents) && !contents.empty()) {
    if (luaL_loadbufferx(L, contents.data(), contents.size(), path.c_str(), nullptr) == LUA_OK) {
      CallProtected(0, 0, compiled.c_str());
      return;
    }
    // Bytecode of another Lua build fails its header check; the source, when
    // it is there, still works.
    LogScriptError(compiled + " (running the source instead)");
  }
  if (!ReadWholeFile(path, contents)) return;
  const std::string chunkName = "@" + path;
  if (luaL_loadbufferx(L, contents.data(), contents.size(), chunkName.c_str(), nullptr) != LUA_OK) {
    LogScriptError(path);
    return;
  }
  CallProtected(0, 0, path.c_str());
}

bool RunScriptString(const std::string& code) {
  if (!bridge.lua) return false;
  StackGuard guard(bridge.lua);
  if (luaL_loadstring(bridge.lua, code.c_str()) != LUA_OK) {
    LogScriptError("script text");
    return false;
  }
  return CallProtected(0, 0, "script text");
}

bool CallScriptFunction(const std::string& name, KelFile* scene, KelObject* object, const char* text) {
  if (!bridge.lua) return false;
  lua_State* L = bridge.lua;
  StackGuard guard(L);
  PushGlobal(name.c_str());
  if (!lua_isfunction(L, -1)) return false;
  SetScriptContext(scene, object);
  int arguments = 0;
  if (text) {
    lua_pushstring(L, text);
    arguments = 1;
  }
  CallProtected(arguments, 0, "function ", name.c_str());
  return true;
}

bool CheckGlobal(const std::string& className, const std::string& functionName) {
  return CheckGlobal(className.c_str(), functionName.c_str());
}

bool CheckGlobal(const char* className, const char* functionName) {
  if (!bridge.lua) return false;
  lua_State* L = bridge.lua;
  StackGuard guard(L);
  PushGlobal("CheckGlobal");
  if (!lua_isfunction(L, -1)) return false;
  lua_pushstring(L, className);
  lua_pushstring(L, functionName);
  if (!CallProtected(2, 1, "function CheckGlobal")) return false;
  return lua_type(L, -1) == LUA_TNUMBER && TruncateToInt(lua_tonumber(L, -1)) != 0;
}

float GetScriptNumber(const std::string& name) {
  if (!bridge.lua) return 0;
  StackGuard guard(bridge.lua);
  PushGlobal(name.c_str());
  return static_cast<float>(lua_tonumber(bridge.lua, -1));
}

bool ReadScriptNumber(const std::string& name, double& value) {
  if (!bridge.lua) return false;
  return ReadNumberGlobal(name.c_str(), value);
}

void SetScriptNumber(const std::string& name, int value) {
  if (!bridge.lua) return;
  StackGuard guard(bridge.lua);
  SetFloatGlobal(name.c_str(), value);
}

void SetScriptString(const std::string& name, const std::string& text) {
  if (!bridge.lua) return;
  StackGuard guard(bridge.lua);
  lua_pushlstring(bridge.lua, text.data(), text.size());
  SetGlobalFromTop(name.c_str());
}

void SetScriptContext(KelFile* scene, KelObject* object) {
  if (!bridge.lua) return;
  lua_State* L = bridge.lua;
  StackGuard guard(L);
  if (scene != bridge.scene) {
    bridge.scene = scene;
    SetIntegerGlobal("offsetx", scene ? TruncateToInt(scene->offsetX) : 0);
    SetIntegerGlobal("offsety", scene ? TruncateToInt(scene->offsetY) : 0);
    const std::string name = scene ? scene->name : std::string();
    lua_pushlstring(L, name.data(), name.size());
    SetGlobalFromTop("scene");
  }
  bridge.object = object;
  if (object)
    lua_pushinteger(L, object->index);
  else
    lua_pushnil(L);
  SetGlobalFromTop("this");
}

void SetScriptMouse(int x, int y, int button) {
  if (!bridge.lua) return;
  StackGuard guard(bridge.lua);
  SetIntegerGlobal("mx", x);
  SetIntegerGlobal("my", y);
  bridge.mouseX = x;
  bridge.mouseY = y;
  if (button != 0) {
    SetIntegerGlobal("mbtn", button);
    bridge.mouseButton = button;
  }
}

void SetScriptStore(PropertyStore* store) {
  if (bridge.lua) bridge.store = store;
}

void SetScriptGraphics(Graphics* graphics) {
  if (bridge.lua) bridge.graphics = graphics;
}

void SetScriptItemPos(float x, float y) {
  if (!bridge.lua) return;
  StackGuard guard(bridge.lua);
  SetFloatGlobal("ITEM_X", x);
  SetFloatGlobal("ITEM_Y", y);
}

void UpdateScriptFrame(float frameTime) {
  if (!bridge.lua) return;
  StackGuard guard(bridge.lua);
  bridge.lastFrameTime = frameTime;
  const float seconds = frameTime * 0.01f;
  if (!DialogModal::IsModalOpen()) {
    bridge.gameTime += seconds;
    SetFloatGlobal("gt", bridge.gameTime);
  }
  SetFloatGlobal("dt", seconds);
  GameApp* app = TheGame();
  if (app) PublishScreen(*app);
  RunDelayedCommands(seconds);
  if (app) ApplySettings(*app);
}

void SetObjectState(KelObject* object, const std::string& name, AnimationMode mode) {
  if (!bridge.lua || !object || object->animations.empty()) return;
  std::vector<ObjectAnimation>& animations = object->animations;
  ObjectAnimation* playing = nullptr;
  ObjectAnimation* fallback = nullptr;
  ObjectAnimation* named = nullptr;
  for (ObjectAnimation& animation : animations) {
    if (animation.playing) playing = &animation;
    if (animation.isDefault) fallback = &animation;
    if (EqualsIgnoreCase(animation.name, name) == 0) named = &animation;
  }
  if (playing && mode == AnimationMode::Stop) {
    playing->playing = false;
    playing->time = 0;
  }
  ObjectAnimation* target = named ? named : fallback;
  if (!target) return;
  if (mode == AnimationMode::Play) {
    for (ObjectAnimation& animation : animations) {
      animation.playing = false;
      animation.time = 0;
    }
    target->playing = true;
  } else {
    target->playing = false;
    target->time = 0;
  }
}

lua_State* ScriptState() { return bridge.lua; }
KelFile* ScriptScene() { return bridge.scene; }
KelObject* ScriptObject() { return bridge.object; }
Graphics* ScriptGraphics() { return bridge.graphics; }
PropertyStore* ScriptStore() { return bridge.store; }
float LastFrameTime() { return bridge.lastFrameTime; }
int ScriptMouseX() { return bridge.mouseX; }
int ScriptMouseY() { return bridge.mouseY; }
int ScriptMouseButton() { return bridge.mouseButton; }

void QueueDelayedCommand(float seconds, KelFile* scene, KelObject* object, const std::string& code) {
  if (!bridge.lua) return;
  DelayedCommand entry;
  entry.timer = seconds;
  entry.scene = scene;
  entry.object = object;
  entry.code = code;
  bridge.delayed.push_back(std::move(entry));
}

void DropDelayedCommands(const KelFile* scene) {
  if (!scene) return;
  for (DelayedCommand& entry : bridge.delayed) {
    if (entry.scene != scene && !(entry.object && entry.object->scene == scene)) continue;
    // Marked, not erased, while a walk is under way: a scene deleted by a
    // delayed command's own code must not shift the entries under that walk.
    entry.finished = true;
    entry.scene = nullptr;
    entry.object = nullptr;
  }
  if (bridge.delayedWalkDepth == 0) {
    bridge.delayed.erase(std::remove_if(bridge.delayed.begin(), bridge.delayed.end(),
                                        [](const DelayedCommand& entry) { return entry.finished; }),
                         bridge.delayed.end());
  }
}

size_t DelayedCommandCount() { return bridge.delayed.size(); }

void RestartScriptClock() {
  if (!bridge.lua || callCount.load(std::memory_order_relaxed) % 2 == 0) return;
  AddToCallCount(2);
  if (hookSet.load(std::memory_order_relaxed)) TakeHookAway(bridge.lua);
}

void SetLongestScriptCall(double seconds) { longestCallSeconds = seconds > 0 ? seconds : kLongestCallSeconds; }

}  // namespace Engine
