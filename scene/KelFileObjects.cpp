// A scene's objects after loading: lookup by name, showing and hiding, the
// links the naming rules make, and the per-frame update.
#include <cassert>
#include <cmath>

#include "app/GameApp.h"
#include "app/GameLink.h"
#include "app/Intro.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Image.h"
#include "framework/Random.h"
#include "scene/KelFile.h"
#include "scene/KelFx.h"
#include "scene/SceneNumbers.h"
#include "scene/SparkleEmitter.h"

namespace Engine {

namespace {

// EqualsIgnoreCase answers 0 for a match, like strcmp, hence the test against 0. An empty prefix
// matches every text.
bool StartsWithIgnoreCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix) == 0;
}

GameApp* ApplicationOf(const KelFile& scene) { return scene.app ? scene.app : TheGame(); }

// The sub-scene an object named "kel..." shows: the name up to its first digit,
// without "kel" and the character after it (kel_map2 shows the scene map),
// else that cut name itself.
KelFile* FindSubScene(GameApp& application, const std::string& objectName) {
  // A name without digits is kept whole, since substr accepts npos as a length. For kel_map2 the
  // cut is "kel_map" and the first lookup asks for "map".
  std::string cut = objectName.substr(0, objectName.find_first_of("0123456789"));
  KelFile* scene = application.GetScene(cut.size() > 4 ? cut.substr(4) : std::string());
  // A scene that is registered but not loaded counts as not found, so the lookup goes on to the
  // next name.
  if (scene && scene->loaded) return scene;
  scene = application.GetScene(cut);
  if (scene && scene->loaded) return scene;
  return nullptr;
}

// One step of the first playing animation: time, then every channel. A
// channel without a value at this time leaves its field as it is.
void StepAnimation(KelFile& scene, KelObject& object, float d) {
  // One animation advances per call, the first in list order that is playing. A later one gets its
  // turn once those before it have stopped.
  ObjectAnimation* animation = nullptr;
  for (ObjectAnimation& a : object.animations) {
    if (a.playing) {
      animation = &a;
      break;
    }
  }
  if (!animation) return;
  animation->time += d;
  // Clamping comes before sampling, so the channels never see a time past the end. A loop restarts
  // at exactly 0 and drops the overshoot: with length 2, a time of 2.2 becomes 0, not 0.2.
  if (animation->time > animation->length) {
    animation->time = animation->length;
    if (animation->loop)
      animation->time = 0;
    else
      animation->playing = false;  // the last key's pose stays
  }
  float value = 0;
  object.x = object.SampleAnimation(*animation, 0, object.x);
  object.y = object.SampleAnimation(*animation, 1, object.y);
  // The ten-thousandth keeps a sampled object off the unscaled blit, as the
  // scenes were made with; a channel without keys gets none, or it would pile
  // up frame after frame.
  if (object.SampleChannel(*animation, 2, value)) object.scale = value + 0.0001f;
  // The channel holds the description's angle; the object stores it negated.
  if (object.SampleChannel(*animation, 3, value)) object.angle = 0.0001f - value;
  object.alpha = object.SampleAnimation(*animation, 4, object.alpha);
  // The channel holds a frame number within the object's own run of frames. GetObjectFrame wraps
  // it and turns it into the rectangle index that object.frame stores.
  object.frame = scene.GetObjectFrame(object.number, TruncateToInt(object.SampleAnimation(*animation, 5, 0)));
  if (object.SampleChannel(*animation, 6, value)) {
    object.verticalScale = value;
    // Compared as whole numbers because scale carries the added ten-thousandth: 50.0001 and 50
    // still count as uniform. Channel 2 has to be sampled before this.
    object.uniformScale = TruncateToInt(object.scale) == TruncateToInt(value);
  }
}

// At alphaSpeed 1 a fade out takes 340 alpha per unit of d and a fade in adds 425, so a full fade
// needs about 0.75 or 0.6 units.
void StepFades(KelObject& object, float d) {
  if (object.state & KelObject::kFadingOut) {
    if (object.alpha > 0) object.alpha -= object.alphaSpeed * d * 255 * 400 / 300;
    // Tested apart from the subtraction, so an object whose alpha is already 0 is hidden and loses
    // its fade bit in the same call.
    if (object.alpha <= 0) {
      object.hidden = true;
      object.alpha = 0;
      object.state &= ~KelObject::kFadingOut;
    }
  }
  if (object.alpha < 255 && (object.state & KelObject::kFadingIn)) {
    object.hidden = false;
    object.alpha += object.alphaSpeed * d * 255 * 500 / 300;
    if (object.alpha >= 255) {
      object.alpha = 255;
      object.state &= ~KelObject::kFadingIn;
    }
  }
}

// Moves the object back to its load position in one of two ways: by a share of the remaining
// distance, or at constant speed. Just the constant-speed way clears kReturning on arrival.
void StepReturnMotion(KelObject& object, float d) {
  if (!(object.state & KelObject::kReturning)) return;
  float dx = object.loadX - object.x;
  float dy = object.loadY - object.y;
  float r = std::sqrt(dx * dx + dy * dy);
  if (!object.constantSpeedReturn) {
    // Eases in; the bit stays for whoever set it to clear.
    if (std::floor(r) == 0) {
      object.x = object.loadX;
      object.y = object.loadY;
      return;
    }
    // Each call covers 4 * d of what is left, so d = 0.05 closes a fifth of the gap.
    object.x += dx * 4 * d;
    object.y += dy * 4 * d;
    float nx = object.loadX - object.x, ny = object.loadY - object.y;
    // With d above 0.5 the step would land farther away than it began and swing ever wider, so the
    // object is put on its target instead.
    if (std::sqrt(nx * nx + ny * ny) > r) {
      object.x = object.loadX;
      object.y = object.loadY;
    }
    return;
  }
  float step = d * 128 * 3;  // 384 pixels a second
  // The zero test keeps dx / r from dividing by zero, and the step test prevents overshooting: at
  // d = 0.1 the step is 38.4, so an object 30 pixels away lands exactly.
  if (r * r == 0 || step > r) {
    object.state &= ~KelObject::kReturning;
    object.x = object.loadX;
    object.y = object.loadY;
    return;
  }
  object.x += dx / r * step;
  object.y += dy / r * step;
}

}  // namespace

// The name is lowered before the lookup, so keys in nameMap must be lower case to be found. An
// unknown name gives null.
KelObject* KelFile::FindObject(const std::string& objectName) const {
  auto it = nameMap.find(ToLower(objectName));
  return it == nameMap.end() ? nullptr : it->second;
}

int KelFile::FindObjectIndex(const std::string& objectName) const {
  KelObject* object = FindObject(objectName);
  return object ? object->index : -1;
}

// Unknown names give the application's dummy object instead of null, so callers can use the result
// directly. Use FindObject to learn whether a name exists.
KelObject* KelFile::GetObject(const std::string& objectName) const {
  if (KelObject* object = FindObject(objectName)) return object;
  GameApp* application = ApplicationOf(*this);
  assert(application && "scenes live inside the game application");
  return application->GetDummyObject();
}

std::string KelFile::GetObjectName(int objectIndex) const {
  if (objectIndex < 0 || objectIndex >= static_cast<int>(objects.size())) return std::string();
  return GetNameAt(objects[objectIndex]->number);
}

std::string KelFile::GetNameAt(int objectNumber) const {
  if (objectNumber < 0 || objectNumber >= static_cast<int>(nameTable.size())) return std::string();
  return nameTable[objectNumber];
}

int16_t KelFile::GetObjectFrame(int objectNumber, int n) const {
  // The dummy object (-1) and anything beyond the tables have no frames.
  if (objectNumber < 0 || objectNumber >= static_cast<int>(firstFrame.size())) return 0;
  // An object's frames run from its own entry in firstFrame up to the next object's, or to the end
  // of frameIndex for the last one. With firstFrame {0, 3} and five entries in frameIndex, object
  // 1 owns entries 3 and 4, and n = 5 wraps to entry 4.
  int first = firstFrame[objectNumber];
  int end = objectNumber + 1 < static_cast<int>(firstFrame.size()) ? firstFrame[objectNumber + 1]
                                                                   : static_cast<int>(frameIndex.size());
  // An empty run must stop here, or the modulo below would divide by zero.
  if (first < 0 || end <= first || end > static_cast<int>(frameIndex.size())) return 0;
  return frameIndex[first + PositiveModulo(n, end - first)];
}

int KelFile::GetFrameWidth(int rectangle) const {
  if (rectangle < 0 || rectangle >= static_cast<int>(frameRects.size())) return 0;
  return frameRects[rectangle].x2 - frameRects[rectangle].x1;
}

int KelFile::GetFrameHeight(int rectangle) const {
  if (rectangle < 0 || rectangle >= static_cast<int>(frameRects.size())) return 0;
  return frameRects[rectangle].y2 - frameRects[rectangle].y1;
}

int KelFile::GetObjectWidth(int objectIndex) const {
  if (frameRects.empty() || objectIndex < 0 || objectIndex >= static_cast<int>(objects.size())) return 0;
  const KelObject& object = *objects[objectIndex];
  // An object's own picture reports its plain size; scale applies to frames from the rectangle
  // table.
  if (object.ownImage) return object.ownImage->GetWidth();
  return TruncateToInt(GetFrameWidth(object.frame) * object.scale / 100);
}

int KelFile::GetObjectHeight(int objectIndex) const {
  if (frameRects.empty() || objectIndex < 0 || objectIndex >= static_cast<int>(objects.size())) return 0;
  const KelObject& object = *objects[objectIndex];
  if (object.ownImage) return object.ownImage->GetHeight();
  float vertical = object.uniformScale ? object.scale : object.verticalScale;
  return TruncateToInt(GetFrameHeight(object.frame) * vertical / 100);
}

void KelFile::ShowObjects(const char* prefix, bool fade) {
  // A null prefix is not the same as an empty one: null puts all objects back in their stored pose
  // at once and ignores fade, while "" calls Show on each of them.
  if (!prefix) {
    for (auto& object : objects) {
      object->scale = object->poseScale;
      object->angle = object->poseAngle;
      object->x = object->poseX;
      object->y = object->poseY;
      object->hidden = false;
    }
    return;
  }
  for (auto& object : objects)
    if (StartsWithIgnoreCase(object->name, prefix)) object->Show(fade);
}

void KelFile::HideObjects(const char* prefix, bool fade) {
  if (!prefix) return;
  for (auto& object : objects)
    if (StartsWithIgnoreCase(object->name, prefix)) object->Hide(fade);
}

void KelFile::LinkObjects() {
  GameApp* application = ApplicationOf(*this);
  for (auto& object : objects) {
    // Turns the frame number into a rectangle index in place. A second run over the same objects
    // would take that index for a frame number and pick a wrong frame.
    object->frame = GetObjectFrame(object->number, object->frame);
    const std::string objectName = GetNameAt(object->number);
    if (StartsWithIgnoreCase(objectName, "VIDEO_")) {
      // Drawn, never picked: clicks go through to what lies below.
      object->videoFlag = 1;
      object->state |= KelObject::kDisabled;
    }
    if (application && objectName.compare(0, 3, "kel") == 0) object->subScene = FindSubScene(*application, objectName);
  }
  // Without an application the whole second pass is skipped, so masks, corners and shadows are not
  // linked either.
  if (!application || objects.empty()) return;

  const std::string localeName = "_" + application->language;
  KelFile* locale = nullptr;
  // The language scene must not be matched with itself: each object would find itself as its own
  // counterpart and be hidden.
  if (EqualsIgnoreCase(name, localeName) != 0) locale = application->GetScene(localeName);
  for (auto& object : objects) {
    if (locale && locale->loaded) {
      // The plain name wins over the qualified one: for "title" in scene "menu" the lookup tries
      // "title", then "menu_title".
      object->sharedSceneObject = locale->FindObject(object->name);
      if (!object->sharedSceneObject) object->sharedSceneObject = locale->FindObject(name + "_" + object->name);
      // Drawn only in place of this object.
      if (object->sharedSceneObject) object->sharedSceneObject->hidden = true;
    }
    object->mask = FindObject("MASK_" + object->name);
    // Hiding the mask keeps FindObjectAt from picking it as an object, while PixelAt still follows
    // the link and reads its pixels.
    if (object->mask) object->mask->hidden = true;
    static const char* const kCornerSuffixes[4] = {"_v1", "_v2", "_v3", "_v4"};
    for (int k = 0; k < 4; ++k) {
      object->corners[k] = FindObject(object->name + kCornerSuffixes[k]);
      // One corner is enough to set specialDraw, so the other entries may be null.
      if (object->corners[k]) object->specialDraw = true;
    }
    if (!object->isShadow) {
      object->shadow = FindObject(object->name + "_Shadow");
      if (object->shadow) {
        object->shadow->state |= KelObject::kDisabled;
        // FindObjectAt's pixel test passes over objects with this flag, and a flagged object
        // visited later looks for no shadow of its own.
        object->shadow->isShadow = true;
      }
    }
  }
}

void KelFile::Update(float frameTime) {
  const float d = frameTime * 0.01f;
  // Set before any sub-scene is updated, so scenes that show each other do not recurse forever,
  // and a sub-scene shown by several objects advances once. Update does not clear it.
  updatedThisFrame = true;
  CallEvent("_update", nullptr, false, KelObject::kMemoNone);

  if (quakeAmount > 0) {
    float before = quakeAmount;
    quakeAmount -= d;
    // A new shake position about 30 times a second, smaller as the quake ends.
    if (TruncateToInt(quakeAmount * 30) != TruncateToInt(before * 30)) {
      // The shake reaches about 10 pixels either way at quakeAmount 1 and shrinks in proportion.
      offsetX = ((Rand() % 255) / 255.0f - 0.5f) * 100 * quakeAmount / 5 + quakeOriginX;
      offsetY = ((Rand() % 255) / 255.0f - 0.5f) * 100 * quakeAmount / 5 + quakeOriginY;
    }
    // Returns to the origin, or the last random offset would stay after the quake.
    if (quakeAmount <= 0) {
      offsetX = quakeOriginX;
      offsetY = quakeOriginY;
      quakeAmount = 0;
    }
  }

  if (glintEmitter) glintEmitter->Update(d);
  if (hintEmitter) hintEmitter->Update(d);

  // By index: a script may add objects (makekel) while the update runs.
  for (size_t i = 0; i < objects.size(); ++i) {
    // Refers to the object itself, not its slot in the list, so it stays valid when the list grows
    // during a script.
    KelObject& object = *objects[i];
    // The memo entry remembers whether a scripted handler was found, which spares a failed lookup
    // on each frame.
    CallEvent("_update", &object, false, KelObject::kMemoUpdate);
    // Passes the raw frameTime, since the sub-scene's Update scales it again.
    if (object.subScene && !object.subScene->updatedThisFrame) object.subScene->Update(frameTime);
    StepAnimation(*this, object, d);
    if (object.fx) object.fx->Update(frameTime);
    UpdateParticleEffect(object);
    // A video advances only if it was drawn since its last tick, so one that is not drawn stands
    // still.
    if (object.video && object.videoDrawn) {
      // Without a running game there is no screen manager to hand over.
      object.video->Tick(frameTime, TheGameLink().GameScreens(), this);
      object.videoDrawn = false;
    }
    UpdateHintTrail(object, d);
    StepFades(object, d);
    StepReturnMotion(object, d);
    UpdateBlinkAndGlint(object, d);
  }
  UpdateBlinks(d);
}

// Gives degrees between 135 and 495, not wrapped to a full turn: (0, 1) gives 360, (1, 0) gives
// 270, (0, -1) gives 180 and (-1, 0) gives 450. A zero vector has no direction and returns
// fallback.
float VectorToAngle(float x, float y, float fallback) {
  double length = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y);
  if (length == 0) return fallback;
  double u = x / length, v = y / length;
  double t;
  // Dividing by the larger component keeps the quotient within -1 and 1 and the divisor away from
  // zero.
  if (std::fabs(v) > std::fabs(u)) {
    t = std::atan(u / v);
    if (v < 0) t += M_PI;
  } else {
    t = -std::atan(v / u) - M_PI / 2;
    if (u > 0) t += M_PI;
  }
  return static_cast<float>((2 * M_PI - t) * 180 / M_PI);
}

}  // namespace Engine
