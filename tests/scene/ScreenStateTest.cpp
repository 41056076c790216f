// The screen manager's part of the saved game: written, read back into a
// game with the same screens, refused for another set of screens, and every
// value from the profile checked before it is used.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "app/PropertyStore.h"
#include "scene/KelFile.h"
#include "tests/support/ScreenTestSupport.h"

using namespace Engine;
using EngineTest::ScreenTest;

namespace {

class StateTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WriteScene("gui_panel", "");
    WriteLoggingScript("gui_panel", "_clearitem");
    dir.Write("data/xml/main.xml", "<items/>");
    WriteScene("items", R"(<object><properties name="key" x="40" y="40"/><frame w="20" h="20"/></object>)");
    WriteScene("shore", R"(<init><action name="ENTER" script="log=ENTER_shore"/></init>)");
    WriteScene("tower", R"(<init><action name="ENTER" script="log=ENTER_tower"/>
        <action name="LEAVE" script="log=LEAVE_tower"/></init>
      <object><properties name="a"/><frame w="1" h="1"/></object>
      <object><properties name="b"/><frame w="1" h="1"/></object>
      <object><properties name="c"/><frame w="1" h="1"/></object>)");
    WriteScene("chest", R"(<init script="PARENT=shore"><action name="ENTER" script="log=ENTER_chest"/>
        <action name="LEAVE" script="log=LEAVE_chest"/></init>)");
    StartGame();
  }

  void StartGame() {
    Start();
    player->mDataFolder = "xml";
    player->LoadItems("main", -1);
    AddScreen("shore");
    AddScreen("tower");
    AddScreen("chest");
    ClearEvents();
  }

  // A new game over the same files, as after a restart of the program.
  void Restart() {
    menu.reset();
    app.reset();
    StartGame();
  }

  // What a profile on disk gives back.
  static PropertyStore ReadBack(const PropertyStore& written) {
    PropertyStore read;
    EXPECT_TRUE(read.Parse(written.Serialize()));
    return read;
  }
};

// Saved inside a close-up, so that the last full screen read back is kept:
// entering a full screen would make it the last full screen itself.
TEST_F(StateTest, RoundTrip) {
  Screens().ChangeScreen(0);
  Screens().ChangeScreen(2);
  Screens().quitToMenu = true;
  ScreenRecord& tower = Record(1);
  tower.hiddenObjects = {2, 0, 1};
  tower.hiddenObjectItem = "lamp";
  tower.allFound = true;
  player->AddToInventory("key");
  Screens().HandleCommand("item", "key");
  ClearEvents();
  PropertyStore written;
  EXPECT_TRUE(Screens().SaveState(written));
  // A saved game never holds an item.
  EXPECT_EQ(Screens().heldItem, nullptr);
  EXPECT_EQ(Events(), "_clearitem gui_panel");
  EXPECT_EQ(written.Serialize().find("HOItem_0"), std::string::npos);

  Restart();
  PropertyStore read = ReadBack(written);
  EXPECT_TRUE(Screens().LoadState(read));
  EXPECT_EQ(Screens().currentScreen, 2);
  EXPECT_EQ(Screens().lastFullScreen, 0);
  EXPECT_TRUE(Screens().quitToMenu);
  EXPECT_EQ(Screens().pendingScreen, -1);
  ScreenRecord& loaded = Record(1);
  EXPECT_EQ(loaded.hiddenObjects, (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(loaded.hiddenObjectItem, "lamp");
  EXPECT_TRUE(loaded.allFound);
  EXPECT_TRUE(loaded.hiddenObjectScene);
  EXPECT_FALSE(Record(0).hiddenObjectScene);
  // The saved screen is left and entered again.
  EXPECT_EQ(Events(), "LEAVE_chest, ENTER_chest");
  EXPECT_TRUE(HasFlag("CHEST_VISITED"));
}

TEST_F(StateTest, AGameOnTheFirstScreenStoresNoScreenKey) {
  Screens().ChangeScreen(0);
  PropertyStore written;
  Screens().SaveState(written);
  EXPECT_EQ(written.Serialize().find("ActiveScreenID"), std::string::npos);
  Restart();
  PropertyStore read = ReadBack(written);
  Screens().LoadState(read);
  EXPECT_EQ(Screens().currentScreen, 0);
  EXPECT_EQ(Events(), "ENTER_shore");
}

TEST_F(StateTest, AnotherNumberOfScreensChangesNothing) {
  PropertyStore written;
  written.SetInt("Screens.size", 4);
  written.SetInt("ActiveScreenID", 1);
  written.SetInt("HOSceneItemsSize_1", 1);
  PropertyStore read = ReadBack(written);
  EXPECT_TRUE(Screens().LoadState(read));
  EXPECT_EQ(Screens().currentScreen, -1);
  EXPECT_FALSE(Record(1).hiddenObjectScene);
  EXPECT_EQ(Events(), "");
}

// Values a damaged or edited profile may hold: each bad one is left out
// with a log line, and the rest of the state still loads.
struct BadValueCase {
  const char* name;
  const char* key;
  float value;
  int current;
  int lastFull;
  std::vector<int> hiddenObjects;  // of screen 1
  const char* logged;
};
void PrintTo(const BadValueCase& row, std::ostream* out) { *out << row.name; }

class BadValues : public StateTest, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(BadValues, AreLeftOut) {
  const BadValueCase& row = GetParam();
  PropertyStore written;
  written.SetInt("Screens.size", 3);
  written.SetInt("ActiveScreenID", 2);  // the close-up keeps the last full screen read
  written.SetInt("PrevScreenID", 0);
  written.SetInt("HOSceneItemsSize_1", 2);
  written.SetInt("HOSceneItems_1_0", 2);
  written.SetInt("HOSceneItems_1_1", 1);
  written.SetFloat(row.key, row.value);
  PropertyStore read = ReadBack(written);
  {
    EngineTest::ExpectLog expect;
    Screens().LoadState(read);
    EXPECT_TRUE(expect.Contains(row.logged)) << (expect.Messages().empty() ? "" : expect.Messages()[0]);
  }
  EXPECT_EQ(Screens().currentScreen, row.current);
  EXPECT_EQ(Screens().lastFullScreen, row.lastFull);
  EXPECT_EQ(Record(1).hiddenObjects, row.hiddenObjects);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BadValues,
    ::testing::Values(BadValueCase{"screen_beyond_the_list", "ActiveScreenID", 3, 0, 0, {2, 1}, "screen 3"},
                      BadValueCase{"negative_screen", "ActiveScreenID", -2, 0, 0, {2, 1}, "screen -2"},
                      BadValueCase{"screen_not_a_number", "ActiveScreenID", NAN, 0, 0, {2, 1}, "does not exist"},
                      BadValueCase{"previous_beyond_the_list", "PrevScreenID", 9, 2, -1, {2, 1}, "previous screen 9"},
                      BadValueCase{"previous_below_none", "PrevScreenID", -5, 2, -1, {2, 1}, "previous screen -5"},
                      BadValueCase{"huge_list", "HOSceneItemsSize_1", 1e9f, 2, 0, {}, "hidden objects"},
                      BadValueCase{"entry_beyond_the_scene", "HOSceneItems_1_0", 3, 2, 0, {1}, "object 3"},
                      BadValueCase{"negative_entry", "HOSceneItems_1_1", -4, 2, 0, {2}, "object -4"}),
    [](const ::testing::TestParamInfo<BadValueCase>& info) { return std::string(info.param.name); });

TEST_F(StateTest, AGameSavedBeforeItsFirstScreenStaysWithoutOne) {
  PropertyStore written;
  written.SetInt("Screens.size", 3);
  written.SetInt("ActiveScreenID", -1);
  PropertyStore read = ReadBack(written);
  Screens().LoadState(read);
  EXPECT_EQ(Screens().currentScreen, -1);
  EXPECT_EQ(Events(), "");
}

TEST_F(StateTest, ThePreviousScreenMayBeNone) {
  PropertyStore written;
  written.SetInt("Screens.size", 3);
  written.SetInt("ActiveScreenID", 2);
  written.SetInt("PrevScreenID", -1);
  PropertyStore read = ReadBack(written);
  Screens().LoadState(read);
  EXPECT_EQ(Screens().currentScreen, 2);
}

}  // namespace
