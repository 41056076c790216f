// The help button: it skips a skippable mini-game once its meter is full,
// and otherwise shows a hint once the Player's hint meter is full. The scenes'
// scripts mark where something is to be done ("_hint" and the INIT item's
// HINT action); the probes here look at those marks on the current screen,
// its close-ups, the inventory items' own close-ups, and along the shortest
// route of navigation clicks.
#include "app/DialogModal.h"
#include "app/GameApp.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {

constexpr int kClick = 7;
constexpr int kNav = 57;

void Mark(KelObject& object) {
  object.hintTimer = 0;
  object.hint = true;
}

// A navigation item leads somewhere by a click: it shows a cursor shape and
// its object can be clicked (or it is the back navigation).
bool IsNavigationItem(const Player::Item& item) {
  if (!item.cursorShape) return false;
  if (item.backNavigation) return true;
  const KelObject* object = item.sceneObject;
  return object && !object->hidden && !object->IsDisabled();
}

// The screen the first NAV command of the item's CLICK action names; -1
// when none ("PARENT" and "PREV" name no screen here).
int Destination(const ScreenTable& screens, const Player::Item& item) {
  const int click = item.FindAction(kClick, "");
  if (click < 0) return -1;
  for (const ScriptCommand& command : item.actions[static_cast<size_t>(click)].commands)
    if (command.code == kNav) return screens.IndexOfName(ToUpper(command.argument));
  return -1;
}

void ClearMarks(KelFile& scene) {
  for (const std::unique_ptr<KelObject>& object : scene.objects) {
    object->hint = false;
    if (object->subScene)
      for (const std::unique_ptr<KelObject>& inner : object->subScene->objects) inner->hint = false;
  }
}

// Whether a scene shows a mark: on one of its objects, or on an object of a
// scene one of its objects is a window onto. Unless the marks are to stay as
// the hint, the probe takes them all off again.
bool FindMark(KelFile& scene, bool keepMarks) {
  bool found = false;
  for (const std::unique_ptr<KelObject>& object : scene.objects) {
    if (object->hint) found = true;
    KelFile* sub = object->subScene;
    for (size_t i = 0; !found && sub && i < sub->objects.size(); ++i) found = sub->objects[i]->hint;
    if (found) break;
  }
  if (found && !keepMarks) ClearMarks(scene);
  return found;
}

}  // namespace

int ScreenSelect::FindNavItem(int row, int target) {
  ScreenRecord* record = screens.At(row);
  if (!record) return -1;
  for (size_t i = 0; i < record->items.size(); ++i) {
    const Player::Item& item = record->items[i];
    if (IsNavigationItem(item) && Destination(screens, item) == target) return static_cast<int>(i);
  }
  return -1;
}

bool ScreenSelect::ScreenHasHint(int index) {
  ScreenRecord* record = screens.At(index);
  if (!record) return false;
  KelFile* scene = record->scene.get();
  FireEvent(scene, "_hint", true);
  RunInitAction(record, "HINT", false);
  if (!scene) return false;
  bool marked = false;
  for (const std::unique_ptr<KelObject>& object : scene->objects) {
    if (!object->hint) continue;
    object->hint = false;
    marked = true;
  }
  return marked;
}

bool ScreenSelect::ChooseHint(int row, bool show) {
  ScreenRecord* rowRecord = screens.At(row);
  if (!rowRecord) return false;
  ClearHintMarks(true);
  struct Candidate {
    int screen;
    int item;
  };
  std::vector<Candidate> candidates{{row, -1}};
  const std::string& rowName = rowRecord->name;
  for (int i = 0; i < screens.Count(); ++i) {
    ScreenRecord* record = screens.At(i);
    if (i == row || !record->IsCloseUp()) continue;
    const bool belongs =
        screens.IndexOfName(record->parent) == row || record->name.compare(0, rowName.size(), rowName) == 0;
    if (!belongs) continue;
    const int item = FindNavItem(row, i);
    if (item != -1) candidates.push_back({i, item});
  }
  for (size_t k = 0; k < candidates.size(); ++k) {
    ScreenRecord* record = screens.At(candidates[k].screen);
    KelFile* scene = record->scene.get();
    FireEvent(scene, "_hint", true);
    RunInitAction(record, "HINT", false);
    if (!scene || !FindMark(*scene, k == 0 && show)) continue;
    if (!show) return true;
    if (k == 0) {
      player->fHint = 0;
    } else {
      Player::Item& opener = rowRecord->items[static_cast<size_t>(candidates[k].item)];
      if (opener.sceneObject) Mark(*opener.sceneObject);
      KelFile* rowScene = rowRecord->scene.get();
      if (opener.backNavigation && rowScene && !rowScene->objects.empty()) {
        rowScene->objects[0]->hintTimer = 0;
        rowScene->backNavigationHint = true;
      }
    }
    if (app) app->PlaySound("gui/hint", 1.0f, 1.0f, false, false);
    return true;
  }
  return false;
}

int ScreenSelect::FindHintPath(int index, int depth, int* outItem, int* outScreen, int from) {
  ScreenRecord* record = screens.At(index);
  if (!record) return kNoRoute;
  record->visited = true;
  if (ScreenHasHint(index)) {
    if (outScreen) *outScreen = index;
    return depth;
  }
  // Beyond the limit nothing is found: a long chain of screens with nothing
  // to do must not look like a route.
  if (depth >= kRouteDepthLimit) return kNoRoute;
  int best = -1;
  int nearest = kNoRoute;
  for (size_t i = 0; i < record->items.size(); ++i) {
    const Player::Item& item = record->items[i];
    if (!IsNavigationItem(item)) continue;
    const int next = Destination(screens, item);
    ScreenRecord* nextRecord = screens.At(next);
    if (!nextRecord || nextRecord->visited || next == from || next == index) continue;
    const int d = FindHintPath(next, depth + 1, nullptr, outScreen, index);
    if (d < nearest) {
      nearest = d;
      best = static_cast<int>(i);
    }
  }
  if (best != -1 && outItem) *outItem = best;
  return nearest;
}

void ScreenSelect::HelpCommand() {
  ScreenRecord* current = CurrentRecord();
  if (!player || !current) return;
  if (current->puzzle && current->puzzle->CanSkip()) {
    CEventListener& puzzle = *current->puzzle;
    if (puzzle.skipMeter < 1.0f) {
      SetBlackBarText("SKIP_RELOAD");
      return;
    }
    puzzle.skipMeter = 0;
    const bool handled = puzzle.Skip();
    if (app) app->PlaySound("gui/hint", 1.0f, 1.0f, false, false);
    ++player->mUsedSkips;
    ++player->mUsedHints;
    if (!handled) {
      // Both actions are the skipped screen's, even when SOLVED leaves it.
      RunInitAction(current, "SOLVED", false);
      RunInitAction(current, "SKIP", false);
    }
    return;
  }
  if (player->fHint < 1.0f) {
    SetBlackBarText("HINT_RELOAD");
    return;
  }

  ClearHintMarks(true);
  hintMarker = true;
  if (ChooseHint(currentScreen, true)) {
    player->fHint = 0;
    ++player->mUsedHints;
    return;
  }
  for (Player::Item& item : player->mItems) {
    if (item.zoomScreen == -1 || item.zoomScreen == currentScreen || !item.IsHeld()) continue;
    KelObject* icon = inventoryScene ? inventoryScene->FindObject("_" + item.name) : nullptr;
    if (ChooseHint(item.zoomScreen, false) && icon) {
      Mark(*icon);
      player->fHint = 0;
      ++player->mUsedHints;
      return;
    }
  }
  if (player->fHint != 1.0f) {
    ++player->mUsedHints;
    return;
  }

  for (int i = 0; i < screens.Count(); ++i) screens.At(i)->visited = false;
  int item = -1, found = -1;
  FindHintPath(currentScreen, 0, &item, &found, currentScreen);
  if (item == -1) {
    SetBlackBarText("NOTHINGTODO");
    return;
  }

  int teleport = found;
  if (teleport != -1 && teleport != currentScreen && IsCloseUp(teleport)) teleport = ParentScreen(teleport);
  if (teleport != -1 && teleport != currentScreen) {
    if (app) app->SetString("TELEPORT", screens.At(teleport)->name);
    FireEvent(guiPanel, "_teleport", true);
    // The panel's script offers the teleport; it empties the text to decline.
    if (app && !app->GetString("TELEPORT").empty()) return;
  }

  current = CurrentRecord();
  if (!current || item >= static_cast<int>(current->items.size())) return;
  Player::Item& way = current->items[static_cast<size_t>(item)];
  player->fHint = 0;
  KelFile* scene = current->scene.get();
  if (way.name == "nav_back") {
    if (scene && !scene->objects.empty()) {
      scene->objects[0]->hintTimer = 0;
      scene->backNavigationHint = true;
    }
  } else if (way.sceneObject) {
    Mark(*way.sceneObject);
  }
}

void ScreenSelect::UpdateSkipMeter(float dt) {
  ScreenRecord* current = CurrentRecord();
  if (DialogModal::IsModalOpen() || !current || !current->puzzle || !current->puzzle->CanSkip()) return;
  CEventListener& puzzle = *current->puzzle;
  const float before = puzzle.skipMeter;
  SetScriptNumber("SKIP_VALUE", static_cast<int>(before));
  // SKIPTIME is the number of seconds the meter takes to fill; 0 fills it at once.
  const float seconds = GetScriptNumber("SKIPTIME");
  puzzle.skipMeter = seconds == 0 ? 1.0f : puzzle.skipMeter + dt * 0.01f / seconds;
  if (puzzle.skipMeter >= 1.0f) {
    puzzle.skipMeter = 1.0f;
    if (before < 1.0f && app) app->PlaySound("gui/hint_ready", 1.0f, 1.0f, false, false);
  }
  if (puzzle.skipMeter < 0) puzzle.skipMeter = 0;
}

}  // namespace Engine
