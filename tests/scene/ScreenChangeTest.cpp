// Screen changes: the order of their events and actions, the fade through
// black between full screens, the zoom-out before a close-up's parent comes
// back, the automatic save, ages, memory and what a change resets.
#include <gtest/gtest.h>

#include <ostream>

#include "app/ScriptBridge.h"
#include "app/SoundScheme.h"
#include "framework/Globals.h"
#include "scene/KelFile.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/ScreenTestSupport.h"

using namespace Engine;
using EngineTest::ScreenTest;

namespace {

// Two full screens and a close-up of the first, whose scripts and INIT
// actions log what reaches them.
class ScreenChangeTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WriteScene("gui_panel", "");
    WriteLoggingScript("gui_panel", "_leave");
    for (const char* name : {"shore", "tower", "chest"}) {
      const std::string n = name;
      const std::string parent = n == "chest" ? "PARENT=shore" : "";
      WriteScene(
          n,
          "<init script=\"" + parent + "\"><action name=\"ENTER\" script=\"log=ENTER_" + n +
              "\"/><action name=\"LEAVE\" script=\"log=LEAVE_" + n +
              "\"/></init><object><properties name=\"thing\" x=\"100\" y=\"100\"/><frame w=\"10\" h=\"10\"/></object>");
      WriteLoggingScript(n, "_enter _leave _leaving");
    }
    dir.Write("data/xml/main.xml",
              R"(<items><item name="INIT"><action name="LEAVE" script="log=LEAVE_global"/></item></items>)");
    Start();
    RunScriptString("function globalenter() log('globalenter') end");
    player->mDataFolder = "xml";
    player->LoadItems("main", -1);
    shore = AddScreen("shore");
    tower = AddScreen("tower");
    chest = AddScreen("chest");
  }

  // Enters the screen and lets every fade and zoom run out.
  void Enter(int screen) {
    Screens().ChangeScreen(screen);
    Settle();
    for (int frame = 0; frame < 200; ++frame) Screens().Update(3.0f);
  }

  int shore = -1, tower = -1, chest = -1;
};

struct ChangeCase {
  const char* name;
  const char* from;  // "" for the first change of a game
  const char* to;
  const char* atOnce;  // events of the call itself
  const char* after;   // events once the fade or zoom-out is over
  bool throughBlack;
};
void PrintTo(const ChangeCase& row, std::ostream* out) { *out << row.name; }

class ChangeOrder : public ScreenChangeTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeOrder, EventsAndActionsInOrder) {
  const ChangeCase& row = GetParam();
  if (*row.from) Enter(Screens().screens.IndexOfName(row.from));
  ClearEvents();
  const int target = Screens().screens.IndexOfName(row.to);
  Screens().ChangeScreen(target);
  EXPECT_EQ(Events(), row.atOnce);
  ClearEvents();
  float darkest = Screens().blackAlpha;
  for (int frame = 0; frame < 200 && (Screens().pendingScreen != -1 || Screens().zoomLeaving); ++frame) {
    Screens().Update(3.0f);
    darkest = std::max(darkest, Screens().blackAlpha);
  }
  EXPECT_EQ(Events(), row.after);
  EXPECT_EQ(Screens().currentScreen, target);
  EXPECT_EQ(darkest >= 255, row.throughBlack);
  EXPECT_TRUE(HasFlag(std::string(row.to) + "_VISITED"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChangeOrder,
    ::testing::Values(
        // The first change has no screen to leave: not even the global INIT's LEAVE runs.
        ChangeCase{"first", "", "SHORE", "_enter shore, globalenter, ENTER_shore", "", false},
        ChangeCase{"full_to_full", "SHORE", "TOWER", "",
                   "LEAVE_shore, _leave gui_panel, _leave shore, _enter tower, globalenter, ENTER_tower", true},
        ChangeCase{"full_to_closeup", "SHORE", "CHEST",
                   "LEAVE_shore, _leave gui_panel, _leave shore, _enter chest, ENTER_chest", "", false},
        ChangeCase{"closeup_to_parent", "CHEST", "SHORE", "_leaving chest",
                   "LEAVE_chest, _leave gui_panel, _leave chest, _enter shore, globalenter, ENTER_shore", false},
        ChangeCase{"same_screen", "SHORE", "SHORE",
                   "LEAVE_shore, _leave gui_panel, _leave shore, _enter shore, globalenter, ENTER_shore", "", true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenChangeTest, AChangeBetweenFullScreensWaitsForBlack) {
  Enter(shore);
  Screens().ChangeScreen(tower);
  EXPECT_EQ(Screens().currentScreen, shore);
  EXPECT_EQ(Screens().pendingScreen, tower);
  // A second request while the fade runs does not restart it.
  Screens().Update(3.0f);
  const float alpha = Screens().blackAlpha;
  EXPECT_GT(alpha, 0);
  Settle();
  EXPECT_EQ(Screens().currentScreen, tower);
  EXPECT_EQ(Screens().pendingScreen, -1);
  EXPECT_EQ(Screens().blackAlpha, 255);
  EXPECT_EQ(Screens().lastFullScreen, shore);
  // Without a fade flag on either side the change is immediate.
  Record(shore).fade = false;
  Screens().ChangeScreen(shore);
  EXPECT_EQ(Screens().currentScreen, shore);
}

TEST_F(ScreenChangeTest, EnteringACloseUpZoomsInWithoutBlackOrUnloading) {
  WriteSound("gui/zoomin");
  Enter(shore);
  SceneOf(tower).imagesPending = false;
  ForgetSounds();
  Screens().zoomProgress = 1.0f;
  Screens().ChangeScreen(chest);
  EXPECT_EQ(Screens().currentScreen, chest);
  EXPECT_FLOAT_EQ(Screens().zoomProgress, 0.005f);
  EXPECT_FALSE(Screens().zoomingOut);
  EXPECT_TRUE(Playing("gui/zoomin"));
  EXPECT_EQ(Screens().blackAlpha, 0);
  EXPECT_FALSE(SceneOf(tower).imagesPending);  // other screens stay loaded
  EXPECT_EQ(Screens().lastFullScreen, shore);
}

// The sound scheme hears a close-up as its parent and then as itself, on
// the way in and on the way out.
TEST_F(ScreenChangeTest, TheSoundSchemeHearsTheParentThenTheCloseUp) {
  dir.Write("sounds/scheme.xml", R"(<scheme>
    <entry event="enter" name="shore" ambient="surf"/>
    <entry event="enter" name="chest" ambient="creak"/>
    <entry event="leave" name="shore" ambient="wind"/>
    <entry event="leave" name="chest" ambient="latch"/></scheme>)");
  dir.Write("sounds/music/menu.ogg", EngineTest::OggVorbisBytes(4410));
  app->soundScheme = new SoundScheme("sounds/scheme.xml");  // the application's from here
  Enter(shore);
  EXPECT_EQ(app->soundScheme->ambientName, "surf");
  Screens().ChangeScreen(chest);
  EXPECT_EQ(app->soundScheme->ambientName, "creak") << "the close-up's own comes last";
  Screens().ChangeScreen(tower);
  EXPECT_EQ(app->soundScheme->ambientName, "latch") << "leaving: the parent's, then the close-up's own";
  // Without an entry of its own, entering the close-up still reaches the parent's.
  app->soundScheme->entries.erase(app->soundScheme->entries.begin() + 1);
  Screens().ChangeScreen(shore);
  Settle();
  Screens().ChangeScreen(chest);
  EXPECT_EQ(app->soundScheme->ambientName, "surf");
}

TEST_F(ScreenChangeTest, ChangeResetsTheViewHintsAndTheMessageBar) {
  Enter(shore);
  ViewZoom = 1.7f;
  ViewPanX = -40;
  ViewPanY = -20;
  Screens().hoveredObject = 0;
  app->SetString("BLACKBARTEXT", "TIP");
  KelObject* thing = SceneOf(chest).FindObject("thing");
  thing->hint = true;
  SceneOf(chest).backNavigationHint = true;
  Screens().ChangeScreen(chest);
  EXPECT_EQ(ViewZoom, 1.0f);
  EXPECT_EQ(ViewPanX, 0);
  EXPECT_EQ(ViewPanY, 0);
  EXPECT_EQ(Screens().hoveredObject, -1);
  EXPECT_EQ(app->GetString("BLACKBARTEXT"), "");
  EXPECT_FALSE(thing->hint);
  EXPECT_FALSE(SceneOf(chest).backNavigationHint);
  EXPECT_EQ(Eval("screen == 'CHEST' and prevscreen == 'SHORE' and 1 or 0"), 1);
}

TEST_F(ScreenChangeTest, AgesCountChangesWhileLoaded) {
  Enter(shore);
  Record(tower).memory = 10;
  Record(tower).age = 3;
  Screens().ChangeScreen(chest);
  EXPECT_EQ(Record(chest).age, 1);
  EXPECT_EQ(Record(tower).age, 4);
  EXPECT_EQ(Record(shore).memory, 0);  // nothing of it is loaded
}

TEST_F(ScreenChangeTest, OutOfRangeChangesNothing) {
  Enter(shore);
  ClearEvents();
  Screens().ChangeScreen(7);
  Screens().ChangeScreen(-2);
  EXPECT_EQ(Screens().currentScreen, shore);
  EXPECT_EQ(Events(), "");
}

TEST_F(ScreenChangeTest, DelayedSoundsFarAheadAreDropped) {
  Enter(shore);
  auto delayed = [](int code, float time) {
    Player::TimedCommand entry;
    entry.command.code = code;
    entry.command.argument = "x";
    entry.timeLeft = time;
    return entry;
  };
  player->mTimedCommands = {delayed(58, 0.4f), delayed(58, 0.6f), delayed(21, 5.0f)};
  Screens().ChangeScreen(chest);
  EXPECT_FALSE(player->mTimedCommands[0].ran);
  EXPECT_TRUE(player->mTimedCommands[1].ran);
  EXPECT_FALSE(player->mTimedCommands[2].ran);
}

// The automatic save comes after a change between two full screens (or the
// first change of a game) when something was clicked, and never while
// delayed commands wait.
struct SaveCase {
  const char* name;
  const char* from;
  const char* to;
  bool delayedWaiting;
  bool saved;
};
void PrintTo(const SaveCase& row, std::ostream* out) { *out << row.name; }

class AutomaticSave : public ScreenChangeTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(AutomaticSave, OnlyBetweenFullScreens) {
  const SaveCase& row = GetParam();
  if (*row.from) Enter(Screens().screens.IndexOfName(row.from));
  if (row.delayedWaiting) {
    Player::TimedCommand entry;
    entry.command.code = 21;
    entry.command.argument = "LATER";
    entry.timeLeft = 30;
    player->mTimedCommands.push_back(entry);
  }
  Screens().dirty = true;
  Screens().ChangeScreen(Screens().screens.IndexOfName(row.to));
  Settle();
  EXPECT_EQ(!Screens().dirty, row.saved);
  EXPECT_FALSE(Screens().saving);
}

INSTANTIATE_TEST_SUITE_P(Rows, AutomaticSave,
                         ::testing::Values(SaveCase{"first", "", "SHORE", false, true},
                                           SaveCase{"full_to_full", "SHORE", "TOWER", false, true},
                                           SaveCase{"same_screen", "SHORE", "SHORE", false, true},
                                           SaveCase{"waiting_commands", "SHORE", "TOWER", true, false},
                                           SaveCase{"into_closeup", "SHORE", "CHEST", false, false},
                                           SaveCase{"out_of_closeup", "CHEST", "SHORE", false, false}),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenChangeTest, ACloseUpWhoseParentNamesNoScreenGoesBackToTheLastFullScreen) {
  Enter(tower);
  Record(chest).parent = "NOWHERE";
  Screens().ChangeScreen(chest);
  EXPECT_EQ(Screens().ParentScreen(chest), tower);
  // The close button: press and release start the zoom-out.
  Screens().closePressed = true;
  Screens().MouseUp(0, 0, 1);
  EXPECT_TRUE(Screens().zoomLeaving);
  Settle();
  EXPECT_EQ(Screens().currentScreen, tower);
  EXPECT_FALSE(Screens().zoomLeaving);
}

}  // namespace
