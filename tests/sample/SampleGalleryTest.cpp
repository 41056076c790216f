// The sample game's puzzle gallery, board by board: after a new game every
// board has its class, fits above the panel, and its steps file, the one the
// real program is played with, solves it with SOLVED run as the board's
// rules say. The wings of the gallery add their rows in files of their own
// (SampleGalleryWing*Test.cpp). Also: the way from the cottage into the hall
// and back, with the tick of a solved board.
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
