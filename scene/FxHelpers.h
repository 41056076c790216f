// What the visual effects share: the emitter set-ups, random points and
// drifts on an object, the visible-point test, sounds, parameter words, and
// the way back to the application and the game in progress.
#pragma once

#include <string>

namespace Engine {

class GameApp;
class Image;
class KelFile;
class KelObject;
class Player;
class SparkleEmitter;

struct FxPoint {
  float x = 0, y = 0;
};

// The set-ups of the effects' emitters. None spawns by itself: every
// particle comes from its effect.
enum class FxEmitter { kSparks, kLongSparks, kFountain, kVial, kRing };
void SetupFxEmitter(SparkleEmitter& emitter, FxEmitter kind);

// Which picture a visible-point test reads.
enum class FxPicture { kOwnFirst, kAtlasFirst, kAtlasOnly };

// The application of the object's scene, else the game's.
GameApp* FxApplication(const KelObject& object);
// The game in progress; null on the title screen.
Player* GameInProgress();
// The logical screen size.
int FxScreenWidth();
int FxScreenHeight();

// The object's width and height times its (horizontal) scale percentage.
float FxScaledWidth(const KelObject& object);
float FxScaledHeight(const KelObject& object);
// A random point of the box w by h around the object's centre. A size below
// one pixel counts as one, so an object without a frame gives its centre.
FxPoint RandomPointOf(const KelObject& object, float w, float h);
// ((random % 255) - 128) / 128 * 5.
float RandomDrift();
// A drift of +-5 in x and an upward one in y.
FxPoint RisingDrift();
// The object's pixel under the point has some alpha.
bool IsVisibleAt(KelObject& object, float x, float y, FxPicture picture);
Image* PictureOf(KelObject& object, FxPicture picture);

// Once, at full volume; a sound that cannot play leaves the effect silent.
void PlayFxSound(const KelObject& object, const std::string& name);

// The text begins with the prefix, letter case ignored.
bool HasPrefixIgnoreCase(const std::string& text, const std::string& prefix);
// The number after a prefix word: "SPEED50" and "SPEED=50" both give 50.
double NumberAfter(const std::string& text, size_t prefixLength);

// A change of an object's position made for one drawing only: applied
// before the object's picture and taken back once it is drawn, so that
// animations, scripts and saved games never see it.
class DrawOffset {
 public:
  void Apply(KelObject& object, float dx, float dy);
  void Undo(KelObject& object);
  bool Applied() const { return applied_; }

 private:
  float dx_ = 0, dy_ = 0;
  bool applied_ = false;
};

}  // namespace Engine
