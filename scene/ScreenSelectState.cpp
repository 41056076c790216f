// The screen manager's part of the saved game: the current and last full
// screen, the quit-to-menu flag, each screen's hidden-object list, and every
// screen's scene and mini-game under the screen's index. The values come from
// a profile on disk, so each is checked before it is used.
#include "app/PropertyStore.h"
#include "framework/FileLayer.h"
#include "framework/Log.h"
#include "scene/KelFile.h"
#include "scene/SceneNumbers.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {

std::string Key(const char* base, int screen) { return StrFormat("%s_%d", base, screen); }
std::string Key(const char* base, int screen, int position) { return StrFormat("%s_%d_%d", base, screen, position); }

}  // namespace

bool ScreenSelect::SaveState(PropertyStore& store) {
  ClearHeldItem();
  store.SetInt("ActiveScreenID", currentScreen);
  store.SetInt("PrevScreenID", lastFullScreen);
  store.SetBool("Quit2Menu", quitToMenu);
  store.SetInt("Screens.size", screens.Count());
  for (int j = 0; j < screens.Count(); ++j) {
    ScreenRecord& record = *screens.At(j);
    if (!record.hiddenObjects.empty()) {
      store.SetBool(Key("AllFound", j), record.allFound);
      store.SetString(Key("HOItem", j), record.hiddenObjectItem);
      store.SetInt(Key("HOSceneItemsSize", j), static_cast<int>(record.hiddenObjects.size()));
      for (size_t k = 0; k < record.hiddenObjects.size(); ++k)
        store.SetInt(Key("HOSceneItems", j, static_cast<int>(k)), record.hiddenObjects[k]);
    }
    if (record.puzzle) record.puzzle->SaveState(store);
    if (record.scene) record.scene->SaveState(store, j);
  }
  return true;
}

bool ScreenSelect::LoadState(PropertyStore& store) {
  const int count = TruncateToInt(store.GetNumber("Screens.size"));
  if (count != screens.Count()) return true;

  // -1 is a game saved before its first screen: it stays without one.
  int active = TruncateToInt(store.GetNumber("ActiveScreenID"));
  if (active != -1 && !screens.At(active) && !screens.Empty()) {
    LogWarning("saved game: screen %d does not exist; the game goes on from the first screen", active);
    active = 0;
  }
  int previous = TruncateToInt(store.GetNumber("PrevScreenID"));
  if (previous != -1 && !screens.At(previous)) {
    LogWarning("saved game: previous screen %d does not exist; left out", previous);
    previous = -1;
  }
  currentScreen = active;
  lastFullScreen = previous;
  quitToMenu = store.GetNumber("Quit2Menu") > 0;

  for (int i = 0; i < count; ++i) {
    ScreenRecord& record = *screens.At(i);
    const int objectCount = record.scene ? static_cast<int>(record.scene->objects.size()) : 0;
    const int m = TruncateToInt(store.GetNumber(Key("HOSceneItemsSize", i)));
    if (m > objectCount) {
      // The list holds objects of the screen's scene, so it cannot be longer.
      LogWarning("saved game: screen %d lists %d hidden objects but its scene has %d; list left out", i, m,
                 objectCount);
    } else if (m > 0) {
      record.hiddenObjectItem = store.GetString(Key("HOItem", i));
      record.hiddenObjectScene = true;
      record.allFound = store.GetNumber(Key("AllFound", i)) > 0;
      record.hiddenObjects.clear();
      for (int k = 0; k < m; ++k) {
        const int entry = TruncateToInt(store.GetNumber(Key("HOSceneItems", i, k)));
        if (entry < 0 || entry >= objectCount) {
          LogWarning("saved game: screen %d hidden object %d names object %d, which its scene lacks; left out", i, k,
                     entry);
          continue;
        }
        record.hiddenObjects.push_back(entry);
      }
    }
    if (record.scene) record.scene->LoadState(store, i);
    if (record.puzzle) record.puzzle->LoadState(store);
  }

  ChangeScreen(currentScreen);
  pendingScreen = -1;
  return true;
}

}  // namespace Engine
