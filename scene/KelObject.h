// One object of a scene: a sprite cut from the scene's atlas, a text label, a
// video window, a window onto another scene or an anchor for effects. Owned
// by its scene; the scene's Parts read and change these fields directly.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/TriangleVertex.h"
#include "scene/ActionList.h"
#include "scene/ObjectAnimation.h"

namespace particles {
class Effect;
}

namespace Engine {

class Graphics;
class Image;
class Intro;
class KelFile;
class KelFx;
class KelParticleManager;

struct BlinkPoint {
  int x = 0, y = 0;
  float time = 0;
};

class KelObject {
 public:
  // Bits of the state flags.
  static constexpr uint32_t kDisabled = 0x2;  // "locked" for scripts: never picked
  static constexpr uint32_t kFadingOut = 0x20;
  static constexpr uint32_t kReturning = 0x40;  // moving back to the load position
  static constexpr uint32_t kFadingIn = 0x80;

  // Entries of the event memo: 0 not yet asked, 1 present, 2 absent.
  enum MemoEntry { kMemoUpdate = 0, kMemoDraw = 1, kMemoGrid = 3, kMemoProject = 4, kMemoNone = 5 };

  explicit KelObject(KelFile* owner);
  ~KelObject();
  KelObject(const KelObject&) = delete;
  KelObject& operator=(const KelObject&) = delete;

  void Show(bool fade);
  void Hide(bool fade);
  void StorePose();
  // The value of a channel at the animation's time, or the fallback.
  float SampleAnimation(const ObjectAnimation& animation, int channel, float fallback) const;
  // As above, telling whether the channel gave a value: false before its
  // first key, after its last, and for a channel with fewer than two keys.
  bool SampleChannel(const ObjectAnimation& animation, int channel, float& value) const;

  // Draws the object; a null picture means the scene's atlas, a null scene the own scene.
  void Draw(Graphics& g, Image* picture, KelFile* inScene);
  // The object's two triangles into quad.
  void Project(Image* picture, KelFile* inScene);
  // The alpha (or with full the ARGB value) under a point in scene coordinates; 0 outside.
  uint32_t PixelAt(int px, int py, Image* image, KelFile* inScene, bool full);

  bool IsDisabled() const { return (state & kDisabled) != 0; }

  int eventMemo[6] = {0, 0, 0, 0, 0, 0};
  std::unique_ptr<ActionList> actions;
  std::unique_ptr<Intro> video;
  bool videoDrawn = false;
  std::string effectName;
  bool effectBefore = false;
  particles::Effect* particleEffect = nullptr;  // owned by the particle manager
  std::unique_ptr<KelParticleManager> particleManager;
  bool trail = false;
  KelObject* corners[4] = {nullptr, nullptr, nullptr, nullptr};
  std::vector<ObjectAnimation> animations;
  KelFile* scene;
  std::unique_ptr<KelFx> fx;
  std::unique_ptr<Image> ownImage;
  KelFile* subScene = nullptr;  // not owned
  std::unique_ptr<std::array<BlinkPoint, 10>> blinkPoints;
  bool specialDraw = false;
  int columns = 1, rows = 1;
  bool selectByRect = false;
  bool hint = false;
  bool isShadow = false;
  bool centre = false;
  bool invisible = false;
  int videoFlag = 0;
  bool hidden = false;
  bool overlay = false;
  float x = 0, y = 0;
  float loadX = 0, loadY = 0;
  float alpha = 255;
  float hintTimer = 0;
  float blinkTimer = 0;
  bool constantSpeedReturn = false;
  bool blink = false;
  float blinkDelay = 0;
  bool glint = false;
  int index = 0;
  int tint[3] = {255, 255, 255};
  bool additive = false;
  float screenX = 0, screenY = 0;
  float poseScale = 100, poseAngle = 0, poseX = 0, poseY = 0;
  bool uniformScale = true;
  float scale = 100;
  float angle = 0;  // the sign opposite to the description's "a"
  float verticalScale = 100;
  float alphaSpeed = 2.0f;
  int16_t frame = 0;    // rectangle index into the scene's frame rectangles
  int16_t number = -1;  // position in the scene's tables; -1 only for the shared dummy object
  uint32_t state = 0;
  bool mark = false;  // free for the mini-games
  KelObject* shadow = nullptr;
  KelObject* sharedSceneObject = nullptr;
  KelObject* mask = nullptr;
  std::string name;
  TriangleVertex quad[6] = {};
  float textureBounds[4] = {0, 1, 1, 1};  // u min, u max, v min, v max
  // Event name -> the action text that failed to become its event function,
  // so that a broken action is not compiled again on every call.
  std::map<std::string, std::string> failedActions;
};

}  // namespace Engine
