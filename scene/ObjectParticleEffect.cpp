#include "scene/ObjectParticleEffect.h"

#include "app/GameApp.h"
#include "framework/Globals.h"
#include "framework/particles/Effect.h"
#include "scene/KelEffectsLibrary.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/KelParticleManager.h"
#include "scene/ParticleBatch.h"

namespace Engine {

namespace {
constexpr float kEffectUpdatesPerSecond = 80.0f;

int ScreenWidth() { return TheApp ? TheApp->logicalWidth : 1366; }
int ScreenHeight() { return TheApp ? TheApp->logicalHeight : 768; }

// The object's offset from the screen centre, in whole pixels.
int OffsetFromCentreX(const KelFile& scene, const KelObject& object) {
  return static_cast<int>(scene.offsetX + object.x - static_cast<float>(ScreenWidth() / 2));
}
int OffsetFromCentreY(const KelFile& scene, const KelObject& object) {
  return static_cast<int>(scene.offsetY + object.y - static_cast<float>(ScreenHeight() / 2));
}
}  // namespace

bool StartObjectParticleEffect(KelFile& scene, KelObject& object, const std::string& name) {
  // The library is made only when an effect is asked for, so scenes
  // without effects never read the effects file.
  KelEffectsLibrary* library = KelEffectsLibrary::Get(scene.app);
  if (!library) return false;
  particles::Effect* source = library->GetEffect(name);
  if (!source && TheApp) source = library->GetEffect(TheApp->GetString(name));
  if (!source) return false;
  object.particleEffect = nullptr;
  object.particleManager.reset(new KelParticleManager(1000, 1));
  object.particleManager->SetScreenSize(ScreenWidth(), ScreenHeight());
  object.particleManager->SetOrigin(static_cast<float>(-OffsetFromCentreX(scene, object)),
                                    static_cast<float>(-OffsetFromCentreY(scene, object)), 1.0f);
  object.particleEffect = new particles::Effect(*source, object.particleManager.get());
  object.particleManager->AddEffect(object.particleEffect, 0);
  return true;
}

void UpdateObjectParticleEffect(KelFile& scene, KelObject& object) {
  if (!object.effectName.empty()) {
    StartObjectParticleEffect(scene, object, object.effectName);
    object.effectName.clear();
  }
  if (object.particleEffect && object.particleManager) {
    particles::ParticleManager::SetUpdateFrequency(kEffectUpdatesPerSecond);
    object.particleManager->Update();
  }
}

void DrawObjectParticleEffect(Graphics& g, KelFile& scene, KelObject& object) {
  KelParticleManager* manager = object.particleManager.get();
  if (!manager || !object.particleEffect) return;
  SetParticleGraphics(&g);
  float ex = static_cast<float>(OffsetFromCentreX(scene, object));
  float ey = static_cast<float>(OffsetFromCentreY(scene, object));
  manager->SetScreenSize(ScreenWidth(), ScreenHeight());
  // Particles are kept relative to the object, so they move with it. With the
  // trail flag the live ones are shifted back by the object's movement: they
  // stay where they were born on the screen and only new ones come from the
  // object, leaving a trail.
  if (object.trail)
    manager->MoveEffectParticles(-ex, -ey, object.particleEffect);
  else
    manager->remembered = false;  // the first draw after the flag is set only remembers the point
  manager->SetOrigin(-ex, -ey, 1.0f);
  manager->alpha = static_cast<int>(object.alpha);
  manager->DrawParticles(1.0f, -1);
  FlushParticleBatch();
}

}  // namespace Engine
