/*
 * Feeds single sparks to an emitter, which Update moves on and Draw shows.
 */
#include "minigames/ElectricSparks.h"

#include <cmath>

#include "framework/GameResources.h"
#include "framework/Graphics.h"
#include "framework/Random.h"

ElectricSparks::ElectricSparks() { emitter.Setup(0, 0, 0, 0, -100, 50, 0, true, 10, false, 150, 0, 0); }

bool ElectricSparks::RandomDirection(float& a, float& b, float& length) {
  a = static_cast<float>(Engine::Rand() % 255 - 128);
  b = static_cast<float>(Engine::Rand() % 255 - 128);
  length = std::sqrt(a * a + b * b);
  return length != 0;
}

void ElectricSparks::Spark(float x, float y) {
  float a, b, length;
  // A zero length would be divided by below.
  if (!RandomDirection(a, b, length)) return;
  Engine::SparkleParticle spark;
  spark.red = 100;
  spark.green = 100;
  spark.blue = 255;
  spark.x = x;
  spark.y = y;
  // Dividing by the length leaves only the direction: 30 and 40 have length 50 and give 9 and 12,
  // a speed of 15.
  spark.velocityX = a * 15 / length;
  spark.velocityY = b * 15 / length;
  spark.accelerationY = 50;
  emitter.AddParticle(spark);
}

void ElectricSparks::Draw(Engine::Graphics& g) {
  // Set back to 0 afterwards, so later drawing is not affected.
  g.SetDrawMode(1);
  emitter.Draw(g, nullptr, Engine::FireworksImage, nullptr, 0);
  g.SetDrawMode(0);
}
