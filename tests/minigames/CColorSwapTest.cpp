// The stained glass window on boards built in memory at a scene offset: the
// start is a scramble of a finished window, which colours clash (a pair
// counts from either side), which objects are panes, the picked pane's glow
// drawn over the window, solving once, and a skip that ends the glow.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>

#include "framework/FileLayer.h"
#include "framework/Random.h"
#include "minigames/CColorSwap.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr float kOffsetX = -171, kOffsetY = 20;
const FrameRect kPaneFrame{0, 0, 40, 40};
const FrameRect kGlassFrame{0, 48, 64, 64};  // a thin bar of lead

using Tint = std::array<int, 3>;

class ColorSwapTest : public EngineTest::PieceBoardTest<CColorSwap> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    board->offsetX = kOffsetX;
    board->offsetY = kOffsetY;
    board->atlas.reset(EngineTest::PictureImage(renderer, 64, 64, std::vector<uint32_t>(64 * 64, 0xFFFFFFFFu)));
    // Panes 1 to 18 in rows of six, and an object "19" that is none.
    for (int n = 1; n <= 19; ++n) EngineTest::AddObject(*board, std::to_string(n), PaneX(n), PaneY(n), kPaneFrame);
    EngineTest::AddObject(*board, "glass", 400, 100, kGlassFrame);
    host->strings["COLOR_SWAP"] = "No two touching panes of one colour.";
    Make(true);
  }

  static float PaneX(int n) { return 300.0f + 60 * ((n - 1) % 6); }
  static float PaneY(int n) { return 200.0f + 60 * ((n - 1) / 6); }
  void Click(int n) {
    game->MouseDown(int(PaneX(n) + kOffsetX), int(PaneY(n) + kOffsetY), 1);
    game->MouseUp(int(PaneX(n) + kOffsetX), int(PaneY(n) + kOffsetY), 1);
  }
  Tint TintOf(int n) const {
    const KelObject* pane = game->Pane(n);
    return {pane->tint[0], pane->tint[1], pane->tint[2]};
  }
  // The exchanges the window was scrambled with, as the factory's seed draws them.
  static std::vector<std::pair<int, int>> Scramble() {
    SeedRand(101);
    std::vector<std::pair<int, int>> swaps;
    for (int i = 0; i < CColorSwap::kScrambleSwaps; ++i) {
      const int a = Rand() % 18 + 1;
      swaps.emplace_back(a, Rand() % 18 + 1);
    }
    return swaps;
  }
  void Unscramble() {
    const std::vector<std::pair<int, int>> swaps = Scramble();
    for (auto swap = swaps.rbegin(); swap != swaps.rend(); ++swap)
      CColorSwap::Exchange(game->Pane(swap->first), game->Pane(swap->second));
  }
  void Frame() { DrawAlone(*game); }
};

const Tint kGreen{50, 200, 50}, kYellow{200, 200, 50}, kRed{200, 50, 50}, kBlue{50, 50, 200}, kOwn{255, 255, 255};

}  // namespace

TEST_F(ColorSwapTest, TheWindowStartsAsAScrambleOfAFinishedOne) {
  EXPECT_EQ(game->Pane(19), nullptr);
  for (int n = 1; n <= 18; ++n) EXPECT_TRUE(game->Pane(n)->invisible) << n;
  EXPECT_TRUE(board->FindObject("glass")->hidden);
  EXPECT_EQ(board->FindObject("glass")->alpha, 255);
  EXPECT_FALSE(game->ColoursApart()) << "the scramble leaves clashes to mend";
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "No two touching panes of one colour.");
  // Undone exchange by exchange, the scramble gives back the start colours,
  // which are themselves a finished window: every game can be solved.
  Unscramble();
  const Tint expected[19] = {{},   kGreen, kYellow, kOwn,   kRed, kBlue,   kYellow, kGreen,  kBlue, kRed,
                             kOwn, kRed,   kGreen,  kGreen, kRed, kYellow, kBlue,   kYellow, kGreen};
  for (int n = 1; n <= 18; ++n) EXPECT_EQ(TintOf(n), expected[n]) << n;
  EXPECT_TRUE(game->ColoursApart());
}

namespace {

struct ClashCase {
  const char* name;
  int a, b;  // painted one colour nobody else has
  bool apart;
};
void PrintTo(const ClashCase& row, std::ostream* out) { *out << row.name; }

class ColorSwapClash : public ColorSwapTest, public ::testing::WithParamInterface<ClashCase> {};

INSTANTIATE_TEST_SUITE_P(Pairs, ColorSwapClash,
                         ::testing::Values(ClashCase{"OneNamesSixteen", 1, 16, false},
                                           ClashCase{"SixteenNamesTwoTwice", 2, 16, false},
                                           ClashCase{"EightNamesSeven", 7, 8, false},
                                           ClashCase{"ThirteenNamesNine", 9, 13, false},
                                           ClashCase{"ThreeAndTenAreNobodysNeighbours", 3, 10, true},
                                           ClashCase{"SevenAndTwelveOnlyShareEight", 7, 12, true},
                                           ClashCase{"FourAndFiveNameNeitherOther", 4, 5, true}),
                         [](const ::testing::TestParamInfo<ClashCase>& info) { return info.param.name; });

}  // namespace

TEST_P(ColorSwapClash, APairClashesWhenEitherPaneNamesTheOther) {
  const ClashCase& row = GetParam();
  Unscramble();
  for (int n : {row.a, row.b}) {
    KelObject* pane = game->Pane(n);
    pane->tint[0] = 120, pane->tint[1] = 0, pane->tint[2] = 120;
  }
  EXPECT_EQ(game->ColoursApart(), row.apart);
}

TEST_F(ColorSwapTest, OnlyThePanesArePickedAndTwoClicksExchangeThem) {
  game->MouseDown(int(PaneX(19) + kOffsetX), int(PaneY(19) + kOffsetY), 1);
  game->MouseDown(400 + int(kOffsetX), 100 + int(kOffsetY), 1);  // the hidden frame
  EXPECT_EQ(game->Picked(), nullptr);
  EXPECT_TRUE(host->sounds.empty());
  const Tint first = TintOf(4), second = TintOf(9);
  Click(4);
  EXPECT_EQ(game->Picked(), game->Pane(4));
  Click(9);
  EXPECT_EQ(game->Picked(), nullptr);
  EXPECT_EQ(TintOf(4), second);
  EXPECT_EQ(TintOf(9), first);
  // A pane clicked twice is exchanged with itself: nothing changes.
  Click(9);
  Click(9);
  EXPECT_EQ(TintOf(9), first);
  EXPECT_EQ(host->sounds, std::vector<std::string>(4, "glass_click"));
}

TEST_F(ColorSwapTest, UndoingTheScrambleByClicksSolvesItOnce) {
  const std::vector<std::pair<int, int>> swaps = Scramble();
  for (auto swap = swaps.rbegin(); swap != swaps.rend(); ++swap) {
    Click(swap->first);
    Click(swap->second);
  }
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_FALSE(game->CanSkip());
  const size_t sounds = host->sounds.size();
  Click(1);
  Click(2);
  EXPECT_EQ(host->sounds.size(), sounds);
  EXPECT_EQ(host->actions.size(), 1u);
}

TEST_F(ColorSwapTest, ThePickedPaneGlowsOverTheWindowUntilASkip) {
  const int x = int(PaneX(5) + kOffsetX), y = int(PaneY(5) + kOffsetY);
  Frame();
  const Color plain = PixelAt(x, y);
  EXPECT_NEAR(plain.red, TintOf(5)[0], 1);
  EXPECT_NEAR(plain.blue, TintOf(5)[2], 1);
  EXPECT_EQ(PixelAt(int(PaneX(19) + kOffsetX), int(PaneY(19) + kOffsetY)).red, 0) << "19 is the scene's to draw";
  EXPECT_EQ(PixelAt(400 + int(kOffsetX), 100 + int(kOffsetY)).red, 255) << "the frame, over the panes";
  Click(5);
  Frame();  // the glow at its peak: |cos 0| x 128
  const Color glowing = PixelAt(x, y);
  EXPECT_GT(glowing.red + glowing.green + glowing.blue, plain.red + plain.green + plain.blue + 90);
  EXPECT_EQ(game->Pane(5)->alpha, 255);
  EXPECT_FALSE(game->Pane(5)->additive);
  // A quarter turn of the pulse later it has faded out.
  game->Update(39.27f);
  Frame();
  const Color faded = PixelAt(x, y);
  EXPECT_NEAR(faded.red, plain.red, 3);
  EXPECT_FLOAT_EQ(CColorSwap::GlowAlpha(0), 128);

  game->Update(20);
  EXPECT_FALSE(game->Skip());
  EXPECT_EQ(game->Picked(), nullptr);
  Frame();
  EXPECT_EQ(PixelAt(x, y).red, plain.red);
  EXPECT_EQ(PixelAt(x, y).green, plain.green);
  EXPECT_TRUE(host->actions.empty());
}
