// The sample game's keeper's room with its particle effects, glints, blink
// sparkles and a hint trail, drawn by the real application from the built
// game folder into a screenshot. Nothing in the data switches the glints,
// blinks or the trail on, so the test sets those flags itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/ScriptBridge.h"
#include "framework/GameResources.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Random.h"
#include "framework/ResourceManager.h"
#include "framework/particles/Effect.h"
#include "scene/KelEffectsLibrary.h"
#include "scene/KelFile.h"
#include "scene/KelParticleManager.h"
#include "scene/ObjectParticleEffect.h"
#include "scene/ParticleBatch.h"
#include "scene/SparkleEmitter.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/SampleGameSupport.h"

using namespace Engine;

namespace {

class SampleSparklesTest : public EngineTest::SampleGameTest {
 protected:
  void SetUp() override {
    SampleGameTest::SetUp();
    LoadSharedPictures();
  }
  std::vector<uint32_t> Screen() {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    return pixels;
  }
  // The background and each object's current frame, as a stand-in for the
  // scene's own drawing of its pictures.
  void DrawPictures(KelFile& room) {
    g->DrawImageStretched(room.background.get(), 0, 0, room.background->GetWidth(), room.background->GetHeight());
    for (auto& o : room.objects) {
      if (o->hidden || o->invisible || o->name[0] == '#' || o->subScene) continue;
      const FrameRect& f = room.frameRects[o->frame];
      int w = f.x2 - f.x1, h = f.y2 - f.y1;
      g->DrawImagePart(room.atlas.get(), static_cast<int>(o->x - w / 2), static_cast<int>(o->y - h / 2),
                       Rect(f.x1, f.y1, w, h));
    }
  }
  // The sparkle layers in the order the scene draws them.
  void DrawSparkles(KelFile& room) {
    g->SetDrawMode(1);
    room.glintEmitter->Draw(*g, nullptr, LensFlareImage, &room, 1);
    room.glintEmitter->Draw(*g, nullptr, SmallSmokeImage, &room, 2);
    g->SetDrawMode(0);
    for (auto& o : room.objects) DrawObjectParticleEffect(*g, room, *o);
    g->FlushBatch();
    room.DrawBlinks(*g);
    g->SetDrawMode(1);
    room.glintEmitter->Draw(*g, nullptr, app->GetImage("data/images/ho"), &room, 0);
    room.hintEmitter->Draw(*g, nullptr, app->GetImage("data/images/hint"), &room, 0);
    g->SetDrawMode(0);
    FlushParticleBatch();
    g->EndFrame();
  }
  // How many pixels of a box changed between two screens.
  int Changed(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        n += before[static_cast<size_t>(j) * width + i] != after[static_cast<size_t>(j) * width + i];
    return n;
  }
};

}  // namespace

TEST_F(SampleSparklesTest, TheKeepersRoomShowsItsEffectsGlintsBlinksAndHintTrail) {
  ASSERT_NE(LensFlareImage, nullptr);
  ASSERT_NE(SmallSmokeImage, nullptr);
  EXPECT_EQ(SmallSmokeImage->id, "IMAGE_SMOKESMALL");
  KelFile* room = app->GetScene("lighthouse");
  ASSERT_TRUE(room->loaded);
  room->LoadImages();
  ASSERT_NE(room->atlas, nullptr);
  ASSERT_NE(room->background, nullptr);
  KelObject* lamp = room->FindObject("lamp");
  KelObject* key = room->FindObject("key");
  KelObject* chest = room->FindObject("chest");
  KelObject* door = room->FindObject("door");
  EXPECT_EQ(lamp->effectName, "lanternglow");
  EXPECT_EQ(key->effectName, "sparktrail");

  SeedRand(3);
  SetScriptNumber("PARAM_2", 1);
  chest->glint = true;
  door->blink = true;
  lamp->blink = true;
  lamp->blinkDelay = 1;
  door->hint = true;
  door->screenX = door->x;  // where the scene's drawing puts it
  door->screenY = door->y;
  room->DrawBlinks(*g);                       // finds the blink points
  for (int frame = 0; frame < 80; ++frame) {  // 1.3 seconds at 60 frames a second
    room->updatedThisFrame = false;
    room->Update(1.6667f);
  }
  // Rising glints of the other two kinds, which the visual effects make.
  for (int kind = 1; kind <= 2; ++kind) {
    SparkleParticle p;
    p.kind = kind;
    p.x = 420 + 60.0f * kind;
    p.y = 520;
    p.accelerationY = -40;
    p.size = 100;
    p.age = 0.4f;
    room->glintEmitter->AddParticle(p);
  }
  ASSERT_NE(lamp->particleEffect, nullptr);
  ASSERT_NE(key->particleEffect, nullptr);
  EXPECT_GT(lamp->particleManager->GetLiveCount(), 5);
  EXPECT_GT(key->particleManager->GetLiveCount(), 20);
  EXPECT_FALSE(room->glintEmitter->particles.empty());
  EXPECT_FALSE(room->hintEmitter->particles.empty());

  DrawPictures(*room);
  g->EndFrame();
  auto plain = Screen();
  DrawSparkles(*room);
  auto sparkling = Screen();
  struct {
    const char* what;
    int x, y, w, h;
  } regions[] = {{"lamp glow", 950, 250, 100, 100},
                 {"key sparks", 650, 450, 100, 140},
                 {"chest glints", 340, 500, 160, 120},
                 {"lens flare and smoke", 440, 470, 140, 100},
                 {"hint trail round the door", 120, 280, 160, 260}};
  for (const auto& r : regions) EXPECT_GT(Changed(plain, sparkling, r.x, r.y, r.w, r.h), 50) << r.what;
  EXPECT_LT(Changed(plain, sparkling, 1200, 20, 100, 100), 10);  // a quiet corner
  EngineTest::SaveScreenshot(renderer, width, height, Artifact("sample-sparkles.bmp"));
}
