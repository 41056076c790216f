// The sample story's interface and its end, played through the Player with
// frames drawn by the real drawing: the panel puts the carried items into
// its slots and shows the tips' text, a slot puts its item on the cursor,
// the band above the panel leads back, and the oil poured into the lamp ends
// the story with the closing dialog and a return to the title that counts
// the game as played to its end. The script function domodal is stood in
// for: it notes the dialog and answers at once, as the dialog's button would.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "app/ScriptBridge.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "tests/support/SampleGameSupport.h"

using namespace Engine;

namespace {

std::vector<std::string> dialogsOpened;

int LuaDoModal(lua_State* state) {
  dialogsOpened.push_back(luaL_checkstring(state, 1));
  lua_pushinteger(state, 1);
  return 1;
}

class SampleEndingTest : public EngineTest::SampleGameTest {
 protected:
  void SetUp() override {
    SampleGameTest::SetUp();
    MakePlayer();
    lua_register(ScriptState(), "domodal", LuaDoModal);
    dialogsOpened.clear();
    player->StartGame(true, false);
    player->RunCommand(83, "", nullptr, nullptr, nullptr, false);  // INTROSTOP: no intro here
    ASSERT_TRUE(FramesUntil([&] { return !player->mIntro; }));
  }

  KelObject* Inventory(const char* name) { return Screens().inventoryScene->FindObject(name); }
  bool GoTo(const char* screen) {
    const int index = Screens().screens.IndexOfName(screen);
    Screens().ChangeScreen(index);
    return FramesUntil([&] { return Screens().currentScreen == index && Screens().blackAlpha == 0; });
  }
};

}  // namespace

TEST_F(SampleEndingTest, ThePanelShowsTheCarriedItemsInItsSlotsAndTheTipsText) {
  ASSERT_TRUE(GoTo("KEEPER_COTTAGE"));
  KelObject* key = Inventory("keeper_key");
  KelObject* oil = Inventory("lamp_oil");
  ASSERT_TRUE(key && oil);
  EXPECT_TRUE(key->overlay && oil->overlay) << "the inventory is drawn in the second pass, with the overlays";
  Frame();
  EXPECT_TRUE(key->hidden);
  EXPECT_TRUE(oil->hidden);

  player->AddToInventory("LAMP_OIL");
  player->AddToInventory("KEEPER_KEY");
  Frame();
  EXPECT_FALSE(oil->hidden);
  EXPECT_FALSE(key->hidden);
  EXPECT_EQ(oil->x, 60);  // in the order they were found
  EXPECT_EQ(key->x, 130);
  EXPECT_EQ(key->y, 743);

  // The second slot puts the key on the cursor; pressed again, it goes back.
  Click(130, 743);
  ASSERT_NE(Screens().heldItem, nullptr);
  EXPECT_EQ(Screens().heldItem->name, "keeper_key");
  Click(130, 743);
  EXPECT_EQ(Screens().heldItem, nullptr);

  // Used up, the oil leaves its slot to the key.
  player->RunCommand(30, "LAMP_OIL", nullptr, nullptr, nullptr, false);  // REMOVE
  Frame();
  EXPECT_TRUE(oil->hidden);
  EXPECT_EQ(key->x, 60);

  // The bar shows the text of the tip whose key the message bar holds.
  Click(420, 600);
  EXPECT_EQ(app->GetString("BLACKBARTEXT"), "TIP_KEEPER_NOTE");
  EXPECT_EQ(app->GetString("BAR_TEXT"), app->GetString("TIP_KEEPER_NOTE"));
  ASSERT_FALSE(app->GetString("BAR_TEXT").empty());
}

TEST_F(SampleEndingTest, TheOilLightsTheLampAndTheStoryEndsAtTheTitle) {
  ASSERT_TRUE(GoTo("LAMP_ROOM"));
  KelFile& room = *Screens().CurrentRecord()->scene;
  EXPECT_TRUE(room.FindObject("lamp_beam")->hidden);
  EXPECT_TRUE(room.FindObject("lamp_flame")->hidden);
  Click(683, 420);
  EXPECT_EQ(app->GetString("BLACKBARTEXT"), "TIP_LAMP_DRY");

  player->AddToInventory("LAMP_OIL");
  Frame();
  Click(60, 743);
  ASSERT_NE(Screens().heldItem, nullptr);
  Click(683, 420);
  EXPECT_EQ(Screens().heldItem, nullptr);
  EXPECT_FALSE(room.FindObject("lamp_beam")->hidden);
  EXPECT_FALSE(room.FindObject("lamp_flame")->hidden);
  EXPECT_EQ(app->GetString("BLACKBARTEXT"), "TIP_LAMP_LIT");
  EXPECT_FALSE(player->RunCommand(13, "LAMP_OIL", nullptr, nullptr, nullptr, false));  // IFHAVE
  EXPECT_TRUE(dialogsOpened.empty()) << "the ending waits for the lamp to be seen burning";

  // Three seconds later the closing dialog, then the way back to the title.
  for (int frame = 0; frame < 40 && dialogsOpened.empty(); ++frame) player->Update(10.0f);
  EXPECT_EQ(dialogsOpened, std::vector<std::string>{"ending"});
  EXPECT_TRUE(menu->returnRequest);
  EXPECT_TRUE(menu->currentProfile.bRestart);
}

TEST_F(SampleEndingTest, TheBandAboveThePanelLeadsBackWhereThePlayerCameFrom) {
  ASSERT_TRUE(GoTo("LIGHTHOUSE_GATE"));
  Click(683, 600);  // the sea: nothing there
  EXPECT_EQ(Screens().CurrentRecord()->name, "LIGHTHOUSE_GATE");
  Click(683, 700);
  const int cottage = Screens().screens.IndexOfName("KEEPER_COTTAGE");
  EXPECT_TRUE(FramesUntil([&] { return Screens().currentScreen == cottage; }));
}
