/*
 * Checks the links a scene makes from the names of its objects while it loads: to sub-scenes
 * through the application's scene cache, to masks, corners and shadows within the scene, and to
 * texts in the locale scene. It also covers lookup by name and index, the shared dummy object, and
 * showing and hiding by prefix. Scenes have to be written before the one that refers to them is
 * loaded, because the links are made during loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "tests/support/SceneTestSupport.h"

using namespace Engine;

namespace {

// Every scene the cache is asked to build, in order.
class SceneLinkTest : public EngineTest::SceneTest {
 protected:
  // Replaces the factory that the cache calls for a scene it doesn't hold. The name is noted
  // before the scene is built, so names asked for during that build come after it in the list. The
  // function keeps a pointer to the fixture and may not be called once the fixture is gone.
  void WatchTheCache() {
    App().sceneFactory = [this](const std::string& sceneName) {
      built.push_back(sceneName);
      return std::make_unique<KelFile>(&App(), sceneName, false);
    };
  }
  std::vector<std::string> built;
};

const char* const kOneFrame = "<frame w=\"10\" h=\"10\"/>";

std::string Object(const std::string& objectName) {
  return "<object><properties name=\"" + objectName + "\"/>" + kOneFrame + "</object>";
}

}  // namespace

TEST_F(SceneLinkTest, SubScenesByTheirCutName) {
  WriteScene("inventory", Object("slot"));
  WriteScene("kel_map", Object("island"));
  WatchTheCache();
  WriteScene("hall", Object("kel_inventory3") + Object("kel_map2") + Object("kel_7") + Object("kel7") + Object("kel") +
                         Object("kelp"));
  // Load doesn't go through the cache, which is why "hall" is missing from the expected list.
  auto hall = Load("hall");
  // The first four characters and the digits at the end are cut off, which turns "kel_inventory3"
  // into "inventory". If that scene doesn't load, the name without only its digits is tried, as
  // with "kel_map2": first "map", then "kel_map".
  EXPECT_EQ(hall->objects[0]->subScene, App().GetScene("inventory"));
  EXPECT_EQ(hall->objects[1]->subScene, App().GetScene("kel_map"));  // "map" does not load
  // These names fail at both tries and get no sub-scene. "kel7" and "kel" both end in a request
  // for "kel", which is in the list twice because a scene that failed to load is not kept.
  for (int i = 2; i < 6; ++i) EXPECT_EQ(hall->objects[i]->subScene, nullptr) << hall->objects[i]->name;
  // Every scene with objects also asks for the locale scene "_en", which does
  // not load and is asked for again each time.
  const std::vector<std::string> expected = {"inventory", "_en", "map", "kel_map", "_en", "",     "kel_",
                                             "",          "kel", "",    "kel",     "",    "kelp", "_en"};
  EXPECT_EQ(built, expected);
}

TEST_F(SceneLinkTest, SceneNamingItselfOrEachOtherEndsAtTheNullScene) {
  WriteScene("loop", Object("kel_loop"));
  WriteScene("ping", Object("kel_pong"));
  WriteScene("pong", Object("kel_ping"));
  // Has to exist before the scenes are loaded, since the message about the loop is written during
  // the load.
  EngineTest::ExpectLog log;
  KelFile* loop = App().GetScene("loop");
  ASSERT_TRUE(loop->loaded);
  EXPECT_EQ(loop->objects[0]->subScene, nullptr);
  EXPECT_TRUE(log.Contains("loop"));
  KelFile* ping = App().GetScene("ping");
  KelFile* pong = App().GetScene("pong");
  // The outcome depends on the order. Building ping asks for pong, which asks for ping while that
  // is still unfinished and so gets no link. Had pong been asked for first, the missing link would
  // be on the other side.
  EXPECT_EQ(ping->objects[0]->subScene, pong);
  EXPECT_EQ(pong->objects[0]->subScene, nullptr);
  // One entry each for loop, ping and pong: the cycles make no second copy, and the locale scene
  // that failed to load leaves no entry.
  EXPECT_EQ(App().sceneCache.size(), 3u);
}

TEST_F(SceneLinkTest, NamingRules) {
  WriteScene("room", Object("VIDEO_intro") + Object("door") + Object("mask_door") + Object("flag") + Object("flag_v1") +
                         Object("flag_v3") + Object("box") + Object("box_Shadow") + Object("box_shadow_shadow") +
                         Object("title") + Object("sign"));
  // "title" matches by its plain name and "room_sign" by the scene's name put in front, while
  // "sign_other" fits neither form.
  WriteScene("_en", Object("title") + Object("room_sign") + Object("sign_other"));
  auto room = Load("room");
  // Names are stored in lower case, so the lookups below use lower case for "VIDEO_intro" and
  // "box_Shadow" too.
  auto at = [&](const char* n) { return room->FindObject(n); };

  EXPECT_EQ(at("video_intro")->videoFlag, 1);
  EXPECT_TRUE(at("video_intro")->IsDisabled());

  EXPECT_EQ(at("door")->mask, at("mask_door"));
  EXPECT_TRUE(at("mask_door")->hidden);
  EXPECT_FALSE(at("door")->hidden);

  EXPECT_TRUE(at("flag")->specialDraw);
  EXPECT_EQ(at("flag")->corners[0], at("flag_v1"));
  // The number after "_v" less one is the slot. There is no "flag_v2", so slot 1 stays null and
  // the third corner doesn't move up into it.
  EXPECT_EQ(at("flag")->corners[1], nullptr);
  EXPECT_EQ(at("flag")->corners[2], at("flag_v3"));
  EXPECT_FALSE(at("flag_v1")->hidden);  // corners stay visible
  EXPECT_FALSE(at("door")->specialDraw);

  EXPECT_EQ(at("box")->shadow, at("box_shadow"));
  EXPECT_TRUE(at("box_shadow")->isShadow);
  EXPECT_TRUE(at("box_shadow")->IsDisabled());
  EXPECT_FALSE(at("box")->IsDisabled());
  // A shadow has no shadow of its own.
  EXPECT_EQ(at("box_shadow")->shadow, nullptr);
  // The name ends like a shadow's, but its owner is itself a shadow, so it stays an ordinary
  // object.
  EXPECT_FALSE(at("box_shadow_shadow")->isShadow);

  KelFile* locale = App().GetScene("_en");
  ASSERT_TRUE(locale->loaded);
  EXPECT_EQ(at("title")->sharedSceneObject, locale->FindObject("title"));
  EXPECT_EQ(at("sign")->sharedSceneObject, locale->FindObject("room_sign"));
  // Objects of the locale scene are hidden once another object shares them; the one without a
  // partner stays visible.
  EXPECT_TRUE(locale->FindObject("title")->hidden);
  EXPECT_TRUE(locale->FindObject("room_sign")->hidden);
  EXPECT_FALSE(locale->FindObject("sign_other")->hidden);
  EXPECT_EQ(at("door")->sharedSceneObject, nullptr);
}

TEST_F(SceneLinkTest, LookupAndTheSharedDummyObject) {
  WriteScene("room",
             "<object><properties name=\"Old Door\" sx=\"50\" sy=\"80\"/><frame w=\"30\" h=\"40\"/>"
             "<frame w=\"3\" h=\"4\"/><frame w=\"5\" h=\"6\"/></object>" +
                 Object("lamp"));
  WriteScene("other", Object("chair"));
  auto room = Load("room");
  auto other = Load("other");
  EXPECT_EQ(room->FindObject("OLD_DOOR"), room->objects[0].get());
  // Loading turns spaces into underscores, but a lookup only ignores case, so the name with a
  // space is not found.
  EXPECT_EQ(room->FindObject("old door"), nullptr);
  EXPECT_EQ(room->FindObjectIndex("Lamp"), 1);
  EXPECT_EQ(room->FindObjectIndex("chair"), -1);
  EXPECT_EQ(room->GetObject("lamp"), room->objects[1].get());
  EXPECT_EQ(room->GetObjectName(1), "lamp");
  EXPECT_EQ(room->GetObjectName(2), "");
  EXPECT_EQ(room->GetObjectName(-1), "");
  EXPECT_EQ(room->GetNameAt(0), "old_door");

  // Unlike FindObject, GetObject answers an unknown name with the shared dummy and not with null,
  // so a caller can use the result without a test. The name "chair" exists only in the other
  // scene.
  KelObject* dummy = room->GetObject("chair");
  ASSERT_NE(dummy, nullptr);
  EXPECT_EQ(other->GetObject("nothing"), dummy);  // one for every scene
  EXPECT_EQ(dummy, App().GetDummyObject());
  EXPECT_EQ(dummy->scene, App().GetNullScene());
  // The dummy names the null scene as its own but is not in that scene's list, so a loop over the
  // list never meets it.
  EXPECT_TRUE(App().GetNullScene()->objects.empty());
  EXPECT_EQ(dummy->number, -1);
  EXPECT_EQ(dummy->y, 10000);
  EXPECT_EQ(dummy->loadY, 10000);
  EXPECT_EQ(dummy->poseY, 10000);

  // Frame numbers wrap around the object's own frames, both ways.
  const int first = room->firstFrame[0];
  EXPECT_EQ(room->GetObjectFrame(0, 0), first);
  // The first object has three frames: 4 leaves the remainder 1, and -1 wraps to the last frame,
  // 2. An object with one frame gives that frame for any number.
  EXPECT_EQ(room->GetObjectFrame(0, 4), first + 1);
  EXPECT_EQ(room->GetObjectFrame(0, -1), first + 2);
  EXPECT_EQ(room->GetObjectFrame(1, 7), room->firstFrame[1]);
  EXPECT_EQ(room->GetObjectFrame(-1, 3), 0);  // the dummy object
  EXPECT_EQ(room->GetObjectFrame(2, 0), 0);

  EXPECT_EQ(room->GetFrameWidth(first), 30);
  EXPECT_EQ(room->GetFrameHeight(first + 2), 6);
  EXPECT_EQ(room->GetFrameWidth(99), 0);
  EXPECT_EQ(room->GetObjectWidth(0), 15);
  EXPECT_EQ(room->GetObjectHeight(0), 32);  // the vertical scale, 80 %
  room->objects[0]->uniformScale = true;
  // With uniformScale the horizontal scale counts for the height too: 40 at 50 % is 20, no longer
  // 32.
  EXPECT_EQ(room->GetObjectHeight(0), 20);
  EXPECT_EQ(room->GetObjectWidth(5), 0);
  EXPECT_EQ(App().GetNullScene()->GetObjectWidth(0), 0);
}

TEST_F(SceneLinkTest, ShowAndHideByPrefix) {
  WriteScene("sky", "<object><properties name=\"stars_1\" x=\"5\" sx=\"40\" a=\"20\"/>" + std::string(kOneFrame) +
                        "</object>" + Object("Star_2") + Object("comet"));
  auto sky = Load("sky");
  KelObject& stars = *sky->objects[0];
  KelObject& star = *sky->objects[1];
  KelObject& comet = *sky->objects[2];
  sky->HideObjects("STAR", true);
  EXPECT_TRUE(stars.state & KelObject::kFadingOut);
  EXPECT_TRUE(star.state & KelObject::kFadingOut);
  EXPECT_FALSE(comet.state & KelObject::kFadingOut);
  // Enough frames for the fade to reach its end, when the object becomes hidden and its alpha is
  // 0.
  for (int i = 0; i < 60; ++i) sky->Update(1);
  EXPECT_TRUE(stars.hidden);
  EXPECT_EQ(stars.alpha, 0);

  stars.x = 300;
  stars.scale = 10;
  stars.angle = 0;
  comet.Hide(false);
  // A null prefix puts every object back to its loaded pose and makes it visible, but unlike the
  // empty prefix further down it leaves alpha alone.
  sky->ShowObjects(nullptr, false);
  EXPECT_EQ(stars.x, 5);
  EXPECT_EQ(stars.scale, 40);
  // The file's angle of 20 is kept with its sign reversed.
  EXPECT_EQ(stars.angle, -20);
  EXPECT_FALSE(stars.hidden);
  EXPECT_EQ(stars.alpha, 0);  // the pose only: alpha stays where the fade left it
  EXPECT_FALSE(comet.hidden);

  sky->ShowObjects("", false);  // an empty prefix is every object
  EXPECT_EQ(stars.alpha, 255);
  EXPECT_EQ(comet.alpha, 255);
}
