// The scene's sparkle producers: the hint trail, hidden-object glints and
// blink sparkles, and the particle effects objects name, driven by the
// scene's own update.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Board.h"
#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "app/ScriptBridge.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/Random.h"
#include "framework/particles/Effect.h"
#include "scene/KelFile.h"
#include "scene/KelParticleManager.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "scene/SparkleEmitter.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// Atlas frames: "solid" (0, 0, 200, 130) opaque; "clear" (0, 130, 50, 50)
// transparent; "spot" (50, 130, 50, 50) transparent but for a 10 by 10
// opaque square at its centre.
std::unique_ptr<MemoryImage> MakeAtlas() {
  auto atlas = std::make_unique<MemoryImage>(256, 256);
  uint32_t* p = atlas->GetPixels();
  auto fill = [&](int x, int y, int w, int h, uint32_t argb) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) p[j * 256 + i] = argb;
  };
  fill(0, 0, 256, 256, 0x00000000u);
  fill(0, 0, 200, 130, 0xFF808080u);
  fill(70, 150, 10, 10, 0xFFFFFFFFu);
  return atlas;
}

const char* const kScene = R"(<resource>
  <object><properties name="chest" x="400" y="300"/><frame x="0" y="0" w="200" h="130"/></object>
  <object><properties name="glass" x="800" y="300"/><frame x="0" y="130" w="50" h="50"/></object>
  <object><properties name="coin" x="600" y="500"/><frame x="50" y="130" w="50" h="50"/></object>
</resource>)";

const char* const kLampScene = R"(<resource>
  <object><properties name="lamp" x="1000" y="200" effect="glow"/><frame x="0" y="0" w="20" h="20"/></object>
</resource>)";

const char* const kEffects = R"(<effects>
  <effect name="glow"><emitter rate="80" life="1" spread="0"><picture file="glow.png" width="4" height="4"/></emitter></effect>
</effects>)";

class SceneSparklesTest : public EngineTest::SdlWindowTest {
 protected:
  void SetUp() override {
    SdlWindowTest::SetUp();
    dir.Write("data/xml/room.xml", kScene);
    dir.Write("data/xml/lamps.xml", kLampScene);
    dir.Write("data/particles/data.xml", kEffects);
    in = std::make_unique<EngineTest::ScopedChdir>(dir.Path());
    app = std::make_unique<GameApp>();
    scene = std::make_unique<KelFile>(app.get(), "room", false);
    ASSERT_TRUE(scene->loaded);
    scene->atlas = MakeAtlas();
    scene->imagesPending = false;
    g = std::make_unique<Graphics>();
    g->SetRenderer(renderer);
    g->SetTargetSize(1366, 768);
    SeedRand(42);
  }
  void TearDown() override {
    scene.reset();
    g.reset();
    app.reset();
    in.reset();
    SdlWindowTest::TearDown();
  }
  KelObject& Object(const char* name) { return *scene->FindObject(name); }
  // Scene updates of an eighth of a second each.
  void Update(int count) {
    for (int i = 0; i < count; ++i) {
      scene->updatedThisFrame = false;
      scene->Update(12.5f);
    }
  }
  // Puts a picture into the application's cache under that name.
  void CachePicture(const char* name, uint32_t argb, int size) {
    auto* image = new Image;
    image->texture = EngineTest::SolidTexture(renderer, size, size, argb);
    image->width = image->height = size;
    app->imageCache.emplace_back(name, image);
  }

  EngineTest::TempDir dir;
  std::unique_ptr<EngineTest::ScopedChdir> in;
  std::unique_ptr<GameApp> app;
  std::unique_ptr<KelFile> scene;
  std::unique_ptr<Graphics> g;
};

std::vector<const SparkleParticle*> Newest(const SparkleEmitter& e, size_t count) {
  std::vector<const SparkleParticle*> out;
  for (const auto& p : e.particles) {
    if (out.size() == count) break;
    out.push_back(&p);
  }
  return out;
}

}  // namespace

TEST_F(SceneSparklesTest, TheHintTrailFliesFromTheButtonToTheObjectInOneSecondAndEndsAtTen) {
  KelObject& chest = Object("chest");
  chest.hint = true;
  chest.screenX = 400;  // where the scene's drawing put it
  chest.screenY = 300;
  const float startX = 1366 - 69, startY = 768 - 93;
  Update(4);  // half a second
  const SparkleEmitter& trail = *scene->hintEmitter;
  EXPECT_EQ(trail.particles.size(), 20u);
  for (const SparkleParticle* p : Newest(trail, 5)) {
    // On the way, between a third and a half of it.
    float share = (p->x - startX) / (400 - startX);
    EXPECT_GE(share, 0.375f - 1e-4);
    EXPECT_LE(share, 0.5f + 1e-4);
    EXPECT_NEAR(p->y, startY + share * (300 - startY), 1e-3);
    EXPECT_NEAR(std::hypot(p->velocityX, p->velocityY), 10, 1e-3);
    EXPECT_EQ(p->alpha, 255);
    EXPECT_EQ(p->tag, -1);
  }
  Update(4);  // one second: the head has arrived
  for (const SparkleParticle* p : Newest(trail, 5)) {
    EXPECT_FLOAT_EQ(p->x, 400);
    EXPECT_FLOAT_EQ(p->y, 300);
    EXPECT_NEAR(std::hypot(p->velocityX, p->velocityY), 25, 1e-3);
  }
  // Particles live one second: the trail holds the last eight updates' worth.
  EXPECT_EQ(trail.particles.size(), 40u);
  Update(72);  // ten seconds
  EXPECT_TRUE(chest.hint);
  Update(1);
  EXPECT_FALSE(chest.hint);  // cleared by the update that still emitted
  EXPECT_EQ(Newest(trail, 1)[0]->age, 0);
  Update(1);
  EXPECT_GT(Newest(trail, 1)[0]->age, 0);
}

// In a game, the trail leaves from the panel's "HINTSTART" object instead.
TEST_F(SceneSparklesTest, TheHintTrailOfAGameLeavesFromThePanelsHintStart) {
  dir.Write("data/xml/panel.xml",
            R"(<resource><object><properties name="HINTSTART" x="1300" y="726"/></object></resource>)");
  KelFile panel(app.get(), "panel", false);
  KelObject* start = panel.FindObject("HINTSTART");
  ASSERT_NE(start, nullptr);
  start->screenX = 1300;  // where the panel's drawing put it
  start->screenY = 726;
  auto* board = new Board(app.get());  // the application deletes it
  board->mainMenu = std::make_unique<MainMenu>(app.get());
  Player* player = new Player(app.get(), board->mainMenu.get());
  board->mainMenu->player.reset(player);
  player->mScreenSelect = std::make_unique<ScreenSelect>(app.get(), player);
  player->mScreenSelect->guiPanel = &panel;

  KelObject& chest = Object("chest");
  chest.hint = true;
  chest.screenX = 400;
  chest.screenY = 300;
  Update(4);
  for (const SparkleParticle* p : Newest(*scene->hintEmitter, 5)) {
    const float share = (p->x - 1300) / (400 - 1300);
    EXPECT_GT(share, 0.3f);
    EXPECT_LT(share, 0.6f);
    EXPECT_NEAR(p->y, 726 + share * (300 - 726), 1e-3);
  }
  player->mScreenSelect->guiPanel = nullptr;
}

TEST_F(SceneSparklesTest, TheBackNavigationTrailAimsAtTheBottomCentre) {
  scene->backNavigationHint = true;
  Update(8);
  auto newest = Newest(*scene->hintEmitter, 5);
  ASSERT_EQ(newest.size(), 5u);
  for (const SparkleParticle* p : newest) {
    EXPECT_FLOAT_EQ(p->x, 683);
    EXPECT_FLOAT_EQ(p->y, 768 - 110);
  }
  EXPECT_FLOAT_EQ(Object("chest").hintTimer, 1.0f);  // the first object carries the timer
}

// In the 1024-wide layout the scenes sit 171 pixels left of the wide ones;
// the trails still end on their targets.
TEST_F(SceneSparklesTest, TrailsEndOnTheirTargetsInEitherLayout) {
  struct Row {
    int screenWidth;
    float offsetX;
  } rows[] = {{1366, 0}, {1024, -171}};
  KelObject& chest = Object("chest");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.screenWidth);
    app->logicalWidth = row.screenWidth;
    scene->offsetX = row.offsetX;
    chest.screenX = chest.x + row.offsetX;  // where the scene's drawing put it
    chest.screenY = chest.y;

    scene->hintEmitter->particles.clear();
    chest.hint = true;
    chest.hintTimer = 0;
    Update(8);  // one second: the head has arrived
    for (const SparkleParticle* p : Newest(*scene->hintEmitter, 5)) {
      EXPECT_FLOAT_EQ(p->x, chest.screenX);
      EXPECT_FLOAT_EQ(p->y, chest.screenY);
    }

    chest.hint = false;
    scene->hintEmitter->particles.clear();
    scene->backNavigationHint = true;
    chest.hintTimer = 0;
    Update(8);
    for (const SparkleParticle* p : Newest(*scene->hintEmitter, 5)) {
      EXPECT_FLOAT_EQ(p->x, row.screenWidth / 2);  // the bottom centre of the screen
      EXPECT_FLOAT_EQ(p->y, 768 - 110);
    }
    scene->backNavigationHint = false;
  }
}

// Damaged data may make an object of any size: a burst of glints over it
// neither overflows nor takes for ever.
TEST_F(SceneSparklesTest, GlintsOverAnObjectOfAnySize) {
  KelObject& chest = Object("chest");
  chest.glint = true;
  SetScriptNumber("PARAM_2", 1);
  for (float scale : {1e7f, 1e9f}) {
    SCOPED_TRACE(scale);
    chest.scale = scale;
    scene->glintEmitter->particles.clear();
    Update(1);
    EXPECT_LE(scene->glintEmitter->particles.size(), 1001u);
  }
  SetScriptNumber("PARAM_2", 0);
}

TEST_F(SceneSparklesTest, GlintsRiseFromOpaquePixelsWhileTheSwitchIsOn) {
  KelObject& chest = Object("chest");
  chest.glint = true;
  Object("glass").glint = true;  // nothing opaque to shine on
  Update(1);
  EXPECT_TRUE(scene->glintEmitter->particles.empty());  // PARAM_2 is 0

  SetScriptNumber("PARAM_2", 1);
  // 200 by 100 searched: 1 + trunc(hypot(200, 100) / 100) = 3 tries a burst.
  // The search band sits 30 pixels low, so tries below the chest find nothing.
  const auto& glints = scene->glintEmitter->particles;
  size_t total = 0;
  for (int burst = 0; burst < 6; ++burst) {
    size_t before = glints.size();
    Update(1);  // an eighth of a second: longer than the tenth between bursts
    EXPECT_LE(glints.size() - before, 3u);
    total += glints.size() - before;
    for (const SparkleParticle* p : Newest(*scene->glintEmitter, glints.size() - before)) {
      EXPECT_GE(p->x, 300);
      EXPECT_LT(p->x, 500);
      EXPECT_GE(p->y, 280);
      EXPECT_LT(p->y, 365);
      EXPECT_EQ(p->x, std::floor(p->x));
      EXPECT_EQ(p->accelerationY, -100);  // rising
      EXPECT_EQ(p->velocityX, 0);
      EXPECT_EQ(p->age, 0);
    }
  }
  EXPECT_GE(total, 6u);
  EXPECT_FLOAT_EQ(chest.blinkTimer, 0.1f);
  size_t before = glints.size();
  scene->updatedThisFrame = false;
  scene->Update(5);  // a twentieth of a second: the timer has not run out
  EXPECT_EQ(glints.size(), before);

  chest.state |= KelObject::kDisabled;
  Update(8);
  EXPECT_TRUE(glints.empty());
  chest.state &= ~KelObject::kDisabled;
  SetScriptNumber("PARAM_2", 0);
  Update(8);
  EXPECT_TRUE(glints.empty());
}

TEST_F(SceneSparklesTest, BlinkPointsAreFoundOnOpaquePixelsAndShineInTurn) {
  KelObject& coin = Object("coin");
  coin.blink = true;
  CachePicture("data/images/blink", 0xFFFFFFFF, 8);
  scene->DrawBlinks(*g);
  ASSERT_NE(coin.blinkPoints, nullptr);
  // The opaque square covers 4 percent of the frame: of 100 tries only a few hit it.
  int filled = 0;
  bool tail = true;
  for (int k = 9; k >= 0; --k) {
    const BlinkPoint& p = (*coin.blinkPoints)[k];
    bool found = p.x != INT32_MIN;
    if (!found) tail = false;
    if (!found) continue;
    EXPECT_TRUE(tail) << "points fill from the last one backwards";
    ++filled;
    EXPECT_GE(p.x, 595);
    EXPECT_LT(p.x, 605);
    EXPECT_GE(p.y, 495);
    EXPECT_LT(p.y, 505);
  }
  EXPECT_GT(filled, 0);
  EXPECT_LT(filled, 10);

  // The first update starts the cycle: point k shines from 0.5 k to 0.5 k + 1 seconds.
  Update(1);
  std::vector<float> times;
  for (const BlinkPoint& p : *coin.blinkPoints) times.push_back(p.time);
  EXPECT_FLOAT_EQ(times[0], 1.0f);
  EXPECT_FLOAT_EQ(times[9], 5.5f);
  Update(4);  // half a second into the cycle
  const BlinkPoint& last = (*coin.blinkPoints)[9];
  // Move the last point somewhere visible and let it shine.
  (*coin.blinkPoints)[9].time = 0.5f;
  scene->offsetX = 100;
  scene->DrawBlinks(*g);
  g->EndFrame();
  Color at = PixelAt(last.x + 100, last.y);
  EXPECT_GT(at.red, 250);  // sin(0.5 pi) * 255
  scene->blinkSuppression = true;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  scene->DrawBlinks(*g);
  EXPECT_EQ(PixelAt(last.x + 100, last.y).red, 0);
}

TEST_F(SceneSparklesTest, BlinkingObjectsRestartTogetherWhenTheLastDelayRunsOut) {
  KelObject& chest = Object("chest");
  KelObject& coin = Object("coin");
  chest.blink = coin.blink = true;
  coin.blinkDelay = 1;
  Update(1);
  // Both timers ran out at once: each restarts after its own delay plus two seconds.
  EXPECT_FLOAT_EQ(chest.blinkTimer, 2);
  EXPECT_FLOAT_EQ(coin.blinkTimer, 3);
  Update(26);  // 3.25 seconds at 0.8: the chest's timer is out, the coin's not yet
  EXPECT_LT(chest.blinkTimer, 0);
  EXPECT_GT(coin.blinkTimer, 0);
  Update(5);  // the coin's runs out in the fourth or fifth of these
  EXPECT_NEAR(chest.blinkTimer, 2, 0.11);
  EXPECT_NEAR(coin.blinkTimer, 3, 0.11);
  // A hidden object is left out of the cycle.
  coin.hidden = true;
  float held = coin.blinkTimer;
  Update(1);
  EXPECT_FLOAT_EQ(coin.blinkTimer, held);
}

TEST_F(SceneSparklesTest, AnObjectsEffectIsMadeByTheSceneUpdateAndFollowsIt) {
  scene = std::make_unique<KelFile>(app.get(), "lamps", false);
  KelObject& lamp = Object("lamp");
  EXPECT_EQ(lamp.effectName, "glow");
  {
    EngineTest::ExpectLog log;  // the test folder has no particle pictures
    Update(1);
    EXPECT_TRUE(log.Contains("data/particles/glow"));
  }
  ASSERT_NE(lamp.particleEffect, nullptr);
  EXPECT_TRUE(lamp.effectName.empty());
  EXPECT_EQ(lamp.particleManager->GetLiveCount(), 1);
  // The origin puts effect space on the object: minus its offset from the screen centre.
  EXPECT_FLOAT_EQ(lamp.particleManager->GetOriginX(), -(1000 - 683));
  EXPECT_FLOAT_EQ(lamp.particleManager->GetOriginY(), -(200 - 384));
  Update(3);
  EXPECT_EQ(lamp.particleManager->GetLiveCount(), 4);  // one step each, however long the frame
}
