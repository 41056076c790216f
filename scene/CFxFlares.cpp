/*
 * Turns running clocks into glows, jitter, shrinking and tint changes. Update moves an effect's
 * timer or alters the object's scale, alpha or tint directly, and the drawing methods read the
 * timer to size a glow or displace the object. Jittered positions start from loadX and loadY, not
 * from the current place, so the throws do not add up from frame to frame.
 */
#include "scene/CFxFlares.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/Color.h"
#include "framework/GameResources.h"
#include "framework/Graphics.h"
#include "framework/Random.h"
#include "scene/FxHelpers.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/Player.h"
#include "scene/SceneNumbers.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;

int ObjectWidth(const KelObject& object) { return object.scene ? object.scene->GetObjectWidth(object.index) : 0; }

// The glow picture stretched to a square centred on the object.
void DrawGlow(Graphics& g, const KelObject& object, int size) {
  g.DrawImageStretched(FlareImage, TruncateToInt(object.x - size / 2), TruncateToInt(object.y - size / 2), size, size);
}

}  // namespace

void CFxFlare::SetParam(const std::string& text) {
  if (!text.empty() && text[0] == 'P')
    pink = true;
  else
    speed = static_cast<float>(std::atof(text.c_str()));
}

// At speed 100 the timer falls from 2 to 0 in 400 units of dt; at speed 200 it takes 200.
void CFxFlare::Update(float dt) { timer -= dt * 0.005f * speed / 100; }

void CFxFlare::DrawBefore(Graphics& g) {
  if (!(timer > 0)) return;
  // The sine is 0 at timer 2, 1 at timer 1 and 0 again at timer 0, so an object 50 wide gets a
  // glow that swells to 200 pixels.
  const int size = TruncateToInt(ObjectWidth(*object) * std::fabs(std::sin(timer * kPi / 2)) * 4);
  g.SetColorizeImages(true);
  g.SetColor(pink ? Color(255, 0, 255, 255) : Color(255, 255, 155, 255));
  g.SetDrawMode(1);
  DrawGlow(g, *object, size);
  g.SetColorizeImages(false);
  g.SetDrawMode(0);
}

void CFxShakeFlare::Update(float dt) { timer -= dt * 0.005f; }

void CFxShakeFlare::DrawBefore(Graphics&) {
  if (!(timer > 1)) return;
  // The range widens as the timer falls from 2 to 1: an object 100 wide has a = 5 at timer 1.5 and
  // lands -2 to 2 pixels from its loaded place.
  const int a = TruncateToInt(ObjectWidth(*object) * (2 - timer) / 10);
  // Just after the start a truncates to 0, which must not reach the remainders below.
  if (a <= 0) return;
  object->x = static_cast<float>(Rand() % a) + object->loadX - static_cast<float>(a / 2);
  object->y = static_cast<float>(Rand() % a) + object->loadY - static_cast<float>(a / 2);
}

void CFxShakeFlare::Draw(Graphics& g) {
  if (!(timer > 0)) return;
  const int size = TruncateToInt(ObjectWidth(*object) * std::fabs(std::sin(timer * kPi / 2)) * 10);
  g.SetColorizeImages(true);
  g.SetColor(Color(255, 0, 255, 255));
  DrawGlow(g, *object, size);
  g.SetColorizeImages(false);
  g.SetDrawMode(0);
}

void CFxMagicHit::Update(float dt) { timer = std::max(timer - dt * 0.01f, 0.0f); }

void CFxMagicHit::Draw(Graphics& g) {
  // The object's Draw below calls back into this method; without the flag the copies would draw
  // copies of their own without end.
  if (drawing) return;
  // Rises from 0 to 5 at timer 1 and falls back. At 0 the loop is skipped, so 4 * n is no zero
  // divisor.
  const int n = TruncateToInt(std::fabs(std::sin(timer * kPi / 2) * 5));
  for (int i = 0; i < n; ++i) {
    object->additive = true;
    object->x = static_cast<float>(Rand() % (4 * n)) + object->loadX - static_cast<float>(2 * n);
    object->y = static_cast<float>(Rand() % (4 * n)) + object->loadY - static_cast<float>(2 * n);
    drawing = true;
    object->Draw(g, nullptr, nullptr);
    drawing = false;
    object->additive = false;
  }
}

CFxSizeout::CFxSizeout(KelObject* object) : KelFx(object), startScale(object->scale) {}

void CFxSizeout::Update(float dt) {
  clock += dt * 0.01f;
  const float u = 1 - clock;
  // With startScale 100 this gives 100 at clock 0, 107.5 at 0.25, 22.5 at 0.75 and 10 at 1.
  const float scale = std::sin(2 * kPi * clock) * u * 40 + u * startScale * 0.9f + startScale * 0.1f;
  // The floor also covers a last step that carries clock past 1, where u turns negative.
  object->scale = std::max(scale, startScale * 0.1f);
  object->alpha = std::max(object->alpha - dt, 1.0f);
  if (clock >= 1) clock = 1;
}

CFxSoftColor::CFxSoftColor(KelObject* object) : KelFx(object) {
  targetRed = Rand() % 255;
  targetGreen = Rand() % 255;
  targetBlue = Rand() % 255;
}

void CFxSoftColor::SetParam(const std::string&) {
  targetRed = Rand() % 255;
  targetGreen = Rand() % 255;
  targetBlue = Rand() % 255;
}

void CFxSoftColor::Update(float) {
  const int targets[3] = {targetRed, targetGreen, targetBlue};
  // The step ignores dt: a channel 100 away from its target needs 100 updates.
  for (int c = 0; c < 3; ++c) {
    if (object->tint[c] < targets[c])
      ++object->tint[c];
    else if (object->tint[c] > targets[c])
      --object->tint[c];
  }
}

void CFxFollowCursor::DrawBefore(Graphics&) {
  Player* player = GameInProgress();
  if (!player || !player->mScreenSelect) return;
  object->x = static_cast<float>(player->mScreenSelect->mouseX);
  object->y = static_cast<float>(player->mScreenSelect->mouseY);
}

}  // namespace Engine
