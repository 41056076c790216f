// The keeper's room script of the sample game, run by the real application
// from the built game folder: its log read from XML, clicks found by pixel,
// the lamp put out and lit again after a delay, the chest's action and
// command, the lamp's glow, and the lamp in the saved game.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/PropertyStore.h"
#include "app/ScriptBridge.h"
#include "app/ScriptFunctions.h"
#include "framework/Graphics.h"
#include "scene/KelFile.h"
#include "tests/support/SampleGameSupport.h"

using namespace Engine;

namespace {

// Fixture that drives the room's Lua script by clicks, events and frame updates, then reads the
// outcome back from script globals, the lamp's alpha and drawn pixels. The room and lamp pointers
// are borrowed from the app's scene and are looked up again for each test.
class SampleScriptTest : public EngineTest::SampleGameTest {
 protected:
  void SetUp() override {
    SampleGameTest::SetUp();
    room = app->GetScene("lighthouse");
    ASSERT_TRUE(room->loaded);
    lamp = room->FindObject("lamp");
    ASSERT_NE(lamp, nullptr);
  }
  // The hooks go first: a sound listener may capture a test's local variables, which are already
  // gone when this runs.
  void TearDown() override {
    SetScriptSoundEvents(nullptr);
    SetScriptGraphics(nullptr);
    SampleGameTest::TearDown();
  }
  // Stores the expression's result in the global probe_text and reads that back. Because of
  // tostring, numbers compare as text, so a log of three entries gives "3".
  std::string Text(const std::string& expression) {
    RunScriptString("probe_text = tostring(" + expression + ")");
    lua_State* L = ScriptState();
    lua_getglobal(L, "probe_text");
    std::string text = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    return text;
  }
  void Click(int x, int y) {
    SetScriptMouse(x, y, 1);
    room->MouseDown(x, y);
  }
  // Draws both passes, 0 and 1, into a cleared frame and reads one pixel after the frame ends. The
  // script has the graphics only while the room draws.
  Color DrawnAt(int x, int y) {
    SDL_RenderClear(renderer);
    SetScriptGraphics(g.get());
    room->Draw(g.get(), 0);
    room->Draw(g.get(), 1);
    g->EndFrame();
    SetScriptGraphics(nullptr);
    return PixelAt(x, y);
  }

  KelFile* room = nullptr;
  KelObject* lamp = nullptr;
};

}  // namespace

TEST_F(SampleScriptTest, TheRoomReadsItsLogAndKnowsWhatWasClicked) {
  EXPECT_EQ(Text("#keeper_log"), "3");
  EXPECT_EQ(Text("keeper_log[3]"), "Left the key beside the lamp.");
  room->LoadImages();
  Click(420, 600);
  EXPECT_EQ(Text("last_clicked"), "chest");
  Click(1300, 100);  // the wall
  EXPECT_EQ(Text("last_clicked"), "");
}

TEST_F(SampleScriptTest, TheLampGoesOutAndBurnsAgain) {
  room->LoadImages();
  // Taken before the click, as the baseline for the darker pixel below.
  const Color lit = DrawnAt(1000, 215);  // above the lamp, inside its glow
  Click(1000, 280);
  EXPECT_EQ(GetScriptNumber("lamp_lit"), 0);
  EXPECT_EQ(lamp->alpha, 120);
  const Color out = DrawnAt(1000, 215);
  EXPECT_GT(lit.red, out.red + 20);
  // Time counts in hundredths of a second: 250 + 250 = 500 is five seconds. The check between the
  // two halves shows that the lamp does not relight early.
  UpdateScriptFrame(250);
  EXPECT_EQ(GetScriptNumber("lamp_lit"), 0);
  UpdateScriptFrame(250);  // five seconds after the click
  EXPECT_EQ(GetScriptNumber("lamp_lit"), 1);
  EXPECT_EQ(lamp->alpha, 255);
}

TEST_F(SampleScriptTest, TheChestOpensTheKeyShinesAndTheSeaPlays) {
  std::vector<std::string> soundEvents;
  SetScriptSoundEvents(
      [&](const std::string& kind, const std::string& name) { soundEvents.push_back(kind + " " + name); });
  KelObject* key = room->FindObject("key");
  // Stopped first, so that finding it playing afterwards proves the chest's event started it.
  key->animations[0].playing = false;
  EXPECT_TRUE(room->CallEvent("_mousedown", room->FindObject("chest"), false, KelObject::kMemoNone));
  EXPECT_EQ(GetScriptNumber("chest_open"), 1);
  EXPECT_TRUE(key->animations[0].playing);
  EXPECT_EQ(soundEvents, (std::vector<std::string>{"_open ", "music sea"}));
}

TEST_F(SampleScriptTest, TheLampIsPartOfTheSavedGame) {
  EXPECT_TRUE(room->CallEvent("_mousedown", lamp, false, KelObject::kMemoNone));
  PropertyStore saving;
  SetScriptStore(&saving);
  EXPECT_TRUE(room->CallEvent("_save", nullptr, false, KelObject::kMemoNone));
  SetScriptStore(nullptr);
  // A second store filled from the serialized text, so the value has to survive being written and
  // parsed.
  PropertyStore loading;
  ASSERT_TRUE(loading.Parse(saving.Serialize()));
  EXPECT_EQ(loading.GetNumber("LIGHTHOUSE_LAMP_OUT"), 1);

  // Lights the lamp again, so that the alpha of 120 below can only come from _load and not from
  // the earlier click.
  RunScriptString("class_lighthouse.relight()");
  EXPECT_EQ(lamp->alpha, 255);
  SetScriptStore(&loading);
  EXPECT_TRUE(room->CallEvent("_load", nullptr, false, KelObject::kMemoNone));
  SetScriptStore(nullptr);
  EXPECT_EQ(GetScriptNumber("lamp_lit"), 0);
  EXPECT_EQ(lamp->alpha, 120);
}
