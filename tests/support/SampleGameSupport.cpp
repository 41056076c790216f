/*
 * Runs the sample game's application and player on the test window's renderer, which stands in as
 * the engine's global renderer until TearDown puts the previous one back. SetUp makes the
 * application and drawing context; a test that plays then calls MakePlayer, after which Frame,
 * FramesUntil and Click can use player.
 */
#include "tests/support/SampleGameSupport.h"

#include "app/ScriptBridge.h"
#include "framework/GameResources.h"
#include "framework/Globals.h"
#include "framework/Random.h"
#include "scene/ParticleBatch.h"

namespace EngineTest {

void SampleGameTest::SetUp() {
  SdlWindowTest::SetUp();
  previousRenderer_ = Engine::MainRenderer;
  Engine::MainRenderer = renderer;
  app = std::make_unique<Engine::GameApp>();
  app->renderer = renderer;
  g = std::make_unique<Engine::Graphics>();
  g->SetRenderer(renderer);
  g->SetTargetSize(width, height);
  Engine::ResetParticleBatch();
  // The engine's generator as a program starts with it, so that the effects
  // play the same whichever tests ran before in the process.
  Engine::SeedRand(1);
}

void SampleGameTest::TearDown() {
  menu.reset();
  // The menu owned the player, so this pointer dangles once the menu is reset.
  player = nullptr;
  Engine::ResetParticleBatch();
  g.reset();
  app.reset();  // its pictures go before the renderer
  Engine::MainRenderer = previousRenderer_;
  SdlWindowTest::TearDown();
}

void SampleGameTest::LoadSharedPictures() {
  app->LoadResourceList();
  Engine::AssignTitleScreenResources(app->resourceManager.get());
}

void SampleGameTest::MakePlayer() {
  menu = std::make_unique<Engine::MainMenu>(app.get());
  menu->player = std::make_unique<Engine::Player>(app.get(), menu.get());
  player = menu->player.get();
}

void SampleGameTest::Frame() {
  player->Update(1.0f);
  player->Draw(*g);
  g->EndFrame();
}

bool SampleGameTest::FramesUntil(const std::function<bool()>& done) {
  // The condition is tested before each frame, so one that already holds draws nothing; after 400
  // frames it gets a last test.
  for (int frame = 0; frame < 400; ++frame) {
    if (done()) return true;
    Frame();
  }
  return done();
}

void SampleGameTest::Click(int x, int y) {
  Engine::SetScriptNumber("mx", x);
  Engine::SetScriptNumber("my", y);
  player->MouseMove(x, y);
  // This frame lets the game react to the new position before the press arrives.
  Frame();
  player->MouseDown(x, y, 1);
  player->MouseUp(x, y, 1);
  Frame();
}

std::string SampleGameTest::Artifact(const std::string& file) {
  return std::string(GAME_DIR) + "/../test-artifacts/" + file;
}

}  // namespace EngineTest
