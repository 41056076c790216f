// The hand fire: the glow fades in over eight seconds, the flame grows from
// the second second and flickers within five percent of its size and twenty
// of its brightness; nothing is reported, nothing can be skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "framework/Random.h"
#include "minigames/CMechanismFX.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

struct FireCase {
  float seconds;
  float glowAlpha;
  bool flame;
  float scaleLow, scaleHigh;  // percent
  float alphaLow, alphaHigh;
};
void PrintTo(const FireCase& row, std::ostream* out) { *out << row.seconds << " s"; }

class MechanismFXTest : public EngineTest::PieceBoardTest<CMechanismFX>,
                        public ::testing::WithParamInterface<FireCase> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    SetAtlas(64, 64);
    board->offsetX = -171;
    Add("SKELETON_HAND_FIRE", 300, 300, FrameRect{0, 0, 32, 32});
    Add("SKELETON_HAND_FIRE_FX", 300, 280, FrameRect{32, 0, 64, 32}).hidden = true;
    Make();
  }
};

}  // namespace

TEST_P(MechanismFXTest, TheGlowFadesInAndTheFlameGrowsAndFlickers) {
  const FireCase& row = GetParam();
  SeedRand(7);
  for (int step = 0; step < static_cast<int>(row.seconds * 100); ++step) game->Update(1);
  KelObject* flame = game->flame;
  float lowScale = 1e9f, highScale = -1e9f, lowAlpha = 1e9f, highAlpha = -1e9f;
  for (int draw = 0; draw < 40; ++draw) {
    Frame();
    lowScale = std::min(lowScale, flame->scale), highScale = std::max(highScale, flame->scale);
    lowAlpha = std::min(lowAlpha, flame->alpha), highAlpha = std::max(highAlpha, flame->alpha);
  }
  EXPECT_NEAR(game->glow->alpha, row.glowAlpha, 0.05f);
  EXPECT_FALSE(game->glow->hidden);
  EXPECT_TRUE(game->glow->additive);
  EXPECT_EQ(!flame->hidden, row.flame);
  if (!row.flame) return;
  EXPECT_TRUE(flame->additive);
  // The clock is summed frame by frame: a hair off the exact second.
  EXPECT_GE(lowScale, row.scaleLow - 0.05f);
  EXPECT_LT(highScale, row.scaleHigh + 0.05f);
  EXPECT_GE(lowAlpha, row.alphaLow - 0.05f);
  EXPECT_LT(highAlpha, row.alphaHigh + 0.05f);
  // The flicker is a fraction of the random value, not its whole part (0).
  EXPECT_GT(highScale - lowScale, 2.0f);
  EXPECT_GT(highAlpha - lowAlpha, 8.0f);
}

INSTANTIATE_TEST_SUITE_P(Seconds, MechanismFXTest,
                         ::testing::Values(FireCase{1, 32, false, 0, 0, 0, 0},
                                           FireCase{3, 96, true, 61.75f, 68.25f, 51, 76.5f},
                                           FireCase{5, 160, true, 123.5f, 130, 102, 127.5f},
                                           FireCase{9, 255, true, 123.5f, 130, 102, 127.5f}));

TEST_F(MechanismFXTest, TakesNoInputAndIsNeverSkipped) {
  Click(300 - 171, 300);
  game->Update(100);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_TRUE(host->actions.empty());
  EXPECT_TRUE(host->sounds.empty());
}
