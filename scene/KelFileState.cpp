// A scene's part of the saved game: for every object its hidden and invisible
// flags, state bits, alpha, position, scale, angle and playing animation,
// stored as whole numbers under keys made from the slot and the object index.
#include <set>

#include "app/PropertyStore.h"
#include "framework/FileLayer.h"
#include "framework/Log.h"
#include "scene/KelFile.h"
#include "scene/SceneNumbers.h"

namespace Engine {

namespace {

// The saved game keeps the slot formula of the sub-scenes, slot + 1000 *
// (i + 1), although different nestings can land on the same slot: saved
// files rely on it. Only a scene that reaches itself again through its
// sub-scenes is cut off, as it would otherwise recurse without end.
using ScenePath = std::set<const KelFile*>;

std::string ObjectKey(const char* base, int slot, size_t index) {
  return StrFormat("%s_%d_%d", base, slot, static_cast<int>(index));
}

int SubSceneSlot(int slot, size_t index) {
  return static_cast<int>(static_cast<long long>(slot) + 1000LL * (static_cast<long long>(index) + 1));
}

bool SaveScene(KelFile& scene, PropertyStore& store, int slot, ScenePath& path);
bool LoadScene(KelFile& scene, PropertyStore& store, int slot, ScenePath& path);

// False, with a log line, for a sub-scene that is already being handled
// further up the nesting.
bool EnterSubScene(const KelFile& scene, const KelFile& sub, ScenePath& path) {
  if (path.count(&sub) == 0) return true;
  LogWarning("scene %s reaches scene %s again through its sub-scenes; its state is kept once", scene.name.c_str(),
             sub.name.c_str());
  return false;
}

bool SaveScene(KelFile& scene, PropertyStore& store, int slot, ScenePath& path) {
  if (!scene.saveStateFlag) return false;
  path.insert(&scene);
  if (!scene.name.empty()) store.SetString(StrFormat("%s_%d", "SNAME", slot), scene.name);
  for (size_t i = 0; i < scene.objects.size(); ++i) {
    KelObject& object = *scene.objects[i];
    store.SetInt(ObjectKey("S1", slot, i), object.hidden ? 1 : 0);
    store.SetInt(ObjectKey("S2", slot, i), object.invisible ? 1 : 0);
    store.SetInt(ObjectKey("S3", slot, i), static_cast<int>(object.state));
    // Stored as 255 - alpha, so that the usual full alpha needs no key.
    store.SetInt(ObjectKey("S4", slot, i), TruncateToInt(255 - object.alpha));
    store.SetInt(ObjectKey("S5", slot, i), TruncateToInt(object.x));
    store.SetInt(ObjectKey("S6", slot, i), TruncateToInt(object.y));
    store.SetInt(ObjectKey("S7", slot, i), TruncateToInt(object.scale));
    store.SetInt(ObjectKey("S8", slot, i), TruncateToInt(object.angle));
    for (size_t a = 0; a < object.animations.size(); ++a) {
      if (!object.animations[a].playing) continue;
      store.SetInt(ObjectKey("S9", slot, i), static_cast<int>(a) + 1);
      store.SetInt(ObjectKey("S10", slot, i), TruncateToInt(object.animations[a].time));
      break;
    }
    if (object.subScene && EnterSubScene(scene, *object.subScene, path))
      SaveScene(*object.subScene, store, SubSceneSlot(slot, i), path);
  }
  path.erase(&scene);
  scene.CallEvent("_save", nullptr, false, KelObject::kMemoNone);
  return true;
}

bool LoadScene(KelFile& scene, PropertyStore& store, int slot, ScenePath& path) {
  if (store.GetString(StrFormat("%s_%d", "SNAME", slot)) != scene.name) {
    scene.CallEvent("_noload", nullptr, false, KelObject::kMemoNone);
    return false;
  }
  path.insert(&scene);
  for (size_t i = 0; i < scene.objects.size(); ++i) {
    KelObject& object = *scene.objects[i];
    object.hidden = store.GetNumber(ObjectKey("S1", slot, i)) > 0;
    object.invisible = store.GetNumber(ObjectKey("S2", slot, i)) > 0;
    object.state = static_cast<uint32_t>(TruncateToInt(store.GetNumber(ObjectKey("S3", slot, i))));
    object.alpha = static_cast<float>(255 - TruncateToInt(store.GetNumber(ObjectKey("S4", slot, i))));
    object.x = static_cast<float>(TruncateToInt(store.GetNumber(ObjectKey("S5", slot, i))));
    object.y = static_cast<float>(TruncateToInt(store.GetNumber(ObjectKey("S6", slot, i))));
    object.scale = static_cast<float>(TruncateToInt(store.GetNumber(ObjectKey("S7", slot, i))));
    object.angle = static_cast<float>(TruncateToInt(store.GetNumber(ObjectKey("S8", slot, i))));
    // A cached scene may still be playing an animation of its own; left on,
    // the first playing one would hide the restored one on the next save.
    for (ObjectAnimation& animation : object.animations) animation.playing = false;
    const int k = TruncateToInt(store.GetNumber(ObjectKey("S9", slot, i)));
    if (k >= 1 && k <= static_cast<int>(object.animations.size())) {
      ObjectAnimation& animation = object.animations[k - 1];
      animation.playing = true;
      animation.time = static_cast<float>(TruncateToInt(store.GetNumber(ObjectKey("S10", slot, i))));
    }
    if (object.subScene && EnterSubScene(scene, *object.subScene, path))
      LoadScene(*object.subScene, store, SubSceneSlot(slot, i), path);
  }
  path.erase(&scene);
  scene.CallEvent("_load", nullptr, false, KelObject::kMemoNone);
  return true;
}

}  // namespace

bool KelFile::SaveState(PropertyStore& store, int slot) {
  ScenePath path;
  return SaveScene(*this, store, slot, path);
}

bool KelFile::LoadState(PropertyStore& store, int slot) {
  ScenePath path;
  return LoadScene(*this, store, slot, path);
}

}  // namespace Engine
