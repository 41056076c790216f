// The turning wheel on boards built in memory: the scramble and the turns
// that bring the pattern home, solving only with the story's flag, the
// message and the turn without it, clicks during a turn, the handle drawn
// turned while the pointer is off it (also in the narrow screen), the hint
// picture, skipping.
#include <gtest/gtest.h>

#include "framework/Random.h"
#include "minigames/CWheel.h"
#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr uint32_t kGreen = 0xFF00FF00u, kRed = 0xFFFF0000u;
const FrameRect kPieceFrame{0, 0, 20, 100};
const FrameRect kCentreFrame{32, 0, 72, 40};
const FrameRect kHandleFrame{80, 0, 140, 12};  // a bar 60 wide, 12 high
const FrameRect kCoverFrame{144, 0, 148, 4};
// The wheel turns about (311 + half a piece's width, 244).
constexpr int kCentreX = 321, kCentreY = 244;

class WheelTest : public EngineTest::PieceBoardTest<CWheel> {
 protected:
  // The wheel made after the generator was seeded so that its scramble
  // turns it `turns` times.
  void MakeBoard(int turns = 2, float offsetX = 0) {
    const int width = 160, height = 100;
    std::vector<uint32_t> atlas(size_t(width) * height, 0);
    auto fill = [&](const FrameRect& r, uint32_t argb) {
      for (int y = r.y1; y < r.y2; ++y)
        for (int x = r.x1; x < r.x2; ++x) atlas[size_t(y) * width + x] = argb;
    };
    // The pieces are left clear, so that the handle and the centre show alone.
    fill(kCentreFrame, kGreen);
    fill(kHandleFrame, kRed);
    board->offsetX = offsetX;
    board->atlas.reset(EngineTest::PictureImage(renderer, width, height, atlas));
    Add("PBIG", kPieceFrame);
    Add("PSMALL", kPieceFrame);
    Add("CENTRAL_PART", kCentreFrame, kCentreX, kCentreY);
    Add("R", kHandleFrame, kCentreX, kCentreY);
    Add("STATIC_1", kCoverFrame, 600, 40);
    // Hint pictures that exist are 40 by 100 and green.
    host->noteWidth = 40;
    host->noteHeight = 100;
    host->noteColour = kGreen;
    host->strings["WHEEL_INSTRUCTIONS"] = "Turn the wheel home.";
    SeedFor(turns);
    Make();
  }

  void Add(const std::string& name, const FrameRect& frame, float x = 0, float y = 0) {
    EngineTest::AddObject(*board, ToLower(name), x, y, frame);
  }

  // A seed whose first draw makes the scramble turn the wheel that often.
  static void SeedFor(int turns) {
    for (uint32_t seed = 1;; ++seed) {
      SeedRand(seed);
      if (Rand() % 4 + 2 == turns) {
        SeedRand(seed);
        return;
      }
    }
  }

  int ScreenX(int x) const { return x + static_cast<int>(board->offsetX); }
  void ClickHandle() {
    game->MouseMove(ScreenX(kCentreX), kCentreY);
    game->MouseDown(ScreenX(kCentreX), kCentreY, 1);
  }
  void Settle() {
    for (int frame = 0; frame < 100; ++frame) game->Update(3.0f);
  }
  void Frame() { DrawAlone(*game); }
};

class WheelTurns : public WheelTest, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_F(WheelTest, TheScrambleMovesThePatternAndHidesThePieces) {
  MakeBoard(3);
  EXPECT_EQ(game->angle, 135);
  EXPECT_EQ(game->targetAngle, 135);
  EXPECT_FALSE(game->Turning());
  // The pattern moved three slots on; the big and small pieces stay.
  const float home[8] = {1, 0, 1, 0, 1, 1, 0, 0};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(game->slots[i].value, home[(i + 5) % 8]) << i;
    EXPECT_EQ(game->slots[i].home, home[i]) << i;
  }
  EXPECT_TRUE(game->slots[0].big);
  EXPECT_FALSE(game->slots[2].big);
  for (const auto& object : board->objects) EXPECT_TRUE(object->hidden) << object->name;
  EXPECT_TRUE(game->handle->invisible);
  EXPECT_EQ(game->handle->alpha, 255);
}

// However often the scramble turned it, the turns left to eight bring the
// wheel home, and the story hears SOLVED once.
TEST_P(WheelTurns, TheTurnsLeftToEightSolveItOnce) {
  const int scrambled = GetParam();
  MakeBoard(scrambled);
  host->flags.insert("WHEELSOLUTION");
  EXPECT_TRUE(game->CanSkip());
  for (int turn = 0; turn < 8 - scrambled; ++turn) {
    EXPECT_FALSE(game->IsSolved()) << "after " << turn << " turns";
    ClickHandle();
    EXPECT_TRUE(game->Turning());
    Settle();
  }
  EXPECT_TRUE(game->AtHome());
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->Count(host->sounds, "gear_click"), 8 - scrambled);
  EXPECT_LE(game->angle, 360);
  EXPECT_EQ(game->angle, game->targetAngle);
  // Solved, the wheel takes no clicks, and nothing is reported again.
  ClickHandle();
  Settle();
  EXPECT_FALSE(game->Turning());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

INSTANTIATE_TEST_SUITE_P(Scrambles, WheelTurns, ::testing::Values(2, 3, 4, 5));

TEST_F(WheelTest, WithoutTheSolutionAClickShowsTheKeyAndStillTurns) {
  MakeBoard(5);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  // Off the handle: the message, no turn.
  game->MouseMove(100, 600);
  game->MouseDown(100, 600, 1);
  EXPECT_EQ(host->blackBar, "NEED_WHEELSOLUTION");
  EXPECT_FALSE(game->Turning());
  host->blackBar.clear();
  for (int turn = 0; turn < 3; ++turn) {
    ClickHandle();
    EXPECT_EQ(host->blackBar, "NEED_WHEELSOLUTION");
    Settle();
  }
  EXPECT_TRUE(game->AtHome());
  EXPECT_EQ(host->Count(host->sounds, "gear_click"), 3);
  EXPECT_FALSE(game->IsSolved());
  EXPECT_TRUE(host->actions.empty());
  game->DrawOverlay(*g);
  EXPECT_TRUE(host->loads.empty()) << "no hint picture without the solution";
  // Found later while the wheel stands home: solved at the next frame.
  host->flags.insert("WHEELSOLUTION");
  EXPECT_EQ(game->GetHelpText(), "Turn the wheel home.");
  game->Update(1.0f);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

TEST_F(WheelTest, AClickDuringATurnIsIgnoredAndTheSolvedTestWaitsForThePieces) {
  MakeBoard(5);
  host->flags.insert("WHEELSOLUTION");
  ClickHandle();
  game->Update(3.0f);
  ASSERT_TRUE(game->Turning());
  ClickHandle();
  EXPECT_EQ(game->targetAngle, 5 * 45 + 45) << "turns never overlap";
  EXPECT_EQ(host->Count(host->sounds, "gear_click"), 1);
  Settle();
  ClickHandle();
  Settle();
  ClickHandle();
  // The last turn: the pieces are on their way home, not there yet.
  for (int frame = 0; frame < 3; ++frame) game->Update(3.0f);
  EXPECT_FALSE(game->AtHome());
  EXPECT_TRUE(host->actions.empty());
  Settle();
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

// The handle turns with the wheel. Off the pointer it is drawn turned (a
// turned picture takes the quad path, which leaves out invisible objects);
// under the pointer the board leaves it out.
TEST_F(WheelTest, TheTurnedHandleIsDrawnWhileThePointerIsOffIt) {
  MakeBoard(2, -171);  // a quarter turn; the narrow screen's offset
  const int x = ScreenX(kCentreX);
  game->MouseMove(x + 200, 600);
  Frame();
  EXPECT_EQ(game->handle->angle, -90);
  EXPECT_TRUE(game->handle->invisible);
  // Upright, the bar reaches 25 pixels below the centre and not 25 to the side.
  EXPECT_EQ(PixelAt(x, kCentreY + 25), Color(255, 0, 0, 255));
  EXPECT_EQ(PixelAt(x + 25, kCentreY), Color(0, 0, 0, 255));
  EXPECT_EQ(PixelAt(x, kCentreY), Color(255, 0, 0, 255));

  game->MouseMove(x, kCentreY + 25);  // on the turned bar
  EXPECT_FALSE(game->handle->invisible);
  Frame();
  EXPECT_EQ(PixelAt(x, kCentreY), Color(0, 255, 0, 255)) << "the centre part under it";
  game->MouseMove(x + 25, kCentreY);  // where the bar would be unturned
  EXPECT_TRUE(game->handle->invisible);
}

// The note lies centred 20 pixels right of the scene's left edge and 480
// below its top, in the narrow screen partly off its left edge.
TEST_F(WheelTest, TheHintShowsOnceTheSolutionIsFound) {
  auto overlay = [this]() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    game->DrawOverlay(*g);
    g->EndFrame();
  };
  MakeBoard();
  host->pictures.insert("Data/pics/WHEELSOLUTION_HINT");
  overlay();
  EXPECT_TRUE(host->loads.empty());
  host->flags.insert("WHEELSOLUTION");
  overlay();
  EXPECT_EQ(PixelAt(0, 430).green, 255);  // from (0, 430) to (40, 530)
  EXPECT_EQ(PixelAt(39, 529).green, 255);
  EXPECT_EQ(PixelAt(41, 480).green, 0);
  EXPECT_EQ(PixelAt(20, 428).green, 0);
  board->offsetX = -10;
  overlay();
  EXPECT_EQ(PixelAt(29, 480).green, 255);
  EXPECT_EQ(PixelAt(31, 480).green, 0);
  EXPECT_EQ(host->loads, std::vector<std::string>{"Data/pics/WHEELSOLUTION_HINT"}) << "loaded once";
  game->Skip();
  overlay();
  EXPECT_EQ(PixelAt(20, 480).green, 0) << "gone once solved";
}

TEST_F(WheelTest, ASkipLeavesTheWheelAndReportsNothingItself) {
  MakeBoard(4);
  host->flags.insert("WHEELSOLUTION");
  EXPECT_FALSE(game->Skip());  // the screen manager runs SOLVED and SKIP
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(game->angle, 180);
  EXPECT_FALSE(game->AtHome());
  EXPECT_FALSE(game->CanSkip());
  ClickHandle();
  Settle();
  EXPECT_EQ(game->angle, 180);
  EXPECT_TRUE(host->actions.empty());
}
