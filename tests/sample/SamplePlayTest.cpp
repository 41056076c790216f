// The sample story played as a player would: frames drawn by the real
// drawing from the built game folder, and mouse presses and releases through
// the Player. From the keeper's cottage into the shelf's close-up, where the
// oil is taken, and back by its close button, the key picked up, to the
// lighthouse gate through the fade, and the key applied to the door; hints
// asked for on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameLink.h"
#include "app/Intro.h"
#include "app/MainMenu.h"
#include "app/ScriptBridge.h"
#include "app/VideoLibraryClip.h"
#include "framework/video/VideoClip.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "scene/StoryLink.h"
#include "tests/support/SampleGameSupport.h"

using namespace Engine;

namespace {

class SamplePlay : public EngineTest::SampleGameTest {
 protected:
  void SetUp() override {
    SampleGameTest::SetUp();
    MakePlayer();
    // What the videos ask of the game: its screens and their INIT actions.
    link = std::make_unique<StoryLink>(menu.get());
    SetGameLink(link.get());
  }
  void TearDown() override {
    SetGameLink(nullptr);
    SampleGameTest::TearDown();
  }

  // The intro over the first screen, played to its end in long frames.
  void PlayIntro() {
    for (int frame = 0; frame < 200 && player->mIntro; ++frame) {
      player->Update(10.0f);
      player->Draw(*g);
      g->EndFrame();
    }
  }
  KelObject* Object(const char* screen, const char* name) {
    ScreenRecord* record = Record(screen);
    return record ? record->scene->FindObject(name) : nullptr;
  }
  bool Flag(const std::string& name) const { return EngineTest::HasFlag(*player, name); }
  std::string Current() {
    ScreenRecord* record = Screens().CurrentRecord();
    return record ? record->name : std::string();
  }

  // The surf's rectangle on the screen after a second of play in tenths of
  // a second, each frame drawn once the video's worker has decoded it.
  std::vector<uint32_t> SurfAfterASecond() {
    KelObject* surf = Object("LIGHTHOUSE_GATE", "VIDEO_surf");
    for (int frame = 0; frame < 10; ++frame) {
      player->Update(10.0f);
      auto* clip = surf && surf->video ? dynamic_cast<VideoLibraryClip*>(surf->video->GetClip()) : nullptr;
      if (clip) {
        EXPECT_TRUE(clip->Clip().WaitForDecoder(10000));
      }
      player->Draw(*g);
      g->EndFrame();
    }
    const SDL_Rect area{420 - 64, 660 - 40, 128, 80};
    std::vector<uint32_t> pixels(size_t(area.w) * area.h);
    SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), area.w * 4);
    return pixels;
  }
  // The surf rolls: it plays, and a second later shows another picture.
  void ExpectTheSurfRolls() {
    KelObject* surf = Object("LIGHTHOUSE_GATE", "VIDEO_surf");
    ASSERT_NE(surf, nullptr);
    const std::vector<uint32_t> before = SurfAfterASecond();
    ASSERT_TRUE(surf->video);
    EXPECT_TRUE(surf->video->HasClip());
    EXPECT_FALSE(surf->video->IsClipPaused());
    EXPECT_NE(SurfAfterASecond(), before);
  }

  std::unique_ptr<StoryLink> link;
};

TEST_F(SamplePlay, FromTheCottageThroughTheShelfToTheOpenGate) {
  player->StartGame(true, false);
  ASSERT_TRUE(player->mScreenSelect);
  // The story itself enters its first screen, the cottage, and opens with
  // its intro over it; the intro plays to its end.
  EXPECT_EQ(Current(), "KEEPER_COTTAGE");
  ASSERT_TRUE(player->mIntro);
  PlayIntro();
  ASSERT_FALSE(player->mIntro);
  EXPECT_TRUE(Flag("INTRO_SEEN"));
  EXPECT_EQ(Current(), "KEEPER_COTTAGE");
  Frame();
  EXPECT_EQ(Screens().guiPanel->name, "gui_panel");
  EXPECT_TRUE(Screens().guiPanel->loaded);

  // The first hint points at the key by the lamp.
  Screens().HandleCommand("hint", "");
  EXPECT_TRUE(Object("KEEPER_COTTAGE", "keeper_key")->hint);
  EXPECT_EQ(player->mUsedHints, 1);
  Frame();  // the sample sets no recharge time: the meter is full again
  EXPECT_EQ(player->fHint, 1.0f);

  // The shelf door opens the close-up, which grows from the door.
  Click(200, 300);
  EXPECT_EQ(Current(), "COTTAGE_SHELF");
  EXPECT_FALSE(Object("KEEPER_COTTAGE", "keeper_key")->hint);  // a press takes the marks away
  EXPECT_EQ(Screens().zoomOriginX, 200);
  EXPECT_EQ(Screens().zoomOriginY, 300);
  ASSERT_TRUE(FramesUntil([&] { return Screens().zoomProgress >= 1.0f; }));
  Frame();
  KelFile* frame = app->GetScene("frame_big");
  EXPECT_EQ(Screens().closeObject, frame->FindObject("close"));

  // Inside, the hint is the logbook, then the oil; with both there is
  // nothing left to do here.
  Screens().HandleCommand("hint", "");
  EXPECT_TRUE(Object("COTTAGE_SHELF", "logbook")->hint);
  Frame();
  Click(600, 420);
  EXPECT_EQ(app->GetString("BLACKBARTEXT"), "TIP_LOGBOOK");
  EXPECT_TRUE(Flag("LOGBOOK_READ"));
  Screens().HandleCommand("hint", "");
  EXPECT_TRUE(Object("COTTAGE_SHELF", "lamp_oil")->hint);
  Frame();
  Click(800, 412);
  EXPECT_TRUE(Flag("LAMP_OIL_FOUND"));
  ASSERT_EQ(player->mItems.back().name, "lamp_oil");
  EXPECT_EQ(player->mItems.back().count, 0);

  // The close button on the frame's top right corner leaves the close-up
  // once it has zoomed out.
  player->MouseMove(1003, 144);
  Frame();
  EXPECT_TRUE(Screens().closeHighlighted);
  player->MouseDown(1003, 144, 1);
  EXPECT_TRUE(Screens().closePressed);
  player->MouseUp(1003, 144, 1);
  EXPECT_TRUE(Screens().zoomLeaving);
  ASSERT_TRUE(FramesUntil([&] { return Current() == "KEEPER_COTTAGE"; }));
  EXPECT_EQ(Screens().blackAlpha, 0);  // a close-up comes and goes without the black

  // The key.
  Click(760, 560);
  EXPECT_TRUE(Flag("KEEPER_KEY_FOUND"));
  ASSERT_EQ(player->mItems.back().name, "keeper_key");
  EXPECT_EQ(player->mItems.back().count, 0);

  // Nothing is left in the cottage: the hint is the gate, offered as a
  // teleport the panel shows.
  Frame();
  Screens().HandleCommand("hint", "");
  EXPECT_EQ(app->GetString("TELEPORT"), "LIGHTHOUSE_GATE");
  EXPECT_EQ(GetScriptNumber("teleport_offered"), 1);
  EXPECT_EQ(player->fHint, 1.0f);  // an offer does not use the hint up

  // The path: through black to the gate.
  Click(1180, 620);
  EXPECT_EQ(Current(), "KEEPER_COTTAGE");
  EXPECT_EQ(Screens().pendingScreen, Screens().screens.IndexOfName("LIGHTHOUSE_GATE"));
  ASSERT_TRUE(FramesUntil([&] { return Current() == "LIGHTHOUSE_GATE"; }));
  EXPECT_EQ(Screens().blackAlpha, 255);
  EXPECT_EQ(app->GetString("BLACKBARTEXT"), "TIP_GATE_LOCKED");
  ASSERT_TRUE(FramesUntil([&] { return Screens().blackAlpha == 0; }));

  // Here the hint is the door, for the key in the inventory: asked for with
  // the panel's help button, whose script passes "hint" on.
  const int usedHints = player->mUsedHints;
  Click(1300, 738);
  EXPECT_TRUE(Object("LIGHTHOUSE_GATE", "lighthouse_door")->hint);
  EXPECT_EQ(player->mUsedHints, usedHints + 1);

  // The key, taken from the inventory, opens the door.
  Screens().HandleCommand("item", "keeper_key");
  ASSERT_NE(Screens().heldItem, nullptr);
  Click(683, 420);
  EXPECT_TRUE(Flag("DOOR_UNLOCKED"));
  EXPECT_EQ(Screens().heldItem, nullptr);
  EXPECT_TRUE(Object("LIGHTHOUSE_GATE", "lighthouse_door")->hidden ||
              (Object("LIGHTHOUSE_GATE", "lighthouse_door")->state & KelObject::kFadingOut));
  EXPECT_FALSE(Object("LIGHTHOUSE_GATE", "lighthouse_door_open")->hidden);
  EXPECT_TRUE(Screens().dirty);
  // The change to the gate saved the game into the player's profile: the
  // key had been taken since the game began.
  EXPECT_TRUE(std::filesystem::exists(userFolder.Path() + "/Brisk Heron Works/LighthouseKey/0.profile"));

  // The hint now shows the way in.
  Frame();
  Screens().HandleCommand("hint", "");
  EXPECT_TRUE(Object("LIGHTHOUSE_GATE", "lighthouse_door_open")->hint);
}

// The keeper's room, a screen whose play is written in Lua, entered by the
// cottage's blue door: the mouse reaches its script, which puts the lamp out,
// and its own door leads back.
TEST_F(SamplePlay, TheBlueDoorLeadsIntoTheKeepersRoomAndBack) {
  player->StartGame(true, false);
  ASSERT_TRUE(player->mScreenSelect);
  PlayIntro();
  ASSERT_FALSE(player->mIntro);
  ASSERT_EQ(Current(), "KEEPER_COTTAGE");

  Click(1000, 440);
  EXPECT_EQ(Screens().pendingScreen, Screens().screens.IndexOfName("LIGHTHOUSE"));
  ASSERT_TRUE(FramesUntil([&] { return Current() == "LIGHTHOUSE" && Screens().blackAlpha == 0; }));
  EXPECT_TRUE(Flag("LIGHTHOUSE_VISITED"));
  EXPECT_EQ(GetScriptNumber("lamp_lit"), 1);

  Click(1000, 300);
  EXPECT_EQ(GetScriptNumber("lamp_lit"), 0);
  KelObject* lamp = Object("LIGHTHOUSE", "lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_LT(lamp->alpha, 255);

  const float knocks = GetScriptNumber("door_knocks");
  Click(200, 410);
  EXPECT_EQ(GetScriptNumber("door_knocks"), knocks + 1);
  ASSERT_TRUE(FramesUntil([&] { return Current() == "KEEPER_COTTAGE"; }));
}

// The cursor tells what a thing under the mouse is: the hand over the key to
// take, the magnifier over the shelf that opens as a close-up, the arrows
// over the ways out, the plain arrow elsewhere.
TEST_F(SamplePlay, TheCursorShowsWhatTheMouseIsOver) {
  player->StartGame(true, false);
  PlayIntro();
  KelFile* cursors = app->GetScene("cursors");
  struct Row {
    int x, y;
    const char* cursor;  // none: the plain arrow
  };
  const Row rows[] = {
      {760, 560, "hand"}, {200, 300, "magnify"}, {1180, 620, "right"}, {1000, 440, "up"}, {600, 200, nullptr}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cursor ? row.cursor : "arrow");
    player->MouseMove(row.x, row.y);
    Frame();
    Frame();
    EXPECT_EQ(Screens().cursorObject, row.cursor ? cursors->FindObject(row.cursor) : nullptr);
  }
}

// An item taken from its slot goes back by a click on the same slot, as by a
// right click: a way to put it back, not a use that found nothing.
TEST_F(SamplePlay, AnItemGoesBackToItsSlotWithoutAMessage) {
  player->StartGame(true, false);
  PlayIntro();
  Click(420, 600);                                                                     // the note: a tip in the bar
  Click(760, 560);                                                                     // the key, into the first slot
  ASSERT_TRUE(player->RunCommand(13, "KEEPER_KEY", nullptr, nullptr, nullptr, true));  // IFHAVE
  Frame();
  const std::string bar = app->GetString("BAR_TEXT");
  ASSERT_EQ(bar, app->GetString("TIP_KEEPER_NOTE"));

  for (int button : {-1, 1}) {
    SCOPED_TRACE(button == -1 ? "by a right click" : "by a click on its slot");
    Click(60, 743);
    ASSERT_NE(Screens().heldItem, nullptr);
    EXPECT_EQ(Screens().heldItem->name, "keeper_key");
    Engine::SetScriptNumber("mx", 60);
    Engine::SetScriptNumber("my", 743);
    player->MouseMove(60, 743);
    Frame();
    player->MouseDown(60, 743, button);
    player->MouseUp(60, 743, 1);
    Frame();
    EXPECT_EQ(Screens().heldItem, nullptr);
    EXPECT_EQ(app->GetString("BAR_TEXT"), bar);
    EXPECT_TRUE(player->RunCommand(13, "KEEPER_KEY", nullptr, nullptr, nullptr, true));
  }
}

// The surf in front of the gate is a looping video that the gate starts
// when it is entered: after the walk from the cottage, which stops every
// scene's video, and when a saved game goes on at the gate.
TEST_F(SamplePlay, TheSurfRollsAtTheGateOfANewAndOfAContinuedGame) {
  player->StartGame(true, false);
  PlayIntro();
  Click(760, 560);  // the key: the walk to the gate then saves the game
  Click(1180, 620);
  ASSERT_TRUE(FramesUntil([&] { return Current() == "LIGHTHOUSE_GATE" && Screens().blackAlpha == 0; }));
  ExpectTheSurfRolls();

  menu->player.reset();
  menu->player = std::make_unique<Player>(app.get(), menu.get());
  player = menu->player.get();
  player->StartGame(true, false);
  menu->ScanProfiles();
  ASSERT_TRUE(menu->LoadProfile(menu->playerName));
  ASSERT_EQ(Current(), "LIGHTHOUSE_GATE");
  ASSERT_TRUE(FramesUntil([&] { return Screens().blackAlpha == 0; }));
  ExpectTheSurfRolls();
}

}  // namespace
