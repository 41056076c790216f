// The particle manager of one scene object's effect (or of a visual effect):
// its drawing hook queues every particle as a sprite for the shared particle
// batch. Owned by the object; deleting it deletes its running effects.
#pragma once

#include "framework/particles/ParticleManager.h"

namespace particles {
class Effect;
}

namespace Engine {

class KelParticleManager : public particles::ParticleManager {
 public:
  explicit KelParticleManager(int particleCount = 1000, int layerCount = 1);

  // Alpha 0..1 becomes a byte (clamped); transparent or zero-scaled sprites are dropped.
  void DrawSprite(particles::AnimImage* sprite, float x, float y, float frame, float handleX, float handleY,
                  float rotation, float scaleX, float scaleY, unsigned char red, unsigned char green,
                  unsigned char blue, float alpha, bool additive) override;

  // Remembers the point; when one was remembered before, shifts the current
  // and previous positions of the effect's live particles by the change.
  void MoveEffectParticles(float x, float y, particles::Effect* effect);

  float rememberedX = 0, rememberedY = 0;
  bool remembered = false;
  int alpha = 255;  // set before each draw
};

}  // namespace Engine
