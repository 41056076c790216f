// The key along the chain, on boards built in memory at a scene offset: the
// path's geometry, a drag along it to the end (SOLVED once, the key left
// there), the key springing back when it strays or jumps, where it can be
// taken, and skipping.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "minigames/CChain.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

// The scene drawn away from the screen's corner, as a close-up would be.
constexpr float kOffsetX = 40, kOffsetY = 25;
const FrameRect kKeyFrame{0, 0, 30, 12};

class ChainTest : public EngineTest::PieceBoardTest<CChain> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    board->offsetX = kOffsetX;
    board->offsetY = kOffsetY;
    top = &EngineTest::AddObject(*board, "key_top", 500, 500, kKeyFrame);
    bottom = &EngineTest::AddObject(*board, "key_bottom", 500, 500, kKeyFrame);
    host->strings["CHAIN_INSTRUCTIONS"] = "Lead the key along the chain.";
    Make();
  }

  // The point of the path at that length along it, in board coordinates.
  void PathPoint(float arc, float& x, float& y) const {
    for (const CChain::Segment& s : game->Path()) {
      if (arc > s.start + s.length) continue;
      const float t = (arc - s.start) / s.length;
      x = s.x1 + (s.x2 - s.x1) * t;
      y = s.y1 + (s.y2 - s.y1) * t;
      return;
    }
    x = static_cast<float>(game->Path().back().x2);
    y = static_cast<float>(game->Path().back().y2);
  }
  // Screen points, from board points.
  void Press(float x, float y) { game->MouseDown(int(x + kOffsetX), int(y + kOffsetY), 1); }
  void MoveTo(float x, float y) { game->MouseMove(int(x + kOffsetX), int(y + kOffsetY)); }
  void MoveAlong(float arc) {
    float x, y;
    PathPoint(arc, x, y);
    MoveTo(x, y);
  }
  bool KeyAtStart() const {
    return top->x == CChain::kStartX && top->y == CChain::kStartY && bottom->x == CChain::kStartX &&
           bottom->y == CChain::kStartY;
  }

  KelObject* top = nullptr;
  KelObject* bottom = nullptr;
};

}  // namespace

TEST_F(ChainTest, ThePathWindsFromTheStartInLinksOfWholePixels) {
  const std::vector<CChain::Segment>& path = game->Path();
  ASSERT_EQ(path.size(), 41u);
  EXPECT_EQ(game->TotalLength(), 3596);
  EXPECT_EQ(path.front().x1, 113);
  EXPECT_EQ(path.front().y1, 36);
  EXPECT_EQ(path.front().x2, 581);
  // The short corner links end where truncation puts them.
  EXPECT_EQ(path[1].x2, 588);
  EXPECT_EQ(path[1].y2, 43);
  EXPECT_EQ(path.back().start, 3536);
  EXPECT_EQ(path.back().x2, 587);
  EXPECT_EQ(path.back().y2, 169);
  for (size_t i = 1; i < path.size(); ++i) {
    EXPECT_EQ(path[i].x1, path[i - 1].x2);
    EXPECT_EQ(path[i].y1, path[i - 1].y2);
  }
  // The key waits at the start, upright.
  EXPECT_TRUE(KeyAtStart());
  EXPECT_EQ(top->angle, 0);
  EXPECT_EQ(game->DirectionAt(-3), 0) << "before the path";
  EXPECT_EQ(game->DirectionAt(3596), 0) << "at its end";
  EXPECT_EQ(game->DirectionAt(470), 45);
  EXPECT_EQ(game->DirectionAt(3500), -90);
  EXPECT_EQ(game->DirectionAt(3530), -45);
  const CChain::Nearest before = game->NearestOnPath(103, 36);
  EXPECT_FLOAT_EQ(before.distance, 10);
  EXPECT_LT(before.arc, 0) << "the arc is not clamped to the link";
}

TEST_F(ChainTest, SmallMovesAlongThePathSolveItPastItsLastHundredth) {
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Lead the key along the chain.");
  Press(113, 36);
  ASSERT_TRUE(game->Dragging());
  float arc = 0;
  for (; arc < 3560 && !game->IsSolved(); arc += 20) {
    MoveAlong(arc);
    game->Update(2);
    ASSERT_FALSE(game->IsSolved()) << arc;
  }
  EXPECT_TRUE(host->sounds.empty()) << host->sounds.front();
  EXPECT_TRUE(game->Dragging());
  // Along the last link, heading right: the key turns toward 0.
  float x, y;
  PathPoint(3562, x, y);
  MoveTo(x, y);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(top->x, int(x));
  EXPECT_EQ(top->y, int(y));
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_FALSE(game->CanSkip());
  // Released, moved on or pressed again, the key stays and nothing repeats.
  game->MouseUp(0, 0, 1);
  MoveAlong(3590);
  Press(113, 36);
  MoveAlong(10);
  EXPECT_EQ(top->x, int(x));
  EXPECT_EQ(bottom->y, int(y));
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

TEST_F(ChainTest, TheKeyTurnsTowardItsLinkAndTheLowerPictureTrails) {
  Press(113, 36);
  for (float arc = 50; arc < 470; arc += 50) MoveAlong(arc);
  MoveAlong(473);  // the corner link at 45 degrees
  EXPECT_EQ(game->TargetAngle(), -45);
  top->angle = bottom->angle = 0;
  game->Update(2);
  EXPECT_FLOAT_EQ(top->angle, -45 * 0.2f);
  EXPECT_FLOAT_EQ(bottom->angle, -45 * 0.8f * 0.2f);
  for (int frame = 0; frame < 200; ++frame) game->Update(2);
  EXPECT_NEAR(top->angle, -45, 0.01);
  // Each step the lower picture takes the upper one's step: it ends four
  // fifths of the way round.
  EXPECT_NEAR(bottom->angle, -36, 0.01);
}

namespace {

struct StrayCase {
  const char* name;
  float arc;    // where the move goes along the path
  float aside;  // pixels off the path, straight down from it
  bool kept;
};
void PrintTo(const StrayCase& row, std::ostream* out) { *out << row.name; }

class ChainStray : public ChainTest, public ::testing::WithParamInterface<StrayCase> {};

INSTANTIATE_TEST_SUITE_P(Moves, ChainStray,
                         ::testing::Values(StrayCase{"OnThePath", 150, 0, true},
                                           StrayCase{"SeventeenPixelsOff", 150, 17, true},
                                           StrayCase{"EighteenPixelsOff", 150, 18, false},
                                           StrayCase{"NinetyNineAlong", 99, 0, true},
                                           StrayCase{"AJumpOfOverAHundred", 101, 0, false}),
                         [](const ::testing::TestParamInfo<StrayCase>& info) { return info.param.name; });

}  // namespace

// From a key already 50 along (or at the start for the jumps).
TEST_P(ChainStray, AKeyThatStraysOrJumpsSpringsBackWithAClink) {
  const StrayCase& row = GetParam();
  Press(113, 36);
  const bool fromStart = row.arc < 120;
  if (!fromStart) MoveAlong(50), MoveAlong(100);
  float x, y;
  PathPoint(row.arc, x, y);
  MoveTo(x, y + row.aside);
  if (row.kept) {
    EXPECT_TRUE(host->sounds.empty());
    EXPECT_TRUE(game->Dragging());
    EXPECT_EQ(top->x, int(x));
    EXPECT_EQ(top->y, int(y + row.aside));
    return;
  }
  EXPECT_EQ(host->sounds, std::vector<std::string>{"metal_click"});
  EXPECT_FALSE(game->Dragging());
  EXPECT_TRUE(KeyAtStart());
  EXPECT_EQ(game->LastArc(), 0);
  // The drag is over: moving back onto the path takes nothing along.
  MoveAlong(fromStart ? 30 : 100);
  EXPECT_TRUE(KeyAtStart());
  EXPECT_FALSE(game->IsSolved());
}

TEST_F(ChainTest, TheKeyIsTakenOnlyWithinThirtyPixelsOfTheStart) {
  const struct {
    int dx, dy;
    bool taken;
  } rows[] = {{0, 0, true},   {29, 0, true},   {0, -29, true}, {21, 21, true},
              {30, 0, false}, {22, 22, false}, {0, 31, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.dx << "," << row.dy);
    Press(113.0f + row.dx, 36.0f + row.dy);
    EXPECT_EQ(game->Dragging(), row.taken);
    game->MouseUp(0, 0, 1);
  }
  // A press without the offset misses the key of a scene drawn away.
  game->MouseDown(113, 36, 1);
  EXPECT_FALSE(game->Dragging());
  // Released short of the goal, the key springs back.
  Press(113, 36);
  MoveAlong(60);
  EXPECT_FALSE(KeyAtStart());
  game->MouseUp(0, 0, 1);
  EXPECT_TRUE(KeyAtStart());
  EXPECT_TRUE(host->sounds.empty()) << "a release makes no clink";
}

// A skipped chain is solved: SOLVED is the screen manager's, once, the key
// stays where it is, and no drag can take it on.
TEST_F(ChainTest, ASkipSolvesTheChainForGood) {
  Press(113, 36);
  MoveAlong(80);
  game->MouseUp(0, 0, 1);
  EXPECT_FALSE(game->Skip());
  EXPECT_TRUE(game->IsSolved());
  EXPECT_FALSE(game->CanSkip());
  EXPECT_TRUE(game->Skip()) << "skipped again, nothing more runs";
  EXPECT_TRUE(KeyAtStart());
  Press(113, 36);
  EXPECT_FALSE(game->Dragging());
  for (float arc = 0; arc < 3580; arc += 20) MoveAlong(arc);
  EXPECT_TRUE(KeyAtStart());
  EXPECT_TRUE(host->actions.empty());
  EXPECT_TRUE(host->sounds.empty());
}
