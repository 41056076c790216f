/*
 * Checks the sparkle emitter in three ways: by its numbers, by the pixels it draws and by the
 * object it can draw through. The first tests call Setup, then Update or Spawn, and read the
 * particle list. The drawing tests put particles of a chosen age in place with AddParticle, so
 * that no random spawn is involved, then draw, finish the frame and probe pixels. The last test
 * gives the emitter a scene object in place of a picture and reads what was written to that
 * object. Setup has to come before AddParticle, because it empties the list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/AppBase.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Random.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SparkleEmitter.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

SparkleParticle ParticleAt(float x, float y, float age, int kind = 0) {
  SparkleParticle p;
  p.x = x;
  p.y = y;
  p.age = age;
  p.kind = kind;
  return p;
}

// Keeps list order, so a comparison checks both who is left and in which order.
std::vector<float> Ages(const SparkleEmitter& e) {
  std::vector<float> ages;
  for (const auto& p : e.particles) ages.push_back(p.age);
  return ages;
}

}  // namespace

TEST(SparkleEmitter, SetupTakesTheLifeInFiftiethsAndResetsTheRest) {
  SparkleEmitter e;
  // A particle, an update and two changed fields give Setup something to reset.
  e.AddParticle(ParticleAt(0, 0, 0));
  e.Update(0.01f);
  e.red = 3;
  e.tag = 9;
  e.Setup(1, 2, 3, 4, 5, 100, 0.5f, true, 77, true, 150, 6, 7);
  // The sixth argument serves twice: 100 fiftieths make a life of 2 seconds, and the same 100 is
  // the size checked below.
  EXPECT_FLOAT_EQ(e.life, 2.0f);
  EXPECT_FLOAT_EQ(e.lifeSquared, 4.0f);
  EXPECT_FLOAT_EQ(e.countdown, 0.5f);
  EXPECT_FLOAT_EQ(e.interval, 0.5f);
  EXPECT_EQ(e.red, 255);
  EXPECT_EQ(e.tag, -1);
  EXPECT_TRUE(e.particles.empty());
  EXPECT_EQ(e.updateCount, 0);
  EXPECT_FLOAT_EQ(e.velocitySpread, 0.5f);
  EXPECT_FLOAT_EQ(e.size, 100);
}

// The steps are binary fractions, so their sums reach the half second exactly. Four of 0.125 give
// the first particle and two of 0.25 the second. The step of 2.0 spans four intervals and still
// gives one, and the next one waits a full half second again: nothing is carried over. The steps
// add up to 3.5 seconds, so none dies of its 10.
TEST(SparkleEmitter, SpawnsOneParticleEveryIntervalAndNeverTwoInOneUpdate) {
  SeedRand(11);
  SparkleEmitter e;
  // Life 10 seconds, interval half a second, moving right.
  e.Setup(50, 60, 40, 0, 0, 500, 0.5f, false, 0, false, 200, 0, 0);
  struct {
    float d;
    size_t particles;
  } steps[] = {{0.125f, 0}, {0.125f, 0}, {0.125f, 0}, {0.125f, 1}, {0.25f, 1}, {0.25f, 2},
               {2.0f, 3},   {0.125f, 3}, {0.125f, 3}, {0.125f, 3}, {0.125f, 4}};
  int i = 0;
  for (const auto& s : steps) {
    e.Update(s.d);
    EXPECT_EQ(e.particles.size(), s.particles) << "update " << i;
    ++i;
  }
  EXPECT_EQ(e.updateCount, i);
  // New particles go to the front, so this is the one made by the last update.
  const SparkleParticle& p = e.particles.front();
  EXPECT_EQ(p.alpha, 200);
  EXPECT_EQ(p.tag, -1);
  EXPECT_EQ(p.kind, 0);
  // No spread: born at the spawn point and moved in the update that made it;
  // velocity y scatters by the base x velocity.
  EXPECT_FLOAT_EQ(p.age, 0.125f);
  EXPECT_FLOAT_EQ(p.velocityX, 40);
  EXPECT_FLOAT_EQ(p.x, 50 + 40 * 0.125f);
  // The base of 40, the spread of 0.5 and a further half allow at most 10 either way.
  EXPECT_LE(std::fabs(p.velocityY), 40 * 0.5f * 0.5f);
  EXPECT_NEAR(p.y, 60 + p.velocityY * 0.125f, 1e-4);

  // Without a countdown nothing is ever spawned.
  SparkleEmitter idle;
  idle.Setup(0, 0, 1, 1, 0, 50, 0, false, 0, false, 150, 0, 0);
  for (int k = 0; k < 10; ++k) idle.Update(1);
  EXPECT_TRUE(idle.particles.empty());
}

// A life of 2 seconds, a countdown of 0.25 and a gravity of 10 give a speed of 5 in whatever
// direction was drawn. The last two arguments spread the birthplace by 20 and 8 around (100, 100).
TEST(SparkleEmitter, WithoutBaseVelocityParticlesFlyOutwardsAtLifeTimesCountdownTimesGravity) {
  SeedRand(5);
  SparkleEmitter e;
  e.Setup(100, 100, 0, 0, 10, 100, 0.25f, false, 0, false, 255, 20, 8);
  for (int k = 0; k < 8; ++k) e.Spawn();
  ASSERT_GE(e.particles.size(), 7u);
  for (const SparkleParticle& p : e.particles) {
    EXPECT_NEAR(std::hypot(p.velocityX, p.velocityY), 2.0f * 0.25f * 10, 1e-4);
    EXPECT_EQ(p.accelerationX, 0);
    EXPECT_EQ(p.accelerationY, 0);
    EXPECT_GE(p.x, 80);
    EXPECT_LE(p.x, 120);
    EXPECT_GE(p.y, 92);
    EXPECT_LE(p.y, 108);
    EXPECT_GE(p.angle, 0);
    EXPECT_LT(p.angle, 360);
  }
}

// At 0.9 + 0.125 the first particle is past its life of 1 second and goes; the moving one goes
// later at exactly 0.625 + 0.375 = 1. The two left stand with the last added in front.
TEST(SparkleEmitter, ParticlesMoveAgeAndAreRemovedAtTheirLifeInOrder) {
  SparkleEmitter e;
  e.Setup(0, 0, 0, 0, 0, 50, 0, false, 0, false, 150, 0, 0);  // life 1 second
  SparkleParticle moving = ParticleAt(0, 0, 0.5f);
  moving.velocityX = 8;
  moving.accelerationY = 16;
  e.AddParticle(ParticleAt(0, 0, 0.9f));
  e.AddParticle(moving);
  e.AddParticle(ParticleAt(0, 0, 0));
  e.Update(0.125f);
  EXPECT_EQ(Ages(e), (std::vector<float>{0.125f, 0.625f}));
  const SparkleParticle& m = e.particles.back();
  // Velocity is changed before position: 16 * 0.125 = 2 first, and then y = 2 * 0.125 = 0.25. The
  // other order would leave y at 0.
  EXPECT_FLOAT_EQ(m.velocityY, 2);
  EXPECT_FLOAT_EQ(m.x, 1);
  EXPECT_FLOAT_EQ(m.y, 0.25f);
  EXPECT_FLOAT_EQ(m.angle, 12.5f);
  e.Update(0.375f);
  EXPECT_EQ(Ages(e), (std::vector<float>{0.5f}));
}

namespace {

// Draws into a headless software renderer; pictures are made by the test.
class SparkleDrawTest : public EngineTest::SdlWindowTest {
 protected:
  void SetUp() override {
    SdlWindowTest::SetUp();
    app.reset(new AppBase);
    g.reset(new Graphics);
    g->SetRenderer(renderer);
    g->SetTargetSize(1366, 768);
    // Adds up what each flush reports, which lets a test count triangles as well as pixels.
    g->onGeometryFlush = [this](const Image*, int count) { triangles += count; };
  }
  // Graphics draws with the base fixture's renderer, so it is released before the base is torn
  // down.
  void TearDown() override {
    g.reset();
    app.reset();
    SdlWindowTest::TearDown();
  }
  // A picture whose columns of frameWidth pixels have the given colours in turn.
  std::unique_ptr<Image> Picture(int w, int h, std::vector<uint32_t> colours, int frameWidth = 0) {
    // Zero means one frame as wide as the picture, which gives a single colour.
    if (frameWidth == 0) frameWidth = w;
    std::unique_ptr<Image> image(new Image);
    image->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    // With frames of 10 pixels, column 25 lies in frame 2 and takes the third colour; the colours
    // start again when they run out.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = colours[(x / frameWidth) % colours.size()];
    SDL_UpdateTexture(image->texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(image->texture, SDL_BLENDMODE_BLEND);
    image->width = w;
    image->height = h;
    return image;
  }
  void Clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  // Ends the frame, so that the drawing is done before a test reads pixels or the triangle count.
  void Finish() { g->EndFrame(); }

  std::unique_ptr<AppBase> app;
  std::unique_ptr<Graphics> g;
  int triangles = 0;
};

}  // namespace

// At half life the sine is 1 and the size of 50 percent makes the 40 pixel picture 20 wide, from
// 290 to 310 across. The probes lie just inside and just outside that square.
TEST_F(SparkleDrawTest, AShrinkingParticleAtHalfLifeIsHalfThePictureSize) {
  auto white = Picture(40, 40, {0xFFFFFFFF});
  SparkleEmitter e;
  e.Setup(0, 0, 0, 0, 0, 50, 0, true, 0, false, 255, 0, 0);
  e.AddParticle(ParticleAt(300, 200, 0.5f));
  e.Draw(*g, nullptr, white.get(), nullptr, 0);
  Finish();
  // Shrinking works on the drawn size and must leave the emitter's own size alone.
  EXPECT_FLOAT_EQ(e.size, 50);
  struct {
    int x, y;
    bool lit;
  } probes[] = {{300, 200, true},  {291, 191, true},  {308, 208, true},
                {288, 200, false}, {300, 212, false}, {312, 200, false}};
  for (const auto& p : probes) EXPECT_EQ(PixelAt(p.x, p.y).red > 200, p.lit) << p.x << "," << p.y;
  EXPECT_FALSE(g->GetColorizeImages());
}

TEST_F(SparkleDrawTest, AFadingParticleShinesAtHalfLifeAndIsDarkAtBirthAndDeath) {
  auto white = Picture(8, 8, {0xFFFFFFFF});
  struct {
    float age;
    int brightness;
  } cases[] = {{0.5f, 150}, {0.0f, 0}, {1.0f, 0}, {0.25f, static_cast<int>(std::sin(0.25f * 3.14159265f) * 150)}};
  // White over black makes the red value equal to the alpha: at a quarter of the life sin(45
  // degrees) * 150 gives 106.
  for (const auto& c : cases) {
    Clear();
    SparkleEmitter e;
    e.Setup(0, 0, 0, 0, 0, 50, 0, false, 0, true, 150, 0, 0);
    e.AddParticle(ParticleAt(100, 100, c.age));
    e.Draw(*g, nullptr, white.get(), nullptr, 0);
    Finish();
    EXPECT_NEAR(PixelAt(100, 100).red, c.brightness, 2) << "age " << c.age;
  }
}

TEST_F(SparkleDrawTest, OnlyTheAskedKindIsDrawnAndAlphaZeroDrawsNothing) {
  auto white = Picture(8, 8, {0xFFFFFFFF});
  SparkleEmitter e;
  e.Setup(0, 0, 0, 0, 0, 50, 0, false, 0, false, 255, 0, 0);
  e.AddParticle(ParticleAt(100, 100, 0.1f, 1));
  e.AddParticle(ParticleAt(200, 100, 0.1f, 2));
  e.Draw(*g, nullptr, white.get(), nullptr, 2);
  Finish();
  EXPECT_EQ(PixelAt(100, 100).red, 0);
  EXPECT_EQ(PixelAt(200, 100).red, 255);

  Clear();
  // The emitter's alpha alone hides both particles, although they were added before it was
  // changed.
  e.alpha = 0;
  e.Draw(*g, nullptr, white.get(), nullptr, 1);
  e.Draw(*g, nullptr, white.get(), nullptr, 2);
  Finish();
  EXPECT_EQ(PixelAt(100, 100).red, 0);
  EXPECT_EQ(PixelAt(200, 100).red, 0);
  // Invisible particles still age and die.
  e.Update(1.0f);
  EXPECT_TRUE(e.particles.empty());
}

// Twenty frames play in a second: age 0.1 shows frame 2, blue, or counted from the end frame 3 - 2
// = 1, green. Age 0.22 gives 4, which wraps to 0.
TEST_F(SparkleDrawTest, WaverStripsPlayTheirFramesForwardsOrBackwards) {
  // Four 10-pixel frames: red, green, blue, white.
  auto strip = Picture(40, 10, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}, 10);
  struct {
    float age;
    bool reverse;
    Color expected;
  } cases[] = {{0.0f, false, Color(255, 0, 0)},
               {0.1f, false, Color(0, 0, 255)},
               {0.1f, true, Color(0, 255, 0)},
               {0.22f, false, Color(255, 0, 0)},  // frame 4 wraps to 0
               {0.0f, true, Color(255, 255, 255)}};
  for (const auto& c : cases) {
    Clear();
    SparkleEmitter e;
    e.Setup(0, 0, 0, 0, 0, 50, 0, false, 0, false, 255, 0, 0);
    SparkleParticle p = ParticleAt(100, 100, c.age);
    p.waver = true;
    p.reverse = c.reverse;
    p.size = 200;  // a 20 by 20 square
    e.AddParticle(p);
    e.Draw(*g, nullptr, strip.get(), nullptr, 0);
    Finish();
    Color at = PixelAt(100, 100);
    EXPECT_EQ(at.red, c.expected.red) << c.age << (c.reverse ? " reversed" : "");
    EXPECT_EQ(at.green, c.expected.green) << c.age;
    EXPECT_EQ(at.blue, c.expected.blue) << c.age;
    // The square reaches 10 pixels from its centre, so this point near a corner must be lit too.
    EXPECT_GT(PixelAt(91, 91).red + PixelAt(91, 91).green + PixelAt(91, 91).blue, 0);
  }
  // A picture taller than wide has no whole frame: it is drawn whole, once.
  Clear();
  auto tall = Picture(10, 40, {0xFFFFFFFF});
  SparkleEmitter e;
  e.Setup(0, 0, 0, 0, 0, 50, 0, false, 0, false, 255, 0, 0);
  SparkleParticle p = ParticleAt(100, 100, 0.3f);
  p.waver = true;
  e.AddParticle(p);
  e.Draw(*g, nullptr, tall.get(), nullptr, 0);
  Finish();
  EXPECT_EQ(PixelAt(100, 100).red, 255);
}

// The turn is age * velocityY * 0.05, here 0.5 * 40 * 0.05 = 1. Its cosine, 0.54, narrows the
// square and sets the brightness to (0.54 * 0.3 + 0.7) * 255, about 219. Each square adds two
// triangles, four in all.
TEST_F(SparkleDrawTest, WaverSquaresAreTwoTrianglesShadedByTheirTurn) {
  auto square = Picture(10, 10, {0xFFFFFFFF});
  SparkleEmitter e;
  e.Setup(0, 0, 0, 0, 0, 50, 0, false, 0, false, 255, 0, 0);
  SparkleParticle p = ParticleAt(0, 300, 0.5f);  // x 0: the square's corners start at angle 0
  p.waver = true;
  p.velocityY = 0;  // no turn: c = 1, full brightness
  e.AddParticle(p);
  SparkleParticle turned = ParticleAt(400, 300, 0.5f);
  turned.waver = true;
  turned.velocityY = 40;  // c = cos(1): flattened and darker
  e.AddParticle(turned);
  e.Draw(*g, nullptr, square.get(), nullptr, 0);
  Finish();
  EXPECT_EQ(triangles, 4);
  EXPECT_EQ(PixelAt(2, 300).red, 255);
  float c = std::cos(0.5f * 40 * 0.05f);
  int n = static_cast<int>((std::fabs(c) * 0.3f + 0.7f) * 255);
  EXPECT_NEAR(PixelAt(401, 300).red, n, 2);
  // The turned square reaches only |sin| * 10 * c pixels up and down.
  EXPECT_EQ(PixelAt(400, 300 - 9).red, 0);
}

// Needs no window or renderer, since the result is read from the object's fields.
TEST(SparkleEmitter, DrawnAsAnObjectTheObjectTakesEachParticlesPlaceAndKeepsItsAlpha) {
  KelFile scene(nullptr, "sparkles", false);
  scene.offsetX = 10;
  scene.offsetY = 20;
  scene.scale = 2;
  KelObject object(&scene);
  object.alpha = 200;
  Graphics g;
  SparkleEmitter e;
  e.Setup(0, 0, 0, 0, 0, 50, 0, true, 0, true, 150, 0, 0);
  SparkleParticle p = ParticleAt(30, 40, 0.05f);
  p.red = 10;
  p.green = 20;
  p.blue = 30;
  p.angle = 45;
  e.AddParticle(p);
  e.Draw(g, &object, nullptr, &scene, 0);
  EXPECT_EQ(object.tint[0], 10);
  EXPECT_EQ(object.tint[1], 20);
  EXPECT_EQ(object.tint[2], 30);
  // The particle's place is offset and scaled by the scene, and the offset is then taken off
  // again: (10 + 30) * 2 - 10 = 70, and 100 for y.
  EXPECT_FLOAT_EQ(object.x, (10 + 30) * 2 - 10);
  EXPECT_FLOAT_EQ(object.y, (20 + 40) * 2 - 20);
  EXPECT_FLOAT_EQ(object.angle, 45);
  // Shrink: sin of the life share; fading in over the first tenth of a second.
  EXPECT_NEAR(object.scale, std::sin(0.05f * 3.14159265f) * 100 * 0.5f, 1e-3);
  // At 0.05 seconds the fade is halfway in, yet the object has its own 200 back after the draw.
  // The tint, place, angle and scale stay as the particle set them.
  EXPECT_FLOAT_EQ(object.alpha, 200);
}
