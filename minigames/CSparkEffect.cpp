/*
 * Update ages the sparks and launches new ones at the socket, shifted by the scene's offset when
 * there is a scene, even while Draw shows nothing.
 */
#include "minigames/CSparkEffect.h"

#include <utility>

#include "scene/KelFile.h"
#include "scene/KelObject.h"

CSparkEffect::CSparkEffect(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  closedBox = Bind("STATIC_FuseBoxe_Closed");
}

void CSparkEffect::Update(float dt) {
  sparks.Update(dt);
  sparkTimer -= dt * 0.01f;
  if (sparkTimer > 0) return;
  // Set afresh, not added to, so a long frame gives one spark.
  sparkTimer = kInterval;
  const float offsetX = scene ? scene->offsetX : 0, offsetY = scene ? scene->offsetY : 0;
  sparks.Spark(kSocketX + offsetX, kSocketY + offsetY);
}

bool CSparkEffect::Showing() { return !IsFlagSet("FUSE_SET") && closedBox->hidden; }

void CSparkEffect::Draw(Engine::Graphics& g) {
  if (Showing()) sparks.Draw(g);
}
