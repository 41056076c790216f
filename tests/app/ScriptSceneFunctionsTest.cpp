// The script functions for scenes and objects, called from Lua on scenes
// built in memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/DialogModal.h"
#include "app/ScriptBridge.h"
#include "app/ScriptFunctions.h"
#include "framework/Globals.h"
#include "scene/KelFx.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "tests/support/ImageFixtures.h"
#include "tests/support/ScriptFunctionTestSupport.h"

using namespace Engine;

namespace {

// The tests build scenes in memory, point the script context at a scene and perhaps one object
// with SetScriptContext, and run Lua text through Run. Results are read back from Lua with Number,
// Text and IsNil, or straight from the C++ objects the script changed. The context is shared
// state: calls without an index act on its object, and setkel and makekel move it, so tests set it
// again before a step that depends on it. Event handlers are functions of a table class_<scene>,
// written under data/lua before their scene is made. Drawing needs SetScriptGraphics first and is
// judged by pixels or recorded flushes.
class ScriptSceneFunctions : public EngineTest::ScriptFunctionTest {};

}  // namespace

TEST_F(ScriptSceneFunctions, GetObjectModes) {
  KelFile& scene = MakeScene("room", {"a", "b", "c", "d", "e"});
  KelObject& c = *scene.objects[2];
  // Distinct values let the later checks tell one field from another; invisible is set while
  // hidden stays off, so those two cannot be confused either.
  c.x = 12.5f;
  c.y = 30;
  c.angle = 45;
  c.scale = 50;
  c.loadX = 7;
  c.loadY = 8;
  c.alpha = 128;
  c.invisible = true;
  c.state |= KelObject::kDisabled;
  SetScriptContext(&scene, &c);

  struct Row {
    const char* call;
    const char* name;  // nullptr: answers nothing
    bool allFields;
  };
  // A first argument of integer subtype is an index, and ALL or POS in that place selects "this"
  // instead. With five objects, 4 is the last valid index and 5 answers nothing. The float 2.0 and
  // the text '2' are no indices, and ALL - 1 is neither an index nor a selector. An unknown second
  // argument such as 7 gives the short position form.
  const Row rows[] = {
      {"getobject(ALL)", "c", true},      {"getobject(POS)", "c", false},     {"getobject(0)", "a", true},
      {"getobject(0, POS)", "a", false},  {"getobject(POS, ALL)", "c", true}, {"getobject(4, 7)", "e", false},
      {"getobject(5)", nullptr, false},   {"getobject(-1)", nullptr, false},  {"getobject(2.0)", nullptr, false},
      {"getobject('2')", nullptr, false}, {"getobject()", nullptr, false},    {"getobject(ALL - 1)", nullptr, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    Run(std::string("r = ") + row.call);
    if (!row.name) {
      EXPECT_TRUE(IsNil("r"));
      continue;
    }
    // A missing field would add "nil" to the joined text, so one comparison covers six fields.
    EXPECT_EQ(Text("type(r.x) .. type(r.y) .. type(r.rotation) .. type(r.scale) .. type(r.width) .. type(r.height)"),
              "numbernumbernumbernumbernumbernumber");
    EXPECT_EQ(Text("math.type(r.x)"), "float");
    if (row.allFields) {
      EXPECT_EQ(Text("r.name"), row.name);
      // Flags reach Lua as the integers 0 and 1, not as booleans; for a boolean math.type gives
      // nil, and joining that would raise an error.
      EXPECT_EQ(Text("math.type(r.ox) .. math.type(r.oy) .. math.type(r.invisible) .. math.type(r.hidden) .. "
                     "math.type(r.locked) .. math.type(r.id)"),
                "integerintegerintegerintegerintegerinteger");
      EXPECT_EQ(Text("math.type(r.alpha)"), "float");
    } else {
      // The short form carries no name, so for these rows row.name only says that an answer is
      // expected, not which object gave it.
      EXPECT_TRUE(IsNil("r.ox"));
      EXPECT_TRUE(IsNil("r.name"));
      EXPECT_TRUE(IsNil("r.id"));
    }
  }

  Run("r = getobject(ALL)");
  EXPECT_EQ(Number("r.x"), 12.5);
  EXPECT_EQ(Number("r.y"), 30);
  EXPECT_EQ(Number("r.rotation"), 45);
  EXPECT_EQ(Number("r.scale"), 50);
  EXPECT_EQ(Number("r.width"), 5);  // the 10 by 10 frame at half size
  EXPECT_EQ(Number("r.height"), 5);
  EXPECT_EQ(Number("r.ox"), 7);
  EXPECT_EQ(Number("r.oy"), 8);
  EXPECT_EQ(Number("r.alpha"), 128);
  EXPECT_EQ(Number("r.invisible"), 1);
  EXPECT_EQ(Number("r.hidden"), 0);
  // locked mirrors the kDisabled bit of state, which was set above.
  EXPECT_EQ(Number("r.locked"), 1);
  // The id is the zero-based index in the scene, the same number that getobject takes.
  EXPECT_EQ(Number("r.id"), 2);

  SetScriptContext(&scene, nullptr);
  EXPECT_TRUE(IsNil("getobject(ALL)"));  // no "this" to describe
  EXPECT_EQ(Text("getobject(1).name"), "b");
}

// Runs one setobject call per row on a freshly built object and checks the field, or the side
// effect, that the key stands for. MakeScene starts an object at x 100, scale 100 and angle 0,
// which is what the rows for ignored keys compare with.
TEST_F(ScriptSceneFunctions, SetObjectKeys) {
  struct Row {
    const char* properties;
    // Puts the object into the opposite state first where the starting state would already satisfy
    // the check, as for invisible = 0 or locked = 0.
    std::function<void(KelObject&)> prepare;
    std::function<void(const KelObject&)> check;
  };
  auto none = [](KelObject&) {};
  // Keys match in either case, so X = 9 works like x. Text that is no number counts as 0: x =
  // 'abc' moves the object from 100 to 0 instead of leaving it. Flags do not treat fractions
  // alike: 0.5 turns hidden on but leaves additive off, which needs the 1 of the next row.
  const Row rows[] = {
      {"x = 5", none, [](const KelObject& o) { EXPECT_EQ(o.x, 5); }},
      {"X = 9", none, [](const KelObject& o) { EXPECT_EQ(o.x, 9); }},
      {"x = 'abc'", none, [](const KelObject& o) { EXPECT_EQ(o.x, 0); }},
      {"y = 6", none, [](const KelObject& o) { EXPECT_EQ(o.y, 6); }},
      {"scale = 50", none, [](const KelObject& o) { EXPECT_EQ(o.scale, 50); }},
      {"scaley = 40", none,
       [](const KelObject& o) {
         // scaley has a second effect: besides storing the vertical scale it ends uniform scaling.
         EXPECT_EQ(o.verticalScale, 40);
         EXPECT_FALSE(o.uniformScale);
       }},
      {"rotation = 30", none, [](const KelObject& o) { EXPECT_EQ(o.angle, 30); }},
      {"alpha = 10", none, [](const KelObject& o) { EXPECT_EQ(o.alpha, 10); }},
      {"invisible = 1", none, [](const KelObject& o) { EXPECT_TRUE(o.invisible); }},
      {"invisible = 0", [](KelObject& o) { o.invisible = true; },
       [](const KelObject& o) { EXPECT_FALSE(o.invisible); }},
      {"hidden = 0.5", none, [](const KelObject& o) { EXPECT_TRUE(o.hidden); }},
      {"additive = 0.5", none, [](const KelObject& o) { EXPECT_FALSE(o.additive); }},
      {"additive = 1", none, [](const KelObject& o) { EXPECT_TRUE(o.additive); }},
      {"rows = 3", none,
       [](const KelObject& o) {
         // Setting one side of the grid leaves the other at 1, switches the object to special
         // drawing and marks both the grid and the project memo.
         EXPECT_EQ(o.rows, 3);
         EXPECT_EQ(o.columns, 1);
         EXPECT_TRUE(o.specialDraw);
         EXPECT_EQ(o.eventMemo[KelObject::kMemoGrid], 1);
         EXPECT_EQ(o.eventMemo[KelObject::kMemoProject], 1);
       }},
      {"columns = 2.7", none,
       [](const KelObject& o) {
         // The fraction is cut off, not rounded: 2.7 gives 2 columns.
         EXPECT_EQ(o.columns, 2);
         EXPECT_TRUE(o.specialDraw);
       }},
      {"locked = 1", none, [](const KelObject& o) { EXPECT_TRUE(o.IsDisabled()); }},
      {"locked = 0", [](KelObject& o) { o.state |= KelObject::kDisabled; },
       [](const KelObject& o) { EXPECT_FALSE(o.IsDisabled()); }},
      {"cmd = 'hide'", none, [](const KelObject& o) { EXPECT_TRUE(o.state & KelObject::kFadingOut); }},
      {"cmd = 'SHOW'", [](KelObject& o) { o.Hide(false); },
       [](const KelObject& o) {
         EXPECT_TRUE(o.state & KelObject::kFadingIn);
         EXPECT_FALSE(o.hidden);
       }},
      {"cmd = 'blue'", none,
       [](const KelObject& o) {
         // Named colours are tints; blue keeps 100 in the first component rather than dropping it
         // to 0.
         EXPECT_EQ(o.tint[0], 100);
         EXPECT_EQ(o.tint[2], 255);
       }},
      {"cmd = 'black'", none, [](const KelObject& o) { EXPECT_EQ(o.tint[0] + o.tint[1] + o.tint[2], 0); }},
      {"cmd = 'white'", [](KelObject& o) { o.tint[1] = 3; }, [](const KelObject& o) { EXPECT_EQ(o.tint[1], 255); }},
      {"play = 'WAVE'", none,
       [](const KelObject& o) {
         // The animation is found by name in either case, and the default one is not started along
         // with it.
         EXPECT_TRUE(o.animations[1].playing);
         EXPECT_FALSE(o.animations[0].playing);
       }},
      {"stop = 'wave'", [](KelObject& o) { o.animations[1].playing = true; },
       [](const KelObject& o) { EXPECT_FALSE(o.animations[1].playing); }},
      {"hint = 1", [](KelObject& o) { o.hintTimer = 5; },
       [](const KelObject& o) {
         // Switching the hint on also restarts its timer, here from the prepared 5.
         EXPECT_TRUE(o.hint);
         EXPECT_EQ(o.hintTimer, 0);
         EXPECT_EQ(o.x, 100);  // and nothing else
         EXPECT_EQ(o.alpha, 255);
       }},
      {"fx = 'no_such_effect'", [](KelObject& o) { o.fx = std::make_unique<KelFx>(&o); },
       [](const KelObject& o) { EXPECT_EQ(o.fx, nullptr); }},
      {"selectbyrect = 1", none, [](const KelObject& o) { EXPECT_TRUE(o.selectByRect); }},
      {"alphaspeed = 4", none, [](const KelObject& o) { EXPECT_EQ(o.alphaSpeed, 4); }},
      {"offsetx = 30", none, [](const KelObject& o) { EXPECT_EQ(o.scene->offsetX, 30); }},
      {"offsety = 40", none, [](const KelObject& o) { EXPECT_EQ(o.scene->offsetY, 40); }},
      {"trail = 1", none, [](const KelObject& o) { EXPECT_TRUE(o.trail); }},
      {"before = 1", none, [](const KelObject& o) { EXPECT_TRUE(o.effectBefore); }},
      {"save = 0", none, [](const KelObject& o) { EXPECT_FALSE(o.scene->saveStateFlag); }},
      {"color = '255,0,0'", [](KelObject& o) { o.alpha = 3; },
       [](const KelObject& o) {
         // Three components also reset alpha to opaque: it was 3 before the call and is 255 after
         // it.
         EXPECT_EQ(o.tint[0], 255);
         EXPECT_EQ(o.tint[1], 0);
         EXPECT_EQ(o.tint[2], 0);
         EXPECT_EQ(o.alpha, 255);
       }},
      {"color = '10, 20,30,40'", none,
       [](const KelObject& o) {
         // A fourth component is the alpha, and a space after a comma does no harm.
         EXPECT_EQ(o.tint[1], 20);
         EXPECT_EQ(o.alpha, 40);
       }},
      {"color = '7;8'", none,
       [](const KelObject& o) {
         // Only commas separate components. From '7;8' just the 7 is taken, and the second
         // component reads 255.
         EXPECT_EQ(o.tint[0], 7);
         EXPECT_EQ(o.tint[1], 255);
       }},
      {"frame = 3", none, [](const KelObject& o) { EXPECT_EQ(o.frame, o.scene->frameIndex[1]); }},
      {"z = 3, rotationy = 2, rotationz = 1, nonsense = 4", none,
       [](const KelObject& o) {
         // Keys without a counterpart on the object are passed over without touching its position,
         // angle or scale.
         EXPECT_EQ(o.x, 100);
         EXPECT_EQ(o.angle, 0);
         EXPECT_EQ(o.scale, 100);
       }},
  };
  // Effect names that are no built-in effect are looked up in the particle library.
  dir.Write("data/particles/data.xml", "<effects/>");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.properties);
    // The whole scene is rebuilt for each row, because offsetx, offsety and save change the scene
    // and would otherwise carry over into later rows.
    scenes.clear();
    KelFile& scene = MakeScene("room", {"target"});
    KelObject& target = *scene.objects[0];
    // A second frame for "frame", two animations for "play" and "stop".
    scene.frameRects.push_back(FrameRect{10, 0, 20, 10});
    // The row frame = 3 asks for more than the two frames there are and still has to end on this
    // second entry.
    scene.frameIndex.push_back(1);
    ObjectAnimation idle, wave;
    idle.name = "idle";
    idle.isDefault = true;
    wave.name = "wave";
    target.animations = {idle, wave};
    // This must follow the assignment of the animations: the row for stop sets a flag on
    // animations[1], which the assignment would overwrite.
    row.prepare(target);
    // Without an object in the context, only the index 0 in the call can lead to the target.
    SetScriptContext(&scene, nullptr);
    Run(std::string("setobject(0, {") + row.properties + "})");
    row.check(target);
  }
}

// Each call writes its own number, so the final y tells which call reached an object last. The 2
// on "this" shows that index 99 fell back to it and that the later calls marked "nothing" did not;
// they would have left 4, 5 or 6.
TEST_F(ScriptSceneFunctions, SetObjectFindsItsObject) {
  KelFile& scene = MakeScene("room", {"a", "b", "front"});
  SetScriptContext(&scene, scene.objects[1].get());
  Run("setobject({y = 1})");            // "this"
  Run("setobject(99, {y = 2})");        // out of range: "this"
  Run("setobject('A', {y = 3})");       // by name
  Run("setobject('nosuch', {y = 4})");  // nothing
  Run("setobject(nil, {y = 5})");       // nothing
  Run("setobject(0, 'y = 6')");         // not a table: nothing
  Run("setobject('front', {x = 7, y = 7})");
  EXPECT_EQ(scene.objects[1]->y, 2);
  EXPECT_EQ(scene.objects[0]->y, 3);
  EXPECT_EQ(scene.objects[2]->x, 100);  // the foreground strip keeps its place
  EXPECT_EQ(scene.objects[2]->y, 7);
}

// The quad is two triangles of three vertices each, so a corner may live in two places: corner 1
// is vertices 0 and 3, corner 2 is vertex 1, corner 3 is vertices 2 and 4, corner 4 is vertex 5.
// Setting only one copy of a shared corner would tear the quad along its diagonal.
TEST_F(ScriptSceneFunctions, SetRectSharesCornersAndSetRectUVClamps) {
  KelFile& scene = MakeScene("room", {"quad"});
  KelObject& o = *scene.objects[0];
  // Vertex i starts at (i, 10 + i), so an untouched coordinate can be recognised, such as x = 1 at
  // vertex 1.
  for (int i = 0; i < 6; ++i) o.quad[i] = TriangleVertex{float(i), float(10 + i), 0, 0, 0, 0};
  SetScriptContext(&scene, nullptr);

  Run("setrect(0, {x1 = 50})");
  EXPECT_EQ(o.quad[0].x, 50);
  EXPECT_EQ(o.quad[3].x, 50);  // the corner both triangles share
  EXPECT_EQ(o.quad[1].x, 1);
  EXPECT_EQ(o.quad[0].y, 10);
  EXPECT_TRUE(o.specialDraw);
  // One table may move several corners. X1 and x5 are no keys here, and y1 = 'no' is skipped,
  // whereas setobject accepts upper case and turns such text into 0.
  Run("setrect(0, {y3 = 70, x2 = 60, y4 = 80, X1 = 1, x5 = 1, y1 = 'no'})");
  EXPECT_EQ(o.quad[2].y, 70);
  EXPECT_EQ(o.quad[4].y, 70);
  EXPECT_EQ(o.quad[1].x, 60);
  EXPECT_EQ(o.quad[5].y, 80);
  EXPECT_EQ(o.quad[0].x, 50);  // keys are exact
  EXPECT_EQ(o.quad[0].y, 10);
  Run("r = getrect(0)");
  EXPECT_EQ(Number("r.x1"), 50);
  EXPECT_EQ(Number("r.x2"), 60);
  EXPECT_EQ(Number("r.y3"), 70);
  EXPECT_EQ(Number("r.y4"), 80);
  EXPECT_TRUE(IsNil("getrect(1)"));  // the index must be valid

  o.textureBounds[0] = 0.25f;  // u from 0.25 to 0.5, v from 0 to 0.2
  o.textureBounds[1] = 0.5f;
  o.textureBounds[2] = 0.0f;
  o.textureBounds[3] = 0.2f;
  // The values are fractions of the texture bounds, not raw coordinates. y3 = 0.5 gives 0 + 0.5 *
  // 0.2 = 0.1, and x4 = 0.5 gives 0.25 + 0.5 * 0.25 = 0.375. Fractions outside 0 to 1 stop at the
  // nearer bound, which keeps the quad from showing neighbouring atlas pixels.
  Run("setrectuv(0, {x1 = 2, x2 = -1, y3 = 0.5, x4 = 0.5})");
  EXPECT_FLOAT_EQ(o.quad[0].u, 0.5f);  // clamped to u max
  EXPECT_FLOAT_EQ(o.quad[3].u, 0.5f);
  EXPECT_FLOAT_EQ(o.quad[1].u, 0.25f);  // clamped to u min
  EXPECT_FLOAT_EQ(o.quad[2].v, 0.1f);
  EXPECT_FLOAT_EQ(o.quad[4].v, 0.1f);
  EXPECT_FLOAT_EQ(o.quad[5].u, 0.375f);
  // Reading back is the inverse: (0.5 - 0.25) / 0.25 = 1 for x1, so the script sees the clamped 1
  // and not the 2 it passed.
  Run("r = getrectuv(0)");
  EXPECT_DOUBLE_EQ(Number("r.x1"), 1);
  EXPECT_DOUBLE_EQ(Number("r.x2"), 0);
  EXPECT_NEAR(Number("r.y3"), 0.5, 1e-6);
  EXPECT_NEAR(Number("r.x4"), 0.5, 1e-6);

  // Bounds without extent: 0 rather than a division by zero.
  o.textureBounds[2] = o.textureBounds[3] = 1;
  EXPECT_EQ(Number("getrectuv(0).y1"), 0);
}

TEST_F(ScriptSceneFunctions, FindObjectByNameAndByPixel) {
  KelFile& scene = MakeScene("room", {"a", "b"});
  // Object a stays around (100, 100), so the two 10 by 10 pictures do not overlap and each point
  // below has one possible answer.
  scene.objects[1]->x = 200;
  // Frame of b: faint but not clear.
  uint32_t* pixels = scene.atlas->GetPixels();
  // The atlas is 64 pixels wide, and b's frame is columns 10 to 19 of its first ten rows. The top
  // byte is the alpha, so b becomes 0x40, or 64, everywhere, which must still count as a hit.
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) pixels[y * 64 + x] = 0x40FFFFFFu;
  SetScriptContext(&scene, nullptr);

  EXPECT_EQ(Number("findobject('B')"), 1);
  EXPECT_TRUE(IsNil("findobject('zz')"));
  EXPECT_EQ(Number("findobjectat(100, 100)"), 0);
  EXPECT_EQ(Number("findobjectat(203.9, 100)"), 1);
  EXPECT_TRUE(IsNil("findobjectat(500, 500)"));
  // Calls without coordinates take this point.
  SetScriptMouse(200, 100, 1);
  EXPECT_EQ(Number("findobjectat()"), 1);
  EXPECT_EQ(Text("math.type(findobjectat())"), "integer");

  EXPECT_EQ(Number("getobjectalpha(1, 200, 100)"), 0x40);
  EXPECT_EQ(Number("getobjectalpha(1)"), 0x40);  // at the mouse
  // The point lies outside a's picture, which answers alpha 0; nil is kept for an object that
  // cannot be found.
  EXPECT_EQ(Number("getobjectalpha(0, 200, 100)"), 0);
  EXPECT_TRUE(IsNil("getobjectalpha(2, 100, 100)"));  // no "this" instead of a bad index

  {
    // The view zoom: (200, 200) on the screen is (100, 100) in the scene.
    ScopedViewTransform zoom(true, 2.0f, 0, 0);
    EXPECT_EQ(Number("findobjectat(200, 200)"), 0);
    // The third argument turns the conversion off, so (200, 200) is taken as a scene point, and no
    // object lies there.
    EXPECT_TRUE(IsNil("findobjectat(200, 200, 1)"));
    // The lookup that ignored the zoom must leave it switched on for whatever runs next.
    EXPECT_TRUE(ViewZoomEnabled);
  }

  // While a dialog is open only its own scene answers.
  KelFile& dialog = MakeScene("dialog", {"ok"});
  // Starting from the default operations replaces only the question of which scene is on top and
  // leaves the other operations as they were.
  ScriptDialogOperations dialogs = DefaultScriptDialogOperations();
  dialogs.topScene = [&dialog] { return &dialog; };
  SetScriptDialogOperations(dialogs);
  SetScriptContext(&scene, nullptr);
  // The same point found object a earlier in this test; the open dialog alone makes it answer nil.
  EXPECT_TRUE(IsNil("findobjectat(100, 100)"));
  SetScriptContext(&dialog, nullptr);
  EXPECT_EQ(Number("findobjectat(100, 100)"), 0);
}

TEST_F(ScriptSceneFunctions, DefaultPointsAreTheScriptGlobalsMxAndMy) {
  // A handler for one object carries the object's name after the event, so "_mousedown" on b calls
  // _mousedown_b.
  dir.Write("data/lua/room.lua", R"(
    class_room = {}
    function class_room._mousedown_b() pressed = 'b' end
    function class_room._mouseup_b() released = 'b' end
  )");
  KelFile& scene = MakeScene("room", {"a", "b"});
  scene.objects[1]->x = 200;
  uint32_t* pixels = scene.atlas->GetPixels();
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) pixels[y * 64 + x] = 0x40FFFFFFu;
  SetScriptContext(&scene, nullptr);
  // The last mouse event was far from b; the script points at b itself.
  SetScriptMouse(500, 500, 1);
  // Each row assigns both globals, so nothing is left from the row before. The function
  // expressions also clear their flag before firing the event; otherwise the "b" of an earlier row
  // could pass for a new hit. The expected 64 is b's alpha 0x40, and the fallback rows answer from
  // (500, 500), where there is no object.
  struct Row {
    const char* globals;
    const char* expression;
    const char* expected;
  } rows[] = {
      {"mx, my = 200, 100", "findobjectat()", "1"},
      {"mx, my = 200.7, 100.2", "findobjectat()", "1"},
      {"mx, my = 200, 100", "getobjectalpha(1)", "64"},
      {"mx, my = 200, 100", "(function() pressed = nil action('_mousedown') return pressed end)()", "b"},
      {"mx, my = 200, 100", "(function() released = nil action('_mouseup') return released end)()", "b"},
      {"mx, my = 100, 100", "findobjectat()", "0"},
      // A global that is not a number leaves the last event's point.
      {"mx, my = 'left', {}", "findobjectat()", "nil"},
      {"mx, my = 'left', {}", "getobjectalpha(1)", "0"},
      {"mx, my = nil, nil", "(function() pressed = nil action('_mousedown') return pressed end)()", "nil"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.globals) + " / " + row.expression);
    Run(row.globals);
    // The inner parentheses cut the result to exactly one value, so a call that returns nothing
    // becomes nil and tostring does not fail for want of an argument.
    EXPECT_EQ(Text(std::string("tostring((") + row.expression + "))"), row.expected);
  }
}

// A scene without an atlas: the object's own picture answers, before the
// object has ever been drawn, as it does for a click.
TEST_F(ScriptSceneFunctions, ObjectAlphaWithoutAnAtlasLoadsTheObjectsOwnPicture) {
  KelFile& scene = MakeScene("hall", {"lamp"});
  // Without the atlas the picture comes from a file named after the scene and the object, here
  // data/hall/lamp.gif.
  scene.atlas.reset();
  std::vector<uint8_t> indices(10 * 10, 1);
  for (int x = 0; x < 10; ++x) indices[x] = 0;  // the top row transparent
  EngineTest::GifOptions options;
  options.transparentIndex = 0;
  ASSERT_TRUE(EngineTest::WriteFileBytes(dir.File("data/hall/lamp.gif"),
                                         EngineTest::EncodeGif(10, 10, indices, {0xFF000000u, 0xFFFFFFFFu}, options)));
  SetScriptContext(&scene, nullptr);
  ASSERT_EQ(scene.objects[0]->ownImage, nullptr);  // never drawn
  EXPECT_EQ(Number("getobjectalpha(0, 100, 100)"), 255);
  // The picture is centred on its object: 10 pixels high around y = 100, it starts at 95, so this
  // point falls in the transparent top row.
  EXPECT_EQ(Number("getobjectalpha(0, 100, 95)"), 0);
  EXPECT_EQ(Number("findobjectat(100, 100)"), 0);
}

TEST_F(ScriptSceneFunctions, AddActionEditsObjectAndSceneLists) {
  KelFile& scene = MakeScene("room", {"a"});
  SetScriptContext(&scene, scene.objects[0].get());
  // ALL in place of an index addresses the scene's own list. Action names ignore case, so "_Enter"
  // is found as "_enter" below.
  Run("addaction(ALL, '_Enter', 'entered = 1')");
  ASSERT_TRUE(scene.sceneActions);
  ASSERT_NE(scene.sceneActions->Find("_enter"), nullptr);
  Run("action('_enter')");
  EXPECT_EQ(Number("entered"), 1);
  Run("addaction(ALL, '_enter', 'twice = 2')");
  // Adding to an existing name extends its script with a space between, which keeps the two Lua
  // statements apart.
  EXPECT_EQ(scene.sceneActions->Find("_enter")->script, "entered = 1 twice = 2");
  // Unlike setobject, an index out of range does not fall back to "this", although the context has
  // an object here.
  Run("addaction(5, '_enter', 'third = 3', 1)");  // out of range: the scene's own list, replaced
  EXPECT_EQ(scene.sceneActions->Find("_enter")->script, "third = 3");
  // The flag is cut to a whole number, so 0.9 becomes 0.
  Run("addaction(ALL, '_enter', 'fourth = 4', 0.9)");  // a replace flag of 0 appends
  EXPECT_EQ(scene.sceneActions->Find("_enter")->script, "third = 3 fourth = 4");
  // Leaving the script out still creates the action, with an empty script.
  Run("addaction(0, '_open')");
  ASSERT_TRUE(scene.objects[0]->actions);
  EXPECT_EQ(scene.objects[0]->actions->Find("_open")->script, "");
  Run("addaction(0, '_open', 'opened = true', 1)");
  Run("action(0, '_open')");
  EXPECT_EQ(Text("tostring(opened)"), "true");
}

TEST_F(ScriptSceneFunctions, ActionFiresEventsRunsTheGameAndTellsTheSoundScheme) {
  // The handlers append to one string, so both which of them ran and in what order can be read
  // from it.
  dir.Write("data/lua/hall.lua", R"(
    class_hall = {}
    function class_hall._ring() rung = (rung or '') .. 'scene ' end
    function class_hall._ring_bell() rung = (rung or '') .. 'bell ' end
    function class_hall._ring_door() rung = (rung or '') .. 'door ' end
    function class_hall._mousedown() pressed = mx end
  )");
  KelFile& scene = MakeScene("hall", {"door", "bell"});
  std::vector<std::string> soundEvents;
  SetScriptSoundEvents(
      [&](const std::string& kind, const std::string& name) { soundEvents.push_back(kind + "|" + name); });
  SetScriptContext(&scene, scene.objects[1].get());

  // The scene's handler runs before the object's. Without an index that object is "this", the
  // bell, and the handlers are found although the event is written in capitals.
  Run("action('_RING')");
  EXPECT_EQ(Text("rung"), "scene bell ");
  // An index replaces "this" for the one call, so the door answers and the bell does not.
  Run("rung = '' action(0, '_ring')");
  EXPECT_EQ(Text("rung"), "scene door ");
  // The event's x becomes the script global mx, which the handler copies into pressed.
  SetScriptMouse(77, 5, 1);
  Run("action('_mousedown')");
  EXPECT_EQ(Number("pressed"), 77);
  Run("action('music', 'theme')");  // no game: only the sound scheme hears it
  Run("action('reset')");
  // The sound scheme gets the first two arguments as the script wrote them, in their own case and
  // with a missing second one as empty text. The "_mousedown" fired above is absent: that event is
  // not passed on.
  EXPECT_EQ(soundEvents, (std::vector<std::string>{"_RING|", "0|_ring", "music|theme", "reset|"}));

  StartGame();
  // A minimal game item whose action sets one flag: when "GATE_OPEN" appears in SF, the script's
  // name has reached the game's action, although it is written in another case.
  Player::Item gate;
  gate.name = "GATE";
  Player::Action open;
  open.name = "open_gate";
  Player::ParseScript("SET=GATE_OPEN", open.commands);
  gate.actions.push_back(open);
  menu->player->mItems.push_back(gate);
  SetScriptContext(&scene, scene.objects[1].get());
  Run("action('Open_Gate')");
  ASSERT_EQ(menu->player->SF.size(), 1u);
  EXPECT_EQ(menu->player->SF[0], "GATE_OPEN");
  EXPECT_EQ(ScriptScene(), &scene);  // the context is back
  EXPECT_EQ(ScriptObject(), scene.objects[1].get());
  EXPECT_EQ(soundEvents.back(), "Open_Gate|");
}

TEST_F(ScriptSceneFunctions, DelayRunsOnceWithTheContextOfItsQueuing) {
  KelFile& scene = MakeScene("room", {"a", "b"});
  SetScriptContext(&scene, scene.objects[1].get());
  // The code records what it ran with; "this" is the object's index, so b shows up as 1.
  Run("delay(2, 'runs = (runs or 0) + 1; ran_with = this; ran_in = scene')");
  Run("delay('soon', 'soon = 1')");  // seconds that are not a number: at the next frame
  Run("delay(1)");                   // no code: nothing queued
  // The call without code is not counted, which leaves two of the three.
  EXPECT_EQ(DelayedCommandCount(), 2u);
  // With the context cleared before the frames run, the scene and object seen by the delayed code
  // can only come from the queue.
  SetScriptContext(nullptr, nullptr);
  UpdateScriptFrame(100);  // one second
  EXPECT_EQ(Number("soon"), 1);
  EXPECT_TRUE(IsNil("runs"));
  UpdateScriptFrame(100);
  EXPECT_EQ(Number("runs"), 1);
  EXPECT_EQ(Number("ran_with"), 1);
  EXPECT_EQ(Text("ran_in"), "room");
  // One more second would run the code again if it had stayed in the queue.
  UpdateScriptFrame(100);
  EXPECT_EQ(Number("runs"), 1);
  EXPECT_EQ(DelayedCommandCount(), 0u);
}

TEST_F(ScriptSceneFunctions, UpdateOfItsOwnSceneFromItsUpdateDoesNotRecurse) {
  // The handler calls update() on its own scene, which would call the handler again without end if
  // the function did not guard against it.
  dir.Write("data/lua/loop.lua", R"(
    class_loop = {}
    function class_loop._update()
      loop_updates = (loop_updates or 0) + 1
      update()
      if visit_other then
        setkel('other')
        update()
      end
    end
  )");
  dir.Write("data/lua/other.lua", R"(
    class_other = {}
    function class_other._update() other_updates = (other_updates or 0) + 1 end
  )");
  WriteSceneFile("other");
  KelFile& loop = MakeScene("loop", {"a"});
  SetScriptContext(&loop, nullptr);
  // The script's update() fires the handler once, and the update() inside it finds its scene
  // already being updated and does nothing.
  Run("update()");
  EXPECT_EQ(Number("loop_updates"), 1);
  EXPECT_FALSE(loop.updatedThisFrame);  // its own update of the frame still comes

  // The guard belongs to the script function, not to the scene's Update. Update calls the handler,
  // whose update() calls it once more, and the innermost call stops: 1 + 2 = 3.
  loop.Update(1);  // the scene's own update: its handler's update() runs once inside
  EXPECT_EQ(Number("loop_updates"), 3);

  // The handler now goes on to select another scene, so its second update() concerns a scene that
  // is not being updated yet.
  Run("visit_other = true");
  SetScriptContext(&loop, nullptr);
  Run("update()");
  EXPECT_GE(Number("other_updates"), 1);  // another scene may be updated from inside
}

TEST_F(ScriptSceneFunctions, SetKelChoosesTheScene) {
  WriteSceneFile("hall");
  KelFile* hall = app->GetScene("hall");
  ASSERT_TRUE(hall->loaded);
  KelFile& here = MakeScene("here", {"a"});
  SetScriptContext(&here, here.objects[0].get());
  // Choosing a scene drops the object as well, since the old one belongs to a different scene.
  Run("setkel('hall')");
  EXPECT_EQ(ScriptScene(), hall);
  EXPECT_EQ(ScriptObject(), nullptr);
  EXPECT_TRUE(IsNil("this"));
  // Going back first makes sure that the next check sees a new selection and not the result of the
  // previous one.
  SetScriptContext(&here, nullptr);
  Run("setkel('HALL')");  // not among the loaded names as written: fetched by name
  EXPECT_EQ(ScriptScene(), hall);
  // An unknown name selects the app's null scene, not a null pointer.
  Run("setkel('nowhere')");
  EXPECT_EQ(ScriptScene(), app->GetNullScene());
  Run("setkel('current')");  // no game: just a scene name
  EXPECT_EQ(ScriptScene(), app->GetNullScene());

  StartGame();
  ScreenSelect& screens = *menu->player->mScreenSelect;
  auto record = std::make_unique<ScreenRecord>("CLOSET", "");
  record->scene = std::make_unique<KelFile>(app.get(), "closet", false);
  // The pointer has to be taken before the record is moved into the screen list.
  KelFile* closet = record->scene.get();
  screens.screens.Append(std::move(record));
  Run("setkel('closet')");
  EXPECT_EQ(ScriptScene(), closet);
  SetScriptContext(&here, nullptr);
  // With a game running, 'Current' means the scene of the current screen, and there may be none,
  // unlike the plain name lookup above.
  Run("setkel('Current')");
  EXPECT_EQ(ScriptScene(), nullptr);  // no screen is current yet
  screens.ChangeScreen(0);
  Run("setkel('Current')");
  EXPECT_EQ(ScriptScene(), closet);
}

namespace {

// A 40 by 30 picture whose pixel (x, y) tells its place: palette index
// (x / 10) + 4 (y / 10), so each 10 by 10 cell of a 4 by 3 grid has a colour.
void WriteGridPicture(const std::string& path) {
  // The pixel (25, 15), for example, gets index 2 + 4 * 1 = 6, counting cells along each row.
  std::vector<uint8_t> indices(40 * 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) indices[y * 40 + x] = static_cast<uint8_t>(x / 10 + 4 * (y / 10));
  std::vector<uint32_t> palette;
  // Index i becomes an opaque colour with red i * 16, so index 6 has red 96; the largest, 15 * 16
  // = 240, still fits in the byte.
  for (int i = 0; i < 16; ++i) palette.push_back(0xFF000000u | static_cast<uint32_t>(i * 16) << 16);
  ASSERT_TRUE(EngineTest::WriteFileBytes(path, EngineTest::EncodeGif(40, 30, indices, palette)));
}

}  // namespace

TEST_F(ScriptSceneFunctions, MakeKelCutsAGridWithMargins) {
  WriteGridPicture(dir.File("data/shared/tiles.gif"));
  // The count is taken relative to what the fixture has already cached.
  const size_t cached = app->sceneCache.size();
  Run("makekel('Tiles', 4, 3, 1)");
  ASSERT_EQ(app->sceneCache.size(), cached + 1);
  KelFile* tiles = app->sceneCache.back();
  EXPECT_EQ(ScriptScene(), tiles);
  EXPECT_EQ(ScriptObject(), nullptr);
  EXPECT_EQ(tiles->name, "tiles");
  ASSERT_TRUE(tiles->atlas);
  EXPECT_EQ(tiles->atlas->GetWidth(), 40);
  ASSERT_EQ(tiles->objects.size(), 12u);
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    const KelObject& cell = *tiles->objects[k];
    // Cells run row by row. For k = 5 this gives column 1, row 1, and with the margin a frame from
    // (11, 11) to (19, 19).
    const int c = k % 4, r = k / 4;
    // Names count from 1 while the index counts from 0, hence name '12' for index 11 further down.
    EXPECT_EQ(cell.name, std::to_string(k + 1));
    EXPECT_EQ(cell.index, k);
    EXPECT_EQ(cell.x, 0);
    EXPECT_EQ(cell.scale, 100);
    EXPECT_EQ(tiles->FindObject(cell.name), &cell);
    // Every cell is found by frame lookups, shrunk by a pixel on each side.
    const FrameRect& rect = tiles->frameRects[tiles->GetObjectFrame(cell.number, 5)];
    EXPECT_EQ(rect.x1, c * 10 + 1);
    EXPECT_EQ(rect.y1, r * 10 + 1);
    EXPECT_EQ(rect.x2, c * 10 + 9);
    EXPECT_EQ(rect.y2, r * 10 + 9);
    EXPECT_EQ(cell.frame, k);
    // The cell shows its own colour.
    EXPECT_EQ(tiles->GetFramePixel(cell.frame, 0, 0, tiles->atlas.get(), true), 0xFF000000u | (k * 16u) << 16);
  }
  EXPECT_EQ(Number("findobject('12')"), 11);
  // The margin comes off both sides: 10 - 2 * 1 = 8.
  EXPECT_EQ(Number("getobject(11).width"), 8);

  // A scene loaded from its description is selected, not built.
  WriteSceneFile("hall");
  Run("makekel('hall', 2, 2)");
  EXPECT_EQ(ScriptScene()->name, "hall");
  EXPECT_TRUE(ScriptScene()->loaded);
  EXPECT_EQ(app->sceneCache.size(), cached + 2);
}

TEST_F(ScriptSceneFunctions, MakeKelRefusesGridsThatDoNotFit) {
  WriteGridPicture(dir.File("data/shared/tiles.gif"));
  KelFile& here = MakeScene("here", {"a"});
  // Refused are counts below 1, more columns or rows than the picture's 40 by 30 pixels, negative
  // margins, and margins that use up the cell: 5 on each side of a 10 pixel cell leaves nothing,
  // and so does 15 in a height of 30. A missing picture, the infinite 1/0 and a margin beyond the
  // 32-bit range are refused as well.
  const char* const refused[] = {
      "makekel('tiles', 0, 3)",     "makekel('tiles', 4, -1)",   "makekel('tiles', 200, 200)",
      "makekel('tiles', 32767, 1)", "makekel('tiles', 41, 1)",   "makekel('tiles', 4, 31)",
      "makekel('tiles', 4, 3, -1)", "makekel('tiles', 4, 3, 5)", "makekel('tiles', 1, 1, 15)",
      "makekel('missing', 1, 1)",   "makekel('tiles', 1/0, 1)",  "makekel('tiles', 4, 3, 1 << 40)",
  };
  const size_t cached = app->sceneCache.size();
  for (const char* call : refused) {
    SCOPED_TRACE(call);
    SetScriptContext(&here, here.objects[0].get());
    EngineTest::ExpectLog log;
    Run(call);
    EXPECT_TRUE(log.Contains("makekel")) << (log.Messages().empty() ? "" : log.Messages()[0]);
    // A refusal must have no effect beyond its log message: no scene is cached, and the script
    // keeps its scene and object.
    EXPECT_EQ(app->sceneCache.size(), cached);
    EXPECT_EQ(ScriptScene(), &here);
    EXPECT_EQ(ScriptObject(), here.objects[0].get());
  }
  // At the limits: one cell, and margins just below half a cell; a margin
  // that is not a whole number counts as 0.
  Run("makekel('tiles', 1, 1, 14)");
  // A margin of 14 in a height of 30 leaves rows 14 to 16.
  EXPECT_EQ(app->sceneCache.back()->frameRects[0].y2, 16);
  Run("makekel('tiles', 4, 3, 4)");
  EXPECT_EQ(app->sceneCache.back()->frameRects[0].x2, 6);
  Run("makekel('tiles', 4, 3, 1.0)");
  // In Lua 1.0 is a float, not an integer, so the margin is dropped and the frame begins at the
  // picture's edge.
  EXPECT_EQ(app->sceneCache.back()->frameRects[0].x1, 0);
  // The three successful calls share one cached scene, because a repeated name rebuilds it.
  EXPECT_EQ(app->sceneCache.size(), cached + 1);
}

TEST_F(ScriptSceneFunctions, MakeKelAgainRebuildsTheSameScene) {
  WriteGridPicture(dir.File("data/shared/tiles.gif"));
  Run("makekel('tiles', 4, 3, 1)");
  KelFile* tiles = ScriptScene();
  // These pointers are used across the rebuilds below, which relies on the scene keeping its
  // cells' storage even when the grid shrinks.
  KelObject* first = tiles->objects[0].get();
  KelObject* last = tiles->objects[11].get();
  // Changes that a rebuild has to wipe out, or the fresh cell would start moved and locked.
  first->x = 55;
  first->state |= KelObject::kDisabled;
  // Code queued by the last cell still points at it when the grid shrinks.
  SetScriptContext(tiles, last);
  Run("delay(0, 'late_this = this')");
  const size_t cached = app->sceneCache.size();

  Run("makekel('tiles', 2, 2)");
  EXPECT_EQ(ScriptScene(), tiles);
  EXPECT_EQ(app->sceneCache.size(), cached);
  ASSERT_EQ(tiles->objects.size(), 4u);
  EXPECT_EQ(tiles->objects[0].get(), first);  // the same storage, a fresh cell
  EXPECT_EQ(first->x, 0);
  EXPECT_FALSE(first->IsDisabled());
  EXPECT_EQ(first->name, "1");
  // Without a margin each cell is 40 / 2 = 20 wide and 30 / 2 = 15 high.
  EXPECT_EQ(tiles->frameRects[first->frame].x2, 20);
  EXPECT_EQ(tiles->frameRects[first->frame].y2, 15);
  // A retired cell keeps its storage but can no longer be found by name.
  EXPECT_EQ(tiles->FindObject("5"), nullptr);
  UpdateScriptFrame(1);  // the delayed code runs with the retired cell as its object
  // The retired cell still reports its old index, 11, although the scene now has four cells.
  EXPECT_EQ(Number("late_this"), 11);

  Run("makekel('tiles', 4, 3, 1)");
  ASSERT_EQ(tiles->objects.size(), 12u);
  EXPECT_EQ(app->sceneCache.size(), cached);
  EXPECT_EQ(tiles->objects[11].get(), last);  // taken back, made fresh
  EXPECT_EQ(last->name, "12");
}

// batchdraw with an index collects two triangles for that object in a script batch, and batchdraw
// without arguments sends the batch off. The batch holds 4096 triangles, so the 2049th object of
// 4098 triangles in total is dropped.
TEST_F(ScriptSceneFunctions, BatchDrawCapsAtFourThousandTrianglesAndFlushesOnce) {
  KelFile& scene = MakeScene("room", {"a"});
  KelFile& bare = MakeScene("bare", {"a"});
  bare.atlas.reset();
  SetScriptContext(&scene, nullptr);
  Run("batchdraw(0)");  // no drawing context: nothing
  SetScriptGraphics(&graphics);
  Run("for i = 1, 2049 do batchdraw(0) end");
  graphics.FlushBatch();
  EXPECT_TRUE(flushes.empty());  // everything waits in the script batch

  SetScriptContext(&bare, nullptr);
  Run("batchdraw()");  // a scene without an atlas leaves the batch alone
  graphics.FlushBatch();
  EXPECT_TRUE(flushes.empty());

  SetScriptContext(&scene, nullptr);
  // A colour and colorizing left over from other drawing; the flush must switch colorizing off and
  // leave plain white behind.
  graphics.SetColor(Color(1, 2, 3, 4));
  graphics.SetColorizeImages(true);
  Run("batchdraw()");
  graphics.FlushBatch();
  int total = 0;
  for (const Flush& f : flushes) {
    EXPECT_EQ(f.image, scene.atlas.get());
    total += f.triangles;
  }
  EXPECT_EQ(total, 4096);  // 2048 objects; the 2049th did not fit
  EXPECT_FALSE(graphics.GetColorizeImages());
  EXPECT_EQ(graphics.GetColor(), Color(255, 255, 255, 255));

  flushes.clear();
  // The first call finds the batch empty and sends nothing, which also shows that the earlier
  // flush emptied it. The one object added then makes a single flush of 2 triangles.
  Run("batchdraw() batchdraw(0, 'ignored') batchdraw()");
  graphics.FlushBatch();
  ASSERT_EQ(flushes.size(), 1u);
  EXPECT_EQ(flushes[0].triangles, 2);
}

namespace {

// Stands in for a real effect and counts how often it is drawn, without painting, so the pixels
// come from the objects alone.
class CountingFx : public KelFx {
 public:
  using KelFx::KelFx;
  void Draw(Graphics&) override { ++draws; }
  int draws = 0;
};

}  // namespace

TEST_F(ScriptSceneFunctions, DrawObjectsAndWholeScenes) {
  dir.Write("data/lua/paint.lua", R"(
    class_paint = {}
    function class_paint._draw()
      draws = (draws or 0) + 1
      draw()
    end
  )");
  KelFile& scene = MakeScene("paint", {"a", "b"});
  scene.objects[1]->x = 300;
  // The object takes ownership of the effect, so this pointer is valid only as long as the object
  // keeps it.
  auto* fx = new CountingFx(scene.objects[1].get());
  scene.objects[1]->fx.reset(fx);
  SetScriptContext(&scene, nullptr);
  Run("draw(1)");  // no drawing context
  EXPECT_EQ(fx->draws, 0);

  SetScriptGraphics(&graphics);
  Run("draw(1)");
  // The frame has to be ended before its pixels are read, since drawing may still wait in a batch.
  graphics.EndFrame();
  EXPECT_EQ(PixelAt(300, 100), Color(0x80, 0x80, 0x80, 255));
  EXPECT_EQ(PixelAt(100, 100), Color(0, 0, 0, 255));  // only the one object
  EXPECT_EQ(fx->draws, 2);                            // inside the object's drawing, and once more by draw itself

  Run("draw()");  // the scene's "_draw" calls draw() again: that inner call does nothing
  graphics.EndFrame();
  EXPECT_EQ(Number("draws"), 1);
  EXPECT_EQ(PixelAt(100, 100), Color(0x80, 0x80, 0x80, 255));

  // As with update, the guard covers only the script function. The scene's Draw calls the handler,
  // whose draw() calls it once more, so the count goes from 1 to 3.
  scene.Draw(&graphics, 0);  // the scene's own drawing: its handler's draw() runs once inside
  EXPECT_EQ(Number("draws"), 3);
}
