// Mouse moves and releases, keys, and the per-frame update of the screen
// manager: fades, the close-up zoom, the freeze time, the play clock, the
// scenes' updates, the hover events of the items and the cursor shape.
#include <algorithm>
#include <cstdlib>

#include "app/DialogModal.h"
#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/MainMenu.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "scene/KelFile.h"
#include "scene/SceneNumbers.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {

// Passes mouse and key input on to the current screen's puzzle and scene, to a running video and
// to the GUI panel, then advances the shared screen state once a frame. Input handlers mostly
// leave requests behind: a release over the close button sets the zoom flags, and Update later
// shrinks the close-up and changes the screen. Scripts run along the way can switch screens, so
// CurrentRecord is fetched again after such calls instead of being kept. UpdateHover comes after
// the scenes' updates and turns the hovered object into item events and a cursor.
constexpr int kEscape = 27;
constexpr int kBackKey = 270;

// Fading speed per hundredth of a second, as a share of full black.
float FadeSpeed(GameApp* app, float fallback) {
  // The text is a percentage: "3" gives 0.03, so a full fade takes about 33 hundredths of a
  // second. Text that is no number reads as 0 and is raised to 0.01, which keeps a fade from
  // standing still.
  const std::string text = app ? app->GetString("FADESPEED") : std::string();
  if (text.empty()) return fallback;
  return std::max(0.01f, static_cast<float>(std::atof(text.c_str())) / 100);
}

void RunItemAction(Player& player, Player::Item& item, const char* actionName) {
  const int action = item.FindActionByName(actionName);
  if (action < 0) return;
  // The list is copied, so it stays whole even if one of its commands changes the item's actions.
  const std::vector<ScriptCommand> commands = item.actions[static_cast<size_t>(action)].commands;
  player.RunCommandList(commands, &item, false);
}

}  // namespace

bool ScreenSelect::HitTest(int, int) { return inputLocked; }

void ScreenSelect::MouseMove(int x, int y) {
  if (screens.Empty()) return;
  mouseX = x;
  mouseY = y;
  if (ScreenRecord* record = CurrentRecord()) {
    if (record->puzzle) record->puzzle->MouseMove(x, y);
    if (record->scene) record->scene->MouseMove(x, y);
  }
  // While a video exists the panel gets no moves, even when the video is done or finishing and
  // takes none itself.
  Intro* video = player ? player->mIntro.get() : nullptr;
  if (video && !video->IsDone() && !video->finishing) video->MouseMove(x, y);
  if (!video && guiPanel) guiPanel->MouseMove(x, y);
  UpdateCloseHover(x, y);
}

void ScreenSelect::MouseDrag(int x, int y) { MouseMove(x, y); }

// The button is tested where the frame drew it, as a press tests it: the
// GUI panel's own offset (-171 in the narrow layout) has no part in it.
void ScreenSelect::UpdateCloseHover(int x, int y) {
  if (!panelVisible || !closeObject || !frameScene) return;
  // Taking the frame's offset away gives the point in the frame's own coordinates, which PixelAt
  // is given.
  const int px = TruncateToInt(x - frameScene->offsetX), py = TruncateToInt(y - frameScene->offsetY);
  closeHighlighted = closeObject->PixelAt(px, py, frameScene->atlas.get(), frameScene, false) != 0;
}

void ScreenSelect::MouseUp(int x, int y, int button) {
  if (screens.Empty() || blackAlpha != 0) return;
  ScreenRecord* record = CurrentRecord();
  if (record) {
    if (record->puzzle) record->puzzle->MouseUp(x, y, button);
    if (record->scene) record->scene->MouseUp(x, y);
  }
  // Fetched again because the puzzle or the scene may have changed the screen while handling the
  // release.
  record = CurrentRecord();
  if (record && record->IsCloseUp() && closePressed && !heldItem) {
    FireEvent(record->scene.get(), "_leaving", false);
    // The parent screen is not entered here. Update does that once the zoom has shrunk to its end.
    zoomLeaving = true;
    SetBlackBarText("");
    zoomingOut = true;
  }
  if (guiPanel) guiPanel->MouseUp(x, y);
  closePressed = false;
}

void ScreenSelect::KeyChar(int character) {
  // Escape opens no menu while a dialog is stacked or a modal one is open.
  if (character == kEscape && DialogModal::Stack().empty() && !DialogModal::IsModalOpen())
    FireEvent(guiPanel, "_menupressed", true);
}

void ScreenSelect::KeyDown(int key) {
  if (key == kBackKey) FireEvent(guiPanel, "_back", true);
}

// Moves the right-hand objects of the panel by the difference of the two widths. With 1366 and
// 1024 an object at 1200 goes to 858, and back to 1200 on a wide screen. It runs each frame, so
// shiftedObjects_ records who has moved and stops a second shift.
void ScreenSelect::UpdateWideLayout() {
  if (!guiPanel || !app) return;
  const int wide = app->wideWidth, narrow = app->narrowWidth;
  const float d = static_cast<float>(wide - narrow);
  const bool narrowScreen = app->logicalWidth == narrow;
  const bool wideScreen = app->logicalWidth == wide;
  if (!narrowScreen && !wideScreen) return;
  for (const std::unique_ptr<KelObject>& object : guiPanel->objects) {
    const bool shifted = shiftedObjects_.count(object.get()) != 0;
    if (object->loadX <= wide / 2) continue;
    float step = 0;
    if (narrowScreen && !shifted) {
      step = -d;
      shiftedObjects_.insert(object.get());
    } else if (wideScreen && shifted) {
      step = d;
      shiftedObjects_.erase(object.get());
    } else {
      continue;
    }
    object->x += step;
    object->loadX += step;
    // Horizontal keys move with the object; otherwise its animation would still use the old
    // places.
    for (ObjectAnimation& animation : object->animations)
      for (AnimationKey& key : animation.keys)
        if (key.channel == 0) key.value += step;
  }
}

// Takes dt in hundredths of a second, while s is the same time in seconds. A modal dialog halts
// the play clock and the scenes, but fades, zoom, freeze time, panel and inventory go on.
void ScreenSelect::Update(float dt) {
  retiredVideos_.clear();
  if (screens.Empty()) return;
  const float s = dt * 0.01f;
  const bool modal = DialogModal::IsModalOpen();
  const int width = app ? app->logicalWidth : 1366;
  const int gameWidth = app ? app->wideWidth : 1366;
  const bool wideGui = app && app->GetString("PARAM_GUI_WIDE") == "ON";

  // A panel that is not wide shifts as a whole: 1024 / 2 - 1366 / 2 gives -171. A wide one stays
  // at 0 and has its objects moved one by one.
  if (guiPanel) guiPanel->offsetX = wideGui ? 0.0f : static_cast<float>(width / 2 - gameWidth / 2);

  ScreenRecord* current = CurrentRecord();
  // The view zoom falls by 1 a second, so 1.5 needs half a second to reach 1. hintMarker is itself
  // a reason to shrink and is cleared at the end, so a zoom-out begun by it runs through.
  if (heldItem || !current || current->IsCloseUp() || !current->hiddenObjectScene || hintMarker) {
    ViewZoom -= s;
    if (ViewZoom < 1.0f) {
      ViewZoom = 1.0f;
      hintMarker = false;
    }
  }

  if (player && player->fShowHelp > 0 && !modal) {
    player->fShowHelp -= s;
    // Setting the timer to 0 makes the event fire once, as the outer test needs a value above 0.
    if (player->fShowHelp <= 0) {
      player->fShowHelp = 0;
      FireEvent(guiPanel, "_tutorialstart", false);
    }
  }

  current = CurrentRecord();
  if (current && current->scene) current->scene->scaledDrawing = false;
  UpdateSkipMeter(dt);
  if (guiPanel) guiPanel->Update(dt);
  if (wideGui) UpdateWideLayout();
  // The panel fades in by whole steps: a dt of 1.6 adds 8.16, cut to 8, so 0 to 255 takes 32 such
  // frames.
  if (panelVisible && guiPanel) guiPanel->alpha = std::min(255, guiPanel->alpha + TruncateToInt(dt * 255 * 0.02f));

  current = CurrentRecord();
  if (current && current->IsCloseUp()) {
    const float w = 2 * s;
    if (zoomingOut) {
      zoomProgress -= w;
      // The close-up opens or closes at 2 a second, half a second in full. The zoom stops at
      // 0.005, not 0, and the parent screen is entered there.
      if (zoomProgress <= 0.005f) {
        zoomProgress = 0.005f;
        if (zoomLeaving) {
          ChangeScreen(ParentScreen(currentScreen));
          zoomLeaving = false;
        }
      }
    } else {
      zoomProgress = std::min(1.0f, zoomProgress + w);
    }
  } else {
    // A leave request must not survive into the next close-up, which would then close by itself.
    zoomLeaving = false;
  }

  if (fadeRequested || pendingScreen != -1) {
    if (blackAlpha < 255) {
      blackAlpha += FadeSpeed(app, 0.03f) * dt * 255;
      // The screen changes under full black, where the switch can't be seen. The test for less
      // than 255 above keeps the change from running again while the black stays.
      if (blackAlpha >= 255) {
        blackAlpha = 255;
        if (pendingScreen != -1) ChangeScreen(pendingScreen);
      }
    }
  } else if (blackAlpha > 0) {
    blackAlpha = std::max(0.0f, blackAlpha - FadeSpeed(app, 0.02f) * dt * 255);
  }

  if (freezeTime > 0) freezeTime = std::max(0.0f, freezeTime - s);
  if (inventoryScene) inventoryScene->Update(dt);

  if (!modal) {
    playClock += s;
    current = CurrentRecord();
    if (current && current->scene) {
      current->scene->Update(dt);
      // A close-up skips "globalupdate" here because its parent scene, updated below, receives it
      // instead.
      if (!current->IsCloseUp()) CallScriptFunction("globalupdate", current->scene.get(), nullptr);
    }
    current = CurrentRecord();
    ScreenRecord* parent = current && current->IsCloseUp() ? screens.At(ParentScreen(currentScreen)) : nullptr;
    if (parent && parent->scene) {
      parent->scene->Update(dt);
      CallScriptFunction("globalupdate", parent->scene.get(), nullptr);
    }
  }

  UpdateHover();

  current = CurrentRecord();
  // The puzzle is updated outside the modal test, so it also runs while a dialog is open.
  if (current && current->puzzle) current->puzzle->Update(dt);
}

// Fires MOUSEIN and MOUSEOUT when an item's state changes, then picks the cursor. When it returns
// early, the items' mouseInside flags and the cursor keep their last values.
void ScreenSelect::UpdateHover() {
  ScreenRecord* current = CurrentRecord();
  if (!current || !current->scene || !player || DialogModal::IsModalOpen() || playClock <= 0.01f || inputLocked ||
      player->mIntro)
    return;
  KelFile& scene = *current->scene;
  // An index outside the scene's objects, such as -1, counts as nothing hovered.
  KelObject* hovered = hoveredObject >= 0 && hoveredObject < static_cast<int>(scene.objects.size())
                           ? scene.objects[hoveredObject].get()
                           : nullptr;
  auto inside = [&](const Player::Item& item) {
    // A disabled object is never inside, so disabling one under the mouse causes its MOUSEOUT. A
    // back-navigation item follows the backNavigation flag instead of an object.
    return (hovered && item.sceneObject == hovered && !hovered->IsDisabled()) ||
           (item.backNavigation && backNavigation);
  };
  for (size_t i = current->items.size(); i-- > 0;) {
    Player::Item& item = current->items[i];
    const bool in = inside(item);
    if (in && !item.mouseInside) {
      item.mouseInside = true;
      RunItemAction(*player, item, "MOUSEIN");
    } else if (!in && item.mouseInside) {
      item.mouseInside = false;
      RunItemAction(*player, item, "MOUSEOUT");
    }
  }
  // With an item held, the cursor and the blink timers below are left alone.
  if (heldItem) return;

  KelFile* cursors = app ? app->GetScene("cursors") : nullptr;
  KelObject* magnify = cursors ? cursors->GetObject("magnify") : nullptr;
  KelObject* hand = cursors ? cursors->GetObject("hand") : nullptr;
  const int difficulty = player->mMainMenu ? player->mMainMenu->currentProfile.mDifficulty : 0;
  KelObject* chosen = nullptr;
  bool top = false;
  for (size_t i = current->items.size(); i-- > 0;) {
    const Player::Item& item = current->items[i];
    KelObject* shape = item.cursorShape;
    if (!shape || !inside(item)) continue;
    KelObject* before = chosen;
    // Items are visited from last to first. The first match wins over plain ones, a
    // back-navigation item replaces a plain choice, and a top item replaces whatever was chosen,
    // even an earlier top one.
    if (!top && item.backNavigation && backNavigation) {
      chosen = shape;
    } else if (!chosen || item.top) {
      chosen = shape;
      top = item.top;
    }
    // In the hardest game the items with a tip keep their secret.
    if (difficulty == 2 && item.tip && chosen == magnify) chosen = before;
  }
  if (freezeTime > 0) chosen = nullptr;
  if (TruncateToInt(GetScriptNumber("PARAM_6")) == 0 && (chosen == magnify || chosen == hand)) chosen = nullptr;
  cursorObject = chosen;

  for (Player::Item& item : current->items) {
    KelObject* object = item.sceneObject;
    // An expired blink timer is started again, so the blinking repeats while the object is
    // enabled.
    if (object && object->blink && object->blinkTimer <= 0 && !object->IsDisabled()) object->blinkTimer = 0.1f;
  }
}

}  // namespace Engine
