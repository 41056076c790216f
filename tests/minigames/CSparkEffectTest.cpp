// The fuse box's sparks on a board built in memory, at the narrow screen's
// offset: about ten sparks a second leave the socket whatever the story
// says, and they show only while the fuse is missing and the box stands
// open (a table of the flag and the box).
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <ostream>

#include "framework/GameResources.h"
#include "minigames/CSparkEffect.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

class SparkEffectTest : public EngineTest::OpaqueBoardTest<CSparkEffect> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    board->offsetX = -171;
    Add("STATIC_FuseBoxe_Closed", 790, 235, 120, 160);
    // The shared fireworks picture: a white square here.
    picture_.reset(EngineTest::PictureImage(renderer, 16, 16, std::vector<uint32_t>(256, 0xFFFFFFFFu)));
    previousFireworks_ = FireworksImage;
    FireworksImage = picture_.get();
  }
  void TearDown() override {
    FireworksImage = previousFireworks_;
    OpaqueBoardTest::TearDown();
    picture_.reset();
  }
  // Pixels drawn bright around the socket on a black screen, and how many
  // of them are blue above all.
  int BrightPixels(int* blue = nullptr) {
    DrawAlone(*game);
    const SDL_Rect around{ScreenX(790) - 150, ScreenY(235) - 150, 300, 300};
    std::vector<uint32_t> pixels(size_t(around.w) * around.h);
    SDL_RenderReadPixels(renderer, &around, SDL_PIXELFORMAT_ARGB8888, pixels.data(), around.w * 4);
    int bright = 0, blueOnes = 0;
    for (uint32_t pixel : pixels) {
      const Color c = Color::FromArgb(pixel);
      if (c.red + c.green + c.blue < 30) continue;
      ++bright;
      if (c.blue > c.red + 20 && c.blue > c.green + 20) ++blueOnes;
    }
    if (blue) *blue = blueOnes;
    return bright;
  }

 private:
  std::unique_ptr<Image> picture_;
  Image* previousFireworks_ = nullptr;
};

TEST_F(SparkEffectTest, TenSparksASecondLeaveTheSocketWhateverIsShown) {
  flags.insert("FUSE_SET");
  Make();
  int made = 0;
  for (int frame = 0; frame < 125; ++frame) {  // two seconds
    game->Update(1.6f);
    const std::list<SparkleParticle>& sparks = game->sparks.emitter.particles;
    if (sparks.empty() || sparks.front().age != 0) continue;
    ++made;
    const SparkleParticle& spark = sparks.front();
    EXPECT_EQ(spark.x, 790 - 171);
    EXPECT_EQ(spark.y, 235);
    EXPECT_NEAR(std::hypot(spark.velocityX, spark.velocityY), 15, 0.01);
    EXPECT_EQ(spark.accelerationY, 50);
  }
  // One every seven frames of 16 ms, the first at once.
  EXPECT_EQ(made, 18);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

struct ShowCase {
  bool fuseSet, boxClosed;
  bool drawn;
};
void PrintTo(const ShowCase& row, std::ostream* out) {
  *out << (row.fuseSet ? "fuse_set" : "fuse_missing") << (row.boxClosed ? "_closed" : "_open");
}

class SparkEffectShows : public SparkEffectTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(SparkEffectShows, TheSparksShowOnlyWhileTheFuseIsMissingAndTheBoxOpen) {
  const ShowCase& row = GetParam();
  if (row.fuseSet) flags.insert("FUSE_SET");
  if (!row.boxClosed) Object("STATIC_FuseBoxe_Closed")->Hide(false);
  Make();
  for (int frame = 0; frame < 20; ++frame) game->Update(1.6f);
  EXPECT_EQ(game->Showing(), row.drawn);
  int blue = 0;
  const int bright = BrightPixels(&blue);
  EXPECT_EQ(bright > 0, row.drawn);
  if (row.drawn) {
    EXPECT_GT(blue, bright / 2) << "blue-white sparks";
  }
}

INSTANTIATE_TEST_SUITE_P(States, SparkEffectShows,
                         ::testing::Values(ShowCase{false, false, true}, ShowCase{true, false, false},
                                           ShowCase{false, true, false}, ShowCase{true, true, false}),
                         [](const ::testing::TestParamInfo<ShowCase>& info) {
                           return std::string(info.param.fuseSet ? "fuse_set" : "fuse_missing") +
                                  (info.param.boxClosed ? "_closed" : "_open");
                         });

}  // namespace
