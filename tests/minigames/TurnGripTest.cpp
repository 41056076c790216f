// What the rotation puzzles share: a piece turned with the pointer about its
// centre, settling on angle steps, one arrival sound a second; and the
// sparks some boards throw.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "framework/Random.h"
#include "minigames/ElectricSparks.h"
#include "minigames/TurnGrip.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelFile;
using Engine::KelObject;

namespace {

struct SettleCase {
  float angle, step, half;
  bool home;
  float after;  // after one update turning by 1.6 degrees
  bool arrived;
};
void PrintTo(const SettleCase& row, std::ostream* out) {
  *out << row.angle << " on steps of " << row.step << (row.home ? ", home" : "");
}

class Settling : public ::testing::TestWithParam<SettleCase> {};

}  // namespace

TEST_P(Settling, TurnsToTheNearerStepAndArrivesExactly) {
  const SettleCase& row = GetParam();
  float angle = row.angle;
  EXPECT_EQ(SettleOnStep(angle, row.step, row.half, 1.6f, row.home), row.arrived);
  EXPECT_FLOAT_EQ(angle, row.after);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Settling,
    ::testing::Values(SettleCase{30, 30, 15, false, 30, false},        // on a step: stays
                      SettleCase{45, 30, 15, false, 43.4f, false},     // half a step past: back
                      SettleCase{45.1f, 30, 15, false, 46.7f, false},  // just past half: on
                      SettleCase{31, 30, 15, false, 30, true},         // arrives back, exactly
                      SettleCase{59, 30, 15, false, 60, true},         // arrives on, exactly
                      SettleCase{359, 30, 15, false, 0, true},         // the next step is 360: 0
                      SettleCase{67, 45, 22, false, 65.4f, false},     // 45 + 22 turns down
                      SettleCase{67.5f, 45, 22, false, 69.1f, false},  // 45 + 22.5 turns up
                      SettleCase{200, 36, 18, false, 201.6f, false},   // 20 past 180: beyond 18, on to 216
                      SettleCase{197, 36, 18, false, 195.4f, false},   // 17 past 180: back
                      SettleCase{100, 30, 15, true, 98.4f, false},     // home turns down all the way
                      SettleCase{1, 30, 15, true, 0, true},
                      SettleCase{0, 30, 15, true, 0, true}));  // already home: arrives again, the sound goes on

// Turned on by whole frame steps, a piece can land on 360 exactly: it is at
// 0 then, never at 360, which no piece at 0 would ever equal.
TEST(Settling, APieceThatLandsOnAFullTurnStandsAtZero) {
  for (float turn : {1.0f, 2.0f, 2.5f}) {
    SCOPED_TRACE(turn);
    float angle = 350;
    bool arrived = false;
    for (int update = 0; update < 20; ++update) arrived = SettleOnStep(angle, 30, 15, turn) || arrived;
    EXPECT_EQ(angle, 0);
    EXPECT_FALSE(arrived) << "it landed on its step without passing it";
    EXPECT_FALSE(SettleOnStep(angle, 30, 15, turn));
    EXPECT_EQ(angle, 0);
  }
}

TEST(WrapDegrees, BringsAnyAngleIntoOneTurn) {
  EXPECT_FLOAT_EQ(WrapDegrees(390), 30);
  EXPECT_FLOAT_EQ(WrapDegrees(-30), 330);
  EXPECT_FLOAT_EQ(WrapDegrees(360), 0);
  EXPECT_FLOAT_EQ(WrapDegrees(0), 0);
  const float far = WrapDegrees(1e30f);  // damaged data ends at once
  EXPECT_GE(far, 0);
  EXPECT_LT(far, 360);
  EXPECT_EQ(WrapDegrees(std::nanf("")), 0);
}

// The piece keeps its angle to the pointer: a quarter turn of the pointer
// about the piece's centre is a quarter turn of the piece, in a scene drawn
// 171 pixels to the left.
TEST(TurnGrip, ThePieceFollowsThePointersTurnAboutItsCentre) {
  KelFile scene(nullptr, "board", false);
  scene.offsetX = -171;
  KelObject piece(&scene);
  piece.x = 400, piece.y = 300, piece.angle = 30;
  const int cx = 400 - 171, cy = 300;
  TurnGrip grip;
  EXPECT_FALSE(grip.Turn(cx + 50, cy));
  grip.Grab(&piece, cx + 50, cy);  // right of the centre
  ASSERT_EQ(grip.Held(), &piece);
  EXPECT_FLOAT_EQ(piece.angle, 30);
  grip.Turn(cx + 50, cy);
  EXPECT_NEAR(piece.angle, 30, 1e-3);
  grip.Turn(cx, cy + 80);  // below the centre
  const float quarter = piece.angle;
  grip.Turn(cx - 50, cy);  // left of it
  EXPECT_NEAR(std::fabs(WrapDegrees(piece.angle - quarter) - 180), 90, 1e-3);
  const float before = piece.angle;
  grip.Turn(cx, cy);  // on the centre: no direction, no turn
  EXPECT_FLOAT_EQ(piece.angle, before);
  piece.angle = -400;
  EXPECT_EQ(grip.Release(), &piece);
  EXPECT_FLOAT_EQ(piece.angle, 320);
  EXPECT_EQ(grip.Held(), nullptr);
  EXPECT_EQ(grip.Release(), nullptr);
}

// Grabbed right on its centre, the piece waits for the pointer's first
// direction and turns from there, without a jump.
TEST(TurnGrip, APieceGrabbedOnItsCentreDoesNotJump) {
  KelFile scene(nullptr, "board", false);
  KelObject piece(&scene);
  piece.x = 400, piece.y = 300, piece.angle = 75;
  TurnGrip grip;
  grip.Grab(&piece, 400, 300);
  grip.Turn(400, 300);
  EXPECT_FLOAT_EQ(piece.angle, 75);
  grip.Turn(460, 300);  // the first direction: nothing turns yet
  EXPECT_FLOAT_EQ(piece.angle, 75);
  grip.Turn(400, 360);  // a quarter turn of the pointer about the centre
  EXPECT_NEAR(std::fabs(WrapDegrees(piece.angle - 75) - 180), 90, 1e-3);
}

TEST(SoundPause, OneSoundASecond) {
  SoundPause pause;
  EXPECT_FALSE(pause.Take()) << "a pause of 0 is not below 0";
  pause.Update(0.01f);
  EXPECT_TRUE(pause.Take());
  EXPECT_FALSE(pause.Take());
  pause.Update(0.99f);
  EXPECT_FALSE(pause.Take());
  pause.Update(0.02f);
  EXPECT_TRUE(pause.Take());
}

TEST(ElectricSparks, ASparkFliesAtFifteenPixelsASecondAndFalls) {
  ElectricSparks sparks;
  Engine::SeedRand(4);
  const int a = Engine::Rand() % 255 - 128, b = Engine::Rand() % 255 - 128;
  Engine::SeedRand(4);
  sparks.Spark(790, 235);
  ASSERT_EQ(sparks.emitter.particles.size(), 1u);
  const Engine::SparkleParticle& spark = sparks.emitter.particles.front();
  EXPECT_FLOAT_EQ(spark.x, 790);
  EXPECT_FLOAT_EQ(spark.y, 235);
  EXPECT_NEAR(std::hypot(spark.velocityX, spark.velocityY), 15, 1e-4);
  EXPECT_GT(spark.velocityX * a, -1e-6);
  EXPECT_GT(spark.velocityY * b, -1e-6);
  EXPECT_FLOAT_EQ(spark.accelerationY, 50);
  EXPECT_EQ(spark.blue, 255);
  EXPECT_EQ(spark.red, 100);
  // The emitter adds nothing by itself, and its sparks die away.
  for (int i = 0; i < 200; ++i) sparks.Update(3);
  EXPECT_TRUE(sparks.emitter.particles.empty());
}
