// The game in progress as the profile stores it: the Player's own keys, then
// the screen manager's (and through it every screen's, scene's and
// mini-game's), then whatever the scripts' "save" function adds.
#include <algorithm>
#include <cmath>

#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/MainMenu.h"
#include "app/PropertyStore.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "framework/Log.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/SceneNumbers.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {

constexpr int kFlagSet = 21;    // SET
constexpr int kFlagClear = 22;  // CLEAR
// Delayed commands carried out by a save, per pass: one that keeps
// scheduling itself again must not hold the save up for ever.
constexpr int kFlushRuns = 100;

std::string Key(const char* prefix, size_t i) { return StrFormat("%s_%d", prefix, static_cast<int>(i)); }

int ReadInt(const PropertyStore& store, const std::string& key) { return TruncateToInt(store.GetNumber(key)); }

// A list's count as the store gives it, bounded by the records the store
// holds: a damaged count must not make the loader build millions of entries.
size_t ReadCount(const PropertyStore& store, const char* key, size_t records) {
  const int count = ReadInt(store, key);
  if (count <= 0) return 0;
  if (static_cast<size_t>(count) > records) {
    LogWarning("saved game: %s says %d, more than the %zu records it has; read as %zu", key, count, records, records);
    return records;
  }
  return static_cast<size_t>(count);
}

// A meter of the saved game: a value that is not a finite number (a damaged
// profile) loads as if it had not been saved.
float ReadMeter(const PropertyStore& store, const char* key) {
  const float value = store.GetNumber(key);
  if (std::isfinite(value)) return value;
  LogWarning("saved game: %s is not a finite number; read as 0", key);
  return 0;
}

// The saved video name becomes a path under "video/": only a plain name
// (letters, digits, '_', '-', ' ' and dots inside it) is accepted.
bool IsPlainVideoName(const std::string& name) {
  if (name.empty() || name[0] == '.' || name.find("..") != std::string::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '_' || c == '-' ||
           c == ' ' || c == '.';
  });
}

// The scripts' write functions go into the store while it is current.
class ScriptStoreScope {
 public:
  explicit ScriptStoreScope(PropertyStore& store) { SetScriptStore(&store); }
  ~ScriptStoreScope() { SetScriptStore(nullptr); }
  ScriptStoreScope(const ScriptStoreScope&) = delete;
  ScriptStoreScope& operator=(const ScriptStoreScope&) = delete;
};

}  // namespace

bool Player::SaveState(PropertyStore& store) {
  ScriptStoreScope scripts(store);
  ScreenSelect* screens = mScreenSelect.get();
  if (screens) {
    screens->FinishPlayerVideo();
    screens->StopSceneVideos();
    // A game is never saved inside an inventory item's close-up: it is
    // saved on the screen the close-up was opened from.
    ScreenRecord* current = screens->CurrentRecord();
    if (!screens->saving && !screens->screens.Empty() && current && current->itemScreen) {
      const int parent = screens->screens.IndexOfName(current->parent);
      if (parent != -1) {
        screens->ChangeScreen(parent);
        if (screens->zoomLeaving) screens->ChangeScreen(parent);
      }
    }
  }

  // Delayed commands are carried out now instead of being saved; a pass may
  // add more (a command's own DELAY, a video's finish actions), so two.
  for (int pass = 0; pass < 2; ++pass) {
    int runs = 0;
    while (!mTimedCommands.empty() && runs < kFlushRuns) {
      const TimedCommand entry = mTimedCommands.front();
      mTimedCommands.erase(mTimedCommands.begin());
      // Run already by this frame's update, waiting to be swept.
      if (entry.ran) continue;
      ++runs;
      Item* item = nullptr;
      if (entry.itemIndex >= 0) {
        ItemList* items = ItemsOfScreen(entry.screenIndex);
        if (items && entry.itemIndex < static_cast<int>(items->size())) item = &(*items)[entry.itemIndex];
      }
      RunCommandList(std::vector<ScriptCommand>{entry.command}, item, true);
    }
    if (pass == 1) mTimedCommands.clear();
    if (mScreenSelect) {
      mScreenSelect->FinishPlayerVideo();
      mScreenSelect->StopSceneVideos();
    }
  }
  screens = mScreenSelect.get();

  store.SetFloat("fShowHelp", fShowHelp);
  store.SetBool("bSparkles", bSparkles);
  store.SetInt("SF.size", static_cast<int>(SF.size()));
  for (size_t i = 0; i < SF.size(); ++i) store.SetString(Key("SF", i), SF[i]);
  store.SetInt("mSpawnLater.size", static_cast<int>(mSpawnLater.size()));
  for (size_t i = 0; i < mSpawnLater.size(); ++i) store.SetString(Key("mSpawnLater", i), mSpawnLater[i]);
  const bool fullScreenVideo = mIntro && !mIntro->embedded;
  store.SetBool("bIntro", fullScreenVideo);
  if (fullScreenVideo) store.SetString("mIntro", mIntro->videoName);

  if (screens) {
    // Its presence marks a saved game in progress.
    store.SetInt("mScreenSelect->mID", screens->kind);
    store.SetFloat("fHint", fHint);
    store.SetInt("mUsedHints", mUsedHints);
    store.SetInt("mUsedSkips", mUsedSkips);
    store.SetInt("mItems.size", static_cast<int>(mItems.size()));
    for (size_t i = 0; i < mItems.size(); ++i) {
      const Item& item = mItems[i];
      store.SetString(Key("I.N", i), item.name);
      if (item.sceneObject) {
        store.SetInt(Key("I.O", i), item.sceneObject->index);
        store.SetInt(Key("I.OSID", i), screens->screens.IndexOfScene(item.sceneObject->scene));
      } else {
        store.SetInt(Key("I.O", i), -1);
      }
      if (item.targetObject) {
        store.SetInt(Key("I.OT", i), item.targetObject->index);
        store.SetInt(Key("I.OTSID", i), screens->screens.IndexOfScene(item.targetObject->scene));
      } else {
        store.SetInt(Key("I.OT", i), -1);
      }
      store.SetInt(Key("I.U", i), item.count);
      store.SetInt(Key("I.G", i), item.group);
      store.SetInt(Key("I.TX", i), TruncateToInt(item.iconTargetX));
      store.SetInt(Key("I.TY", i), TruncateToInt(item.iconTargetY));
      store.SetInt(Key("I.M", i), item.maximum);
      store.SetBool(Key("I.FPU", i), item.firstPickUp);
      store.SetBool(Key("I.CE", i), item.variantCopy);
    }
    screens->SaveState(store);
  }

  CallScriptFunction("save", nullptr, nullptr);
  return true;
}

bool Player::LoadState(PropertyStore& store) {
  auto setVariantFlags = [this] {
    const bool build = mApp && mApp->GetString("CEBUILD") == "TRUE";
    RunCommand(build ? kFlagSet : kFlagClear, "CEBUILD", nullptr, nullptr, nullptr, false);
    RunCommand(bCEGame ? kFlagSet : kFlagClear, "CEGAME", nullptr, nullptr, nullptr, false);
  };
  setVariantFlags();
  // A profile without a game in progress is handed over for every new game,
  // after the story's set-up may have started its opening video.
  if (ReadInt(store, "mScreenSelect->mID") == 0) return false;
  RetireVideo();

  // Re-entering the saved screen runs its events and actions, which could
  // save the profile in the middle of the restore.
  MainMenu::SaveHold holdSaves(mMainMenu);
  ScriptStoreScope scripts(store);
  const size_t stringRecords = store.Strings().size();
  const size_t allRecords = stringRecords + store.Numbers().size();

  fShowHelp = std::clamp(ReadMeter(store, "fShowHelp"), 0.0f, 3600.0f);
  bSparkles = store.GetNumber("bSparkles") > 0;
  mSpawnLater.assign(ReadCount(store, "mSpawnLater.size", stringRecords), std::string());
  for (size_t i = 0; i < mSpawnLater.size(); ++i) mSpawnLater[i] = store.GetString(Key("mSpawnLater", i));
  fHint = std::clamp(ReadMeter(store, "fHint"), 0.0f, 1.0f);
  // Held to what a game reaches: a counter at the int limit would overflow
  // with the next hint.
  mUsedHints = store.GetCount("mUsedHints");
  mUsedSkips = store.GetCount("mUsedSkips");
  SF.assign(ReadCount(store, "SF.size", stringRecords), std::string());
  for (size_t i = 0; i < SF.size(); ++i) SF[i] = store.GetString(Key("SF", i));
  setVariantFlags();

  // The items come back before the saved screen is entered again: its ENTER
  // actions test the inventory (IFHAVE).
  const size_t itemCount = ReadCount(store, "mItems.size", allRecords);
  if (itemCount > 0) {
    ScreenSelect* screens = mScreenSelect.get();
    // Objects are saved as indexes into the screens; with another number of
    // screens (another story set-up) those indexes mean other objects.
    const bool sameScreens = screens && ReadInt(store, "Screens.size") == screens->screens.Count();
    auto objectAt = [&](int screen, int index) -> KelObject* {
      ScreenRecord* record = screens ? screens->screens.At(screen) : nullptr;
      KelFile* scene = record ? record->scene.get() : nullptr;
      if (!scene || index < 0 || index >= static_cast<int>(scene->objects.size())) return nullptr;
      return scene->objects[static_cast<size_t>(index)].get();
    };
    ItemList restored(itemCount);
    for (size_t i = 0; i < itemCount; ++i) {
      const Item* model = FindItem(store.GetString(Key("I.N", i)), nullptr);
      if (!model) continue;
      Item& item = restored[i];
      item = *model;
      if (sameScreens) {
        const int object = ReadInt(store, Key("I.O", i));
        if (object != -1) item.sceneObject = objectAt(ReadInt(store, Key("I.OSID", i)), object);
        const int target = ReadInt(store, Key("I.OT", i));
        if (target != -1) item.targetObject = objectAt(ReadInt(store, Key("I.OTSID", i)), target);
      }
      item.count = ReadInt(store, Key("I.U", i));
      item.group = ReadInt(store, Key("I.G", i));
      item.maximum = ReadInt(store, Key("I.M", i));
      item.iconTargetX = item.iconX = static_cast<float>(ReadInt(store, Key("I.TX", i)));
      item.iconTargetY = item.iconY = static_cast<float>(ReadInt(store, Key("I.TY", i)));
      item.firstPickUp = store.GetNumber(Key("I.FPU", i)) > 0;
      item.variantCopy = store.GetNumber(Key("I.CE", i)) > 0;
    }
    // Nothing may keep pointing into the list that is replaced.
    if (screens) screens->ClearHeldItem();
    mItems = std::move(restored);
  }

  if (mScreenSelect) mScreenSelect->LoadState(store);

  // After the screen is entered again: changing the screen stops the video.
  if (store.GetNumber("bIntro") > 0) {
    const std::string videoName = store.GetString("mIntro");
    if (IsPlainVideoName(videoName)) {
      RetireVideo();
      mIntro = std::make_unique<Intro>(videoName, true, false, false, true);
    } else {
      LogWarning("saved game: video name \"%.40s\" is not a plain name; the cut-scene is not restored",
                 videoName.c_str());
      RetireVideo();
    }
    if (mApp) mApp->StopAllSounds();
  } else if (mIntro) {
    RetireVideo();
    if (mApp) mApp->StopAllSounds();
  }

  CollectFoundItems();
  CallScriptFunction("load", nullptr, nullptr);
  return true;
}

}  // namespace Engine
