/*
 * Creates, moves and draws short-lived particles for one emitter. Setup comes first: it sets the
 * life and interval and empties the list, and without it the life is 0 and Update removes whatever
 * was added. Update counts down to the next Spawn, moves the particles and drops those whose life
 * is over. Draw advances no particle, so it can be called several times a frame, once for each
 * kind. New particles go to the front of the list and are drawn first, so older ones cover them.
 */
#include "scene/SparkleEmitter.h"

#include <cmath>

#include "framework/Color.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Random.h"
#include "framework/Rect.h"
#include "framework/TriangleVertex.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

namespace Engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// One of 255 steps, 0 to 254: the resolution the sparkles were tuned with.
int RandomStep() { return Rand() % 255; }

// How far through its life a particle is; a zero life counts as just born.
float LifeRatio(const SparkleParticle& p, float life) { return life > 0 ? p.age / life : 0.0f; }

int ClampByte(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }
}  // namespace

// Restarts the emitter and drops its live particles. Colour, tag and velocity spread return to
// fixed values, so a caller's own must be set afterwards. The first particle appears after a full
// interval, and an interval of 0 makes Update spawn none.
void SparkleEmitter::Setup(float x_, float y_, float vx, float vy, float g, float life50, float interval_, bool shrink_,
                           float, bool fade_, float alpha_, float sx, float sy) {
  x = x_;
  y = y_;
  velocityX = vx;
  velocityY = vy;
  gravity = g;
  // A value of 100 means a life of 2 seconds.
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

void SparkleEmitter::Spawn() {
  SparkleParticle p;
  p.red = red;
  p.green = green;
  p.blue = blue;
  p.alpha = static_cast<int>(alpha);
  // Whole-number arithmetic: the highest step, 254, gives 358 degrees.
  p.angle = static_cast<float>(RandomStep() * 360 / 255);
  p.age = 0;
  // Each base velocity scales the random part of the other.
  p.velocityX = (RandomStep() / 255.0f - 0.5f) * velocityY * velocitySpread + velocityX;
  // With velocityX at 100 and a spread of 0.5, the random part runs from -25 to about 24.8.
  p.velocityY = (RandomStep() / 255.0f - 0.5f) * velocityX * velocitySpread + velocityY;
  p.tag = tag;
  p.accelerationX = 0;
  p.accelerationY = gravity;
  // Without a base velocity the particle flies off in a random direction, free of gravity. Gravity
  // then acts as a speed factor: a life of 2, a countdown of 0.1 and a gravity of 50 give 10
  // pixels a second.
  if (velocityX == 0 && velocityY == 0) {
    float dx = RandomStep() / 255.0f - 0.5f;
    float dy = RandomStep() / 255.0f - 0.5f;
    float lengthSquared = dx * dx + dy * dy;
    // Keeps a zero length out of the division below; no particle would be added.
    if (!(lengthSquared > 0)) return;
    float length = std::sqrt(lengthSquared);
    p.accelerationX = 0;
    p.accelerationY = 0;
    p.velocityX = dx / length * life * countdown * gravity;
    p.velocityY = dy / length * life * countdown * gravity;
  }
  // The random factor runs from -1 to about 0.98, so a spread of 10 places particles from 10 left
  // to 9.8 right of x.
  p.x = (RandomStep() / 128.0f - 1.0f) * spreadX + x;
  p.y = (RandomStep() / 128.0f - 1.0f) * spreadY + y;
  particles.push_front(p);
}

void SparkleEmitter::Update(float d) {
  ++updateCount;
  if (countdown > 0) {
    countdown -= d;
    if (countdown <= 0) {
      // The countdown is reset before Spawn because Spawn multiplies by it for particles without a
      // base velocity; a value of 0 or less would stop or reverse them. One call spawns at most
      // one particle, however long d is.
      countdown = interval;
      Spawn();
    }
  }
  for (SparkleParticle& p : particles) {
    // The sideways speed is drawn anew each update, 50 to 99 times the sine of the age. An
    // acceleration in x, which swirl brings, switches this off.
    if (p.waver && p.accelerationX == 0) p.velocityX = static_cast<float>(Rand() % 50 + 50) * std::sin(p.age);
    if (p.swirl) {
      p.accelerationX -= std::sin(2 * p.age) * static_cast<float>(p.size) * 0.1f;
      p.accelerationY -= std::cos(2 * p.age) * static_cast<float>(p.size) * 0.1f;
    }
    p.velocityX += p.accelerationX * d;
    p.velocityY += p.accelerationY * d;
    p.x += p.velocityX * d;
    p.y += p.velocityY * d;
    p.age += d;
    p.angle += 100 * d;
  }
  particles.remove_if([this](const SparkleParticle& p) { return p.age >= life; });
}

// With an object, its tint, place, angle and scale are overwritten for each particle and keep the
// last one's values; its alpha alone is put back. With a picture, opacity comes from the emitter's
// alpha instead of the particle's.
void SparkleEmitter::Draw(Graphics& g, KelObject* object, Image* picture, KelFile* scene, int kind) {
  if (alpha == 0) return;
  if (object) {
    KelFile* in = scene ? scene : object->scene;
    const float rememberedAlpha = object->alpha;
    for (const SparkleParticle& p : particles) {
      if (p.kind != kind || p.age > life) continue;
      // Rises from 0 at birth to 1 at half the life and falls back to 0.
      float shine = std::sin(LifeRatio(p, life) * kPi);
      object->tint[0] = p.red;
      object->tint[1] = p.green;
      object->tint[2] = p.blue;
      float particleAlpha = static_cast<float>(p.alpha);
      if (fade) particleAlpha -= shine * particleAlpha;
      // The object's own alpha scales the particle's: 255 with an object at 128 gives 128.
      object->alpha = particleAlpha * rememberedAlpha / 255.0f;
      object->x = p.x;
      object->y = p.y;
      if (in) {
        // Scales the place including the offset, then takes the offset out again. With offset 100,
        // x 50 and scale 2 the result is 200, which lies at 300 once the offset is added.
        object->x = (in->offsetX + object->x) * in->scale - in->offsetX;
        object->y = (in->offsetY + object->y) * in->scale - in->offsetY;
      }
      object->angle = p.angle;
      float objectScale = shrink ? shine * 100.0f : 100.0f;
      // During the first tenth of a second a fading copy grows from nothing; at 0.05 seconds it
      // has half its scale.
      if (fade && p.age < 0.1f) objectScale *= p.age / 0.1f;
      object->scale = objectScale;
      object->Draw(g, picture, in);
    }
    object->alpha = rememberedAlpha;
    return;
  }
  if (!picture) return;
  const int width = picture->GetWidth(), height = picture->GetHeight();
  if (width <= 0 || height <= 0) return;
  g.SetColorizeImages(true);
  for (const SparkleParticle& p : particles) {
    if (p.kind != kind || p.age > life) continue;
    float ratio = LifeRatio(p, life);
    int a = static_cast<int>(alpha);
    // Opacity peaks at half the life: an alpha of 200 is about 141 after a quarter of it.
    if (fade) a = static_cast<int>(std::sin(ratio * kPi) * static_cast<float>(a));
    a = ClampByte(a);
    // A shrinking particle has size 75 after a quarter of its life. The waver branch does not use
    // this value.
    size = shrink ? (1 - ratio) * 100 : 100;
    if (p.waver) {
      float c = std::cos(p.age * p.velocityY * 0.05f);
      // Brightness swings between 70 and 100 percent of the red value, which serves as grey for
      // all three channels: 200 varies from 140 to 200.
      int n = ClampByte(static_cast<int>((std::fabs(c) * 0.3f + 0.7f) * static_cast<float>(p.red)));
      if (width == height) {
        // A leaf turning over as it falls: the square flattens with c.
        float s = static_cast<float>(height);
        // The turn follows x, one radian for every 200 pixels, so a leaf rotates as it drifts
        // sideways.
        float start = p.x * 0.005f;
        uint32_t colour = PackArgb(n, n, n, a);
        TriangleVertex corner[4];
        static const float kU[4] = {0, 1, 1, 0}, kV[4] = {0, 0, 1, 1};
        for (int k = 0; k < 4; ++k) {
          float theta = start + static_cast<float>(k) * kPi / 2;
          corner[k] = TriangleVertex{p.x + std::cos(theta) * s, p.y + std::sin(theta) * s * c, 0, colour, kU[k], kV[k]};
        }
        TriangleVertex quad[6] = {corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]};
        // The vertices carry the colour; colourising would multiply it by the
        // context's colour once more when the batch is drawn.
        g.SetColorizeImages(false);
        g.AddTriangles(picture, quad, 2);
        g.SetColorizeImages(true);
      } else {
        // A strip of square frames; a picture taller than wide is one frame.
        int frames = width / height;
        Rect source(0, 0, width, height);
        // A picture taller than wide has 0 frames, and the test also avoids a remainder by zero.
        if (frames >= 1) {
          // Twenty frames a second, repeating: with 4 frames, an age of 0.13 gives 2.6, so frame
          // 2, or frame 1 when reversed.
          int frame = static_cast<int>(p.age * 20) % frames;
          if (p.reverse) frame = frames - 1 - frame;
          source = Rect(frame * height, 0, height, height);
        }
        int side = height * p.size / 100;
        g.SetColor(Color(n, n, n, a));
        g.DrawImageRects(picture,
                         Rect(static_cast<int>(p.x - static_cast<float>(side) / 2),
                              static_cast<int>(p.y - static_cast<float>(side) / 2), side, side),
                         source);
      }
    } else {
      g.SetColor(Color(p.red, p.green, p.blue, a));
      if (size == 100) {
        g.DrawImage(picture, static_cast<int>(p.x - static_cast<float>(width) / 2),
                    static_cast<int>(p.y - static_cast<float>(height) / 2));
      } else {
        int w = static_cast<int>(static_cast<float>(width) * size / 100);
        int h = static_cast<int>(static_cast<float>(height) * size / 100);
        g.DrawImageStretched(picture, static_cast<int>(p.x - static_cast<float>(w) / 2),
                             static_cast<int>(p.y - static_cast<float>(h) / 2), w, h);
      }
    }
  }
  // Colourising is left off for whatever is drawn next, whatever it was before the call.
  g.SetColorizeImages(false);
}

}  // namespace Engine
