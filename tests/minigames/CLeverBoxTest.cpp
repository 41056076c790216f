// Both lever gate boxes on boards built in memory: a fixed list of drags
// solves each (also in the narrow screen's scene offset), SOLVED once and
// only at rest, drags within the threshold, one step a press, presses while
// a lever slides, the middle lever of the three-lever box and its lamps,
// and the four-lever box's occupied positions.
#include <gtest/gtest.h>

#include <ostream>

#include "framework/FileLayer.h"
#include "minigames/CLeverBox.h"
#include "minigames/CLeverBox1.h"
#include "scene/KelFile.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceAtlasSupport.h"

using namespace Engine;
using EngineTest::RecordingHost;

namespace {

// Short names that let the drag tables below read as lists of moves. Rows count downward, so D
// raises a lever's targetY and U lowers it.
constexpr int R = LeverGateBoard::kRight, D = LeverGateBoard::kDown, L = LeverGateBoard::kLeft, U = LeverGateBoard::kUp;

// Holds one board at a time. MakeBox or MakeBox1 starts with NewBoard, adds the pictures and ends
// with Finish. The tests then steer the board with Drag, advance it with Tick or Settle, and read
// it through Places, the recorded host and the drawn pixels.
class LeverBoxTest : public EngineTest::DrawingTest {
 protected:
  // The game was built on a raw pointer to the board, so it is released before the board, and both
  // go before the base class takes down the drawing setup.
  void TearDown() override {
    game = nullptr;
    owned.reset();
    board.reset();
    DrawingTest::TearDown();
  }

  // The hidden flag of "target_lever" is what tells the box whether its middle lever is fitted:
  // hidden means fitted. The other objects are the same either way.
  void MakeBox(bool middleFitted, float offsetX = 0) {
    NewBoard(offsetX);
    const FrameRect leverFrame = atlas.Add(30, 60, 0xFFC04020u), activeFrame = atlas.Add(30, 60, 0xFFFFA040u);
    const FrameRect handleFrame = atlas.Add(20, 20, 0xFF808080u), lampFrame = atlas.Add(20, 20, 0xFFFFFF80u);
    for (const char* name : {"handler0", "handler90", "handler180", "handler270"}) Add(name, handleFrame);
    Add("lever", leverFrame);
    Add("lever_active", activeFrame);
    for (int n = 1; n <= 3; ++n) Add(StrFormat("lamp_%d_glow", n), lampFrame, 100 + 150 * n, 600);
    Add("target_lever", lampFrame, 280, 500).hidden = middleFitted;
    host->strings["LEVERBOX_INSTRUCTIONS"] = "Slide the levers home.";
    Finish(std::make_unique<CLeverBox>(board.get(), std::move(recording)));
    box = static_cast<CLeverBox*>(game);
  }

  void MakeBox1(float offsetX = 0) {
    NewBoard(offsetX);
    const uint32_t colours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};
    const char* names[4] = {"lever_red", "lever_green", "lever_blue", "lever_yellow"};
    for (int n = 0; n < 4; ++n) Add(names[n], atlas.Add(40, 60, colours[n]));
    Finish(std::make_unique<CLeverBox1>(board.get(), std::move(recording)));
  }

  void NewBoard(float offsetX) {
    game = nullptr;
    owned.reset();
    board = MakeScene("levers");
    board->offsetX = offsetX;
    atlas = EngineTest::PieceAtlas();
    recording = std::make_unique<RecordingHost>();
    host = recording.get();
  }
  KelObject& Add(const std::string& name, const FrameRect& frame, float x = 0, float y = 0) {
    return EngineTest::AddObject(*board, name, x, y, frame);
  }
  // Call this after the last Add: the atlas is built here from the frames collected so far. The
  // closing Frame means a test can read pixels straight after making a board.
  void Finish(std::unique_ptr<LeverGateBoard> made) {
    board->atlas.reset(atlas.Build(renderer));
    owned = std::move(made);
    game = owned.get();
    Frame();
  }

  void Frame() { DrawAlone(*game); }
  // As the screen does it: the scene (its fades), then the board.
  void Tick() {
    board->Update(3.0f);
    game->Update(3.0f);
  }
  // Waits for the slide and for the handle, which is still stretched when the slide ends. The 200
  // steps are a limit, so a lever that never comes to rest fails the test's checks instead of
  // hanging it. The last Tick gives the board an update that begins at rest; callers check SOLVED
  // and the lamps right after it.
  void Settle() {
    for (int step = 0; step < 200 && (game->AnySliding() || Stretched()); ++step) {
      Tick();
      Frame();
    }
    Tick();
  }
  bool Stretched() const {
    for (const LeverGateBoard::Lever& lever : game->levers)
      if (lever.stretch > 0) return true;
    return false;
  }

  // Where lever n's picture stands at rest, on the screen.
  int ScreenX(int n) const {
    // The cast drops fractions, so the result fits the picture only while the lever is at rest; in
    // the middle of a slide it gives the cell at the truncated position.
    const LeverGateBoard::Lever& lever = game->levers[n];
    const int step = box ? CLeverBox::kColumnStep : CLeverBox1::kColumnStep;
    return lever.originX + static_cast<int>(lever.currentX) * step + static_cast<int>(board->offsetX);
  }
  int ScreenY(int n) const {
    const LeverGateBoard::Lever& lever = game->levers[n];
    const int step = box ? CLeverBox::kRowStep : CLeverBox1::kRowStep;
    return lever.originY + static_cast<int>(lever.currentY) * step + static_cast<int>(board->offsetY);
  }
  // The pointer rests on the lever for a frame, presses, moves the distance
  // that way and lets go.
  void Drag(int n, int direction, int distance) {
    const int x = ScreenX(n), y = ScreenY(n);
    // Moves halfway first, then the full way. A drag of 51 against a threshold of 50 is still
    // short at 25 and counts only at the second move, while one of 200 against 20 is already past
    // it at 100 and tries twice.
    game->MouseMove(x, y);
    Frame();
    game->MouseDown(x, y, 1);
    const int dx = direction == R ? distance : direction == L ? -distance : 0;
    const int dy = direction == D ? distance : direction == U ? -distance : 0;
    game->MouseMove(x + dx / 2, y + dy / 2);
    game->MouseMove(x + dx, y + dy);
    game->MouseUp(x + dx, y + dy, 1);
  }
  // Reads the targets, not the current positions: a target changes as soon as a drag is accepted,
  // so tests can compare places before any Update has moved the picture.
  std::string Places() const {
    std::string places;
    for (const LeverGateBoard::Lever& lever : game->levers)
      places += StrFormat("(%d,%d)", static_cast<int>(lever.targetX), static_cast<int>(lever.targetY));
    return places;
  }

  std::unique_ptr<KelFile> board;
  EngineTest::PieceAtlas atlas;
  std::unique_ptr<RecordingHost> recording;
  // A plain pointer into the host that Finish's caller moves into the game; it is valid only as
  // long as owned holds that game.
  RecordingHost* host = nullptr;
  std::unique_ptr<LeverGateBoard> owned;
  LeverGateBoard* game = nullptr;
  // Set by MakeBox only. Null stands for the four-lever box, and ScreenX, ScreenY and the lamp
  // checks choose by it.
  CLeverBox* box = nullptr;
};

struct LeverDrag {
  int lever, direction;
};

// Found by a search over the gates: no shorter list solves the boxes.
const std::vector<LeverDrag> kBoxSolution = {{0, D}, {0, D}, {0, R}, {1, U}, {1, U}, {2, R}, {1, D}};
// Red starts at (0, 0), green at (0, 1), blue at (2, 0) and yellow at (2, 1). Red steps to (1, 2)
// to clear the way, green goes round to (2, 0), blue to (0, 1), yellow to (0, 0), and red ends at
// (2, 1). The order matters, as each path crosses cells that another lever holds earlier or later.
const std::vector<LeverDrag> kBox1Solution = {{0, R}, {0, D}, {0, D}, {1, R}, {1, U}, {1, L}, {2, L}, {2, D},
                                              {1, R}, {1, R}, {2, L}, {3, L}, {3, U}, {0, U}, {0, R}, {3, L}};

// The pair holds whether the box has three levers, and the scene's horizontal offset.
class LeverBoxSolutions : public LeverBoxTest, public ::testing::WithParamInterface<std::pair<bool, float>> {};

INSTANTIATE_TEST_SUITE_P(Boxes, LeverBoxSolutions,
                         ::testing::Values(std::make_pair(true, 0.0f), std::make_pair(true, -171.0f),
                                           std::make_pair(false, 0.0f), std::make_pair(false, -171.0f)),
                         [](const ::testing::TestParamInfo<std::pair<bool, float>>& info) {
                           // gtest needs a distinct name for each row, so the offset adds a suffix
                           // to the box's name.
                           return std::string(info.param.first ? "ThreeLevers" : "FourLevers") +
                                  (info.param.second == 0 ? "" : "_narrow");
                         });

TEST_P(LeverBoxSolutions, AFixedListOfDragsSolvesTheBoxOnceAtRest) {
  const bool threeLevers = GetParam().first;
  if (threeLevers)
    MakeBox(true, GetParam().second);
  else
    MakeBox1(GetParam().second);
  const std::vector<LeverDrag>& drags = threeLevers ? kBoxSolution : kBox1Solution;
  // The largest distances that do not yet move a lever, as the threshold rows below check; the
  // drags go 10 pixels further, 60 and 30.
  const int threshold = threeLevers ? 50 : 20;
  for (size_t n = 0; n < drags.size(); ++n) {
    SCOPED_TRACE(testing::Message() << "drag " << n + 1);
    const std::string before = Places();
    Drag(drags[n].lever, drags[n].direction, threshold + 10);
    EXPECT_NE(Places(), before);
    // One sound for each accepted drag, even when the three-lever box moves several levers at
    // once.
    EXPECT_EQ(host->Count(host->sounds, "lever"), static_cast<int>(n + 1));
    if (n + 1 == drags.size()) {
      game->Update(3.0f);
      EXPECT_TRUE(host->actions.empty()) << "not while the last lever moves";
    }
    Settle();
  }
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  if (box) {
    for (KelObject* lamp : box->lamps) EXPECT_FALSE(lamp->hidden);
  }
  // The solved state lasts, so further updates must not report it again.
  for (int step = 0; step < 20; ++step) game->Update(3.0f);
  EXPECT_EQ(host->actions.size(), 1u);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  // A solved box takes no more drags.
  Drag(0, U, 100);
  EXPECT_EQ(host->Count(host->sounds, "lever"), static_cast<int>(drags.size()));
}

struct ThresholdCase {
  bool threeLevers;
  int direction, distance;
  bool moves;
};
// gtest finds this by argument-dependent lookup when it prints a failing row, so it has to stay in
// the namespace of ThresholdCase.
void PrintTo(const ThresholdCase& row, std::ostream* out) {
  *out << (row.threeLevers ? "three levers, " : "four levers, ") << row.distance << " pixels";
}
class LeverBoxThresholds : public LeverBoxTest, public ::testing::WithParamInterface<ThresholdCase> {};

// The first lever may go right from its start in both boxes, and down in
// the three-lever box.
INSTANTIATE_TEST_SUITE_P(Rows, LeverBoxThresholds,
                         ::testing::Values(ThresholdCase{true, R, 50, false}, ThresholdCase{true, R, 51, true},
                                           ThresholdCase{true, D, 50, false}, ThresholdCase{true, D, 51, true},
                                           ThresholdCase{false, R, 20, false}, ThresholdCase{false, R, 21, true},
                                           ThresholdCase{false, D, 200, false}));

// The last row shows that distance alone is not enough: 200 pixels is ten times the threshold, but
// the cell below red's (0, 0) is (0, 1), where green stands.
TEST_P(LeverBoxThresholds, ADragMovesOnlyPastTheThresholdAndWhereTheGateAllows) {
  const ThresholdCase& row = GetParam();
  if (row.threeLevers)
    MakeBox(true);
  else
    MakeBox1();
  const std::string before = Places();
  Drag(0, row.direction, row.distance);
  EXPECT_EQ(Places() != before, row.moves) << Places();
  EXPECT_EQ(host->Count(host->sounds, "lever"), row.moves ? 1 : 0);
}

}  // namespace

TEST_F(LeverBoxTest, AStepMovesEveryLeverWhoseGateAllowsIt) {
  MakeBox(true);
  // Right from (1, 0): the left and the right gate allow it, the middle one not.
  Drag(0, R, 60);
  EXPECT_EQ(Places(), "(2,0)(1,0)(2,0)");
  EXPECT_EQ(host->Count(host->sounds, "lever"), 1);
  Settle();
  // The right lever rests on its goal: its lamp lights, the others' not.
  EXPECT_FALSE(box->lamps[2]->hidden);
  EXPECT_TRUE(box->lamps[0]->hidden);
  EXPECT_TRUE(box->lamps[1]->hidden);
  Drag(0, L, 60);
  Settle();
  EXPECT_EQ(Places(), "(1,0)(1,0)(1,0)");
  // The lamp fades out, and counts as hidden only when the fade is over. Tick is used because the
  // fade advances in the scene's Update, not in the game's.
  for (int step = 0; step < 30; ++step) Tick();
  EXPECT_TRUE(box->lamps[2]->hidden) << "the lamp goes out when its lever leaves the goal";
}

TEST_F(LeverBoxTest, OneStepAPressAndNoPressWhileALeverSlides) {
  MakeBox1();
  const int x = ScreenX(0), y = ScreenY(0);
  game->MouseMove(x, y);
  Frame();
  // The button stays down through both moves. The first, 30 pixels, passes the threshold of 20 and
  // spends the press; the second would be enough for another step if one press allowed more.
  game->MouseDown(x, y, 1);
  game->MouseMove(x + 30, y);
  game->MouseMove(x + 130, y);  // far on: still the one step
  EXPECT_EQ(Places(), "(1,0)(0,1)(2,0)(2,1)");
  game->MouseUp(x + 130, y, 1);
  game->Update(3.0f);
  ASSERT_TRUE(game->AnySliding());
  // While it slides, a press on another lever does nothing.
  game->MouseMove(ScreenX(1), ScreenY(1));
  Frame();
  game->MouseDown(ScreenX(1), ScreenY(1), 1);
  EXPECT_FALSE(game->dragging);
  // 40 pixels would be twice the threshold, but the press started no drag, so there is nothing for
  // the move to continue.
  game->MouseMove(ScreenX(1) + 40, ScreenY(1));
  EXPECT_EQ(Places(), "(1,0)(0,1)(2,0)(2,1)");
  EXPECT_EQ(host->Count(host->sounds, "lever"), 1);
}

TEST_F(LeverBoxTest, TheHandleStretchesBeforeTheLeverSlidesAndRelaxesAfter) {
  MakeBox(true);
  Drag(1, D, 60);
  const LeverGateBoard::Lever& middle = game->levers[1];
  game->Update(3.0f);
  EXPECT_GT(middle.stretch, 0);
  EXPECT_EQ(middle.currentY, 0) << "the lever waits for the full pull";
  // The pull builds up over several updates. The loop stops at exactly 1, before the update that
  // starts the slide, and gives up after five more.
  for (int step = 0; step < 5 && middle.stretch < 1; ++step) game->Update(3.0f);
  ASSERT_EQ(middle.stretch, 1);
  game->Update(3.0f);
  EXPECT_GT(middle.currentY, 0);
  Frame();
  // The pulled handle is stretched along one axis only, which needs separate scales: 100
  // vertically beside 99 for the other. It is still at full stretch although the lever has begun
  // to slide.
  EXPECT_FALSE(box->handles[2]->uniformScale);
  EXPECT_FLOAT_EQ(box->handles[2]->verticalScale, 100);
  EXPECT_FLOAT_EQ(box->handles[2]->scale, 99);
  Settle();
  EXPECT_EQ(middle.stretch, 0);
  EXPECT_EQ(middle.currentY, 1);
}

TEST_F(LeverBoxTest, TheThreeLeverBoxWaitsForItsMiddleLever) {
  MakeBox(false);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  Drag(0, D, 60);
  // The missing middle lever blocks the whole box: even an outer lever's drag is refused. The same
  // drag moves all three levers at the end of this test.
  EXPECT_EQ(Places(), "(1,0)(1,0)(1,0)");
  EXPECT_TRUE(host->sounds.empty());
  // Only the two outer levers are drawn, and neither lights up under the pointer.
  EXPECT_EQ(PixelAt(280, 128).red, 0);
  // 0xC0 is the red of the plain lever picture; the active one would give 0xFF.
  EXPECT_EQ(PixelAt(135 + 55, 128).red, 0xC0);
  // Hiding the object is all it takes: the box notices the change while running and need not be
  // built again.
  board->FindObject("target_lever")->hidden = true;
  Frame();
  EXPECT_EQ(PixelAt(280 + 55, 128).red, 0xC0);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Slide the levers home.");
  Drag(0, D, 60);
  EXPECT_EQ(Places(), "(1,1)(1,1)(1,1)");
}

TEST_F(LeverBoxTest, AHoveredLeverIsDrawnActive) {
  MakeBox(true);
  game->MouseMove(ScreenX(2), ScreenY(2));
  Frame();
  EXPECT_EQ(game->activeLever, 2);
  // Green tells the two pictures apart: 0xA0 in the active one, 0x40 in the plain one.
  EXPECT_EQ(PixelAt(ScreenX(2) + 10, ScreenY(2) + 20).green, 0xA0);
  EXPECT_EQ(PixelAt(ScreenX(0), ScreenY(0)).green, 0x40);
  game->MouseMove(20, 20);
  Frame();
  EXPECT_EQ(game->activeLever, -1);
}

TEST_F(LeverBoxTest, ASkipCountsAsTheSolutionAndLeavesTheLevers) {
  MakeBox(true);
  EXPECT_FALSE(game->Skip());
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(Places(), "(1,0)(1,0)(1,0)");
  for (int step = 0; step < 10; ++step) game->Update(3.0f);
  // Skip marks the box solved without running SOLVED itself, and later updates must not make up
  // for it.
  EXPECT_TRUE(host->actions.empty());
}

TEST_F(LeverBoxTest, TheFourLeverBoxRefusesAnOccupiedPositionSilently) {
  MakeBox1();
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  Drag(0, R, 30);  // red to (1, 0)
  Settle();
  Drag(2, L, 30);  // blue from (2, 0) toward (1, 0), where red is
  EXPECT_EQ(Places(), "(1,0)(0,1)(2,0)(2,1)");
  EXPECT_EQ(host->Count(host->sounds, "lever"), 1);
  // The refused step leaves the targets alone but is still recorded in lastMove, so that field
  // does not prove that a lever moved.
  EXPECT_EQ(game->levers[2].lastMove, L) << "the refused step is still the last move";
  EXPECT_FALSE(game->dragging);
}

TEST_F(LeverBoxTest, TheFourLeverBoxDrawsNothingOnceSolved) {
  MakeBox1();
  // This point lies on the red lever in its starting cell, drawn by the Frame at the end of
  // Finish.
  EXPECT_EQ(PixelAt(172, 112).red, 0xFF);
  EXPECT_FALSE(game->Skip());
  Frame();
  EXPECT_EQ(PixelAt(172, 112).red, 0);
}
