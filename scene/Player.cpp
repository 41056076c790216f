#include "scene/Player.h"

#include <algorithm>
#include <cmath>

#include "app/Board.h"
#include "app/DialogModal.h"
#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/MainMenu.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/SceneNumbers.h"
#include "scene/ScreenSelect.h"

namespace Engine {

Player::Player(GameApp* application, MainMenu* mainMenu)
    : CEventListener(kPlayer, nullptr), mApp(application), mMainMenu(mainMenu) {}

// The screen manager's records and mini-games may still reach for the items
// and the video while they go, so it goes first.
Player::~Player() {
  mScreenSelect.reset();
  mIntro.reset();
  retiredVideos_.clear();
}

int Player::Item::FindActionByName(const std::string& actionName) const {
  for (size_t i = 0; i < actions.size(); ++i)
    if (EqualsIgnoreCase(actions[i].name, actionName) == 0) return static_cast<int>(i);
  return -1;
}

int Player::Item::FindAction(int actionCode, const std::string& actionName) const {
  for (size_t i = 0; i < actions.size(); ++i)
    if (actions[i].code == actionCode && (actionName.empty() || actions[i].name == actionName))
      return static_cast<int>(i);
  return -1;
}

int Player::Item::FindApplyAction(const KelObject* object) const {
  constexpr int kApply = 1;
  for (size_t i = 0; i < actions.size(); ++i)
    if (actions[i].code == kApply && actions[i].targetObject == object) return static_cast<int>(i);
  if (targetObject != object) return -1;
  for (size_t i = 0; i < actions.size(); ++i)
    if (actions[i].code == kApply) return static_cast<int>(i);
  return -1;
}

Player::ItemList* Player::ItemsOfScreen(int screenIndex) {
  if (screenIndex == -1) return &mItems;
  if (!mScreenSelect) return nullptr;
  ScreenRecord* record = mScreenSelect->screens.At(screenIndex);
  return record ? &record->items : nullptr;
}

Player::Item* Player::FindItem(const std::string& itemName, ScreenRecord* record) {
  ItemList& items = record ? record->items : mItems;
  for (Item& item : items)
    if (EqualsIgnoreCase(item.name, itemName) == 0) return &item;
  return nullptr;
}

int Player::FindItemIndex(const std::string& itemName, const ItemList* items) const {
  const ItemList& list = items ? *items : mItems;
  for (size_t i = 0; i < list.size(); ++i)
    if (EqualsIgnoreCase(list[i].name, itemName) == 0) return static_cast<int>(i);
  return -1;
}

int Player::IndexOfItem(const Item* item, ScreenRecord* record) {
  const ItemList& list = record ? record->items : mItems;
  for (size_t i = 0; i < list.size(); ++i)
    if (&list[i] == item) return static_cast<int>(i);
  return -1;
}

ScreenRecord* Player::CurrentRecord() const { return mScreenSelect ? mScreenSelect->CurrentRecord() : nullptr; }

ScreenRecord* Player::OwnerRecord(const Item* item) const {
  if (!item || item->ownerScreen == -1 || !mScreenSelect) return nullptr;
  return mScreenSelect->screens.At(item->ownerScreen);
}

KelFile* Player::OwnerScene(const Item* item) const {
  ScreenRecord* record = OwnerRecord(item);
  return record ? record->scene.get() : nullptr;
}

KelFile* Player::CursorScene() const { return mApp ? mApp->GetScene("cursors") : nullptr; }

Intro* Player::FullScreenVideo() const { return mIntro && !mIntro->embedded ? mIntro.get() : nullptr; }

void Player::RetireVideo() {
  if (mIntro) retiredVideos_.push_back(std::move(mIntro));
}

void Player::Update(float dt) {
  retiredVideos_.clear();
  ScreenRecord* current = CurrentRecord();
  KelFile* currentScene = current ? current->scene.get() : nullptr;
  if (mIntro) {
    mIntro->Tick(dt, mScreenSelect.get(), currentScene);
    retiredVideos_.clear();
    if (mIntro && mIntro->IsDone() && !(mScreenSelect && mScreenSelect->zoomLeaving)) mIntro.reset();
  }
  current = CurrentRecord();
  if (mIntro) {
    bool closeUp = current && current->IsCloseUp();
    SetScriptString("INTROPLAYING", !mIntro->finishing && !closeUp ? mIntro->videoName : std::string());
    if (mApp && mApp->board) mApp->board->SetCursor("cursor");
  } else {
    SetScriptString("INTROPLAYING", "");
  }
  if (!mScreenSelect) return;

  if (!mIntro && mMainMenu) {
    float& played = mMainMenu->currentProfile.fGlobalTime;
    if (played < 0) played = 0;
    played += dt * 0.01f;
  }

  if (mScreenSelect->currentScreen != -1 && !DialogModal::IsModalOpen()) {
    SetScriptNumber("HINT_VALUE", TruncateToInt(fHint));
    float rechargeSeconds = GetScriptNumber("SKIPTIME");
    // No recharge time means a charge that is full at once.
    fHint = rechargeSeconds == 0 ? 1.0f : fHint + dt * 0.01f / rechargeSeconds;
    // A recharge time the scripts left as no number must not leave a NaN,
    // which no clamp holds.
    fHint = std::isnan(fHint) ? 0.0f : std::clamp(fHint, 0.0f, 1.0f);
  }

  if (!DialogModal::IsModalOpen()) {
    // By index, with the size read again each time: a running command may
    // append entries (visited in this pass) or a screen change may drop some.
    for (size_t i = 0; i < mTimedCommands.size(); ++i) {
      if (mTimedCommands[i].ran) continue;
      mTimedCommands[i].timeLeft -= dt * 0.01f;
      if (mTimedCommands[i].timeLeft > 0) continue;
      mTimedCommands[i].ran = true;
      const TimedCommand entry = mTimedCommands[i];
      Item* item = nullptr;
      if (entry.itemIndex >= 0) {
        ItemList* items = ItemsOfScreen(entry.screenIndex);
        if (items && entry.itemIndex < static_cast<int>(items->size())) item = &(*items)[entry.itemIndex];
      }
      RunCommandList(std::vector<ScriptCommand>{entry.command}, item, false);
    }
  }
  // Only entries that ran go: one created while a dialog is open keeps its
  // place until the dialog closes, whatever its time.
  mTimedCommands.erase(
      std::remove_if(mTimedCommands.begin(), mTimedCommands.end(), [](const TimedCommand& entry) { return entry.ran; }),
      mTimedCommands.end());

  if (mScreenSelect) mScreenSelect->Update(dt);
}

void Player::Draw(Graphics& g) {
  if (Intro* video = FullScreenVideo()) {
    ScreenRecord* current = CurrentRecord();
    video->Render(&g, current ? current->scene.get() : nullptr);
  } else if (mScreenSelect) {
    mScreenSelect->Draw(g);
  }
}

// A full-screen video takes the input in place of the screen; an embedded
// one gets its presses and moves through the screen manager.
void Player::MouseMove(int x, int y) {
  if (Intro* video = FullScreenVideo())
    video->MouseMove(x, y);
  else if (mScreenSelect)
    mScreenSelect->MouseMove(x, y);
}

void Player::KeyChar(int character) {
  if (Intro* video = FullScreenVideo()) video->KeyChar(character);
  if (mScreenSelect) mScreenSelect->KeyChar(character);
}

void Player::KeyDown(int key) {
  if (Intro* video = FullScreenVideo())
    video->KeyDown(key);
  else if (mScreenSelect)
    mScreenSelect->KeyDown(key);
}

void Player::KeyUp(int key) {
  if (mScreenSelect) mScreenSelect->KeyUp(key);
}

void Player::MouseDown(int x, int y, int button) {
  if (Intro* video = FullScreenVideo())
    video->MouseDown(x, y, button);
  else if (mScreenSelect)
    mScreenSelect->MouseDown(x, y, button);
}

// The skip button of an embedded video fires on the release, which the
// screen manager does not pass on.
void Player::MouseUp(int x, int y, int button) {
  if (Intro* video = FullScreenVideo()) {
    video->MouseUp(x, y, button);
    return;
  }
  if (mIntro) mIntro->MouseUp(x, y, button);
  if (mScreenSelect) mScreenSelect->MouseUp(x, y, button);
}

void Player::MouseDrag(int x, int y) {
  if (mScreenSelect) mScreenSelect->MouseDrag(x, y);
}

void Player::OnScriptEvent(const char* eventName, const char* argument) {
  if (!mScreenSelect) return;
  mScreenSelect->OnScriptEvent(eventName, argument);
  if (!eventName || EqualsIgnoreCase(eventName, "updateplusitemsnow") != 0) return;
  for (Item& item : mItems) {
    item.plus = item.IsHeld() && item.zoomScreen != -1 && item.zoomScreen != mScreenSelect->currentScreen &&
                mScreenSelect->ScreenHasHint(item.zoomScreen);
  }
}

}  // namespace Engine
