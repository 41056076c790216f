// Minimal form until the sparkles land: particles are kept and age, nothing is drawn.
#include "scene/SparkleEmitter.h"

namespace Engine {

void SparkleEmitter::Setup(float x_, float y_, float vx, float vy, float g, float life50, float interval_, bool shrink_,
                           float, bool fade_, float alpha_, float sx, float sy) {
  x = x_;
  y = y_;
  velocityX = vx;
  velocityY = vy;
  gravity = g;
  life = life50 / 50;
  lifeSquared = life * life;
  countdown = interval = interval_;
  shrink = shrink_;
  fade = fade_;
  alpha = alpha_;
  spreadX = sx;
  spreadY = sy;
  red = green = blue = 255;
  size = 100;
  velocitySpread = 0.5f;
  tag = -1;
  particles.clear();
  updateCount = 0;
}

void SparkleEmitter::AddParticle(const SparkleParticle& particle) { particles.push_front(particle); }

void SparkleEmitter::Spawn() {}

void SparkleEmitter::Update(float) { ++updateCount; }

void SparkleEmitter::Draw(Graphics&, KelObject*, Image*, KelFile*, int) {}

}  // namespace Engine
