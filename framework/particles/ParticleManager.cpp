/*
 * Simulates particles in fixed steps and hands the visible ones to DrawSprite. Update takes one
 * layer at a time: its particles move and age, the dead are removed, its effects emit, and
 * finished effects leave the layer. A particle points to its effect, which must outlive it, and
 * finds its emitter by index, so emitters must not be removed or reordered while particles live.
 * The live counts of the manager and of the effect change together.
 */
#include "framework/particles/ParticleManager.h"

#include <algorithm>
#include <cmath>

#include "framework/particles/AnimImage.h"
#include "framework/particles/Effect.h"

namespace particles {

namespace {
float updateFrequency = 60.0f;
constexpr float kPi = 3.14159265358979f;

// The negated test also sends NaN to 0. Fractions are cut off: 254.9 gives 254.
unsigned char ColourByte(float value) {
  if (!(value > 0)) return 0;
  if (value >= 255) return 255;
  return static_cast<unsigned char>(value);
}
}  // namespace

// At least one layer always exists, which keeps the upper bound of the clamp in AddEffect from
// falling below 0.
ParticleManager::ParticleManager(int particleCount, int layerCount)
    : capacity_(std::max(0, particleCount)), layers_(static_cast<size_t>(std::max(1, layerCount))) {}

ParticleManager::~ParticleManager() = default;

void ParticleManager::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
  // The integer division keeps the centre on a whole pixel: a width of 1025 gives 512.
  halfWidth_ = static_cast<float>(width / 2);
  halfHeight_ = static_cast<float>(height / 2);
}

void ParticleManager::SetOrigin(float x, float y, float z) {
  originX_ = x;
  originY_ = y;
  originZ_ = z;
}

void ParticleManager::SetUpdateFrequency(float updatesPerSecond) {
  if (updatesPerSecond > 0) updateFrequency = updatesPerSecond;
}

float ParticleManager::GetUpdateFrequency() { return updateFrequency; }

// Takes ownership only; the effect does not run until AddEffect puts it on a layer.
void ParticleManager::Adopt(Effect* effect) { owned_.emplace_back(effect); }

void ParticleManager::AddEffect(Effect* effect, int layer) {
  if (!effect) return;
  // All layers are searched, so a running effect stays on its layer even when added again with
  // another one.
  for (const Layer& l : layers_)
    if (std::find(l.effects.begin(), l.effects.end(), effect) != l.effects.end()) return;
  layer = std::clamp(layer, 0, GetLayerCount() - 1);
  effect->finished_ = false;
  layers_[static_cast<size_t>(layer)].effects.push_back(effect);
}

bool ParticleManager::Spawn(Effect& effect, int emitterIndex, Layer& layer) {
  // False means only that there is no room, and makes Emit stop for this emitter. The capacity is
  // shared by all layers.
  if (liveCount_ >= capacity_) return false;
  const Emitter& e = effect.emitters[static_cast<size_t>(emitterIndex)];
  Particle p;
  p.effect = &effect;
  p.emitter = emitterIndex;
  p.life = e.life + random_.Spread(e.lifeVariation);
  if (!(p.life > 0)) return true;  // born dead: owed, but nothing to show
  p.x = effect.x + e.offsetX + random_.Spread(e.areaWidth * 0.5f);
  p.y = effect.y + e.offsetY + random_.Spread(e.areaHeight * 0.5f);
  // With both positions equal, a newborn is drawn at its birth point whatever the tween.
  p.previousX = p.x;
  p.previousY = p.y;
  float direction = (e.direction + random_.Spread(e.spread * 0.5f)) * kPi / 180.0f;
  float speed = e.speed + random_.Spread(e.speedVariation);
  // Screen y grows downwards, hence the minus sign: 0 degrees gives (0, -speed) and 90 degrees
  // gives (speed, 0).
  p.velocityX = std::sin(direction) * speed;
  p.velocityY = -std::cos(direction) * speed;
  p.size = e.size + random_.Spread(e.sizeVariation);
  p.rotation = e.angle + random_.Spread(e.angleVariation);
  p.spin = e.spin + random_.Spread(e.spinVariation);
  if (e.randomFrame && e.frames > 1) p.startFrame = std::floor(random_.Unit() * static_cast<float>(e.frames));
  layer.particles.push_back(p);
  ++liveCount_;
  ++effect.liveCount_;
  return true;
}

void ParticleManager::Emit(Effect& effect, float step, Layer& layer) {
  for (size_t i = 0; i < effect.emitters.size(); ++i) {
    Emitter& e = effect.emitters[i];
    if (!e.Emitting()) continue;
    // The fraction carries over between updates: a rate of 10 at 60 updates a second adds about
    // 1/6 each time, so one particle is born every sixth update.
    e.pending += static_cast<double>(e.rate) * step;
    // A tolerance, so that a rate of exactly one particle per update never
    // loses one to rounding.
    while (e.pending >= 1.0 - 1e-9) {
      e.pending -= 1.0;
      if (!Spawn(effect, static_cast<int>(i), layer)) {
        e.pending = 0;  // no room: the owed particles are dropped, not saved up
        break;
      }
    }
    // The tolerance can leave a tiny negative remainder, which is cleared here.
    if (e.pending < 0) e.pending = 0;
    // Age advances after the emission, so even a duration shorter than one step gets one update of
    // emission.
    e.age += step;
  }
}

void ParticleManager::Update() {
  const float step = 1.0f / updateFrequency;
  for (Layer& layer : layers_) {
    for (Particle& p : layer.particles) {
      const Emitter& e = p.effect->emitters[static_cast<size_t>(p.emitter)];
      p.previousX = p.x;
      p.previousY = p.y;
      // Velocity changes before the position, so gravity already affects this step's movement.
      p.velocityY += e.gravity * step;
      p.x += p.velocityX * step;
      p.y += p.velocityY * step;
      p.rotation += p.spin * step;
      p.age += step;
    }
    // A stable partition keeps the survivors in birth order, on which the drawing order depends.
    // Unlike remove_if, it also leaves the dead intact at the tail, where their effect pointers
    // are still needed for the counts.
    auto dead = std::stable_partition(layer.particles.begin(), layer.particles.end(),
                                      [](const Particle& p) { return p.age < p.life; });
    for (auto it = dead; it != layer.particles.end(); ++it) {
      --it->effect->liveCount_;
      --liveCount_;
    }
    layer.particles.erase(dead, layer.particles.end());

    // Emitting after the removal lets new particles take the room just freed. They are first moved
    // and aged in the next update.
    for (Effect* effect : layer.effects) Emit(*effect, step, layer);

    for (Effect* effect : layer.effects) {
      bool emitting = false;
      for (const Emitter& e : effect->emitters) emitting = emitting || e.Emitting();
      // Both conditions are needed: the last particles outlive the emission. An emitter with
      // duration 0 never stops, so its effect never finishes.
      if (!emitting && effect->liveCount_ == 0) effect->finished_ = true;
    }
    layer.effects.erase(
        std::remove_if(layer.effects.begin(), layer.effects.end(), [](const Effect* e) { return e->finished_; }),
        layer.effects.end());
  }
}

void ParticleManager::DrawParticles(float tween, int layer) {
  size_t first = 0, last = layers_.size();
  if (layer >= 0) {
    if (layer >= GetLayerCount()) return;
    first = static_cast<size_t>(layer);
    last = first + 1;
  }
  for (size_t l = first; l < last; ++l) {
    for (const Particle& p : layers_[l].particles) {
      const Emitter& e = p.effect->emitters[static_cast<size_t>(p.emitter)];
      if (!e.image) continue;
      // The age as a share of the life, the time scale of the curves: 0.5 seconds of a 2 second
      // life gives 0.25.
      float t = p.life > 0 ? std::min(p.age / p.life, 1.0f) : 1.0f;
      float alpha = std::clamp(e.alpha.Value(t), 0.0f, 1.0f);
      if (!(alpha > 0)) continue;
      float px = p.previousX + (p.x - p.previousX) * tween;
      float py = p.previousY + (p.y - p.previousY) * tween;
      // With origin -50, zoom 2 and half width 400, a particle at 0 lands at (0 + 50) * 2 + 400 =
      // 500.
      float sx = (px - originX_) * originZ_ + halfWidth_;
      float sy = (py - originY_) * originZ_ + halfHeight_;
      float scale = p.size * e.scale.Value(t) * originZ_;
      float frame = p.startFrame;
      // The animation loops from the start frame: start 2, age 0.5, rate 10 and 4 frames give 7
      // modulo 4, frame 3.
      if (e.frameRate > 0 && e.frames > 1)
        frame = std::floor(std::fmod(p.startFrame + p.age * e.frameRate, static_cast<float>(e.frames)));
      float hx = e.centreHandle ? e.image->GetWidth() * 0.5f : e.handleX;
      float hy = e.centreHandle ? e.image->GetHeight() * 0.5f : e.handleY;
      DrawSprite(e.image, sx, sy, frame, hx, hy, p.rotation, scale, scale, ColourByte(e.red.Value(t)),
                 ColourByte(e.green.Value(t)), ColourByte(e.blue.Value(t)), alpha, e.additive);
    }
  }
}

void ParticleManager::DrawSprite(AnimImage*, float, float, float, float, float, float, float, float, unsigned char,
                                 unsigned char, unsigned char, float, bool) {}

// The visitor gets the particle itself, so its changes last. It must not call Update, which alters
// the lists being walked.
void ParticleManager::ForEachLiveParticle(const Effect* effect, const std::function<void(Particle&)>& visit) {
  for (Layer& layer : layers_)
    for (Particle& p : layer.particles)
      if (!effect || p.effect == effect) visit(p);
}

}  // namespace particles
