// The coin box, on boards whose maze is a mask in the scene's atlas, at a
// scene offset: the sliding rule (the pointer's step limit, sliding along a
// wall, being pushed off one, the corridor's alpha), any piece taken for a
// coin, and a coin's own action each time it arrives.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "minigames/CCoinBox.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"

using namespace Engine;
using EngineTest::RecordingHost;

namespace {

using namespace EngineTest::MaskBoard;

const FrameRect kCoinFrame{kMaskSize, 0, kMaskSize + 16, 16};

// An L of corridors: along the top from x 20 to 300 (y 20 to 60), and down
// the right from y 20 to 300 (x 250 to 300), past the coin box's slot at
// (275, 275); one column of alpha 128 at x 200.
uint32_t LMask(int x, int y) {
  const bool across = x >= 20 && x < 300 && y >= 20 && y < 60;
  const bool down = x >= 250 && x < 300 && y >= 20 && y < 300;
  if (!across && !down) return 0;
  return x == 200 ? 0x80FFFFFFu : 0xFFFFFFFFu;
}

class MazeTest : public EngineTest::DrawingTest {
 protected:
  void TearDown() override {
    coinBox.reset();
    board.reset();
    DrawingTest::TearDown();
  }

  void MakeBoard(const std::function<uint32_t(int, int)>& mask) {
    board = MakeScene("board");
    path = &Lay(renderer, *board, mask, {kCoinFrame});
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    hostOwner = std::move(recording);
  }
  KelObject& AddPiece(const std::string& name, float x, float y, const FrameRect& frame) {
    return EngineTest::AddObject(*board, name, x, y, frame);
  }
  void MakeCoinBox() { coinBox = std::make_unique<CCoinBox>(board.get(), std::move(hostOwner)); }

  // Screen points from board points.
  int ScreenX(float x) const { return int(x + kOffsetX); }
  int ScreenY(float y) const { return int(y + kOffsetY); }

  std::unique_ptr<KelFile> board;
  KelObject* path = nullptr;
  RecordingHost* host = nullptr;
  std::unique_ptr<RecordingHost> hostOwner;
  std::unique_ptr<CCoinBox> coinBox;
};

struct SlideCase {
  const char* name;
  float x, y;                      // the coin, in board coordinates
  int pointerStepX, pointerStepY;  // the pointer's one move while it is held
  float expectedX, expectedY;
};
void PrintTo(const SlideCase& row, std::ostream* out) { *out << row.name; }

class CoinSlide : public MazeTest, public ::testing::WithParamInterface<SlideCase> {};

// In open corridor the four wall probes cancel; within six pixels of a wall
// the coin is pushed off it, so it rests at least six pixels away.
INSTANTIATE_TEST_SUITE_P(LMask, CoinSlide,
                         ::testing::Values(SlideCase{"AFastPointerMovesItThreePixels", 100, 40, 25, -40, 103, 37},
                                           SlideCase{"ASlowPointerMovesItAsFar", 100, 40, 2, -1, 102, 39},
                                           SlideCase{"IntoTheTopWallOnTheDiagonalItSlidesAlong", 100, 21, 3, -3, 103,
                                                     26},
                                           SlideCase{"TowardTheEndWallItStopsShortOfIt", 293, 40, 3, 0, 294, 40},
                                           SlideCase{"IntoACornerItIsPushedOutOfBothWalls", 21, 21, -3, -3, 26, 26},
                                           SlideCase{"AcrossAColumnOfAlpha128AsCorridor", 197, 40, 3, 0, 200, 40},
                                           SlideCase{"RoundTheBendDown", 275, 50, 0, 3, 275, 53}),
                         [](const ::testing::TestParamInfo<SlideCase>& info) { return info.param.name; });

TEST_P(CoinSlide, TheCoinSlidesThroughTheCorridors) {
  const SlideCase& row = GetParam();
  MakeBoard(LMask);
  KelObject& coin = AddPiece("coin", row.x, row.y, kCoinFrame);
  MakeCoinBox();
  const int px = ScreenX(row.x), py = ScreenY(row.y);
  coinBox->MouseMove(px, py);
  coinBox->MouseDown(px, py, 1);
  ASSERT_EQ(coinBox->HeldCoin(), &coin);
  coinBox->MouseMove(px + row.pointerStepX, py + row.pointerStepY);
  EXPECT_FLOAT_EQ(coin.x, row.expectedX);
  EXPECT_FLOAT_EQ(coin.y, row.expectedY);
}

}  // namespace

TEST_F(MazeTest, TheCoinBoxHidesItsMaskAndTakesAnyPiece) {
  MakeBoard(LMask);
  KelObject& coin = AddPiece("coin", 100, 40, kCoinFrame);
  MakeCoinBox();
  EXPECT_TRUE(path->hidden);
  EXPECT_FALSE(coinBox->CanSkip());
  EXPECT_EQ(coinBox->GetHelpText(), "");
  // Over the mask alone nothing is taken, and moves change nothing.
  coinBox->MouseMove(ScreenX(30), ScreenY(30));
  coinBox->MouseDown(ScreenX(30), ScreenY(30), 1);
  EXPECT_EQ(coinBox->HeldCoin(), nullptr);
  coinBox->MouseMove(ScreenX(100), ScreenY(40));
  EXPECT_TRUE(host->sounds.empty());
  coinBox->MouseDown(ScreenX(100), ScreenY(40), 1);
  EXPECT_EQ(coinBox->HeldCoin(), &coin);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"coin_slide"});
  // Released, it stays; a new press takes it on from there.
  coinBox->MouseMove(ScreenX(103), ScreenY(40));
  coinBox->MouseUp(ScreenX(103), ScreenY(40), 1);
  EXPECT_EQ(coinBox->HeldCoin(), nullptr);
  coinBox->MouseMove(ScreenX(106), ScreenY(40));
  EXPECT_FLOAT_EQ(coin.x, 103);
}

TEST_F(MazeTest, TheFirstMoveIsMeasuredFromTheCorner) {
  MakeBoard(LMask);
  KelObject& coin = AddPiece("coin", 100, 40, kCoinFrame);
  MakeCoinBox();
  coinBox->MouseDown(ScreenX(100), ScreenY(40), 1);
  coinBox->MouseMove(ScreenX(100), ScreenY(40));
  // From (0, 0) to the screen point (-71, 52): one step of three at most.
  EXPECT_FLOAT_EQ(coin.x, 97);
  EXPECT_FLOAT_EQ(coin.y, 43);
}

TEST_F(MazeTest, ACoinBroughtInTwiceRunsItsActionTwice) {
  MakeBoard(LMask);
  KelObject& coin = AddPiece("silver_coin", 275, 240, kCoinFrame);
  MakeCoinBox();
  int px = ScreenX(275), py = ScreenY(240);
  coinBox->MouseMove(px, py);
  coinBox->MouseDown(px, py, 1);
  for (int step = 0; step < 10 && coinBox->HeldCoin(); ++step) coinBox->MouseMove(px, py += 3);
  EXPECT_EQ(coinBox->HeldCoin(), nullptr) << "let go at the slot";
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED_SILVER_COIN"});
  const float arrivedY = coin.y;
  EXPECT_LT(275 - arrivedY, 20);
  coinBox->MouseMove(px, py += 3);
  EXPECT_FLOAT_EQ(coin.y, arrivedY) << "no longer held";
  EXPECT_FALSE(coinBox->IsSolved()) << "the box itself is never solved";
  // Taken again where it lies, its first move inside the slot runs it again.
  coinBox->MouseDown(ScreenX(coin.x), ScreenY(coin.y), 1);
  coinBox->MouseMove(px, py += 1);
  EXPECT_EQ(host->actions, (std::vector<std::string>{"SOLVED_SILVER_COIN", "SOLVED_SILVER_COIN"}));
  EXPECT_EQ(host->Count(host->sounds, "coin_slide"), 2);
  // A scene without the coin's action runs nothing and says nothing.
  host->missingActions.insert("SOLVED_SILVER_COIN");
  coinBox->MouseDown(ScreenX(coin.x), ScreenY(coin.y), 1);
  coinBox->MouseMove(px, py += 1);
  EXPECT_EQ(host->actions.size(), 2u);
}
