/*
 * Drives the script bridge through a real Lua state and reads the outcome back from Lua globals,
 * the log and the application's fields. Tests of the bridge alone open a state in a temporary
 * folder. The settings tests build an application instead, which opens and closes the state
 * itself. Time moves only when a test calls UpdateScriptFrame, whose argument counts hundredths of
 * a second. The state, the modal dialog count and the call limit are shared by the process, so
 * fixtures put them back for the next test. The last test forks a child, because it has to end a
 * whole program with a signal.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <lua.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/DialogModal.h"
#include "app/GameApp.h"
#include "app/ScriptBridge.h"
#include "app/ScriptFunctions.h"
#include "framework/AppBase.h"
#include "framework/FrameLoop.h"
#include "framework/Globals.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// The compiled form of a chunk, made with this build's own Lua.
std::string Compile(const std::string& source) {
  // A state of its own keeps the compiling off the bridge's globals and stack, so this also works
  // while the bridge is closed.
  lua_State* L = luaL_newstate();
  std::string out;
  EXPECT_EQ(luaL_loadstring(L, source.c_str()), LUA_OK);
  // Dumps the function that luaL_loadstring left on top of the stack. Lua hands the bytes over in
  // pieces, so the writer appends, and its return of 0 asks for the next piece. The final 0 keeps
  // the debug information.
  lua_dump(
      L,
      [](lua_State*, const void* p, size_t size, void* ud) {
        static_cast<std::string*>(ud)->append(static_cast<const char*>(p), size);
        return 0;
      },
      &out, 0);
  lua_close(L);
  return out;
}

// Reads a global as text. lua_isstring also accepts numbers, so 3 reads as "3", while other types
// give their name, such as "<nil>" or "<table>". The conversion changes only the copy on the
// stack, and the text is copied before the pop because Lua's pointer is valid only while the value
// is there.
std::string GlobalText(const char* name) {
  lua_State* L = ScriptState();
  lua_getglobal(L, name);
  std::string text = lua_isstring(L, -1) ? lua_tostring(L, -1) : "<" + std::string(luaL_typename(L, -1)) + ">";
  lua_pop(L, 1);
  return text;
}

// Needed beside GetScriptNumber, which answers 0 for an undefined global just as for a real 0.
bool GlobalIsNil(const char* name) {
  lua_State* L = ScriptState();
  lua_getglobal(L, name);
  bool isNil = lua_isnil(L, -1);
  lua_pop(L, 1);
  return isNil;
}

// Tells Lua's integer subtype from a float of equal value. GetScriptNumber returns a float in both
// cases and cannot show the difference.
bool GlobalIsInteger(const char* name) {
  lua_State* L = ScriptState();
  lua_getglobal(L, name);
  bool integer = lua_isinteger(L, -1);
  lua_pop(L, 1);
  return integer;
}

// A bridge without an application, in an empty working folder.
class ScriptBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitScripting();
    ASSERT_NE(ScriptState(), nullptr);
  }
  // Runs after a failed assertion too, so a test that stopped with a dialog counted as open does
  // not freeze the game time of the next one.
  void TearDown() override {
    CloseScripting();
    DialogModal::openModalCount = 0;
  }
  // The object points to the scene but is not put into its list, so the caller owns it and must
  // keep it alive while it is in the script context. The index is the number scripts see as
  // "this".
  std::unique_ptr<KelObject> AddObject(KelFile& scene, int index) {
    auto object = std::make_unique<KelObject>(&scene);
    object->index = index;
    return object;
  }

  // Declared before the change of folder, which needs its path. Members go in reverse order, so
  // the old working folder is restored before this one is destroyed.
  EngineTest::TempDir dir;
  EngineTest::ScopedChdir in{dir.Path()};
};

}  // namespace

TEST_F(ScriptBridgeTest, MarkersAndMouseStartAsIntegers) {
  EXPECT_EQ(GetScriptNumber("ALL"), -1000);
  EXPECT_EQ(GetScriptNumber("POS"), -2000);
  EXPECT_TRUE(GlobalIsInteger("ALL"));
  EXPECT_TRUE(GlobalIsInteger("mx"));
  EXPECT_EQ(GetScriptNumber("mx"), 0);
}

// Compares the table with what the state really holds. The name "cmd" stands in it twice, and a
// second registration replaces the first, so the lookup matches for both entries only if they
// share one function.
TEST_F(ScriptBridgeTest, EveryScriptFunctionIsRegistered) {
  ASSERT_EQ(kScriptFunctionCount, 45u);
  int cmdEntries = 0;
  lua_CFunction cmd = nullptr;
  for (size_t i = 0; i < kScriptFunctionCount; ++i) {
    lua_getglobal(ScriptState(), kScriptFunctions[i].name);
    EXPECT_EQ(lua_tocfunction(ScriptState(), -1), kScriptFunctions[i].function) << kScriptFunctions[i].name;
    lua_pop(ScriptState(), 1);
    if (std::string(kScriptFunctions[i].name) == "cmd") {
      ++cmdEntries;
      // Null at the first "cmd" entry, so the comparison takes place from the second one on.
      if (cmd) {
        EXPECT_EQ(cmd, kScriptFunctions[i].function);
      }
      cmd = kScriptFunctions[i].function;
    }
  }
  EXPECT_EQ(cmdEntries, 2);
}

TEST_F(ScriptBridgeTest, CompiledFileIsPreferredOverTheSource) {
  // Both files raise the same counter, so a call that ran the two of them would show up in "runs"
  // as well as in "which".
  dir.Write("data/lua/hall.lua", "which = 'source'; runs = (runs or 0) + 1");
  dir.Write("data/lua/hall.luac", Compile("which = 'compiled'; runs = (runs or 0) + 1"));
  RunScriptFile("data/lua/Hall.lua");  // the file layer lower-cases the path
  EXPECT_EQ(GlobalText("which"), "compiled");
  RunScriptFile("data/lua/hall.lua");
  EXPECT_EQ(GetScriptNumber("runs"), 2);  // each call runs the file again
}

// Falling back to the source is meant for compiled files that cannot be loaded, whatever the
// reason. Each row puts a different unusable file beside the same good source.
TEST_F(ScriptBridgeTest, SourceRunsWhenTheCompiledFileDoesNotLoad) {
  std::string good = Compile("which = 'compiled'");
  std::string otherVersion = good;
  otherVersion[4] = 0x52;  // the version byte of another Lua release
  // The compiled bytes are a std::string because they may contain zeros. The row with the bare
  // signature therefore passes its length of 9, as a plain literal would end at the first zero
  // byte.
  struct Row {
    const char* what;
    std::string compiled;
  } rows[] = {
      {"other version", otherVersion},
      {"truncated", good.substr(0, good.size() / 2)},
      {"garbage after the signature", std::string("\x1bLua\x53\x00\x01\x02\x03", 9)},
      {"not Lua at all", "this is not ( a chunk"},
      {"empty", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Clears the answer of the previous row, which would otherwise satisfy the check even if
    // nothing ran.
    RunScriptString("which = nil");
    dir.Write("data/lua/room.lua", "which = 'source'");
    dir.Write("data/lua/room.luac", row.compiled);
    EngineTest::ExpectLog log;
    RunScriptFile("data/lua/room.lua");
    EXPECT_EQ(GlobalText("which"), "source");
    // The message has to name the compiled file, since the source ran without trouble. No message
    // is demanded for an empty file.
    if (!row.compiled.empty()) {
      EXPECT_TRUE(log.Contains("data/lua/room.luac"));
    }
  }
}

// Once a compiled chunk has started, its effects are already in the state, and running the source
// on top would apply them a second time. "which" would then read "source".
TEST_F(ScriptBridgeTest, CompiledFileThatFailsWhileRunningDoesNotRunTheSource) {
  dir.Write("data/lua/room.lua", "which = 'source'");
  dir.Write("data/lua/room.luac", Compile("which = 'compiled'; error('broken room')"));
  EngineTest::ExpectLog log;
  RunScriptFile("data/lua/room.lua");
  EXPECT_EQ(GlobalText("which"), "compiled");
  EXPECT_TRUE(log.Contains("broken room"));
}

// Covers an error while running, an error while compiling and a file that is not there. Only the
// first two are logged, in the order of the calls, hence exactly two messages.
TEST_F(ScriptBridgeTest, ScriptErrorsAreLoggedWithTheirChunk) {
  dir.Write("data/lua/bad.lua", "x = 1\nerror('bad scene')");
  dir.Write("data/lua/syntax.lua", "x = = 1");
  EngineTest::ExpectLog log;
  RunScriptFile("data/lua/bad.lua");
  RunScriptFile("data/lua/syntax.lua");
  RunScriptFile("data/lua/missing.lua");  // a missing file is no error
  ASSERT_EQ(log.Messages().size(), 2u);
  EXPECT_NE(log.Messages()[0].find("data/lua/bad.lua"), std::string::npos);
  EXPECT_NE(log.Messages()[0].find("bad scene"), std::string::npos);
  EXPECT_NE(log.Messages()[1].find("data/lua/syntax.lua"), std::string::npos);
  // The assignment before the error stays: a failing script is not rolled back.
  EXPECT_EQ(GetScriptNumber("x"), 1);
}

// The answer is false both for text that does not compile and for a chunk that raises. In the
// second case the chunk has run up to the error, so "a" is 6 although the call failed.
TEST_F(ScriptBridgeTest, RunScriptStringAnswersWhetherTheChunkRan) {
  EngineTest::ExpectLog log;
  EXPECT_TRUE(RunScriptString("a = 5 return 1, 2, 3"));
  EXPECT_FALSE(RunScriptString("a = ("));
  EXPECT_FALSE(RunScriptString("a = 6 error({})"));
  EXPECT_EQ(GetScriptNumber("a"), 6);
  EXPECT_TRUE(log.Contains("table value"));
  // The three values returned by the first chunk and the error values must all be off the stack
  // again.
  EXPECT_EQ(lua_gettop(ScriptState()), 0);
}

TEST_F(ScriptBridgeTest, CommonScriptRunsAtStartBeforeTheSettingsExist) {
  // SetUp has already opened a state, and the common script runs while a state is being opened.
  // The file therefore has to be written between closing and opening again.
  CloseScripting();
  dir.Write("data/lua/common.lua", "seen = MUSICVOLUME == nil and 'absent' or 'present'; MUSICVOLUME = 5");
  InitScripting();
  EXPECT_EQ(GlobalText("seen"), "absent");
}

// Two values of a caller lie on the stack, as they do when the bridge is entered from inside a
// script call. Neither an undefined name nor a global that is not a function may disturb them.
TEST_F(ScriptBridgeTest, CallingAMissingFunctionLeavesTheStackAsItWas) {
  lua_State* L = ScriptState();
  lua_pushinteger(L, 11);
  lua_pushstring(L, "keep");
  RunScriptString("notafunction = 3");
  EXPECT_FALSE(CallScriptFunction("nosuchfunction", nullptr, nullptr));
  EXPECT_FALSE(CallScriptFunction("notafunction", nullptr, nullptr, "text"));
  ASSERT_EQ(lua_gettop(L), 2);
  EXPECT_EQ(lua_tointeger(L, 1), 11);
  EXPECT_STREQ(lua_tostring(L, 2), "keep");
  lua_settop(L, 0);
}

// The handler copies what it sees into globals, so the context can be checked after the call. The
// scene "Hall" arrives as "hall", and the object arrives as its index, 4.
TEST_F(ScriptBridgeTest, CallScriptFunctionSetsTheContextAndPassesTheText) {
  KelFile hall(nullptr, "Hall", false);
  auto door = AddObject(hall, 4);
  RunScriptString("function greet(text) got = text; gotthis = this; gotscene = scene end");
  RunScriptString("function fail() error('failing handler') end");
  EXPECT_TRUE(CallScriptFunction("greet", &hall, door.get(), "hello"));
  EXPECT_EQ(GlobalText("got"), "hello");
  EXPECT_EQ(GetScriptNumber("gotthis"), 4);
  EXPECT_EQ(GlobalText("gotscene"), "hall");
  // Without an object "this" is nil, and without a text the parameter is nil. Both replace the
  // values left by the call before.
  EXPECT_TRUE(CallScriptFunction("greet", &hall, nullptr));
  EXPECT_TRUE(GlobalIsNil("got"));
  EXPECT_TRUE(GlobalIsNil("gotthis"));
  {
    EngineTest::ExpectLog log;
    EXPECT_TRUE(CallScriptFunction("fail", nullptr, nullptr));  // ran, even though it raised an error
    EXPECT_TRUE(log.Contains("failing handler"));
  }
  EXPECT_EQ(lua_gettop(ScriptState()), 0);
}

// The answer counts only if it is a number that is not 0 after its fraction is cut: -1.5 becomes
// -1 and is true, 0.9 becomes 0 and is false. The text '1' is refused here although
// GetScriptNumber would read it, and 1e300, far outside the range of an int, still counts as true.
TEST_F(ScriptBridgeTest, CheckGlobalNeedsANonZeroNumber) {
  struct Row {
    const char* answer;
    bool expected;
  } rows[] = {
      {"1", true},     {"-1.5", true}, {"0", false},  {"0.9", false},  {"'1'", false},
      {"true", false}, {"nil", false}, {"{}", false}, {"1e300", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.answer);
    // The function keeps both arguments in "asked", which shows that it was really called and in
    // which order they came.
    RunScriptString(std::string("function CheckGlobal(c, f) asked = c .. '.' .. f return ") + row.answer + " end");
    EXPECT_EQ(CheckGlobal("class_hall", "door_mousedown"), row.expected);
    EXPECT_EQ(GlobalText("asked"), "class_hall.door_mousedown");
  }
  // A check that raises an error and a check that is not defined both answer false.
  EngineTest::ExpectLog log;
  RunScriptString("function CheckGlobal() error('check failed') end");
  EXPECT_FALSE(CheckGlobal("a", "b"));
  RunScriptString("CheckGlobal = nil");
  EXPECT_FALSE(CheckGlobal("a", "b"));
  EXPECT_EQ(lua_gettop(ScriptState()), 0);
}

TEST_F(ScriptBridgeTest, NumbersAndStringsGoBothWays) {
  // The number is stored as a Lua float. It still equals the integer 42 in a script, because Lua
  // compares the two subtypes by value.
  SetScriptNumber("HINT_VALUE", 42);
  EXPECT_TRUE(RunScriptString("assert(math.type(HINT_VALUE) == 'float' and HINT_VALUE == 42)"));
  // The length of 8 covers three letters, the zero byte and four letters, so text with a zero
  // inside must pass uncut. In the next line the doubled backslash leaves the escape for Lua to
  // read.
  SetScriptString("FOUNDITEM", std::string("key\0ring", 8));
  EXPECT_TRUE(RunScriptString("assert(FOUNDITEM == 'key\\0ring')"));
  RunScriptString("n = 2.5 s = '12.25' bad = 'twelve' t = {}");
  // A text that reads as a number is converted. Anything else, including an undefined name, gives
  // 0 without an error.
  struct Row {
    const char* name;
    float expected;
  } rows[] = {{"n", 2.5f}, {"s", 12.25f}, {"bad", 0}, {"t", 0}, {"undefined", 0}};
  for (const Row& row : rows) EXPECT_EQ(GetScriptNumber(row.name), row.expected) << row.name;
}

// With this metatable, merely reading an undefined global raises an error. Raised outside a
// protected call, it would end the process through Lua's panic handler, so lookups made by the
// engine have to be protected as well as calls.
TEST_F(ScriptBridgeTest, GlobalsTableThatRaisesDoesNotStopTheEngine) {
  RunScriptString("setmetatable(_G, {__index = function(t, k) error('strict: ' .. k) end})");
  EngineTest::ExpectLog log;
  EXPECT_EQ(GetScriptNumber("SKIPTIME"), 0);
  EXPECT_FALSE(CallScriptFunction("loadcomplete", nullptr, nullptr));
  UpdateScriptFrame(1);
  EXPECT_TRUE(log.Contains("strict: SKIPTIME"));
  EXPECT_EQ(lua_gettop(ScriptState()), 0);
}

// The scene globals are written when the scene changes, while "this" follows each call. Offsets
// are cut toward zero: 12.9 gives 12 and -3.7 gives -3, where rounding down would give -4.
TEST_F(ScriptBridgeTest, ContextChangesSceneGlobalsOnlyWithANewScene) {
  KelFile hall(nullptr, "Hall", false);
  hall.offsetX = 12.9f;
  hall.offsetY = -3.7f;
  KelFile yard(nullptr, "yard", false);
  auto first = AddObject(hall, 0);
  auto second = AddObject(hall, 7);

  SetScriptContext(&hall, first.get());
  EXPECT_EQ(GlobalText("scene"), "hall");
  EXPECT_EQ(GetScriptNumber("offsetx"), 12);
  EXPECT_EQ(GetScriptNumber("offsety"), -3);
  EXPECT_TRUE(GlobalIsInteger("offsetx"));
  EXPECT_TRUE(GlobalIsInteger("this"));
  EXPECT_EQ(GetScriptNumber("this"), 0);
  EXPECT_EQ(ScriptScene(), &hall);

  // Values the engine would never write here, so a needless refresh of the scene globals would be
  // visible.
  RunScriptString("offsetx = 99 scene = 'changed by script'");
  SetScriptContext(&hall, second.get());
  EXPECT_EQ(GetScriptNumber("offsetx"), 99);  // same scene: only this changes
  EXPECT_EQ(GlobalText("scene"), "changed by script");
  EXPECT_EQ(GetScriptNumber("this"), 7);
  EXPECT_EQ(ScriptObject(), second.get());

  SetScriptContext(&yard, nullptr);
  EXPECT_EQ(GlobalText("scene"), "yard");
  EXPECT_EQ(GetScriptNumber("offsetx"), 0);
  EXPECT_TRUE(GlobalIsNil("this"));

  // Without a scene the name becomes an empty text, not nil, so scripts can still join it to other
  // text.
  SetScriptContext(nullptr, nullptr);
  EXPECT_EQ(GlobalText("scene"), "");
  EXPECT_EQ(ScriptScene(), nullptr);
}

// A button of 0 updates the position alone. The 1 from the first call stays in the global and in
// ScriptMouseButton.
TEST_F(ScriptBridgeTest, MouseButtonZeroKeepsTheLastButton) {
  SetScriptMouse(100, 200, 1);
  SetScriptMouse(110, 210, 0);
  EXPECT_EQ(GetScriptNumber("mx"), 110);
  EXPECT_EQ(GetScriptNumber("my"), 210);
  EXPECT_EQ(GetScriptNumber("mbtn"), 1);
  EXPECT_TRUE(GlobalIsInteger("mbtn"));
  EXPECT_EQ(ScriptMouseX(), 110);
  EXPECT_EQ(ScriptMouseButton(), 1);
  SetScriptItemPos(12.5f, -4);
  EXPECT_EQ(GetScriptNumber("ITEM_X"), 12.5f);
  EXPECT_EQ(GetScriptNumber("ITEM_Y"), -4);
}

// A step of 2 gives a dt of 0.02 s. dt follows each frame, but gt grows only while no modal dialog
// is counted: 0.02, then two frames of 0.03 that add nothing, then 0.01 more makes 0.03.
TEST_F(ScriptBridgeTest, GameTimeStopsWhileAModalDialogIsOpen) {
  EXPECT_EQ(LastFrameTime(), 1.0f);
  UpdateScriptFrame(2);
  EXPECT_FLOAT_EQ(GetScriptNumber("dt"), 0.02f);
  EXPECT_FLOAT_EQ(GetScriptNumber("gt"), 0.02f);
  EXPECT_EQ(LastFrameTime(), 2.0f);
  DialogModal::openModalCount = 1;
  UpdateScriptFrame(3);
  UpdateScriptFrame(3);
  EXPECT_FLOAT_EQ(GetScriptNumber("dt"), 0.03f);
  EXPECT_FLOAT_EQ(GetScriptNumber("gt"), 0.02f);
  DialogModal::openModalCount = 0;
  UpdateScriptFrame(1);
  EXPECT_FLOAT_EQ(GetScriptNumber("dt"), 0.01f);
  EXPECT_FLOAT_EQ(GetScriptNumber("gt"), 0.03f);
}

// A delay runs in the first frame in which the summed steps exceed it. With steps of 0.02 s the
// sums are 0.02, 0.04 and 0.06, so 0.05 runs in frame 3. With steps of 0.03 s, 0.1 is passed at
// 0.12 in frame 4. Zero, negative and NaN delays run in frame 1.
TEST_F(ScriptBridgeTest, DelayedCommandRunsOnceWhenItsTimeHasPassed) {
  struct Row {
    const char* seconds;
    float frameTime;
    int expectedFrame;
  } rows[] = {
      {"0.05", 2, 3}, {"0.1", 3, 4}, {"0", 2, 1}, {"-1", 1, 1}, {"'x'", 2, 1},  // not a number: no delay
      {"nil", 3, 1},  {"0/0", 1, 1},
  };
  KelFile hall(nullptr, "Hall", false);
  KelFile yard(nullptr, "Yard", false);
  auto door = AddObject(hall, 3);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.seconds);
    RunScriptString("ranat = nil runs = 0 frame = 0");
    SetScriptContext(&hall, door.get());
    ASSERT_TRUE(RunScriptString(std::string("delay(") + row.seconds +
                                ", 'runs = runs + 1 ranat = frame ranscene = scene ranthis = this')"));
    EXPECT_EQ(DelayedCommandCount(), 1u);
    // The context is moved away on purpose. The command has to run with the scene and object that
    // were current when it was queued, so it still sees "hall" and 3.
    SetScriptContext(&yard, nullptr);
    // Ten frames go well past the latest expected one, so a command that ran twice would raise
    // "runs" above 1.
    for (int frame = 1; frame <= 10; ++frame) {
      // Set before the update, so a command that runs in this frame can record its number.
      RunScriptString("frame = " + std::to_string(frame));
      UpdateScriptFrame(row.frameTime);
    }
    EXPECT_EQ(GetScriptNumber("runs"), 1);
    EXPECT_EQ(GetScriptNumber("ranat"), row.expectedFrame);
    EXPECT_EQ(GlobalText("ranscene"), "hall");
    EXPECT_EQ(GetScriptNumber("ranthis"), 3);
    EXPECT_EQ(DelayedCommandCount(), 0u);
  }
}

// Only a missing or unusable second argument is refused. The text "5" is not a valid Lua chunk,
// yet it is queued, so queueing does not depend on whether the text compiles.
TEST_F(ScriptBridgeTest, DelayWithoutCodeQueuesNothing) {
  RunScriptString("delay(1)");
  RunScriptString("delay(1, {})");
  EXPECT_EQ(DelayedCommandCount(), 0u);
  RunScriptString("delay(1, 5)");  // a number reads as its text
  EXPECT_EQ(DelayedCommandCount(), 1u);
}

TEST_F(ScriptBridgeTest, CommandQueuedByARunningCommandWaitsForTheNextFrame) {
  // Frames of 0.02 s. The commands queued during frame 1 count their time
  // from frame 2: the one of 0.01 s runs in frame 2, the one of 0.03 s in 3.
  RunScriptString("log = '' frame = 0");
  // The code is nested three deep, so each level needs its own quotes: double for the outer
  // command, single for the inner ones and long brackets for the texts inside those.
  RunScriptString(
      "delay(0, \"log = log .. 'outer' .. frame .. ' ' "
      "delay(0.03, 'log = log .. [[inner]] .. frame .. [[ ]]') "
      "delay(0.01, 'log = log .. [[same]] .. frame .. [[ ]]')\")");
  for (int frame = 1; frame <= 4; ++frame) {
    RunScriptString("frame = " + std::to_string(frame));
    UpdateScriptFrame(2);
  }
  EXPECT_EQ(GlobalText("log"), "outer1 same2 inner3 ");
  EXPECT_EQ(DelayedCommandCount(), 0u);
}

// Steps of 0.02 s make b due in frame 1 and a and c in frame 3, at 0.06 s. Taking b out of the
// middle must not swap a and c, which come due together and run in queue order.
TEST_F(ScriptBridgeTest, FinishedCommandsLeaveTheRestInOrder) {
  RunScriptString("log = ''");
  RunScriptString(
      "delay(0.05, 'log = log .. [[a]]') delay(0.01, 'log = log .. [[b]]') "
      "delay(0.05, 'log = log .. [[c]]') delay(1, 'log = log .. [[d]]')");
  EXPECT_EQ(DelayedCommandCount(), 4u);
  UpdateScriptFrame(2);
  EXPECT_EQ(GlobalText("log"), "b");
  EXPECT_EQ(DelayedCommandCount(), 3u);
  UpdateScriptFrame(2);
  UpdateScriptFrame(2);
  EXPECT_EQ(GlobalText("log"), "bac");
  EXPECT_EQ(DelayedCommandCount(), 1u);
  {
    // One command fails while running and the other while compiling. Each is logged once and
    // leaves the queue, so only d, with its delay of a second, remains.
    EngineTest::ExpectLog log;
    RunScriptString("delay(0, 'error([[late failure]])') delay(0, 'this is not lua')");
    UpdateScriptFrame(2);
    EXPECT_TRUE(log.Contains("late failure"));
    EXPECT_EQ(log.Messages().size(), 2u);
  }
  EXPECT_EQ(DelayedCommandCount(), 1u);
  EXPECT_EQ(lua_gettop(ScriptState()), 0);
}

namespace {
// What a modal dialog does: it runs frames of its own inside the script call
// that opened it.
int RunNestedFrames(lua_State*) {
  // Must be matched by the decrement below, or game time would stay stopped. The count holds back
  // only gt: delayed commands go on counting in the nested frames.
  ++DialogModal::openModalCount;
  for (int i = 0; i < 3; ++i) UpdateScriptFrame(2);
  --DialogModal::openModalCount;
  return 0;
}
}  // namespace

// The command is still running when the nested frames walk the same list. It has to count as
// finished before its code starts, or each nested frame would open another dialog.
TEST_F(ScriptBridgeTest, DialogOpenedByADelayedCommandDoesNotRunItAgain) {
  lua_register(ScriptState(), "opendialog", RunNestedFrames);
  RunScriptString("dialogs = 0 later = 0 nestedlater = 0");
  // "later" comes after the dialog's command in the list; the nested frames
  // count its time, and it runs once, inside them.
  RunScriptString(
      "delay(0, 'dialogs = dialogs + 1 opendialog() delay(0.01, [[nestedlater = nestedlater + 1]])') "
      "delay(0.03, 'later = later + 1 laterdepth = dialogs')");
  UpdateScriptFrame(2);
  EXPECT_EQ(GetScriptNumber("dialogs"), 1);
  EXPECT_EQ(GetScriptNumber("later"), 1);
  EXPECT_EQ(GetScriptNumber("nestedlater"), 0);  // queued after the dialog closed: it waits for the next frame
  EXPECT_EQ(DelayedCommandCount(), 1u);
  UpdateScriptFrame(2);
  EXPECT_EQ(GetScriptNumber("nestedlater"), 1);
  EXPECT_EQ(DelayedCommandCount(), 0u);
  // More frames than either delay needs, to show that nothing is left that could run again.
  for (int i = 0; i < 5; ++i) UpdateScriptFrame(2);
  EXPECT_EQ(GetScriptNumber("dialogs"), 1);
  EXPECT_EQ(GetScriptNumber("later"), 1);
  EXPECT_EQ(lua_gettop(ScriptState()), 0);
}

namespace {
// The scene a test's script may delete from inside a delayed command.
std::unique_ptr<KelFile>* sceneToDelete = nullptr;
// Deletes through a pointer to the test's own unique_ptr, so that pointer is empty afterwards and
// the test does not delete the scene a second time.
int DeleteTheScene(lua_State*) {
  if (sceneToDelete) sceneToDelete->reset();
  return 0;
}
}  // namespace

// A lamp put out in a room queues code for later; the player leaves and the
// room's scene is deleted before the time is up.
TEST_F(ScriptBridgeTest, DelayedCodeOfADeletedSceneNeverRuns) {
  // A queued command keeps the scene and object it was queued with, so deleting either must take
  // the command out of the queue. Otherwise it would later run with pointers to freed memory.
  lua_register(ScriptState(), "deletescene", DeleteTheScene);
  struct Row {
    const char* name;
    bool deletedByADelayedCommand;
    bool boundByObjectOnly;  // queued in another scene's context with one of the room's objects
  } rows[] = {
      {"deleted between frames", false, false},
      {"deleted by a delayed command", true, false},
      {"only its object bound", false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RunScriptString("log = ''");
    auto room = std::make_unique<KelFile>(nullptr, "Room", false);
    KelFile hall(nullptr, "Hall", false);
    // The scene owns the lamp, so deleting the room deletes the object too. That is what the row
    // bound by object only relies on.
    room->objects.push_back(AddObject(*room, 0));
    KelObject* lamp = room->objects.back().get();
    sceneToDelete = &room;
    // Queued first and with the shortest delay, so it runs in the first frame, at 0.02 s, before
    // the others are due at 0.06 s. It belongs to the hall and is not dropped along with the room
    // while it runs.
    if (row.deletedByADelayedCommand) QueueDelayedCommand(0.01f, &hall, nullptr, "log = log .. 'a' deletescene()");
    // In the row bound by object only, the scene of the command lives on and just its object dies.
    // The command still has to go.
    SetScriptContext(row.boundByObjectOnly ? &hall : room.get(), lamp);
    RunScriptString("delay(0.05, 'log = log .. [[lamp]] .. this')");
    SetScriptContext(&hall, nullptr);
    RunScriptString("delay(0.05, 'log = log .. [[b]]')");
    if (!row.deletedByADelayedCommand) {
      room.reset();
      // Checked before any frame runs: the lamp's command leaves the queue at the deletion itself,
      // not when its time comes, and only b is left.
      EXPECT_EQ(DelayedCommandCount(), 1u);
    }
    for (int frame = 0; frame < 5; ++frame) UpdateScriptFrame(2);
    EXPECT_EQ(GlobalText("log"), row.deletedByADelayedCommand ? "ab" : "b");
    EXPECT_EQ(DelayedCommandCount(), 0u);
    // The room is local to this turn of the loop, so the pointer must not outlive it.
    sceneToDelete = nullptr;
  }
}

// Lua's own random functions are replaced by ones that draw from the engine's generator. The test
// repeats the same draws in C++, and the order of the lines matters because each draw moves the
// sequence on.
TEST_F(ScriptBridgeTest, RandomNumbersComeFromTheEngineGenerator) {
  ASSERT_TRUE(RunScriptString(
      "math.randomseed(1234.75) f = math.random() a = math.random(6) b = math.random(-5, 5) c = math.random(3, 3)"));
  // The fraction of the seed is dropped: 1234.75 seeds like 1234.
  SeedRand(1234);
  Rand();  // the value Lua discards after seeding
  const double f = Rand() / 32768.0;
  const int a = static_cast<int>(Rand() / 32768.0 * 6) + 1;
  // The range from -5 to 5 holds 11 values, so a draw scaled to 0 up to 10 is moved down by 5. A
  // range of a single value, as for c, still uses up one draw.
  const int b = static_cast<int>(Rand() / 32768.0 * 11) - 5;
  const int c = static_cast<int>(Rand() / 32768.0 * 1) + 3;
  EXPECT_EQ(GetScriptNumber("f"), static_cast<float>(f));
  EXPECT_EQ(GetScriptNumber("a"), a);
  EXPECT_EQ(GetScriptNumber("b"), b);
  EXPECT_EQ(GetScriptNumber("c"), c);
  EXPECT_TRUE(GlobalIsInteger("a"));
  // One sequence: the engine's next draw is the one after the script's.
  int next = Rand();
  // Seeding again repeats the sequence. Four calls stand for f, a, b and c, so the fifth gives the
  // draw the engine took after them.
  RunScriptString("math.randomseed(1234) math.random() math.random() math.random() math.random() n = math.random()");
  EXPECT_FLOAT_EQ(GetScriptNumber("n"), next / 32768.0f);

  struct Row {
    const char* call;
    const char* message;
  } rows[] = {
      {"math.random(2, 1)", "interval is empty"},
      {"math.random(0)", "interval is empty"},
      {"math.random(1, 2, 3)", "wrong number of arguments"},
      {"math.random(1.5)", "number has no integer representation"},
      {"math.random(math.mininteger, math.maxinteger)", "interval too large"},
      {"math.randomseed()", "number expected"},
  };
  for (const Row& row : rows) {
    // pcall's boolean is turned into 1 or 0 so that GetScriptNumber can read it. The message is
    // searched rather than compared, because Lua puts the position in front of it.
    RunScriptString(std::string("ok, msg = pcall(function() return ") + row.call + " end) ok = ok and 1 or 0");
    EXPECT_EQ(GetScriptNumber("ok"), 0) << row.call;
    EXPECT_NE(GlobalText("msg").find(row.message), std::string::npos) << row.call << ": " << GlobalText("msg");
  }
}

// Mixes successful, failing and missing calls for 300 turns. A single value left behind by one
// operation would add up and show in the final stack height.
TEST_F(ScriptBridgeTest, StackStaysBalancedOverManyCalls) {
  lua_State* L = ScriptState();
  KelFile hall(nullptr, "hall", false);
  auto door = AddObject(hall, 1);
  RunScriptString(
      "function handler(t) return 1, 2, 3 end function bad() error('x') end "
      "function CheckGlobal() return 1, 2 end");
  EngineTest::ExpectLog log;
  for (int i = 0; i < 300; ++i) {
    CallScriptFunction("handler", &hall, door.get(), "t");
    CallScriptFunction("missing", nullptr, nullptr);
    CheckGlobal("class_hall", "handler");
    RunScriptString("return 1, 2, 3");
    // Errors leave the bridge by other paths than normal returns, so both a raised and a compile
    // error are repeated within the run.
    if (i % 10 == 0) {
      CallScriptFunction("bad", &hall, nullptr);
      RunScriptString("syntax error here");
    }
    RunScriptFile("data/lua/none.lua");
    GetScriptNumber("mx");
    SetScriptNumber("n", i);
    SetScriptString("s", "x");
    SetScriptContext(i % 2 ? &hall : nullptr, door.get());
    SetScriptMouse(i, i, i % 3);
    SetScriptItemPos(1, 2);
    if (i % 50 == 0) RunScriptString("delay(0, 'error(1)') delay(0, 'return 4, 5')");
    UpdateScriptFrame(1);
  }
  EXPECT_EQ(lua_gettop(L), 0);
}

TEST(ScriptBridgeLifetime, EveryOperationIsANoOpWithoutAState) {
  EngineTest::TempDir dir;
  EngineTest::ScopedChdir in(dir.Path());
  dir.Write("data/lua/x.lua", "ran = 1");
  KelFile hall(nullptr, "hall", false);
  KelObject door(&hall);
  // A default animation would start to play for an unknown name. That it stays still is therefore
  // proof that SetObjectState does nothing without a state.
  door.animations.resize(1);
  door.animations[0].isDefault = true;
  Graphics* someGraphics = reinterpret_cast<Graphics*>(&hall);  // only compared, never used
  // Run once before a state was ever opened and once after one was closed, so the same answers are
  // demanded in both situations.
  auto exercise = [&] {
    RunScriptFile("data/lua/x.lua");
    EXPECT_FALSE(RunScriptString("ran = 2"));
    EXPECT_FALSE(CallScriptFunction("print", &hall, &door));
    EXPECT_FALSE(CheckGlobal("a", "b"));
    EXPECT_EQ(GetScriptNumber("ran"), 0);
    SetScriptNumber("n", 1);
    SetScriptString("s", "x");
    SetScriptContext(&hall, &door);
    SetScriptMouse(5, 6, 1);
    SetScriptStore(reinterpret_cast<PropertyStore*>(&hall));
    SetScriptGraphics(someGraphics);
    SetScriptItemPos(1, 2);
    UpdateScriptFrame(2);
    SetObjectState(&door, "x", AnimationMode::Play);
    QueueDelayedCommand(0, &hall, &door, "ran = 3");
    EXPECT_EQ(ScriptState(), nullptr);
    EXPECT_EQ(ScriptScene(), nullptr);
    EXPECT_EQ(ScriptObject(), nullptr);
    EXPECT_EQ(ScriptGraphics(), nullptr);
    EXPECT_EQ(ScriptStore(), nullptr);
    EXPECT_EQ(ScriptMouseX(), 0);
    // Still the start value although UpdateScriptFrame(2) was called above, so the frame was not
    // even recorded.
    EXPECT_EQ(LastFrameTime(), 1.0f);
    EXPECT_EQ(DelayedCommandCount(), 0u);
    EXPECT_FALSE(door.animations[0].playing);
    // Closing without an open state must be harmless too, and here it is reached twice.
    CloseScripting();
  };
  exercise();  // before the state exists

  InitScripting();
  // Fills the context, graphics, queue and frame time, so that the second round also shows that
  // closing clears them.
  SetScriptContext(&hall, &door);
  SetScriptGraphics(someGraphics);
  RunScriptString("delay(5, 'ran = 4')");
  UpdateScriptFrame(3);
  EXPECT_EQ(DelayedCommandCount(), 1u);
  EXPECT_EQ(ScriptGraphics(), someGraphics);
  CloseScripting();
  exercise();  // and after it is closed

  InitScripting();  // a new state starts afresh
  EXPECT_TRUE(GlobalIsNil("ran"));
  // Game time starts from zero again. Had it been carried over from the frame of 3 above, gt would
  // be 0.05.
  UpdateScriptFrame(2);
  EXPECT_FLOAT_EQ(GetScriptNumber("gt"), 0.02f);
  CloseScripting();
}

namespace {
// One call of SetObjectState with the animations before it and the expected state after it.
// "playing" and "times" are matched to "animations" by index and must have the same length.
struct AnimationCase {
  const char* what;
  std::vector<ObjectAnimation> animations;
  const char* name;
  AnimationMode mode;
  std::vector<bool> playing;
  std::vector<float> times;
};

// Playing ones start at 1.5 s, the others at 0.25 s, so that resets show.
ObjectAnimation Animation(const char* name, bool isDefault, bool playing) {
  ObjectAnimation a;
  a.name = name;
  a.isDefault = isDefault;
  a.playing = playing;
  a.time = playing ? 1.5f : 0.25f;
  return a;
}
}  // namespace

TEST_F(ScriptBridgeTest, ObjectStatePlaysAndStopsAnimations) {
  // Play stops and rewinds all animations before starting the chosen one, which is the named one
  // or else the default. With neither, nothing is touched. Stop rewinds just those that were
  // playing or named: in the fifth case "walk" is neither and keeps its 0.25.
  const AnimationCase cases[] = {
      {"play by name, case ignored",
       {Animation("idle", true, true), Animation("Walk", false, false), Animation("jump", false, false)},
       "WALK",
       AnimationMode::Play,
       {false, true, false},
       {0, 0, 0}},
      {"unknown name plays the default",
       {Animation("idle", true, false), Animation("walk", false, true)},
       "run",
       AnimationMode::Play,
       {true, false},
       {0, 0}},
      {"unknown name without default changes nothing",
       {Animation("idle", false, false), Animation("walk", false, true)},
       "run",
       AnimationMode::Play,
       {false, true},
       {0.25f, 1.5f}},
      {"stop by name also stops the one playing",
       {Animation("idle", true, true), Animation("walk", false, false)},
       "walk",
       AnimationMode::Stop,
       {false, false},
       {0, 0}},
      {"stop of an unknown name still stops the one playing",
       {Animation("idle", false, true), Animation("walk", false, false)},
       "run",
       AnimationMode::Stop,
       {false, false},
       {0, 0.25f}},
      {"the last of equal names wins",
       {Animation("walk", false, false), Animation("walk", false, false)},
       "walk",
       AnimationMode::Play,
       {false, true},
       {0, 0}},
  };
  KelFile hall(nullptr, "hall", false);
  for (const AnimationCase& c : cases) {
    SCOPED_TRACE(c.what);
    KelObject object(&hall);
    // A copy, so the table of cases stays unchanged.
    object.animations = c.animations;
    SetObjectState(&object, c.name, c.mode);
    for (size_t i = 0; i < c.playing.size(); ++i) {
      EXPECT_EQ(object.animations[i].playing, c.playing[i]) << i;
      EXPECT_EQ(object.animations[i].time, c.times[i]) << i;
    }
  }
  // A null object and an object without animations are both accepted and left alone.
  SetObjectState(nullptr, "walk", AnimationMode::Play);
  KelObject bare(&hall);
  SetObjectState(&bare, "walk", AnimationMode::Play);
  EXPECT_TRUE(bare.animations.empty());
}

namespace {
// The application with its screen-mode switches counted.
class CountingApp : public GameApp {
 public:
  // Counts the call and still performs the switch, so tests can check the resulting mode together
  // with the number of switches.
  void SetWindowed(bool windowedMode) override {
    ++switches;
    AppBase::SetWindowed(windowedMode);
  }
  int switches = 0;
};

// Building the application opens the script state and destroying it closes the state, so this
// fixture never does so itself. The application is made in SetUp, when the working folder is
// already the temporary one.
class ScriptSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { app = std::make_unique<CountingApp>(); }
  void TearDown() override { app.reset(); }
  void Frames(int count) {
    // A step of 1.6 is 0.016 s, about one frame at 60 Hz.
    for (int i = 0; i < count; ++i) UpdateScriptFrame(1.6f);
  }

  EngineTest::TempDir dir;
  EngineTest::ScopedChdir in{dir.Path()};
  std::unique_ptr<CountingApp> app;
};
}  // namespace

TEST_F(ScriptSettingsTest, StartPublishesTheApplicationsSettings) {
  ASSERT_NE(ScriptState(), nullptr);
  EXPECT_EQ(GetScriptNumber("PARAM_FULLSCREEN"), 1);
  EXPECT_EQ(GetScriptNumber("PARAM_WIDESCREEN"), 1);
  EXPECT_EQ(GetScriptNumber("PARAM_CUSTOM_CURSOR"), 1);
  EXPECT_EQ(GetScriptNumber("MUSICVOLUME"), 100);
  EXPECT_EQ(GetScriptNumber("ENVIRONMENTVOLUME"), 75);
  EXPECT_TRUE(RunScriptString("assert(math.type(MUSICVOLUME) == 'float' and math.type(PARAM_FULLSCREEN) == 'float')"));
  app.reset();
  EXPECT_EQ(ScriptState(), nullptr);  // the destructor closes the state

  // Volumes that went through the settings file as floats keep their percent.
  app = std::make_unique<CountingApp>();
  for (int percent = 0; percent <= 100; ++percent) {
    // The settings are published while a state is being opened, so each percent needs a new one. A
    // percent such as 29 becomes 0.29, which a float holds as slightly less, and it still has to
    // come out as exactly 29.
    CloseScripting();
    app->SetMusicVolume(static_cast<float>(percent / 100.0));
    InitScripting();
    ASSERT_EQ(GetScriptNumber("MUSICVOLUME"), percent);
  }
}

TEST_F(ScriptSettingsTest, FrameSetsTheScreenGlobals) {
  Frames(1);
  EXPECT_EQ(GetScriptNumber("screen_width"), 1366);
  EXPECT_EQ(GetScriptNumber("screen_height"), 768);
  EXPECT_EQ(GetScriptNumber("widescreen"), 1);
  EXPECT_EQ(GetScriptNumber("windowed"), 0);
  EXPECT_GE(GetScriptNumber("desktop_width"), 0);
  // GetScriptNumber answers 0 for a missing global as well, so the type is checked inside Lua.
  EXPECT_TRUE(RunScriptString("assert(type(desktop_height) == 'number')"));
}

TEST_F(ScriptSettingsTest, LeftAloneTheSettingsCauseNoSwitch) {
  // Several frames, because a setting that did not survive being published and read back unchanged
  // would cause a switch in one of them.
  Frames(5);
  EXPECT_EQ(app->switches, 0);
  EXPECT_FALSE(app->windowed);
  EXPECT_EQ(app->logicalWidth, 1366);
  // The volumes the scripts hold replace the application's start values.
  EXPECT_EQ(app->currentMusicVolume, 1.0f);
  EXPECT_EQ(app->currentSoundVolume, 1.0f);
}

// A changed setting is applied by a frame, and the frames after it must find nothing left to do.
// The count of switches therefore grows by one for each change, however many frames follow.
TEST_F(ScriptSettingsTest, ScriptChangeSwitchesTheModeExactlyOnce) {
  RunScriptString("PARAM_FULLSCREEN = 0");
  Frames(4);
  EXPECT_EQ(app->switches, 1);
  EXPECT_TRUE(app->windowed);
  EXPECT_EQ(GetScriptNumber("windowed"), 1);

  RunScriptString("PARAM_WIDESCREEN = 0");
  Frames(4);
  EXPECT_EQ(app->switches, 2);
  EXPECT_FALSE(app->widescreen);
  EXPECT_EQ(app->logicalWidth, 1024);
  EXPECT_EQ(app->logicalHeight, 768);
  EXPECT_EQ(GetScriptNumber("PARAM_WIDESCREEN"), 0);
  EXPECT_EQ(GetScriptNumber("screen_width"), 1024);

  // 2.5 is cut to 2, which is not 0 and so means wide. 0.5 is cut to 0, and the window mode is
  // windowed already, so both changes together cost one switch. The global is then written back as
  // a plain 1.
  RunScriptString("PARAM_WIDESCREEN = 2.5 PARAM_FULLSCREEN = 0.5");  // truncated: wide, and 0 = windowed
  Frames(4);
  EXPECT_EQ(app->switches, 3);
  EXPECT_TRUE(app->widescreen);
  EXPECT_TRUE(app->windowed);
  EXPECT_EQ(GetScriptNumber("PARAM_WIDESCREEN"), 1);
}

// A value that cannot be read as a number leaves the application's setting as it was, so a faulty
// script does not switch the screen or the cursor.
TEST_F(ScriptSettingsTest, NonNumberSettingsKeepTheirPreviousValue) {
  RunScriptString("PARAM_FULLSCREEN = 'no' PARAM_WIDESCREEN = {} PARAM_CUSTOM_CURSOR = nil");
  Frames(3);
  EXPECT_EQ(app->switches, 0);
  EXPECT_FALSE(app->windowed);
  EXPECT_TRUE(app->widescreen);
  EXPECT_TRUE(app->customCursors);
  RunScriptString("PARAM_CUSTOM_CURSOR = 0");
  Frames(1);
  EXPECT_FALSE(app->customCursors);
  RunScriptString("PARAM_CUSTOM_CURSOR = '1'");  // a text that reads as a number counts as one
  Frames(1);
  EXPECT_TRUE(app->customCursors);
}

TEST_F(ScriptSettingsTest, VolumesAreClampedAndKeptWhenNotNumbers) {
  // The order of the rows matters: '25' sets 0.25, and the next three values are not usable
  // numbers and must keep it. Infinity is a number and is clamped to 1.
  struct Row {
    const char* value;
    float expected;
  } rows[] = {
      {"50", 0.5f},   {"150", 1.0f},  {"-20", 0.0f}, {"'25'", 0.25f}, {"'loud'", 0.25f},
      {"nil", 0.25f}, {"0/0", 0.25f}, {"1/0", 1.0f}, {"0", 0.0f},
  };
  for (const char* global : {"MUSICVOLUME", "SOUNDVOLUME", "ENVIRONMENTVOLUME", "VOICEVOLUME"}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(global) + " = " + row.value);
      RunScriptString(std::string(global) + " = " + row.value);
      Frames(1);
      float got = 0;
      if (std::string(global) == "MUSICVOLUME") {
        got = app->GetMusicVolume();
        // Music and sound also have a current volume, which has to follow within the same frame.
        EXPECT_EQ(app->currentMusicVolume, got);
      } else if (std::string(global) == "SOUNDVOLUME") {
        got = app->GetSfxVolume();
        EXPECT_EQ(app->currentSoundVolume, got);
      } else if (std::string(global) == "ENVIRONMENTVOLUME") {
        got = app->environmentVolume;
      } else {
        got = app->voiceVolume;
      }
      EXPECT_FLOAT_EQ(got, row.expected);
    }
  }
}

TEST_F(ScriptSettingsTest, AltEnterCallsTheScriptsHandlerWithoutContext) {
  KelFile hall(nullptr, "hall", false);
  KelObject door(&hall);
  // Set so that the handler would see this scene and object if AltEnter did not clear the context
  // before calling it.
  SetScriptContext(&hall, &door);
  app->AltEnter();  // no handler: nothing happens
  RunScriptString("function altenter() PARAM_FULLSCREEN = 1 - PARAM_FULLSCREEN sawthis = this sawscene = scene end");
  app->AltEnter();
  EXPECT_TRUE(GlobalIsNil("sawthis"));
  EXPECT_EQ(GlobalText("sawscene"), "");
  // The handler changes only the global, from 1 to 0. The switch itself comes with the next frame.
  Frames(3);
  EXPECT_EQ(app->switches, 1);
  EXPECT_TRUE(app->windowed);
}

TEST_F(ScriptBridgeTest, DelayZeroThatQueuesItselfRunsOnceAFrame) {
  // Were it run again in the same frame, the frame would never end: the alarm
  // ends the test instead.
  alarm(20);
  ASSERT_TRUE(RunScriptString("ticks = 0 function tick() ticks = ticks + 1 delay(0, 'tick()') end tick()"));
  for (int frame = 1; frame <= 3; ++frame) {
    UpdateScriptFrame(1.6f);
    // The direct call of tick has already counted once and queued the first command, so after
    // frame 1 the count is 2.
    EXPECT_EQ(GetScriptNumber("ticks"), frame + 1);
    EXPECT_EQ(DelayedCommandCount(), 1u);
  }
  // Cancels the pending alarm, which would otherwise end the process during a later test.
  alarm(0);
}

// Lua adds the position only to error texts, so for a table, a boolean or nil the log line has to
// get its place from the bridge. Where the text was raised with level 0, as in the last row, it is
// logged without a position.
TEST_F(ScriptBridgeTest, ErrorsThatAreNotTextsAreLoggedWithTheirPlace) {
  dir.Write("data/lua/raise.lua", "x = 1\nerror({code = 5})\n");
  dir.Write("data/lua/later.lua", "function later()\n  local t = {}\n  error(true)\nend\n");
  // Only defines the function. Its error must later be reported with the file and line of the
  // definition, although it is called from C++.
  RunScriptFile("data/lua/later.lua");
  struct Row {
    std::function<void()> run;
    std::vector<std::string> logged;  // each in the one line
  } rows[] = {
      {[] { RunScriptFile("data/lua/raise.lua"); }, {"data/lua/raise.lua", "data/lua/raise.lua:2:", "table value"}},
      {[] { CallScriptFunction("later", nullptr, nullptr); }, {"function later", "data/lua/later.lua:3:", "boolean"}},
      // A __tostring that raises again is never called.
      {[] { RunScriptString("\n\nerror(setmetatable({}, {__tostring = function() error('again') end}))"); },
       {"script text", ":3: (error object is a table value)"}},
      {[] { RunScriptString("error()"); }, {"script text", ":1: (error object is a nil value)"}},
      {[] { RunScriptString("error('plain', 0)"); }, {"script text: plain"}},
  };
  for (const Row& row : rows) {
    EngineTest::ExpectLog log;
    row.run();
    ASSERT_EQ(log.Messages().size(), 1u);
    for (const std::string& part : row.logged) EXPECT_TRUE(log.Contains(part)) << log.Messages()[0] << " / " << part;
  }
  EXPECT_EQ(lua_gettop(ScriptState()), 0);
}

namespace {
class ShortCallLimit : public ScriptBridgeTest {
 protected:
  // The bound of half a second is set before the state is opened. It does not belong to the
  // fixture, so TearDown sets it again once the state is closed.
  void SetUp() override {
    SetLongestScriptCall(0.5);
    ScriptBridgeTest::SetUp();
    // A call that is never ended would hang the test: the alarm ends it instead.
    alarm(60);
  }
  void TearDown() override {
    alarm(0);
    ScriptBridgeTest::TearDown();
    SetLongestScriptCall(0);
  }
};

// A dialog that waits for the player: frames for a while, inside the call.
int WaitForThePlayer(lua_State*) {
  // Longer than the bound of half a second, so the surrounding call would be stopped if this time
  // were counted.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
  while (std::chrono::steady_clock::now() < until) {
    // Restarted on each round, so the script call never sees more than one round of waiting at
    // once.
    RestartScriptClock();
    UpdateScriptFrame(1.6f);
    RunScriptString("frames = (frames or 0) + 1");
    usleep(10000);
  }
  return 0;
}
}  // namespace

// A single error is not enough to stop the later rows, because the script's pcall catches it and
// the loop goes on. The stop has to be raised again until the whole call has ended. In the third
// row the endless part is a tail call, which never fills the stack.
TEST_F(ShortCallLimit, ARunawayCallEndsWithItsPlaceOnceItRanTooLong) {
  struct Row {
    const char* code;
  } rows[] = {
      {"while true do end"},
      // The script's own pcall does not keep the loop going.
      {"while true do pcall(function() while true do end end) end"},
      {"local function f() return f() end\nwhile true do pcall(f) end"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    EngineTest::ExpectLog log;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunScriptString(row.code));
    // Much wider than the bound, to leave room for a slow machine while still telling a stopped
    // call from an endless one.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    ASSERT_FALSE(log.Messages().empty());
    EXPECT_TRUE(log.Contains("script stopped: it ran too long")) << log.Messages()[0];
    EXPECT_TRUE(log.Contains("[string \"")) << log.Messages()[0];
    // The next call runs as usual, and a call of some length within the bound
    // (past the moment the hook is set for it, on a busy machine too) is left alone.
    EXPECT_TRUE(RunScriptString("n = 0 for i = 1, 200000 do n = n + i end"));
    // Still only the message of the stopped call, so the stop does not carry over to the next
    // call.
    EXPECT_EQ(log.Messages().size(), 1u);
  }
}

TEST_F(ShortCallLimit, TheFramesOfAModalDialogAreNotTheCallsTime) {
  lua_register(ScriptState(), "waitforplayer", WaitForThePlayer);
  // The loop after the dialog gives the time check a chance to act. If the 700 ms of waiting
  // counted, the call would be ended there and "done" never set.
  EXPECT_TRUE(RunScriptString("waitforplayer() for i = 1, 100000 do end done = 1"));
  EXPECT_EQ(GetScriptNumber("done"), 1);
  // Rounds of at least 10 ms allow about 70 in the time, so 10 leaves a wide margin.
  EXPECT_GT(GetScriptNumber("frames"), 10);
}

namespace {
// Hands every frame to the scripts, as the Board does, and starts the given
// code in the first one.
class ScriptFrames : public Widget {
 public:
  ScriptFrames(std::string code, int ready) : code_(std::move(code)), ready_(ready) {}
  // The code starts in the first frame, after that frame's script update. A command it queues with
  // a delay of 0 is therefore first run by the next frame.
  void Update(float step) override {
    UpdateScriptFrame(step);
    if (code_.empty()) return;
    // The member is emptied before the code runs, because a runaway script may not return normally
    // and must not be started again by a later frame.
    const std::string code = code_;
    code_.clear();
    char c = 1;
    // Tells the parent that the frame loop is up and the script is about to start. It has to come
    // before the call, which may never return.
    if (write(ready_, &c, 1) != 1) _exit(3);
    RunScriptString(code);
  }

 private:
  std::string code_;
  int ready_;
};
}  // namespace

// The program runs in a child process, so the signal ends that one and not the test runner. The
// first row must be interrupted inside a single script call, while the second returns each frame
// and must still let the loop see the quit.
TEST(ScriptBridgeQuit, RunawayScriptsEndOnSigtermWithinASecond) {
  struct Row {
    const char* what;
    const char* code;
  } rows[] = {
      {"a loop without end", "while true do end"},
      {"a delay of 0 that queues itself again", "function tick() delay(0, 'tick()') end tick()"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The real program's way: SDL turns the signal into a quit, the frame loop ends.
      close(ready[0]);
      SetLogListener([](LogLevel, const std::string&) {});
      // The child leaves with _exit, so it does not run the exit handlers it inherited from the
      // test program. Codes other than 0 tell the parent that the setup failed.
      if (SDL_Init(SDL_INIT_VIDEO) != 0) _exit(4);
      SDL_Window* window = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
      // A software renderer for a hidden window, so no graphics hardware is needed.
      MainRenderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
      if (!MainRenderer) _exit(5);
      AppBase app;
      ScriptFrames frames(row.code, ready[1]);
      app.widgetManager->AddWidget(&frames);
      InitScripting();
      // Ends when RunFrame answers false, which is how the quit reaches the loop. Only then is the
      // exit code 0.
      while (RunFrame()) {
      }
      _exit(0);
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read below
    // return 0 instead of blocking.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    usleep(300000);  // well into the runaway part
    const auto sent = std::chrono::steady_clock::now();
    kill(child, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    // Polls without blocking, so a child that ignores the signal costs five seconds and does not
    // hang the test.
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() - sent < std::chrono::seconds(5))
      usleep(10000);
    const auto took = std::chrono::steady_clock::now() - sent;
    if (ended == 0) {
      kill(child, SIGKILL);
      // Collects the killed child, so it does not stay behind as a zombie while the next row runs.
      waitpid(child, &status, 0);
      ADD_FAILURE() << "the program did not end on SIGTERM";
      continue;
    }
    EXPECT_LT(took, std::chrono::seconds(1));
    // A child killed by the signal would also be gone in time. A normal exit with code 0 shows
    // that it left through its frame loop.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}
