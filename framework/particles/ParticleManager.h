// Runs effects: owns the running effect copies made for it and up to a fixed
// number of live particles, advances them by a fixed step per update, and
// hands every visible particle to the drawing hook, which the program
// overrides. A particle at position p in effect space is drawn at
// (p - origin) * zoom + half the screen size, so a program that sets the
// origin to minus an object's offset from the screen centre sees the effect
// sit on the object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/particles/Particle.h"
#include "framework/particles/RandomGenerator.h"

namespace particles {

class AnimImage;
class Effect;

class ParticleManager {
 public:
  explicit ParticleManager(int particleCount = 1000, int layerCount = 1);
  virtual ~ParticleManager();
  ParticleManager(const ParticleManager&) = delete;
  ParticleManager& operator=(const ParticleManager&) = delete;

  void SetScreenSize(int width, int height);
  int GetScreenWidth() const { return screenWidth_; }
  int GetScreenHeight() const { return screenHeight_; }
  float GetScreenHalfWidth() const { return halfWidth_; }
  float GetScreenHalfHeight() const { return halfHeight_; }

  // z is a zoom factor around the screen centre; 1 draws at natural size.
  void SetOrigin(float x, float y, float z = 1.0f);
  float GetOriginX() const { return originX_; }
  float GetOriginY() const { return originY_; }
  float GetOriginZ() const { return originZ_; }

  // Starts a running effect on a layer (clamped to the layers there are); it
  // emits from the next update. Adding it again does nothing.
  void AddEffect(Effect* effect, int layer = 0);

  // Updates per second of every manager: each update advances 1 / frequency
  // seconds of effect time, however much real time has passed.
  static void SetUpdateFrequency(float updatesPerSecond);
  static float GetUpdateFrequency();

  // One step: ages, moves and removes particles, then lets the effects emit.
  virtual void Update();
  // Calls DrawSprite once per visible particle, layer by layer, oldest first
  // in each; layer -1 draws all. Positions are tweened between the previous
  // and the current update.
  virtual void DrawParticles(float tween = 1.0f, int layer = -1);
  // The drawing hook: screen position, frame, handle (frame pixels), rotation
  // in degrees, scale, colour bytes, alpha 0..1 and the blending.
  virtual void DrawSprite(AnimImage* sprite, float x, float y, float frame, float handleX, float handleY,
                          float rotation, float scaleX, float scaleY, unsigned char red, unsigned char green,
                          unsigned char blue, float alpha, bool additive);

  // Visits every live particle of one effect (of every effect when null).
  void ForEachLiveParticle(const Effect* effect, const std::function<void(Particle&)>& visit);

  int GetCapacity() const { return capacity_; }
  int GetLiveCount() const { return liveCount_; }
  int GetLayerCount() const { return static_cast<int>(layers_.size()); }
  void SeedRandom(uint32_t seed) { random_.Seed(seed); }

 private:
  friend class Effect;
  struct Layer {
    std::vector<Effect*> effects;     // running, not finished
    std::vector<Particle> particles;  // oldest first
  };

  void Adopt(Effect* effect);
  void Emit(Effect& effect, float step, Layer& layer);
  bool Spawn(Effect& effect, int emitterIndex, Layer& layer);

  int capacity_;
  int liveCount_ = 0;
  int screenWidth_ = 0, screenHeight_ = 0;
  float halfWidth_ = 0, halfHeight_ = 0;
  float originX_ = 0, originY_ = 0, originZ_ = 1;
  std::vector<Layer> layers_;
  std::vector<std::unique_ptr<Effect>> owned_;
  RandomGenerator random_;
};

}  // namespace particles
