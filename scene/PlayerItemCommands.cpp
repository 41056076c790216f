// The commands that deal with items and the inventory, found items, dialogs
// and tips, hints, the held item's cursor, and actions run or deleted by name.
#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "scene/CommandValues.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {
// Carries out item and inventory commands by their number and reports through handled whether the
// number was one of its own. Finding an item puts its name in mSpawnLater; CollectFoundItems then
// runs the screen's spawn actions, has AddToInventory put a copy of each found item into mItems,
// and empties the queue. Actions, cursors and hints have methods of their own, and named actions
// end in RunNamedAction, which hands the command list back to the Player. EqualsIgnoreCase gives 0
// for equal texts, so "== 0" means a match throughout.
bool HeldByName(const Player::ItemList& items, const std::string& itemName) {
  for (const Player::Item& item : items)
    if (item.IsHeld() && EqualsIgnoreCase(item.name, itemName) == 0) return true;
  return false;
}

// Runs the item's action of that name, when it has one; true when it ran.
bool RunNamedAction(Player& player, Player::Item* item, const std::string& actionName, bool quiet) {
  // A null item counts as "no such action", so callers may pass the result of FindItem straight
  // in.
  if (!item) return false;
  int index = item->FindActionByName(actionName);
  if (index < 0) return false;
  player.RunCommandList(item->actions[static_cast<size_t>(index)].commands, item, quiet);
  return true;
}
}  // namespace

// The return value is the answer of the tests 13, 14, 16 and 17; the other commands here return
// true whether or not they changed anything. An unknown code also returns true, so look at handled
// before using the result.
bool Player::RunItemCommand(int code, const std::string& argument, KelObject* self, KelObject* target, Item* item,
                            bool quiet, bool& handled) {
  handled = true;
  ScreenSelect* screens = mScreenSelect.get();
  switch (code) {
    case 8:
      // The held item takes precedence: while there is one, the argument is ignored and only its
      // maximum grows, by one.
      if (screens && screens->heldItem) {
        screens->heldItem->maximum += 1;
      } else if (item) {
        const std::string itemName = item->name;
        // Changes each inventory entry of that name, matching case exactly. With a maximum of 3,
        // an empty argument gives 4 and "7" gives 7.
        for (Item& global : mItems)
          if (global.name == itemName) global.maximum = argument.empty() ? global.maximum + 1 : IntValue(argument);
      }
      return true;
    case 13:
      return HeldByName(mItems, argument);
    case 14:
      return !HeldByName(mItems, argument);
    case 16:
      // One full entry of that name is enough. An item that is not in the inventory gives false
      // here, but true for command 14.
      for (const Item& global : mItems)
        if (global.count == global.maximum && EqualsIgnoreCase(global.name, argument) == 0) return true;
      return false;
    case 17: {
      // Counts held entries with the item's name. Without an item the count stays 0, so the test
      // holds only for an argument that reads as 0.
      int held = 0;
      if (item)
        for (const Item& global : mItems)
          if (global.IsHeld() && global.name == item->name) ++held;
      return held == IntValue(argument);
    }
    case 20:
      if (item) item->group = IntValue(argument);
      return true;
    case 23:
      if (screens) screens->freezeTime = argument.empty() ? -1.0f : FloatValue(argument);
      return true;
    case 24:
      // Shows only the first waiting name and leaves the queue as it is; CollectFoundItems empties
      // it. FOUNDITEM is set first so that it is in place when the script function runs.
      if (!mSpawnLater.empty()) {
        SetScriptString("FOUNDITEM", ToUpper(mSpawnLater.front()));
        CallScriptFunction("DialogAddItem", nullptr, nullptr);
      }
      return true;
    case 27:
      // From difficulty 2 upwards an item marked as a tip shows no text; the command still counts
      // as done.
      if (item && item->tip && mMainMenu && mMainMenu->currentProfile.mDifficulty >= 2) return true;
      if (screens) screens->SetBlackBarText(argument);
      return true;
    case 29: {
      // Remembers where the item lies as the starting point of the icon's flight, which
      // AddToInventory reads. With the panel at 100, the scene at 10 and the object at 40, x
      // becomes 150. Without a scene object the previous point stays in use.
      if (item && item->sceneObject) {
        const KelObject* object = item->sceneObject;
        float panelX = screens && screens->guiPanel ? screens->guiPanel->offsetX : 0.0f;
        mFlyFromX = static_cast<int>(panelX + object->x + object->scene->offsetX);
        mFlyFromY = static_cast<int>(object->scene->offsetY + object->y);
      }
      // "!key" queues "key" and opens the dialog through command 24, leaving the name waiting;
      // plain "key" is collected at once.
      const bool dialogFirst = !argument.empty() && argument[0] == '!';
      const std::string itemName = dialogFirst ? argument.substr(1) : argument;
      if (screens) screens->ClearHeldItem();
      if (FindItem(itemName, nullptr)) mSpawnLater.push_back(itemName);
      // Tests the queue and not this name: names left from an earlier "!" command are dealt with
      // even when this one is unknown.
      if (!mSpawnLater.empty()) {
        if (dialogFirst)
          RunCommand(24, "ALLCLUESFOUND", self, target, item, quiet);
        else
          CollectFoundItems();
      }
      if (mScreenSelect) mScreenSelect->dirty = true;
      return true;
    }
    case 30:
      if (screens) {
        screens->dirty = true;
        screens->ClearHeldItem();
      }
      // Entries with a negative count are left alone; the others are filled up, which is what
      // command 16 tests for.
      for (Item& global : mItems)
        if (global.count >= 0 && EqualsIgnoreCase(global.name, argument) == 0) global.count = global.maximum;
      return true;
    case 38:
      RunAction(argument, item, quiet);
      return true;
    case 63:
      if (item) {
        // The item's own action is deleted first. Only when it has none is the inventory searched,
        // and then just the first entry with such an action loses it.
        int index = item->FindActionByName(argument);
        if (index >= 0) {
          item->actions.erase(item->actions.begin() + index);
        } else {
          for (Item& global : mItems) {
            index = global.FindActionByName(argument);
            if (index >= 0) {
              global.actions.erase(global.actions.begin() + index);
              break;
            }
          }
        }
      }
      return true;
    case 64:
      RunCursor(argument, target, item);
      return true;
    case 65:
      if (item) item->hotspotX = IntValue(argument);
      return true;
    case 66:
      if (item) item->hotspotY = IntValue(argument);
      return true;
    case 67:
      if (screens && screens->heldItem && screens->heldItem->heldObject)
        screens->heldItem->heldObject->angle = FloatValue(argument);
      return true;
    case 72:
      if (screens && item) item->top = true;
      return true;
    case 82:
      RunHint(argument, target);
      return true;
    case 108:
      if (item) item->alias = IntValue(argument);
      return true;
    case 109:
      mAlias = IntValue(argument);
      return true;
    default:
      handled = false;
      return true;
  }
}

// Searches from near to far and stops at the first item that has the action: the given item, the
// current screen's items, the inventory, then the other screens. The scene events on the way do
// not end the search.
void Player::RunAction(const std::string& argument, Item* item, bool quiet) {
  const std::string actionName = ToLower(argument);
  if (RunNamedAction(*this, item, actionName, quiet)) return;
  if (ScreenRecord* current = CurrentRecord()) {
    // By index: an action may add to the list it is found in.
    for (size_t i = 0; i < current->items.size(); ++i)
      if (RunNamedAction(*this, &current->items[i], actionName, quiet)) return;
    if (KelFile* scene = current->scene.get()) {
      scene->CallEvent(actionName, nullptr, false, KelObject::kMemoNone);
      for (size_t i = 0; i < scene->objects.size(); ++i)
        scene->CallEvent(actionName, scene->objects[i].get(), false, KelObject::kMemoNone);
    }
  }
  for (size_t i = 0; i < mItems.size(); ++i)
    if (RunNamedAction(*this, &mItems[i], actionName, quiet)) return;
  // "solved" stays with the current screen and the inventory; searched further, it would set off
  // the solved actions of other screens too.
  if (actionName == "solved" || !mScreenSelect) return;
  for (int s = 0; s < mScreenSelect->screens.Count(); ++s) {
    ScreenRecord* record = mScreenSelect->screens.At(s);
    // The break leaves only the inner loop, so at most one item per screen runs the action, but
    // several screens may.
    for (size_t i = 0; record && i < record->items.size(); ++i)
      if (RunNamedAction(*this, &record->items[i], actionName, quiet)) break;
  }
}

// The first reading of the rule could be a toggle (a held item dropped and
// nothing taken); the story data uses CURSOR=object to pick the object up as
// the item's picture, so the item always ends up held.
void Player::RunCursor(const std::string& argument, KelObject* target, Item* item) {
  if (!item) return;
  ScreenSelect* screens = mScreenSelect.get();
  if (target && EqualsIgnoreCase(argument, "HAND") != 0) {
    if (screens) {
      // The old item must be let go before the new one is stored, or the clearing would drop the
      // new one.
      if (screens->heldItem) screens->ClearHeldItem();
      screens->heldItem = item;
    }
    item->heldObject = target;
    target->alpha = 255;
    if (target->shadow) target->shadow->hidden = true;
    return;
  }
  // Reached without a target or for "HAND": the argument now names an object of the cursor scene.
  // When none is found, the held item is released.
  KelFile* cursors = CursorScene();
  item->cursorShape = cursors ? cursors->FindObject(argument) : nullptr;
  if (!item->cursorShape && screens) {
    screens->freezeTime = 0;
    screens->ClearHeldItem();
  }
}

void Player::RunHint(const std::string& argument, KelObject* target) {
  ScreenSelect* screens = mScreenSelect.get();
  if (!screens) return;
  auto mark = [](KelObject* object) {
    object->hint = true;
    object->hintTimer = 0;
  };
  if (target) {
    // An object that can't be used now ends the command before the clearing, so earlier hint marks
    // stay.
    if (target->hidden || target->IsDisabled() || (target->state & KelObject::kFadingOut) != 0) return;
    screens->ClearHintMarks(true);
    mark(target);
    return;
  }
  bool marked = false;
  ScreenRecord* current = CurrentRecord();
  KelFile* scene = current ? current->scene.get() : nullptr;
  size_t start = 0;
  // "<=" lets the loop end by itself: for "lamp,key" start goes 0, 5, 9, and 9 is past the size of
  // 8. An empty part, as after a trailing comma, is skipped below.
  while (start <= argument.size()) {
    size_t end = argument.find_first_of(",;", start);
    if (end == std::string::npos) end = argument.size();
    const std::string objectName = argument.substr(start, std::min<size_t>(end - start, 127));
    start = end + 1;
    KelObject* object = scene && !objectName.empty() ? scene->FindObject(objectName) : nullptr;
    if (!object) continue;
    if (!object->hidden && !object->IsDisabled()) {
      if (!marked) screens->ClearHintMarks(true);
      marked = true;
      mark(object);
    } else {
      marked = false;
    }
  }
  if (marked || !screens->inventoryScene) return;
  // The inventory is tried with the whole argument, not its parts, and only for a held item. Its
  // picture carries a leading underscore: "key" looks for "_key".
  if (!HeldByName(mItems, ToUpper(argument))) return;
  for (const std::unique_ptr<KelObject>& object : screens->inventoryScene->objects) {
    if (EqualsIgnoreCase(object->name, "_" + argument) == 0) {
      screens->ClearHintMarks(true);
      mark(object.get());
      return;
    }
  }
}

// A screen keeps these actions on its item named INIT. A missing item or action is passed over
// silently.
void Player::RunInitAction(const std::string& actionName, bool quiet) {
  ScreenRecord* current = CurrentRecord();
  if (!current) return;
  RunNamedAction(*this, FindItem("INIT", current), actionName, quiet);
}

void Player::CollectFoundItems() {
  ScreenRecord* current = CurrentRecord();
  // The empty test must come first, since front() needs an entry. LoadState also gets here with an
  // empty queue, and then SPAWN runs.
  if (mSpawnLater.empty() || (current && EqualsIgnoreCase(mSpawnLater.front(), current->hiddenObjectItem) == 0))
    RunInitAction("SPAWN", false);
  // Works on a copy because the actions can change mSpawnLater through command 29, which would
  // break a loop over the member itself.
  const std::vector<std::string> found = mSpawnLater;
  // All these actions run before this method adds the first item; for "key" the action is
  // SPAWN_KEY.
  for (const std::string& itemName : found) RunInitAction("SPAWN_" + ToUpper(itemName), false);
  for (const std::string& itemName : found) AddToInventory(itemName);
  mSpawnLater.clear();
}

bool Player::AddToInventory(const std::string& itemName) {
  if (mScreenSelect) mScreenSelect->ClearHeldItem();
  Item* model = FindItem(itemName, nullptr);
  if (!model) return false;
  Item copy = *model;
  copy.count = 0;
  // The icon starts at the point stored by command 29 and heads for the model's place, 2 lower: a
  // model at y 300 gives a target of 302.
  copy.iconX = static_cast<float>(mFlyFromX);
  copy.iconY = static_cast<float>(mFlyFromY);
  copy.iconTargetX = model->iconX;
  copy.iconTargetY = model->iconY + 2.0f;
  copy.firstPickUp = true;
  copy.variantCopy = bCEGame;
  // An item with a non-zero alias is not added, yet SPAWN still runs and the result is true.
  if (copy.alias == 0) mItems.push_back(std::move(copy));
  RunNamedAction(*this, FindItem("INIT", nullptr), "SPAWN", false);
  return true;
}

}  // namespace Engine
