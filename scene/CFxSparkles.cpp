/*
 * Each effect looks for a spot on its object, turns it into a particle of an emitter it owns, and
 * draws that emitter with one shared picture. All but the fountain test a random point of the
 * object's scaled box against its pixels, so particles come off the visible shape and a miss gives
 * none. Update adds particles first and then steps the emitter by a tenth of dt, while the clocks
 * count dt as hundredths of a second. The drawing methods put the draw mode back to 0 for whatever
 * is drawn next. The sleep effect also changes its object while drawing, and must undo that before
 * the frame goes on.
 */
#include "scene/CFxSparkles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/GameApp.h"
#include "framework/FileLayer.h"
#include "framework/GameResources.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Random.h"
#include "scene/FxHelpers.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace Engine {

namespace {

// A data file could ask for any number of tries per frame; more than this
// only burns time, since a frame still gets at most one particle.
constexpr int kMaxMagicTries = 1000;

// Emitter seconds are tenths of real ones: dt is in hundredths.
float EmitterStep(float dt) { return dt * 0.1f; }

float QuakeOriginX(const KelObject& object) { return object.scene ? object.scene->quakeOriginX : 0.0f; }
float OffsetX(const KelObject& object) { return object.scene ? object.scene->offsetX : 0.0f; }

}  // namespace

CFxBurn::CFxBurn(KelObject* object) : KelFx(object) {
  SetupFxEmitter(emitter, FxEmitter::kSparks);
  PlayFxSound(*object, "fire");
}

void CFxBurn::Update(float dt) {
  clock += dt * 0.01f;
  // The point is in the object's own coordinates, as the pixel test needs; the quake shift is
  // added only to the particle's position.
  const FxPoint p = RandomPointOf(*object, FxScaledWidth(*object), FxScaledHeight(*object));
  const FxPoint v = RisingDrift();
  // The shared dummy object has no pixels: it burns everywhere for a while.
  const bool anywhere = clock < 2 && object->number == -1;
  if (anywhere || IsVisibleAt(*object, p.x, p.y, FxPicture::kOwnFirst)) {
    SparkleParticle particle;
    particle.red = 255;
    // Full red with green from 100 to 199 runs from orange to yellow.
    particle.green = 100 + Rand() % 100;
    particle.blue = 0;
    particle.alpha = TruncateToInt(object->alpha);
    particle.x = p.x + QuakeOriginX(*object);
    particle.y = p.y;
    particle.velocityX = v.x;
    particle.velocityY = v.y;
    emitter.AddParticle(particle);
  }
  emitter.Update(EmitterStep(dt));
}

void CFxBurn::Draw(Graphics& g) {
  g.SetDrawMode(1);
  // Copied on each draw, so the emitter gets the alpha the object has now, not the one it had when
  // the particles were born.
  emitter.alpha = object->alpha;
  emitter.Draw(g, nullptr, FlareImage, nullptr, 0);
  g.SetDrawMode(0);
}

CFxDust::CFxDust(KelObject* object) : KelFx(object) { SetupFxEmitter(emitter, FxEmitter::kSparks); }

void CFxDust::SetParam(const std::string& text) {
  // EqualsIgnoreCase gives 0 for equal texts, as strcmp does. Any other text is read as a rate,
  // and a text without a number gives 0, which stops new puffs.
  if (EqualsIgnoreCase(text, "additive") == 0) {
    additive = true;
    return;
  }
  rate = static_cast<float>(std::atof(text.c_str()));
  // The next update puffs at once.
  if (rate > 0) accumulator = 1 / rate;
}

void CFxDust::Update(float dt) {
  const float s = dt * 0.01f;
  clock += s;
  accumulator += s;
  // At most one puff per update, however high the rate. At rate 20 the wait is 0.05 s: with dt 2
  // the accumulator goes 0.02, 0.04, 0.06 and every third update puffs.
  if (rate > 0 && accumulator > 1 / rate) {
    const FxPoint p = RandomPointOf(*object, FxScaledWidth(*object), FxScaledHeight(*object));
    const FxPoint v = RisingDrift();
    if (IsVisibleAt(*object, p.x, p.y, FxPicture::kAtlasFirst)) {
      SparkleParticle particle;
      const int grey = 100 + Rand() % 100;
      particle.red = particle.green = particle.blue = grey;
      particle.alpha = TruncateToInt(object->alpha * 0.5f);
      particle.x = p.x;
      particle.y = p.y;
      particle.velocityX = v.x;
      particle.velocityY = v.y;
      emitter.AddParticle(particle);
    }
    // Cleared even when the point missed the picture, so a miss costs a whole wait; the time over
    // the limit is dropped, not carried on.
    accumulator = 0;
  }
  emitter.Update(EmitterStep(dt));
}

void CFxDust::Draw(Graphics& g) {
  if (additive) g.SetDrawMode(1);
  emitter.alpha = object->alpha * 0.5f;
  emitter.Draw(g, nullptr, SmokeImage, nullptr, 0);
  g.SetDrawMode(0);
}

CFxFountain::CFxFountain(KelObject* object) : KelFx(object) { SetupFxEmitter(emitter, FxEmitter::kFountain); }

void CFxFountain::Update(float dt) {
  clock += dt * 0.01f;
  // Ten particles per call, whatever dt is.
  for (int i = 0; i < 10; ++i) {
    // One random value lifts all three channels together, so the shades differ in brightness but
    // stay bluish.
    const int c = Rand() % 50;
    SparkleParticle particle;
    particle.red = 100 + c;
    particle.green = 100 + c;
    particle.blue = 200 + c;
    particle.alpha = TruncateToInt(object->alpha * 0.5f);
    particle.x = OffsetX(*object) + 656;
    particle.y = 231;
    particle.velocityX = RandomDrift();
    // Upwards is negative: the start speed lies between -25 and 0, and the acceleration of 2 then
    // bends the spray down again.
    particle.velocityY = -5 * std::fabs(RandomDrift());
    particle.accelerationX = 0;
    particle.accelerationY = 2;
    emitter.AddParticle(particle);
  }
  emitter.Update(EmitterStep(dt));
}

void CFxFountain::Draw(Graphics& g) {
  g.SetDrawMode(1);
  emitter.alpha = object->alpha * 0.5f;
  emitter.Draw(g, nullptr, FlareImage, nullptr, 0);
  g.SetDrawMode(0);
}

// The last position and scale start at the object's own, so the first draw does not take its place
// for a movement.
CFxMagic::CFxMagic(KelObject* object)
    : KelFx(object),
      lastX(TruncateToInt(object->x)),
      lastY(TruncateToInt(object->y)),
      lastScale(TruncateToInt(object->scale)) {
  SetupFxEmitter(emitter, FxEmitter::kSparks);
  PlayFxSound(*object, "Magic");
}

void CFxMagic::SetParam(const std::string& text) {
  if (HasPrefixIgnoreCase(text, "SCALE=")) return;
  if (HasPrefixIgnoreCase(text, "COUNT=")) {
    // The offset 6 skips "COUNT=", as 5 skips "TIME=" below. The count is a number of tries; a
    // text without a number gives 0 and so no sparkles.
    count = std::clamp(TruncateToInt(std::atof(text.c_str() + 6)), 0, kMaxMagicTries);
  } else if (HasPrefixIgnoreCase(text, "TIME=")) {
    timeLeft = static_cast<float>(std::atof(text.c_str() + 5));
  }
}

// The emit flag is a request for one particle. It is raised here while time is left, or by Draw
// after a movement, and the first try that hits clears it. When all tries miss it stays up, so the
// next update tries again.
void CFxMagic::Update(float dt) {
  const float s = dt * 0.01f;
  timeLeft -= s;
  if (timeLeft > 0) emit = true;
  clock += s;
  const float w = std::max(FxScaledWidth(*object), 1.0f);
  const float h = std::max(FxScaledHeight(*object), 1.0f);
  for (int i = 0; i < count; ++i) {
    const FxPoint p = RandomPointOf(*object, w, h);
    const FxPoint v = RisingDrift();
    // Tested after the random numbers are drawn, so each try uses up the same amount of them
    // whether or not it may emit.
    if (!emit) continue;
    // An object numbered -1 skips the pixel test for as long as the effect lives, not just for the
    // first two seconds as in CFxBurn.
    if (object->number != -1 && !IsVisibleAt(*object, p.x, p.y, FxPicture::kOwnFirst)) continue;
    emit = false;
    SparkleParticle particle;
    particle.red = Rand() % 255;
    particle.green = Rand() % 255;
    particle.blue = Rand() % 255;
    particle.alpha = TruncateToInt(object->alpha);
    particle.x = p.x + OffsetX(*object);
    particle.y = p.y;
    particle.velocityX = v.x;
    particle.velocityY = v.y;
    emitter.AddParticle(particle);
  }
  emitter.Update(EmitterStep(dt));
}

void CFxMagic::Draw(Graphics& g) {
  g.SetDrawMode(1);
  emitter.alpha = object->alpha;
  emitter.Draw(g, nullptr, FlareImage, nullptr, 0);
  g.SetDrawMode(0);
  // Compared as whole numbers, so slow drifting does not sparkle all the time: 10.2 to 10.8 is no
  // movement, 10.8 to 11.1 is one. The particle itself comes with the next Update.
  const int x = TruncateToInt(object->x), y = TruncateToInt(object->y), scale = TruncateToInt(object->scale);
  if (x != lastX || y != lastY || scale != lastScale) {
    lastX = x;
    lastY = y;
    lastScale = scale;
    emit = true;
  }
}

// Both emitters must be set up before the loop fills them. These are 100 tries, not 100 sparkles,
// since points off the visible pixels are dropped; Update adds none later.
CFxFoundHO::CFxFoundHO(KelObject* object) : KelFx(object) {
  SetupFxEmitter(firstEmitter, FxEmitter::kSparks);
  SetupFxEmitter(secondEmitter, FxEmitter::kLongSparks);
  for (int i = 0; i < 100; ++i) SpawnSparkle();
}

// One point feeds both emitters: a particle that hardly moves in the first, and one thrown in a
// random direction in the second.
void CFxFoundHO::SpawnSparkle() {
  const FxPoint p = RandomPointOf(*object, FxScaledWidth(*object), FxScaledHeight(*object));
  const bool anywhere = clock < 2 && object->number == -1;
  if (!anywhere && !IsVisibleAt(*object, p.x, p.y, FxPicture::kOwnFirst)) return;
  SparkleParticle particle;
  particle.x = p.x + QuakeOriginX(*object);
  particle.y = p.y;
  particle.velocityX = 0;
  particle.velocityY = -0.01f;
  firstEmitter.AddParticle(particle);
  particle.velocityX = RandomDrift();
  particle.velocityY = RandomDrift();
  secondEmitter.AddParticle(particle);
}

void CFxFoundHO::Update(float dt) {
  firstEmitter.Update(EmitterStep(dt));
  secondEmitter.Update(EmitterStep(dt));
  clock += dt * 0.01f;
}

void CFxFoundHO::DrawAfter(Graphics& g) {
  GameApp* app = FxApplication(*object);
  Image* small = app ? app->FindImage("Data/Images/dust2") : nullptr;
  Image* large = app ? app->FindImage("Data/Images/dust") : nullptr;
  g.SetDrawMode(1);
  firstEmitter.alpha = 255;
  secondEmitter.Draw(g, nullptr, large, nullptr, 0);
  firstEmitter.Draw(g, nullptr, small, nullptr, 0);
  g.SetDrawMode(0);
}

CFxSleep::CFxSleep(KelObject* object) : KelFx(object) {
  SetupFxEmitter(emitter, FxEmitter::kSparks);
  // The qualified call takes the AppBase version of FindImage, and the effect owns the result; the
  // pictures CFxFoundHO looks up are only borrowed.
  if (GameApp* app = FxApplication(*object)) sleepImage.reset(app->AppBase::FindImage("Data/Images/zzzz"));
}

// Defined here because deleting the picture needs the full Image type, which the header only
// declares.
CFxSleep::~CFxSleep() = default;

void CFxSleep::Update(float dt) {
  // Forced on every update, so the symbols below get full alpha and DrawBefore saves a shown,
  // opaque state.
  object->hidden = false;
  object->alpha = 255;
  clock += dt * 0.01f;
  // One try each time more than 0.2 s has gone by, so fewer than five symbols a second; a try that
  // misses waits as long as one that hits.
  if (clock > 0.2f) {
    const FxPoint p = RandomPointOf(*object, FxScaledWidth(*object), FxScaledHeight(*object));
    // Sideways from -1 to just under 1, upwards from 0 to 10: the symbols mostly climb.
    const float vx = static_cast<float>(Rand() % 255 - 128) / 128;
    const float vy = -std::fabs(static_cast<float>(Rand() % 255 - 128) / 128 * 10);
    if (IsVisibleAt(*object, p.x, p.y, FxPicture::kAtlasOnly)) {
      SparkleParticle particle;
      particle.red = 50;
      particle.green = 50;
      particle.blue = 200;
      particle.alpha = TruncateToInt(object->alpha);
      particle.x = p.x;
      particle.y = p.y;
      particle.velocityX = vx;
      particle.velocityY = vy;
      emitter.AddParticle(particle);
    }
    clock = 0;
  }
  emitter.Update(EmitterStep(dt));
}

void CFxSleep::DrawBefore(Graphics& g) {
  // If the last frame ended without a restore, the object is still hidden with alpha 0. Saving
  // that state would make it permanent, so the older one is put back first.
  Restore();
  savedHidden_ = object->hidden;
  savedAlpha_ = object->alpha;
  restorePending_ = true;
  // The object's own picture is not drawn, only the symbols.
  object->hidden = true;
  object->alpha = 0;
  g.SetDrawMode(1);
  emitter.alpha = 255;
  emitter.Draw(g, nullptr, sleepImage.get(), nullptr, 0);
  g.SetDrawMode(0);
}

// Saves and clicks come between frames: the object must not stay hidden.
void CFxSleep::Draw(Graphics&) { Restore(); }
void CFxSleep::DrawAfter(Graphics&) { Restore(); }

// Called by both Draw and DrawAfter; the flag lets only the first call write, so a change made to
// the object after it is not overwritten.
void CFxSleep::Restore() {
  if (!restorePending_) return;
  object->hidden = savedHidden_;
  object->alpha = savedAlpha_;
  restorePending_ = false;
}

}  // namespace Engine
