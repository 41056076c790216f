/*
 * Checks the script commands that move between screens or change their properties, and how
 * mini-games and videos receive commands and mouse input. Screens are built by hand and entered
 * with ChangeScreen; a command then runs for an item and the screen that owns it, which need not
 * be the current one. Some tests give RunCommand a command code directly instead of text. Small
 * recording classes take the place of a mini-game and a video, so that a test can see what reached
 * them and when the video was deleted.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/Intro.h"
#include "app/MainMenu.h"
#include "tests/support/PlayerTestSupport.h"

using namespace Engine;
using EngineTest::PlayerTest;

namespace {

// Screens "SHORE" and "TOWER" (full screens) and "CHEST" (a close-up of the
// shore); the game is on the row's starting screen, coming from the shore.
struct NavCase {
  const char* start;
  const char* argument;
  bool quiet;
  const char* expected;  // current screen afterwards
  bool changed;          // a screen change ran (it records the visit)
};
void PrintTo(const NavCase& row, std::ostream* out) {
  *out << "from " << row.start << " NAV=" << row.argument << (row.quiet ? " quiet" : "");
}

class NavTable : public PlayerTest, public ::testing::WithParamInterface<NavCase> {};

TEST_P(NavTable, GoesWhereTheArgumentSays) {
  const NavCase& row = GetParam();
  int shore = AddScreen("shore", {"path"});
  AddScreen("tower", {});
  AddScreen("chest", {}, "SHORE");
  // Entering the shore first makes it the previous screen, which is where PREV must lead from the
  // tower or the chest.
  Screens().ChangeScreen(shore);
  Screens().ChangeScreen(Screens().screens.IndexOfName(row.start));
  Settle();
  // The changes above have recorded visits too. Clearing the flags leaves only a visit made by the
  // NAV under test, which is what the row's changed value is compared with.
  player->SF.clear();
  Player::Item& path = AddItem(shore, "path");
  player->RunCommand(57, row.argument, path.sceneObject, nullptr, &path, row.quiet);
  Settle();
  EXPECT_EQ(Screens().CurrentRecord()->name, row.expected);
  EXPECT_EQ(!player->SF.empty(), row.changed);
  // The flag must be released even when NAV went nowhere, because a NAV that finds it set does
  // nothing.
  EXPECT_FALSE(player->bNavigating);
}

// Naming the current screen does nothing in a normal run, but a quiet run carries out the whole
// change and records the visit. An unknown name, or PARENT on a screen without a parent, leaves
// the player in place with no visit recorded.
INSTANTIATE_TEST_SUITE_P(
    Rows, NavTable,
    ::testing::Values(NavCase{"SHORE", "tower", false, "TOWER", true}, NavCase{"SHORE", "TOWER", true, "TOWER", true},
                      NavCase{"SHORE", "nowhere", false, "SHORE", false},
                      NavCase{"SHORE", "shore", false, "SHORE", false}, NavCase{"SHORE", "shore", true, "SHORE", true},
                      NavCase{"CHEST", "PARENT", false, "SHORE", true}, NavCase{"TOWER", "prev", false, "SHORE", true},
                      NavCase{"CHEST", "PREV", false, "SHORE", true},
                      NavCase{"SHORE", "PARENT", false, "SHORE", false}));

}  // namespace

TEST_F(PlayerTest, NavigationSetsTheZoomOriginAndDoesNotNest) {
  int shore = AddScreen("shore", {"path"});
  int tower = AddScreen("tower", {});
  Screens().ChangeScreen(shore);
  Player::Item& path = AddItem(shore, "path");
  path.sceneObject->x = 400.7f;
  path.sceneObject->y = 300.2f;
  SceneOf(shore)->offsetY = -20;
  // Either flag alone, bNavigating here or zoomLeaving below, is enough to stop NAV; the third
  // attempt works because both are off.
  player->bNavigating = true;
  Run("NAV=tower", &path, shore, false);
  EXPECT_EQ(Screens().currentScreen, shore);
  player->bNavigating = false;
  Screens().zoomLeaving = true;
  Run("NAV=tower", &path, shore, false);
  EXPECT_EQ(Screens().currentScreen, shore);
  Screens().zoomLeaving = false;
  Run("NAV=tower", &path, shore, false);
  Settle();
  EXPECT_EQ(Screens().currentScreen, tower);
  // The origin is the object's position plus the scene's offset, cut to whole numbers: 400.7 gives
  // 400, and 300.2 - 20 = 280.2 gives 280.
  EXPECT_EQ(Screens().zoomOriginX, 400);
  EXPECT_EQ(Screens().zoomOriginY, 280);
}

TEST_F(PlayerTest, ScreenPropertyWords) {
  int shore = AddScreen("shore", {});
  int chest = AddScreen("chest", {});
  // PARENT=shore hands these two values on to the chest, so they must be in place before the
  // command runs.
  Screens().screens.At(shore)->inheritedInt = 7;
  Screens().screens.At(shore)->inheritedByte = true;
  Player::Item& init = AddItem(chest, "INIT");
  // TRANSITION and FADE reach different fields: the first writes the fade of the chest's own
  // record, the second sets fadeRequested on the screen manager.
  Run("PARENT=shore TRANSITION=0 TELEPORT=0 QUAKE FADE=1", &init, chest, false);
  ScreenRecord* record = Screens().screens.At(chest);
  EXPECT_EQ(record->parent, "SHORE");
  EXPECT_EQ(record->inheritedInt, 7);
  EXPECT_TRUE(record->inheritedByte);
  EXPECT_EQ(record->scene->width, 640);
  EXPECT_EQ(record->scene->height, 480);
  EXPECT_FALSE(record->fade);
  EXPECT_FALSE(record->teleport);
  EXPECT_FLOAT_EQ(record->scene->quakeAmount, 0.3f);
  EXPECT_TRUE(Screens().fadeRequested);
  // Quiet mode shakes nothing; a named screen shakes that one; a global item has no screen.
  Run("QUAKE", &init, chest, true);
  EXPECT_FLOAT_EQ(record->scene->quakeAmount, 0.3f);
  Run("QUAKE=Shore", &init, chest, false);
  EXPECT_FLOAT_EQ(Screens().screens.At(shore)->scene->quakeAmount, 0.3f);
  Player::Item& global = AddItem(-1, "KEY");
  Run("TRANSITION=1 PARENT=tower", &global, -1, false);
  EXPECT_FALSE(record->fade);
  EXPECT_EQ(record->parent, "SHORE");
}

// FX accepts its words in lower case as well as in capitals, as the two calls show.
TEST_F(PlayerTest, BlackLayerAndPanelWords) {
  int shore = AddScreen("shore", {});
  Run("FX=black_screen", nullptr, shore);
  EXPECT_EQ(Screens().blackAlpha, 255);
  Run("FX=CLEAR_BLACK_SCREEN", nullptr, shore);
  EXPECT_EQ(Screens().blackAlpha, 0);
  Run("GUI=0", nullptr, shore);
  EXPECT_FALSE(Screens().panelVisible);
  Run("GUI=1", nullptr, shore);
  EXPECT_TRUE(Screens().panelVisible);
}

TEST_F(PlayerTest, QuitAsksTheMenuToReturn) {
  MainMenu menu(app.get());
  player->mMainMenu = &menu;
  EXPECT_FALSE(player->RunCommand(86, "", nullptr, nullptr, nullptr, false));
  EXPECT_TRUE(menu.returnRequest);
  EXPECT_FALSE(menu.currentProfile.bRestart);
  // Beyond the request to return, the argument 1 also sets bRestart in the current profile.
  EXPECT_FALSE(player->RunCommand(86, "1", nullptr, nullptr, nullptr, false));
  EXPECT_TRUE(menu.currentProfile.bRestart);
  EXPECT_FALSE(player->RunCommand(88, "", nullptr, nullptr, nullptr, false));
  player->mMainMenu = nullptr;
}

namespace {
struct RecordingListener : CEventListener {
  RecordingListener() : CEventListener(kBare, nullptr) {}
  // Commands are appended, so one delivered twice would read openopen and fail the check.
  void OnScriptEvent(const char* command, const char*) override { heard += command; }
  std::string heard;
};

// A video that notes what reaches it and when it is deleted.
struct RecordingVideo : Intro {
  RecordingVideo(bool embeddedVideo, bool* deleted) : Intro("clip", true, embeddedVideo, false, true), gone(deleted) {}
  // The flag belongs to the test and is written through a pointer, so the video has to be deleted
  // before that local variable goes out of scope.
  ~RecordingVideo() override {
    if (gone) *gone = true;
  }
  // The overrides only count and do not call Intro, so a click cannot end the video in the middle
  // of a test.
  void MouseDown(int, int, int) override { ++downs; }
  void MouseUp(int, int, int) override { ++ups; }
  void MouseMove(int, int) override { ++moves; }
  int downs = 0, ups = 0, moves = 0;
  bool* gone;
};
}  // namespace

TEST_F(PlayerTest, CmdReachesTheMiniGameOfTheOwnerScreen) {
  int board = AddScreen("board", {});
  auto listener = std::make_unique<RecordingListener>();
  // The plain pointer is taken before ownership moves to the screen record; later it proves that
  // the same mini-game is still there.
  RecordingListener* puzzle = listener.get();
  Screens().screens.At(board)->puzzle = std::move(listener);
  Player::Item& init = AddItem(board, "INIT");
  Run("CMD=open", &init, board);
  EXPECT_EQ(puzzle->heard, "open");
  // PUZZLE keeps a screen's running mini-game, and does nothing for a global
  // item, not even on the screen the player is on.
  Run("PUZZLE=BookSwap", &init, board);
  EXPECT_EQ(Screens().screens.At(board)->puzzle.get(), puzzle);
  int hall = AddScreen("hall", {});
  // With the player in the hall, a global item that wrongly fell back on the current screen would
  // leave a mini-game there.
  Screens().ChangeScreen(hall);
  ASSERT_EQ(Screens().currentScreen, hall);
  Player::Item& global = AddItem(-1, "KEY");
  Run("PUZZLE=BookSwap", &global, -1);
  EXPECT_EQ(Screens().screens.At(hall)->puzzle, nullptr);
  EXPECT_EQ(Screens().screens.At(board)->puzzle.get(), puzzle);
}

TEST_F(PlayerTest, AFullScreenVideoTakesTheInputAnEmbeddedOneTheRelease) {
  int shore = AddScreen("shore", {});
  Screens().ChangeScreen(shore);
  bool deleted = false;
  auto owned = std::make_unique<RecordingVideo>(false, &deleted);
  RecordingVideo* video = owned.get();
  player->mIntro = std::move(owned);
  player->MouseDown(1, 2, 1);
  player->MouseMove(5, 6);
  player->MouseUp(1, 2, 1);
  EXPECT_EQ(video->downs, 1);
  EXPECT_EQ(video->moves, 1);
  EXPECT_EQ(video->ups, 1);
  EXPECT_EQ(player->FullScreenVideo(), video);

  // Changing the same object keeps its counters, so the next press and release must bring them
  // from 1 to 2.
  video->embedded = true;
  EXPECT_EQ(player->FullScreenVideo(), nullptr);
  player->MouseDown(1, 2, 1);
  player->MouseUp(1, 2, 1);
  EXPECT_EQ(video->downs, 2);  // the screen manager hands the press to the playing video
  EXPECT_EQ(video->ups, 2);    // the skip button fires on the release
  // A direct reset deletes the video at once, unlike a replacement by INTRO, which waits for the
  // next Update.
  player->mIntro.reset();
  EXPECT_TRUE(deleted);
}

TEST_F(PlayerTest, AReplacedVideoLivesUntilTheNextUpdate) {
  int shore = AddScreen("shore", {});
  Screens().ChangeScreen(shore);
  bool deleted = false;
  player->mIntro = std::make_unique<RecordingVideo>(false, &deleted);
  // Without its picture the next video lasts as long as its subtitle.
  dir.Write("video/next.xml", "<subtitles><line name=\"NEXT\" start=\"0\" end=\"60\"/></subtitles>");
  // As the video's own finish actions would: start the next one.
  Run("INTRO=next", nullptr, shore, false);
  // The old video has left mIntro but must stay alive for now: when its own finish actions start
  // the successor, its code is still running.
  EXPECT_FALSE(deleted);
  ASSERT_TRUE(player->mIntro);
  EXPECT_EQ(player->mIntro->videoName, "next");
  EXPECT_FALSE(player->mIntro->embedded);
  // This update releases the old video. A step of 1.0 is far short of the subtitle's end at 60, so
  // the new one is still playing for the OVERLAY below.
  player->Update(1.0f);
  EXPECT_TRUE(deleted);

  // OVERLAY over a playing video switches that same object without a fade-in.
  Intro* same = player->mIntro.get();
  // INTROSPEED changes the video that is playing, here the one OVERLAY has just switched.
  Run("OVERLAY=other INTROSPEED=2", nullptr, shore, false);
  EXPECT_EQ(player->mIntro.get(), same);
  EXPECT_EQ(same->videoName, "other");
  EXPECT_EQ(same->fade, 1.0f);
  EXPECT_EQ(same->speedMultiplier, 2.0f);
  // With nothing playing, OVERLAY has no object to reuse and creates a new, embedded video.
  player->mIntro.reset();
  Run("OVERLAY=inside", nullptr, shore, false);
  ASSERT_TRUE(player->mIntro);
  EXPECT_TRUE(player->mIntro->embedded);
}
