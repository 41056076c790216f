// The aligned rings, concentric on a board drawn at an offset: where a
// released ring settles, rings that agree turning home together (from 90
// degrees in 0.9 second, SOLVED on the update after), a ring grabbed by its
// edge and turned, a grab during the turn home, the seeded start, a skip
// that sends the rings home and reports once, and the ring that locks them.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "minigames/CRingPuzzle.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kShiftX = -171, kShiftY = 10;
constexpr int kCentreX = 500, kCentreY = 300;
// Ring 1 outermost (radius 60 to 100), ring 2 (30 to 60), ring 3 a disc.
const float kInner[3] = {60, 30, 0}, kOuter[3] = {100, 60, 30};

class RingTest : public EngineTest::PieceBoardTest<CRingPuzzle> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    std::vector<uint32_t> atlas(600 * 200, 0);
    for (int ring = 0; ring < 3; ++ring)
      for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
          const float r = std::hypot(x + 0.5f - 100, y + 0.5f - 100);
          if (r >= kInner[ring] && r < kOuter[ring]) atlas[size_t(y) * 600 + 200 * ring + x] = 0xFFFFFFFFu;
        }
    SetAtlas(600, 200, atlas);
    board->offsetX = kShiftX;
    board->offsetY = kShiftY;
    for (int ring = 0; ring < 3; ++ring)
      Add(StrFormat("RING_%d", ring + 1), kCentreX, kCentreY,
          FrameRect{int16_t(200 * ring), 0, int16_t(200 * ring + 200), 200});
    host->strings["RING_PUZZLE_INSTRUCTIONS"] = "Line the rings up.";
  }
  KelObject* Ring(int n) { return game->rings[size_t(n - 1)]; }
  void SetRings(float a, float b, float c) {
    Ring(1)->angle = a;
    Ring(2)->angle = b;
    Ring(3)->angle = c;
  }
  // A screen point at the radius, in the pointer's direction (degrees, 0
  // right, counter-clockwise).
  void At(float degrees, float radius, int& x, int& y) {
    const float a = degrees * static_cast<float>(M_PI) / 180;
    x = static_cast<int>(std::lround(kCentreX + kShiftX + std::cos(a) * radius));
    y = static_cast<int>(std::lround(kCentreY + kShiftY - std::sin(a) * radius));
  }
  void Settle() {
    for (int frame = 0; frame < 200; ++frame) Tick();
  }
};

struct SettleCase {
  float released;
  float settled;
};
void PrintTo(const SettleCase& row, std::ostream* out) { *out << "released at " << row.released; }

class RingSettling : public RingTest, public ::testing::WithParamInterface<SettleCase> {};

}  // namespace

TEST_P(RingSettling, AReleasedRingSettlesOnTheNearerStep) {
  Make();
  SetRings(GetParam().released, 120, 240);
  for (int frame = 0; frame < 40; ++frame) Tick();
  EXPECT_FLOAT_EQ(Ring(1)->angle, GetParam().settled);
  EXPECT_FLOAT_EQ(Ring(2)->angle, 120);
  EXPECT_TRUE(host->actions.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, RingSettling,
                         ::testing::Values(SettleCase{75, 60}, SettleCase{75.1f, 90}, SettleCase{60, 60},
                                           SettleCase{360, 0}, SettleCase{-10, 0}, SettleCase{395, 30}));

TEST_F(RingTest, RingsAtNinetyTurnHomeInNineTenthsOfASecond) {
  Make();
  SetRings(90, 90, 90);
  Run(0.89f, 1);
  EXPECT_GT(Ring(1)->angle, 0);
  EXPECT_TRUE(host->actions.empty());
  Tick(1);
  EXPECT_EQ(Ring(1)->angle, 0);
  EXPECT_EQ(Ring(3)->angle, 0);
  EXPECT_TRUE(host->actions.empty()) << "SOLVED comes on the next update";
  Tick(1);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->Count(host->sounds, "wood_slide"), 3);
  EXPECT_FALSE(game->CanSkip());
  Settle();
  EXPECT_EQ(host->actions.size(), 1u);
}

// Grabbed by its thin edge, ring 2 follows a quarter turn of the pointer;
// it settles, and then the three agree and go home.
TEST_F(RingTest, ARingGrabbedByItsEdgeTurnsWithThePointer) {
  Make();
  SetRings(240, 150, 240);
  int x, y;
  At(0, 59, x, y);
  game->MouseMove(x, y);
  game->MouseDown(x, y, 1);
  ASSERT_EQ(game->grip.Held(), Ring(2));
  for (int step = 1; step <= 9; ++step) {
    At(10.0f * step, 45, x, y);
    game->MouseMove(x, y);
  }
  Tick();
  EXPECT_NEAR(Ring(2)->angle, 240, 1.5f) << "nothing settles while it is held";
  game->MouseUp(x, y, 1);
  Settle();
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

// While the rings turn home a ring can still be taken; held, nothing turns,
// and let go the rings settle again, as they no longer agree.
TEST_F(RingTest, ARingTakenDuringTheTurnHome) {
  Make();
  SetRings(90, 90, 90);
  Run(0.3f, 1);
  int x, y;
  At(0, 80, x, y);
  game->MouseDown(x, y, 1);
  ASSERT_EQ(game->grip.Held(), Ring(1));
  At(90, 80, x, y);
  game->MouseMove(x, y);
  const float second = Ring(2)->angle;
  Run(0.3f, 1);
  EXPECT_FLOAT_EQ(Ring(2)->angle, second);
  game->MouseUp(x, y, 1);
  Settle();
  EXPECT_FLOAT_EQ(Ring(2)->angle, 60);
  EXPECT_NE(Ring(1)->angle, 60);
  EXPECT_TRUE(host->actions.empty());
}

TEST_F(RingTest, TheSeededStartNeverStandsHome) {
  Make(true);
  EXPECT_EQ(Ring(1)->angle, 240);
  EXPECT_EQ(Ring(2)->angle, 330);
  EXPECT_EQ(Ring(3)->angle, 210);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Line the rings up.");
}

// Answered true: the rings go home, and the board reports SOLVED once and
// then SKIP itself; the help button is done with it.
TEST_F(RingTest, ASkipSendsTheRingsHomeAndReportsOnce) {
  Make();
  SetRings(240, 330, 210);
  EXPECT_TRUE(game->Skip());
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_TRUE(host->actions.empty());
  Run(3.4f);
  EXPECT_EQ(host->actions, (std::vector<std::string>{"SOLVED", "SKIP"}));
  EXPECT_EQ(Ring(2)->angle, 0);
  EXPECT_TRUE(game->Skip());
  Settle();
  EXPECT_EQ(host->actions.size(), 2u);
}

TEST_F(RingTest, AnInvisibleSecondRingLocksThem) {
  Make();
  SetRings(240, 330, 210);
  Ring(2)->invisible = true;
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  int x, y;
  At(0, 80, x, y);
  game->MouseDown(x, y, 1);
  EXPECT_EQ(game->grip.Held(), nullptr);
}
