// The sparks of a live wire or an open fuse: blue-white sparks that fly out
// of one point and fall, drawn additively with the shared fireworks picture.
// The emitter emits nothing by itself; every spark is added by the board
// that owns it, at the moment and the point its rules say.
#pragma once

#include "scene/SparkleEmitter.h"

namespace Engine {
class Graphics;
}

class ElectricSparks {
 public:
  ElectricSparks();

  // dt in hundredths of a second.
  void Update(float dt) { emitter.Update(dt * 0.03f); }
  // One spark from a screen point, in a RandomDirection, at 15 pixels a
  // second, falling; none when both draws give 0.
  void Spark(float x, float y);
  void Draw(Engine::Graphics& g);

  // Two draws of the engine's generator, each in -128 to 126 (horizontal
  // first), and the length of the direction they give; false when both are
  // 0 and there is no direction.
  static bool RandomDirection(float& a, float& b, float& length);

  Engine::SparkleEmitter emitter;
};
