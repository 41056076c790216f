// The suitcase lock of seven dials on a board built in memory with a scene
// offset: the seeded start, which dial a click takes (or none), a turn with
// its blur, clicks during it, the fixed dials with their message, SOLVED
// once at the reading 1 to 7 (a later right reading runs nothing), and the
// dials drawn where they stand.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>

#include "framework/FileLayer.h"
#include "minigames/CSuitcasePuzzle.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kOffsetX = 45, kOffsetY = -12;
const FrameRect kDialFrame{0, 0, 40, 150};

class SuitcaseTest : public EngineTest::PieceBoardTest<CSuitcasePuzzle> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    board->offsetX = kOffsetX, board->offsetY = kOffsetY;
    for (int d = 0; d <= 7; ++d) EngineTest::AddObject(*board, StrFormat("dial_%d", d), 0, 0, kDialFrame);
    EngineTest::AddObject(*board, "dial_blur", 0, 0, kDialFrame);
    host->strings["CRYPTEX_INSTRUCTIONS"] = "Set the dials.";
    Make(true);
  }

  // A click at a point of the board.
  void Click(int x, int y) { game->MouseDown(x + kOffsetX, y + kOffsetY, 1); }
  void ClickDial(int dial) { Click(CSuitcasePuzzle::kDialX[dial], 300); }
  // Frames until the turn is over; how many it took.
  int Turn() {
    int frames = 0;
    while (game->IsTurning() && frames < 100) {
      game->Update(1.6f);
      ++frames;
    }
    return frames;
  }
  std::string Reading() const {
    std::string reading;
    for (const int digit : game->shown) reading += static_cast<char>('0' + digit);
    return reading;
  }
  void SetReading(const std::string& reading) {
    for (int i = 0; i < 7; ++i) game->shown[i] = game->target[i] = reading[static_cast<size_t>(i)] - '0';
  }
};

struct PointRow {
  int x, y;  // of the board
  int dial;  // -1 for none
};
void PrintTo(const PointRow& row, std::ostream* out) { *out << "(" << row.x << ", " << row.y << ")"; }
class SuitcasePoints : public SuitcaseTest, public ::testing::WithParamInterface<PointRow> {};

}  // namespace

TEST_F(SuitcaseTest, TheDialsStartAtRandomUnderThePuzzleSeedWithTheFixedOnesSet) {
  EXPECT_EQ(Reading(), "1474357");
  for (int i = 0; i < 7; ++i) EXPECT_EQ(game->target[i], game->shown[i]);
  for (KelObject* picture : game->digitPictures) EXPECT_TRUE(picture->hidden);
  EXPECT_TRUE(game->blur->hidden);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Set the dials.");
}

// Between the heights 192 and 350, within 20 of a dial's middle (the
// bounds themselves outside it); a click beside every dial does nothing.
TEST_P(SuitcasePoints, AClickTakesTheDialUnderItOrNone) {
  const PointRow& row = GetParam();
  Click(row.x, row.y);
  EXPECT_EQ(game->IsTurning() ? game->turning : -1, row.dial);
  EXPECT_EQ(host->sounds.size(), row.dial < 0 ? 0u : 1u);
  if (row.dial < 0) {
    EXPECT_EQ(Reading(), "1474357");
  }
}

INSTANTIATE_TEST_SUITE_P(Points, SuitcasePoints,
                         ::testing::Values(PointRow{160, 274, 0}, PointRow{141, 274, 0}, PointRow{140, 274, -1},
                                           PointRow{179, 274, 0}, PointRow{180, 274, -1}, PointRow{187, 274, -1},
                                           PointRow{194, 274, 1}, PointRow{471, 192, 6}, PointRow{471, 350, 6},
                                           PointRow{471, 191, -1}, PointRow{471, 351, -1}, PointRow{600, 274, -1},
                                           PointRow{315, 300, 3}),
                         [](const ::testing::TestParamInfo<PointRow>& info) {
                           return "Point" + std::to_string(info.index);
                         });

// A click turns the dial to its next digit (7 to 0) behind a blur, which
// takes no clicks while it runs.
TEST_F(SuitcaseTest, ADialTurnsToItsNextDigitBehindABlur) {
  ClickDial(2);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"SUITCASE_BUTTON"});
  EXPECT_EQ(Reading(), "1474357") << "not before the blur is up";
  ClickDial(1);
  EXPECT_EQ(host->sounds.size(), 1u) << "a click while the blur runs is ignored";
  game->Update(1.6f);
  game->Draw(*g);
  g->EndFrame();
  EXPECT_EQ(game->blur->x, CSuitcasePuzzle::kDialX[2]);
  EXPECT_EQ(game->blur->y, 274);
  EXPECT_NEAR(game->blur->alpha, std::sin(6.2831853f * game->timer) * 255, 0.5f);
  EXPECT_NEAR(Turn() + 1, 8, 1) << "an eighth of a second";
  EXPECT_EQ(Reading(), "1404357");
  ClickDial(1);
  Turn();
  EXPECT_EQ(Reading(), "1504357");
  EXPECT_TRUE(host->blackBar.empty());
}

// A fixed dial plays the sound and runs its blur, shows its message, and
// keeps its digit.
TEST_F(SuitcaseTest, AFixedDialKeepsItsDigitAndShowsTheMessage) {
  ClickDial(3);
  EXPECT_EQ(host->blackBar, "CRYPTEX_FIXED");
  EXPECT_EQ(host->sounds, std::vector<std::string>{"SUITCASE_BUTTON"});
  EXPECT_TRUE(game->IsTurning());
  Turn();
  EXPECT_EQ(Reading(), "1474357");
}

// The reading 1 to 7 opens the lock once; the dials stay usable, and a
// later right reading runs nothing more.
TEST_F(SuitcaseTest, TheReadingOneToSevenOpensTheLockOnce) {
  SetReading("1234467");
  ClickDial(4);
  EXPECT_TRUE(host->actions.empty());
  Turn();
  EXPECT_EQ(Reading(), "1234567");
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  for (int i = 0; i < 8; ++i) {
    ClickDial(1);
    Turn();
  }
  EXPECT_EQ(Reading(), "1234567");
  EXPECT_EQ(host->actions.size(), 1u);
}

// Each dial is drawn with the picture of its digit at its place; the fixed
// ones glow every other tenth of a second.
TEST_F(SuitcaseTest, EachDialIsDrawnWithThePictureOfItsDigit) {
  board->atlas.reset(EngineTest::PictureImage(renderer, 40, 150, std::vector<uint32_t>(40 * 150, 0xFF808080u)));
  SetReading("1234567");
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  game->Draw(*g);
  g->EndFrame();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(PixelAt(CSuitcasePuzzle::kDialX[i] + kOffsetX, 274 + kOffsetY).red, 128) << i;
  EXPECT_EQ(game->digitPictures[7]->x, 471);
  game->Update(15);  // 0.15 s: the glow's turn
  SDL_RenderClear(renderer);
  game->Draw(*g);
  g->EndFrame();
  EXPECT_GT(PixelAt(CSuitcasePuzzle::kDialX[0] + kOffsetX, 274 + kOffsetY).red, 140);
  EXPECT_EQ(PixelAt(CSuitcasePuzzle::kDialX[1] + kOffsetX, 274 + kOffsetY).red, 128);
  EXPECT_FALSE(game->digitPictures[1]->additive);
}
