// The rope net on a board drawn 171 pixels to the left: only the rope on top
// comes off, a covered one pulses without a sound (and a pulse cut short by
// another gives the first rope its colour back), SOLVED waits for the last
// rope's fade, and a skip clears the net at once.
#include <gtest/gtest.h>

#include "minigames/CNet.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kShift = -171;

class NetTest : public EngineTest::PieceBoardTest<CNet> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    SetAtlas(256, 256);
    board->offsetX = kShift;
    // Three ropes crossing at (400, 300), each later one over the earlier,
    // and a post that is no rope.
    Add("post", 250, 300, FrameRect{0, 0, 20, 20});
    Add("ROPE_1", 400, 300, FrameRect{0, 0, 200, 10});
    Add("ROPE_2", 400, 300, FrameRect{0, 0, 10, 200});
    Add("ROPE_3", 400, 300, FrameRect{0, 0, 100, 30});
    host->strings["NET_INSTRUCTIONS"] = "Take the ropes off.";
    Make();
  }
  KelObject* Rope(int n) { return board->FindObject(StrFormat("rope_%d", n)); }
  // Points of each rope that no other rope covers.
  void ClickRope(int n) {
    const int x[] = {490, 400, 440}, y[] = {300, 390, 310};
    Click(x[n - 1] + kShift, y[n - 1]);
  }
  int Tint(int n) { return Rope(n)->tint[0]; }
};

}  // namespace

TEST_F(NetTest, ACoveredRopePulsesSilentlyAndAnotherPulseGivesItsColourBack) {
  ClickRope(1);
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_FALSE(Rope(1)->hidden);
  Tick();
  Frame();
  EXPECT_LT(Tint(1), 255) << "dimmed while it pulses";
  EXPECT_GE(Tint(1), 205);
  ClickRope(2);
  EXPECT_EQ(Tint(1), 255);
  Tick();
  Frame();
  EXPECT_LT(Tint(2), 255);
  EXPECT_EQ(Tint(1), 255);
  Run(0.6f);
  Frame();
  EXPECT_EQ(Tint(2), 255) << "the pulse is over";
  // A second click during a pulse starts it again.
  ClickRope(2);
  Run(0.3f);
  ClickRope(2);
  EXPECT_FLOAT_EQ(game->pulseTimer, 0.5f);
  Click(250 + kShift, 300);  // the post
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_TRUE(host->actions.empty());
}

TEST_F(NetTest, RopesComeOffFromTheTopAndSolvedWaitsForTheLastFade) {
  ClickRope(3);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"rope"});
  // Fading, it still lies over the others.
  ClickRope(2);
  EXPECT_EQ(host->sounds.size(), 1u);
  Run(1);
  EXPECT_TRUE(Rope(3)->hidden);
  ClickRope(2);
  Run(1);
  ClickRope(1);
  EXPECT_EQ(host->sounds.size(), 3u);
  Tick();
  EXPECT_TRUE(host->actions.empty()) << "the last rope is still fading";
  Run(1);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  Run(1);
  EXPECT_EQ(host->actions.size(), 1u);
}

TEST_F(NetTest, ASkipClearsTheNetAtOnce) {
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Take the ropes off.");
  ClickRope(1);
  Tick();
  Frame();
  EXPECT_FALSE(game->Skip());
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Rope(n)->hidden) << n;
  EXPECT_EQ(Tint(1), 255);
  EXPECT_FALSE(board->FindObject("post")->hidden);
  EXPECT_FALSE(game->CanSkip());
  Run(1);
  EXPECT_TRUE(host->actions.empty()) << "the screen manager ran SOLVED for the skip";
}
