/*
 * Runs item commands through a Player and checks what they leave in its item list, flags, screens
 * and Lua globals. The story's own items and the copies picked up share one list, mItems: a story
 * item has count -1, and picking it up appends a copy that starts at count 0. The tests build
 * screens, attach actions to items and hand command text to Run with the item and screen it runs
 * for; screen -1 stands for global items. SET flags and small Lua functions that append to a
 * string show which commands ran and in what order.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/MainMenu.h"
#include "tests/support/PlayerTestSupport.h"

using namespace Engine;
using EngineTest::PlayerTest;

namespace {

// The name must match exactly, case included. The test on count leaves out the story's item, which
// has -1; it does not ask whether the copy is still held.
int Copies(const Player& player, const std::string& name) {
  int n = 0;
  for (const Player::Item& item : player.mItems)
    if (item.name == name && item.count >= 0) ++n;
  return n;
}

}  // namespace

TEST_F(PlayerTest, HaveUsedUseAndRemoveCount) {
  int screen = AddScreen("shore", {"crab"});
  AddItem(-1, "KEY");
  Player::Item& crab = AddItem(screen, "crab");
  // The item is stored as KEY and asked for as key, so these conditions match names whatever their
  // case. The crab is merely the running item.
  auto test = [&](const char* word) {
    return player->RunCommand(Player::CommandCode(word), "key", nullptr, nullptr, &crab, false);
  };
  EXPECT_FALSE(test("IFHAVE"));  // the story's own item is not in the inventory
  EXPECT_TRUE(test("IFNOTHAVE"));
  EXPECT_FALSE(test("IFUSED"));
  ASSERT_TRUE(player->AddToInventory("KEY"));
  ASSERT_EQ(player->mItems.size(), 2u);
  EXPECT_EQ(player->mItems[1].count, 0);
  EXPECT_TRUE(test("IFHAVE"));
  EXPECT_FALSE(test("IFNOTHAVE"));
  // REMOVE does not erase the copy: it is still at index 1 of mItems afterwards, where IFUSED
  // finds it and USE can make it held again.
  Run("REMOVE=KEY", &crab, screen);
  EXPECT_FALSE(test("IFHAVE"));
  EXPECT_TRUE(test("IFUSED"));
  EXPECT_EQ(player->mItems[0].count, -1);  // the story's item is left alone
  EXPECT_TRUE(Screens().dirty);

  // USE on the held item lets it be used once more.
  Player::Item& copy = player->mItems[1];
  Screens().heldItem = &copy;
  Run("USE", &crab, screen);
  EXPECT_EQ(copy.maximum, 2);
  EXPECT_TRUE(copy.IsHeld());
  // USE prefers the held item, so it has to be cleared before the search by name can be tested.
  Screens().heldItem = nullptr;

  // Without a held item, USE sets the maximum of every global item of the
  // item's own name (case included).
  Player::Item& key = player->mItems[0];
  Run("USE=3", &key, -1);
  EXPECT_EQ(player->mItems[0].maximum, 3);
  EXPECT_EQ(player->mItems[1].maximum, 3);
  Run("USE", &crab, screen);  // no global item is called "crab"
  EXPECT_EQ(player->mItems[0].maximum, 3);

  // IFCOUNT counts the held copies named exactly as the running item.
  player->AddToInventory("KEY");
  // Three copies are held now: the first, revived by USE, and the two added here. The lower-case
  // request also yields a copy named KEY, so the exact match counts it. Without a running item the
  // count is 0, hence 1 fails and 0 holds.
  player->AddToInventory("key");
  EXPECT_TRUE(player->RunCommand(17, "3", nullptr, nullptr, &key, false));
  EXPECT_FALSE(player->RunCommand(17, "1", nullptr, nullptr, nullptr, false));
  EXPECT_TRUE(player->RunCommand(17, "0", nullptr, nullptr, nullptr, false));
}

// A leading ! makes ADD call DialogAddItem and park the name in mSpawnLater. The next ADD without
// ! first turns the parked names into copies, then adds its own item.
TEST_F(PlayerTest, FoundItemsWaitForTheDialogAndSpawnTogether) {
  ASSERT_TRUE(
      RunScriptString("dialogs = 0 spawned = '' "
                      "function DialogAddItem() dialogs = dialogs + 1 lastfound = FOUNDITEM end "
                      "function spawned_(v) spawned = spawned .. v end"));
  int screen = AddScreen("shore", {"shell"});
  Screens().currentScreen = screen;
  Player::Item& init = AddItem(screen, "INIT");
  // These actions call the Lua function spawned_ with one letter each. An action named after the
  // item wins over the plain SPAWN, so no s may turn up in the string.
  AddAction(init, "SPAWN_KEY", "SPAWNED_=k");
  AddAction(init, "SPAWN_ROPE", "SPAWNED_=r");
  AddAction(init, "SPAWN", "SPAWNED_=s");
  AddItem(-1, "KEY");
  AddItem(-1, "ROPE");
  Player::Item& shell = AddItem(screen, "shell");
  shell.sceneObject->x = 300;
  shell.sceneObject->y = 200;
  SceneOf(screen)->offsetX = 10;

  Run("ADD=!key", &shell, screen, false);
  Run("ADD=!KEY", &shell, screen, false);
  // Asking twice for the same item parks it twice, and each entry becomes a copy of its own later.
  EXPECT_EQ(player->mSpawnLater.size(), 2u);
  EXPECT_TRUE(RunScriptString("assert(dialogs == 2 and lastfound == 'KEY')"));
  EXPECT_EQ(Copies(*player, "KEY"), 0);
  // The icon's flight starts at the object's position plus the scene's offset: 300 + 10 = 310
  // across, while y stays 200.
  EXPECT_EQ(player->mFlyFromX, 310);
  EXPECT_EQ(player->mFlyFromY, 200);

  Run("ADD=ROPE", &shell, screen, false);
  EXPECT_TRUE(player->mSpawnLater.empty());
  EXPECT_EQ(Copies(*player, "KEY"), 2);
  EXPECT_EQ(Copies(*player, "ROPE"), 1);
  EXPECT_TRUE(RunScriptString("assert(spawned == 'kkr', spawned)"));
  const Player::Item& rope = player->mItems.back();
  EXPECT_EQ(rope.iconX, 310);
  EXPECT_EQ(rope.iconTargetY, 2.0f);
  EXPECT_TRUE(rope.firstPickUp);

  // A name no global item has changes nothing pending, but still drops the held item.
  Screens().dirty = false;
  Screens().heldItem = &player->mItems.back();
  Run("ADD=NOTHING", &shell, screen, false);
  EXPECT_EQ(Screens().heldItem, nullptr);
  EXPECT_TRUE(Screens().dirty);
  EXPECT_TRUE(RunScriptString("assert(spawned == 'kkr', spawned)"));
}

TEST_F(PlayerTest, AnAliasedItemGetsNoCopyButTheGlobalSpawnRuns) {
  Player::Item& init = AddItem(-1, "INIT");
  AddAction(init, "SPAWN", "SET=SPAWNED");
  Player::Item& map = AddItem(-1, "MAP", "ALIAS=2");
  player->RunCommandList(map.commands, &map, true);
  EXPECT_EQ(map.alias, 2);
  // True does not prove that a copy was made: the alias prevents that here, while the unknown
  // compass gives false. MAP has no SPAWN_MAP action, so the general SPAWN runs.
  EXPECT_TRUE(player->AddToInventory("map"));
  EXPECT_EQ(Copies(*player, "MAP"), 0);
  EXPECT_TRUE(HasFlag("SPAWNED"));
  EXPECT_FALSE(player->AddToInventory("compass"));
}

// The commands being run live inside an item of the list that ADD appends to. If growth moved the
// items, the running commands and references such as first would dangle. DONE is set by the last
// command, so it shows that the run got to its end.
TEST_F(PlayerTest, ItemsKeepTheirPlaceWhileTheirListGrows) {
  Player::Item& first = AddItem(-1, "SHELL");
  for (int i = 0; i < 200; ++i) AddItem(-1, "PEBBLE" + std::to_string(i));
  AddAction(first, "pick", "ADD=SHELL ADD=SHELL ADD=SHELL SET=DONE");
  player->RunCommandList(first.actions[0].commands, &first, false);
  EXPECT_EQ(&player->mItems[0], &first);
  EXPECT_EQ(Copies(*player, "SHELL"), 3);
  EXPECT_TRUE(HasFlag("DONE"));
}

struct ActionCase {
  bool onItem, onScreenItem, onGlobal, onOtherScreen;
  const char* name;
  const char* expectedFlag;  // the one that ran, or "" for none
};
// googletest finds PrintTo through argument-dependent lookup, so it must stay in the namespace of
// ActionCase.
void PrintTo(const ActionCase& row, std::ostream* out) {
  *out << row.name << " on" << (row.onItem ? " item" : "") << (row.onScreenItem ? " screen" : "")
       << (row.onGlobal ? " global" : "") << (row.onOtherScreen ? " other" : "");
}

// PlayerTest is already a googletest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class ActionSearch : public PlayerTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ActionSearch, FindsTheFirstInOrder) {
  const ActionCase& row = GetParam();
  int current = AddScreen("shore", {});
  int other = AddScreen("tower", {});
  Screens().currentScreen = current;
  Player::Item& item = AddItem(current, "crab");
  Player::Item& screenItem = AddItem(current, "rock");
  Player::Item& global = AddItem(-1, "KEY");
  Player::Item& otherItem = AddItem(other, "stairs");
  // The rail gets the same action as the stairs on the same screen. Its flag OTHER2 would appear
  // if more than the first match of a screen ran.
  AddItem(other, "rail");
  Player::Item& laterOther = player->mScreenSelect->screens.At(other)->items.back();
  const std::string name = row.name;
  if (row.onItem) AddAction(item, name, "SET=ITEM");
  if (row.onScreenItem) AddAction(screenItem, name, "SET=SCREEN");
  if (row.onGlobal) AddAction(global, name, "SET=GLOBAL");
  if (row.onOtherScreen) {
    AddAction(otherItem, name, "SET=OTHER");
    AddAction(laterOther, name, "SET=OTHER2");
  }
  Run("ACTION=" + name, &item, current, false);
  // Joining the flags exposes a search that does not stop: two actions would give, for example,
  // ITEM,SCREEN and fail the comparison.
  std::string ran;
  for (const char* flag : {"ITEM", "SCREEN", "GLOBAL", "OTHER", "OTHER2"})
    if (HasFlag(flag)) ran += ran.empty() ? flag : std::string(",") + flag;
  EXPECT_EQ(ran, row.expectedFlag);
}

// The booleans read item, screen item, global item, other screen. The first four rows take away
// one place at a time, so the next in line must answer. The name solved is an exception: it is not
// run from another screen, but still runs from a global item.
INSTANTIATE_TEST_SUITE_P(Rows, ActionSearch,
                         ::testing::Values(ActionCase{true, true, true, true, "ring", "ITEM"},
                                           ActionCase{false, true, true, true, "RING", "SCREEN"},
                                           ActionCase{false, false, true, true, "Ring", "GLOBAL"},
                                           // one per screen, the first of each
                                           ActionCase{false, false, false, true, "ring", "OTHER"},
                                           ActionCase{false, false, false, true, "solved", ""},
                                           ActionCase{false, false, true, true, "solved", "GLOBAL"},
                                           ActionCase{false, false, false, false, "ring", ""}));

// The list being run belongs to the action that its first command deletes. SET=AFTER follows the
// deletion, so the rest of the list must stay usable until it is through.
TEST_F(PlayerTest, DeleteActionMayDeleteTheRunningAction) {
  Player::Item& lamp = AddItem(-1, "LAMP");
  AddAction(lamp, "light", "DELETEACTION=light SET=AFTER");
  Player::Item& other = AddItem(-1, "OIL");
  AddAction(other, "pour", "SET=POURED");
  player->RunCommandList(lamp.actions[0].commands, &lamp, false);
  EXPECT_TRUE(lamp.actions.empty());
  EXPECT_TRUE(HasFlag("AFTER"));
  // Not on the item: the first global item that has it loses it.
  Run("DELETEACTION=POUR", &lamp, -1);
  // The action is stored as pour and deleted as POUR, so case does not matter. The lamp has no
  // actions left, which sends the search on to the global items.
  EXPECT_TRUE(other.actions.empty());
}

TEST_F(PlayerTest, TipsAreQuietForTipItemsInTheHardestDifficulty) {
  MainMenu menu(app.get());
  player->mMainMenu = &menu;
  int screen = AddScreen("shore", {"crab"});
  Player::Item& crab = AddItem(screen, "crab");
  crab.tip = true;
  Player::Item& rock = AddItem(screen, "rock");
  for (int difficulty : {0, 1, 2, 3}) {
    menu.currentProfile.mDifficulty = difficulty;
    // Without this reset the TIP_ROCK written at the end of one round would still be there when
    // the crab is checked in the next.
    app->SetString("BLACKBARTEXT", "");
    Run("TIP=TIP_CRAB", &crab, screen);
    EXPECT_EQ(app->GetString("BLACKBARTEXT"), difficulty >= 2 ? "" : "TIP_CRAB") << difficulty;
    Run("TIP=TIP_ROCK", &rock, screen);
    EXPECT_EQ(app->GetString("BLACKBARTEXT"), "TIP_ROCK") << difficulty;
  }
  // The menu is a local of this test and is destroyed before the fixture's player, so the pointer
  // must not outlive it.
  player->mMainMenu = nullptr;
}

TEST_F(PlayerTest, HintMarksTheFirstUsableObjects) {
  int screen = AddScreen("shore", {"door", "window", "gate"});
  Screens().currentScreen = screen;
  Run("HINT=DOOR,WINDOW,NOSUCH", nullptr, screen);
  EXPECT_TRUE(Object(screen, "door")->hint);
  EXPECT_TRUE(Object(screen, "window")->hint);
  // Marks left by the first command would make the checks after the second one meaningless.
  Object(screen, "door")->hint = false;
  Object(screen, "window")->hint = false;
  Object(screen, "window")->hidden = true;
  // (';' separates commands in a script: such a list comes from the scripts' own calls.)
  player->RunCommand(82, "door;window;gate", nullptr, nullptr, nullptr, false);
  EXPECT_FALSE(Object(screen, "window")->hint);
  EXPECT_TRUE(Object(screen, "gate")->hint);
  // A bound target that is disabled gets no mark.
  Object(screen, "gate")->hint = false;
  Object(screen, "gate")->state |= KelObject::kDisabled;
  player->RunCommand(82, "gate", nullptr, Object(screen, "gate"), nullptr, false);
  EXPECT_FALSE(Object(screen, "gate")->hint);
}

TEST_F(PlayerTest, CursorTakesTheObjectOrSetsTheShape) {
  int screen = AddScreen("shore", {"lantern", "hand"});
  Player::Item& lantern = AddItem(screen, "lantern");
  Player::Item other;
  Screens().heldItem = &other;
  // Starting from 10 shows that taking the object as cursor makes it fully opaque. The lantern
  // also replaces the item held before.
  Object(screen, "lantern")->alpha = 10;
  Run("CURSOR=lantern", &lantern, screen);
  EXPECT_EQ(Screens().heldItem, &lantern);
  EXPECT_EQ(lantern.heldObject, Object(screen, "lantern"));
  EXPECT_EQ(Object(screen, "lantern")->alpha, 255);
  // The word HAND never picks the object of that name up; the cursor scene
  // has no HAND here, so the held item is dropped and clicks are free again.
  Screens().freezeTime = 3;
  Run("CURSOR=hand", &lantern, screen);
  EXPECT_EQ(lantern.cursorShape, nullptr);
  EXPECT_EQ(Screens().heldItem, nullptr);
  EXPECT_EQ(Screens().freezeTime, 0);
}

TEST_F(PlayerTest, ItemFieldWords) {
  int screen = AddScreen("shore", {"crab"});
  Player::Item& crab = AddItem(screen, "crab");
  // ALIAS writes to the running item and SETALIAS to the player, so they get different numbers, 2
  // and 9, to tell the two fields apart.
  Run("GROUP=4 CURSORX=-3 CURSORY=7 TOP ALIAS=2 SETALIAS=9 FREEZE=1.5", &crab, screen);
  EXPECT_EQ(crab.group, 4);
  EXPECT_EQ(crab.hotspotX, -3);
  EXPECT_EQ(crab.hotspotY, 7);
  EXPECT_TRUE(crab.top);
  EXPECT_EQ(crab.alias, 2);
  EXPECT_EQ(player->mAlias, 9);
  EXPECT_FLOAT_EQ(Screens().freezeTime, 1.5f);
  Run("FREEZE", &crab, screen);
  EXPECT_FLOAT_EQ(Screens().freezeTime, -1.0f);
  // CURSORANG turns the object of the held item; pointing heldObject at the scene object lets the
  // angle be read there.
  crab.heldObject = crab.sceneObject;
  Screens().heldItem = &crab;
  Run("CURSORANG=45", &crab, screen);
  EXPECT_EQ(crab.sceneObject->angle, 45);
}

// When no item answers, ACTION goes to the Lua table named class_ plus the screen's name. It tries
// the action's own name first, then that name with _ and an object's name. There is a solved_rock
// but no solved_shell, which gives scene;rock; as the result.
TEST_F(PlayerTest, AnActionNoItemHasFiresTheSceneEvent) {
  ASSERT_TRUE(
      RunScriptString("function CheckGlobal(c, f) local t = _G[c] if t and t[f] then t[f]() return 1 end return 0 end "
                      "fired = '' class_shore = {} "
                      "function class_shore.solved() fired = fired .. 'scene;' end "
                      "function class_shore.solved_rock() fired = fired .. 'rock;' end"));
  int shore = AddScreen("shore", {"shell", "rock"});
  int tower = AddScreen("tower", {});
  Screens().currentScreen = shore;
  AddAction(AddItem(tower, "stairs"), "solved", "SET=OTHER_SCREEN");
  Run("ACTION=SOLVED", nullptr, shore, false);
  EXPECT_TRUE(RunScriptString("assert(fired == 'scene;rock;', fired)"));
  EXPECT_FALSE(HasFlag("OTHER_SCREEN"));
}
