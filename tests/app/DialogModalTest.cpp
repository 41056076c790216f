// Dialogs: the fade, modal dialogs running frames of the whole program,
// nesting, the quit, non-modal dialogs and their deletion, and the input the
// top dialog gets from the title screen.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "app/DialogModal.h"
#include "app/Intro.h"
#include "app/ScriptBridge.h"
#include "scene/Player.h"
#include "tests/support/MenuTestSupport.h"

using namespace Engine;

namespace {

EngineTest::MenuTest* current = nullptr;

// Script-side stand-ins for the dialog functions and a few probes.
int LuaDoModal(lua_State* state) {
  const char* sceneName = luaL_checkstring(state, 1);
  bool modal = lua_isnoneornil(state, 2) || lua_toboolean(state, 2);
  lua_pushinteger(state, DialogModal::DoModal(sceneName, modal, true));
  return 1;
}
int LuaEndModal(lua_State* state) {
  DialogModal::EndModal(luaL_checkstring(state, 1), static_cast<int>(luaL_checkinteger(state, 2)));
  return 0;
}
int LuaQuit(lua_State*) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  return 0;
}
int LuaClosedCount(lua_State* state) {
  lua_pushinteger(state, static_cast<lua_Integer>(DialogModal::ClosedDialogCount()));
  return 1;
}

class DialogTest : public EngineTest::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    current = this;
    App();
    lua_register(ScriptState(), "test_domodal", LuaDoModal);
    lua_register(ScriptState(), "test_endmodal", LuaEndModal);
    lua_register(ScriptState(), "test_quit", LuaQuit);
    lua_register(ScriptState(), "test_closedcount", LuaClosedCount);
  }
  void TearDown() override {
    current = nullptr;
    MenuTest::TearDown();
  }

  // A dialog scene whose every update runs the given Lua with its own frame
  // number in f (from 1).
  void WriteDialog(const std::string& sceneName, const std::string& onUpdate) {
    WriteScene(sceneName, R"(<object><properties name="button" x="0" y="0"/><frame w="1" h="1"/></object>)");
    WriteScript(sceneName, "class_" + sceneName + " = {}\n" + sceneName + "_frames = 0\n" + sceneName +
                               "_presses = 0\n" + sceneName + "_releases = 0\n" + sceneName + "_destroyed = 0\n" +
                               "function class_" + sceneName + "._update()\n  " + sceneName + "_frames = " + sceneName +
                               "_frames + 1\n  local f = " + sceneName + "_frames\n  " + onUpdate + "\nend\n" +
                               "function class_" + sceneName + "._mousedown() " + sceneName +
                               "_presses = " + sceneName + "_presses + 1 end\n" + "function class_" + sceneName +
                               "._mouseup() " + sceneName + "_releases = " + sceneName + "_releases + 1 end\n" +
                               "function class_" + sceneName + "._destroy() " + sceneName +
                               "_destroyed = " + sceneName + "_destroyed + 1 end\n");
  }
};

}  // namespace

TEST_F(DialogTest, FadesInAndOutInHalfASecondEachWay) {
  WriteDialog("box", "");
  DialogModal box(&App(), "box", true, true);
  EXPECT_EQ(box.fade, 0);
  EXPECT_EQ(box.result, -1);
  // 3.125 hundredths a frame: a step of 1/16, 16 frames each way.
  for (int i = 1; i <= 8; ++i) box.Update(3.125f);
  EXPECT_NEAR(box.fade, 0.5f, 1e-6);
  for (int i = 9; i <= 16; ++i) box.Update(3.125f);
  EXPECT_EQ(box.fade, 1);
  box.Update(3.125f);
  EXPECT_EQ(box.fade, 1);
  EXPECT_EQ(Eval("box_frames"), 17);  // the scene updates every frame

  box.pendingResult = 4;
  EXPECT_TRUE(box.IsClosing());
  for (int i = 1; i < 16; ++i) box.Update(3.125f);
  EXPECT_EQ(box.result, -1);
  EXPECT_GT(box.fade, 0);
  box.Update(3.125f);
  EXPECT_EQ(box.result, 4);
  EXPECT_EQ(box.fade, 0);
}

TEST_F(DialogTest, ClosedDuringItsFadeInFadesOutFromWhereItStands) {
  WriteDialog("box", "");
  DialogModal box(&App(), "box", true, true);
  for (int i = 0; i < 4; ++i) box.Update(3.125f);
  box.pendingResult = 1;
  for (int i = 0; i < 3; ++i) box.Update(3.125f);
  EXPECT_EQ(box.result, -1);
  box.Update(3.125f);
  EXPECT_EQ(box.result, 1);

  // Closed before its first update: finished by that update.
  DialogModal quick(&App(), "box", true, true);
  quick.pendingResult = 2;
  quick.Update(1);
  EXPECT_EQ(quick.result, 2);
}

TEST_F(DialogTest, ModalDialogRunsFramesUntilItsScriptClosesIt) {
  WriteDialog("confirm", "if f == 3 then test_endmodal('confirm', 7) end");
  EnableFrames();
  Menu();
  EXPECT_FALSE(DialogModal::IsModalOpen());
  const int before = host->frames;
  EXPECT_EQ(DialogModal::DoModal("confirm", true, true), 7);
  // Closed in its third frame, then about half a second of fade at 1.6 a frame.
  EXPECT_GT(host->frames - before, 3);
  EXPECT_TRUE(DialogModal::Stack().empty());
  EXPECT_FALSE(DialogModal::IsModalOpen());
  EXPECT_EQ(Eval("confirm_destroyed"), 1);
  EXPECT_EQ(DialogModal::NestingDepth(), 0);
}

// A dialog whose own "_init" calls endmodal, through the script functions:
// the result is kept although the dialog was not on the stack yet, so the
// dialog closes and the script that opened it goes on.
TEST_F(DialogTest, EndModalFromTheDialogsOwnInitIsHonoured) {
  WriteDialog("quick", "");
  // A dialog left open would block the test: after 200 frames it quits instead.
  WriteScript("quick",
              "class_quick = {} quick_destroyed = 0 quick_frames = 0\n"
              "function class_quick._init() endmodal('quick', 3) end\n"
              "function class_quick._update() quick_frames = quick_frames + 1\n"
              "  if quick_frames == 200 then test_quit() end end\n"
              "function class_quick._destroy() quick_destroyed = quick_destroyed + 1 end\n");
  EnableFrames();
  Menu();
  struct Row {
    const char* call;
    int result;
  } rows[] = {{"r = domodal('quick')", 3}, {"r = domodal('quick', 0)", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    ASSERT_TRUE(RunScriptString(std::string("quick_destroyed = 0 ") + row.call));
    EXPECT_EQ(Eval("r"), row.result);
    EXPECT_TRUE(DialogModal::Stack().empty());
    EXPECT_FALSE(DialogModal::IsModalOpen());
    ASSERT_TRUE(Frame());  // a closed non-modal dialog goes at the menu's next update
    EXPECT_EQ(DialogModal::ClosedDialogCount(), 0u);
    EXPECT_EQ(Eval("quick_destroyed"), 1);
  }
}

TEST_F(DialogTest, NestedDialogsReturnInnermostFirst) {
  WriteDialog("outer",
              "if f == 2 then order = (order or '') .. 'inner=' .. test_domodal('inner') .. ' ' "
              "outer_after_inner = outer_frames end "
              "if f == 4 then test_endmodal('outer', 9) end");
  WriteDialog("inner", "if f == 3 then test_endmodal('inner', 5) end");
  EnableFrames();
  Menu();
  int result = DialogModal::DoModal("outer", true, true);
  RunScriptString("order = order .. 'outer=' .. " + std::to_string(result));
  EXPECT_EQ(Text("order"), "inner=5 outer=9");
  // While the inner dialog was on top the outer one was not updated.
  EXPECT_EQ(Eval("outer_after_inner"), 2);
  EXPECT_GT(Eval("inner_frames"), 3);
  EXPECT_EQ(Eval("inner_destroyed + outer_destroyed"), 2);
}

TEST_F(DialogTest, QuitDuringADialogAnswersMinusOneAndEndsTheProgram) {
  WriteDialog("confirm", "if f == 2 then test_quit() end");
  EnableFrames();
  Menu();
  EXPECT_EQ(DialogModal::DoModal("confirm", true, true), -1);
  EXPECT_TRUE(DialogModal::Stack().empty());
  EXPECT_FALSE(Frame());  // the program's own loop ends as well
}

TEST_F(DialogTest, NonModalDialogReturnsAtOnceAndGoesWithoutFade) {
  WriteDialog("note", "");
  Menu();
  EXPECT_EQ(DialogModal::DoModal("note", false, true), 0);
  ASSERT_EQ(DialogModal::Stack().size(), 1u);
  EXPECT_FALSE(DialogModal::IsModalOpen());
  Menu().Update(2);
  EXPECT_GT(DialogModal::Top()->fade, 0);
  EXPECT_FALSE(DialogModal::EndModal("Note", 1));  // names are exact
  EXPECT_TRUE(DialogModal::EndModal("note", 1));
  EXPECT_TRUE(DialogModal::Stack().empty());
  EXPECT_EQ(DialogModal::ClosedDialogCount(), 1u);
  EXPECT_EQ(Eval("note_destroyed"), 0);
  Menu().Update(2);
  EXPECT_EQ(DialogModal::ClosedDialogCount(), 0u);
  EXPECT_EQ(Eval("note_destroyed"), 1);
}

TEST_F(DialogTest, ClosedDialogWaitsForTheOutermostFrameToBeDeleted) {
  // The note's own script closes it and then opens a modal dialog: the note's
  // script is still running while the modal dialog's frames run.
  WriteDialog("note", "if f == 1 then test_endmodal('note', 1) note_result = test_domodal('confirm') end");
  WriteDialog("confirm",
              "closed_seen = math.max(closed_seen or 0, test_closedcount()) "
              "if f == 3 then test_endmodal('confirm', 2) end");
  EnableFrames();
  Menu();
  DialogModal::DoModal("note", false, true);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(Eval("note_result"), 2);
  EXPECT_EQ(Eval("closed_seen"), 1);  // kept through the nested frames
  EXPECT_EQ(Eval("note_destroyed"), 0);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(Eval("note_destroyed"), 1);
  EXPECT_EQ(DialogModal::ClosedDialogCount(), 0u);
}

TEST_F(DialogTest, TopDialogTakesTheMouseAndNoPressesWhileClosing) {
  WriteDialog("confirm", "");
  WriteDialog("under", "");
  Menu();
  DialogModal::DoModal("under", false, true);
  DialogModal::DoModal("confirm", false, true);
  Menu().MouseDown(0, 0, 1);
  Menu().MouseUp(0, 0, 0);
  EXPECT_EQ(Eval("confirm_presses"), 1);
  EXPECT_EQ(Eval("confirm_releases"), 1);
  EXPECT_EQ(Eval("under_presses"), 0);

  DialogModal::Top()->pendingResult = 1;  // fading out
  Menu().MouseDown(0, 0, 1);
  Menu().MouseUp(0, 0, 0);
  EXPECT_EQ(Eval("confirm_presses"), 1);
  EXPECT_EQ(Eval("confirm_releases"), 2);
  EXPECT_EQ(Eval("mainmenu_presses or 0"), 0);
}

// The in-game menu opened with Escape during a full-screen cut-scene: the
// dialog on top takes the mouse, the video only once no dialog is open.
TEST_F(DialogTest, TheDialogTakesTheMouseBeforeAPlayingCutScene) {
  WriteDialog("confirm", "");
  Menu().player = std::make_unique<Player>(&App(), &Menu());
  struct CountingVideo : Intro {
    CountingVideo() : Intro("clip", true, false, false, true) {}
    void MouseMove(int, int) override { ++inputs; }
    void MouseDown(int, int, int) override { ++inputs; }
    void MouseUp(int, int, int) override { ++inputs; }
    int inputs = 0;
  };
  auto owned = std::make_unique<CountingVideo>();
  CountingVideo* video = owned.get();
  Menu().player->mIntro = std::move(owned);
  ASSERT_EQ(Menu().player->FullScreenVideo(), video);
  DialogModal::DoModal("confirm", false, true);
  Menu().MouseMove(0, 0);
  Menu().MouseDown(0, 0, 1);
  Menu().MouseUp(0, 0, 1);
  EXPECT_EQ(Eval("confirm_presses"), 1);
  EXPECT_EQ(Eval("confirm_releases"), 1);
  EXPECT_EQ(video->inputs, 0);
  ASSERT_TRUE(DialogModal::EndModal("confirm", 0));
  DialogModal::DeleteClosedDialogs();
  Menu().MouseDown(0, 0, 1);
  Menu().MouseUp(0, 0, 1);
  EXPECT_EQ(Eval("confirm_presses"), 1);
  EXPECT_EQ(video->inputs, 2);
}

TEST_F(DialogTest, OnlyModalDialogsCountAsModal) {
  WriteDialog("note", "");
  WriteDialog("confirm",
              "if f == 1 then modal_seen = test_modal() gt_first = gt end "
              "if f == 3 then gt_third = gt test_endmodal('confirm', 0) end");
  lua_register(ScriptState(), "test_modal", [](lua_State* state) {
    lua_pushinteger(state, DialogModal::IsModalOpen() ? 1 : 0);
    return 1;
  });
  EnableFrames();
  Menu();
  DialogModal::DoModal("note", false, true);
  EXPECT_FALSE(DialogModal::IsModalOpen());
  const float before = GetScriptNumber("gt");
  ASSERT_TRUE(Frame());
  EXPECT_GT(GetScriptNumber("gt"), before);  // the game's time runs under a non-modal dialog
  DialogModal::DoModal("confirm", true, true);
  EXPECT_EQ(Eval("modal_seen"), 1);
  EXPECT_EQ(Eval("gt_first"), Eval("gt_third"));  // and stands still under a modal one
  EXPECT_FALSE(DialogModal::IsModalOpen());
  EXPECT_EQ(DialogModal::Stack().size(), 1u);  // the note is still open
}
