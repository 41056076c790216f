// The sample game's title screen played as a player would: a new profile by
// its typed name, the difficulty, the loading bar, part of the story, the
// save, and after a restart of the engine the same game continued. The
// script functions cmd and domodal are stood in for by the test: cmd hands
// its command to the title screen, domodal answers a difficulty at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <lua.hpp>
#include <memory>
#include <string>

#include "app/DialogModal.h"
#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/MainMenu.h"
#include "app/PropertyStore.h"
#include "app/ScriptBridge.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

MainMenu* menuOfCmd = nullptr;
int dialogsOpened = 0;

int LuaCmd(lua_State* state) {
  const char* command = luaL_checkstring(state, 1);
  const char* argument = lua_isnoneornil(state, 2) ? "" : luaL_tolstring(state, 2, nullptr);
  if (menuOfCmd) menuOfCmd->OnScriptEvent(command, argument);
  return 0;
}

int LuaDoModal(lua_State* state) {
  ++dialogsOpened;
  lua_pushinteger(state, std::string(luaL_checkstring(state, 1)) == "difficulty" ? 1 : -1);
  return 1;
}

class SampleMenuTest : public EngineTest::SdlWindowTest {
 protected:
  void SetUp() override {
    SdlWindowTest::SetUp();
    previousRenderer_ = MainRenderer;
    MainRenderer = renderer;
    graphics.SetRenderer(renderer);
    dialogsOpened = 0;
  }
  void TearDown() override {
    menu.reset();
    app.reset();
    menuOfCmd = nullptr;
    MainRenderer = previousRenderer_;
    SdlWindowTest::TearDown();
  }

  // The engine started afresh: the application and its title screen.
  void Start() {
    menu.reset();
    app.reset();
    app = std::make_unique<GameApp>();
    app->renderer = renderer;
    menu = std::make_unique<MainMenu>(app.get());
    menuOfCmd = menu.get();
    lua_register(ScriptState(), "cmd", LuaCmd);
    lua_register(ScriptState(), "domodal", LuaDoModal);
    menu->Draw(graphics);  // the title's pictures, for the hit tests
  }

  void Click(const std::string& objectName) {
    KelObject* object = menu->FindObject(objectName);
    ASSERT_NE(object, nullptr) << objectName;
    const int x = static_cast<int>(object->x + menu->offsetX), y = static_cast<int>(object->y + menu->offsetY);
    ASSERT_EQ(menu->FindObjectAt(x, y, 0, 0), object->index) << objectName;
    menu->MouseMove(x, y);
    menu->MouseDown(x, y, 1);
    menu->MouseUp(x, y, 0);
  }

  void Type(const std::string& keys) {
    for (char key : keys) {
      SetScriptString("keychar", std::string(1, key));
      menu->Update(1.6f);
    }
  }

  // Frames until the game has loaded: the fade, then the loading bar.
  void PlayUntilLoaded() {
    for (int frame = 0; frame < 400 && menu->startRequest; ++frame) {
      menu->Update(1.6f);
      menu->Draw(graphics);
    }
    ASSERT_FALSE(menu->startRequest);
    ASSERT_TRUE(menu->player);
  }

  std::string Global(const std::string& name) {
    lua_State* state = ScriptState();
    lua_getglobal(state, name.c_str());
    const char* text = lua_tostring(state, -1);
    std::string result = text ? text : "";
    lua_pop(state, 1);
    return result;
  }

  static bool HasFlag(const Player& player, const std::string& flag) {
    return std::find(player.SF.begin(), player.SF.end(), flag) != player.SF.end();
  }

  EngineTest::ScopedUserFolder userFolder;  // the saves of the profiles go there
  EngineTest::ScopedChdir in{GAME_DIR};
  Graphics graphics;
  std::unique_ptr<GameApp> app;
  std::unique_ptr<MainMenu> menu;

 private:
  SDL_Renderer* previousRenderer_ = nullptr;
};

}  // namespace

TEST_F(SampleMenuTest, SampleScenesOfTheTitleLoadWithTheirPictures) {
  Start();
  EXPECT_TRUE(menu->loaded);
  EXPECT_NE(menu->atlas, nullptr);
  EXPECT_NE(menu->background, nullptr);
  for (const char* name : {"logo", "btn_play", "btn_new", "btn_delete", "profile_5", "name_box", "#2typed_name"})
    EXPECT_NE(menu->FindObject(name), nullptr) << name;
  ASSERT_TRUE(menu->loadingScene && menu->loadingScene->loaded);
  EXPECT_NE(menu->loadingScene->FindObject("lbarstatus"), nullptr);
  DialogModal dialog(app.get(), "difficulty", true, true);
  EXPECT_TRUE(dialog.loaded);
  EXPECT_EQ(dialog.objects.size(), 8u);
  EXPECT_EQ(menu->playerName, "Keeper");
}

TEST_F(SampleMenuTest, NewProfileThenPlaySaveRestartAndContinue) {
  Start();
  // A new player: the button, the typed name, Return.
  Click("btn_new");
  Type("Ann>");
  ASSERT_EQ(menu->playerName, "Ann");
  EXPECT_EQ(Global("SAVE_GAME_1"), "Ann");
  EXPECT_EQ(GetScriptNumber("SAVE_GAME_CURRENT_PROFILE"), 1);

  // Play: the first play asks for the difficulty.
  Click("btn_play");
  EXPECT_EQ(dialogsOpened, 1);
  EXPECT_TRUE(menu->startRequest);
  EXPECT_EQ(menu->currentProfile.mDifficulty, 1);
  PlayUntilLoaded();
  EXPECT_EQ(menu->loadingPercent, 100);
  EXPECT_EQ(GetScriptNumber("games_loaded"), 1);

  // The new game opens with its video; the player skips it.
  Player& player = *menu->player;
  ASSERT_TRUE(player.mIntro);
  EXPECT_EQ(player.mIntro->videoName, "beacon");
  player.RunCommand(83, "", nullptr, nullptr, nullptr, false);  // INTROSTOP
  for (int frame = 0; frame < 100 && player.mIntro; ++frame) menu->Update(1.6f);
  EXPECT_FALSE(player.mIntro);

  // Part of the story: the key in the cottage.
  ScreenSelect& screens = *player.mScreenSelect;
  const int cottage = screens.screens.IndexOfName("KEEPER_COTTAGE");
  ASSERT_GE(cottage, 0);
  screens.ChangeScreen(cottage);
  Player::Item* key = player.FindItem("keeper_key", screens.screens.At(cottage));
  ASSERT_NE(key, nullptr);
  const int click = key->FindAction(7, "");
  ASSERT_GE(click, 0);
  player.RunCommandList(key->actions[static_cast<size_t>(click)].commands, key, false);
  ASSERT_TRUE(HasFlag(player, "KEEPER_KEY_FOUND"));
  for (int frame = 0; frame < 100; ++frame) menu->Update(1.6f);
  const float played = menu->currentProfile.fGlobalTime;
  EXPECT_GT(played, 1.5f);
  const std::vector<std::string> flags = player.SF;
  const size_t items = player.mItems.size();

  menu->OnScriptEvent("savegame", "");
  PropertyStore saved(std::string("0.profile"));
  EXPECT_EQ(saved.GetString("PROFILE_NAME"), "Ann");
  EXPECT_EQ(saved.GetNumber("mScreenSelect->mID"), 4);
  EXPECT_EQ(saved.GetNumber("mDifficulty"), 1);

  // The engine again, from the start.
  Start();
  EXPECT_EQ(menu->playerName, "Ann");
  EXPECT_EQ(GetScriptNumber("SAVE_GAME_CURRENT_PROFILE"), 1);
  EXPECT_EQ(menu->currentProfile.mDifficulty, 1);
  Click("btn_play");
  EXPECT_EQ(dialogsOpened, 1);  // the difficulty was chosen already
  PlayUntilLoaded();

  Player& again = *menu->player;
  for (const std::string& flag : flags) EXPECT_TRUE(HasFlag(again, flag)) << flag;
  EXPECT_EQ(again.mItems.size(), items);
  EXPECT_TRUE(again.RunCommand(13, "KEEPER_KEY", nullptr, nullptr, nullptr, true));  // IFHAVE
  EXPECT_EQ(menu->currentProfile.fGlobalTime, played);
  EXPECT_EQ(menu->profiles.size(), 1u);
}

// What the README tells of a first start, without a settings file: full
// screen, music and sound effects at full volume, ambience and voices at
// three quarters, also once the scripts have had their first frame.
TEST_F(SampleMenuTest, AFirstStartRunsFullScreenWithItsVolumes) {
  Start();
  UpdateScriptFrame(1.6f);
  EXPECT_FALSE(app->windowed);
  EXPECT_EQ(app->GetMusicVolume(), 1.0f);
  EXPECT_EQ(app->GetSfxVolume(), 1.0f);
  EXPECT_EQ(app->environmentVolume, 0.75f);
  EXPECT_EQ(app->voiceVolume, 0.75f);
}

// The engine hands the profile's position to the scripts as a float; the
// title still finds that profile's time played and offers to continue.
TEST_F(SampleMenuTest, AfterARestartTheTitleOffersToContinueTheSavedGame) {
  Start();
  EXPECT_EQ(app->GetString("PLAY_LABEL"), "Play");
  Click("btn_new");
  Type("Ann>");
  EXPECT_EQ(app->GetString("PLAY_LABEL"), "Play");
  Click("btn_play");
  PlayUntilLoaded();
  Player& player = *menu->player;
  player.RunCommand(83, "", nullptr, nullptr, nullptr, false);  // INTROSTOP
  for (int frame = 0; frame < 100 && player.mIntro; ++frame) menu->Update(1.6f);
  // A minute and a bit of play.
  for (int frame = 0; frame < 620; ++frame) menu->Update(10.0f);
  menu->OnScriptEvent("savegame", "");

  Start();
  ASSERT_EQ(GetScriptNumber("SAVE_GAME_CURRENT_PROFILE"), 1);
  EXPECT_EQ(app->GetString("PROFILE_LINE_1"), "Ann   00:01");
  EXPECT_EQ(app->GetString("PLAY_LABEL"), "Continue");
}

TEST_F(SampleMenuTest, ProfilesAreChosenAndDeletedFromTheList) {
  Start();
  Click("btn_new");
  Type("Ann>");
  Click("btn_new");
  Type("Bob>");
  ASSERT_EQ(menu->profiles.size(), 2u);
  EXPECT_EQ(menu->playerName, "Bob");
  Click("profile_1");
  EXPECT_EQ(menu->playerName, "Ann");
  Click("btn_delete");
  ASSERT_EQ(menu->profiles.size(), 1u);
  EXPECT_EQ(menu->profiles[0].playerName, "Bob");
  EXPECT_EQ(Global("SAVE_GAME_1"), "Bob");
}

TEST_F(SampleMenuTest, TitleFadesInUnderItsLogoAndDialogsDrawOnTop) {
  Start();
  graphics.SetTargetSize(width, height);
  auto frame = [&] {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    menu->Draw(graphics);
    graphics.EndFrame();
  };
  auto expectNear = [&](int x, int y, int red, int green, int blue, int tolerance) {
    Color c = PixelAt(x, y);
    EXPECT_NEAR(c.red, red, tolerance) << x << "," << y;
    EXPECT_NEAR(c.green, green, tolerance) << x << "," << y;
    EXPECT_NEAR(c.blue, blue, tolerance) << x << "," << y;
  };
  // Just back at the title: black, with the logo standing over the fade.
  menu->fadeIn = 1;
  frame();
  expectNear(1300, 700, 0, 0, 0, 2);
  expectNear(530, 110, 240, 215, 130, 16);
  // Faded in: the sea of the background.
  menu->fadeIn = 0;
  frame();
  expectNear(1300, 700, 12, 33, 70, 14);
  // A quarter of a second into a start: half dark, the logo on top again.
  menu->startRequest = true;
  menu->startTimer = 0.25f;
  frame();
  expectNear(1300, 700, 6, 16, 35, 10);
  expectNear(530, 110, 240, 215, 130, 16);
  menu->startRequest = false;

  // The difficulty dialog, laid out for the narrow screen, centred over the title.
  DialogModal::DoModal("difficulty", false, true);
  DialogModal::Top()->fade = 1;
  frame();
  EngineTest::SaveScreenshot(renderer, width, height, std::string(GAME_DIR) + "/../test-artifacts/sample-title.bmp");
  EXPECT_EQ(DialogModal::Top()->offsetX, 171);
  expectNear(683, 300, 25, 30, 60, 14);
  expectNear(400, 296, 70, 80, 99, 16);  // beside the panel: the title, in the lamp's beam
}
