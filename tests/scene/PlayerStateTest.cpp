// The saved game of the Player: its exact keys, a save and load that comes
// back on the same screen with the same items and flags, the flush of the
// delayed commands, item close-ups, and what a damaged or foreign save does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/Intro.h"
#include "app/MainMenu.h"
#include "app/PropertyStore.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/SceneNumbers.h"
#include "scene/ScreenSelect.h"
#include "tests/support/MenuTestSupport.h"

using namespace Engine;

namespace {

// A screen manager that keeps what the Player's load needs to be seen: the
// current screen and every screen's scene, entered again on loading. It
// notes what the re-entered screen found.
class StateScreens : public ScreenSelect {
 public:
  using ScreenSelect::ScreenSelect;

  bool SaveState(PropertyStore& store) override {
    store.SetInt("ActiveScreenID", currentScreen);
    store.SetInt("Screens.size", screens.Count());
    for (int j = 0; j < screens.Count(); ++j) screens.At(j)->scene->SaveState(store, j);
    return true;
  }
  bool LoadState(PropertyStore& store) override {
    if (TruncateToInt(store.GetNumber("Screens.size")) != screens.Count()) return true;
    for (int i = 0; i < screens.Count(); ++i) screens.At(i)->scene->LoadState(store, i);
    ChangeScreen(TruncateToInt(store.GetNumber("ActiveScreenID")));
    // What the saved screen's ENTER would see, and the automatic save that
    // a screen change may make.
    keyHeldOnEntry = player->RunCommand(13, "key", nullptr, nullptr, nullptr, true);
    if (player->mMainMenu) autoSaveWrote = player->mMainMenu->SaveProfile(player->mMainMenu->playerName, false);
    ++loads;
    return true;
  }

  bool keyHeldOnEntry = false;
  bool autoSaveWrote = false;
  int loads = 0;
};

int LuaHasStore(lua_State* state) {
  lua_pushinteger(state, ScriptStore() ? 1 : 0);
  return 1;
}

class PlayerStateTest : public EngineTest::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    App();
    lua_register(ScriptState(), "test_has_store", LuaHasStore);
    RunScriptString(
        "saves = 0 loads = 0 ticks = 0 "
        "function save() saves = saves + 1 saved_with_store = test_has_store() end "
        "function load() loads = loads + 1 loaded_with_store = test_has_store() end "
        "function tick() ticks = ticks + 1 end");
  }

  // A game over hand-built screens: the story as the loader would leave it.
  Player& NewGame(std::vector<std::pair<std::string, std::vector<std::string>>> screenList, bool stateScreens = true) {
    Menu().player = std::make_unique<Player>(&App(), &Menu());
    Player& player = *Menu().player;
    if (stateScreens)
      player.mScreenSelect = std::make_unique<StateScreens>(&App(), &player);
    else
      player.mScreenSelect = std::make_unique<ScreenSelect>(&App(), &player);
    for (const auto& entry : screenList) {
      auto scene = std::make_unique<KelFile>(&App(), entry.first, false);
      scene->loaded = true;
      for (const std::string& objectName : entry.second) {
        auto object = std::make_unique<KelObject>(scene.get());
        object->name = ToLower(objectName);
        object->index = static_cast<int>(scene->objects.size());
        object->number = static_cast<int16_t>(scene->objects.size());
        scene->nameMap[object->name] = object.get();
        scene->objects.push_back(std::move(object));
      }
      auto record = std::make_unique<ScreenRecord>(ToUpper(entry.first), "");
      record->scene = std::move(scene);
      player.mScreenSelect->screens.Append(std::move(record));
    }
    return player;
  }

  // The sample story of these tests: a hall with a lamp and a door, a desk
  // with a drawer and a key; the key opens the door.
  Player& Story(bool stateScreens = true) {
    Player& player = NewGame({{"hall", {"lamp", "door"}}, {"desk", {"drawer", "key"}}}, stateScreens);
    AddItem(player, "lamp", Object(player, 0, "lamp"));
    AddItem(player, "key", Object(player, 1, "key"), Object(player, 0, "door"));
    AddItem(player, "coin", nullptr);
    return player;
  }

  static Player::Item& AddItem(Player& player, const std::string& name, KelObject* object,
                               KelObject* target = nullptr) {
    Player::Item item;
    item.name = name;
    item.sceneObject = object;
    item.targetObject = target;
    player.mItems.push_back(item);
    return player.mItems.back();
  }

  static KelObject* Object(Player& player, int screen, const std::string& name) {
    return player.mScreenSelect->screens.At(screen)->scene->FindObject(name);
  }

  // Play: the key taken into the inventory, the door opened, a coin found.
  static void Play(Player& player) {
    Player::Item copy = *player.FindItem("key", nullptr);
    copy.count = 0;
    copy.group = 3;
    copy.iconTargetX = 12.7f;
    copy.iconTargetY = 40.2f;
    copy.maximum = 2;
    copy.firstPickUp = false;
    copy.variantCopy = true;
    player.mItems.push_back(copy);
    Object(player, 0, "door")->Hide(false);
    player.SF = {"A", "B"};
    player.mSpawnLater = {"coin"};
    player.fShowHelp = 0.5f;
    player.fHint = 0.25f;
    player.mUsedHints = 2;
    player.mScreenSelect->ChangeScreen(1);
  }

  static PropertyStore Reloaded(const PropertyStore& saved) {
    PropertyStore loaded;
    loaded.Parse(saved.Serialize());
    return loaded;
  }

  static bool HasFlag(const Player& player, const std::string& flag) {
    return std::find(player.SF.begin(), player.SF.end(), flag) != player.SF.end();
  }
};

}  // namespace

TEST_F(PlayerStateTest, WritesThePlayersKeysInOrderAndNoZeros) {
  Player& player = Story(false);
  Play(player);
  player.SF = {"A", "B"};  // without the visit flag of the screen change
  PropertyStore store;
  EXPECT_TRUE(player.SaveState(store));
  const std::vector<std::string> expected = {
      "SF_0=A", "SF_1=B", "mSpawnLater_0=coin", "I.N_0=lamp", "I.N_1=key", "I.N_2=coin", "I.N_3=key",
      // the scenes' names, written by the screen manager
      "SNAME_0=hall", "SNAME_1=desk", "fShowHelp=0.5", "bSparkles=1", "SF.size=2", "mSpawnLater.size=1",
      "mScreenSelect->mID=4", "fHint=0.25", "mUsedHints=2", "mItems.size=4",
      // lamp: object 0 of screen 0 needs no key at all
      "I.OT_0=-1", "I.U_0=-1", "I.M_0=1", "I.FPU_0=1",
      // key: the story item, with its target on screen 0
      "I.O_1=1", "I.OSID_1=1", "I.OT_1=1", "I.U_1=-1", "I.M_1=1", "I.FPU_1=1",
      // coin: no object
      "I.O_2=-1", "I.OT_2=-1", "I.U_2=-1", "I.M_2=1", "I.FPU_2=1",
      // the key in the inventory: held (count 0), the variant's copy
      "I.O_3=1", "I.OSID_3=1", "I.OT_3=1", "I.G_3=3", "I.TX_3=12", "I.TY_3=40", "I.M_3=2", "I.CE_3=1",
      // the screen manager's keys and its scenes'
      "ActiveScreenID=1", "PrevScreenID=-1", "Screens.size=2", "S7_0_0=100", "S1_0_1=1", "S4_0_1=255", "S7_0_1=100",
      "S7_1_0=100", "S7_1_1=100"};
  EXPECT_EQ(EngineTest::RecordsOf(store), expected);
  EXPECT_EQ(Eval("saves"), 1);
  EXPECT_EQ(Eval("saved_with_store"), 1);
  EXPECT_EQ(ScriptStore(), nullptr);
}

TEST_F(PlayerStateTest, SaveAndLoadContinueOnTheSameScreenWithTheSameItems) {
  ASSERT_TRUE(Menu().NewProfile("Ann"));
  Player& first = Story();
  Play(first);
  PropertyStore saved;
  first.SaveState(saved);
  const std::vector<std::string> firstFlags = first.SF;
  ASSERT_TRUE(HasFlag(first, "DESK_VISITED"));
  const std::vector<std::string> profileBefore = ProfileRecords(0);

  Player& second = Story();  // the game started again from the story data
  PropertyStore store = Reloaded(saved);
  ASSERT_TRUE(second.LoadState(store));
  auto& screens = static_cast<StateScreens&>(*second.mScreenSelect);
  EXPECT_EQ(screens.loads, 1);
  EXPECT_EQ(screens.currentScreen, 1);
  EXPECT_TRUE(Object(second, 0, "door")->hidden);
  EXPECT_FALSE(Object(second, 0, "lamp")->hidden);
  // The items were back before the screen was entered again, and the save
  // that entry tried did not write a half-restored game.
  EXPECT_TRUE(screens.keyHeldOnEntry);
  EXPECT_FALSE(screens.autoSaveWrote);
  EXPECT_EQ(ProfileRecords(0), profileBefore);

  EXPECT_EQ(second.fShowHelp, 0.5f);
  EXPECT_EQ(second.fHint, 0.25f);
  EXPECT_EQ(second.mUsedHints, 2);
  for (const std::string& flag : firstFlags) EXPECT_TRUE(HasFlag(second, flag)) << flag;
  EXPECT_FALSE(HasFlag(second, "CEBUILD"));
  // The found coin went into the inventory after the load.
  EXPECT_TRUE(second.mSpawnLater.empty());
  ASSERT_EQ(second.mItems.size(), 5u);
  const Player::Item& key = second.mItems[3];
  EXPECT_EQ(key.name, "key");
  EXPECT_EQ(key.count, 0);
  EXPECT_EQ(key.group, 3);
  EXPECT_EQ(key.maximum, 2);
  EXPECT_EQ(key.iconTargetX, 12);
  EXPECT_EQ(key.iconX, 12);
  EXPECT_EQ(key.iconTargetY, 40);
  EXPECT_FALSE(key.firstPickUp);
  EXPECT_TRUE(key.variantCopy);
  EXPECT_EQ(key.sceneObject, Object(second, 1, "key"));
  EXPECT_EQ(key.targetObject, Object(second, 0, "door"));
  EXPECT_EQ(second.mItems[0].sceneObject, Object(second, 0, "lamp"));
  EXPECT_EQ(second.mItems[2].sceneObject, nullptr);
  EXPECT_EQ(second.mItems[4].name, "coin");
  EXPECT_EQ(second.mItems[4].count, 0);
  EXPECT_EQ(Eval("loads"), 1);
  EXPECT_EQ(Eval("loaded_with_store"), 1);
  EXPECT_EQ(ScriptStore(), nullptr);

  // Saving is allowed again once the load is over.
  EXPECT_TRUE(Menu().SaveProfile("Ann", false));
}

TEST_F(PlayerStateTest, AProfileWithoutAGameChangesOnlyTheVariantFlags) {
  App().SetString("CEBUILD", "TRUE");
  Player& player = Story();
  player.SF = {"X"};
  player.bCEGame = true;
  // A new game's opening video, started by the story's set-up before the
  // title screen hands the profile over, keeps playing.
  player.mIntro = std::make_unique<Intro>("opening", true, false, false, true);
  Intro* opening = player.mIntro.get();
  PropertyStore empty;
  EXPECT_FALSE(player.LoadState(empty));
  EXPECT_EQ(player.SF, (std::vector<std::string>{"X", "CEBUILD", "CEGAME"}));
  EXPECT_EQ(player.mItems.size(), 3u);
  EXPECT_EQ(Eval("loads"), 0);
  EXPECT_EQ(player.mIntro.get(), opening);
}

TEST_F(PlayerStateTest, ASaveOfAnotherStorySetUpBindsNoObjects) {
  Player& first = Story();
  Play(first);
  PropertyStore saved;
  first.SaveState(saved);
  // One more screen in front: every saved screen index means another screen.
  Player& second = NewGame({{"cellar", {"crate", "rope"}}, {"hall", {"lamp", "door"}}, {"desk", {"drawer", "key"}}});
  KelObject* lamp = Object(second, 1, "lamp");
  KelObject* key = Object(second, 2, "key");
  AddItem(second, "lamp", lamp);
  AddItem(second, "key", key);
  AddItem(second, "coin", nullptr);
  PropertyStore store = Reloaded(saved);
  ASSERT_TRUE(second.LoadState(store));
  EXPECT_EQ(static_cast<StateScreens&>(*second.mScreenSelect).loads, 0);
  ASSERT_GE(second.mItems.size(), 4u);
  EXPECT_EQ(second.mItems[0].sceneObject, lamp);  // kept from the story data
  EXPECT_EQ(second.mItems[3].sceneObject, key);
  EXPECT_EQ(second.mItems[3].count, 0);
  EXPECT_FALSE(Object(second, 0, "rope")->hidden);
}

TEST_F(PlayerStateTest, DelayedCommandsRunAtTheSaveAtMostAHundredTimesAPass) {
  Player& player = Story(false);
  Player::Item& ticker = AddItem(player, "ticker", nullptr);
  Player::Action again;
  again.name = "again";
  Player::ParseScript("tick=1 DELAY=5 ACTION=again", again.commands);
  ticker.actions.push_back(again);
  player.RunCommandList(ticker.actions[0].commands, &ticker, true);
  std::vector<ScriptCommand> late;
  Player::ParseScript("DELAY=10 SET=LATE", late);
  player.RunCommandList(late, nullptr, true);
  ASSERT_EQ(player.mTimedCommands.size(), 2u);
  ASSERT_EQ(Eval("ticks"), 1);

  PropertyStore store;
  player.SaveState(store);
  // Once by hand; then 100 runs in each of the two passes, one of them LATE.
  EXPECT_EQ(Eval("ticks"), 200);
  EXPECT_TRUE(player.mTimedCommands.empty());
  PropertyStore saved = Reloaded(store);
  EXPECT_EQ(saved.GetString("SF_0"), "LATE");  // run before the flags were written
}

TEST_F(PlayerStateTest, InsideAnItemsCloseUpTheParentScreenIsSaved) {
  struct Row {
    bool itemScreen;
    int savedScreen;
  } rows[] = {{true, 0}, {false, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.itemScreen ? "item close-up" : "close-up");
    Player& player = NewGame({{"room", {"box"}}, {"box_zoom", {"lid"}}});
    ScreenRecord* zoom = player.mScreenSelect->screens.At(1);
    zoom->parent = "ROOM";
    zoom->itemScreen = row.itemScreen;
    player.mScreenSelect->ChangeScreen(0);
    player.mScreenSelect->ChangeScreen(1);
    PropertyStore store;
    player.SaveState(store);
    EXPECT_EQ(player.mScreenSelect->currentScreen, row.savedScreen);
    EXPECT_EQ(Reloaded(store).GetNumber("ActiveScreenID"), row.savedScreen);
  }
}

TEST_F(PlayerStateTest, ASavedCutSceneComesBackOnlyUnderAPlainName) {
  struct Row {
    const char* name;
    bool restored;
  } rows[] = {{"intro1", true},    {"chapter 2.final", true}, {"../../secret", false}, {"/etc/passwd", false},
              {"sub/clip", false}, {".hidden", false},        {"c:\\clip", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Player& player = Story(false);
    player.mIntro = std::make_unique<Intro>(row.name, true, false, false, true);
    PropertyStore saved;
    player.SaveState(saved);
    PropertyStore store = Reloaded(saved);
    ASSERT_EQ(store.GetNumber("bIntro"), 1);
    Player& second = Story(false);
    EngineTest::ExpectLog log;
    ASSERT_TRUE(second.LoadState(store));
    ASSERT_EQ(second.mIntro != nullptr, row.restored);
    if (row.restored) {
      EXPECT_EQ(second.mIntro->videoName, row.name);
      EXPECT_FALSE(second.mIntro->embedded);
    }
    EXPECT_EQ(log.Messages().size(), row.restored ? 0u : 1u);
  }
}

TEST_F(PlayerStateTest, DamagedCountsDoNotBuildHugeLists) {
  Player& player = Story(false);
  PropertyStore saved;
  saved.SetInt("mScreenSelect->mID", 4);
  saved.SetInt("SF.size", 2000000000);
  saved.SetInt("mItems.size", 2000000000);
  saved.SetString("SF_0", "ONLY");
  PropertyStore store = Reloaded(saved);
  EngineTest::ExpectLog log;
  ASSERT_TRUE(player.LoadState(store));
  EXPECT_LE(player.SF.size(), 3u);
  EXPECT_EQ(player.SF.front(), "ONLY");
  EXPECT_LE(player.mItems.size(), 4u);
  EXPECT_EQ(log.Messages().size(), 2u);
}

// A damaged profile may hold any float: the hint meter and the tutorial
// countdown that are not finite load as a saved 0 would, and the game's
// update goes on without converting a NaN.
TEST_F(PlayerStateTest, MetersThatAreNotFiniteLoadAsAbsent) {
  const float values[] = {std::nanf(""), INFINITY, -INFINITY};
  for (float value : values) {
    SCOPED_TRACE(value);
    Player& player = Story(false);
    PropertyStore saved;
    saved.SetInt("mScreenSelect->mID", 4);
    saved.SetFloat("fHint", value);
    saved.SetFloat("fShowHelp", value);
    PropertyStore store = Reloaded(saved);
    EngineTest::ExpectLog log;
    ASSERT_TRUE(player.LoadState(store));
    EXPECT_EQ(player.fHint, 0.0f);
    EXPECT_EQ(player.fShowHelp, 0.0f);
    EXPECT_TRUE(log.Contains("fHint"));
    EXPECT_TRUE(log.Contains("fShowHelp"));
    player.mScreenSelect->ChangeScreen(0);
    RunScriptString("SKIPTIME = 0/0");  // a recharge time that is no number at all
    player.Update(1.0f);
    player.Update(1.0f);
    EXPECT_TRUE(std::isfinite(player.fHint));
    RunScriptString("SKIPTIME = nil");
  }
}

TEST_F(PlayerStateTest, MetersAndCountersAreHeldToWhatAGameReaches) {
  const float infinity = std::numeric_limits<float>::infinity();
  struct Row {
    float meter;
    float hint, showHelp;
    float counter;
    int used;
  } rows[] = {
      {0.5f, 0.5f, 0.5f, 3, 3},        {-7, 0, 0, std::nanf(""), 0},
      {12.5f, 1, 12.5f, -infinity, 0}, {1e30f, 1, 3600, infinity, 1 << 24},
      {2, 1, 2, 1e30f, 1 << 24},       {0.25f, 0.25f, 0.25f, -3, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.meter);
    Player& player = Story(false);
    PropertyStore saved;
    saved.SetInt("mScreenSelect->mID", 4);
    saved.SetFloat("fHint", row.meter);
    saved.SetFloat("fShowHelp", row.meter);
    saved.SetFloat("mUsedHints", row.counter);
    saved.SetFloat("mUsedSkips", row.counter);
    PropertyStore store = Reloaded(saved);
    ASSERT_TRUE(player.LoadState(store));
    EXPECT_EQ(player.fHint, row.hint);
    EXPECT_EQ(player.fShowHelp, row.showHelp);
    EXPECT_EQ(player.mUsedHints, row.used);
    EXPECT_EQ(player.mUsedSkips, row.used);
  }
}
