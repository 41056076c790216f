#include "minigames/CVScroll.h"

#include <algorithm>
#include <utility>

#include "scene/KelFile.h"

namespace {
constexpr float kTopSpeed = 10;
}  // namespace

CVScroll::CVScroll(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  PlaceScene();
}

void CVScroll::Update(float dt) {
  speed = std::clamp(speed + (kTopSpeed - speed) * dt, -kTopSpeed, kTopSpeed);
  value = std::clamp(value + dt * speed, 0.0f, kBottom);
}

// The screen manager puts every scene back at the top before the effects'
// step; the main pass then draws at this offset.
void CVScroll::UpdateEffect(Engine::Graphics&) { PlaceScene(); }

void CVScroll::Draw(Engine::Graphics&) { PlaceScene(); }

void CVScroll::PlaceScene() {
  if (scene) scene->offsetY = -value;
}
