// Small effects without particles that draw a pulsing glow over their object
// or change the object itself (position, scale, alpha, tint, additive
// drawing). They leave the object in its last state when they end; none ends
// by itself.
#pragma once

#include "scene/KelFx.h"

namespace Engine {

// A stretched glow that grows from nothing to four object widths and back.
class CFxFlare : public KelFx {
 public:
  using KelFx::KelFx;
  void DrawBefore(Graphics& g) override;
  void Update(float dt) override;
  // A text beginning with a capital P turns the glow magenta; any other is
  // the speed in percent.
  void SetParam(const std::string& text) override;

  float speed = 100;
  float timer = 2.0f;
  bool pink = false;
};

// The object shakes harder and harder for a second under a magenta glow.
class CFxShakeFlare : public KelFx {
 public:
  using KelFx::KelFx;
  void DrawBefore(Graphics& g) override;
  void Draw(Graphics& g) override;
  void Update(float dt) override;

  float timer = 2.0f;
};

// The object drawn again several times, brightened and jittered.
class CFxMagicHit : public KelFx {
 public:
  using KelFx::KelFx;
  void Draw(Graphics& g) override;
  void Update(float dt) override;

  float timer = 2.0f;
  bool drawing = false;  // the copies' own drawing calls back into Draw
};

// The object shrinks to a tenth of its scale with a dying wobble, and fades.
class CFxSizeout : public KelFx {
 public:
  explicit CFxSizeout(KelObject* object);
  void Update(float dt) override;

  float clock = 0;
  float startScale;
};

// The object's tint drifts toward a random colour, one step an update.
class CFxSoftColor : public KelFx {
 public:
  explicit CFxSoftColor(KelObject* object);
  void Update(float dt) override;
  // Any text picks a new colour.
  void SetParam(const std::string& text) override;

  int targetRed, targetGreen, targetBlue;
};

// The object follows the mouse pointer whenever it is drawn.
class CFxFollowCursor : public KelFx {
 public:
  using KelFx::KelFx;
  void DrawBefore(Graphics& g) override;
};

}  // namespace Engine
