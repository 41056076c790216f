// The sample game's keeper's room, loaded from the built game folder by the
// real application: its description, script and pictures work together.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "app/ScriptBridge.h"
#include "scene/KelFile.h"
#include "tests/TestSupport.h"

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
  ASSERT_EQ(room->objects.size(), 6u);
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
