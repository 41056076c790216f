// The steam valves: which needles and wheels a wheel's turn moves (and a
// jump of 90 degrees that moves nothing), the needles' stops, the distance
// that solves (47 degrees in all does, 49 does not), a wheel turned by the
// pointer, a tip at every grab until the story has shown how, the wobble the
// scene draws while the board keeps the true angles, the seeded start, and
// what follows the solution.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>

#include "minigames/CPressure.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kShift = 120;
int WheelX(int k) { return 150 + 120 * k; }  // k 0 to 3
constexpr int kWheelY = 400;

class PressureTest : public EngineTest::PieceBoardTest<CPressure> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    SetAtlas(128, 128);
    board->offsetX = kShift;
    for (int k = 0; k < 4; ++k) {
      Add(StrFormat("WHEEL_%d", k + 1), WheelX(k), kWheelY, FrameRect{0, 0, 100, 100});
      Add(StrFormat("ARROW_%d", k + 1), WheelX(k), kWheelY, FrameRect{0, 0, 10, 80});  // over the wheel
    }
    Add("FLOATER", 300, 100, FrameRect{0, 0, 30, 30});
    host->strings["PRESSURE_INSTRUCTIONS"] = "Bring the needles to their marks.";
    host->pictures.insert("Data/pics/Pressure_hint");
  }
  std::array<float, 4> Needles() {
    return {game->needles[0]->angle, game->needles[1]->angle, game->needles[2]->angle, game->needles[3]->angle};
  }
  std::array<float, 4> Wheels() {
    return {game->wheels[0]->angle, game->wheels[1]->angle, game->wheels[2]->angle, game->wheels[3]->angle};
  }
  void SetNeedles(std::array<float, 4> angles) {
    for (int k = 0; k < 4; ++k) game->needles[k]->angle = angles[size_t(k)];
  }
};

struct CouplingCase {
  int wheel;  // 0 to 3
  float turn;
  std::array<float, 4> needles;  // how far each needle moved
  std::array<float, 4> wheels;   // how far each wheel moved
};
void PrintTo(const CouplingCase& row, std::ostream* out) { *out << "wheel " << row.wheel + 1 << " by " << row.turn; }

class PressureCoupling : public PressureTest, public ::testing::WithParamInterface<CouplingCase> {};

}  // namespace

TEST_P(PressureCoupling, AWheelsTurnMovesItsNeedleAndItsCoupledPair) {
  const CouplingCase& row = GetParam();
  Make();
  SetNeedles({-135, -135, -135, -135});
  const std::array<float, 4> wheelsBefore = Wheels();
  game->wheels[row.wheel]->angle += row.turn;
  Tick();
  Tick();  // a wheel turned along passes nothing on
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(Needles()[size_t(k)], -135 + row.needles[size_t(k)]) << "needle " << k + 1;
    EXPECT_FLOAT_EQ(Wheels()[size_t(k)], wheelsBefore[size_t(k)] + row.wheels[size_t(k)]) << "wheel " << k + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, PressureCoupling,
                         ::testing::Values(CouplingCase{0, 30, {30, 0, 30, 0}, {30, 0, 30, 0}},
                                           CouplingCase{1, 30, {0, 30, 0, 0}, {0, 30, 0, 0}},
                                           CouplingCase{2, -30, {0, -30, -30, 0}, {0, -30, -30, 0}},
                                           CouplingCase{3, 30, {30, 0, 0, 30}, {30, 0, 0, 30}},
                                           CouplingCase{3, 89, {89, 0, 0, 89}, {89, 0, 0, 89}},
                                           CouplingCase{0, 90, {0, 0, 0, 0}, {90, 0, 0, 0}},     // a jump
                                           CouplingCase{2, -360, {0, 0, 0, 0}, {0, 0, -360, 0}}  // the wrap
                                           ));

TEST_F(PressureTest, NeedlesStopAtZeroAndMinus270) {
  Make();
  SetNeedles({-10, -260, -20, -135});
  for (int step = 0; step < 10; ++step) {
    game->wheels[0]->angle += 50;  // needles 1 and 3 up
    Tick();
    game->wheels[1]->angle -= 50;  // needle 2 down
    Tick();
  }
  EXPECT_EQ(Needles(), (std::array<float, 4>{0, -270, 0, -135}));
}

// The marks are -62, -170, -30 and -213; the needles stand apart from them
// by 47 or 49 degrees in all.
TEST_F(PressureTest, FortySevenDegreesOffSolvesFortyNineDoNot) {
  Make();
  SetNeedles({-62 + 20, -170 - 29, -30, -213});
  Tick();
  EXPECT_TRUE(host->actions.empty());
  SetNeedles({-62 + 20, -170 - 27, -30, -213});
  game->grip.Grab(game->wheels[1], 0, 0);
  Tick();
  EXPECT_TRUE(host->actions.empty()) << "not while a wheel is in hand";
  game->grip.Release();
  game->wheels[1]->angle = WrapDegrees(game->wheels[1]->angle);
  Tick();
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

TEST_F(PressureTest, AWheelTurnsWithThePointerAndEveryGrabShowsTheTip) {
  Make();
  SetNeedles({-135, -135, -135, -135});
  const int cx = WheelX(1) + kShift, cy = kWheelY;
  // Grabbed right of its centre (the needle lets the click through), turned
  // a quarter counter-clockwise in steps, an update after each.
  game->MouseDown(cx + 40, cy, 1);
  EXPECT_EQ(host->tips, std::vector<std::string>{"NEED_PRESSURE"});
  for (int step = 1; step <= 9; ++step) {
    const float a = 10.0f * step * static_cast<float>(M_PI) / 180;
    game->MouseMove(static_cast<int>(std::lround(cx + std::cos(a) * 40)),
                    static_cast<int>(std::lround(cy - std::sin(a) * 40)));
    Tick();
  }
  game->MouseUp(cx, cy - 40, 1);
  Tick();
  EXPECT_NEAR(Needles()[1], -45, 1.5f);
  EXPECT_EQ(host->Count(host->sounds, "valve"), 1) << "one a second";
  EXPECT_EQ(host->Count(host->sounds, "steam"), 1);
  game->MouseDown(cx + 40, cy, 1);
  game->MouseUp(cx + 40, cy, 1);
  EXPECT_EQ(host->tips.size(), 2u);
  host->flags.insert("16_HOLD_ZI_4");
  game->MouseDown(cx + 40, cy, 1);
  EXPECT_EQ(host->tips.size(), 2u);
  EXPECT_NE(game->grip.Held(), nullptr);
}

TEST_F(PressureTest, TheSceneDrawsTheNeedlesWobblingTheBoardKeepsThemTrue) {
  Make();
  SetNeedles({-135, -100, -50, -200});
  Run(1);
  const std::array<float, 4> truth = Needles();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  game->UpdateEffect(*g);
  float wobble = 0;
  for (int k = 0; k < 4; ++k) wobble += std::fabs(Needles()[size_t(k)] - truth[size_t(k)]);
  EXPECT_GT(wobble, 0);
  board->Draw(g.get(), 0);
  game->Draw(*g);
  EXPECT_EQ(Needles(), truth);
}

TEST_F(PressureTest, TheSeededStartAndTheLockingWheel) {
  Make(true);
  EXPECT_EQ(Needles(), (std::array<float, 4>{-98, -84, -59, -169}));
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(game->needles[k]->IsDisabled());
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Bring the needles to their marks.");
  game->wheels[2]->invisible = true;
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  game->MouseDown(WheelX(0) + kShift + 40, kWheelY, 1);
  EXPECT_EQ(game->grip.Held(), nullptr);
  EXPECT_TRUE(host->tips.empty());
}

// Only once the story has shown how, and never while the valves are away.
TEST_F(PressureTest, TheHintNoteWaitsForTheStory) {
  Make();
  Frame();
  EXPECT_TRUE(host->loads.empty());
  host->flags.insert("16_HOLD_ZI_4");
  Frame();
  EXPECT_EQ(host->loads, std::vector<std::string>{"Data/pics/Pressure_hint"});
  EXPECT_GT(PixelAt(kShift, 470).red, 200);
}

TEST_F(PressureTest, AfterTheSolutionTheNeedlesSwingBackAndTheFloatRunsOut) {
  Make();
  SetNeedles({-62, -170, -30, -213});
  Tick(1);
  ASSERT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  const float from = game->floater->x;
  Run(1, 1);
  EXPECT_NEAR(game->floater->x, std::min(from + 50, 400.0f), 0.6f);
  // Rising at 100 degrees a second, up to 0.
  EXPECT_FLOAT_EQ(Needles()[0], 0);
  EXPECT_NEAR(Needles()[3], -113, 1.01f);
  Run(3);
  EXPECT_FLOAT_EQ(game->floater->x, 400);
  EXPECT_EQ(Needles(), (std::array<float, 4>{0, 0, 0, 0}));
  EXPECT_EQ(host->actions.size(), 1u);
}

TEST_F(PressureTest, ASkipSolvesAndTheNeedlesSwingBack) {
  Make();
  EXPECT_FALSE(game->Skip());
  EXPECT_FALSE(game->CanSkip());
  Run(4);
  EXPECT_EQ(Needles(), (std::array<float, 4>{0, 0, 0, 0}));
  EXPECT_TRUE(host->actions.empty());
}
