// The sample game's keeper's room, loaded from the built game folder by the
// real application: its description, script and pictures work together.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "app/ScriptBridge.h"
#include "framework/Image.h"
#include "scene/KelFile.h"
#include "tests/support/SampleGameSupport.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

class SampleSceneTest : public ::testing::Test {
 protected:
  float Number(const std::string& global) { return GetScriptNumber(global); }

  EngineTest::ScopedChdir in{GAME_DIR};
  GameApp app;
};

}  // namespace

TEST_F(SampleSceneTest, KeepersRoomLoadsAndLinks) {
  KelFile* room = app.GetScene("Lighthouse");
  ASSERT_TRUE(room->loaded);
  ASSERT_EQ(room->objects.size(), 7u);  // the last, "nav_back", is the way out
  EXPECT_EQ(room->FindObject("kel_window1")->subScene, app.GetScene("window"));
  EXPECT_TRUE(app.GetScene("window")->loaded);
  EXPECT_EQ(room->FindObjectIndex("#1ROOM_TITLE"), 5);
  EXPECT_EQ(app.GetString("ROOM_TITLE"), "The Keeper's Room");
  EXPECT_EQ(Number("lamp_lit"), 1);  // the script's _init ran
  EXPECT_FALSE(std::filesystem::exists("data/lua_auto"));

  KelObject* key = room->FindObject("key");
  ASSERT_EQ(key->animations.size(), 1u);
  SetObjectState(key, "shine", AnimationMode::Play);
  room->updatedThisFrame = false;
  room->Update(50);  // half a second: up and still the first frame
  EXPECT_LT(key->y, 580);
  EXPECT_EQ(key->frame, room->firstFrame[key->number]);
  room->Update(75);
  EXPECT_EQ(key->frame, room->firstFrame[key->number] + 1);

  EXPECT_TRUE(room->CallEvent("_mousedown", room->FindObject("lamp"), false, KelObject::kMemoNone));
  EXPECT_EQ(Number("lamp_lit"), 0);
  EXPECT_TRUE(room->CallEvent("_mousedown", room->FindObject("door"), false, KelObject::kMemoNone));
  EXPECT_EQ(Number("door_knocks"), 1);
  EXPECT_TRUE(room->CallEvent("_enter", nullptr, false, KelObject::kMemoNone));
  EXPECT_EQ(Number("room_entered"), 1);
}

namespace {

// With a renderer, so that the generated pictures load.
class SampleScenePicturesTest : public EngineTest::SampleGameTest {};

}  // namespace

TEST_F(SampleScenePicturesTest, ClicksFindObjectsByTheirPixels) {
  KelFile* room = app->GetScene("lighthouse");
  room->LoadImages();
  ASSERT_NE(room->atlas, nullptr);
  ASSERT_NE(room->background, nullptr);
  EXPECT_EQ(room->atlas->GetWidth(), 512);

  EXPECT_EQ(room->FindObjectAt(1000, 280, 0, 0), room->FindObjectIndex("lamp"));
  EXPECT_EQ(room->FindObjectAt(962, 240, 0, 0), -1);  // a clear corner of the lamp's frame
  EXPECT_EQ(room->FindObjectAt(683, 60, 0, 0), -1);   // the title is text
  EXPECT_EQ(room->FindObjectAt(692, 572, 0, 0), -1);  // the hole of the key's ring
  EXPECT_EQ(room->FindObjectAt(711, 573, 0, 0), room->FindObjectIndex("key"));

  room->MouseDown(1000, 280);
  room->MouseUp(1000, 280);
  EXPECT_EQ(GetScriptNumber("lamp_lit"), 0);
  room->MouseDown(200, 410);
  room->MouseDown(200, 410);
  EXPECT_EQ(GetScriptNumber("door_knocks"), 2);
  room->MouseDown(600, 100);  // the wall: nothing there
  EXPECT_EQ(GetScriptNumber("lamp_lit") + GetScriptNumber("door_knocks"), 2);
}
