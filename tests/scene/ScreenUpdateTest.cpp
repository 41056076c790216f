// The screen manager's frame: fades and their speed, the close-up zoom, the
// hover events of the items and the cursor shape, the tutorial start, the
// keys, releases and the close button, and what a modal dialog holds back.
#include <gtest/gtest.h>

#include <ostream>

#include "app/ScriptBridge.h"
#include "framework/Globals.h"
#include "scene/KelFile.h"
#include "tests/support/ScreenTestSupport.h"

using namespace Engine;
using EngineTest::ScreenTest;

namespace {

// Runs the manager on three small screens whose scripts write to a log, so the tests read
// behaviour from Events(). The shore has a 100 by 100 object and a back navigation, the tower has
// no script of its own and stays silent, and the chest is a close-up because it names the shore as
// its PARENT.
class UpdateTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WriteScene("gui_panel", "");
    WriteLoggingScript("gui_panel", "_tutorialstart _menupressed _back");
    WriteScene("cursors", R"(<object><properties name="arrow"/><frame w="8" h="8"/></object>
      <object><properties name="magnify"/><frame w="8" h="8"/></object>
      <object><properties name="hand"/><frame w="8" h="8"/></object>
      <object><properties name="down"/><frame w="8" h="8"/></object>)");
    dir.Write("data/xml/main.xml", "<items/>");
    WriteScene("shore", R"(
      <object><properties name="thing" x="300" y="300"/><frame w="100" h="100"/>
        <script><action name="MOUSEIN" script="log=in_thing"/><action name="MOUSEOUT" script="log=out_thing"/>
        </script></object>
      <object><properties name="nav_back" dummy="1"/>
        <script><action name="MOUSEIN" script="log=in_back"/><action name="MOUSEOUT" script="log=out_back"/>
          <action name="CLICK" script="NAV=tower"/></script></object>)");
    // Logs one entry for each scene update, so the expected strings also show in which frame a
    // hover event came.
    WriteLoggingScript("shore", "_update_thing");
    WriteScene("tower", "");
    WriteScene("chest", R"(<init script="PARENT=shore"/>
      <object><properties name="lid" x="320" y="240"/><frame w="640" h="480"/></object>)");
    Start();
    player->mDataFolder = "xml";
    player->LoadItems("main", -1);
    shore = AddScreen("shore");
    tower = AddScreen("tower");
    chest = AddScreen("chest");
    cursors = app->GetScene("cursors");
    // Drops whatever loading has logged, so that a test sees just its own events.
    ClearEvents();
  }

  // Frames at the position until the play clock runs and the hover has been seen.
  void HoverAt(int x, int y) {
    player->MouseMove(x, y);
    for (int i = 0; i < 3; ++i) Frame();
  }

  // Each added item uses the same scene object, "thing", so one mouse position lies over all of
  // them and the choice is left to list order and the two flags. The reference returned is to the
  // copy in the list, not to the local item.
  Player::Item& AddShoreItem(const std::string& name, const char* shape, bool top, bool tip) {
    Player::Item item;
    item.name = name;
    item.ownerScreen = shore;
    item.sceneObject = SceneOf(shore).FindObject("thing");
    item.cursorShape = cursors->FindObject(shape);
    item.top = top;
    item.tip = tip;
    Record(shore).items.push_back(item);
    return Record(shore).items.back();
  }

  int shore = -1, tower = -1, chest = -1;
  // Fetched from the app that SetUp starts; the cursor tests compare pointers into it, so it is of
  // use only while that app lives.
  KelFile* cursors = nullptr;
};

struct FadeCase {
  const char* fadeSpeed;
  int framesToBlack;  // of one hundredth of a second each
  int framesBack;
};
void PrintTo(const FadeCase& row, std::ostream* out) { *out << "FADESPEED=\"" << row.fadeSpeed << "\""; }

class FadeTiming : public UpdateTest, public ::testing::WithParamInterface<FadeCase> {};

// The first ChangeScreen enters the shore at once, and the second has to go through black. The
// switch happens in the very update that makes the layer full, which is why blackAlpha must be 255
// as the first loop ends. Unset, 33 steps of 0.03 give 0.99, so a 34th is needed; "0.5" is raised
// to 1 percent and takes 100.
TEST_P(FadeTiming, BlackLayerSpeed) {
  const FadeCase& row = GetParam();
  app->SetString("FADESPEED", row.fadeSpeed);
  Screens().ChangeScreen(shore);
  Screens().ChangeScreen(tower);
  int frames = 0;
  // The limit of 1000 turns a switch that never comes into a failed count instead of an endless
  // loop.
  while (Screens().currentScreen != tower && frames < 1000) {
    Screens().Update(1.0f);
    ++frames;
  }
  EXPECT_EQ(frames, row.framesToBlack);
  EXPECT_EQ(Screens().blackAlpha, 255);
  frames = 0;
  while (Screens().blackAlpha > 0 && frames < 1000) {
    Screens().Update(1.0f);
    ++frames;
  }
  // The way back may be one frame off, while the way to black is checked exactly.
  EXPECT_NEAR(frames, row.framesBack, 1);
}

// Unset: 0.03 of full black per hundredth to black and 0.02 back; a set
// speed is a percentage, at least 1.
INSTANTIATE_TEST_SUITE_P(Rows, FadeTiming,
                         ::testing::Values(FadeCase{"", 34, 50}, FadeCase{"5", 20, 20}, FadeCase{"0.5", 100, 100},
                                           FadeCase{"2", 50, 50}));

TEST_F(UpdateTest, TheFadeCommandHoldsTheScreenBlack) {
  Screens().ChangeScreen(shore);
  Screens().fadeRequested = true;
  // Far more than the 34 updates that full black takes at the unset speed, so the layer must stay
  // there and no screen change may follow.
  for (int i = 0; i < 100; ++i) Screens().Update(1.0f);
  EXPECT_EQ(Screens().blackAlpha, 255);
  EXPECT_EQ(Screens().currentScreen, shore);
  Screens().fadeRequested = false;
  Screens().Update(1.0f);
  EXPECT_LT(Screens().blackAlpha, 255);
}

// Fifty updates of a hundredth make the half second, 0.02 of progress each. The release on the
// close button changes no screen by itself: it uses up closePressed and sets the two zoom flags,
// and the updates then shrink the close-up before the shore comes back.
TEST_F(UpdateTest, ACloseUpZoomsInInHalfASecondAndOutBeforeItsParentReturns) {
  Screens().ChangeScreen(shore);
  Screens().ChangeScreen(chest);
  int frames = 0;
  while (Screens().zoomProgress < 1.0f && frames < 1000) {
    Screens().Update(1.0f);
    ++frames;
  }
  EXPECT_EQ(frames, 50);
  Screens().closePressed = true;
  Screens().MouseUp(10, 10, 1);
  EXPECT_TRUE(Screens().zoomingOut);
  EXPECT_TRUE(Screens().zoomLeaving);
  EXPECT_FALSE(Screens().closePressed);
  frames = 0;
  while (Screens().currentScreen == chest && frames < 1000) {
    Screens().Update(1.0f);
    ++frames;
  }
  EXPECT_EQ(frames, 50);
  EXPECT_EQ(Screens().currentScreen, shore);
  // Progress is left at this small value after the way out, not at zero.
  EXPECT_FLOAT_EQ(Screens().zoomProgress, 0.005f);
  EXPECT_FALSE(Screens().zoomLeaving);
}

// A layer of 10 out of 255 is already enough to refuse the release. The press is kept, since
// closePressed stays true.
TEST_F(UpdateTest, AReleaseWhileTheScreenIsDarkIsIgnored) {
  Screens().ChangeScreen(chest);
  Screens().closePressed = true;
  Screens().blackAlpha = 10;
  Screens().MouseUp(10, 10, 1);
  EXPECT_FALSE(Screens().zoomLeaving);
  EXPECT_TRUE(Screens().closePressed);
}

TEST_F(UpdateTest, HoverRunsMouseInAndMouseOut) {
  Screens().ChangeScreen(shore);
  // The first frame draws what is under the mouse; the next update sees it.
  // The play clock must have run past a hundredth of a second first.
  HoverAt(300, 300);
  // Within a frame the scene updates before the hover events run, so in_thing belongs to the
  // second of the three frames.
  EXPECT_EQ(Events(), "_update_thing shore, _update_thing shore, in_thing, _update_thing shore");
  ClearEvents();
  HoverAt(900, 700);
  EXPECT_EQ(Events(), "_update_thing shore, _update_thing shore, out_thing, _update_thing shore");
  ClearEvents();
  // The back navigation counts as under the mouse while it is on.
  Screens().backNavigation = true;
  // One frame is enough here, because the navigation goes by its flag and not by what an earlier
  // frame drew.
  Frame();
  EXPECT_EQ(Events(), "_update_thing shore, in_back");
  ClearEvents();
  Screens().backNavigation = false;
  // A disabled object is not hovered.
  SceneOf(shore).FindObject("thing")->state |= KelObject::kDisabled;
  HoverAt(300, 300);
  // out_back comes in the first frame for the same reason, and the two frames after it bring no
  // in_thing from the disabled object.
  EXPECT_EQ(Events(), "_update_thing shore, out_back, _update_thing shore, _update_thing shore");
  EXPECT_FALSE(ItemOf(shore, "thing")->mouseInside);
}

struct CursorCase {
  const char* name;
  const char* items;  // shapes in list order; '*' marks TOP, '?' a tip
  float freeze;
  int param6;
  int difficulty;
  const char* chosen;  // "" for the default cursor
};
void PrintTo(const CursorCase& row, std::ostream* out) { *out << row.name; }

class CursorChoice : public UpdateTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorChoice, ShapeOfTheItemsUnderTheMouse) {
  const CursorCase& row = GetParam();
  Screens().ChangeScreen(shore);
  // Takes out the items the screen came with, so that the row's list alone decides.
  Record(shore).items.clear();
  std::string list = row.items;
  size_t start = 0;
  int n = 0;
  while (start < list.size()) {
    size_t end = list.find(' ', start);
    if (end == std::string::npos) end = list.size();
    std::string word = list.substr(start, end - start);
    start = end + 1;
    bool top = false, tip = false;
    // Strips the marks from the end, in either order, and sets the flag for each: "down*" becomes
    // "down" with top set. Words must be parted by single spaces and hold more than marks, since
    // back() may not be called on an empty string.
    while (word.back() == '*' || word.back() == '?') {
      (word.back() == '*' ? top : tip) = true;
      word.pop_back();
    }
    AddShoreItem("item" + std::to_string(n++), word.c_str(), top, tip);
  }
  SetScriptNumber("PARAM_6", row.param6);
  menu->currentProfile.mDifficulty = row.difficulty;
  Screens().freezeTime = row.freeze;
  HoverAt(300, 300);
  // The default cursor shows as a null cursorObject.
  KelObject* expected = *row.chosen ? cursors->FindObject(row.chosen) : nullptr;
  EXPECT_EQ(Screens().cursorObject, expected) << (Screens().cursorObject ? Screens().cursorObject->name : "none");
}

// Without a TOP item the last in the list wins; in "arrow down* hand" the marked one beats the
// later hand. The magnifier and the hand need PARAM_6, the arrow does not. At difficulty 2 the tip
// magnifier is passed over and the choice falls back to the arrow before it. The frozen row's half
// second has to outlast the frames of HoverAt.
INSTANTIATE_TEST_SUITE_P(
    Rows, CursorChoice,
    ::testing::Values(CursorCase{"last_wins", "arrow down", 0, 1, 0, "down"},
                      CursorCase{"top_wins", "arrow down* hand", 0, 1, 0, "down"},
                      CursorCase{"magnify_without_param6", "magnify", 0, 0, 0, ""},
                      CursorCase{"hand_without_param6", "hand", 0, 0, 0, ""},
                      CursorCase{"arrow_without_param6", "arrow", 0, 0, 0, "arrow"},
                      CursorCase{"magnify", "magnify", 0, 1, 0, "magnify"},
                      CursorCase{"frozen", "arrow", 0.5f, 1, 0, ""},
                      CursorCase{"hardest_hides_the_tip_magnifier", "arrow magnify?", 0, 1, 2, "arrow"},
                      CursorCase{"tip_magnifier_in_easier_games", "arrow magnify?", 0, 1, 1, "magnify"}),
    [](const ::testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.name); });

// Played time reaches 0.99 seconds, the five hundredths under the dialog do not count, and the
// next two carry it to 1.01. Ten more updates show that the start runs once.
TEST_F(UpdateTest, TheTutorialStartsAfterOneSecondOfPlay) {
  Screens().ChangeScreen(tower);
  for (int i = 0; i < 99; ++i) Screens().Update(1.0f);
  EXPECT_EQ(Events(), "");
  DialogModal::openModalCount = 1;
  Screens().Update(5.0f);
  EXPECT_EQ(Events(), "");
  DialogModal::openModalCount = 0;
  Screens().Update(2.0f);
  EXPECT_EQ(Events(), "_tutorialstart gui_panel");
  for (int i = 0; i < 10; ++i) Screens().Update(1.0f);
  EXPECT_EQ(Events(), "_tutorialstart gui_panel");
}

// A letter logs nothing, and the second Escape is held back by the dialog. The two KeyDown codes
// together give a single _back, and that comes although the dialog still counts as open.
TEST_F(UpdateTest, EscapeOpensTheMenuUnlessADialogIsOpenAndBackGoesBack) {
  Screens().ChangeScreen(tower);
  Screens().KeyChar('a');
  Screens().KeyChar(27);
  DialogModal::openModalCount = 1;
  Screens().KeyChar(27);
  Screens().KeyDown(270);
  Screens().KeyDown(271);
  EXPECT_EQ(Events(), "_menupressed gui_panel, _back gui_panel");
}

TEST_F(UpdateTest, AModalDialogStopsTheClockTheScenesAndTheHover) {
  Screens().ChangeScreen(shore);
  // Lets the play clock run and leaves the mouse over nothing, so that the later in_thing can come
  // only from the move made under the dialog.
  HoverAt(900, 700);
  ClearEvents();
  const float clock = Screens().playClock;
  DialogModal::openModalCount = 1;
  HoverAt(300, 300);
  EXPECT_EQ(Screens().playClock, clock);
  EXPECT_EQ(Events(), "");
  DialogModal::openModalCount = 0;
  // A single frame brings in_thing, without the usual frame of delay: what lies under the mouse
  // was already found while the dialog was open.
  Frame();
  EXPECT_EQ(Events(), "_update_thing shore, in_thing");
}

// Both values move by 0.01 in each update of a hundredth: after three, 0.05 has become 0.02 and
// 1.5 has become 1.47. They must then stop exactly at 0 and 1, which the hundred further updates
// check.
TEST_F(UpdateTest, FreezeTimeRunsOutAndTheViewZoomSettles) {
  Screens().ChangeScreen(shore);
  Screens().freezeTime = 0.05f;
  ViewZoom = 1.5f;
  for (int i = 0; i < 3; ++i) Screens().Update(1.0f);
  EXPECT_NEAR(Screens().freezeTime, 0.02f, 1e-5);
  EXPECT_NEAR(ViewZoom, 1.47f, 1e-5);
  for (int i = 0; i < 100; ++i) Screens().Update(1.0f);
  EXPECT_EQ(Screens().freezeTime, 0);
  EXPECT_EQ(ViewZoom, 1.0f);
  // On a hidden-object screen the zoom stays until a hint asks it back.
  Record(shore).hiddenObjectScene = true;
  ViewZoom = 1.5f;
  Screens().Update(10.0f);
  EXPECT_EQ(ViewZoom, 1.5f);
  Screens().hintMarker = true;
  // The way from 1.5 to 1 takes 50 updates; the marker has to be off once the zoom has settled.
  for (int i = 0; i < 60; ++i) Screens().Update(1.0f);
  EXPECT_EQ(ViewZoom, 1.0f);
  EXPECT_FALSE(Screens().hintMarker);
}

TEST_F(UpdateTest, TheWideInterfaceKeepsThePanelsRightPartAtTheRightEdge) {
  WriteScene("gui_panel", R"(<object><properties name="left" x="100" y="700"/><frame w="8" h="8"/></object>
    <object><properties name="right" x="1300" y="700"/><frame w="8" h="8"/>
      <animation><x><key frame="0">1300</key><key frame="24">1310</key></x></animation></object>)");
  // SetUp has already loaded the empty panel, so the game is started again to read the new one.
  // The tower is the first screen added this time, hence the 0 below in place of the fixture's
  // ids.
  menu.reset();
  app.reset();
  Start();
  player->mDataFolder = "xml";
  player->LoadItems("main", -1);
  AddScreen("tower");
  Screens().ChangeScreen(0);
  KelFile* panel = Screens().guiPanel;
  KelObject* left = panel->FindObject("left");
  KelObject* right = panel->FindObject("right");
  app->SetString("PARAM_GUI_WIDE", "ON");
  app->logicalWidth = 1024;
  Screens().Update(1.0f);
  // The second update at the same width must not shift the right part again.
  Screens().Update(1.0f);
  EXPECT_EQ(panel->offsetX, 0);
  EXPECT_EQ(left->x, 100);
  // The shift is the missing width, 1366 - 1024 = 342. The load position and the animation keys
  // hold places of their own and have to move along with x.
  EXPECT_EQ(right->x, 1300 - 342);
  EXPECT_EQ(right->loadX, 1300 - 342);
  EXPECT_EQ(right->animations[0].keys[1].value, 1310 - 342);
  app->logicalWidth = 1366;
  Screens().Update(1.0f);
  // Back at full width the shift is undone, in the keys as well.
  EXPECT_EQ(right->x, 1300);
  EXPECT_EQ(right->animations[0].keys[0].value, 1300);
  // Without the wide interface the panel is centred on a narrow screen.
  app->SetString("PARAM_GUI_WIDE", "");
  app->logicalWidth = 1024;
  Screens().Update(1.0f);
  EXPECT_EQ(panel->offsetX, 512 - 683);
}

}  // namespace
