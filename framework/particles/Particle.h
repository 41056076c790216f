// One live particle of a particle manager. Positions are in the effect's
// space; the manager's origin and screen size place them on the screen.
#pragma once

namespace particles {

class Effect;

struct Particle {
  Effect* effect = nullptr;  // the running effect it belongs to
  int emitter = 0;           // index into that effect's emitters
  float x = 0, y = 0;
  float previousX = 0, previousY = 0;  // before the last update, for tweening
  float velocityX = 0, velocityY = 0;
  float age = 0, life = 1;       // seconds
  float rotation = 0, spin = 0;  // degrees, degrees a second
  float size = 1;
  float startFrame = 0;
};

}  // namespace particles
