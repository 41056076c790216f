// Effects that only feed particles into their own sparkle emitters: flames,
// smoke puffs, a fountain, coloured sparkles, the burst of a found item and
// the sleep symbols. Each owns its emitters; its object owns the effect.
#pragma once

#include <memory>

#include "scene/KelFx.h"
#include "scene/SparkleEmitter.h"

namespace Engine {

class Image;

// Flames rising from the visible pixels of the object.
class CFxBurn : public KelFx {
 public:
  explicit CFxBurn(KelObject* object);
  void Draw(Graphics& g) override;
  void Update(float dt) override;

  SparkleEmitter emitter;
  float clock = 0;
};

// Smoke puffs at a settable rate.
class CFxDust : public KelFx {
 public:
  explicit CFxDust(KelObject* object);
  void Draw(Graphics& g) override;
  void Update(float dt) override;
  // "additive", or the rate in puffs per second.
  void SetParam(const std::string& text) override;

  SparkleEmitter emitter;
  float clock = 0;
  float rate = 20;
  float accumulator = 0;
  bool additive = false;
};

// A spray from a fixed point of the screen, whatever object carries it.
class CFxFountain : public KelFx {
 public:
  explicit CFxFountain(KelObject* object);
  void Draw(Graphics& g) override;
  void Update(float dt) override;

  SparkleEmitter emitter;
  float clock = 0;
};

// Coloured sparkles while the object is new, then whenever it moves or
// changes size: at most one particle a frame.
class CFxMagic : public KelFx {
 public:
  explicit CFxMagic(KelObject* object);
  void Draw(Graphics& g) override;
  void Update(float dt) override;
  // "SCALE=" n (kept for the data, changes nothing), "COUNT=" n, "TIME=" n.
  void SetParam(const std::string& text) override;

  SparkleEmitter emitter;
  float clock = 0;
  int count = 1;
  bool emit = false;
  int lastX, lastY, lastScale;
  float timeLeft = 1.0f;
};

// A burst when a hidden object is found, made once at construction.
class CFxFoundHO : public KelFx {
 public:
  explicit CFxFoundHO(KelObject* object);
  void DrawAfter(Graphics& g) override;
  void Update(float dt) override;
  void SpawnSparkle();

  SparkleEmitter firstEmitter;
  SparkleEmitter secondEmitter;
  float clock = 0;
};

// The object replaced by a cloud of rising sleep symbols. Its picture is
// hidden for the drawing only: the object is shown again as soon as it has
// been drawn.
class CFxSleep : public KelFx {
 public:
  explicit CFxSleep(KelObject* object);
  ~CFxSleep() override;
  void DrawBefore(Graphics& g) override;
  void Draw(Graphics& g) override;
  void DrawAfter(Graphics& g) override;
  void Update(float dt) override;

  SparkleEmitter emitter;
  float clock = 0;
  std::unique_ptr<Image> sleepImage;

 private:
  void Restore();

  bool restorePending_ = false;
  bool savedHidden_ = false;
  float savedAlpha_ = 255;
};

}  // namespace Engine
