/*
 * Checks how particle sprites become textured triangle lists, how picture names become paths, and
 * how effects follow the scene objects that name them. Sprites go into a global queue, and the
 * fixtures hook onParticleTriangles to record what the queue hands over; one test reads pixels
 * instead. A run of sprites reaches the hook only when it is flushed, so tests that call
 * DrawSprite flush before they compare. Queue, hook and update frequency are shared between tests,
 * so the queue is reset and the hook removed after each one, and a changed frequency is set back
 * to 60.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/particles/Effect.h"
#include "scene/KelEffectsLibrary.h"
#include "scene/KelFile.h"
#include "scene/KelImage.h"
#include "scene/KelObject.h"
#include "scene/KelParticleManager.h"
#include "scene/ObjectParticleEffect.h"
#include "scene/ParticleBatch.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// One list as handed over. The vertices are copied, three per triangle, so that a test can read
// them after the callback has returned.
struct Call {
  const Image* picture;
  int triangles;
  std::vector<TriangleVertex> vertices;
};

// The particle queue drawing into a headless renderer, every triangle list
// it hands over recorded.
class ParticleGlueTest : public EngineTest::SdlWindowTest {
 protected:
  // The base class sets up first because the renderer given to g comes from it. The queue is
  // global, so it is reset before it is pointed at this test's Graphics.
  void SetUp() override {
    SdlWindowTest::SetUp();
    g.reset(new Graphics);
    g->SetRenderer(renderer);
    g->SetTargetSize(1366, 768);
    ResetParticleBatch();
    SetParticleGraphics(g.get());
    onParticleTriangles = [this](const Image* picture, const TriangleVertex* v, int count) {
      calls.push_back({picture, count, std::vector<TriangleVertex>(v, v + count * 3)});
    };
  }
  void TearDown() override {
    // The hook captures this fixture, so it must be gone before the fixture is. The queue was
    // given the bare pointer of g and is therefore reset before g is destroyed.
    onParticleTriangles = nullptr;
    ResetParticleBatch();
    g.reset();
    SdlWindowTest::TearDown();
  }
  // A particle picture of frameWidth by frameHeight frames cut from a w by h picture.
  std::unique_ptr<KelImage> Sprite(int w, int h, int frameWidth, int frameHeight, int frames) {
    // Builds the picture by hand, so no file is looked up. Frame size and picture size are
    // independent, which lets a test ask for frames that do not fit.
    std::unique_ptr<KelImage> image(new KelImage);
    image->SetFrameSize(frameWidth, frameHeight);
    image->SetFramesCount(frames);
    image->picture.reset(new Image);
    image->picture->texture = EngineTest::SolidTexture(renderer, w, h, 0xFFFFFFFF);
    image->picture->width = w;
    image->picture->height = h;
    return image;
  }
  // Position, handle, angle and the white colour stay fixed, so sprites differ only in picture,
  // alpha, scale, blending and frame. Colours run from 0 to 255 but alpha from 0 to 1.
  void Draw(KelImage* image, float alpha = 1.0f, float scale = 1.0f, bool additive = false, float frame = 0) {
    manager.DrawSprite(image, 100, 50, frame, 4, 4, 0, scale, scale, 255, 255, 255, alpha, additive);
  }

  std::unique_ptr<Graphics> g;
  KelParticleManager manager;
  std::vector<Call> calls;
};

}  // namespace

TEST_F(ParticleGlueTest, EachRunOfOnePictureAndBlendingIsOneCallInOrder) {
  auto a = Sprite(8, 8, 8, 8, 1), b = Sprite(8, 8, 8, 8, 1);
  for (int i = 0; i < 3; ++i) Draw(a.get());
  Draw(b.get());
  Draw(b.get());
  EXPECT_EQ(calls.size(), 1u);  // the change of picture flushed the first run
  // Same picture, other blending: this ends a run too. The runs are three of a, two of b, one
  // additive b and one additive a, which at two triangles a sprite gives 6, 4, 2 and 2.
  Draw(b.get(), 1.0f, 1.0f, true);
  Draw(a.get(), 1.0f, 1.0f, true);
  // The last run has no following change to push it out, so it needs an explicit flush.
  FlushParticleBatch();
  ASSERT_EQ(calls.size(), 4u);
  struct {
    const Image* picture;
    int triangles;
  } expected[] = {{a->picture.get(), 6}, {b->picture.get(), 4}, {b->picture.get(), 2}, {a->picture.get(), 2}};
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].picture, expected[i].picture) << i;
    EXPECT_EQ(calls[i].triangles, expected[i].triangles) << i;
  }
  EXPECT_EQ(QueuedParticleSprites(), 0);
  // The last run was additive, so these two checks show that a flush puts the drawing state back
  // for whatever is drawn next.
  EXPECT_EQ(g->GetDrawMode(), 0);
  EXPECT_FALSE(g->GetColorizeImages());
  FlushParticleBatch();
  EXPECT_EQ(calls.size(), 4u);  // nothing queued, nothing drawn
}

TEST_F(ParticleGlueTest, AThousandAndOneSpritesAreTwoCalls) {
  auto a = Sprite(8, 8, 8, 8, 1);
  // Picture and blending stay the same here, so only the length splits the run: 1000 sprites make
  // 2000 triangles, and the one left over makes 2.
  for (int i = 0; i < 1001; ++i) Draw(a.get());
  FlushParticleBatch();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].triangles, 2000);
  EXPECT_EQ(calls[1].triangles, 2);
}

TEST_F(ParticleGlueTest, TransparentAndFlatSpritesAreDroppedAndAlphaIsClamped) {
  // Alpha is clamped to 1, multiplied by 255 and cut down to a whole number: 0.5 gives 127.5 and
  // so 127, and 2.5 gives 255. A result of 0 drops the sprite, so 0.9 / 255 is lost while 1.5 /
  // 255 survives as 1.
  auto a = Sprite(8, 8, 8, 8, 1);
  struct {
    float alpha, scale;
    int alphaByte;  // -1: dropped
  } cases[] = {{0.9f / 255, 1, -1}, {0, 1, -1},     {-0.5f, 1, -1}, {1, 0, -1},
               {1.5f / 255, 1, 1},  {0.5f, 1, 127}, {1.0f, 1, 255}, {2.5f, 1, 255}};
  for (const auto& c : cases) {
    calls.clear();
    Draw(a.get(), c.alpha, c.scale);
    FlushParticleBatch();
    if (c.alphaByte < 0) {
      EXPECT_TRUE(calls.empty()) << c.alpha << " " << c.scale;
      continue;
    }
    ASSERT_EQ(calls.size(), 1u) << c.alpha;
    EXPECT_EQ(calls[0].vertices[0].color, PackArgb(255, 255, 255, c.alphaByte)) << c.alpha;
  }
  // One scale at zero is enough.
  calls.clear();
  manager.DrawSprite(a.get(), 0, 0, 0, 0, 0, 0, 1, 0, 255, 255, 255, 1, false);
  FlushParticleBatch();
  EXPECT_TRUE(calls.empty());
}

TEST_F(ParticleGlueTest, SpritesAreQuadsAroundTheirHandleTurnedAndCutFromTheirFrame) {
  // Frames of 8 by 8 in a 32 by 16 picture: four columns, two rows.
  auto strip = Sprite(32, 16, 8, 8, 8);
  // Frame 5.7 counts as frame 5. With four columns that is column 1 of row 1, so u runs from 8/32
  // to 16/32 and v from 8/16 to 16/16. The handle (2, 4) and scales 2 and 3 give left -2 * 2 = -4,
  // right 6 * 2 = 12, top -4 * 3 = -12 and bottom 4 * 3 = 12.
  manager.DrawSprite(strip.get(), 100, 50, 5.7f, 2, 4, 90, 2, 3, 10, 20, 30, 1.0f, false);
  FlushParticleBatch();
  ASSERT_EQ(calls.size(), 1u);
  const auto& v = calls[0].vertices;
  ASSERT_EQ(v.size(), 6u);
  // Before turning: left -4, right 12, top -12, bottom 12; turned by 90 degrees (X, Y) -> (-Y, X).
  struct {
    float x, y, u, v;
  } expected[] = {{112, 46, 0.25f, 0.5f}, {88, 46, 0.25f, 1}, {88, 62, 0.5f, 1},
                  {112, 46, 0.25f, 0.5f}, {88, 62, 0.5f, 1},  {112, 62, 0.5f, 0.5f}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(v[i].x, expected[i].x, 1e-3) << i;
    EXPECT_NEAR(v[i].y, expected[i].y, 1e-3) << i;
    EXPECT_FLOAT_EQ(v[i].u, expected[i].u) << i;
    EXPECT_FLOAT_EQ(v[i].v, expected[i].v) << i;
    EXPECT_EQ(v[i].color, PackArgb(10, 20, 30, 255));
  }
}

TEST_F(ParticleGlueTest, FramesThatDoNotFitAndMissingPicturesAreSafe) {
  // A frame wider than its picture: no column to cut, the whole picture is used.
  auto wide = Sprite(16, 16, 32, 8, 4);
  manager.DrawSprite(wide.get(), 0, 0, 3, 0, 0, 0, 1, 1, 255, 255, 255, 1, false);
  FlushParticleBatch();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].vertices[0].u, 0);
  EXPECT_FLOAT_EQ(calls[0].vertices[2].u, 1);
  EXPECT_FLOAT_EQ(calls[0].vertices[2].v, 1);
  // A picture the lookup did not find: its sprites are dropped.
  calls.clear();
  KelImage missing;
  missing.SetFrameSize(8, 8);
  manager.DrawSprite(&missing, 0, 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 1, false);
  // The picture is not checked when the sprite is queued. It still counts here and is dropped only
  // by the flush, which empties the queue all the same.
  EXPECT_EQ(QueuedParticleSprites(), 1);
  FlushParticleBatch();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(QueuedParticleSprites(), 0);
}

TEST_F(ParticleGlueTest, QueuedSpritesReachTheScreen) {
  auto a = Sprite(8, 8, 8, 8, 1);
  // An 8 by 8 picture at scale 2 with its handle in the middle covers x from 192 to 208 and y from
  // 92 to 108. So (193, 93) lies just inside a corner and (190, 100) just outside the left edge.
  manager.DrawSprite(a.get(), 200, 100, 0, 4, 4, 0, 2, 2, 255, 0, 0, 1.0f, false);
  FlushParticleBatch();
  g->EndFrame();
  EXPECT_EQ(PixelAt(200, 100), Color(255, 0, 0));
  EXPECT_EQ(PixelAt(193, 93), Color(255, 0, 0));
  EXPECT_EQ(PixelAt(190, 100), Color(0, 0, 0));
}

// Folders go first, up to the last slash of either kind, then everything from the first dot of
// what is left. That order keeps the dot in "dir.v2/flare" from cutting the name, while
// "smoke.big.png" shrinks to "smoke". Letter case is kept.
TEST(KelImage, PicturesComeFromTheParticleFolderWithoutFoldersOrExtension) {
  struct {
    const char* written;
    const char* path;
  } cases[] = {{"spark.png", "data/particles/spark"},
               {"effects/spark.png", "data/particles/spark"},
               {"C:\\art\\fx\\Glow.TGA", "data/particles/Glow"},
               {"smoke.big.png", "data/particles/smoke"},
               {"plain", "data/particles/plain"},
               {"dir.v2/flare", "data/particles/flare"}};
  for (const auto& c : cases) EXPECT_EQ(KelImage::PicturePath(c.written), c.path) << c.written;
}

// With a rate of 80 at 80 updates a second, one particle is born per update, so two updates give
// each effect two particles and eight numbers to compare.
TEST_F(ParticleGlueTest, MovingEffectParticlesShiftsOnlyAfterAPointIsRemembered) {
  particles::Effect source("still");
  source.emitters.resize(1);
  source.emitters[0].rate = 80;
  source.emitters[0].life = 10;
  source.emitters[0].spread = 0;
  particles::Effect* effect = new particles::Effect(source, &manager);
  particles::Effect* other = new particles::Effect(source, &manager);
  manager.AddEffect(effect, 0);
  manager.AddEffect(other, 0);
  particles::ParticleManager::SetUpdateFrequency(80);
  manager.Update();
  manager.Update();
  auto positions = [this](const particles::Effect* e) {
    std::vector<float> out;
    manager.ForEachLiveParticle(e, [&out](particles::Particle& p) {
      out.insert(out.end(), {p.x, p.y, p.previousX, p.previousY});
    });
    return out;
  };
  manager.MoveEffectParticles(-300, -200, effect);  // only remembered
  EXPECT_EQ(positions(effect), std::vector<float>(8, 0.0f));
  // The shift is the difference to the remembered point: -310 - -300 = -10 and -195 - -200 = 5.
  // The previous position moves along with the current one, and the new point replaces the
  // remembered one.
  manager.MoveEffectParticles(-310, -195, effect);
  EXPECT_EQ(positions(effect), (std::vector<float>{-10, 5, -10, 5, -10, 5, -10, 5}));
  EXPECT_EQ(positions(other), std::vector<float>(8, 0.0f));
  EXPECT_TRUE(manager.remembered);
  EXPECT_FLOAT_EQ(manager.rememberedX, -310);
  // The frequency is static and this fixture's TearDown leaves it alone, so the test puts it back
  // itself.
  particles::ParticleManager::SetUpdateFrequency(60);
}

namespace {

// Both effects give one particle per update at 80 updates a second. The particles of "glow" stay
// at their origin, while those of "Drift" move to the right. The capital matters too: tests ask
// for "drift", so the lookup has to ignore case.
const char* const kSceneEffects = R"(<effects>
  <effect name="glow">
    <emitter rate="80" life="10" spread="0"><picture file="glow.png" width="4" height="4"/></emitter>
  </effect>
  <effect name="Drift">
    <emitter rate="80" life="10" speed="80" direction="90" spread="0">
      <picture file="fx/drift.png" width="4" height="4"/>
    </emitter>
  </effect>
</effects>)";

// A game application in a folder with an effects file, a scene and one object.
class ObjectEffectTest : public EngineTest::SdlWindowTest {
 protected:
  void SetUp() override {
    SdlWindowTest::SetUp();
    // The library path is relative, so the file is written and the folder entered before the
    // application exists.
    dir.Write("data/particles/data.xml", kSceneEffects);
    in.reset(new EngineTest::ScopedChdir(dir.Path()));
    app.reset(new GameApp);
    app->SetString("LANTERN_FX", "Drift");
    scene.reset(new KelFile(app.get(), "room", false));
    object.reset(new KelObject(scene.get()));
    g.reset(new Graphics);
    g->SetRenderer(renderer);
    g->SetTargetSize(1366, 768);
    ResetParticleBatch();
    onParticleTriangles = [this](const Image*, const TriangleVertex* v, int count) {
      // A sprite is two triangles, hence the step of two. Vertices 0 and 2 of the first are
      // opposite corners.
      for (int i = 0; i < count; i += 2) {
        // The centre of each sprite's quad: halfway along its diagonal.
        centres.push_back({(v[i * 3].x + v[i * 3 + 2].x) / 2, (v[i * 3].y + v[i * 3 + 2].y) / 2});
      }
    };
  }
  void TearDown() override {
    onParticleTriangles = nullptr;
    ResetParticleBatch();
    // The object was made from the scene and the scene from the application, so they are destroyed
    // in that order.
    object.reset();
    scene.reset();
    g.reset();
    app.reset();
    in.reset();
    particles::ParticleManager::SetUpdateFrequency(60);
    SdlWindowTest::TearDown();
  }
  // The library with pictures made here (the lookup finds none in the folder).
  void LoadLibrary() {
    // Call this before an effect is named: the library is made once and then kept, and sprites
    // without a picture are dropped when drawn. The log object takes the messages about the
    // pictures that are not found.
    EngineTest::ExpectLog log;
    ASSERT_NE(KelEffectsLibrary::Get(app.get()), nullptr);
    for (const char* name : {"glow", "drift"}) {
      auto* image = dynamic_cast<KelImage*>(app->particleLibrary->GetEffect(name)->emitters[0].image);
      ASSERT_NE(image, nullptr);
      image->picture.reset(new Image);
      image->picture->texture = EngineTest::SolidTexture(renderer, 4, 4, 0xFFFFFFFF);
      image->picture->width = image->picture->height = 4;
    }
  }
  std::vector<std::pair<float, float>> DrawCentres() {
    centres.clear();
    // The draw call flushes its own sprites, so the list is complete when it returns. Centres come
    // in drawing order.
    DrawObjectParticleEffect(*g, *scene, *object);
    return centres;
  }

  EngineTest::TempDir dir;
  std::unique_ptr<EngineTest::ScopedChdir> in;
  std::unique_ptr<GameApp> app;
  std::unique_ptr<KelFile> scene;
  std::unique_ptr<KelObject> object;
  std::unique_ptr<Graphics> g;
  std::vector<std::pair<float, float>> centres;
};

}  // namespace

TEST_F(ObjectEffectTest, AnEffectIsCreatedOncePerNamingByItsNameOrItsStringTableEntry) {
  LoadLibrary();
  struct {
    const char* name;
    const char* effect;  // null: none is created
  } cases[] = {{"glow", "glow"}, {"LANTERN_FX", "Drift"}, {"nothing", nullptr}};
  for (const auto& c : cases) {
    // particleEffect is a plain pointer to an effect run by this manager, so both are cleared
    // together.
    object->particleManager.reset();
    object->particleEffect = nullptr;
    object->effectName = c.name;
    UpdateObjectParticleEffect(*scene, *object);
    // The name is a request that is used up by one update, even when no such effect exists.
    // Otherwise each later update would start the effect afresh.
    EXPECT_TRUE(object->effectName.empty()) << c.name;
    if (!c.effect) {
      EXPECT_EQ(object->particleManager, nullptr) << c.name;
      EXPECT_EQ(object->particleEffect, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(object->particleEffect, nullptr) << c.name;
    EXPECT_EQ(object->particleEffect->GetName(), c.effect);
    EXPECT_EQ(object->particleEffect->GetManager(), object->particleManager.get());
    EXPECT_EQ(object->particleManager->GetCapacity(), 1000);
    EXPECT_EQ(object->particleManager->GetLiveCount(), 1);  // the creating update already ran it
    // Later updates only advance it.
    particles::Effect* running = object->particleEffect;
    UpdateObjectParticleEffect(*scene, *object);
    EXPECT_EQ(object->particleEffect, running);
    EXPECT_EQ(object->particleManager->GetLiveCount(), 2);
  }
  // Naming it again makes a fresh one.
  object->effectName = "glow";
  UpdateObjectParticleEffect(*scene, *object);
  EXPECT_EQ(object->particleManager->GetLiveCount(), 1);
}

TEST_F(ObjectEffectTest, TheLibraryIsMadeOnFirstNeedAndItsPicturesAreLookedUp) {
  UpdateObjectParticleEffect(*scene, *object);
  EXPECT_EQ(app->particleLibrary, nullptr);  // no effect named: nothing read
  object->effectName = "glow";
  {
    EngineTest::ExpectLog log;
    UpdateObjectParticleEffect(*scene, *object);
    // Only "glow" was named, but the whole file is read at once, so the picture of "Drift" is
    // looked up as well.
    EXPECT_TRUE(log.Contains("data/particles/glow"));
    EXPECT_TRUE(log.Contains("data/particles/drift (fx/drift.png)"));
  }
  ASSERT_NE(app->particleLibrary, nullptr);
  EXPECT_EQ(app->particleLibrary->GetEffectCount(), 2);
  EXPECT_NE(object->particleEffect, nullptr);
}

TEST_F(ObjectEffectTest, EachUpdateAdvancesOneEightiethOfASecondWhateverTheFrameTime) {
  LoadLibrary();
  // Any value other than 80 serves here, since the update has to replace it.
  particles::ParticleManager::SetUpdateFrequency(25);
  object->effectName = "drift";
  for (int i = 0; i < 9; ++i) UpdateObjectParticleEffect(*scene, *object);
  EXPECT_EQ(particles::ParticleManager::GetUpdateFrequency(), 80);
  // The first particle was born in the first update and moved eight times at 80 pixels a second.
  float first = 0;
  object->particleManager->ForEachLiveParticle(object->particleEffect, [&first](particles::Particle& p) {
    if (p.x > first) first = p.x;
  });
  EXPECT_NEAR(first, 8.0f, 1e-4);
}

TEST_F(ObjectEffectTest, EffectsDrawOnTheirObjectAndTrailsStayWhereTheyWereBorn) {
  LoadLibrary();
  scene->offsetX = 10;
  scene->offsetY = 20;
  object->x = 300;
  object->y = 200;
  object->effectName = "glow";
  UpdateObjectParticleEffect(*scene, *object);
  auto drawn = DrawCentres();
  ASSERT_EQ(drawn.size(), 1u);
  // The object's position plus the scene offset: 300 + 10 and 200 + 20.
  EXPECT_NEAR(drawn[0].first, 310, 1e-3);
  EXPECT_NEAR(drawn[0].second, 220, 1e-3);
  EXPECT_EQ(QueuedParticleSprites(), 0);

  // Without the trail flag the particles move with the object.
  object->x = 350;
  drawn = DrawCentres();
  EXPECT_NEAR(drawn.at(0).first, 360, 1e-3);

  // With it, the first draw only remembers the point; after that a move
  // leaves the live particles where they were and new ones come from the object.
  object->trail = true;
  drawn = DrawCentres();
  EXPECT_NEAR(drawn.at(0).first, 360, 1e-3);
  // The object moves 10 to the right, so the live particle is stored 10 further left: 370 - 10 =
  // 360, the same place on the screen as before.
  object->x = 360;
  drawn = DrawCentres();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].first, 360, 1e-3);
  float stored = 0;
  // Null in place of an effect does not filter, so the manager's single particle is visited.
  object->particleManager->ForEachLiveParticle(nullptr, [&stored](particles::Particle& p) { stored = p.x; });
  EXPECT_FLOAT_EQ(stored, -10);
  UpdateObjectParticleEffect(*scene, *object);
  drawn = DrawCentres();
  ASSERT_EQ(drawn.size(), 2u);
  // The older particle keeps its place, and the one just born appears at the object, 360 + 10.
  EXPECT_NEAR(drawn[0].first, 360, 1e-3);
  EXPECT_NEAR(drawn[1].first, 370, 1e-3);
}
