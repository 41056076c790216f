// The title screen's profiles and commands, driven as the menu script drives
// them, over a stub menu scene and a per-user folder of the test's own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <lua.hpp>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/MainMenu.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "tests/support/MenuTestSupport.h"

using namespace Engine;

namespace {

// Not owned. A Lua C function receives no fixture, so the menu it should reach is kept here; while
// it is null, commands from the script are dropped.
MainMenu* commandTarget = nullptr;

// cmd(command, argument) as far as the menu is concerned.
int LuaMenuCommand(lua_State* state) {
  const char* command = luaL_checkstring(state, 1);
  const char* argument = luaL_optstring(state, 2, "");
  if (commandTarget) commandTarget->OnScriptEvent(command, argument);
  return 0;
}

class MainMenuTest : public EngineTest::MenuTest {
 protected:
  // The target is cleared before the base tears down, so a command the script sends from then on
  // is ignored instead of reaching a menu that is going away.
  void TearDown() override {
    commandTarget = nullptr;
    MenuTest::TearDown();
  }
  // The menu script may send commands back, as the real one does with cmd.
  void AllowMenuCommands() {
    // Menu() comes first, so a menu built here has had its first enter event before test_cmd
    // exists. A script that must answer that event needs another route, through
    // MainMenu::Instance().
    commandTarget = &Menu();
    lua_register(ScriptState(), "test_cmd", LuaMenuCommand);
  }
};

}  // namespace

TEST_F(MainMenuTest, FirstStartHasTheDefaultPlayerAndNoProfiles) {
  EXPECT_EQ(MainMenu::Instance(), nullptr);
  MainMenu& menu = Menu();
  EXPECT_EQ(MainMenu::Instance(), &menu);
  EXPECT_EQ(menu.playerName, "Player");
  EXPECT_TRUE(menu.profiles.empty());
  EXPECT_EQ(Eval("SAVE_GAME_SIZE"), 0);
  EXPECT_EQ(Eval("SAVE_GAME_CURRENT_PROFILE"), -1);
  EXPECT_EQ(TakeEvents(), "enter ");
  EXPECT_EQ(menu.fadeIn, 1);
}

// List positions count from 1 and file numbers from 0. In the second row position 2 is Bea, stored
// in 1.profile. Deleting her leaves numbers 0 and 2, and Dan then takes the free 1 rather than 3.
TEST_F(MainMenuTest, NewProfilesTakeTheFirstFreeListedNumber) {
  struct Step {
    const char* command;
    const char* argument;
    std::map<int, std::string> files;  // profile files holding a profile afterwards
  };
  struct Row {
    const char* what;
    std::vector<std::pair<int, std::string>> start;
    std::vector<Step> steps;
  } rows[] = {
      {"0 and 1 exist", {{0, "Ann"}, {1, "Bea"}}, {{"newprofile", "Cara", {{0, "Ann"}, {1, "Bea"}, {2, "Cara"}}}}},
      {"a deleted number is used again",
       {{0, "Ann"}, {1, "Bea"}, {2, "Cara"}},
       {{"deleteprofile", "2", {{0, "Ann"}, {2, "Cara"}}},
        {"newprofile", "Dan", {{0, "Ann"}, {1, "Dan"}, {2, "Cara"}}}}},
      {"a gap before the end", {{1, "Bea"}}, {{"newprofile", "Ann", {{0, "Ann"}, {1, "Bea"}}}}},
      {"positions outside the list do nothing",
       {{0, "Ann"}},
       {{"deleteprofile", "0", {{0, "Ann"}}}, {"deleteprofile", "2", {{0, "Ann"}}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    App();
    // The rows share one per-user folder, so what the row before left is removed first. The menu
    // is built afterwards because it reads the profiles in its constructor.
    for (int n = 0; n < 100; ++n) std::remove(UserFile(StrFormat("%d.profile", n)).c_str());
    for (const auto& profile : row.start) WriteProfile(profile.first, profile.second);
    MainMenu menu(&App());
    for (const Step& step : row.steps) {
      menu.OnScriptEvent(step.command, step.argument);
      EXPECT_EQ(ListedFiles(), step.files) << step.command << " " << step.argument;
    }
  }
}

// The menu's numbers are decimal texts held to the int range: one that does
// not fit an int names no profile, never one its low bits happen to give.
TEST_F(MainMenuTest, NumbersBeyondTheIntRangeNameNoProfile) {
  WriteProfile(0, "Ann");
  WriteProfile(1, "Bea");
  MainMenu& menu = Menu();
  Command("selectprofile", "1");
  ASSERT_EQ(menu.playerName, "Ann");
  // Cut to 32 bits, the two select numbers would give 2, Bea's place, and the two delete numbers
  // 1, Ann's. Ann is chosen beforehand so that either mistake would show in the name or in the
  // files.
  struct Row {
    const char* command;
    const char* argument;
  } rows[] = {
      {"selectprofile", "4294967298"},  // 2^32 + 2
      {"selectprofile", "-4294967294"},
      {"deleteprofile", "4294967297"},
      {"deleteprofile", "-4294967295"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.command) + " " + row.argument);
    Command(row.command, row.argument);
    EXPECT_EQ(menu.playerName, "Ann");
    EXPECT_EQ(ListedFiles(), (std::map<int, std::string>{{0, "Ann"}, {1, "Bea"}}));
  }
  // Difficulty is held to its range instead of refused: a number below it gives 0, not the 2 of
  // the low bits, and one above it gives INT_MAX.
  Command("difficulty", "-4294967294");
  EXPECT_EQ(menu.currentProfile.mDifficulty, 0);
  Command("difficulty", "99999999999");
  EXPECT_EQ(menu.currentProfile.mDifficulty, INT_MAX);
}

TEST_F(MainMenuTest, SixthProfileIsRefusedAndChangesNothing) {
  const char* names[] = {"Ann", "Bea", "Cara", "Dan", "Eve"};
  for (int n = 0; n < 5; ++n) WriteProfile(n, names[n], {{"COINS", float(n + 1)}});
  MainMenu& menu = Menu();
  Command("selectprofile", "3");
  ASSERT_EQ(menu.playerName, "Cara");
  {
    EngineTest::ExpectLog log;
    EXPECT_FALSE(menu.NewProfile("Zed"));
    EXPECT_TRUE(log.Contains("Zed"));
  }
  EXPECT_EQ(menu.playerName, "Cara");
  EXPECT_EQ(menu.currentProfile.COINS, 3);
  EXPECT_EQ(Eval("SAVE_GAME_CURRENT_PROFILE"), 3);
  EXPECT_EQ(ListedFiles().size(), 5u);
  EXPECT_EQ(FileSize(UserFile("5.profile")), -1);
}

TEST_F(MainMenuTest, NamesMatchIgnoringCaseEverywhere) {
  WriteProfile(0, "Bob", {{"COINS", 40}, {"bRestart", 1}, {"I.U_0", 3}});
  MainMenu& menu = Menu();
  EXPECT_EQ(Eval("SAVE_GAME_CURRENT_PROFILE"), -1);
  // "bob" matches the listed Bob, so the command selects position 1 instead of making a profile.
  // I.U_0 is still in the file afterwards, which shows that a fresh record was not saved over it.
  Command("newprofile", "bob");
  // Bob is chosen, not reset and not written over.
  EXPECT_EQ(menu.playerName, "Bob");
  EXPECT_EQ(menu.currentProfile.COINS, 40);
  EXPECT_TRUE(menu.currentProfile.bRestart);
  EXPECT_EQ(Eval("SAVE_GAME_CURRENT_PROFILE"), 1);
  EXPECT_EQ(ReadProfile(0).GetNumber("I.U_0"), 3);
  EXPECT_EQ(ListedFiles().size(), 1u);
  PropertyStore last(std::string("last.profile"));
  EXPECT_EQ(last.GetString("LASTPROFILE"), "Bob");

  EXPECT_TRUE(menu.SaveProfile("BOB", true));
  EXPECT_EQ(ListedFiles(), (std::map<int, std::string>{{0, "BOB"}}));
  EXPECT_TRUE(menu.LoadProfile("bOb"));
  EXPECT_EQ(menu.playerName, "BOB");
}

namespace {
// Bob's profile of two hours as a writer without the check wrote it.
std::string TwoHourProfile(bool checked) {
  PropertyStore store;
  store.SetChecked(checked);
  // The order of the records matters to the callers: with the name first, a profile damaged
  // further on can still be listed as Bob, and the byte offset used there stays fixed.
  store.SetString("PROFILE_NAME", "Bob");
  store.SetString("SF_0", "door");
  store.SetFloat("fGlobalTime", 7200);
  store.SetInt("COINS", 40);
  store.SetInt("mScreenSelect->mID", 4);
  return store.Serialize();
}

std::string Changed(std::string bytes, size_t at, unsigned char value) {
  bytes[at] = static_cast<char>(value);
  return bytes;
}
}  // namespace

TEST_F(MainMenuTest, AProfileThatDoesNotLoadWholeIsNeverOverwritten) {
  const std::string plain = TwoHourProfile(false);
  const std::string checked = TwoHourProfile(true);
  // The first 18 bytes, as in the row below that is cut short, end with PROFILE_NAME; the 3 of
  // "Bob" follow, so the next record begins at 21. If the layout moved, this assert would fail
  // before a row damaged the wrong byte.
  ASSERT_EQ(plain[21], 4);  // the length of "SF_0"
  struct Row {
    const char* what;
    std::string bytes;
    std::string listedName;  // what the title lists, by the name alone
  } rows[] = {
      // Cut short inside its first record: the store keeps nothing of it.
      {"cut in its first record", std::string("\x02\x00\x00\x00\x0c\x05PROFILE_NAME", 18), ""},
      {"a length byte changed", Changed(plain, 21, 255), "Bob"},
      {"bytes after its end", plain + "??", "Bob"},
      {"a changed value under its check", Changed(checked, checked.size() - 1, 0x41), "Bob"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (int n = 0; n < 5; ++n) std::remove(UserFile(StrFormat("%d.profile", n)).c_str());
    WriteUserFile("0.profile", row.bytes);
    WriteUserFile("1.profile", "");  // an emptied profile is free
    MainMenu* menu = nullptr;
    std::unique_ptr<MainMenu> owned;
    {
      EngineTest::ExpectLog log;
      owned = std::make_unique<MainMenu>(&App());
      menu = owned.get();
      EXPECT_TRUE(log.Contains("0.profile"));
    }
    EXPECT_EQ(Text("SAVE_GAME_1"), row.listedName);
    EXPECT_EQ(Text("SAVE_GAME_1_TIME"), "");
    // The damaged file still takes a place in the list, even when no name could be read from it;
    // the empty one does not.
    EXPECT_EQ(Eval("SAVE_GAME_SIZE"), 1);
    {
      // The player goes on as Bob: the game is saved as another profile.
      EngineTest::ExpectLog log;
      menu->playerName = "Bob";
      menu->ScanProfiles();
      EXPECT_TRUE(menu->SaveProfile("Bob", true));
      EXPECT_FALSE(menu->LoadProfile("Cara"));
    }
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(UserFile("0.profile"), bytes));
    EXPECT_EQ(bytes, row.bytes);
    EXPECT_EQ(ReadProfile(1).GetString("PROFILE_NAME"), "Bob");
    // The whole profile of the name is the one chosen from now on.
    {
      EngineTest::ExpectLog log;
      // Both files are listed now, and both may carry the name Bob. The whole one must win, or the
      // save that follows would aim at 0.profile.
      EXPECT_EQ(menu->ScanProfiles(), 2);
      EXPECT_EQ(menu->currentProfile.fileName, "1.profile");
      EXPECT_TRUE(menu->SaveProfile("Bob", true));
    }
    ASSERT_TRUE(ReadWholeFile(UserFile("0.profile"), bytes));
    EXPECT_EQ(bytes, row.bytes);
    owned.reset();
  }
}

TEST_F(MainMenuTest, AOneByteChangeAnywhereInAProfileNeverChangesIt) {
  MainMenu& menu = Menu();
  ASSERT_TRUE(menu.NewProfile("Bob"));
  menu.currentProfile.fGlobalTime = 7200;
  menu.currentProfile.COINS = 40;
  ASSERT_TRUE(menu.SaveProfile("Bob", true));
  std::string saved;
  ASSERT_TRUE(ReadWholeFile(UserFile("0.profile"), saved));
  for (size_t at = 0; at < saved.size(); ++at) {
    // Flipping all eight bits makes sure the byte differs, whatever it was. The loop covers the
    // check itself, the lengths, the name and the values, so reading may break down at any point
    // of the file.
    const std::string damaged = Changed(saved, at, static_cast<unsigned char>(saved[at] ^ 0xFF));
    WriteUserFile("0.profile", damaged);
    // The round before saved Bob to this number. Left there, it would be a whole profile for this
    // round to find, and the save would not have to turn away from 0.profile by itself.
    std::remove(UserFile("1.profile").c_str());
    EngineTest::ExpectLog log;
    // What a start and a close do with the player's profile.
    menu.playerName = "Bob";
    menu.ScanProfiles();
    menu.LoadProfile("Bob");
    menu.SaveProfile("Bob", true);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(UserFile("0.profile"), bytes));
    ASSERT_EQ(bytes, damaged) << "byte " << at;
  }
}

TEST_F(MainMenuTest, ProfileValuesAreHeldToTheRangesAGameReaches) {
  const float infinity = std::numeric_limits<float>::infinity();
  // The coins value also goes in as mDifficulty, and both are held alike: below zero and
  // not-a-number give 0, 1e30 gives 16777216 and 12.7 is cut to 12. Infinite time shows as 00:00,
  // yet a large finite one is held at 99999 hours.
  struct Row {
    float seconds;
    const char* text;
    float coins;
    int heldCoins;
  } rows[] = {
      {infinity, "00:00", -3, 0},     {std::nanf(""), "00:00", std::nanf(""), 0}, {-3600, "00:00", 1e30f, 1 << 24},
      {1e30f, "99999:00", 12.7f, 12}, {-infinity, "00:00", -infinity, 0},
  };
  for (int n = 0; n < 5; ++n)
    WriteProfile(n, StrFormat("P%d", n),
                 {{"fGlobalTime", rows[n].seconds}, {"COINS", rows[n].coins}, {"mDifficulty", rows[n].coins}});
  MainMenu& menu = Menu();
  for (int n = 0; n < 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Text(StrFormat("SAVE_GAME_%d_TIME", n + 1)), rows[n].text);
    const ProfileRecord& record = menu.profiles[static_cast<size_t>(n)];
    EXPECT_EQ(record.COINS, rows[n].heldCoins);
    EXPECT_EQ(record.mDifficulty, rows[n].heldCoins);
    EXPECT_TRUE(std::isfinite(record.fGlobalTime));
    EXPECT_GE(record.fGlobalTime, 0);
  }
}

TEST_F(MainMenuTest, FifosInPlaceOfThePerUserFilesDoNotHoldTheStart) {
  char* folder = SDL_GetPrefPath("Brisk Heron Works", "Menu Test");
  ASSERT_NE(folder, nullptr);
  const std::string path = folder;
  SDL_free(folder);
  // These names are read at the start. Opening a FIFO for reading normally blocks until a writer
  // opens it, so a plain open of one of them would stop the menu from being built.
  for (const char* name : {"settings", "last.profile", "0.profile"})
    ASSERT_EQ(mkfifo((path + name).c_str(), 0600), 0) << name;
  // An open that waited for a writer would hang here; the alarm ends the test instead.
  alarm(20);
  EngineTest::ExpectLog log;
  MainMenu& menu = Menu();
  // Cancels the pending SIGALRM, which would otherwise end the whole test process during a later
  // test.
  alarm(0);
  for (const char* name : {"settings", "last.profile", "0.profile"}) EXPECT_TRUE(log.Contains(path + name)) << name;
  EXPECT_TRUE(menu.profiles.empty());
  EXPECT_EQ(menu.playerName, "Player");
}

TEST_F(MainMenuTest, WithoutAPerUserFolderTheTitleStillWorks) {
  home.Write("blocked", "");
  // A plain file stands where the data folder should be, so SDL cannot make the per-user folder
  // below it. This has to come before the menu is built.
  setenv("XDG_DATA_HOME", home.File("blocked").c_str(), 1);
  EngineTest::ExpectLog log;
  MainMenu& menu = Menu();
  EXPECT_FALSE(menu.NewProfile("Ann"));
  Command("savegame");
  Command("deleteprofile", "1");
  // The name changes even though NewProfile failed: without a folder the player goes on as Ann,
  // unsaved. A refusal for a full list leaves the name alone.
  EXPECT_EQ(menu.playerName, "Ann");
  EXPECT_TRUE(menu.profiles.empty());
  EXPECT_EQ(log.Messages().size(), 1u);
  EXPECT_EQ(game.Files(), (std::vector<std::string>{"data", "default.xml", "en"}));
}

TEST_F(MainMenuTest, TimePlayedShowsHoursAndMinutes) {
  // 3725 s is 1 hour, 2 minutes and 5 seconds; the seconds are dropped. 360000 s is 100 hours, so
  // the hours grow past two digits. The list holds five profiles, so the sixth row gets its turn
  // once the first place is free.
  struct Row {
    float seconds;
    const char* text;
  } rows[] = {{0, "00:00"}, {59, "00:00"}, {60, "00:01"}, {3599, "00:59"}, {3725, "01:02"}, {360000, "100:00"}};
  for (int n = 0; n < 5; ++n) WriteProfile(n, StrFormat("P%d", n), {{"fGlobalTime", rows[n].seconds}});
  Menu();
  for (int n = 0; n < 5; ++n) EXPECT_EQ(Text(StrFormat("SAVE_GAME_%d_TIME", n + 1)), rows[n].text) << n;
  EXPECT_EQ(Text("SAVE_GAME_3"), "P2");
  Command("deleteprofile", "1");
  WriteProfile(0, "Long", {{"fGlobalTime", rows[5].seconds}});
  Menu().ScanProfiles();
  EXPECT_EQ(Text("SAVE_GAME_1_TIME"), rows[5].text);
}

TEST_F(MainMenuTest, CanPlayAnswersWhetherTheGameWasFinished) {
  // A finished game answers finishedgame unless the variant was played last: after playgamece the
  // same record answers startgame, while after playgame it answers finishedgame as before.
  struct Row {
    bool finished;
    const char* before;
    const char* event;
  } rows[] = {
      {true, "", "finishedgame "},
      {false, "", "startgame "},
      {true, "playgamece", "startgame "},
      {true, "playgame", "finishedgame "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.before) + (row.finished ? " finished" : ""));
    MainMenu menu(&App());
    menu.currentProfile.bRestart = row.finished;
    menu.currentProfile.bDifficultySelected = true;
    if (*row.before) menu.OnScriptEvent(row.before, "");
    TakeEvents();
    menu.OnScriptEvent("CanPlay", "");
    EXPECT_EQ(TakeEvents(), row.event);
  }
}

TEST_F(MainMenuTest, FirstPlayAsksForTheDifficultyAndSavesTheChoice) {
  WriteScript("mainmenu", R"(class_mainmenu = {}
    asked = 0
    function class_mainmenu._difficultyselected()
      asked = asked + 1
      test_cmd("difficulty", "2")
    end)");
  AllowMenuCommands();
  MainMenu& menu = Menu();
  ASSERT_TRUE(menu.NewProfile("Ann"));
  EXPECT_FALSE(ReadProfile(0).GetNumber("bDifficultySelected") > 0);

  // The script answers from inside the call: playgame calls _difficultyselected, which sends
  // difficulty 2 back before playgame returns. The choice is therefore already in the file when
  // Command comes back.
  Command("playgame");
  EXPECT_EQ(Eval("asked"), 1);
  EXPECT_TRUE(menu.startRequest);
  EXPECT_EQ(menu.startTimer, 0);
  PropertyStore saved = ReadProfile(0);
  EXPECT_EQ(saved.GetNumber("bDifficultySelected"), 1);
  EXPECT_EQ(saved.GetNumber("mDifficulty"), 2);

  Command("playgame");  // chosen already
  EXPECT_EQ(Eval("asked"), 1);
}

TEST_F(MainMenuTest, VariantPlayNeverAsksAndRestartResetsAFinishedGame) {
  WriteScript("mainmenu", R"(class_mainmenu = {} asked = 0
    function class_mainmenu._difficultyselected() asked = asked + 1 end)");
  WriteProfile(0, "Ann", {{"bRestart", 1}, {"COINS", 9}, {"mDifficulty", 1}, {"bDifficultySelected", 1}});
  MainMenu& menu = Menu();
  ASSERT_EQ(menu.playerName, "Player");
  Command("selectprofile", "1");
  Command("playgamece");
  EXPECT_TRUE(menu.ceFlag);
  EXPECT_EQ(Eval("asked"), 0);

  // A restart forgets that the difficulty was chosen, so the script is asked once more, and the
  // record goes back to its defaults under the same name. Zeros are not written, so COINS and
  // bRestart read 0 from absent keys.
  Command("restartgame");
  EXPECT_FALSE(menu.ceFlag);
  EXPECT_EQ(Eval("asked"), 1);
  EXPECT_FALSE(menu.currentProfile.bRestart);
  EXPECT_EQ(menu.currentProfile.COINS, 0);
  EXPECT_EQ(menu.currentProfile.playerName, "Ann");
  PropertyStore saved = ReadProfile(0);
  EXPECT_EQ(saved.GetString("PROFILE_NAME"), "Ann");
  EXPECT_EQ(saved.GetNumber("COINS"), 0);
  EXPECT_EQ(saved.GetNumber("bRestart"), 0);
  EXPECT_EQ(saved.GetNumber("EXTRA_0"), 1);  // the defaults are back
}

TEST_F(MainMenuTest, SelectingAProfileTakesItsWholeRecord) {
  WriteProfile(0, "Ann", {{"bRestart", 1}, {"COINS", 5}});
  WriteProfile(1, "Bea", {{"COINS", 7}, {"bDifficultySelected", 1}});
  PropertyStore last;
  last.SetString("LASTPROFILE", "Ann");
  last.SetBool("DISABLERATE", true);
  WriteUserFile("last.profile", last.Serialize());
  MainMenu& menu = Menu();
  ASSERT_EQ(menu.playerName, "Ann");
  EXPECT_TRUE(menu.disableRate);
  Command("selectprofile", "2");
  EXPECT_EQ(menu.playerName, "Bea");
  EXPECT_EQ(menu.currentProfile.COINS, 7);
  TakeEvents();
  // Ann's game was finished and Bea's was not, so finishedgame here would mean that bRestart had
  // stayed behind from Ann's record.
  Command("canplay");
  EXPECT_EQ(TakeEvents(), "startgame ");
  PropertyStore marker(std::string("last.profile"));
  EXPECT_EQ(marker.GetString("LASTPROFILE"), "Bea");
  EXPECT_EQ(marker.GetNumber("DISABLERATE"), 1);  // written back as read

  // A save now goes into Bea's profile with Bea's values.
  Command("playgame");
  EXPECT_EQ(ReadProfile(0).GetNumber("COINS"), 5);
  EXPECT_EQ(ReadProfile(1).GetNumber("COINS"), 7);
}

TEST_F(MainMenuTest, TypedNameIsCutToWhatAProfileHolds) {
  std::string longName;
  for (int i = 0; i < 150; ++i) longName += "\xC3\xA9";  // 300 bytes of two-byte letters
  MainMenu& menu = Menu();
  ASSERT_TRUE(menu.NewProfile(longName));  // no warning: cut before it is stored
  // 254 bytes hold exactly 127 of the two-byte letters. In the second name the limit falls inside
  // the last letter, 253 + 3 bytes, so the whole letter goes and 253 bytes are left.
  EXPECT_EQ(menu.playerName.size(), 254u);
  EXPECT_EQ(menu.playerName, longName.substr(0, 254));
  EXPECT_EQ(ReadProfile(0).GetString("PROFILE_NAME"), menu.playerName);
  // Typed again, it is the same profile.
  ASSERT_TRUE(menu.NewProfile(longName));
  EXPECT_EQ(ListedFiles().size(), 1u);

  std::string odd = std::string(253, 'a') + "\xE2\x82\xAC";  // a three-byte letter across the limit
  ASSERT_TRUE(menu.NewProfile(odd));
  EXPECT_EQ(menu.playerName, std::string(253, 'a'));

  EngineTest::ExpectLog log;
  // The length of 4 keeps the zero byte in the string. Such a name is refused with one message,
  // and the current player stays.
  EXPECT_FALSE(menu.NewProfile(std::string("Bo\0b", 4)));
  EXPECT_EQ(log.Messages().size(), 1u);
  EXPECT_EQ(menu.playerName, std::string(253, 'a'));
}

TEST_F(MainMenuTest, EmptyNameIsTheDefaultPlayer) {
  MainMenu& menu = Menu();
  Command("newprofile", "");
  EXPECT_EQ(menu.playerName, "Player");
  EXPECT_EQ(ReadProfile(0).GetString("PROFILE_NAME"), "Player");
  EXPECT_EQ(Text("SAVE_GAME_1"), "Player");
  EXPECT_EQ(Eval("SAVE_GAME_CURRENT_PROFILE"), 1);
}

TEST_F(MainMenuTest, DeletingTheCurrentProfileForgetsItsProgress) {
  WriteProfile(0, "Ann", {{"COINS", 5}, {"bRestart", 1}});
  MainMenu& menu = Menu();
  Command("newprofile", "Ann");
  ASSERT_EQ(menu.currentProfile.COINS, 5);
  Command("deleteprofile", "1");
  // 0, not the -1 of a missing file: a delete empties the file and leaves it in place, and its
  // number counts as free.
  EXPECT_EQ(FileSize(UserFile("0.profile")), 0);
  EXPECT_EQ(Eval("SAVE_GAME_SIZE"), 0);
  EXPECT_EQ(menu.currentProfile.COINS, 0);
  EXPECT_FALSE(menu.currentProfile.bRestart);
}

TEST_F(MainMenuTest, SaveGameWithoutAGameWritesOnlyTheMarker) {
  MainMenu& menu = Menu();
  // An empty name falls back to "Player" in SaveGame. With no game there is no profile to write,
  // but the marker is still updated.
  menu.playerName.clear();
  menu.SaveGame();
  EXPECT_EQ(menu.playerName, "Player");
  EXPECT_TRUE(ListedFiles().empty());
  EXPECT_EQ(PropertyStore(std::string("last.profile")).GetString("LASTPROFILE"), "Player");
  // Not while a game is being started.
  menu.startRequest = true;
  menu.playerName = "Other";
  menu.SaveGame();
  EXPECT_EQ(PropertyStore(std::string("last.profile")).GetString("LASTPROFILE"), "Player");
}

TEST_F(MainMenuTest, ProfileRecordKeysAreExactAndWithoutZeros) {
  MainMenu& menu = Menu();
  // The EXTRA flags are on by default and the other values zero, so switching one off makes its
  // key vanish, while a value set here adds one. The expected list also fixes the order in the
  // file.
  menu.currentProfile.extra[1] = false;
  menu.currentProfile.achievement[4] = true;
  menu.currentProfile.MC = 3;
  menu.currentProfile.TOTALCOINS = 12;
  menu.currentProfile.fGlobalTime = 90.5f;
  menu.currentProfile.SGPage = 2;
  ASSERT_TRUE(menu.SaveProfile("Ann", false));
  const std::vector<std::string> expected = {"PROFILE_NAME=Ann", "EXTRA_0=1",        "EXTRA_2=1", "EXTRA_3=1",
                                             "EXTRA_4=1",        "EXTRA_5=1",        "ACH_4=1",   "MC=3",
                                             "TOTALCOINS=12",    "fGlobalTime=90.5", "SGPage=2"};
  std::vector<std::string> records = ProfileRecords(0);
  // First the check of the file's bytes, 8 hex digits.
  ASSERT_FALSE(records.empty());
  // "CHECKSUM=" is 9 characters, so the record has 17 and the digits start at index 9. The record
  // is then erased, as the remaining ones are compared by exact text.
  EXPECT_EQ(records[0].size(), std::string("CHECKSUM=").size() + 8);
  EXPECT_EQ(records[0].rfind("CHECKSUM=", 0), 0u) << records[0];
  EXPECT_EQ(records[0].find_first_not_of("0123456789abcdef", 9), std::string::npos) << records[0];
  records.erase(records.begin());
  EXPECT_EQ(records, expected);
}

TEST_F(MainMenuTest, TheMenuScriptsFirstEnterReachesTheMenu) {
  WriteScript("mainmenu", R"(class_mainmenu = {}
    function class_mainmenu._enter() test_live_cmd("newprofile", "Ann") end)");
  App();
  // App() comes first so that there is a script state to register in, and Menu() last: _enter runs
  // within that call, so MainMenu::Instance() must already give the menu by then. The lambda
  // captures nothing, which lets it pass as a lua_CFunction.
  lua_register(ScriptState(), "test_live_cmd", [](lua_State* state) {
    if (MainMenu* menu = MainMenu::Instance())
      menu->OnScriptEvent(luaL_checkstring(state, 1), luaL_checkstring(state, 2));
    return 0;
  });
  EXPECT_EQ(Menu().playerName, "Ann");
  EXPECT_EQ(ListedFiles(), (std::map<int, std::string>{{0, "Ann"}}));
}
