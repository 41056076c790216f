// The title screen around a game: the start fade, the loading bar, the
// return to the title after QUIT, and where input goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/DialogModal.h"
#include "app/MainMenu.h"
#include "app/PropertyStore.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "framework/Graphics.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "tests/support/MenuTestSupport.h"

using namespace Engine;

namespace {

// A screen manager that counts what reaches it.
class CountingScreens : public ScreenSelect {
 public:
  using ScreenSelect::ScreenSelect;
  // The three key handlers share one counter, so a character, a press and a release together make
  // 3. The overrides do not call ScreenSelect, so an event is counted and does nothing else.
  void KeyChar(int) override { ++keys; }
  void KeyDown(int) override { ++keys; }
  void KeyUp(int) override { ++keys; }
  void MouseDown(int, int, int) override { ++presses; }
  void MouseMove(int, int) override { ++moves; }
  void MouseDrag(int, int) override { ++drags; }
  int keys = 0, presses = 0, moves = 0, drags = 0;
};

class MenuGameTest : public EngineTest::MenuTest {
 protected:
  MenuGameTest() {
    // A story of four screens, so that loading takes two drawn frames.
    std::string list = "<scripts><script name=\"main\"/>";
    for (const char* screen : {"one", "two", "three", "four"}) {
      list += std::string("<script name=\"") + screen + "\"/>";
      WriteScene(screen, "<object><properties name=\"thing\"/><frame w=\"1\" h=\"1\"/></object>");
    }
    game.Write("data/xml/res.xml", list + "</scripts>");
    game.Write("data/xml/main.xml", "<items><item name=\"INIT\" script=\"SET=STORY_BEGUN\"/></items>");
    WriteScene("loading", R"(<object><properties name="lbarstatus" x="500" y="600"/>
      <frame x="0" y="0" w="200" h="20"/></object>)");
    // The engine calls it once a game has loaded.
    WriteScript("loading", "function loadcomplete() completes = (completes or 0) + 1 end");
  }

  void SetUp() override {
    MenuTest::SetUp();
    graphics.SetRenderer(renderer);
  }

  Graphics graphics;
};

}  // namespace

TEST_F(MenuGameTest, StartFadesForASecondThenTheGameLoadsWithTheBar) {
  MainMenu& menu = Menu();
  ASSERT_TRUE(menu.NewProfile("Ann"));
  menu.currentProfile.bDifficultySelected = true;
  Command("playgame");
  ASSERT_TRUE(menu.startRequest);
  int frames = 0;
  // The timer gains 0.016 a frame: 62 frames give 0.992, still short of a second, and the 63rd
  // passes it. The timer then reads exactly 1 because it is held there, not left at 1.008. The
  // limit of 100 ends the loop if no player appears.
  while (!menu.player && frames < 100) {
    menu.Update(1.6f);  // 0.016 s a frame
    ++frames;
  }
  EXPECT_EQ(frames, 63);
  EXPECT_EQ(menu.startTimer, 1);
  ASSERT_TRUE(menu.player && menu.player->mScreenSelect);
  EXPECT_EQ(PropertyStore(std::string("last.profile")).GetString("LASTPROFILE"), "Ann");

  KelFile* loading = menu.loadingScene;
  ASSERT_TRUE(loading && loading->loaded);
  KelObject* bar = loading->FindObject("lbarstatus");
  // A draw loads two screens, so this one brings 2 of 4, or 50 percent, and the bar shows 100 of
  // its 200 units. Since x is the middle of the bar, it has to move too: 500 - 100 and 450 - 50
  // both put the left end at 400.
  menu.Draw(graphics);  // two of the four screens
  EXPECT_EQ(menu.loadingPercent, 50);
  EXPECT_EQ(loading->alpha, 255);
  EXPECT_EQ(loading->GetObjectWidth(bar->index), 100);
  EXPECT_EQ(bar->x, 450);  // the left end stays where it was
  EXPECT_TRUE(menu.startRequest);

  // The second draw loads the last two screens and closes the start in the same call: the request
  // drops, loadcomplete runs once and the bar gets its full width and place back.
  menu.Draw(graphics);
  EXPECT_FALSE(menu.startRequest);
  EXPECT_EQ(menu.loadingPercent, 100);
  EXPECT_EQ(Eval("completes"), 1);
  EXPECT_EQ(menu.player->mScreenSelect->screens.Count(), 4);
  EXPECT_EQ(loading->GetObjectWidth(bar->index), 200);  // whole again for the next time
  EXPECT_EQ(bar->x, 500);
}

TEST_F(MenuGameTest, LoadingFadesInDuringTheSecondHalfOfTheStart) {
  MainMenu& menu = Menu();
  menu.currentProfile.bDifficultySelected = true;
  Command("playgame");
  // The alpha is the share of the second half that has gone by, times 255 and cut to a whole
  // number: at 0.75 half of it, 127.5, gives 127, and at 0.875 three quarters, 191.25, gives 191.
  struct Row {
    float timer;
    int alpha;
  } rows[] = {{0.5f, 0}, {0.75f, 127}, {0.875f, 191}};
  for (const Row& row : rows) {
    menu.startTimer = row.timer;
    menu.Draw(graphics);
    EXPECT_EQ(menu.loadingScene->alpha, row.alpha) << row.timer;
  }
}

TEST_F(MenuGameTest, QuitReturnsToTheTitleOnceNoDialogIsOpen) {
  WriteScene("note", "");
  MainMenu& menu = Menu();
  ASSERT_TRUE(menu.NewProfile("Ann"));
  menu.player = std::make_unique<Player>(&App(), &menu);
  menu.player->StartGame(true, false);
  menu.player->RunCommand(86, "1", nullptr, nullptr, nullptr, false);  // QUIT, the game finished
  ASSERT_TRUE(menu.returnRequest);
  // The dialog opens after QUIT has set returnRequest, so the request has to outlast an Update.
  // Earlier events are taken here so that they do not mix with the "enter " of the return.
  DialogModal::DoModal("note", false, true);
  TakeEvents();
  menu.Update(1.6f);
  EXPECT_TRUE(menu.player);  // a dialog is still open
  DialogModal::EndModal("note", 0);
  // Zeroed so that the check below shows the return starting the fade anew. The bound of 0.9
  // rather than 1 allows for what the same Update may take off.
  menu.fadeIn = 0;
  menu.Update(1.6f);
  EXPECT_FALSE(menu.player);
  EXPECT_FALSE(menu.returnRequest);
  EXPECT_EQ(TakeEvents(), "enter ");
  EXPECT_GT(menu.fadeIn, 0.9f);
  PropertyStore saved = ReadProfile(0);
  EXPECT_EQ(saved.GetNumber("bRestart"), 1);
  EXPECT_EQ(saved.GetNumber("mScreenSelect->mID"), 4);  // with the game's state
  Command("canplay");
  EXPECT_EQ(TakeEvents(), "finishedgame ");
}

TEST_F(MenuGameTest, KeysAndDragsGoToTheGameAndMovesToTheTopDialog) {
  WriteScene("note", "");
  WriteScript("note", "class_note = {} function class_note._mousemove() note_moves = (note_moves or 0) + 1 end");
  MainMenu& menu = Menu();
  menu.player = std::make_unique<Player>(&App(), &menu);
  auto screens = std::make_unique<CountingScreens>(&App(), menu.player.get());
  // The reference is taken before the move. Moving a unique_ptr leaves the object where it is, so
  // the counts stay readable through it while the player owns it.
  CountingScreens& counted = *screens;
  menu.player->mScreenSelect = std::move(screens);
  menu.KeyChar('a');
  menu.KeyDown(13);
  menu.KeyUp(13);
  EXPECT_EQ(counted.keys, 3);
  menu.MouseDown(1, 1, 1);
  EXPECT_EQ(counted.presses, 1);

  DialogModal::DoModal("note", false, true);
  menu.MouseMove(1, 1);
  menu.MouseDown(1, 1, 1);
  menu.MouseDrag(2, 2);  // drags go to the game even under a dialog
  EXPECT_EQ(counted.moves, 0);
  EXPECT_EQ(counted.presses, 1);
  EXPECT_EQ(counted.drags, 1);
  EXPECT_EQ(Eval("note_moves"), 1);
  menu.KeyChar('b');
  EXPECT_EQ(counted.keys, 4);
}

TEST_F(MenuGameTest, PlayersHeldItemIsAskedForTheCursor) {
  MainMenu& menu = Menu();
  EXPECT_FALSE(menu.PlayerHoldsItem());
  menu.player = std::make_unique<Player>(&App(), &menu);
  menu.player->mScreenSelect = std::make_unique<ScreenSelect>(&App(), menu.player.get());
  EXPECT_FALSE(menu.PlayerHoldsItem());
  Player::Item held;
  // The pointer is taken from the stored element after push_back, so it refers to the player's own
  // copy and not to the local item.
  menu.player->mItems.push_back(held);
  menu.player->mScreenSelect->heldItem = &menu.player->mItems.back();
  EXPECT_TRUE(menu.PlayerHoldsItem());
  menu.player->mScreenSelect->heldItem = nullptr;
}

TEST_F(MenuGameTest, ADamagedSavedGameIsNeitherRestoredNorWrittenOver) {
  MainMenu& menu = Menu();
  ASSERT_TRUE(menu.NewProfile("Ann"));
  menu.currentProfile.bDifficultySelected = true;
  // Runs one whole start. Update carries the fade and makes the player, and Draw loads the
  // screens, which is what clears startRequest, so the loop goes on until both have happened or
  // 200 frames have passed.
  auto play = [&] {
    Command("playgame");
    for (int frame = 0; frame < 200 && (menu.startRequest || !menu.player); ++frame) {
      menu.Update(1.6f);
      menu.Draw(graphics);
    }
    ASSERT_TRUE(menu.player);
    ASSERT_FALSE(menu.startRequest);
  };
  play();
  menu.currentProfile.fGlobalTime = 7200;
  menu.SaveGame();
  std::string saved;
  ASSERT_TRUE(ReadWholeFile(UserFile("0.profile"), saved));
  ASSERT_EQ(ReadProfile(0).GetNumber("mScreenSelect->mID"), 4);
  std::string damaged = saved;
  // Exclusive or with 0x10 flips one bit, so the byte is sure to differ while the file keeps its
  // length.
  damaged[saved.size() / 2] = static_cast<char>(damaged[saved.size() / 2] ^ 0x10);
  WriteUserFile("0.profile", damaged);

  // The next start lists Ann by her name alone; her game starts anew and is
  // saved as another profile at the close.
  menu.player.reset();
  EngineTest::ExpectLog log;
  EXPECT_EQ(menu.ScanProfiles(), 1);
  EXPECT_EQ(Text("SAVE_GAME_1_TIME"), "");
  play();
  EXPECT_TRUE(log.Contains("0.profile"));
  menu.SaveGame();
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(UserFile("0.profile"), bytes));
  EXPECT_EQ(bytes, damaged);
  // Number 0 is still held by the damaged file, so the new game lands in 1.profile under the same
  // name.
  PropertyStore fresh = ReadProfile(1);
  EXPECT_EQ(fresh.GetString("PROFILE_NAME"), "Ann");
  EXPECT_EQ(fresh.GetNumber("mScreenSelect->mID"), 4);
  EXPECT_TRUE(fresh.LoadedWhole());
}
