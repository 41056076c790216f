// The portal (a ring of purple sparks under a glow, the object bobbing) and
// the brewing vial of the story, which watches the script flags the story
// sets as ingredients go in, and its glow when the brew is ready.
#pragma once

#include <memory>
#include <string>

#include "scene/FxHelpers.h"
#include "scene/KelFx.h"
#include "scene/SparkleEmitter.h"

namespace Engine {

class Image;

class CFxPortal : public KelFx {
 public:
  explicit CFxPortal(KelObject* object);
  void DrawBefore(Graphics& g) override;
  void Draw(Graphics& g) override;
  void DrawAfter(Graphics& g) override;
  void Update(float dt) override;

  SparkleEmitter emitter;
  float clock = 0;

 private:
  DrawOffset bob_;
};

// The glow and spark ring of a ready brew, in drifting colours. Made and
// deleted by the vial.
class CFxVialReady : public KelFx {
 public:
  explicit CFxVialReady(KelObject* object);
  void DrawBefore(Graphics& g) override;
  void Draw(Graphics& g) override;
  void Update(float dt) override;

  SparkleEmitter emitter;
  float clock = 0;
  float glowRed = 0, glowGreen = 0, glowBlue = 0;
};

class CFxVial : public KelFx {
 public:
  explicit CFxVial(KelObject* object);
  ~CFxVial() override;
  void DrawBefore(Graphics& g) override;
  void Draw(Graphics& g) override;
  void DrawAfter(Graphics& g) override;
  void Update(float dt) override;

  SparkleEmitter emitter;
  float brewTime = 0;
  std::unique_ptr<Image> dustImage;
  std::unique_ptr<Image> recipeImage;
  bool recipe = false;
  int componentCount = 0;
  int usedCount = 0;
  float shakeTime = 0;
  std::unique_ptr<CFxVialReady> ready;

 protected:
  // The story's flags and its "FINISH_SPELL" action, through the game in
  // progress; without one every flag is clear.
  virtual bool IsFlagSet(const std::string& flag);
  virtual void ClearFlag(const std::string& flag);
  virtual void FinishSpell();

 private:
  DrawOffset jitter_;
};

}  // namespace Engine
