// The turning picture pieces: where a released piece settles (half a step
// turns back, a hair more turns on, a full turn is upright), the seeded
// start that never stands upright, the piece following the pointer about its
// centre on a board drawn at an offset, one sound for pieces arriving
// together, and the solved picture's rising piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "minigames/CPictureTurn.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kShiftX = -171, kShiftY = 20;
int PieceX(int n) { return 300 + 150 * n; }  // n 0 to 2
constexpr int kPieceY = 300;

class PictureTurnTest : public EngineTest::PieceBoardTest<CPictureTurn> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    SetAtlas(128, 128);
    board->offsetX = kShiftX;
    board->offsetY = kShiftY;
    for (int n = 0; n < 3; ++n) Add(StrFormat("PIC_%d", n + 1), PieceX(n), kPieceY, FrameRect{0, 0, 100, 100});
    Add("frame", 100, 100, FrameRect{0, 0, 20, 20});
  }
  KelObject* Piece(int n) { return game->pieces[static_cast<size_t>(n)]; }
  void Settle() {
    for (int frame = 0; frame < 200; ++frame) Tick();
  }
  // The screen point at that angle (pointer direction degrees, 0 right,
  // counting counter-clockwise) and distance from piece n's centre.
  void PointAt(int n, float degrees, float radius, int& x, int& y) {
    const float a = degrees * static_cast<float>(M_PI) / 180;
    x = static_cast<int>(std::lround(PieceX(n) + kShiftX + std::cos(a) * radius));
    y = static_cast<int>(std::lround(kPieceY + kShiftY - std::sin(a) * radius));
  }
};

struct SettleCase {
  float released;
  float settled;
};
void PrintTo(const SettleCase& row, std::ostream* out) { *out << "released at " << row.released; }

class PictureTurnSettling : public PictureTurnTest, public ::testing::WithParamInterface<SettleCase> {};

}  // namespace

TEST_P(PictureTurnSettling, AReleasedPieceSettlesOnTheNearerStep) {
  Make();
  for (int n = 0; n < 3; ++n) Piece(n)->angle = 90;  // the others stand still
  Piece(0)->angle = GetParam().released;
  Settle();
  EXPECT_FLOAT_EQ(Piece(0)->angle, GetParam().settled);
  EXPECT_FLOAT_EQ(Piece(1)->angle, 90);
}

INSTANTIATE_TEST_SUITE_P(Rows, PictureTurnSettling,
                         ::testing::Values(SettleCase{45, 30}, SettleCase{45.1f, 60}, SettleCase{30, 30},
                                           SettleCase{16, 30}, SettleCase{14, 0}, SettleCase{350, 0},
                                           SettleCase{360, 0}, SettleCase{-20, 330}, SettleCase{725, 0}));

TEST_F(PictureTurnTest, TheSeededStartStandsNoPieceUpright) {
  Make(true);
  ASSERT_EQ(game->pieces.size(), 3u);
  EXPECT_EQ(Piece(0)->angle, 240);
  EXPECT_EQ(Piece(1)->angle, 330);
  EXPECT_EQ(Piece(2)->angle, 210);
  EXPECT_FALSE(board->FindObject("frame")->mark);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

// A quarter turn of the pointer counter-clockwise about the centre is a
// quarter turn of the piece; on the centre itself the piece stays.
TEST_F(PictureTurnTest, APieceFollowsThePointerAboutItsCentre) {
  Make();
  Piece(0)->angle = 60;
  int x, y;
  PointAt(0, 0, 40, x, y);
  game->MouseMove(x, y);
  game->MouseDown(x, y, 1);
  for (int step = 1; step <= 9; ++step) {
    PointAt(0, 10.0f * step, 40, x, y);
    game->MouseMove(x, y);
  }
  EXPECT_NEAR(Piece(0)->angle, 150, 1.5f);
  const float before = Piece(0)->angle;
  game->MouseMove(PieceX(0) + kShiftX, kPieceY + kShiftY);
  EXPECT_FLOAT_EQ(Piece(0)->angle, before);
  Tick();
  EXPECT_FLOAT_EQ(Piece(0)->angle, before) << "nothing settles while a piece is held";
  game->MouseUp(x, y, 1);
  Settle();
  EXPECT_FLOAT_EQ(Piece(0)->angle, 150);
}

TEST_F(PictureTurnTest, PiecesArrivingTogetherSoundOnce) {
  Make();
  for (int n = 0; n < 3; ++n) Piece(n)->angle = 35.0f + n;
  Run(0.2f);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"slide"});
  Piece(0)->angle = 33;
  Run(0.2f);
  EXPECT_EQ(host->sounds.size(), 1u) << "one sound a second";
  Run(1);
  Piece(0)->angle = 33;
  Run(0.2f);
  EXPECT_EQ(host->sounds.size(), 2u);
}

TEST_F(PictureTurnTest, UprightPiecesSolveAndTheSecondRises) {
  Make();
  Piece(0)->angle = 10;
  Piece(1)->angle = 0;
  Piece(2)->angle = 355;
  Settle();
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_TRUE(game->IsSolved());
  KelObject* rising = board->FindObject("pic_2");
  EXPECT_FLOAT_EQ(rising->y, kPieceY - 50);
  // It rises at 100 pixels a second.
  EXPECT_FLOAT_EQ(game->lift, 50);
  int x, y;
  PointAt(0, 0, 40, x, y);
  game->MouseDown(x, y, 1);
  EXPECT_EQ(game->grip.Held(), nullptr);
  Settle();
  EXPECT_EQ(host->actions.size(), 1u);
}

TEST_F(PictureTurnTest, TheLiftTakesHalfASecond) {
  Make();
  for (int n = 0; n < 3; ++n) Piece(n)->angle = 0;
  Tick(1);
  ASSERT_TRUE(game->IsSolved());
  Run(0.25f, 1);
  EXPECT_NEAR(board->FindObject("pic_2")->y, kPieceY - 25, 1.01f);
}
