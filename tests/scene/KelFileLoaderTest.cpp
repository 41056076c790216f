/*
 * Writes small XML descriptions and Lua scripts into a test folder, loads them as scenes and
 * compares the resulting objects, frames, animations, actions and emitters with expected values.
 * The first test pairs the objects in kEdgeCases with the rows of kRows by position, so both must
 * grow together and in the same order. Files, folders and application settings have to be in place
 * before Load is called, because loading reads them, runs the scene's script and fires its init
 * events in one go. Some tests also check what a failed load leaves behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>

#include "app/GameApp.h"
#include "scene/KelFile.h"
#include "scene/SparkleEmitter.h"
#include "tests/support/SceneTestSupport.h"

using namespace Engine;

namespace {

// The count is the distance from the object's entry in firstFrame to the next object's entry. The
// last object has no successor, so the end of frameIndex closes its range. With firstFrame {0, 2}
// and three frames in all, object 0 has 2 - 0 = 2 frames and object 1 has 3 - 2 = 1.
int FrameCount(const KelFile& scene, const KelObject& object) {
  int first = scene.firstFrame[object.number];
  int end = object.number + 1 < static_cast<int>(scene.firstFrame.size()) ? scene.firstFrame[object.number + 1]
                                                                          : static_cast<int>(scene.frameIndex.size());
  return end - first;
}

// One object per edge case of the description format, in this order.
const char* const kEdgeCases = R"(
<object><properties name="Old Door-2" x="10.7" y="-20.2" sx="50" a="30" t="" disabled="TRUE"/>
  <frame x="1" y="2" w="30" h="40"/><frame x="40000" y="0" w="100" h="5"/></object>
<object><properties name="same_sy" sx="50" sy="50" t="0" disabled="True" overlay="1"/></object>
<object><properties name="diff_sy" sx="50" sy="80" disabled="yes" additive="true"/><frame w="8" h="8"/></object>
<object><properties name="only_sy" sy="80" disabled="1" fxbefore="TRUE" effect="smoke"/><frame w="8" h="8"/></object>
<object><properties name="anchor" dummy="1"/><frame x="5" y="5" w="5" h="5"/><frame w="6" h="6"/></object>
<object><frame w="3" h="3"/></object>
<object><properties name="twin" x="1"/><frame w="1" h="1"/></object>
<object><properties name="twin" x="2"/><frame w="1" h="1"/></object>
<object><properties name="not_default" x="7" a="15"/><frame w="1" h="1"/>
  <animation preset="idle" default="true"><x><key frame="0">500</key><key frame="24">600</key></x></animation></object>
<object><properties name="posed" x="7" a="15" sx="50" sy="80"/><frame w="1" h="1"/><frame w="2" h="2"/>
  <animation preset="idle" default="1" loop="1">
    <x><key frame="0">100</key><key frame="24">200</key></x>
    <sx curve="1"><key frame="0">70</key><key frame="48">90</key></sx>
    <f><key frame="0">1.7</key><key frame="24">1</key></f>
  </animation></object>
<object><properties name="scaled_only" sx="50"/><frame w="1" h="1"/>
  <animation default="1"><sx><key frame="0">70</key><key frame="24">90</key></sx></animation></object>
<object><properties name="squeezed" sx="50"/><frame w="1" h="1"/>
  <animation default="1"><sy><key frame="0">60</key><key frame="24">90</key></sy></animation></object>
<object><properties name="gridded"/><frame w="1" h="1"/>
  <script script="grid text"><action name="_grid" script="x = 1"/></script></object>
)";

// Expected state right after loading. x and y keep their fraction, loadX and loadY hold whole
// pixels. When uniform is true, scale applies both ways and verticalScale stays at 100 instead of
// repeating it.
struct ObjectRow {
  const char* name;
  float x, y, scale, verticalScale;
  bool uniform;
  float angle, alpha;
  bool disabled, overlay, additive, effectBefore;
  const char* effect;
  int frames;
  float loadX, loadY;
};

// An sy equal to sx counts as uniform, and an sy without sx is ignored, so only_sy stays at 100.
// Angles are negated: a="30" gives -30. "TRUE", "True" and "1" disable an object, "yes" does not.
// same_sy lists no frame and still gets one; it and the anchor have effectBefore set although
// neither asks for fxbefore.
const ObjectRow kRows[] = {
    {"old_door_2", 10.7f, -20.2f, 50, 100, true, -30, 255, true, false, false, false, "", 2, 10, -20},
    {"same_sy", 0, 0, 50, 100, true, 0, 0, true, true, false, true, "", 1, 0, 0},
    {"diff_sy", 0, 0, 50, 80, false, 0, 255, false, false, true, false, "", 1, 0, 0},
    {"only_sy", 0, 0, 100, 100, true, 0, 255, true, false, false, true, "smoke", 1, 0, 0},
    {"anchor", 0, 0, 100, 100, true, 0, 255, false, false, false, true, "", 1, 0, 0},
    {"", 0, 0, 100, 100, true, 0, 255, false, false, false, false, "", 1, 0, 0},
    {"twin", 1, 0, 100, 100, true, 0, 255, false, false, false, false, "", 1, 1, 0},
    {"twin", 2, 0, 100, 100, true, 0, 255, false, false, false, false, "", 1, 2, 0},
    {"not_default", 7, 0, 100, 100, true, -15, 255, false, false, false, false, "", 1, 7, 0},
    // Default pose: x and scale from the keys, the angle from "a", the
    // vertical scale (no keys) as described.
    {"posed", 100, 0, 70, 80, false, -15, 255, false, false, false, false, "", 2, 100, 0},
    // Without vertical keys the scale stays uniform.
    {"scaled_only", 0, 0, 70, 100, true, 0, 255, false, false, false, false, "", 1, 0, 0},
    {"squeezed", 0, 0, 50, 60, false, 0, 255, false, false, false, false, "", 1, 0, 0},
    {"gridded", 0, 0, 100, 100, true, 0, 255, false, false, false, false, "", 1, 0, 0},
};

}  // namespace

class SceneLoaderTest : public EngineTest::SceneTest {};

TEST_F(SceneLoaderTest, DescriptionEdgeCases) {
  WriteScene("edges", kEdgeCases);
  auto scene = Load("edges");
  ASSERT_TRUE(scene->loaded);
  // ASSERT leaves the test at once, which matters here: the loop below indexes objects and
  // nameTable up to the number of rows.
  ASSERT_EQ(scene->objects.size(), std::size(kRows));
  ASSERT_EQ(scene->nameTable.size(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const ObjectRow& row = kRows[i];
    const KelObject& o = *scene->objects[i];
    SCOPED_TRACE(std::string("object ") + std::to_string(i) + " " + row.name);
    EXPECT_EQ(o.name, row.name);
    EXPECT_EQ(scene->nameTable[i], row.name);
    EXPECT_EQ(o.index, static_cast<int>(i));
    EXPECT_EQ(o.number, static_cast<int>(i));
    EXPECT_FLOAT_EQ(o.x, row.x);
    EXPECT_FLOAT_EQ(o.y, row.y);
    EXPECT_FLOAT_EQ(o.scale, row.scale);
    EXPECT_FLOAT_EQ(o.verticalScale, row.verticalScale);
    EXPECT_EQ(o.uniformScale, row.uniform);
    EXPECT_FLOAT_EQ(o.angle, row.angle);
    EXPECT_FLOAT_EQ(o.alpha, row.alpha);
    EXPECT_EQ(o.IsDisabled(), row.disabled);
    EXPECT_EQ(o.overlay, row.overlay);
    EXPECT_EQ(o.additive, row.additive);
    EXPECT_EQ(o.effectBefore, row.effectBefore);
    EXPECT_EQ(o.effectName, row.effect);
    EXPECT_EQ(FrameCount(*scene, o), row.frames);
    // The load position is taken after the default pose: "posed" is described at x 7, but its key
    // at frame 0 makes both x and loadX 100. Fractions are cut toward zero, so y -20.2 gives -20
    // and not -21.
    EXPECT_FLOAT_EQ(o.loadX, row.loadX);
    EXPECT_FLOAT_EQ(o.loadY, row.loadY);
    // The pose fields start out equal to the current ones, including where a default animation has
    // replaced the described values.
    EXPECT_FLOAT_EQ(o.poseX, o.x);
    EXPECT_FLOAT_EQ(o.poseScale, o.scale);
    EXPECT_FLOAT_EQ(o.poseAngle, o.angle);
  }

  // Frames: 16-bit coordinates, x2 = x + w; an anchor's frames are one empty rectangle.
  const KelObject& door = *scene->objects[0];
  // A frame is reached in two steps: firstFrame gives the object's first position in frameIndex,
  // and the entry there gives the rectangle in frameRects.
  const FrameRect& first = scene->frameRects[scene->frameIndex[scene->firstFrame[door.number]]];
  EXPECT_EQ(first.x1, 1);
  EXPECT_EQ(first.y1, 2);
  EXPECT_EQ(first.x2, 31);
  EXPECT_EQ(first.y2, 42);
  const FrameRect& wide = scene->frameRects[scene->frameIndex[scene->firstFrame[door.number] + 1]];
  // 40000 does not fit into a signed 16-bit value and wraps to -25536; the right edge, 40100,
  // wraps to -25436. Both move by 65536, so the width is still 100.
  EXPECT_EQ(wide.x1, static_cast<int16_t>(40000 - 65536));
  EXPECT_EQ(wide.x2, static_cast<int16_t>(40100 - 65536));
  const KelObject& anchor = *scene->objects[4];
  const FrameRect& empty = scene->frameRects[anchor.frame];
  // The bitwise OR is zero only if all four coordinates are zero.
  EXPECT_EQ(empty.x1 | empty.y1 | empty.x2 | empty.y2, 0);
  // After loading, frameIndex maps each position to itself, so looking up the anchor's rectangle
  // directly by its frame finds the same one as going through frameIndex.
  for (size_t k = 0; k < scene->frameIndex.size(); ++k) EXPECT_EQ(scene->frameIndex[k], static_cast<int>(k));

  // The default animation's frame 1.7 shows the object's second frame.
  const KelObject& posed = *scene->objects[9];
  // The frame number is cut, not rounded: 1.7 becomes 1, which is added to the object's first
  // frame. Rounding to 2 would point past its two frames.
  EXPECT_EQ(posed.frame, scene->firstFrame[posed.number] + 1);
  ASSERT_EQ(posed.animations.size(), 1u);
  const ObjectAnimation& idle = posed.animations[0];
  EXPECT_TRUE(idle.isDefault);
  EXPECT_TRUE(idle.loop);
  EXPECT_FALSE(idle.playing);
  EXPECT_EQ(idle.name, "idle");
  // The longest channel decides: x and f end at frame 24, sx at 48, and 48 / 24 = 2 seconds.
  EXPECT_FLOAT_EQ(idle.length, 2.0f);  // frame 48 at 24 a second
  ASSERT_EQ(idle.keys.size(), 6u);
  // Grouped by channel in the order x, y, sx, a, t, f, sy.
  const int channels[] = {0, 0, 2, 2, 5, 5};
  for (size_t k = 0; k < 6; ++k) EXPECT_EQ(idle.keys[k].channel, channels[k]);
  EXPECT_FALSE(idle.keys[0].ease);
  // Easing is set by curve="1" on the channel element and passed on to its keys; keys 2 and 3
  // belong to sx, the one channel here that has it.
  EXPECT_TRUE(idle.keys[2].ease);
  EXPECT_FLOAT_EQ(idle.keys[1].time, 1.0f);
  EXPECT_FLOAT_EQ(idle.keys[4].value, 1.7f);
  EXPECT_FALSE(scene->objects[8]->animations[0].isDefault);  // default="true" is not a number

  // The name map leads to the later of two equal names; names are found lower-cased.
  EXPECT_EQ(scene->FindObject("twin"), scene->objects[7].get());
  EXPECT_EQ(scene->FindObject("OLD_DOOR_2"), &door);
  // A lookup changes case but does not turn spaces into underscores, as loading does with the
  // described name. Callers have to pass the underscored form.
  EXPECT_EQ(scene->FindObject("old door 2"), nullptr);

  EXPECT_TRUE(scene->objects[12]->specialDraw);
  // The pointer is dereferenced on the next line, so a null has to end the test here. An object
  // described without a script has no action list at all, as the check on object 0 shows.
  ASSERT_TRUE(scene->objects[12]->actions);
  EXPECT_EQ(scene->objects[12]->actions->text, "grid text");
  EXPECT_FALSE(scene->objects[0]->actions);
}

// Times are the frame divided by 24: 12 gives 0.5 and -6 gives -0.25, so a key may lie before the
// start. The length is the latest key time, 0.5, and not the 0.75 between the two keys.
TEST_F(SceneLoaderTest, KeyTimesAreFramesAtTwentyFourASecond) {
  WriteScene("keys", R"(<object><properties name="a"/><animation preset="p"><t><key frame="12">5</key></t>
    <y><key frame="-6">1</key></y></animation></object>)");
  auto scene = Load("keys");
  const ObjectAnimation& animation = scene->objects[0]->animations[0];
  ASSERT_EQ(animation.keys.size(), 2u);
  EXPECT_EQ(animation.keys[0].channel, 1);  // y comes before t
  EXPECT_FLOAT_EQ(animation.keys[0].time, -0.25f);
  EXPECT_EQ(animation.keys[1].channel, 4);
  EXPECT_FLOAT_EQ(animation.keys[1].time, 0.5f);
  EXPECT_FLOAT_EQ(animation.length, 0.5f);
}

TEST_F(SceneLoaderTest, SceneActionsComeFromTheFirstInit) {
  dir.Write("data/xml/room.xml", EngineTest::ReadFileBytes(std::string(TEST_DATA_DIR) + "/scenes/room.xml"));
  // The upper-case name finds room.xml, and the scene keeps the lower-case form as its name.
  auto scene = Load("ROOM");
  EXPECT_EQ(scene->name, "room");
  ASSERT_TRUE(scene->sceneActions);
  EXPECT_EQ(scene->sceneActions->text, "scene text");
  ASSERT_EQ(scene->sceneActions->entries.size(), 3u);
  const ActionEntry& enter = scene->sceneActions->entries[0];
  EXPECT_EQ(enter.name, "_enter");
  EXPECT_EQ(enter.script, "entered = 1");
  EXPECT_EQ(enter.scriptCopy, "entered = 1");
  EXPECT_EQ(enter.target, "hall");
  EXPECT_EQ(enter.secondName, "");
  EXPECT_EQ(enter.value, 0);
  // Comparing addresses shows that Find returns the stored entry itself and not a copy.
  EXPECT_EQ(scene->sceneActions->Find("_enter"), &enter);
  EXPECT_EQ(scene->sceneActions->Find("_Enter"), nullptr);  // exact names
  EXPECT_EQ(scene->sceneActions->Find("_ignored"), nullptr);
  EXPECT_EQ(scene->objects[1]->actions->entries[0].name, "_mouseup");
}

TEST_F(SceneLoaderTest, ListingMatchesTheGoldenFile) {
  dir.Write("data/xml/room.xml", EngineTest::ReadFileBytes(std::string(TEST_DATA_DIR) + "/scenes/room.xml"));
  // The folder must exist before Load, which writes the listing as a side effect but does not
  // create the folder.
  std::filesystem::create_directories(dir.File("data/lua_auto"));
  auto scene = Load("room");
  EXPECT_EQ(EngineTest::ReadFileBytes(dir.File("data/lua_auto/room.lua")),
            EngineTest::ReadFileBytes(std::string(TEST_DATA_DIR) + "/scenes/room_listing.lua"));
}

TEST_F(SceneLoaderTest, ListingIsNotWrittenWithoutItsFolder) {
  dir.Write("data/xml/room.xml", EngineTest::ReadFileBytes(std::string(TEST_DATA_DIR) + "/scenes/room.xml"));
  auto scene = Load("room");
  EXPECT_TRUE(scene->loaded);
  EXPECT_FALSE(std::filesystem::exists(dir.File("data/lua_auto")));
}

// The script defines _init_b before _init_a, yet the events follow the order of the objects in the
// description. The scene's own _init comes before them and _postinit after them.
TEST_F(SceneLoaderTest, ScriptRunsFirstAndInitEventsFireInOrder) {
  WriteScript("order", R"(
    class_order = {}
    events = ""
    function class_order._init() events = events .. "scene;" end
    function class_order._init_b() events = events .. "b;" end
    function class_order._init_a() events = events .. "a;" end
    function class_order._postinit() events = events .. "post;" end
  )");
  WriteScene("order", R"(<object><properties name="a"/></object><object><properties name="b"/></object>)");
  auto scene = Load("order");
  // Eval is compared as a number, so the Lua expression turns the string comparison into 1 or 0.
  EXPECT_EQ(Eval("events == 'scene;a;b;post;' and 1 or 0"), 1);
  // Destroying the scene is what fires _destroy. The script does not define that function, so the
  // test checks that it was asked for.
  scene.reset();
  EXPECT_EQ(Asked("class_order", "_destroy"), 1);
}

TEST_F(SceneLoaderTest, MissingOrBrokenDescriptionLeavesAnEmptySceneWhoseEventsStillFire) {
  WriteScript("broken", "class_broken = {} function class_broken._init() inits = (inits or 0) + 1 end");
  // The properties element is never closed, so the closing object tag does not match and the XML
  // cannot be parsed.
  dir.Write("data/xml/broken.xml", "<resource><object><properties name=\"a\"></object></resource>");
  {
    EngineTest::ExpectLog log;
    auto scene = Load("broken");
    EXPECT_FALSE(scene->loaded);
    EXPECT_TRUE(scene->objects.empty());
    EXPECT_TRUE(scene->frameRects.empty());
    EXPECT_TRUE(log.Contains("data/xml/broken.xml"));
  }
  // The script had already run and _init fired once although the description failed to load.
  EXPECT_EQ(Eval("inits"), 1);
  dir.Write("data/xml/blank.xml", "");
  {
    EngineTest::ExpectLog log;
    EXPECT_FALSE(Load("blank")->loaded);
    EXPECT_TRUE(log.Contains("data/xml/blank.xml is empty"));
  }
  auto missing = Load("missing");  // no log line: a scene may simply not exist
  EXPECT_FALSE(missing->loaded);
  EXPECT_EQ(Asked("class_missing", "_postinit"), 1);
}

// Objects are read only below a resource root. Another root still counts as a loaded scene, and
// its listing is reduced to the line that creates the class table.
TEST_F(SceneLoaderTest, DescriptionWithoutResourceHasNoObjectsButIsLoaded) {
  dir.Write("data/xml/bare.xml", "<scene><object/></scene>");
  std::filesystem::create_directories(dir.File("data/lua_auto"));
  auto scene = Load("bare");
  EXPECT_TRUE(scene->loaded);
  EXPECT_TRUE(scene->objects.empty());
  EXPECT_FALSE(scene->sceneActions);
  EXPECT_EQ(EngineTest::ReadFileBytes(dir.File("data/lua_auto/bare.lua")), "class_bare = {}\n\n");
}

TEST_F(SceneLoaderTest, SizeAndEmittersFollowTheApplication) {
  // Set before Load, since the scene takes its width and height from the application while it is
  // being created.
  App().wideWidth = 1280;
  App().logicalHeight = 700;
  auto scene = Load("null");
  EXPECT_EQ(scene->width, 1280);
  EXPECT_EQ(scene->height, 700);
  ASSERT_TRUE(scene->glintEmitter && scene->hintEmitter);
  // The two emitters differ in two settings: glints fall and keep their size, hints float and
  // shrink. The loop below covers the settings they share.
  EXPECT_FLOAT_EQ(scene->glintEmitter->gravity, 1000);
  EXPECT_FLOAT_EQ(scene->hintEmitter->gravity, 0);
  EXPECT_FALSE(scene->glintEmitter->shrink);
  EXPECT_TRUE(scene->hintEmitter->shrink);
  for (SparkleEmitter* e : {scene->glintEmitter.get(), scene->hintEmitter.get()}) {
    EXPECT_FLOAT_EQ(e->alpha, 150);
    EXPECT_FLOAT_EQ(e->life, 1.0f);
    EXPECT_FLOAT_EQ(e->lifeSquared, 1.0f);
    EXPECT_FLOAT_EQ(e->interval, 0);
    EXPECT_TRUE(e->fade);
    EXPECT_EQ(e->tag, -1);
  }
}
