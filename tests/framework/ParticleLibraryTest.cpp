/*
 * The tests load effects from XML into a library, run copies of them in a manager, and look at the
 * sprites the manager hands to its drawing hook. A recording library and image note which pictures
 * are asked for, and a recording manager stores the sprites instead of drawing them. The usual
 * path is to load, copy an effect into a manager, advance by a number of updates and then draw.
 * The fixture sets 80 updates a second, from which the expected counts and positions follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Random.h"
#include "framework/particles/AnimImage.h"
#include "framework/particles/Curve.h"
#include "framework/particles/Effect.h"
#include "framework/particles/EffectsLibrary.h"
#include "framework/particles/ParticleManager.h"
#include "tests/support/TestSupport.h"

using particles::AnimImage;
using particles::Effect;
using particles::EffectsLibrary;
using particles::ParticleManager;

namespace {

// Two effects: a still glow born once per update at 80 updates a second, and a
// spark moving right at 80 pixels a second, sharing its picture between two
// emitters. Lives are chosen between two update steps.
const char* const kEffects = R"(<?xml version="1.0"?>
<effects>
  <effect name="Glow">
    <emitter rate="80" life="0.49" spread="0">
      <picture file="effects/glow.png" width="16" height="16"/>
      <alpha><key t="0" v="0"/><key t="1" v="1"/></alpha>
      <scale><key t="0" v="2"/><key t="1" v="0"/></scale>
      <color><key t="0" r="0" g="100" b="200"/><key t="1" r="200" g="100" b="0"/></color>
    </emitter>
  </effect>
  <effect name="spark">
    <emitter rate="40" life="0.99" speed="80" direction="90" spread="0" additive="true">
      <picture file="Spark.PNG" width="8" height="8" frames="4" framerate="18" handlex="1" handley="2"/>
    </emitter>
    <emitter rate="40" life="0.99" speed="80" direction="270" spread="0" additive="true">
      <picture file="Spark.PNG" width="8" height="8" frames="4" framerate="18" handlex="1" handley="2"/>
    </emitter>
  </effect>
  <effect name="burst">
    <emitter rate="80" duration="0.045" life="0.095" speed="50" speedvariation="40" spread="360" spinvariation="90">
      <picture file="dot.png" width="4" height="4"/>
    </emitter>
  </effect>
</effects>
)";

// Notes the file name and reports success without reading a picture. The list is borrowed from the
// library, so an image may load only while that library lives.
class RecordingImage : public AnimImage {
 public:
  explicit RecordingImage(std::vector<std::string>* loads) : loads_(loads) {}
  bool Load(const std::string& fileName) override {
    loads_->push_back(fileName);
    return true;
  }

 private:
  std::vector<std::string>* loads_;
};

class RecordingLibrary : public EffectsLibrary {
 public:
  AnimImage* CreateImage() override { return new RecordingImage(&loads); }
  std::vector<std::string> loads;
};

// The arguments of one DrawSprite call. The fields must keep the order of the braces in
// DrawSprite, which fill them by position. Colours are widened to int, so a failed check prints
// numbers and not characters.
struct Sprite {
  AnimImage* image;
  float x, y, frame, handleX, handleY, rotation, scaleX, scaleY;
  int red, green, blue;
  float alpha;
  bool additive;
};

class RecordingManager : public ParticleManager {
 public:
  using ParticleManager::ParticleManager;
  void DrawSprite(AnimImage* image, float x, float y, float frame, float handleX, float handleY, float rotation,
                  float scaleX, float scaleY, unsigned char red, unsigned char green, unsigned char blue, float alpha,
                  bool additive) override {
    sprites.push_back(
        {image, x, y, frame, handleX, handleY, rotation, scaleX, scaleY, red, green, blue, alpha, additive});
  }
  // Starts from an empty list, so the result holds one drawing. A tween of 1 shows the particles
  // where the last update put them; a test that wants another tween calls DrawParticles itself and
  // must clear sprites first.
  std::vector<Sprite> Draw() {
    sprites.clear();
    DrawParticles(1.0f, -1);
    return sprites;
  }
  std::vector<Sprite> sprites;
};

class ParticleLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("data/particles/data.xml", kEffects);
    // The frequency is shared by the managers of the whole program, not kept by the fixture, so
    // TearDown has to put 60 back for tests that come later.
    ParticleManager::SetUpdateFrequency(80);
  }
  void TearDown() override { ParticleManager::SetUpdateFrequency(60); }
  // A manager of the given size running a copy of the named effect.
  Effect* Run(RecordingManager& manager, const char* name) {
    Effect* source = library.GetEffect(name);
    EXPECT_NE(source, nullptr) << name;
    if (!source) return nullptr;
    // The manager runs a copy, which leaves the library's effect as loaded, ready for another
    // manager. Tests keep using the returned pointer and never delete it.
    auto* effect = new Effect(*source, &manager);
    manager.AddEffect(effect, 0);
    return effect;
  }
  static void Step(ParticleManager& manager, int updates) {
    for (int i = 0; i < updates; ++i) manager.Update();
  }

  EngineTest::TempDir dir;
  RecordingLibrary library;
};

}  // namespace

// Both the path and the effect names are matched without regard to case, but GetName gives the
// name as the XML spells it. Unknown and empty names give null. The file is needed only during
// loading, so the folder is left before the lookups.
TEST_F(ParticleLibraryTest, EffectsAreFoundByNameAndPicturesLoadOnceWithTheirNamesAsWritten) {
  {
    EngineTest::ScopedChdir in(dir.Path());
    ASSERT_TRUE(library.Load("Data/Particles/DATA.xml", true));
  }
  EXPECT_EQ(library.GetEffectCount(), 3);
  struct {
    const char* query;
    const char* found;
  } cases[] = {{"Glow", "Glow"}, {"glow", "Glow"}, {"SPARK", "spark"}, {"smoke", nullptr}, {"", nullptr}};
  for (const auto& c : cases) {
    Effect* effect = library.GetEffect(c.query);
    if (c.found) {
      ASSERT_NE(effect, nullptr) << c.query;
      EXPECT_EQ(effect->GetName(), c.found);
    } else {
      EXPECT_EQ(effect, nullptr) << c.query;
    }
  }
  // Spark.PNG appears once although two emitters name it: they share one image. The order is that
  // of the XML, and the names keep their capitals.
  EXPECT_EQ(library.loads, (std::vector<std::string>{"effects/glow.png", "Spark.PNG", "dot.png"}));
  Effect* spark = library.GetEffect("spark");
  ASSERT_EQ(spark->emitters.size(), 2u);
  EXPECT_EQ(spark->emitters[0].image, spark->emitters[1].image);
  // The sizes come from the XML, since the recording image never opens a file.
  EXPECT_EQ(spark->emitters[0].image->GetWidth(), 8);
  EXPECT_EQ(spark->emitters[0].image->GetFramesCount(), 4);
}

// A file that is missing, malformed or has another root element is refused as a whole. An effect
// without a name costs just that effect: loading still succeeds, with a warning. The warning must
// give both the reason and the file.
TEST_F(ParticleLibraryTest, BrokenOrMissingFilesAreRefusedWithAWarning) {
  dir.Write("broken.xml", "<effects><effect name=\"a\">");
  dir.Write("other.xml", "<library/>");
  dir.Write("partial.xml",
            "<effects><effect><emitter/></effect>"
            "<effect name=\"kept\"><emitter><picture file=\"x.png\"/></emitter></effect></effects>");
  EngineTest::ScopedChdir in(dir.Path());
  struct {
    const char* file;
    bool loads;
    const char* warning;
  } cases[] = {{"broken.xml", false, "does not parse"},
               {"missing.xml", false, "cannot be read"},
               {"other.xml", false, "no \"effects\""},
               {"partial.xml", true, "without a name"}};
  for (const auto& c : cases) {
    EngineTest::ExpectLog log;
    EXPECT_EQ(library.Load(c.file, false), c.loads) << c.file;
    EXPECT_TRUE(log.Contains(c.warning)) << c.file;
    EXPECT_TRUE(log.Contains(c.file)) << c.file;
  }
  // The named effect of the partial file is kept; its picture had no frame size.
  Effect* kept = library.GetEffect("kept");
  ASSERT_NE(kept, nullptr);
  // Without a width and height the picture is dropped before a load is tried, which the empty list
  // confirms.
  EXPECT_EQ(kept->emitters.at(0).image, nullptr);
  EXPECT_TRUE(library.loads.empty());
}

// One glow particle is born per update and lives 0.49 * 80 = 39.2 steps. It is still there at age
// 39 and gone at age 40, so the count climbs to 40 (ages 0 to 39) and stays there.
TEST_F(ParticleLibraryTest, EachUpdateIsOneFixedStepOfEffectTime) {
  {
    EngineTest::ScopedChdir in(dir.Path());
    ASSERT_TRUE(library.Load("data/particles/data.xml", true));
  }
  RecordingManager manager(1000, 1);
  manager.SetScreenSize(800, 600);
  Effect* glow = Run(manager, "glow");
  EXPECT_EQ(manager.GetLiveCount(), 0);  // runs from the next update
  struct {
    int updates;
    int live;
  } steps[] = {{1, 1}, {1, 2}, {37, 39}, {1, 40}, {1, 40}, {25, 40}};
  int total = 0;
  for (const auto& s : steps) {
    Step(manager, s.updates);
    total += s.updates;
    EXPECT_EQ(manager.GetLiveCount(), s.live) << "after " << total << " updates";
    EXPECT_EQ(glow->GetLiveCount(), s.live);
  }

  RecordingManager moving(1000, 1);
  Run(moving, "spark");
  // At 40 a second and 80 updates, an emitter gathers half a particle per update. The second
  // update completes one for each of the two emitters, and the third adds none, so the same two
  // sprites can be compared.
  Step(moving, 2);  // the first particles are born at the second update: 40 a second
  auto sprites = moving.Draw();
  ASSERT_EQ(sprites.size(), 2u);
  Step(moving, 1);
  sprites = moving.Draw();
  ASSERT_EQ(sprites.size(), 2u);
  // 80 pixels a second, right and left: one pixel per update.
  EXPECT_NEAR(sprites[0].x, 1.0f, 1e-4);
  // This manager was given no screen size, so the coordinates are counted from 0 and not from the
  // middle of a screen.
  EXPECT_NEAR(sprites[1].x, -1.0f, 1e-4);
  EXPECT_NEAR(sprites[0].y, 0.0f, 1e-4);
}

// Follows the oldest glow particle, which is drawn first, through position, handle and look. It
// stands still at (0, 0), so the origin and the screen size alone decide where it appears: 0 + 100
// + 400 = 500 and 0 + 50 + 300 = 350.
TEST_F(ParticleLibraryTest, TheDrawingHookReceivesScreenCoordinatesAndTheLookOverLife) {
  {
    EngineTest::ScopedChdir in(dir.Path());
    ASSERT_TRUE(library.Load("data/particles/data.xml", false));
  }
  RecordingManager manager(1000, 1);
  // Halves of the screen size are whole pixels.
  manager.SetScreenSize(801, 601);
  EXPECT_EQ(manager.GetScreenHalfWidth(), 400);
  EXPECT_EQ(manager.GetScreenHalfHeight(), 300);
  manager.SetOrigin(-100, -50, 1.0f);
  Run(manager, "glow");
  Step(manager, 1);
  Step(manager, 19);  // the first particle is now 19 steps old
  auto sprites = manager.Draw();
  ASSERT_EQ(sprites.size(), 19u);  // the newest, at alpha 0, is not visible
  const Sprite& s = sprites.front();
  // Position p = (0, 0) draws at p - origin + half the screen.
  EXPECT_FLOAT_EQ(s.x, 500);
  EXPECT_FLOAT_EQ(s.y, 350);
  // Centred handle of the 16 by 16 frame, no blending flag, the glow's image.
  EXPECT_EQ(s.image, library.GetEffect("glow")->emitters[0].image);
  EXPECT_FLOAT_EQ(s.handleX, 8);
  EXPECT_FLOAT_EQ(s.handleY, 8);
  EXPECT_FALSE(s.additive);
  // 19 steps of a 0.49 second life: t = 0.2375 / 0.49.
  float t = 19 / 80.0f / 0.49f;
  // With t about 0.485 the expected look is alpha 0.485, scale 1.03, red 96 and blue 103. Colours
  // are cut down to whole numbers, hence the casts. One scale curve serves both axes.
  EXPECT_NEAR(s.alpha, t, 1e-4);
  EXPECT_NEAR(s.scaleX, 2 - 2 * t, 1e-4);
  EXPECT_EQ(s.scaleY, s.scaleX);
  EXPECT_EQ(s.red, static_cast<int>(200 * t));
  EXPECT_EQ(s.green, 100);
  EXPECT_EQ(s.blue, static_cast<int>(200 - 200 * t));

  // The origin's z zooms around the screen centre.
  manager.SetOrigin(-100, -50, 2.0f);
  // Zoom 2 doubles the distance from the centre, not the centre itself: 100 * 2 + 400 = 600 and 50
  // * 2 + 300 = 400. The particle's size doubles as well. No update is needed between the two
  // drawings.
  sprites = manager.Draw();
  EXPECT_FLOAT_EQ(sprites.front().x, 600);
  EXPECT_FLOAT_EQ(sprites.front().y, 400);
  EXPECT_NEAR(sprites.front().scaleX, 2 * (2 - 2 * t), 1e-4);
}

TEST_F(ParticleLibraryTest, FramesHandlesAndBlendingComeFromThePicture) {
  {
    EngineTest::ScopedChdir in(dir.Path());
    ASSERT_TRUE(library.Load("data/particles/data.xml", true));
  }
  RecordingManager manager(1000, 1);
  Run(manager, "spark");
  Step(manager, 2);
  std::vector<float> frames;
  for (int i = 0; i < 8; ++i) {
    auto sprites = manager.Draw();
    ASSERT_FALSE(sprites.empty());
    frames.push_back(sprites.front().frame);
    EXPECT_TRUE(sprites.front().additive);
    EXPECT_FLOAT_EQ(sprites.front().handleX, 1);
    EXPECT_FLOAT_EQ(sprites.front().handleY, 2);
    Step(manager, 1);
  }
  // 18 frames a second at 80 updates a second: 0.225 frames per update.
  EXPECT_EQ(frames, (std::vector<float>{0, 0, 0, 0, 0, 1, 1, 1}));
  // After 55 updates 12.4 frames have passed: the four frames wrap round.
  Step(manager, 47);
  // 55 * 0.225 = 12.375, and three full rounds of four frames leave 0.375, which is frame 0. The
  // particle is still alive, as its life is 0.99 * 80 = 79.2 steps, so it is still the front
  // sprite.
  EXPECT_EQ(manager.Draw().front().frame, 0);
}

TEST_F(ParticleLibraryTest, LiveParticlesOfOneEffectCanBeMoved) {
  {
    EngineTest::ScopedChdir in(dir.Path());
    ASSERT_TRUE(library.Load("data/particles/data.xml", true));
  }
  RecordingManager manager(1000, 1);
  Effect* glow = Run(manager, "glow");
  Effect* spark = Run(manager, "spark");
  Step(manager, 10);
  int visited = 0;
  // The callback must see the particles of glow and no others. It shifts the previous position
  // along with the current one; otherwise a drawing between two updates would show the particle on
  // its way from the old place.
  manager.ForEachLiveParticle(glow, [&](particles::Particle& p) {
    EXPECT_EQ(p.effect, glow);
    p.x += 10;
    p.previousX += 10;
    p.y -= 5;
    p.previousY -= 5;
    ++visited;
  });
  EXPECT_EQ(visited, glow->GetLiveCount());
  EXPECT_EQ(visited, 10);
  auto sprites = manager.Draw();
  for (const Sprite& s : sprites) {
    // The image tells the two effects apart, since their pictures differ.
    if (s.image == glow->emitters[0].image) {
      EXPECT_FLOAT_EQ(s.x, 10);
      EXPECT_FLOAT_EQ(s.y, -5);
    } else {
      EXPECT_EQ(s.image, spark->emitters[0].image);
      EXPECT_NEAR(s.y, 0, 1e-4);  // the other effect's particles did not move
    }
  }
  // The previous positions moved too: drawing tweened to them shows the same place.
  manager.sprites.clear();
  // A tween of 0 draws the previous positions, which Draw cannot show.
  manager.DrawParticles(0.0f, 0);
  int glows = 0;
  for (const Sprite& s : manager.sprites) {
    if (s.image != glow->emitters[0].image) continue;
    ++glows;
    EXPECT_FLOAT_EQ(s.x, 10);
    EXPECT_FLOAT_EQ(s.y, -5);
  }
  EXPECT_EQ(glows, 9);  // the newest is still transparent
}

// The burst emits for 0.045 * 80 = 3.6 steps, which gives four particles, and they live 0.095 * 80
// = 7.6 steps. After 24 updates nothing is left, yet the effect must still answer for its name and
// manager, because callers may hold the pointer.
TEST_F(ParticleLibraryTest, FinishedEffectsStayValidAndTheManagerIsBounded) {
  {
    EngineTest::ScopedChdir in(dir.Path());
    ASSERT_TRUE(library.Load("data/particles/data.xml", true));
  }
  RecordingManager manager(1000, 1);
  Effect* burst = Run(manager, "burst");
  Step(manager, 4);
  EXPECT_EQ(burst->GetLiveCount(), 4);
  EXPECT_FALSE(burst->IsFinished());
  Step(manager, 20);
  EXPECT_TRUE(burst->IsFinished());
  EXPECT_EQ(burst->GetLiveCount(), 0);
  EXPECT_EQ(burst->GetName(), "burst");
  EXPECT_EQ(burst->GetManager(), &manager);
  EXPECT_TRUE(manager.Draw().empty());

  // Thirty updates would give 30 glow particles, none of them old enough to die. The manager's
  // capacity of 5 has to hold the count down.
  RecordingManager small(5, 1);
  Run(small, "glow");
  Step(small, 30);
  EXPECT_EQ(small.GetLiveCount(), 5);
  EXPECT_EQ(small.GetCapacity(), 5);
}

// Takes the first engine number after seed 7, seeds again, and runs the particles in between. If a
// manager drew from the engine's sequence, the last check would get a later number.
TEST_F(ParticleLibraryTest, TheGeneratorIsSeededAndLeavesTheEngineSequenceAlone) {
  {
    EngineTest::ScopedChdir in(dir.Path());
    ASSERT_TRUE(library.Load("data/particles/data.xml", true));
  }
  Engine::SeedRand(7);
  int expected = Engine::Rand();
  Engine::SeedRand(7);
  auto play = [this](uint32_t seed) {
    RecordingManager manager(1000, 1);
    // The seed must be set before the first update, when the first particles are born with their
    // random speed and direction.
    manager.SeedRandom(seed);
    Run(manager, "burst");
    Step(manager, 6);
    std::vector<float> out;
    for (const Sprite& s : manager.Draw()) {
      out.push_back(s.x);
      out.push_back(s.y);
      out.push_back(s.rotation);
    }
    return out;
  };
  auto a = play(3), b = play(3), c = play(4);
  // Six updates leave the four particles of the burst alive, with three numbers noted for each.
  // This also guards the comparison below from passing on empty lists.
  ASSERT_EQ(a.size(), 12u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(Engine::Rand(), expected);
}

// A curve without keys gives its starting value, here 7. Keys may be added in any order. Between
// two keys the value runs straight: halfway from 3 to 0 is 1.5. Outside the keys the nearest end
// holds. Compiled values may differ slightly, so they get a wider tolerance.
TEST(ParticleCurve, InterpolatesHoldsTheEndsAndCompilesToTheSameValues) {
  particles::Curve curve(7);
  EXPECT_FLOAT_EQ(curve.Value(0.3f), 7);
  curve.AddKey(1.0f, 0);
  curve.AddKey(0.0f, 1);
  curve.AddKey(0.5f, 3);
  struct {
    float t, v;
  } rows[] = {{-1, 1}, {0, 1}, {0.25f, 2}, {0.5f, 3}, {0.75f, 1.5f}, {1, 0}, {2, 0}};
  for (const auto& r : rows) EXPECT_NEAR(curve.Value(r.t), r.v, 1e-5) << r.t;
  curve.Compile();
  for (const auto& r : rows) EXPECT_NEAR(curve.Value(r.t), r.v, 0.02) << r.t;
}
