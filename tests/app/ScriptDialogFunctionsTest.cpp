// The script functions for the cursor, dialogs and commands, and the
// conventions every script function shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Board.h"
#include "app/DialogModal.h"
#include "app/ScriptBridge.h"
#include "app/ScriptFunctions.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/ScriptFunctionTestSupport.h"

using namespace Engine;

namespace {

// Adds nothing to the shared fixture; the separate name groups these tests under their own heading
// in the test output.
class ScriptDialogFunctions : public EngineTest::ScriptFunctionTest {};

// Compares whole strings with their letter case, so a lookup for "click" does not match "Click".
bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Each call lacks an argument, a context or a file that it needs. None may raise a Lua error,
// because scripts can run before a game or a scene exists.
TEST_F(ScriptDialogFunctions, EveryFunctionAnswersNothingWithoutWhatItNeeds) {
  // No scene, no object, no game, no drawing context, no store, no document.
  const char* const calls[] = {
      "write('k', 1)",
      "read('k')",
      "writes('k', 't')",
      "reads('k')",
      "getitem(0)",
      "getitem()",
      "getparam('location')",
      "getobject(ALL)",
      "setobject({x = 1})",
      "addaction(0, '_e')",
      "getrect(0)",
      "setrect({x1 = 1})",
      "getrectuv(0)",
      "setrectuv({x1 = 1})",
      "findobject('a')",
      "xmlopen()",
      "xmlclose()",
      "xmlfirst('a')",
      "xmlvalue()",
      "xmlnext()",
      "xmlattribute('a')",
      "setkel()",
      "makekel()",
      "cursor('hand')",
      "domodal()",
      "endmodal('a')",
      "findobjectat(1, 1)",
      "getobjectalpha(0)",
      "draw()",
      "drawimage('a')",
      "drawimagef('a')",
      "getimagedata('a')",
      "getimagesize('a')",
      "batchdraw()",
      "update()",
      "stringwidth('a')",
      "cmd()",
      "executecmd('SET', 'A')",
      "action()",
      "console('SET=A')",
      "delay()",
      "print()",
      "copyfile('a')",
      "setstring()",
      "getstring()",
  };
  EngineTest::ExpectLog log;  // the picture 'a' is not there
  for (const char* call : calls) {
    SCOPED_TRACE(call);
    // select('#', ...) counts the returned values, which is stricter than IsNil: a function that
    // returned an explicit nil would count as 1, one that returns no value as 0.
    EXPECT_EQ(Number(std::string("select('#', ") + call + ")"), 0);
  }
  // delay() is in the list above, and without arguments it must not leave a command waiting.
  EXPECT_EQ(DelayedCommandCount(), 0u);
}

TEST_F(ScriptDialogFunctions, TheRegistrationTableIsTheAreaTables) {
  // Checked first with ASSERT, since front() and back() below need a list that is not empty.
  ASSERT_EQ(kScriptFunctionCount, 45u);
  std::vector<std::string> registered;
  for (size_t i = 0; i < kScriptFunctionCount; ++i) registered.push_back(kScriptFunctions[i].name);
  EXPECT_EQ(registered.front(), "write");
  EXPECT_EQ(registered.back(), "getstring");
  // This repeated name is why the table has 45 entries while the area tables add up to 44.
  EXPECT_EQ(std::count(registered.begin(), registered.end(), "cmd"), 2);
  const struct {
    const ScriptFunctionEntry* entries;
    size_t count;
  } areas[] = {{kSceneScriptFunctions, kSceneScriptFunctionCount},
               {kDataScriptFunctions, kDataScriptFunctionCount},
               {kDialogScriptFunctions, kDialogScriptFunctionCount}};
  size_t names = 0;
  for (const auto& area : areas) {
    for (size_t i = 0; i < area.count; ++i) {
      SCOPED_TRACE(area.entries[i].name);
      ++names;
      EXPECT_TRUE(Contains(registered, area.entries[i].name));
      // Goes on after a match on purpose: both entries for cmd must lead to the same function, and
      // stopping at the first would leave the second unchecked.
      for (size_t k = 0; k < kScriptFunctionCount; ++k)
        if (registered[k] == area.entries[i].name) {
          EXPECT_EQ(kScriptFunctions[k].function, area.entries[i].function);
        }
    }
  }
  EXPECT_EQ(names, 44u);
}

// The rows share one player and one set of screens and run in order, so some depend on the row
// before: UNLOCK undoes lock, and NoNavBack undoes navback.
TEST_F(ScriptDialogFunctions, CmdDispatch) {
  dir.Write("sounds/click.wav", EngineTest::WavBytes(400));
  // Holds a file address and not a web address, so the url12 command below has to refuse it with a
  // warning.
  dir.Write("game12.url", "[InternetShortcut]\nURL=file:///etc/passwd\n");
  KelFile& scene = MakeScene("room", {"dancer", "bystander", "self"});
  ObjectAnimation idle, wave;
  idle.name = "idle";
  idle.isDefault = true;
  wave.name = "Wave";
  // The dancer has the animation that is asked for. The other two have just the default one, which
  // separates a plain object from the calling object.
  scene.objects[0]->animations = {idle, wave};
  scene.objects[1]->animations = {idle};
  scene.objects[2]->animations = {idle};
  StartGame();
  Player& player = *menu->player;
  ScreenSelect& screens = *player.mScreenSelect;
  Player::Item key;
  key.name = "KEY";
  player.mItems.push_back(key);
  // Gives ItemLocation a waiting item to bring in; its row checks that the list has been emptied.
  player.mSpawnLater.push_back("KEY");

  struct Row {
    std::string call;
    // The word and the first argument as the script wrote them, joined by a bar. Letter case and
    // fractions stay, so 'ItemLocation' with 120.7 is heard as ItemLocation|120.7 although the
    // position uses 120.
    std::string heard;  // what the title screen receives; empty: nothing
    std::function<void()> check;
  };
  const Row rows[] = {
      {"cmd('sfx', 'click')", "sfx|click", [&] { EXPECT_TRUE(Contains(app->playingNames, "click")); }},
      {"cmd('play', 'wave')", "play|wave",
       [&] {
         EXPECT_TRUE(scene.objects[0]->animations[1].playing);
         EXPECT_FALSE(scene.objects[1]->animations[0].playing);  // it has no such animation
         EXPECT_TRUE(scene.objects[2]->animations[0].playing);   // the caller falls back to its default
       }},
      {"cmd('ItemLocation', 120.7, 340.2)", "ItemLocation|120.7",
       [&] {
         // The fractions are cut off, 120.7 to 120 and 340.2 to 340. The next row passes just one
         // number and expects 120 to remain, so an incomplete position changes nothing.
         EXPECT_EQ(player.mFlyFromX, 120);  // x second, y third
         EXPECT_EQ(player.mFlyFromY, 340);
         EXPECT_TRUE(player.mSpawnLater.empty());  // the found items came in
         EXPECT_EQ(player.mItems.back().count, 0);
       }},
      {"cmd('itemlocation', 5)", "itemlocation|5", [&] { EXPECT_EQ(player.mFlyFromX, 120); }},
      {"cmd('lock')", "lock|", [&] { EXPECT_TRUE(screens.inputLocked); }},
      {"cmd('UNLOCK')", "UNLOCK|", [&] { EXPECT_FALSE(screens.inputLocked); }},
      {"cmd('navback')", "navback|", [&] { EXPECT_TRUE(screens.backNavigation); }},
      {"cmd('NoNavBack')", "NoNavBack|", [&] { EXPECT_FALSE(screens.backNavigation); }},
      {"cmd('hello', 'world')", "hello|world", [] {}},
      {"cmd(7, 8)", "7|8", [] {}},
      {"cmd()", "", [] {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    menu->events.clear();
    // Set again for each row so that the third object is the caller whatever the row before did to
    // the context.
    SetScriptContext(&scene, scene.objects[2].get());
    Run(row.call);
    row.check();
    if (row.heard.empty())
      EXPECT_TRUE(menu->events.empty());
    else
      EXPECT_EQ(menu->events, std::vector<std::string>{row.heard});
  }

  // The wallpaper and link words carry their number, in any letter case.
  struct Link {
    const char* call;
    const char* file;
    bool warned;  // the link file does not name a web address, or is missing
  };
  // The digits right after the word are the number and anything behind them is ignored, so
  // WallPaper12x gives 12. Without digits the number is 0. Of the two links, game12.url has the
  // wrong kind of address and game0.url does not exist.
  const Link links[] = {
      {"cmd('wallpaper3')", "wallpapers/wallpaper_3.jpg", false},
      {"cmd('WallPaper12x')", "wallpapers/wallpaper_12.jpg", false},
      {"cmd('WALLPAPER')", "wallpapers/wallpaper_0.jpg", false},
      {"cmd('url12')", "game12.url", true},
      {"cmd('URL')", "game0.url", true},
  };
  for (const Link& link : links) {
    SCOPED_TRACE(link.call);
    EngineTest::ExpectLog log;
    EngineTest::InfoLog info;
    Run(link.call);
    // The file name may turn up in either log, as this line just checks that the number was read
    // correctly. The next line then checks that it is a warning exactly when one is expected.
    EXPECT_TRUE(info.Contains(link.file) || log.Contains(link.file));
    EXPECT_EQ(log.Contains(link.file), link.warned);
  }
}

TEST_F(ScriptDialogFunctions, CmdReachesTheBoardsTitleScreen) {
  app->CreateBoard();
  auto* boardMenu = new EngineTest::RecordingMenu(app.get());
  // reset() hands ownership to the board. `boardMenu` remains a plain pointer for reading the
  // events and must not be deleted here.
  app->board->mainMenu.reset(boardMenu);
  Run("cmd('newgame', 'ann')");
  EXPECT_EQ(boardMenu->events, std::vector<std::string>{"newgame|ann"});
}

TEST_F(ScriptDialogFunctions, ExecuteCmdAndConsole) {
  KelFile& scene = MakeScene("room", {"lamp"});
  // Has to come before StartGame, since it checks the answer while there is no player to run the
  // command.
  EXPECT_TRUE(IsNil("executecmd('SET', 'LIT')"));  // no game
  StartGame();
  Player& player = *menu->player;
  ScreenSelect& screens = *player.mScreenSelect;
  auto record = std::make_unique<ScreenRecord>("ROOM", "");
  // A second scene called room, separate from the `scene` in the script context. Commands that
  // name an object must find the lamp in the current screen's scene.
  auto screenScene = std::make_unique<KelFile>(app.get(), "room", false);
  // The reference stays valid when the scene is moved into the record below, because moving a
  // unique_ptr does not move the object it owns.
  KelObject& lamp = AddObject(*screenScene, "lamp", FrameRect{0, 0, 4, 4});
  record->scene = std::move(screenScene);
  screens.screens.Append(std::move(record));
  screens.currentScreen = 0;

  SetScriptContext(&scene, scene.objects[0].get());
  EXPECT_EQ(Number("executecmd('set', 'LIT')"), 1);
  EXPECT_EQ(player.SF, std::vector<std::string>{"LIT"});
  // The answer of a command is a Lua float, unlike domodal, which answers an integer.
  EXPECT_EQ(Text("math.type(executecmd('IFSET', 'DARK'))"), "float");
  EXPECT_EQ(Number("executecmd('IFSET', 'DARK')"), 0);
  // Running a command binds a context of its own, so the caller's scene and object must be put
  // back for the rest of the script.
  EXPECT_EQ(ScriptScene(), &scene);  // the context is back
  EXPECT_EQ(ScriptObject(), scene.objects[0].get());

  // Two command words, one list, in order, bound to the current screen.
  Run("console('SET=SEEN HIDENOW=lamp')");
  // SEEN comes after LIT, so console adds to the flags already set by executecmd and does not
  // start a new list.
  EXPECT_EQ(player.SF, (std::vector<std::string>{"LIT", "SEEN"}));
  // This lamp belongs to the screen's scene, which shows that console looked there and not in the
  // caller's scene.
  EXPECT_TRUE(lamp.hidden);
  EXPECT_EQ(ScriptScene(), &scene);
  EXPECT_EQ(ScriptObject(), scene.objects[0].get());

  {
    EngineTest::ExpectLog log;
    Run("console('survey')");  // through the link helper: no shell
    EXPECT_TRUE(log.Contains("survey.url"));
  }
  EXPECT_FALSE(app->quit);
  // Must be in place before SHUTDOWN runs, or the settings would be written to the real user's
  // folder.
  EngineTest::ScopedUserFolder home;  // the settings are saved on the way out
  Run("console('SHUTDOWN')");
  EXPECT_TRUE(app->quit);
}

// CURSOR run by console makes the list's section the held item; the held
// item must still be there once console has returned.
TEST_F(ScriptDialogFunctions, AnItemHeldThroughConsoleOutlivesTheCall) {
  KelFile& scene = MakeScene("room", {"lamp"});
  StartGame();
  ScreenSelect& screens = *menu->player->mScreenSelect;
  auto record = std::make_unique<ScreenRecord>("ROOM", "");
  auto screenScene = std::make_unique<KelFile>(app.get(), "room", false);
  KelObject& lamp = AddObject(*screenScene, "lamp", FrameRect{0, 0, 4, 4});
  // The position the scene loaded for the lamp, distinct from the 300 set later, so the return at
  // the end can be told from no movement at all.
  lamp.loadX = 30;
  lamp.loadY = 40;
  record->scene = std::move(screenScene);
  screens.screens.Append(std::move(record));
  screens.currentScreen = 0;
  SetScriptContext(&scene, nullptr);

  Run("console('CURSOR=lamp')");
  // Stops the test here on null, because the lines below go through this pointer.
  ASSERT_NE(screens.heldItem, nullptr);
  Run("console('SET=LATER')");  // a later list, with a section of its own
  // The second list must not replace or destroy what the first one left held. If the held item
  // lived only as long as its own console call, this read would reach freed memory.
  EXPECT_EQ(screens.heldItem->heldObject, &lamp);
  lamp.x = 300;
  lamp.y = 300;
  EXPECT_TRUE(screens.ClearHeldItem());  // as a right click drops it
  EXPECT_EQ(screens.heldItem, nullptr);
  EXPECT_FLOAT_EQ(lamp.x, 30);  // the lamp went back where the scene put it
  EXPECT_FLOAT_EQ(lamp.y, 40);
}

TEST_F(ScriptDialogFunctions, DoModalAndEndModal) {
  KelFile& scene = MakeScene("room", {"button"});
  KelFile& dialogScene = MakeScene("confirm", {"ok"});
  struct Request {
    std::string name;
    bool modal, flag;
  };
  std::vector<Request> opened;
  std::vector<std::pair<std::string, int>> ended;
  ScriptDialogOperations dialogs;
  dialogs.doModal = [&](const std::string& name, bool modal, bool flag) {
    opened.push_back({name, modal, flag});
    // Leaves a different context behind, as a running dialog would. Without this line the later
    // checks on ScriptScene and ScriptObject would pass even if domodal restored nothing.
    SetScriptContext(&dialogScene, nullptr);  // the dialog's own events run
    // 7 is just a value that differs from 0, so a modal result can be told from the 0 of a dialog
    // that does not wait.
    return modal ? 7 : 0;
  };
  dialogs.endModal = [&](const std::string& name, int result) {
    ended.emplace_back(name, result);
    return true;
  };
  SetScriptDialogOperations(dialogs);
  SetScriptContext(&scene, scene.objects[0].get());

  struct Row {
    const char* call;
    bool modal, flag;
    int result;
  };
  // The second argument selects modal and the third is the flag; both count as true when left out
  // or not a number. 0.5 also counts as true, so the value is compared with 0 before any fraction
  // is cut off.
  const Row rows[] = {
      {"domodal('confirm')", true, true, 7},          {"domodal('confirm', 0)", false, true, 0},
      {"domodal('confirm', 0, 0)", false, false, 0},  {"domodal('confirm', 'no', 2)", true, true, 7},
      {"domodal('confirm', 0.5, 0)", true, false, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    opened.clear();
    EXPECT_EQ(Number(row.call), row.result);
    EXPECT_EQ(Text(std::string("math.type(") + row.call + ")"), "integer");
    // Two, because the call text runs twice: once inside Number and once inside Text.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].name, "confirm");
    EXPECT_EQ(opened[0].modal, row.modal);
    EXPECT_EQ(opened[0].flag, row.flag);
    EXPECT_EQ(ScriptScene(), &scene);
    EXPECT_EQ(ScriptObject(), scene.objects[0].get());
  }

  Run("endmodal('confirm', 2.9) endmodal('confirm') endmodal(nil, 1) endmodal('Other', -1)");
  // Two of the four calls arrive: the one without a result and the one without a name are dropped.
  // 2.9 is cut to 2, and a negative result passes unchanged.
  EXPECT_EQ(ended, (std::vector<std::pair<std::string, int>>{{"confirm", 2}, {"Other", -1}}));

  // With the real dialog stack a non-modal dialog opens at once and answers
  // 0; endmodal finds it by its scene name and closes it.
  SetScriptDialogOperations(DefaultScriptDialogOperations());
  EXPECT_EQ(Number("domodal('confirm', 0)"), 0);
  // The answer 0 alone would not show that a dialog opened, so the stack is checked before
  // endmodal has to find it.
  ASSERT_EQ(DialogModal::Stack().size(), 1u);
  Run("endmodal('confirm', 1)");
  EXPECT_TRUE(DialogModal::Stack().empty());
  // Closing takes the dialog off the stack but keeps it in a second list, so code still running
  // inside it does not lose its object. DeleteClosedDialogs then frees it.
  EXPECT_EQ(DialogModal::ClosedDialogCount(), 1u);
  DialogModal::DeleteClosedDialogs();
}

TEST_F(ScriptDialogFunctions, CursorAsksTheBoard) {
  app->CreateBoard();
  // Object 1 is the hand. Asking for it and not for the first object shows that the name was
  // really looked up.
  KelFile& cursors = MakeScene("cursors", {"cursor", "hand"});
  app->board->cursorsScene = &cursors;
  Run("cursor('HAND')");
  EXPECT_EQ(app->board->requestedCursor, cursors.objects[1].get());
  Run("cursor()");
  // A call without a name leaves the earlier request standing and does not fall back to the plain
  // cursor.
  EXPECT_EQ(app->board->requestedCursor, cursors.objects[1].get());
}
