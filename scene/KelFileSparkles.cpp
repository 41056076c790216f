// The scene's sparkles and particle effects as its update drives them: the
// particle effect an object names, the hint trail, blink sparkles and
// hidden-object glints; and the drawing of the blink sparkles.
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/GameApp.h"
#include "app/ScriptBridge.h"
#include "framework/Color.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Random.h"
#include "scene/FxHelpers.h"
#include "scene/KelFile.h"
#include "scene/ObjectParticleEffect.h"
#include "scene/Player.h"
#include "scene/SceneNumbers.h"
#include "scene/ScreenSelect.h"
#include "scene/SparkleEmitter.h"

namespace Engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kBlinkPoints = 10;
// A blink point the search found no opaque pixel for: never drawn.
constexpr int kUnfilled = INT_MIN;
// The most glints one burst tries: a screen-sized object tries 16.
constexpr int kMaxGlintTries = 1000;

AppBase* Application(const KelFile& scene) { return scene.app ? static_cast<AppBase*>(scene.app) : TheApp; }
int ScreenWidth(const KelFile& scene) {
  AppBase* a = Application(scene);
  return a ? a->logicalWidth : 1366;
}
int ScreenHeight(const KelFile& scene) {
  AppBase* a = Application(scene);
  return a ? a->logicalHeight : 768;
}

bool ShowsBlinks(const KelObject& object) {
  return object.blink && !object.hidden && object.alpha > 0 && !object.IsDisabled() &&
         (object.state & KelObject::kFadingOut) == 0;
}

SparkleParticle TrailOrGlintParticle(float x, float y, float velocityX, float velocityY, float accelerationY) {
  SparkleParticle p;
  p.x = x;
  p.y = y;
  p.velocityX = velocityX;
  p.velocityY = velocityY;
  p.accelerationY = accelerationY;
  p.tag = -1;
  p.size = 100;
  return p;
}
}  // namespace

void KelFile::UpdateParticleEffect(KelObject& object) { UpdateObjectParticleEffect(*this, object); }

void KelFile::UpdateHintTrail(KelObject& object, float d) {
  const bool backNavigation = backNavigationHint && !objects.empty() && objects.front().get() == &object;
  if (!object.hint && !backNavigation) return;
  const float t0 = object.hintTimer;
  object.hintTimer += d;
  const float t = object.hintTimer;
  if (t > 10) object.hint = false;  // this update still emits

  const float radius = std::max(0.4f * static_cast<float>(GetObjectWidth(object.index)),
                                0.4f * static_cast<float>(GetObjectHeight(object.index)));
  float rx = radius, ry = radius;
  if (t >= 1 && t <= 2) rx = ry = (t - 1) * radius;
  rx = std::clamp(rx, 1.0f, 200.0f);
  ry = std::clamp(ry, 1.0f, 200.0f);
  float progress = 1;
  if (t < 1) {
    progress = t;
    rx = ry = 1;
  }

  const int w = ScreenWidth(*this), h = ScreenHeight(*this);
  float targetX = object.screenX, targetY = object.screenY;
  if (backNavigationHint) {
    targetX = static_cast<float>(w / 2);
    targetY = static_cast<float>(h - 110);
    rx = 202;
    ry = 36;
  }
  // The trail leaves from the running game's panel object "HINTSTART", or
  // from the bottom right corner, where the panel has its hint button.
  float startX = static_cast<float>(w - 69), startY = static_cast<float>(h - 93);
  if (Player* game = GameInProgress()) {
    ScreenSelect* screens = game->mScreenSelect.get();
    if (KelObject* start = screens && screens->guiPanel ? screens->guiPanel->FindObject("HINTSTART") : nullptr) {
      startX = start->screenX;
      startY = start->screenY;
    }
  }
  // Target and start are both screen positions (the object's already holds
  // the scene offset): the offset is not added again.
  const float pathX = targetX - startX, pathY = targetY - startY;

  for (int i = 0; i < 5; ++i) {
    // While flying out, the five particles of an update spread over the
    // stretch the head covered since the last one.
    float g = progress;
    if (t > 0.1f && t < 1) g = (progress - t0) * static_cast<float>(i) / 5 + t0;
    const float x = startX + g * pathX, y = startY + g * pathY;
    float dx, dy, speed;
    if (t < 1) {
      dx = static_cast<float>(Rand() % 255 - 128);
      dy = static_cast<float>(Rand() % 255 - 128);
      speed = 10;
    } else {
      float a = static_cast<float>(Rand() % 1024) / 1024 * 2 * kPi;
      int spanX = std::max(1, TruncateToInt(rx - rx / 2));
      float ringX = static_cast<float>(Rand() % spanX) + rx / 2;
      int spanY = std::max(1, TruncateToInt(ry - ry / 2));
      float ringY = static_cast<float>(Rand() % spanY) + ry / 2;
      dx = ringX * std::sin(a);
      dy = ringY * std::cos(a);
      speed = 25;
    }
    float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0)) continue;
    hintEmitter->AddParticle(TrailOrGlintParticle(x, y, dx / length * speed, dy / length * speed, 0));
  }
}

void KelFile::UpdateBlinkAndGlint(KelObject& object, float d) {
  if (ShowsBlinks(object)) {
    object.blinkTimer -= 0.8f * d;
    if (object.blinkPoints) {
      auto& points = *object.blinkPoints;
      for (BlinkPoint& p : points) p.time -= d;
      // Each point shines for a second, half a second after the one before.
      if (points[kBlinkPoints - 1].time < 0)
        for (int k = 0; k < kBlinkPoints; ++k) points[k].time = 1.0f + 0.5f * static_cast<float>(k);
    }
  }

  if (!object.glint || object.IsDisabled() || !glintEmitter) return;
  if (TruncateToInt(GetScriptNumber("PARAM_2")) == 0) return;
  object.blinkTimer -= d;
  if (object.blinkTimer > 0) return;
  object.blinkTimer = 0.1f;

  Image* picture = atlas ? atlas.get() : object.ownImage.get();
  int w = GetObjectWidth(object.index);
  const int h = GetObjectHeight(object.index);
  // Narrow objects are searched over a 30 pixel band squeezed onto them.
  float squeeze = 1;
  if (w < 30) {
    squeeze = static_cast<float>(w) / 30;
    w = 30;
  }
  // The band is searched 30 pixels below the object's centre, so glints start
  // low and rise over it.
  const int band = std::max(h - 30, 30);
  // In double: a very wide object's w * w does not fit an int. A burst is
  // held to a bound far above any drawn object's, so damaged sizes cost no
  // more than that.
  const double diagonal = std::sqrt(static_cast<double>(w) * w + static_cast<double>(band) * band);
  const int count = 1 + static_cast<int>(std::min(diagonal / 100, static_cast<double>(kMaxGlintTries)));
  for (int k = 0; k < count; ++k) {
    const int rx = Rand() % w;
    const int ry = Rand() % band;
    int px = TruncateToInt(squeeze * static_cast<float>(rx) + object.x - squeeze * static_cast<float>(w) / 2);
    int py = TruncateToInt(squeeze * static_cast<float>(ry) + object.y - squeeze * static_cast<float>(band) / 2 + 30);
    if (object.PixelAt(px, py, picture, this, false) <= 63) continue;
    float gx = static_cast<float>(TruncateToInt(object.x - static_cast<float>(w / 2) + offsetX + rx));
    float gy = static_cast<float>(TruncateToInt(object.y - static_cast<float>(band / 2) + offsetY + ry) + 30);
    glintEmitter->AddParticle(TrailOrGlintParticle(gx, gy, 0, 0, -100));  // rising
  }
}

void KelFile::UpdateBlinks(float) {
  // The blinking objects share one cycle: once the one with the largest delay
  // has run out, every one starts again after its own delay.
  float largest = 0;
  bool restart = false;
  for (const auto& o : objects) {
    if (!ShowsBlinks(*o)) continue;
    if (o->blinkDelay > largest) {
      largest = o->blinkDelay;
      restart = false;
    }
    if (o->blinkTimer <= 0 && o->blinkDelay == largest) restart = true;
  }
  if (!restart) return;
  for (auto& o : objects)
    if (ShowsBlinks(*o)) o->blinkTimer = o->blinkDelay + 2;
}

void KelFile::MakeBlinkPoints(KelObject& object) {
  object.blinkPoints = std::make_unique<std::array<BlinkPoint, 10>>();
  for (BlinkPoint& p : *object.blinkPoints) p.x = p.y = kUnfilled;
  Image* picture = atlas ? atlas.get() : object.ownImage.get();
  int w = GetObjectWidth(object.index), h = GetObjectHeight(object.index);
  if (object.invisible) {
    w = TruncateToInt(w * 0.2f);
    h = TruncateToInt(h * 0.2f);
  }
  if (w <= 0 || h <= 0) return;
  int filled = 0;
  for (int tries = 0; tries < 100 && filled < kBlinkPoints; ++tries) {
    int px = TruncateToInt(static_cast<float>(Rand() % w) + object.x - static_cast<float>(w / 2));
    int py = TruncateToInt(static_cast<float>(Rand() % h) + object.y - static_cast<float>(h / 2));
    if ((object.PixelAt(px, py, picture, this, true) >> 24) <= 10) continue;
    // Filled from the last point backwards.
    BlinkPoint& p = (*object.blinkPoints)[kBlinkPoints - 1 - filled];
    p.x = px;
    p.y = py;
    p.time = 0;
    ++filled;
  }
}

void KelFile::DrawBlinks(Graphics& g) {
  if (blinkSuppression) return;
  Image* picture = nullptr;
  bool looked = false;
  for (auto& o : objects) {
    KelObject& object = *o;
    if (!ShowsBlinks(object)) continue;
    if (!object.blinkPoints && (atlas || object.ownImage)) MakeBlinkPoints(object);
    if (!object.blinkPoints) continue;
    if (!looked) {
      picture = app ? app->GetImage("data/images/blink") : nullptr;
      looked = true;
    }
    g.SetColorizeImages(true);
    for (const BlinkPoint& p : *object.blinkPoints) {
      if (p.x == kUnfilled || !(p.time > 0 && p.time <= 1)) continue;
      g.SetColor(Color(255, 255, 255, TruncateToInt(std::sin(p.time * kPi) * 255)));
      g.DrawImageStretched(picture, TruncateToInt(static_cast<float>(p.x) - 10 + offsetX),
                           TruncateToInt(static_cast<float>(p.y) - 10 + offsetY), 20, 20);
    }
    g.SetColorizeImages(false);
  }
}

}  // namespace Engine
