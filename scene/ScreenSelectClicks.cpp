// A press on the current screen: the close-up's close button and the space
// around a close-up, the mini-game and the scene, then the screen item under
// the point (its CLICK action), or, with an inventory item held on the
// cursor, the objects under the held picture that accept it (APPLY). Also
// the script commands that take and drop the held item.
#include <algorithm>
#include <cctype>

#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "framework/Image.h"
#include "framework/Random.h"
#include "scene/KelFile.h"
#include "scene/SceneNumbers.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {

constexpr int kSetFlag = 21;
constexpr int kClearFlag = 22;
constexpr int kSfx = 58;

// The tips shown when the held item fits nothing: NOTHING_1 to NOTHING_7.
std::string NothingTip() { return StrFormat("NOTHING_%d", static_cast<int>(Rand() % 7) + 1); }

KelObject* ObjectAt(KelFile* scene, int index) {
  if (!scene || index < 0 || index >= static_cast<int>(scene->objects.size())) return nullptr;
  return scene->objects[static_cast<size_t>(index)].get();
}

void AddCandidate(std::vector<int>& candidates, int index) {
  if (index >= 0 && std::find(candidates.begin(), candidates.end(), index) == candidates.end())
    candidates.push_back(index);
}

// The click sounds are named after the item: "lamp_2" and "lamp2" sound as
// "lamp"; the second name keeps a letter part, "door_b_1" as "door_b".
std::string SoundNameUpToDigitOrUnderscore(const std::string& itemName) {
  std::string name = ToLower(itemName);
  size_t end = 0;
  while (end < name.size() && !std::isdigit(static_cast<unsigned char>(name[end])) && name[end] != '_') ++end;
  return name.substr(0, end);
}

std::string SoundNameUpToNumberedPart(const std::string& itemName) {
  std::string name = ToLower(itemName);
  for (size_t i = 0; i + 1 < name.size(); ++i)
    if (name[i] == '_' && std::isdigit(static_cast<unsigned char>(name[i + 1]))) return name.substr(0, i);
  return name;
}

// The unscaled size of an object's picture.
int PictureWidth(KelObject& object) {
  if (object.ownImage) return object.ownImage->GetWidth();
  return object.scene ? object.scene->GetFrameWidth(object.frame) : 0;
}

int PictureHeight(KelObject& object) {
  if (object.ownImage) return object.ownImage->GetHeight();
  return object.scene ? object.scene->GetFrameHeight(object.frame) : 0;
}

}  // namespace

void ScreenSelect::OnScriptEvent(const char* command, const char* text) {
  HandleCommand(command ? command : "", text ? text : "");
}

void ScreenSelect::HandleCommand(const std::string& command, const std::string& text) {
  const bool force = EqualsIgnoreCase(command, "forceitem") == 0;
  if (force || EqualsIgnoreCase(command, "item") == 0) TakeItem(text, force);
  if (EqualsIgnoreCase(command, "clearitem") == 0) ClearHeldItem();
  if (EqualsIgnoreCase(command, "hint") == 0) HelpCommand();
}

void ScreenSelect::TakeItem(const std::string& itemName, bool force) {
  heldItem = nullptr;
  if (!player) return;
  Player::Item* item = nullptr;
  for (Player::Item& candidate : player->mItems) {
    if (EqualsIgnoreCase(candidate.name, itemName) == 0 && (force || candidate.IsHeld())) {
      item = &candidate;
      break;
    }
  }
  if (!item) return;
  ScreenRecord* own = screens.At(item->zoomScreen);
  if (!own) {
    heldItem = item;
    item->heldObject = inventoryScene ? inventoryScene->GetObject(itemName) : nullptr;
    return;
  }
  // The item's own close-up opens over the screen the player is on.
  if (ScreenRecord* current = CurrentRecord()) own->parent = current->parent.empty() ? current->name : current->parent;
  own->itemScreen = true;
  zoomOriginX = mouseX;
  zoomOriginY = mouseY;
  ChangeScreen(item->zoomScreen);
}

bool ScreenSelect::ClearHeldItem() {
  Player::Item* item = heldItem;
  if (item) item->iconTargetY += 5.0f;
  KelObject* object = item ? item->heldObject : nullptr;
  if (object && object->scene != inventoryScene) {
    // A screen object that served as the cursor picture goes back where the
    // scene put it.
    if (object->shadow) object->shadow->hidden = false;
    object->x = object->loadX;
    object->y = object->loadY;
    object->angle = 0;
    ScreenRecord* current = CurrentRecord();
    RunInitAction(current, "CLEARCURSOR", true);
    RunInitAction(current, "CLEARCURSOR_" + ToUpper(object->name), true);
  }
  heldItem = nullptr;
  if (item) FireEvent(guiPanel, "_clearitem", true);
  return item != nullptr;
}

void ScreenSelect::ClearHintMarks(bool all) {
  ScreenRecord* current = CurrentRecord();
  KelFile* scene = current ? current->scene.get() : nullptr;
  if (!scene) return;
  scene->backNavigationHint = false;
  if (all)
    for (const std::unique_ptr<KelObject>& object : scene->objects) object->hint = false;
}

bool ScreenSelect::ClickWasInsideCloseUp(ScreenRecord& record, int x, int y) {
  KelFile& scene = *record.scene;
  scene.Draw(nullptr, 0);
  const int width = app ? app->logicalWidth : 1366;
  const int height = app ? app->logicalHeight : 768;
  if (Image* background = scene.background.get()) {
    if (background->GetWidth() < width || background->GetHeight() < height) {
      const float left = scene.offsetX - 20, top = scene.offsetY - 20;
      return x >= left && x <= left + scene.width + 40 && y >= top && y <= top + scene.height + 40;
    }
    return true;
  }
  if (scene.objects.empty()) return true;
  const KelObject& first = *scene.objects[0];
  const int w0 = scene.GetObjectWidth(0), h0 = scene.GetObjectHeight(0);
  const float zx = GetScriptNumber("ZOOMDX") + first.x + scene.offsetX - w0 / 2;
  const float zy = first.y + scene.offsetY - h0 / 2;
  return zx - 10 < x && x < zx + scene.width + 20 && zy - 10 < y && y < zy + scene.height + 10;
}

void ScreenSelect::MouseDown(int x, int y, int button) {
  if (screens.Empty() || !player) return;
  if (player->mIntro && !player->mIntro->IsDone() && !player->mIntro->finishing) {
    player->mIntro->MouseDown(x, y, button);
    return;
  }
  if (heldItem && button == -1) {
    ClearHeldItem();
    return;
  }
  if (blackAlpha > 100 || zoomLeaving || freezeTime > 0) return;

  const bool locked = HitTest(x, y);
  if (!locked) ClearHintMarks(true);
  player->OnScriptEvent("updateplusitemsnow", "");

  ScreenRecord* record = CurrentRecord();
  if (!record) return;
  if (record->IsCloseUp() && !locked && !heldItem && !record->itemScreen && record->scene) {
    if (!ClickWasInsideCloseUp(*record, x, y) && TruncateToInt(GetScriptNumber("DISABLEOUTSIDECLICK")) != 1)
      closePressed = true;
  }
  if (record->IsCloseUp() && closeObject && frameScene) {
    const int px = TruncateToInt(x - frameScene->offsetX), py = TruncateToInt(y - frameScene->offsetY);
    if (closeObject->PixelAt(px, py, frameScene->atlas.get(), frameScene, false) != 0) {
      if (app) app->PlaySound("btn", 1.0f, 1.0f, false, false);
      closePressed = true;
    }
  }

  if (record->puzzle) record->puzzle->MouseDown(x, y, button);
  KelFile* scene = record->scene.get();
  if (scene) scene->MouseDown(x, y);
  if (!record->IsCloseUp()) CallScriptFunction("globalmousedown", scene, nullptr);

  bool keep = false;
  if (scene && !closePressed && !closeHighlighted) {
    std::vector<int> candidates;
    if (heldItem) AddCandidate(candidates, hoveredObject);
    KelObject* held = heldItem ? heldItem->heldObject : nullptr;
    if (heldItem && inventoryScene && held) {
      if (heldItem->hotspotX != 0 || heldItem->hotspotY != 0) {
        AddCandidate(candidates, scene->FindObjectAt(x + heldItem->hotspotX, y + heldItem->hotspotY, 0, 0));
      } else if (held->scene) {
        // Every object under the held picture, sampled every second pixel.
        const int w = TruncateToInt(PictureWidth(*held) * held->scale / 200);
        const int h = TruncateToInt(PictureHeight(*held) * held->scale / 200);
        for (int dy = -h; dy < h; dy += 2)
          for (int dx = -w; dx < w; dx += 2)
            AddCandidate(candidates, scene->FindObjectAt(TruncateToInt(held->x + dx + held->scene->offsetX),
                                                         TruncateToInt(held->y + dy + held->scene->offsetY), 0, 0));
      }
    }

    RunInitAction(record, "CLICK", false);

    if (locked || (hoveredObject == -1 && candidates.empty() && !backNavigation)) {
      if (heldItem) {
        SetBlackBarText(NothingTip());
        ClearHeldItem();
      }
    } else if (!heldItem) {
      ClickItem(x, y, *record);
    } else {
      ApplyHeldItem(candidates, keep);
    }
  }

  if (!player->mIntro && !keep && guiPanel) guiPanel->MouseDown(x, y);
}

void ScreenSelect::ClickItem(int x, int y, ScreenRecord& record) {
  KelObject* hovered = ObjectAt(record.scene.get(), hoveredObject);
  Player::Item* found = nullptr;
  bool top = false;
  for (size_t i = record.items.size(); i-- > 0;) {
    Player::Item& item = record.items[i];
    const bool viaBack = backNavigation && item.backNavigation;
    if (!viaBack && !(hovered && item.sceneObject == hovered)) continue;
    if (viaBack) {
      if (!top) found = &item;
    } else if (!found || item.top) {
      found = &item;
      top = item.top;
    }
  }
  if (!found) return;
  const int click = found->FindAction(7, "");
  if (click < 0) return;

  ClearHintMarks(true);
  player->mFlyFromX = x;
  player->mFlyFromY = y;
  SetScriptNumber("ITEM_X", x);
  SetScriptNumber("ITEM_Y", y);
  const int clickedScreen = currentScreen;
  const std::vector<ScriptCommand> commands = found->actions[static_cast<size_t>(click)].commands;
  player->RunCommandList(commands, found, false);

  std::string first, second;
  if (currentScreen == clickedScreen) {
    first = SoundNameUpToDigitOrUnderscore(found->name);
    second = SoundNameUpToNumberedPart(found->name);
  }
  const std::string sceneName = record.scene ? record.scene->name : std::string();
  if (player->RunCommand(kSfx, StrFormat("%s/click_%s", sceneName.c_str(), first.c_str()), nullptr, nullptr, nullptr,
                         false)) {
    player->RunCommand(kSetFlag, "CLICKSNDPLAYED", nullptr, nullptr, nullptr, false);
  } else {
    const bool played = player->RunCommand(kSfx, StrFormat("%s/click_%s", sceneName.c_str(), second.c_str()), nullptr,
                                           nullptr, nullptr, false);
    player->RunCommand(played ? kSetFlag : kClearFlag, "CLICKSNDPLAYED", nullptr, nullptr, nullptr, false);
  }
}

void ScreenSelect::ApplyHeldItem(const std::vector<int>& candidates, bool& keep) {
  ScreenRecord* clicked = CurrentRecord();
  KelFile* scene = clicked ? clicked->scene.get() : nullptr;
  const int clickedScreen = currentScreen;
  bool applied = false;
  for (int o : candidates) {
    if (!heldItem) break;
    KelObject* object = ObjectAt(scene, o);
    Player::Item* held = heldItem;
    Player::Item* applying = nullptr;
    for (int s = 0; s < screens.Count() && !applying; ++s) {
      Player::Item* item = player->FindItem(held->name, screens.At(s));
      if (item && item->FindApplyAction(object) != -1) applying = item;
    }
    if (!applying) applying = held;
    const int action = applying->FindApplyAction(object);
    if (action != -1) {
      player->RunCommand(kSfx, StrFormat("%s/apply_%s", scene->name.c_str(), held->name.c_str()), nullptr, nullptr,
                         nullptr, false);
      ClearHintMarks(true);
      // Only an item that took the count may give it back on FREEZE: the
      // action may drop the held item or take up another one.
      Player::Item* counted = nullptr;
      if (held->count >= 0) {
        ++held->count;
        counted = held;
      }
      held->applyTimer = 2.0f;
      const int maximum = held->maximum;
      player->mFlyFromX = mouseX;
      player->mFlyFromY = mouseY;
      const std::vector<ScriptCommand> commands = applying->actions[static_cast<size_t>(action)].commands;
      player->RunCommandList(commands, applying, false);
      applied = true;
      dirty = true;
      if (freezeTime == -1.0f) {
        freezeTime = 0;
        if (counted) --counted->count;
        keep = true;
        continue;
      }
      if (heldItem && heldItem->maximum == maximum) break;
      continue;
    }
    for (int c : candidates) {
      Player::Item* zoomItem = clicked ? player->FindItem(scene->GetObjectName(c), clicked) : nullptr;
      if (!zoomItem || zoomItem->name.size() < 4 || EqualsIgnoreCase(zoomItem->name.substr(0, 3), "ZI_") != 0) continue;
      // Item names come from object names, which are lower case, and screen
      // names are upper case: the letter is compared ignoring case.
      const int key = std::toupper(static_cast<unsigned char>(zoomItem->name[3]));
      for (int j = 0; j < screens.Count(); ++j) {
        ScreenRecord* record = screens.At(j);
        if (screens.IndexOfName(record->parent) != clickedScreen || record->name.empty() ||
            std::toupper(static_cast<unsigned char>(record->name.back())) != key)
          continue;
        // Once open, the close-up is not entered again for the next object
        // under the held picture.
        if (j != currentScreen) {
          KelObject* opener = ObjectAt(scene, c);
          zoomOriginX = TruncateToInt(opener->x + scene->offsetX);
          zoomOriginY = TruncateToInt(opener->y + scene->offsetY);
          ChangeScreen(j);
        }
        applied = true;
        keep = true;
        break;
      }
      break;
    }
  }
  if (!applied) {
    player->RunCommand(kSetFlag, "CLICKSNDPLAYED", nullptr, nullptr, nullptr, false);
    if (app) app->PlaySound("gui/missed", 1.0f, 1.0f, false, false);
    SetBlackBarText(NothingTip());
  }
  if (!keep) ClearHeldItem();
}

}  // namespace Engine
