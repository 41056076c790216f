// A scene's part of the saved game: the exact keys it writes, what comes
// back, the scene-name check, sub-scene slots and a sub-scene cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PropertyStore.h"
#include "scene/KelFile.h"
#include "tests/support/MenuTestSupport.h"
#include "tests/support/SceneTestSupport.h"

using namespace Engine;

namespace {

class SceneStateTest : public EngineTest::SceneTest {
 protected:
  SceneStateTest() {
    WriteScene("room", R"(
      <object><properties name="door" x="5" y="6"/><frame w="10" h="10"/></object>
      <object><properties name="lamp" x="10.7" y="20.2" sx="95.5" a="30.6" t="100"/><frame w="10" h="10"/></object>
      <object><properties name="key" x="1" y="2" disabled="1"/><frame w="10" h="10"/>
        <animation preset="idle"><x><key frame="0">1</key><key frame="240">1</key></x></animation>
        <animation preset="shine"><x><key frame="0">1</key><key frame="240">1</key></x></animation>
      </object>
      <object><properties name="ghost"/><frame w="10" h="10"/></object>)");
    WriteScript("room", R"(class_room = {}
      saves = 0 loads = 0 noloads = 0
      function class_room._save() saves = saves + 1 end
      function class_room._load() loads = loads + 1 end
      function class_room._noload() noloads = noloads + 1 end)");
  }

  // The scene after the play that the saved game keeps.
  std::unique_ptr<KelFile> PlayedRoom() {
    auto room = Load("room");
    room->FindObject("door")->Hide(false);
    room->FindObject("key")->animations[1].playing = true;
    room->FindObject("key")->animations[1].time = 2.9f;
    room->FindObject("ghost")->invisible = true;
    return room;
  }

  static PropertyStore Reloaded(const PropertyStore& saved) {
    PropertyStore loaded;
    loaded.Parse(saved.Serialize());
    return loaded;
  }
};

}  // namespace

TEST_F(SceneStateTest, WritesExactlyTheKeysThatAreNotZero) {
  auto room = PlayedRoom();
  PropertyStore store;
  EXPECT_TRUE(room->SaveState(store, 2));
  const std::vector<std::string> expected = {"SNAME_2=room",
                                             // door: hidden, so alpha 0 is saved as 255
                                             "S1_2_0=1", "S4_2_0=255", "S5_2_0=5", "S6_2_0=6", "S7_2_0=100",
                                             // lamp: the stored angle is the description's negated; positions truncated
                                             "S4_2_1=155", "S5_2_1=10", "S6_2_1=20", "S7_2_1=95", "S8_2_1=-30",
                                             // key: disabled, its second animation playing at 2.9 s
                                             "S3_2_2=2", "S5_2_2=1", "S6_2_2=2", "S7_2_2=100", "S9_2_2=2", "S10_2_2=2",
                                             // ghost: invisible at the origin
                                             "S2_2_3=1", "S7_2_3=100"};
  EXPECT_EQ(EngineTest::RecordsOf(store), expected);
  EXPECT_EQ(Eval("saves"), 1);
}

TEST_F(SceneStateTest, RestoresTheSavedStateOverAFreshScene) {
  PropertyStore saved;
  PlayedRoom()->SaveState(saved, 2);
  PropertyStore store = Reloaded(saved);

  auto room = Load("room");
  KelObject* key = room->FindObject("key");
  // Still playing the other animation, as a cached scene may be.
  key->animations[0].playing = true;
  room->FindObject("lamp")->animations.push_back(ObjectAnimation());
  room->FindObject("lamp")->animations[0].playing = true;
  EXPECT_TRUE(room->LoadState(store, 2));

  KelObject* door = room->FindObject("door");
  EXPECT_TRUE(door->hidden);
  EXPECT_EQ(door->alpha, 0);
  KelObject* lamp = room->FindObject("lamp");
  EXPECT_EQ(lamp->x, 10);
  EXPECT_EQ(lamp->y, 20);
  EXPECT_EQ(lamp->scale, 95);
  EXPECT_EQ(lamp->angle, -30);
  EXPECT_EQ(lamp->alpha, 100);
  EXPECT_FALSE(lamp->animations[0].playing);  // nothing saved as playing
  EXPECT_EQ(key->state, KelObject::kDisabled);
  EXPECT_FALSE(key->animations[0].playing);
  EXPECT_TRUE(key->animations[1].playing);
  EXPECT_EQ(key->animations[1].time, 2);
  EXPECT_TRUE(room->FindObject("ghost")->invisible);
  EXPECT_EQ(room->FindObject("ghost")->alpha, 255);
  EXPECT_EQ(Eval("loads"), 1);

  // Saved again, the restored scene writes what it was loaded from.
  PropertyStore again;
  room->SaveState(again, 2);
  EXPECT_EQ(EngineTest::RecordsOf(again), EngineTest::RecordsOf(saved));
}

TEST_F(SceneStateTest, AnotherSceneInTheSlotGetsNoLoad) {
  PropertyStore saved;
  PlayedRoom()->SaveState(saved, 0);
  PropertyStore store = Reloaded(saved);
  auto room = Load("room");
  EXPECT_FALSE(room->LoadState(store, 1));  // the slot of another screen
  EXPECT_FALSE(room->FindObject("door")->hidden);
  EXPECT_EQ(Eval("noloads"), 1);
  EXPECT_EQ(Eval("loads"), 0);
}

TEST_F(SceneStateTest, SceneThatSavesNothingGetsNoSaveEventAndLoadsNothing) {
  auto room = PlayedRoom();
  room->saveStateFlag = false;
  PropertyStore saved;
  EXPECT_FALSE(room->SaveState(saved, 0));
  EXPECT_TRUE(EngineTest::RecordsOf(saved).empty());
  EXPECT_EQ(Eval("saves"), 0);
  PropertyStore store = Reloaded(saved);
  EXPECT_FALSE(room->LoadState(store, 0));
  EXPECT_TRUE(room->FindObject("door")->hidden);  // keeps what it has
  EXPECT_EQ(Eval("noloads"), 1);
}

TEST_F(SceneStateTest, SubScenesUseTheirOwnSlotsAndACycleIsCutOff) {
  WriteScene("view", R"(<object><properties name="cloud" x="40"/><frame w="1" h="1"/></object>)");
  auto room = Load("room");
  auto view = Load("view");
  room->objects[2]->subScene = view.get();
  view->objects[0]->subScene = view.get();  // damaged data: the view inside itself

  PropertyStore saved;
  {
    EngineTest::ExpectLog log;
    room->SaveState(saved, 5);
    EXPECT_TRUE(log.Contains("view"));
    EXPECT_EQ(log.Messages().size(), 1u);
  }
  PropertyStore store = Reloaded(saved);
  EXPECT_EQ(store.GetString("SNAME_3005"), "view");
  EXPECT_EQ(store.GetNumber("S5_3005_0"), 40);
  EXPECT_EQ(store.GetString("SNAME_4005"), "");  // the cycle was not followed

  view->objects[0]->x = 0;
  {
    EngineTest::ExpectLog log;
    room->LoadState(store, 5);
    EXPECT_EQ(log.Messages().size(), 1u);
  }
  EXPECT_EQ(view->objects[0]->x, 40);
}

TEST_F(SceneStateTest, ObjectsAreRestoredByIndex) {
  PropertyStore saved;
  PlayedRoom()->SaveState(saved, 0);
  PropertyStore store = Reloaded(saved);
  // A new version of the description with the first two objects swapped.
  WriteScene("room", R"(
      <object><properties name="lamp"/><frame w="10" h="10"/></object>
      <object><properties name="door"/><frame w="10" h="10"/></object>)");
  auto room = Load("room");
  room->LoadState(store, 0);
  EXPECT_TRUE(room->FindObject("lamp")->hidden);
  EXPECT_EQ(room->FindObject("door")->x, 10);
}
