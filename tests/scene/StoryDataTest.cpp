/*
 * Feeds the player story data from two sources, scenes built in memory and XML files written
 * through dir, and checks the items, parsed commands, flags and screens that come out. Some tests
 * set mDataFolder and call LoadItems directly; others write a res.xml list, call StartGame and
 * then step with LoadNextScript. A screen index of -1 selects the global items in mItems, while
 * other indexes select the list kept in that screen's record. Flags show which scripts ran during
 * loading, because the scripts used here mostly do nothing but SET a name.
 */
#include <gtest/gtest.h>

#include "tests/support/PlayerTestSupport.h"

using namespace Engine;
using EngineTest::PlayerTest;

namespace {

// Gives script and scriptCopy the same text, so a test sees the same result whichever of the two
// the loader reads. An empty target stands for an action without one.
ActionEntry Entry(const std::string& name, const std::string& script, const std::string& target = "") {
  ActionEntry entry;
  entry.name = name;
  entry.script = script;
  entry.scriptCopy = script;
  entry.target = target;
  return entry;
}

}  // namespace

TEST_F(PlayerTest, AScreensItemsComeFromItsSceneDescription) {
  // Of these five objects, shell, _marker and nav_back are given an action list below. rock and
  // lamp get none and so must not turn into items.
  int shore = AddScreen("shore", {"shell", "_marker", "rock", "nav_back", "lamp"});
  KelFile* scene = SceneOf(shore);
  scene->sceneActions = std::make_unique<ActionList>();
  scene->sceneActions->text = "HIDE=lamp SET=SHORE_READY";
  scene->sceneActions->entries = {Entry("enter", "SET=ENTERED"), Entry("_init", "x = 1")};
  scene->FindObject("shell")->actions = std::make_unique<ActionList>();
  // The three entries cover three outcomes: click and apply become actions 0 and 1 of the item,
  // while _mousedown is left out of its actions, which is why two are expected below.
  scene->FindObject("shell")->actions->entries = {Entry("click", "TIP=TIP_SHELL ADD=SHELL"),
                                                  Entry("apply", "SHOW=lamp", "rock"),
                                                  Entry("_mousedown", "print('down')")};
  scene->FindObject("_marker")->actions = std::make_unique<ActionList>();
  scene->FindObject("_marker")->actions->text = "SET=MARKED";
  scene->FindObject("nav_back")->actions = std::make_unique<ActionList>();
  // An items file for this screen is not read: its scene has a description.
  dir.Write("data/xml/shore.xml", "<items><item name=\"extra\"/></items>");
  // Makes data/xml/shore.xml the file that would be found, so the missing "extra" item shows that
  // it was passed over and not that it could not be reached.
  player->mDataFolder = "xml";

  ASSERT_TRUE(player->LoadItems("shore", shore));
  const Player::ItemList& items = Screens().screens.At(shore)->items;
  // INIT for the scene itself plus the three objects with an action list. An item from the XML
  // file would make it five.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].name, "INIT");
  EXPECT_EQ(items[1].name, "shell");
  EXPECT_EQ(items[2].name, "_marker");  // an action block makes an item whatever its name
  EXPECT_EQ(items[3].name, "nav_back");
  EXPECT_TRUE(items[3].backNavigation);
  for (const Player::Item& item : items) EXPECT_EQ(item.ownerScreen, shore);

  // The INIT item: its own script ran, quietly, when the items were bound.
  EXPECT_FALSE(Shown(Object(shore, "lamp")));
  EXPECT_TRUE(HasFlag("SHORE_READY"));
  // The text of an object's own action list runs at binding too, just like the text of the scene's
  // list.
  EXPECT_TRUE(HasFlag("MARKED"));
  ASSERT_EQ(items[0].actions.size(), 1u);  // "_init" is a script event
  EXPECT_EQ(items[0].actions[0].name, "enter");
  // INIT stands for the whole scene, so there is no object to bind it to.
  EXPECT_EQ(items[0].sceneObject, nullptr);

  const Player::Item& shell = items[1];
  EXPECT_EQ(shell.sceneObject, Object(shore, "shell"));
  ASSERT_EQ(shell.actions.size(), 2u);
  EXPECT_EQ(shell.actions[0].code, 7);
  EXPECT_EQ(shell.actions[1].code, 1);
  EXPECT_EQ(shell.actions[1].targetObject, Object(shore, "rock"));
  EXPECT_EQ(shell.actions[1].commands[0].target, Object(shore, "lamp"));
  // The click script of shell holds a TIP command and the INIT scripts hold none, which is the
  // difference tip reports.
  EXPECT_TRUE(shell.tip);
  EXPECT_FALSE(items[0].tip);
}

TEST_F(PlayerTest, GlobalItemsComeFromTheInventorySceneAndTheStoryFile) {
  auto inventory = std::make_unique<KelFile>(app.get(), "items", false);
  inventory->loaded = true;
  AddObject(*inventory, "key");
  AddObject(*inventory, "_key");  // a picture of the inventory, not an item
  AddObject(*inventory, "rope")->actions = std::make_unique<ActionList>();
  inventory->FindObject("rope")->actions->entries = {Entry("spawn_knot", "SET=KNOT")};
  // The table gets a plain pointer while this test keeps ownership, so it has to be cleared again
  // before inventory goes out of scope.
  Screens().inventoryScene = inventory.get();
  dir.Write("data/xml/main.xml",
            "<items>\n"
            "  <item name=\"KEY\" script=\"SET=NOT_TAKEN\"/>\n"
            "  <item name=\"INIT\" script=\"SET=STORY_STARTED\">\n"
            "    <action name=\"SPAWN\" script=\"SET=SPAWNED\"/>\n"
            "    <action name=\"HINT\" script=\"HINT=door\" target=\"door\"/>\n"
            "  </item>\n"
            "</items>\n");
  player->mDataFolder = "xml";
  ASSERT_TRUE(player->LoadItems("main", -1));
  // key and rope from the inventory scene, then INIT from the file. Neither _key nor the file's
  // KEY adds an entry, and unlike on a screen, key needs no action list to count.
  ASSERT_EQ(player->mItems.size(), 3u);
  EXPECT_EQ(player->mItems[0].name, "key");
  EXPECT_EQ(player->mItems[1].name, "rope");
  EXPECT_EQ(player->mItems[1].actions[0].code, 0);
  EXPECT_EQ(player->mItems[2].name, "INIT");
  EXPECT_EQ(player->mItems[2].actions.size(), 2u);
  EXPECT_EQ(player->mItems[2].actions[1].targetName, "door");
  EXPECT_EQ(player->mItems[2].actions[1].targetObject, nullptr);  // global items bind no objects
  for (const Player::Item& item : player->mItems) EXPECT_EQ(item.ownerScreen, -1);
  EXPECT_TRUE(HasFlag("STORY_STARTED"));
  EXPECT_FALSE(HasFlag("NOT_TAKEN"));  // only INIT is taken from the file
  Screens().inventoryScene = nullptr;
}

TEST_F(PlayerTest, AnItemsFileAloneGivesEveryItem) {
  int tower = AddScreen("tower", {"stairs"});
  // With loaded cleared the items come from tower.xml, the opposite of the shore screen above,
  // whose loaded scene wins over its file.
  SceneOf(tower)->loaded = false;
  dir.Write("data/xml/tower.xml",
            "<items>\n"
            "  <item name=\"NAV_BACK\" script=\"\"><action name=\"CLICK\" script=\"NAV=SHORE\"/></item>\n"
            "  <item name=\"stairs\" script=\"HIDE\"><action name=\"CLICK\" script=\"SHOW=stairs\"/>"
            "<action name=\"Spawn_Rope\"/></item>\n"
            "</items>\n");
  player->mDataFolder = "xml";
  ASSERT_TRUE(player->LoadItems("tower", tower));
  const Player::ItemList& items = Screens().screens.At(tower)->items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0].backNavigation);
  EXPECT_EQ(items[0].cursorShape, nullptr);
  EXPECT_EQ(items[0].actions[0].commands[0].code, 57);
  // The scene's objects are still there for binding although the scene does not count as loaded.
  EXPECT_EQ(items[1].sceneObject, Object(tower, "stairs"));
  // HIDE without a value acts on the item's own object. The SHOW=stairs under CLICK has not run,
  // since loading runs the item's script and not its actions.
  EXPECT_FALSE(Shown(Object(tower, "stairs")));
  // The lookup succeeds although the file spells the name Spawn_Rope.
  EXPECT_EQ(items[1].FindActionByName("SPAWN_ROPE"), 1);
  // An empty name leaves the code alone to decide, and 7 is the code of the click action at index
  // 0.
  EXPECT_EQ(items[1].FindAction(7, ""), 0);
  EXPECT_EQ(items[1].FindAction(7, "click"), -1);  // names compare exactly here
  EXPECT_EQ(items[1].FindAction(7, "CLICK"), 0);
}

TEST_F(PlayerTest, BrokenItemsFilesAreReportedAndSkipped) {
  player->mDataFolder = "xml";
  // The three names cover three failures: no file at all, an item element that is never closed,
  // and well-formed XML with the wrong root element.
  dir.Write("data/xml/broken.xml", "<items><item name=\"x\"></items>");
  dir.Write("data/xml/other.xml", "<resource/>");
  for (const char* name : {"missing", "broken", "other"}) {
    // A fresh log for each name, so a report about one file cannot satisfy the check for the next.
    EngineTest::ExpectLog log;
    EXPECT_FALSE(player->LoadItems(name, -1)) << name;
    EXPECT_TRUE(log.Contains(std::string("data/xml/") + name + ".xml")) << name;
  }
  // The item x that could be read from broken.xml before its error must not be left behind either.
  EXPECT_TRUE(player->mItems.empty());
}

TEST_F(PlayerTest, FindersIgnoreCaseAndTakeTheFirst) {
  int shore = AddScreen("shore", {});
  // The address is compared after a second item has joined the same list, so the list must not
  // move its earlier items when it grows.
  Player::Item& first = AddItem(-1, "Key");
  AddItem(-1, "KEY");
  Player::Item& onShore = AddItem(shore, "key");
  ScreenRecord* record = Screens().screens.At(shore);
  EXPECT_EQ(player->FindItem("kEY", nullptr), &first);
  EXPECT_EQ(player->FindItem("KEY", record), &onShore);
  EXPECT_EQ(player->FindItem("rope", nullptr), nullptr);
  // Here the second argument is a list and not a screen record, but null again means the global
  // items.
  EXPECT_EQ(player->FindItemIndex("key", nullptr), 0);
  EXPECT_EQ(player->FindItemIndex("key", &record->items), 0);
  EXPECT_EQ(player->FindItemIndex("rope", nullptr), -1);
  EXPECT_EQ(player->IndexOfItem(&player->mItems[1], nullptr), 1);
  // The item exists, but in the list of shore, so a search of the global list gives -1.
  EXPECT_EQ(player->IndexOfItem(&onShore, nullptr), -1);
  EXPECT_EQ(player->IndexOfItem(&onShore, record), 0);
}

TEST_F(PlayerTest, ScreensAreFoundByExactNameAndByScene) {
  int shore = AddScreen("shore", {});
  int tower = AddScreen("tower", {});
  // The screen was added as "tower" and is kept under its upper-case name. The table does not fold
  // case itself, so callers have to pass the name in upper case.
  EXPECT_EQ(Screens().screens.IndexOfName("TOWER"), tower);
  EXPECT_EQ(Screens().screens.IndexOfName("tower"), -1);
  EXPECT_EQ(Screens().screens.IndexOfName(""), -1);
  EXPECT_EQ(Screens().screens.IndexOfScene(SceneOf(shore)), shore);
  EXPECT_EQ(Screens().screens.IndexOfScene(app->GetNullScene()), -1);
  ScreenTable empty;
  EXPECT_EQ(empty.IndexOfName("TOWER"), -1);
  EXPECT_EQ(empty.At(0), nullptr);
  const ScreenRecord fresh("NEW", "");
  EXPECT_TRUE(fresh.teleport);
  EXPECT_TRUE(fresh.fade);
  EXPECT_EQ(fresh.inheritedInt, -1);
  EXPECT_FALSE(fresh.inheritedByte);
  EXPECT_EQ(fresh.scene, nullptr);
}

TEST_F(PlayerTest, BindingTurnsBlanksAndDashesIntoUnderscores) {
  int shore = AddScreen("shore", {"old_door_2"});
  std::vector<ScriptCommand> commands;
  Player::ParseScript("HIDE=Old-Door-2 SHOW=nothing SET=", commands);
  // A stale target is planted on purpose: binding has to replace it with null when no object is
  // called "nothing", not leave it alone.
  commands[1].target = Object(shore, "old_door_2");
  player->BindCommandTargets(commands, shore);
  // Old-Door-2 reaches old_door_2 through both rules, dashes to underscores and case ignored.
  EXPECT_EQ(commands[0].target, Object(shore, "old_door_2"));
  EXPECT_EQ(commands[1].target, nullptr);
  EXPECT_EQ(commands[2].target, nullptr);
  commands[1].target = Object(shore, "old_door_2");
  player->BindCommandTargets(commands, -1);  // global lists keep what they have
  EXPECT_EQ(commands[1].target, Object(shore, "old_door_2"));
}

TEST_F(PlayerTest, TheStoryListLoadsOneScreenPerStep) {
  // Main is listed but is not a step of its own. The four names that remain make each step worth
  // 25 percent.
  dir.Write("data/xml/res.xml",
            "<scripts><script name=\"Main\"/><script name=\"s1\"/><script name=\"s2\"/>"
            "<script name=\"lamp_zoom\"/><script name=\"s4\"/></scripts>");
  for (const char* screen : {"s1", "s2", "lamp_zoom", "s4"})
    dir.Write(std::string("data/xml/") + screen + ".xml",
              "<resource><init script=\"SET=" + std::string(screen) +
                  "_BOUND\"/><object><properties name=\"thing\"/></object></resource>");
  dir.Write("data/xml/main.xml", "<items><item name=\"LAMP\"/><item name=\"INIT\" script=\"SET=MAIN\"/></items>");
  player->StartGame(false, true);
  EXPECT_TRUE(player->bCEGame);
  EXPECT_EQ(player->mDataFolder, "xml");
  EXPECT_EQ(player->mScriptNames, (std::vector<std::string>{"s1", "s2", "lamp_zoom", "s4"}));
  EXPECT_FALSE(HasFlag("CEBUILD"));
  EXPECT_EQ(player->LoadNextScript(), 25);
  EXPECT_TRUE(HasFlag("s1_BOUND"));
  EXPECT_EQ(player->LoadNextScript(), 50);
  EXPECT_EQ(player->LoadNextScript(), 75);
  // main.xml waits for the last screen: after step three of four its flag is still unset, and the
  // fourth step both loads s4 and runs MAIN.
  EXPECT_FALSE(HasFlag("MAIN"));
  EXPECT_EQ(player->LoadNextScript(), 100);
  EXPECT_TRUE(HasFlag("MAIN"));
  // A call after the end repeats 100 and, as the count below shows, adds no fifth screen.
  EXPECT_EQ(player->LoadNextScript(), 100);
  ASSERT_EQ(Screens().screens.Count(), 4);
  EXPECT_EQ(Screens().screens.At(2)->name, "LAMP_ZOOM");
  // Both items come from main.xml here, as this test sets up no inventory scene.
  ASSERT_EQ(player->mItems.size(), 2u);
  // LAMP is paired with the screen LAMP_ZOOM, which sits at index 2 of the table. INIT has no such
  // screen and keeps -1.
  EXPECT_EQ(player->mItems[0].zoomScreen, 2);  // its own close-up
  EXPECT_EQ(player->mItems[1].zoomScreen, -1);
  EXPECT_EQ(Screens().screens.At(0)->items[0].name, "INIT");
}

TEST_F(PlayerTest, AStoryOfMainAloneLoadsNothing) {
  app->SetString("CEBUILD", "TRUE");
  dir.Write("data/xml/res.xml", "<scripts><script name=\"main\"/></scripts>");
  dir.Write("data/xml/main.xml", "<items><item name=\"INIT\" script=\"SET=MAIN\"/></items>");
  player->StartGame(true, false);
  EXPECT_TRUE(HasFlag("CEBUILD"));
  // With main taken out no steps are left, so the first call already answers 100 and main.xml is
  // never loaded, although it exists.
  EXPECT_EQ(player->LoadNextScript(), 100);
  EXPECT_FALSE(HasFlag("MAIN"));
  EXPECT_TRUE(player->mItems.empty());
}

TEST_F(PlayerTest, AStoryScreenWithoutSceneIsLeftOut) {
  dir.Write("data/xml/res.xml", "<scripts><script name=\"gone\"/><script name=\"here\"/></scripts>");
  dir.Write("data/xml/here.xml", "<resource><object><properties name=\"thing\"/></object></resource>");
  dir.Write("data/xml/main.xml", "<items/>");
  EngineTest::ExpectLog log;
  player->StartGame(true, false);
  // StartGame itself reports the screen, before any LoadNextScript call. The table is filled there
  // too, so HERE takes index 0 and gone leaves no gap.
  EXPECT_TRUE(log.Contains("gone"));
  ASSERT_EQ(Screens().screens.Count(), 1);
  EXPECT_EQ(Screens().screens.At(0)->name, "HERE");
}

TEST_F(PlayerTest, AMissingStoryListIsReported) {
  EngineTest::ExpectLog log;
  player->StartGame(true, false);
  // The report has to name the file, and the start ends with an empty screen table instead of a
  // crash.
  EXPECT_TRUE(log.Contains("res.xml"));
  EXPECT_EQ(Screens().screens.Count(), 0);
}
