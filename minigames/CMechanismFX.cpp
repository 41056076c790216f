/*
 * Lets time alone drive two additive pictures: Update only advances the clock, and Draw works out
 * size and brightness from it afresh on each call.
 */
#include "minigames/CMechanismFX.h"

#include <algorithm>

#include "framework/Random.h"
#include "scene/KelObject.h"

CMechanismFX::CMechanismFX(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  glow = Bind("SKELETON_HAND_FIRE");
  flame = Bind("SKELETON_HAND_FIRE_FX");
}

void CMechanismFX::Update(float dt) { clock += dt * 0.005f; }

void CMechanismFX::Draw(Engine::Graphics& g) {
  // Below 0 during the first two seconds: the glow alone.
  const float growth = std::min(clock - 1, 1.0f);
  glow->hidden = false;
  glow->alpha = std::min(clock * 64, 255.0f);
  glow->additive = true;
  if (growth > 0) {
    flame->additive = true;
    flame->hidden = false;
    // A flicker of 5 percent in size and 20 percent in brightness.
    const int sizeFlicker = Engine::Rand() % 255;
    const int lightFlicker = Engine::Rand() % 255;
    // From the fourth second, at full growth, the scale wavers between 123.5 and 130 and the alpha
    // between 102 and about 127, half of full brightness.
    flame->scale = (sizeFlicker / 255.0f * 0.05f + growth * 0.95f) * 130;
    flame->alpha = (lightFlicker / 255.0f * 0.2f + growth * 0.8f) * 255 * 0.5f;
    flame->Draw(g, nullptr, nullptr);
  }
  glow->Draw(g, nullptr, nullptr);
}
