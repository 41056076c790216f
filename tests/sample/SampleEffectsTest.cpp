// The sample story's effects, attached by its own commands and drawn by the
// real application from the built game folder into screenshots: sparkles,
// a flare and dust in the cottage; a glowing outline, a sleeping gull and a
// particle lamp at the gate; and the energy bolts the key sets off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "framework/GameResources.h"
#include "framework/Graphics.h"
#include "minigames/C01Kingdom.h"
#include "scene/CFxFlares.h"
#include "scene/CFxGlow.h"
#include "scene/CFxSparkles.h"
#include "scene/CFxWarp.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/SampleGameSupport.h"

using namespace Engine;

namespace {

class SampleEffectsTest : public EngineTest::SampleGameTest {
 protected:
  void SetUp() override {
    SampleGameTest::SetUp();
    LoadSharedPictures();
    MakePlayer();
    player->StartGame(true, false);
  }
  Player& Game() { return *player; }
  KelFile* SceneOf(const char* screen) { return Record(screen)->scene.get(); }
  // Frames of two hundredths of a second, the scene drawn after each.
  void Play(KelFile& scene, int frames) {
    for (int i = 0; i < frames; ++i) {
      scene.updatedThisFrame = false;
      scene.Update(2);
      Draw(scene);
    }
  }
  void Draw(KelFile& scene) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    scene.Draw(g.get(), 0);
    scene.Draw(g.get(), 1);
    g->EndFrame();
  }
  int CountColour(const SDL_Rect& area, int red, int green, int blue) {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x) {
        const Color c = PixelAt(x, y);
        n += std::abs(c.red - red) < 12 && std::abs(c.green - green) < 12 && std::abs(c.blue - blue) < 12;
      }
    return n;
  }
  int Brightness(int x, int y) {
    Color c = PixelAt(x, y);
    return c.red + c.green + c.blue;
  }
  void Click(Player::Item* item) {
    ASSERT_NE(item, nullptr);
    const int click = item->FindAction(7, "");
    ASSERT_GE(click, 0);
    Game().RunCommandList(item->actions[static_cast<size_t>(click)].commands, item, false);
  }
};

}  // namespace

TEST_F(SampleEffectsTest, TheCottageSparklesFlaresAndSmokes) {
  ASSERT_NE(FlareImage, nullptr);
  ASSERT_NE(SmokeImage, nullptr);
  KelFile* cottage = SceneOf("KEEPER_COTTAGE");
  KelObject* key = cottage->FindObject("keeper_key");
  KelObject* note = cottage->FindObject("keeper_note");
  KelObject* path = cottage->FindObject("cottage_path");
  ASSERT_NE(dynamic_cast<CFxMagic*>(key->fx.get()), nullptr);
  ASSERT_NE(dynamic_cast<CFxDust*>(path->fx.get()), nullptr);
  EXPECT_FLOAT_EQ(static_cast<CFxDust*>(path->fx.get())->rate, 6);
  ASSERT_NE(dynamic_cast<CFxFlare*>(note->fx.get()), nullptr);
  Draw(*cottage);
  const int floorBefore = Brightness(466, 600);
  Play(*cottage, 50);  // a second: the flare at its brightest
  EngineTest::SaveScreenshot(renderer, width, height, Artifact("sample-effects-cottage.bmp"));

  EXPECT_GT(Brightness(466, 600), floorBefore + 60);  // the glow beside the note
  EXPECT_GT(static_cast<CFxMagic*>(key->fx.get())->emitter.particles.size(), 3u);
  EXPECT_FALSE(static_cast<CFxDust*>(path->fx.get())->emitter.particles.empty());
}

TEST_F(SampleEffectsTest, TheGateGlowsSleepsShinesAndTheKeySetsOffBolts) {
  ASSERT_NE(FireworksImage, nullptr);
  KelFile* gate = SceneOf("LIGHTHOUSE_GATE");
  KelObject* door = gate->FindObject("lighthouse_door");
  KelObject* gull = gate->FindObject("gull");
  KelObject* lamp = gate->FindObject("tower_lamp");
  KelObject* openDoor = gate->FindObject("lighthouse_door_open");
  auto* glow = dynamic_cast<CFxGlowContour*>(door->fx.get());
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->continuous);
  ASSERT_NE(dynamic_cast<CFxSleep*>(gull->fx.get()), nullptr);
  EXPECT_EQ(lamp->fx, nullptr);
  EXPECT_NE(lamp->particleEffect, nullptr);  // "lanternglow" of the particle library

  Click(Game().FindItem("cottage_path", Record("KEEPER_COTTAGE")));
  // The story begins in the cottage: the path leads through the black.
  const int gateScreen = Screens().screens.IndexOfName("LIGHTHOUSE_GATE");
  for (int i = 0; i < 200 && Screens().currentScreen != gateScreen; ++i) Screens().Update(2);
  ASSERT_EQ(Screens().currentScreen, gateScreen);
  Play(*gate, 40);
  EngineTest::SaveScreenshot(renderer, width, height, Artifact("sample-effects-gate.bmp"));
  EXPECT_GT(glow->contour.size(), 50u);  // found once the scene had its pictures
  // Sleep symbols, but none of the gull's grey body.
  EXPECT_EQ(CountColour(SDL_Rect{930, 570, 60, 30}, 170, 170, 175), 0);
  EXPECT_FALSE(gull->hidden);
  // A symbol rises from a random point of the gull five times a second, when
  // the point is on the gull: a few seconds show one, whatever the draws.
  auto* sleep = static_cast<CFxSleep*>(gull->fx.get());
  for (int i = 0; i < 40 && sleep->emitter.particles.empty(); ++i) Play(*gate, 10);
  EXPECT_FALSE(sleep->emitter.particles.empty());

  // Apply the key to the door: the opened door draws the bolts.
  Game().AddToInventory("KEEPER_KEY");
  Player::Item* keyAtGate = Game().FindItem("keeper_key", Screens().screens.At(Screens().currentScreen));
  ASSERT_NE(keyAtGate, nullptr);
  const int apply = keyAtGate->FindAction(1, "");
  ASSERT_GE(apply, 0);
  Game().RunCommandList(keyAtGate->actions[static_cast<size_t>(apply)].commands, keyAtGate, false);
  auto* amulet = dynamic_cast<CFxRoyalAmulet*>(openDoor->fx.get());
  ASSERT_NE(amulet, nullptr);
  ASSERT_EQ(amulet->bolts.size(), 30u);
  EXPECT_NE(amulet->burn, nullptr);
  Play(*gate, 40);  // the first bolts are in flight
  EngineTest::SaveScreenshot(renderer, width, height, Artifact("sample-effects-bolts.bmp"));
  int flying = 0;
  for (const auto& bolt : amulet->bolts) flying += bolt->countdown > 0 && bolt->countdown < 1;
  EXPECT_GT(flying, 0);
}
