// The sample game's puzzle gallery, board by board: after a new game every
// board has its class, fits above the panel, and its steps file, the one the
// real program is played with, solves it with SOLVED run as the board's
// rules say. The rows are grouped by wing, as tests/e2e/gallery/<wing>.wing
// groups them for the real program, and a wing's name prefixes its tests.
// Also: the way from the cottage into the hall and back, with the tick of a
// solved board.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/GalleryTestSupport.h"

using namespace Engine;
using EngineTest::GalleryBoardRow;
using EngineTest::GalleryStep;
using EngineTest::SampleGalleryTest;

namespace {
// The top of the band above the panel, which leads back.
constexpr int kPanelBand = 688;
// The narrow layout draws the 1366-wide scene 171 pixels to the left.
constexpr int kNarrowShift = 171, kNarrowWidth = 1024;
}  // namespace

TEST_P(SampleGalleryTest, AfterANewGameTheBoardHasItsClass) {
  StartGame();
  ASSERT_FALSE(HasFatalFailure());
  CEventListener* puzzle = BoardRecord()->puzzle.get();
  ASSERT_NE(puzzle, nullptr) << Screen() << "'s INIT makes no board";
  EXPECT_EQ(puzzle->kind, GetParam().kind);
  EXPECT_EQ(EqualsIgnoreCase(puzzle->name, GetParam().word), 0) << puzzle->name;
  EXPECT_EQ(puzzle->scene, BoardRecord()->scene.get());
}

// What the scene shows of the board at the start, and its lamp, lies above
// the band over the panel, in the wide layout and in the narrow one.
TEST_P(SampleGalleryTest, ItFitsAboveThePanel) {
  StartGame();
  ASSERT_FALSE(HasFatalFailure());
  KelFile* scene = BoardRecord()->scene.get();
  scene->LoadImages();
  int checked = 0;
  for (const std::unique_ptr<KelObject>& object : scene->objects) {
    const bool lamp = object->name == "_solved";
    if (!lamp && (object->hidden || object->alpha <= 0)) continue;
    const int w = scene->GetFrameWidth(object->frame), h = scene->GetFrameHeight(object->frame);
    if (w <= 0 || h <= 0) continue;
    SCOPED_TRACE(object->name);
    const float halfW = w * object->scale / 200, halfH = h * object->scale / 200;
    const float left = object->x + scene->offsetX - halfW, right = object->x + scene->offsetX + halfW;
    const float top = object->y + scene->offsetY - halfH, bottom = object->y + scene->offsetY + halfH;
    EXPECT_GE(left, 0);
    EXPECT_LE(right, 1366);
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, kPanelBand);
    if (!GetParam().cutInNarrowLayout) {
      EXPECT_GE(left - kNarrowShift, 0);
      EXPECT_LE(right - kNarrowShift, kNarrowWidth);
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_P(SampleGalleryTest, ItsStepsSolveIt) {
  std::vector<GalleryStep> steps;
  ASSERT_TRUE(EngineTest::ReadGallerySteps(EngineTest::GalleryStepsFile(GetParam().word), steps));
  StartGame();
  ASSERT_FALSE(HasFatalFailure());
  EnterScreen(Screen());
  ASSERT_FALSE(HasFatalFailure());
  const ::testing::AssertionResult played = Replay(steps);
  EngineTest::SaveScreenshot(renderer, width, height, Artifact("gallery-" + ToLower(GetParam().word) + ".bmp"));
  ASSERT_TRUE(played);
  EXPECT_TRUE(HasFlag("GALLERY_" + ToUpper(GetParam().word)));
  EXPECT_EQ(SolvedRuns(), std::min(3, GetParam().solvedRuns));
  // Played on, the board stays as it is: the steps once more change nothing.
  Frames(1000);
  EXPECT_EQ(SolvedRuns(), std::min(3, GetParam().solvedRuns));
}

INSTANTIATE_TEST_SUITE_P(Hall, SampleGalleryTest, ::testing::Values(GalleryBoardRow{"sokoban", 1005}),
                         EngineTest::GalleryRowName);

// Wing A of the puzzle gallery: the arc rings, the barn door, the bomb pad,
// the bookshelf, the brick board, the steel plates and the insect. The
// frames of the barn door and both brick boards lie where the narrow layout
// cuts them.
INSTANTIATE_TEST_SUITE_P(WingA, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"ArcSwap", 1001}, GalleryBoardRow{"barndoor", 1010, true},
                                           GalleryBoardRow{"bomb", 1001}, GalleryBoardRow{"BookSwap", 1001},
                                           GalleryBoardRow{"bricks", 1010, true},
                                           GalleryBoardRow{"bricks1", 1010, true}, GalleryBoardRow{"bug", 1000}),
                         EngineTest::GalleryRowName);

INSTANTIATE_TEST_SUITE_P(
    WingB, SampleGalleryTest,
    ::testing::Values(GalleryBoardRow{"chain", 1010, true, 1}, GalleryBoardRow{"ChainMove", 1001, false, 0},
                      GalleryBoardRow{"CoinBox", 1201, false, 0}, GalleryBoardRow{"Fishopen", 1201, false, 1},
                      GalleryBoardRow{"colorspiders", 1001, false, 1}, GalleryBoardRow{"colorswap", 1001, false, 1},
                      GalleryBoardRow{"computer", 1001, true, 1}),
    EngineTest::GalleryRowName);

// Wing C of the sample game's puzzle gallery: the turning disks, the
// picture disks (whose lamp the board's ANG0 lights, no SOLVED of its own),
// the bar lock, the mouse trap (cut by the narrow layout) and the fire box
// (passed by its skip).
INSTANTIATE_TEST_SUITE_P(WingC, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"diskjigsaw", 1001},
                                           GalleryBoardRow{"diskjigsaw1", 1001, false, 0},
                                           GalleryBoardRow{"elock", 1001}, GalleryBoardRow{"Escape", 1000, true},
                                           GalleryBoardRow{"FireBox", 1001}),
                         EngineTest::GalleryRowName);

// Wing D of the sample game's puzzle gallery: the flower dials, the fuse box,
// the gear train (whose board reports nothing: its screen's script sets the
// flag once the message part turns), the goo and the fish pairs.
INSTANTIATE_TEST_SUITE_P(WingD, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"flowers", 1008}, GalleryBoardRow{"fuses", 1001},
                                           GalleryBoardRow{"gears", 1007, false, 0}, GalleryBoardRow{"Goo", 1201},
                                           GalleryBoardRow{"HooksPair", 1001}),
                         EngineTest::GalleryRowName);

// Wing E of the sample game's puzzle gallery: the chest keypad, the two
// lever gate boxes (their levers' fixed places reach left of the narrow
// screen), both nested shell locks and the foggy maze.
INSTANTIATE_TEST_SUITE_P(WingE, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"keypadlock", 1001}, GalleryBoardRow{"LeverBox", 1001, true},
                                           GalleryBoardRow{"LeverBox1", 1001, true}, GalleryBoardRow{"lock1", 1004},
                                           GalleryBoardRow{"lock2", 1004}, GalleryBoardRow{"maze", 1006}),
                         EngineTest::GalleryRowName);

// Wing F of the sample game's puzzle gallery: the hand fire and the monkeys
// (whose boards report nothing: the fire's ENTER and the monkeys' own scene
// set the flag), the rope net, the switch buttons, the piano, the lock
// pick, the turning pictures, the plates (whose stacks stand left of the
// 1024-wide screen), the valves, the radio and the rings.
INSTANTIATE_TEST_SUITE_P(WingF, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"MechanismFX", 1001, false, 0},
                                           GalleryBoardRow{"Monkeys", 1001, false, 0}, GalleryBoardRow{"Net", 1001},
                                           GalleryBoardRow{"onofflock", 1001}, GalleryBoardRow{"piano", 1001},
                                           GalleryBoardRow{"picklock", 1001}, GalleryBoardRow{"PictureTurn", 1001},
                                           GalleryBoardRow{"Plates", 1001, true}, GalleryBoardRow{"Pressure", 1001},
                                           GalleryBoardRow{"radio", 1001}, GalleryBoardRow{"ring", 1011}),
                         EngineTest::GalleryRowName);

// Wing G of the sample game's puzzle gallery: the wheel, the viruses, the
// token box, the radar with its wires and the scales. The viruses' box, the
// token bar's far end and the radar's panel reach past the left edge of the
// 1024-wide screen.
INSTANTIATE_TEST_SUITE_P(WingG, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"Wheel", 1000}, GalleryBoardRow{"Virus", 1001, true},
                                           GalleryBoardRow{"TokenBox", 1001, true},
                                           GalleryBoardRow{"SwapWires", 1001, true}, GalleryBoardRow{"scales", 1001}),
                         EngineTest::GalleryRowName);

// Wing H of the sample game's puzzle gallery: the tokens on their circle,
// the grid of pictures (cut by the narrow layout), the eleven blocks, the
// sliding tiles, the valves, both safes (whose every press reports; the
// last one SOLVED), the switch board and the suitcase (its first dial cut by
// the narrow layout).
INSTANTIATE_TEST_SUITE_P(WingH, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"TokenSwap", 1001},
                                           GalleryBoardRow{"TokenSwap1", 1001, true},
                                           GalleryBoardRow{"TokenSwap2", 1001}, GalleryBoardRow{"tiles", 1001},
                                           GalleryBoardRow{"valves", 1001}, GalleryBoardRow{"safe", 1001},
                                           GalleryBoardRow{"safe1", 1002}, GalleryBoardRow{"switch", 1001},
                                           GalleryBoardRow{"suitcase", 1001, true}),
                         EngineTest::GalleryRowName);

// Wing I of the sample game's puzzle gallery: the stone gear, the stone
// pairs, the spider, the telescope, the television, the rug, the forest
// floor, the weights, the tubes, the scroll and the fuse box's sparks. The
// telescope's view and the forest floor are 640 by 480 close-ups at the
// screen's top left, and the rug's circle lies there too: the 1024-wide
// screen cuts them. The two dragging boards, the scroll and the sparks
// report nothing: their flags come from the screens' own scripts.
INSTANTIATE_TEST_SUITE_P(WingI, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"StoneSwap", 1001}, GalleryBoardRow{"StonesPair", 1001},
                                           GalleryBoardRow{"spider", 1001}, GalleryBoardRow{"telescope", 1001, true},
                                           GalleryBoardRow{"tvpanel", 1201}, GalleryBoardRow{"Trash", 1201, true, 0},
                                           GalleryBoardRow{"Trash1", 1201, true, 0}, GalleryBoardRow{"Weights", 1201},
                                           GalleryBoardRow{"tubes", 1000}, GalleryBoardRow{"VScroll", 1001, false, 0},
                                           GalleryBoardRow{"02_corridor_spark", 1001, false, 0}),
                         EngineTest::GalleryRowName);

namespace {
class SampleGalleryHallTest : public EngineTest::GalleryPlayTest {};
}  // namespace

// The green door of the cottage opens the hall; the hall's tile opens the
// box-pushing board; solved, the board's band leads back to the hall, where
// the tile shows its tick.
TEST_F(SampleGalleryHallTest, TheHallIsReachedFromTheCottageAndTicksASolvedBoard) {
  StartGame("GALLERY_SOKOBAN");
  ASSERT_FALSE(HasFatalFailure());
  EnterScreen("KEEPER_COTTAGE");
  ASSERT_FALSE(HasFatalFailure());
  auto click = [this](int x, int y) {
    GalleryStep step{GalleryStep::kClick, {x, y}};
    ASSERT_TRUE(Replay({step}));
    for (int frame = 0; frame < 400 && (Screens().pendingScreen != -1 || Screens().blackAlpha != 0); ++frame)
      ProgramFrame();
  };
  auto current = [this]() { return Screens().screens.At(Screens().currentScreen)->name; };
  click(600, 330);  // the green door
  ASSERT_EQ(current(), "PUZZLE_GALLERY");
  KelObject* tick = Record("PUZZLE_GALLERY")->scene->FindObject("tick_sokoban");
  ASSERT_NE(tick, nullptr);
  EXPECT_TRUE(tick->hidden);
  click(683, 200);  // the box-pushing board's tile
  ASSERT_EQ(current(), "GALLERY_SOKOBAN");
  std::vector<GalleryStep> steps;
  ASSERT_TRUE(EngineTest::ReadGallerySteps(EngineTest::GalleryStepsFile("sokoban"), steps));
  ASSERT_TRUE(Replay(steps));
  click(683, 700);  // the band above the panel
  ASSERT_EQ(current(), "PUZZLE_GALLERY");
  EXPECT_FALSE(tick->hidden);
  click(683, 700);
  EXPECT_EQ(current(), "KEEPER_COTTAGE");
}
