// The game's own small particle system: short-lived sprites with position,
// velocity, acceleration, age and colour, drawn as copies of a picture or by
// moving a scene object around.
#pragma once

#include <list>

namespace Engine {

class Graphics;
class Image;
class KelFile;
class KelObject;

struct SparkleParticle {
  int red = 255, green = 255, blue = 255, alpha = 255;
  float x = 0, y = 0;
  float velocityX = 0, velocityY = 0;          // pixels per second
  float accelerationX = 0, accelerationY = 0;  // pixels per second squared
  float angle = 0;                             // degrees; turns 100 a second
  float age = 0;                               // seconds
  int kind = 0;                                // a draw call draws one kind
  bool waver = false;
  bool reverse = false;
  bool swirl = false;
  int tag = 0;
  int size = 100;  // strip sprite size; swirl strength
};

class SparkleEmitter {
 public:
  // life50 is the life in seconds times 50; the ninth value has no effect.
  void Setup(float x, float y, float velocityX, float velocityY, float gravity, float life50, float interval,
             bool shrink, float unused, bool fade, float alpha, float spreadX, float spreadY);
  void AddParticle(const SparkleParticle& particle);
  void Spawn();
  // d in seconds.
  void Update(float d);
  // Draws the particles of one kind, as the object when one is given, else as the picture.
  void Draw(Graphics& g, KelObject* object, Image* picture, KelFile* scene, int kind);

  int red = 255, green = 255, blue = 255;
  float velocitySpread = 0.5f;
  bool fade = false;
  float alpha = 0;
  float gravity = 0;
  float countdown = 0, interval = 0;
  int tag = -1;
  float x = 0, y = 0;
  float velocityX = 0, velocityY = 0;
  float life = 0, lifeSquared = 0;
  float spreadX = 0, spreadY = 0;
  float size = 100;
  bool shrink = false;
  int updateCount = 0;
  std::list<SparkleParticle> particles;  // newest first
};

}  // namespace Engine
