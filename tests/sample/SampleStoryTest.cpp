// The sample game's story, played through its actions: the tip, picking the
// key up, the way to the lighthouse, applying the key to the gate, and back.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

bool Flag(const Player& player, const std::string& name) {
  return std::find(player.SF.begin(), player.SF.end(), name) != player.SF.end();
}

bool Gone(const KelObject* object) { return object->hidden || (object->state & KelObject::kFadingOut) != 0; }

void Click(Player& player, Player::Item* item) {
  ASSERT_NE(item, nullptr);
  int click = item->FindAction(7, "");
  ASSERT_GE(click, 0) << item->name;
  player.RunCommandList(item->actions[static_cast<size_t>(click)].commands, item, false);
}

// Runs frames until a change that waits for the fade to black has happened.
void Settle(ScreenSelect& screens) {
  for (int frame = 0; frame < 500 && screens.pendingScreen != -1; ++frame) screens.Update(3.0f);
}

}  // namespace

TEST(SampleStory, PlaysFromTheCottageThroughTheLighthouseGate) {
  EngineTest::ScopedUserFolder userFolder;  // the automatic save writes the profile
  EngineTest::ScopedChdir game(GAME_DIR);
  GameApp app;
  MainMenu menu(&app);
  menu.player = std::make_unique<Player>(&app, &menu);
  Player& player = *menu.player;
  player.StartGame(true, false);
  ASSERT_TRUE(player.mScreenSelect);
  ScreenSelect& screens = *player.mScreenSelect;
  const int cottage = screens.screens.IndexOfName("KEEPER_COTTAGE");
  const int gate = screens.screens.IndexOfName("LIGHTHOUSE_GATE");
  // The story's screens, then the puzzle gallery's, off the story's way.
  ASSERT_GE(screens.screens.Count(), 8);
  for (int index = 6; index < screens.screens.Count(); ++index) {
    const std::string& name = screens.screens.At(index)->name;
    EXPECT_TRUE(name == "PUZZLE_GALLERY" || name.rfind("GALLERY_", 0) == 0) << name;
  }
  ASSERT_EQ(cottage, 0);
  ASSERT_EQ(gate, 1);
  ASSERT_EQ(screens.screens.IndexOfName("LIGHTHOUSE_STORE"), 2);
  ASSERT_EQ(screens.screens.IndexOfName("LAMP_ROOM"), 3);
  ASSERT_EQ(screens.screens.IndexOfName("COTTAGE_SHELF"), 4);
  EXPECT_EQ(screens.screens.At(4)->parent, "KEEPER_COTTAGE");  // the shelf's close-up
  ASSERT_EQ(screens.screens.IndexOfName("LIGHTHOUSE"), 5);     // the keeper's room, off the way
  EXPECT_EQ(screens.screens.At(5)->parent, "");
  ScreenRecord* cottageRecord = screens.screens.At(cottage);
  ScreenRecord* gateRecord = screens.screens.At(gate);
  EXPECT_TRUE(Flag(player, "STORY_BEGUN"));
  ASSERT_NE(player.FindItem("keeper_key", nullptr), nullptr);
  EXPECT_EQ(player.FindItem("keeper_key", nullptr)->count, -1);
  KelObject* door = gateRecord->scene->FindObject("lighthouse_door");
  KelObject* openDoor = gateRecord->scene->FindObject("lighthouse_door_open");
  ASSERT_TRUE(door && openDoor);
  EXPECT_TRUE(openDoor->hidden);  // set up quietly by the gate's own script
  EXPECT_FALSE(door->hidden);

  screens.ChangeScreen(cottage);
  Click(player, player.FindItem("keeper_note", cottageRecord));
  EXPECT_EQ(app.GetString("BLACKBARTEXT"), "TIP_KEEPER_NOTE");

  // Pick the key up.
  Click(player, player.FindItem("keeper_key", cottageRecord));
  EXPECT_TRUE(Flag(player, "KEEPER_KEY_FOUND"));
  EXPECT_TRUE(Flag(player, "INVENTORY_CHANGED"));
  EXPECT_TRUE(Gone(cottageRecord->scene->FindObject("keeper_key")));
  EXPECT_TRUE(player.RunCommand(13, "KEEPER_KEY", nullptr, nullptr, nullptr, false));
  ASSERT_EQ(player.mItems.back().count, 0);
  Player::Item* held = &player.mItems.back();

  // The path to the lighthouse.
  Click(player, player.FindItem("cottage_path", cottageRecord));
  Settle(screens);
  EXPECT_EQ(screens.currentScreen, gate);
  EXPECT_TRUE(Flag(player, "LIGHTHOUSE_GATE_VISITED"));

  // Apply the held key to the door: the first screen item of the key's name
  // with an APPLY action for the door carries what happens.
  screens.heldItem = held;
  Player::Item* applying = nullptr;
  int apply = -1;
  for (int s = 0; s < screens.screens.Count() && !applying; ++s) {
    Player::Item* candidate = player.FindItem(held->name, screens.screens.At(s));
    if (!candidate) continue;
    for (size_t a = 0; a < candidate->actions.size(); ++a)
      if (candidate->actions[a].code == 1 && candidate->actions[a].targetObject == door) {
        applying = candidate;
        apply = static_cast<int>(a);
        break;
      }
  }
  ASSERT_NE(applying, nullptr);
  EXPECT_EQ(applying->ownerScreen, gate);
  player.RunCommandList(applying->actions[static_cast<size_t>(apply)].commands, applying, false);
  EXPECT_TRUE(Flag(player, "DOOR_UNLOCKED"));
  EXPECT_TRUE(Gone(door));
  EXPECT_FALSE(openDoor->hidden);
  EXPECT_EQ(screens.heldItem, nullptr);
  EXPECT_TRUE(player.RunCommand(16, "keeper_key", nullptr, nullptr, nullptr, false));
  EXPECT_FALSE(player.RunCommand(13, "keeper_key", nullptr, nullptr, nullptr, false));

  // And back by the way it came.
  Player::Item* back = player.FindItem("nav_back", gateRecord);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->backNavigation);
  Click(player, back);
  Settle(screens);
  EXPECT_EQ(screens.currentScreen, cottage);
  EXPECT_EQ(screens.lastFullScreen, gate);
}
