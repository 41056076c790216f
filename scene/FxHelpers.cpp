/*
 * Shared groundwork for the effects: finding the running game, choosing random points and speeds,
 * testing pixels, reading parameters and shifting an object for drawing. An effect typically takes
 * a point from RandomPointOf, passes it to IsVisibleAt and gives the particle a drift. The lookups
 * accept an object without a scene and fall back to the global game, a size of 0 or no picture.
 */
#include "scene/FxHelpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/Board.h"
#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "framework/Globals.h"
#include "framework/Random.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/Player.h"
#include "scene/SceneNumbers.h"
#include "scene/SparkleEmitter.h"

namespace Engine {

void SetupFxEmitter(SparkleEmitter& emitter, FxEmitter kind) {
  switch (kind) {
    case FxEmitter::kSparks:
      emitter.Setup(0, 0, 0, 0, 0, 500, 0, true, 0, true, 255, 0, 0);
      break;
    case FxEmitter::kLongSparks:
      emitter.Setup(0, 0, 0, 0, 0, 700, 0, false, 0, true, 255, 0, 0);
      break;
    case FxEmitter::kFountain:
      emitter.Setup(0, 0, 0, 0, 100, 1200, 0, false, 0, true, 255, 0, 0);
      break;
    case FxEmitter::kVial:
      emitter.Setup(0, 0, 0, 0, 0, 200, 0, true, 0, true, 255, 0, 0);
      break;
    case FxEmitter::kRing:
      emitter.Setup(0, 0, 0, 0, 0, 200, 0, true, 0, true, 150, 0, 0);
      break;
  }
}

// May still be null when no game is running, so callers test the result.
GameApp* FxApplication(const KelObject& object) {
  if (object.scene && object.scene->app) return object.scene->app;
  return TheGame();
}

// Null as soon as one link of the chain is missing. The player stays owned by the menu.
Player* GameInProgress() {
  GameApp* app = TheGame();
  MainMenu* menu = app && app->board ? app->board->GetMainMenu() : nullptr;
  return menu ? menu->player.get() : nullptr;
}

int FxScreenWidth() { return TheApp ? TheApp->logicalWidth : 1366; }
int FxScreenHeight() { return TheApp ? TheApp->logicalHeight : 768; }

float FxScaledWidth(const KelObject& object) {
  const int w = object.scene ? object.scene->GetObjectWidth(object.index) : 0;
  // The scale is a percentage: a width of 80 at scale 50 gives 40.
  return w * object.scale / 100;
}

float FxScaledHeight(const KelObject& object) {
  const int h = object.scene ? object.scene->GetObjectHeight(object.index) : 0;
  return h * object.scale / 100;
}

FxPoint RandomPointOf(const KelObject& object, float w, float h) {
  // At least 1, since a remainder by 0 is undefined.
  const int wi = std::max(TruncateToInt(w), 1);
  const int hi = std::max(TruncateToInt(h), 1);
  FxPoint p;
  // The box is centred on the object: with x 100 and w 40 the result runs from 80 to 119.
  p.x = static_cast<float>(Rand() % wi) + object.x - w / 2;
  p.y = static_cast<float>(Rand() % hi) + object.y - h / 2;
  return p;
}

// From -5 to about 4.92, in 255 steps.
float RandomDrift() { return static_cast<float>(Rand() % 255 - 128) / 128 * 5; }

FxPoint RisingDrift() {
  FxPoint v;
  v.x = RandomDrift();
  v.y = -std::fabs(RandomDrift());
  return v;
}

Image* PictureOf(KelObject& object, FxPicture picture) {
  Image* own = object.ownImage.get();
  Image* atlas = object.scene ? object.scene->atlas.get() : nullptr;
  switch (picture) {
    case FxPicture::kOwnFirst:
      return own ? own : atlas;
    case FxPicture::kAtlasFirst:
      return atlas ? atlas : own;
    case FxPicture::kAtlasOnly:
      // May be null even when the object has a picture of its own.
      return atlas;
  }
  return nullptr;
}

bool IsVisibleAt(KelObject& object, float x, float y, FxPicture picture) {
  return object.PixelAt(TruncateToInt(x), TruncateToInt(y), PictureOf(object, picture), object.scene, false) > 0;
}

void PlayFxSound(const KelObject& object, const std::string& name) {
  if (GameApp* app = FxApplication(object)) app->PlaySound(name, 1.0f, 1.0f, false, false);
}

bool HasPrefixIgnoreCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  // The casts matter: tolower is undefined for the negative values a plain char can hold.
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

double NumberAfter(const std::string& text, size_t prefixLength) {
  // A prefix longer than the text is cut to its end and reads as 0. With prefix length 5, "SPEED =
  // 12" gives 12.
  size_t i = std::min(prefixLength, text.size());
  while (i < text.size() && (text[i] == '=' || text[i] == ' ')) ++i;
  return std::atof(text.c_str() + i);
}

void DrawOffset::Apply(KelObject& object, float dx, float dy) {
  // Takes back the last shift first, so repeated calls do not add up: from x 100, a shift of 3 and
  // then one of 5 end at 105.
  Undo(object);
  object.x += dx;
  object.y += dy;
  dx_ = dx;
  dy_ = dy;
  applied_ = true;
}

void DrawOffset::Undo(KelObject& object) {
  if (!applied_) return;
  // Subtracts the shift instead of restoring a saved position, so movement in between is kept: 100
  // shifted to 103 and moved on to 113 comes back as 110.
  object.x -= dx_;
  object.y -= dy_;
  applied_ = false;
}

}  // namespace Engine
