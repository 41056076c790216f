// The screen manager's drawing: the view transform of the parent behind a
// close-up, of the close-up's zoom and of the camera object; the mini-game's
// layers; what a modal dialog holds back; the close-up frame with its close
// button; and the held item at the mouse.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "app/ScriptBridge.h"
#include "framework/Globals.h"
#include "scene/KelFile.h"
#include "tests/support/ImageFixtures.h"
#include "tests/support/ScreenTestSupport.h"

using namespace Engine;
using EngineTest::ScreenTest;

namespace {

// Notes the layers it is asked to draw and the view transform of its Draw.
struct RecordingPuzzle : CEventListener {
  RecordingPuzzle() : CEventListener(kBare, nullptr) {}
  void UpdateEffect(Graphics&) override { ++effects; }
  void Draw(Graphics&) override {
    ++draws;
    zoom = ViewZoom;
    panX = ViewPanX;
    panY = ViewPanY;
    enabled = ViewZoomEnabled;
  }
  void DrawOverlay(Graphics&) override { ++overlays; }
  int effects = 0, draws = 0, overlays = 0;
  float zoom = 0, panX = 0, panY = 0;
  bool enabled = false;
};

class DrawTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WriteScene("gui_panel", "");
    dir.Write("data/xml/main.xml", "<items/>");
    WriteScene("items", R"(<object><properties name="key" x="40" y="40"/><frame w="20" h="20"/></object>)");
    // The frame around close-ups; its close button at (500, 50) is opaque.
    WriteScene("frame_big",
               R"(<object><properties name="FRAME" x="400" y="300"/><frame x="0" y="0" w="8" h="8"/></object>
      <object><properties name="CLOSE" x="500" y="50"/><frame x="0" y="0" w="40" h="40"/></object>
      <object><properties name="CLOSE_HIGHLIGHT" x="500" y="50"/><frame x="0" y="0" w="40" h="40"/></object>
      <object><properties name="CLOSE_PRESSED" x="500" y="50"/><frame x="0" y="0" w="40" h="40"/></object>)");
    dir.Write("data/frame_big/frame_big.gif",
              EngineTest::EncodeGif(64, 64, std::vector<uint8_t>(64 * 64, 1), {0xFF000000u, 0xFFFFFFFFu}));
    WriteScene("shore", R"(<object><properties name="rock" x="300" y="300"/><frame w="100" h="100"/></object>)");
    WriteScene("chest", R"(<init script="PARENT=shore"/>
      <object><properties name="lid" x="320" y="240"/><frame w="640" h="480"/></object>)");
    WriteLoggingScript("chest", "_predraw _predrawnoscale");
    WriteScene("camera",
               R"(<object><properties name="#CAMERA" x="683" y="384" sx="50"/><frame w="1" h="1"/></object>)");
    Start();
    player->mDataFolder = "xml";
    player->LoadItems("main", -1);
    shore = AddScreen("shore");
    chest = AddScreen("chest");
    camera = AddScreen("camera");
    for (int screen : {shore, chest, camera}) {
      auto owned = std::make_unique<RecordingPuzzle>();
      puzzles[screen] = owned.get();
      Record(screen).puzzle = std::move(owned);
    }
    ClearEvents();
  }

  void EnterChest(float progress) {
    Screens().ChangeScreen(shore);
    Screens().ChangeScreen(chest);
    Screens().zoomOriginX = 400;
    Screens().zoomOriginY = 300;
    Screens().zoomProgress = progress;
  }

  int shore = -1, chest = -1, camera = -1;
  RecordingPuzzle* puzzles[3] = {nullptr, nullptr, nullptr};
};

struct ViewCase {
  const char* name;
  float progress;
  // The parent's layer behind the close-up.
  float parentZoom, parentPanX, parentPanY;
  // The close-up's own layer.
  float zoom, panX, panY;
  bool overlay;  // the mini-game's overlay layer is drawn
};
void PrintTo(const ViewCase& row, std::ostream* out) { *out << row.name; }

class CloseUpView : public DrawTest, public ::testing::WithParamInterface<ViewCase> {};

// A close-up of 640 by 480 growing from (400, 300).
TEST_P(CloseUpView, ParentAndCloseUpTransforms) {
  const ViewCase& row = GetParam();
  EnterChest(row.progress);
  ViewZoom = 1.3f;
  ViewPanX = -10;
  ViewPanY = -5;
  ViewZoomEnabled = false;
  DrawFrame();
  RecordingPuzzle& parent = *puzzles[shore];
  RecordingPuzzle& own = *puzzles[chest];
  ASSERT_EQ(parent.draws, 1);
  EXPECT_TRUE(parent.enabled);
  EXPECT_NEAR(parent.zoom, row.parentZoom, 1e-4);
  EXPECT_NEAR(parent.panX, row.parentPanX, 1e-3);
  EXPECT_NEAR(parent.panY, row.parentPanY, 1e-3);
  ASSERT_EQ(own.draws, 1);
  EXPECT_TRUE(own.enabled);
  EXPECT_NEAR(own.zoom, row.zoom, 1e-4);
  EXPECT_NEAR(own.panX, row.panX, std::abs(row.panX) * 1e-5 + 1e-3);
  EXPECT_NEAR(own.panY, row.panY, std::abs(row.panY) * 1e-5 + 1e-3);
  EXPECT_EQ(own.overlays, row.overlay ? 1 : 0);
  EXPECT_EQ(parent.overlays, 0);
  // The frame ends with the transform it began with.
  EXPECT_EQ(ViewZoom, 1.3f);
  EXPECT_EQ(ViewPanX, -10);
  EXPECT_EQ(ViewPanY, -5);
  EXPECT_FALSE(ViewZoomEnabled);
}

INSTANTIATE_TEST_SUITE_P(Rows, CloseUpView,
                         ::testing::Values(ViewCase{"entered", 0.005f, 1.0f, 0, 0, 0.005f, 79600, 59700, false},
                                           ViewCase{"halfway", 0.5f, 1.0497487f, -19.89950f, -14.92462f, 0.5f,
                                                    519.3970f, 270.1508f, false},
                                           ViewCase{"grown", 1.0f, 1.1f, -40, -30, 1.0f, 0, 0, true}),
                         [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

TEST_F(DrawTest, TheCameraScalesAFullScreenAroundItself) {
  Screens().ChangeScreen(camera);
  DrawFrame();
  RecordingPuzzle& puzzle = *puzzles[camera];
  EXPECT_TRUE(puzzle.enabled);
  EXPECT_FLOAT_EQ(puzzle.zoom, 2.0f);
  EXPECT_FLOAT_EQ(puzzle.panX, -341.5f);
  EXPECT_FLOAT_EQ(puzzle.panY, -192.0f);
  EXPECT_EQ(Screens().cameraObject, SceneOf(camera).FindObject("#camera"));
}

// The overlay layer of a mini-game on a full screen does not depend on
// what the last close-up left in the zoom progress.
TEST_F(DrawTest, AFullScreenAlwaysDrawsTheOverlay) {
  for (float progress : {0.0f, 0.005f, 0.7f, 1.0f}) {
    Screens().ChangeScreen(camera);
    Screens().zoomProgress = progress;
    DrawFrame();
  }
  EXPECT_EQ(puzzles[camera]->overlays, 4);
  EXPECT_EQ(puzzles[camera]->effects, 4);
}

TEST_F(DrawTest, AModalDialogHoldsBackTheCloseUpAndItsMiniGame) {
  EnterChest(1.0f);
  player->MouseMove(400, 300);
  DialogModal::openModalCount = 1;
  DrawFrame();
  EXPECT_EQ(puzzles[chest]->draws, 0);
  EXPECT_EQ(puzzles[chest]->effects, 0);
  EXPECT_EQ(puzzles[chest]->overlays, 0);
  EXPECT_EQ(puzzles[shore]->draws, 1);  // the parent behind it still shows
  EXPECT_EQ(Screens().hoveredObject, -1);
  EXPECT_EQ(Screens().closeObject, nullptr);
  EXPECT_EQ(Events(), "");
  DialogModal::openModalCount = 0;
  DrawFrame();
  EXPECT_EQ(puzzles[chest]->draws, 1);
  EXPECT_EQ(puzzles[chest]->overlays, 1);
  EXPECT_EQ(Screens().hoveredObject, 0);
  EXPECT_EQ(Screens().closeObject, app->GetScene("frame_big")->FindObject("close"));
  EXPECT_EQ(Events(), "_predrawnoscale chest, _predraw chest");
}

TEST_F(DrawTest, TheCloseButtonHighlightsAndLeavesTheCloseUp) {
  WriteSound("btn");
  EnterChest(1.0f);
  DrawFrame();
  KelFile* frame = app->GetScene("frame_big");
  // The frame sits where a 1024-wide close-up would, shifted by the wide screen.
  EXPECT_EQ(frame->offsetX, 171);
  EXPECT_EQ(frame->offsetY, 64);
  player->MouseMove(671, 114);
  EXPECT_TRUE(Screens().closeHighlighted);
  player->MouseMove(600, 114);
  EXPECT_FALSE(Screens().closeHighlighted);
  // With the panel hidden the highlight keeps its value.
  player->MouseMove(671, 114);
  Screens().panelVisible = false;
  player->MouseMove(600, 114);
  EXPECT_TRUE(Screens().closeHighlighted);
  Screens().panelVisible = true;
  Screens().closeHighlighted = false;

  Screens().MouseDown(671, 114, 1);
  EXPECT_TRUE(Screens().closePressed);
  EXPECT_TRUE(Playing("btn"));
  Screens().MouseUp(671, 114, 1);
  EXPECT_TRUE(Screens().zoomLeaving);
  Settle();
  EXPECT_EQ(Screens().currentScreen, shore);
}

// Hover, press and drawing use the one rectangle the frame drew, in either
// layout, and only while the close-up is shown: back on its full screen, the
// button's old spot is part of the scene again.
TEST_F(DrawTest, TheCloseButtonIsWhereItIsDrawnAndOnlyOnTheCloseUp) {
  WriteSound("btn");
  struct Row {
    int screenWidth;
    int closeX;  // where the frame draws the button's centre
  } rows[] = {{1366, 671}, {1024, 500}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.screenWidth);
    app->logicalWidth = row.screenWidth;
    EnterChest(1.0f);
    Screens().Update(1.0f);    // lays the panel out for this width
    Screens().blackAlpha = 0;  // no fade from entering the shore again in the way
    DrawFrame();
    ASSERT_NE(Screens().closeObject, nullptr);
    EXPECT_EQ(app->GetScene("frame_big")->offsetX, row.closeX - 500);
    player->MouseMove(row.closeX, 114);
    EXPECT_TRUE(Screens().closeHighlighted);
    player->MouseMove(row.closeX - 60, 114);
    EXPECT_FALSE(Screens().closeHighlighted);
    player->MouseMove(row.closeX, 114);
    Screens().MouseDown(row.closeX, 114, 1);
    EXPECT_TRUE(Screens().closePressed);
    Screens().MouseUp(row.closeX, 114, 1);
    Settle();
    ASSERT_EQ(Screens().currentScreen, shore);

    // The rock now lies under the button's old spot; hovering and pressing
    // there reach it.
    DrawFrame();
    EXPECT_EQ(Screens().closeObject, nullptr);
    EXPECT_FALSE(Screens().closeHighlighted);
    KelObject* rock = SceneOf(shore).FindObject("rock");
    rock->x = row.closeX - SceneOf(shore).offsetX;
    rock->y = 114;
    Player::Item rockItem;
    rockItem.name = "rock";
    rockItem.ownerScreen = shore;
    rockItem.sceneObject = rock;
    Player::Action click;
    click.code = 7;
    Player::ParseScript("SET=ROCK_CLICKED", click.commands);
    rockItem.actions.push_back(click);
    Record(shore).items.push_back(rockItem);
    player->SF.clear();
    ClickAt(row.closeX, 114);
    EXPECT_FALSE(Screens().closeHighlighted);
    EXPECT_TRUE(HasFlag("ROCK_CLICKED"));
    Record(shore).items.pop_back();
  }
}

TEST_F(DrawTest, TheHeldItemFollowsTheMouse) {
  Screens().ChangeScreen(shore);
  player->AddToInventory("key");
  Screens().HandleCommand("item", "key");
  ASSERT_NE(Screens().heldItem, nullptr);
  Screens().inventoryScene->offsetX = 30;
  player->MouseMove(500, 420);
  DrawFrame();
  KelObject* held = Screens().heldItem->heldObject;
  EXPECT_EQ(held->x, 470);
  EXPECT_EQ(held->y, 420);
}

TEST_F(DrawTest, TheSceneIsPlacedForTheScreenWidth) {
  Screens().ChangeScreen(shore);
  app->logicalWidth = 1024;
  DrawFrame();
  EXPECT_EQ(SceneOf(shore).offsetX, 512 - 683);
  EXPECT_EQ(SceneOf(shore).offsetY, 0);
  // A quaking scene is left where the quake put it.
  SceneOf(shore).quakeAmount = 0.3f;
  SceneOf(shore).offsetX = 5;
  DrawFrame();
  EXPECT_EQ(SceneOf(shore).offsetX, 5);
}

}  // namespace
