/*
 * Fires events at small scenes written as XML and reads back from Lua what they did. An object's
 * event is first looked up as a function in the scene's class table, under the event name joined
 * to the object name; if there is none, the object's action text is compiled into that table and
 * run. Scripts and scenes have to be written before Load. Eval reads the Lua globals that the
 * handlers change, and Asked counts how often a name was looked up in a table, which tells a
 * remembered answer from a new search.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptBridge.h"
#include "scene/KelFile.h"
#include "scene/SparkleEmitter.h"
#include "tests/support/SceneTestSupport.h"

using namespace Engine;

class SceneEventsTest : public EngineTest::SceneTest {};

TEST_F(SceneEventsTest, ObjectActionCompilesOnceIntoTheClassTable) {
  // The "(presses or 0) + 1" form lets a counter start from an unset global, so the count needs no
  // script to set it up.
  WriteScene("room", R"(<object><properties name="door"/><frame w="1" h="1"/>
    <script><action name="_mousedown" script="presses = (presses or 0) + 1"/></script></object>)");
  auto room = Load("room");
  KelObject* door = room->FindObject("door");
  // Eval gives back a number, so a Lua condition is turned into 1 or 0 with "and 1 or 0".
  EXPECT_EQ(Eval("class_room == nil and 1 or 0"), 1);  // no script: no class table yet

  EXPECT_TRUE(room->CallEvent("_mousedown", door, false, KelObject::kMemoNone));
  EXPECT_EQ(Eval("presses"), 1);
  EXPECT_EQ(Eval("type(class_room._mousedown_door) == 'function' and 1 or 0"), 1);
  EXPECT_EQ(Asked("class_room", "_mousedown_door"), 2);  // missing, then the compiled one

  // From now on the function runs; a changed action text no longer reaches it.
  door->actions->entries[0].script = "presses = 100";
  EXPECT_TRUE(room->CallEvent("_mousedown", door, false, KelObject::kMemoNone));
  EXPECT_EQ(Eval("presses"), 2);
  // One more lookup for the second call: the function is found at the first try, so nothing is
  // compiled.
  EXPECT_EQ(Asked("class_room", "_mousedown_door"), 3);
}

TEST_F(SceneEventsTest, ScriptedFunctionWinsOverTheAction) {
  // Function and action write different values into the same global, so "who" shows which of them
  // ran. The script function needs no action, and finding it keeps the action text from being
  // compiled.
  WriteScript("room", R"(class_room = {}
    function class_room._mousedown_door() who = "script" end)");
  WriteScene("room", R"(<object><properties name="door"/><frame w="1" h="1"/>
    <script><action name="_mousedown" script="who = 'action'"/></script></object>)");
  auto room = Load("room");
  EXPECT_TRUE(room->CallEvent("_mousedown", room->FindObject("door"), false, KelObject::kMemoNone));
  EXPECT_EQ(Eval("who == 'script' and 1 or 0"), 1);
}

TEST_F(SceneEventsTest, MemoAsksTheScriptsOncePerMissingEvent) {
  WriteScene("room", R"(<object><properties name="plain"/><frame w="1" h="1"/></object>
    <object><properties name="ticker"/><frame w="1" h="1"/>
      <script><action name="_update" script="ticks = (ticks or 0) + 1"/></script></object>)");
  auto room = Load("room");
  KelObject* plain = room->FindObject("plain");
  KelObject* ticker = room->FindObject("ticker");
  for (int i = 0; i < 5; ++i) room->Update(1);
  // Five updates but a single lookup: the object has neither function nor action, and the memo
  // keeps that answer so that idle objects cost no search every frame.
  EXPECT_EQ(Asked("class_room", "_update_plain"), 1);
  // The memo holds 2 for an event known to be missing and, as with the ticker below, 1 for one
  // known to exist.
  EXPECT_EQ(plain->eventMemo[KelObject::kMemoUpdate], 2);
  // The action became a function on the first update and runs every frame.
  EXPECT_EQ(Eval("ticks"), 5);
  EXPECT_EQ(ticker->eventMemo[KelObject::kMemoUpdate], 1);
  // Two lookups in the first frame, one that finds nothing and one for the function just compiled,
  // then one in each of the other four: 2 + 4 = 6.
  EXPECT_EQ(Asked("class_room", "_update_ticker"), 6);
  EXPECT_EQ(Asked("class_room", "_update"), 5);  // the scene's own event has no memo
}

TEST_F(SceneEventsTest, SceneActionRunsAsTextEveryTime) {
  WriteScene("room", R"(<init><action name="_enter" script="enters = (enters or 0) + 1"/></init>)");
  auto room = Load("room");
  // A null object makes this the scene's own event, looked up without an object suffix.
  EXPECT_TRUE(room->CallEvent("_enter", nullptr, false, KelObject::kMemoNone));
  EXPECT_TRUE(room->CallEvent("_enter", nullptr, false, KelObject::kMemoNone));
  EXPECT_EQ(Eval("enters"), 2);
  EXPECT_EQ(Eval("class_room == nil and 1 or 0"), 1);  // never turned into a function
  // With neither a function nor an action for the event, the call answers false.
  EXPECT_FALSE(room->CallEvent("_leave", nullptr, false, KelObject::kMemoNone));
}

TEST_F(SceneEventsTest, NoCompileNeverRunsActionText) {
  WriteScene("room", R"(<init><action name="_enter" script="entered = 1"/></init>
    <object><properties name="door"/><frame w="1" h="1"/>
      <script><action name="_mousedown" script="pressed = 1"/></script></object>)");
  auto room = Load("room");
  // The third argument forbids action text, for the scene's actions as well as for those of
  // objects. The event then counts as unhandled and the call answers false.
  EXPECT_FALSE(room->CallEvent("_enter", nullptr, true, KelObject::kMemoNone));
  EXPECT_FALSE(room->CallEvent("_mousedown", room->FindObject("door"), true, KelObject::kMemoNone));
  // Both globals must still be unset, or the sum would not be 0.
  EXPECT_EQ(Eval("(entered or 0) + (pressed or 0)"), 0);
}

TEST_F(SceneEventsTest, BrokenActionAnswersFalseAndIsNotCompiledAgain) {
  // The raw string needs its own "xml" delimiter because the action text contains a closing
  // bracket followed by a quote, which would end a plain raw string early.
  WriteScene("room", R"xml(<object><properties name="door"/><frame w="1" h="1"/>
    <script><action name="_mousedown" script="this is not lua"/>
      <action name="_mouseup" script="raised = (raised or 0) + 1 error('boom')"/></script></object>)xml");
  auto room = Load("room");
  KelObject* door = room->FindObject("door");
  {
    // Every block has its own log, so the messages of one call can't be taken for those of the
    // next.
    EngineTest::ExpectLog log;
    EXPECT_FALSE(room->CallEvent("_mousedown", door, false, KelObject::kMemoNone));
    EXPECT_EQ(log.Messages().size(), 1u);
  }
  {
    EngineTest::ExpectLog log;
    EXPECT_FALSE(room->CallEvent("_mousedown", door, false, KelObject::kMemoNone));
    EXPECT_TRUE(log.Messages().empty());  // not compiled again
  }
  {
    // The definition compiles but the body raises: the function stays and is
    // still asked for, but not defined a second time.
    EngineTest::ExpectLog log;
    EXPECT_FALSE(room->CallEvent("_mouseup", door, false, KelObject::kMemoNone));
    EXPECT_FALSE(room->CallEvent("_mouseup", door, false, KelObject::kMemoNone));
    EXPECT_TRUE(log.Contains("boom"));
  }
  // Both calls answered false, yet the body ran each time: the counter is raised before error()
  // stops it.
  EXPECT_EQ(Eval("raised"), 2);

  // A new action text is tried.
  door->actions->entries[0].script = "fixed = 1";
  // The refusal belongs to the failed text and not to the event, so changing the text is enough to
  // have it compiled.
  EXPECT_TRUE(room->CallEvent("_mousedown", door, false, KelObject::kMemoNone));
  EXPECT_EQ(Eval("fixed"), 1);
}

TEST_F(SceneEventsTest, NamesThatAreNotLuaIdentifiers) {
  WriteScene("hall-2", R"(<object><properties name="door.1"/><frame w="1" h="1"/>
    <script><action name="_mousedown" script="odd = 1"/></script></object>)");
  auto hall = Load("hall-2");
  EXPECT_TRUE(hall->CallEvent("_mousedown", hall->FindObject("door.1"), false, KelObject::kMemoNone));
  EXPECT_EQ(Eval("odd"), 1);
  // A "-" or "." can't be part of a name in Lua's dot syntax, so the test reaches the table and
  // the function by string index. The names are kept exactly as the scene and the object have
  // them.
  EXPECT_EQ(Eval("type(_G['class_hall-2']['_mousedown_door.1']) == 'function' and 1 or 0"), 1);
}

TEST_F(SceneEventsTest, ContextSeesTheSceneAndTheObject) {
  WriteScript("room", R"(class_room = {}
    function class_room._mousedown_lamp() seen = scene .. ":" .. this end)");
  WriteScene("room", R"(<object><properties name="door"/><frame w="1" h="1"/></object>
    <object><properties name="lamp"/><frame w="1" h="1"/></object>)");
  auto room = Load("room");
  EXPECT_TRUE(room->CallEvent("_mousedown", room->FindObject("lamp"), false, KelObject::kMemoNone));
  EXPECT_EQ(Eval("seen == 'room:1' and 1 or 0"), 1);
  // Destroying the scene must also clear the pointer that scripts use as their context, or it
  // would point to freed memory.
  room.reset();
  EXPECT_EQ(ScriptScene(), nullptr);  // a scene that is gone is no longer the context
}

TEST_F(SceneEventsTest, MouseHandlersFireOnTheSceneThenOnTheObjectUnderThePoint) {
  WriteScript("room", R"(class_room = {}
    order = ""
    function class_room._mousedown() order = order .. "down;" end
    function class_room._mouseup() order = order .. "up;" end
    function class_room._mousemove() order = order .. "move;" end
    function class_room._mousedown_door() order = order .. "door down;" end
    function class_room._mouseup_door() order = order .. "door up;" end)");
  WriteScene("room", R"(<object><properties name="door" x="100" y="100"/><frame w="20" h="20"/></object>)");
  auto room = Load("room");
  // Picking by rectangle makes the hit depend on the frame alone and not on pixels. The 20 by 20
  // door around (100, 100) contains (105, 95) but not (300, 300).
  room->selectByRect = true;
  room->MouseDown(105, 95);
  room->MouseMove(105, 95);
  room->MouseUp(105, 95);
  room->MouseDown(300, 300);
  // The move adds only "move;" because the script has no _mousemove_door, and the last press only
  // "down;" because no object lies there. Where both handlers exist, the scene's comes first.
  EXPECT_EQ(Eval("order == 'down;door down;move;up;door up;down;' and 1 or 0"), 1);
}

TEST_F(SceneEventsTest, ClearHints) {
  WriteScene("room", R"(<object><properties name="a"/><frame w="1" h="1"/></object>)");
  auto room = Load("room");
  // A hint leaves traces in two places, a flag on the object and particles in the scene's emitter,
  // so both are set and both must be gone afterwards.
  room->objects[0]->hint = true;
  room->hintEmitter->AddParticle(SparkleParticle());
  room->ClearHints();
  EXPECT_FALSE(room->objects[0]->hint);
  EXPECT_TRUE(room->hintEmitter->particles.empty());
}
