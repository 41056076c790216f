// Presses on the current screen: which item's CLICK action a press runs,
// applying the held inventory item, the click sounds, taking and dropping
// the held item, and leaving a close-up by a press outside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <vector>

#include "app/ScriptBridge.h"
#include "scene/KelFile.h"
#include "tests/support/ScreenTestSupport.h"

using namespace Engine;
using EngineTest::ScreenTest;

namespace {

// The room: "thing" and "other" side by side, "lamp_2" and "door_b_1" for
// the click sounds; the gate: a door that takes the key. The inventory holds
// the key and a gem.
class ClickTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WriteScene("gui_panel", "");
    WriteScript("gui_panel", R"(class_gui_panel = {}
      function class_gui_panel._mousedown() panel_presses = (panel_presses or 0) + 1 end
      function class_gui_panel._clearitem() log("_clearitem gui_panel") end)");
    dir.Write("data/xml/main.xml", "<items/>");
    WriteScene("items", R"(<object><properties name="key" x="40" y="40"/><frame w="20" h="20"/></object>
      <object><properties name="gem" x="80" y="40"/><frame w="20" h="20"/></object>)");
    WriteScene("room", R"(
      <object><properties name="thing" x="300" y="300"/><frame w="100" h="100"/></object>
      <object><properties name="other" x="600" y="300"/><frame w="100" h="100"/></object>
      <object><properties name="lamp_2" x="300" y="600"/><frame w="40" h="40"/>
        <script><action name="CLICK" script="log=lamp"/></script></object>
      <object><properties name="door_b_1" x="600" y="600"/><frame w="40" h="40"/>
        <script><action name="CLICK" script="log=door"/></script></object>
      <object><properties name="bell_3" x="900" y="600"/><frame w="40" h="40"/>
        <script><action name="CLICK" script="log=bell"/></script></object>)");
    WriteScene("gate", R"(
      <object><properties name="door" x="300" y="300"/><frame w="100" h="100"/></object>
      <object><properties name="wall" x="600" y="300"/><frame w="100" h="100"/></object>
      <object><properties name="key" dummy="1"/>
        <script><action name="APPLY" target="door" script="log=applied"/></script></object>)");
    Start();
    player->mDataFolder = "xml";
    player->LoadItems("main", -1);
    room = AddScreen("room");
    gate = AddScreen("gate");
    player->AddToInventory("key");
    player->AddToInventory("gem");
    key = &player->mItems[player->mItems.size() - 2];
    ASSERT_EQ(key->name, "key");
    ClearEvents();
  }

  Player::Item& AddRoomItem(const std::string& name, KelObject* object, bool top, bool back) {
    Player::Item item;
    item.name = name;
    item.ownerScreen = room;
    item.sceneObject = object;
    item.top = top;
    item.backNavigation = back;
    Player::Action click;
    click.code = 7;
    click.name = "CLICK";
    Player::ParseScript(("log=" + name).c_str(), click.commands);
    item.actions.push_back(click);
    Record(room).items.push_back(item);
    return Record(room).items.back();
  }

  void Hold(const std::string& itemName) {
    Screens().HandleCommand("item", itemName);
    ASSERT_NE(Screens().heldItem, nullptr);
  }

  int room = -1, gate = -1;
  Player::Item* key = nullptr;
};

struct ChoiceCase {
  const char* name;
  const char* items;  // in list order; '*' marks TOP, "back" the back navigation item
  bool backNavigation;
  bool onThing;  // else on empty space
  const char* ran;
};
void PrintTo(const ChoiceCase& row, std::ostream* out) { *out << row.name; }

class ClickChoice : public ClickTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ClickChoice, RunsTheChosenItemsClick) {
  const ChoiceCase& row = GetParam();
  Screens().ChangeScreen(room);
  Record(room).items.clear();
  KelObject* thing = SceneOf(room).FindObject("thing");
  std::string list = row.items;
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find(' ', start);
    if (end == std::string::npos) end = list.size();
    std::string word = list.substr(start, end - start);
    start = end + 1;
    const bool top = word.back() == '*';
    if (top) word.pop_back();
    const bool back = word == "back";
    AddRoomItem(word, back ? nullptr : thing, top, back);
  }
  Screens().backNavigation = row.backNavigation;
  ClickAt(row.onThing ? 300 : 1000, row.onThing ? 300 : 700);
  EXPECT_EQ(Events(), row.ran);
}

INSTANTIATE_TEST_SUITE_P(Rows, ClickChoice,
                         ::testing::Values(ChoiceCase{"last_match_wins", "first second", false, true, "second"},
                                           ChoiceCase{"top_wins", "first* second", false, true, "first"},
                                           ChoiceCase{"first_top_of_two", "first* second*", false, true, "first"},
                                           ChoiceCase{"back_navigation_over_plain", "first back", true, true, "back"},
                                           ChoiceCase{"back_navigation_earlier", "back first", true, true, "back"},
                                           ChoiceCase{"top_over_back_navigation", "first* back", true, true, "first"},
                                           ChoiceCase{"back_navigation_on_empty_space", "first back", true, false,
                                                      "back"},
                                           ChoiceCase{"empty_space", "first back", false, false, ""},
                                           ChoiceCase{"back_navigation_off", "first back", false, true, "first"}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(ClickTest, HoverComesFromTheLastDrawnFrame) {
  Screens().ChangeScreen(room);
  AddRoomItem("thing", SceneOf(room).FindObject("thing"), false, false);
  player->MouseMove(300, 300);
  // Without a frame drawn at the new position nothing is under the mouse yet.
  player->MouseDown(300, 300, 1);
  EXPECT_EQ(Events(), "");
  DrawFrame();
  EXPECT_EQ(Screens().hoveredObject, 0);
  player->MouseDown(300, 300, 1);
  EXPECT_EQ(Events(), "thing");
}

TEST_F(ClickTest, ARightClickWithoutAHeldItemIsAClick) {
  Screens().ChangeScreen(room);
  AddRoomItem("thing", SceneOf(room).FindObject("thing"), false, false);
  ClickAt(300, 300, -1);
  EXPECT_EQ(Events(), "thing");
}

TEST_F(ClickTest, ClickSoundsAreNamedAfterTheItem) {
  WriteSound("room/click_lamp");
  WriteSound("room/click_door_b");
  Screens().ChangeScreen(room);
  ClickAt(300, 600);
  EXPECT_TRUE(Playing("room/click_lamp"));
  EXPECT_TRUE(HasFlag("CLICKSNDPLAYED"));
  ForgetSounds();
  ClickAt(600, 600);  // "door" is missing, "door_b" plays
  EXPECT_TRUE(Playing("room/click_door_b"));
  EXPECT_TRUE(HasFlag("CLICKSNDPLAYED"));
  ClickAt(900, 600);  // neither "bell" nor "bell" again
  EXPECT_FALSE(HasFlag("CLICKSNDPLAYED"));
  EXPECT_EQ(Events(), "lamp, door, bell");
}

TEST_F(ClickTest, TakingAndDroppingTheHeldItem) {
  Screens().ChangeScreen(room);
  Screens().HandleCommand("item", "nothing");
  EXPECT_EQ(Screens().heldItem, nullptr);
  Hold("KEY");
  EXPECT_EQ(Screens().heldItem, key);
  EXPECT_EQ(key->heldObject, Screens().inventoryScene->FindObject("key"));
  // The template itself is not in the inventory; forceitem takes it anyway.
  Screens().HandleCommand("forceitem", "key");
  EXPECT_EQ(Screens().heldItem, player->FindItem("key", nullptr));
  const float iconY = Screens().heldItem->iconTargetY;
  Screens().HandleCommand("clearitem", "");
  EXPECT_EQ(Screens().heldItem, nullptr);
  EXPECT_FLOAT_EQ(player->FindItem("key", nullptr)->iconTargetY, iconY + 5);
  EXPECT_EQ(Events(), "_clearitem gui_panel");
  ClearEvents();
  EXPECT_FALSE(Screens().ClearHeldItem());
  EXPECT_EQ(Events(), "");
}

TEST_F(ClickTest, AnItemWithItsOwnScreenOpensItAsACloseUp) {
  WriteScene("key_zoom", "");
  const int zoom = AddScreen("key_zoom");
  key->zoomScreen = zoom;
  Screens().ChangeScreen(room);
  player->MouseMove(320, 330);
  Screens().HandleCommand("item", "key");
  EXPECT_EQ(Screens().heldItem, nullptr);
  EXPECT_EQ(Screens().currentScreen, zoom);
  EXPECT_EQ(Record(zoom).parent, "ROOM");
  EXPECT_TRUE(Record(zoom).itemScreen);
  EXPECT_EQ(Screens().zoomOriginX, 320);
  EXPECT_EQ(Screens().zoomOriginY, 330);
}

struct ApplyCase {
  const char* name;
  const char* applyScript;  // the gate key's APPLY action
  int x, y, button;
  const char* events;
  bool stillHeld;
  int count;        // the held item's count afterwards
  const char* tip;  // prefix of the message bar's text
  bool missedSound;
  bool panelPressed;
};
void PrintTo(const ApplyCase& row, std::ostream* out) { *out << row.name; }

class ApplyTable : public ClickTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyTable, AppliesTheHeldItem) {
  const ApplyCase& row = GetParam();
  WriteSound("gui/missed");
  Player::Item* door = ItemOf(gate, "key");
  ASSERT_NE(door, nullptr);
  Player::ParseScript(row.applyScript, door->actions[0].commands);
  player->BindCommandTargets(door->actions[0].commands, gate);
  Screens().ChangeScreen(gate);
  Settle();
  Hold("key");
  ClearEvents();
  app->SetString("BLACKBARTEXT", "");
  ClickAt(row.x, row.y, row.button);
  EXPECT_EQ(Events(), row.events);
  EXPECT_EQ(Screens().heldItem != nullptr, row.stillHeld);
  EXPECT_EQ(key->count, row.count);
  EXPECT_EQ(app->GetString("BLACKBARTEXT").rfind(row.tip, 0), 0u) << app->GetString("BLACKBARTEXT");
  EXPECT_EQ(Playing("gui/missed"), row.missedSound);
  EXPECT_EQ(HasFlag("CLICKSNDPLAYED"), row.missedSound);
  EXPECT_EQ(Eval("panel_presses or 0") == 1, row.panelPressed);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ApplyTable,
    ::testing::Values(
        ApplyCase{"applied", "log=applied", 300, 300, 1, "applied, _clearitem gui_panel", false, 1, "", false, true},
        // FREEZE keeps the item held with its count, and the panel does not get the press.
        ApplyCase{"freeze_keeps_the_item", "log=applied FREEZE", 300, 300, 1, "applied", true, 0, "", false, false},
        // The action takes another item into the inventory, which drops the
        // held key: FREEZE gives the count back to the key all the same.
        ApplyCase{"freeze_after_the_item_was_dropped", "log=applied ADD=gem FREEZE", 300, 300, 1,
                  "applied, _clearitem gui_panel", false, 0, "", false, false},
        ApplyCase{"fits_nothing", "log=applied", 600, 300, 1, "_clearitem gui_panel", false, 0, "NOTHING_", true, true},
        ApplyCase{"empty_space", "log=applied", 1000, 700, 1, "_clearitem gui_panel", false, 0, "NOTHING_", false,
                  true},
        ApplyCase{"right_click_drops", "log=applied", 300, 300, -1, "_clearitem gui_panel", false, 0, "", false,
                  false}),
    [](const ::testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.name); });

// A zoom item ("zi_" and a letter) takes no item: it opens the close-up of
// the screen whose name ends in that letter, and the item stays held.
TEST_F(ClickTest, AHeldItemOnAZoomItemOpensItsCloseUp) {
  WriteScene("cellar", R"(<object><properties name="zi_b" x="300" y="300"/><frame w="100" h="100"/>
      <script><action name="CLICK" script="log=box"/></script></object>)");
  WriteScene("cellar_a", R"(<init script="PARENT=cellar"/>)");
  WriteScene("cellar_b", R"(<init script="PARENT=cellar"/>)");
  const int cellar = AddScreen("cellar");
  AddScreen("cellar_a");
  const int closeUp = AddScreen("cellar_b");
  Screens().ChangeScreen(cellar);
  Hold("key");
  ClickAt(310, 290);
  EXPECT_EQ(Screens().currentScreen, closeUp);
  EXPECT_EQ(Screens().heldItem, key);
  EXPECT_EQ(key->count, 0);
  EXPECT_EQ(Screens().zoomOriginX, 300);
  EXPECT_EQ(Screens().zoomOriginY, 300);
  EXPECT_EQ(Events(), "");
  EXPECT_EQ(Eval("panel_presses or 0"), 0);
}

TEST_F(ClickTest, ApplyingMarksTheGameForSavingAndStartsTheIconTimer) {
  Screens().ChangeScreen(gate);
  Hold("key");
  ClickAt(310, 290);
  EXPECT_TRUE(Screens().dirty);
  EXPECT_FLOAT_EQ(key->applyTimer, 2.0f);
  EXPECT_EQ(player->mFlyFromX, 310);
  EXPECT_EQ(player->mFlyFromY, 290);
}

TEST_F(ClickTest, PressesAreIgnoredWhileFrozenDarkOrLeaving) {
  Screens().ChangeScreen(room);
  AddRoomItem("thing", SceneOf(room).FindObject("thing"), false, false);
  for (int c = 0; c < 3; ++c) {
    Screens().freezeTime = c == 0 ? 1.0f : 0;
    Screens().blackAlpha = c == 1 ? 101.0f : 0;
    Screens().zoomLeaving = c == 2;
    ClickAt(300, 300);
    EXPECT_EQ(Events(), "") << c;
  }
}

TEST_F(ClickTest, LockedInputRunsNoItem) {
  Screens().ChangeScreen(room);
  AddRoomItem("thing", SceneOf(room).FindObject("thing"), false, false);
  Screens().inputLocked = true;
  ClickAt(300, 300);
  EXPECT_EQ(Events(), "");
  EXPECT_EQ(Eval("panel_presses"), 1);
}

// A close-up of 640 by 480 with a background smaller than the screen: a
// press more than 20 pixels outside it starts leaving it.
TEST_F(ClickTest, APressOutsideACloseUpLeavesIt) {
  WriteScene("drawer", R"(<init script="PARENT=room"/>
    <object><properties name="inside" x="320" y="240"/><frame w="640" h="480"/></object>)");
  const int drawer = AddScreen("drawer");
  Screens().ChangeScreen(room);
  Screens().ChangeScreen(drawer);
  SceneOf(drawer).offsetX = 363;
  SceneOf(drawer).offsetY = 144;
  // No background picture: the object rectangle decides (10 pixels of slack, 20 on the right).
  Screens().MouseDown(363 + 640 + 19, 300, 1);
  EXPECT_FALSE(Screens().closePressed);
  Screens().MouseDown(363 - 11, 300, 1);
  EXPECT_TRUE(Screens().closePressed);
  Screens().closePressed = false;
  SetScriptNumber("DISABLEOUTSIDECLICK", 1);
  Screens().MouseDown(363 - 11, 300, 1);
  EXPECT_FALSE(Screens().closePressed);
}

}  // namespace
