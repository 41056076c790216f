/*
 * Passes particles on to the shared batch as sprites and carries live particles along when their
 * object moves.
 */
#include "scene/KelParticleManager.h"

#include "scene/ParticleBatch.h"

namespace Engine {

KelParticleManager::KelParticleManager(int particleCount, int layerCount)
    : particles::ParticleManager(particleCount, layerCount) {}

void KelParticleManager::DrawSprite(particles::AnimImage* sprite, float x, float y, float frame, float handleX,
                                    float handleY, float rotation, float scaleX, float scaleY, unsigned char red,
                                    unsigned char green, unsigned char blue, float alpha, bool additive) {
  float byte = alpha * 255.0f;
  // The drop test below uses the truncated byte: alpha 0.5 becomes 127, while anything under 1/255
  // becomes 0 and is not queued.
  int a = byte >= 255.0f ? 255 : byte > 0.0f ? static_cast<int>(byte) : 0;
  if (a == 0 || scaleX == 0 || scaleY == 0) return;
  ParticleSprite s;
  s.x = x;
  s.y = y;
  s.frame = frame;
  s.handleX = handleX;
  s.handleY = handleY;
  s.rotation = rotation;
  s.scaleX = scaleX;
  s.scaleY = scaleY;
  s.red = red;
  s.green = green;
  s.blue = blue;
  s.alpha = static_cast<uint8_t>(a);
  QueueParticleSprite(sprite, additive, s);
}

void KelParticleManager::MoveEffectParticles(float x, float y, particles::Effect* effect) {
  // The first call has no earlier point to compare with, so it only records one and shifts
  // nothing.
  float dx = remembered ? x - rememberedX : 0.0f;
  float dy = remembered ? y - rememberedY : 0.0f;
  // Recorded even when there is no effect, so that one passed in later is not shifted by movement
  // from before.
  rememberedX = x;
  rememberedY = y;
  remembered = true;
  if (!effect || (dx == 0 && dy == 0)) return;
  // Both positions shift by the same amount, which keeps a particle's own step intact: with dx 5,
  // a move from 8 to 10 becomes 13 to 15.
  ForEachLiveParticle(effect, [dx, dy](particles::Particle& p) {
    p.x += dx;
    p.y += dy;
    p.previousX += dx;
    p.previousY += dy;
  });
}

}  // namespace Engine
