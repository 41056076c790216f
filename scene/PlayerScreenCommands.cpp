// The commands that change screens and their properties, start and control
// videos, play sounds, attach visual effects, talk to a running mini-game,
// create one, and leave the game.
#include "app/Board.h"
#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/MainMenu.h"
#include "framework/FileLayer.h"
#include "scene/CommandValues.h"
#include "scene/KelFile.h"
#include "scene/KelFx.h"
#include "scene/KelParticleManager.h"
#include "scene/Player.h"
#include "scene/PuzzleFactory.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {
// The two halves of "object,parameter"; the whole text and "" without a ','.
void SplitAtComma(const std::string& text, std::string& first, std::string& second) {
  // Only the first comma splits: "lamp,glow,2" gives "lamp" and "glow,2".
  size_t comma = text.find(',');
  first = text.substr(0, comma);
  second = comma == std::string::npos ? std::string() : text.substr(comma + 1);
}
}  // namespace

// Most property commands act on owner, the screen record found for the item, and do nothing
// without one. As in RunItemCommand, handled tells whether the code is known; the return value is
// separate, and 86, 88 and 89 return false although they are handled.
bool Player::RunScreenCommand(int code, const std::string& argument, KelObject* self, KelObject*, Item* item,
                              bool quiet, bool& handled) {
  handled = true;
  ScreenSelect* screens = mScreenSelect.get();
  ScreenRecord* owner = OwnerRecord(item);
  switch (code) {
    case 41: {
      // Quiet runs skip the shake. SaveState runs the waiting commands quietly, so saving does not
      // start one.
      if (quiet) return true;
      KelFile* scene = nullptr;
      if (argument.empty()) {
        scene = owner ? owner->scene.get() : nullptr;
      } else if (screens) {
        // The search goes on past a record of that name that has no scene, because the loop ends
        // only once a scene is found.
        for (int s = 0; s < screens->screens.Count() && !scene; ++s)
          if (EqualsIgnoreCase(screens->screens.At(s)->name, argument) == 0)
            scene = screens->screens.At(s)->scene.get();
      }
      if (scene) {
        // Shakes add up: two commands from rest make 0.6.
        scene->quakeAmount += 0.3f;
        scene->quakeOriginX = scene->offsetX;
        scene->quakeOriginY = scene->offsetY;
      }
      return true;
    }
    case 42:
      if (owner) owner->fade = IntValue(argument) > 0;
      return true;
    case 43:
      if (owner) owner->teleport = IntValue(argument) > 0;
      return true;
    case 57:
      RunNav(argument, item, quiet);
      return true;
    case 58: {
      if (quiet) return true;
      if (!mApp) return false;
      // "!rain" plays "rain" as a loop; the mark is cut off before the name is passed on.
      const bool loop = !argument.empty() && argument[0] == '!';
      return mApp->PlaySound(loop ? argument.substr(1) : argument, 1.0f, 1.0f, false, loop);
    }
    case 59:
      if (mApp) mApp->PlaySound(argument, 0.0f, 1.0f, true, false);
      return true;
    case 60:
      if (screens && mApp) {
        // A number above zero shows "gui_panel". Anything else is taken as a scene name, and the
        // panel becomes visible only if that scene is loaded, so "0" hides it unless a scene of
        // that name is.
        screens->panelVisible = IntValue(argument) > 0;
        if (screens->panelVisible) {
          screens->guiPanel = mApp->GetScene("gui_panel");
        } else {
          screens->guiPanel = mApp->GetScene(argument);
          if (screens->guiPanel->loaded) screens->panelVisible = true;
        }
      }
      return true;
    case 61:
      if (screens) screens->fadeRequested = IntValue(argument) > 0;
      return true;
    case 71:
      if (owner && screens) {
        if (owner->scene) {
          owner->scene->width = 640;
          owner->scene->height = 480;
        }
        // The parent's name is kept even when no such screen exists. The inherited values are
        // copied once, here, so later changes to the parent do not reach this screen.
        owner->parent = ToUpper(argument);
        if (ScreenRecord* parent = screens->screens.At(screens->screens.IndexOfName(owner->parent))) {
          owner->inheritedByte = parent->inheritedByte;
          owner->inheritedInt = parent->inheritedInt;
        }
      }
      return true;
    case 80:
      if (mApp) mApp->SetString("SUBTITLE", "");
      // The running video is retired before mIntro is replaced. LoadState builds the saved
      // cut-scene with the same flags, so keep the two in step.
      RetireVideo();
      mIntro = std::make_unique<Intro>(argument, true, false, false, true);
      if (mApp) mApp->StopAllSounds();
      return true;
    case 81:
      if (mApp && mApp->board) mApp->board->SetCursor("cursor");
      if (screens) {
        // A close-up still zooming out is finished first by going straight to its parent;
        // otherwise the leaving would still be pending when the video starts.
        if (screens->zoomLeaving) {
          ScreenRecord* current = screens->CurrentRecord();
          screens->ChangeScreen(current ? screens->screens.IndexOfName(current->parent) : -1);
          screens->zoomLeaving = false;
        }
        screens->SetBlackBarText("");
      }
      // A video already present is reused and set to full fade; the "_init" event of "introgui"
      // runs only when a new one is made.
      if (mIntro) {
        mIntro->Open(argument);
        mIntro->fade = 1.0f;
      } else {
        mIntro = std::make_unique<Intro>(argument, true, true, false, true);
        if (mApp) mApp->GetScene("introgui")->CallEvent("_init", nullptr, false, KelObject::kMemoNone);
      }
      return true;
    case 83:
      if (mIntro) mIntro->Stop();
      return true;
    case 84:
      // Acts only on the current video; without one the speed is not remembered.
      if (mIntro) mIntro->speedMultiplier = ParseTimeValue(argument);
      return true;
    case 86:
      if (mMainMenu) {
        // The return to the menu is requested for any argument; only a number above zero asks for
        // a restart as well.
        if (IntValue(argument) > 0) mMainMenu->currentProfile.bRestart = true;
        mMainMenu->returnRequest = true;
      }
      return false;
    case 88:
      return false;
    case 89:
      if (mApp) mApp->Shutdown();
      return false;
    case 90:
      RunPuzzle(argument, item);
      return true;
    case 91:
      RunCmd(argument, self, item);
      return true;
    case 107:
      RunFx(argument, self, item);
      return true;
    default:
      handled = false;
      return true;
  }
}

// Turns a screen name, "PARENT" or "PREV" into an index and changes to it. A real screen with one
// of those names wins over the special meaning. The request is dropped while another navigation or
// a zoom-out is under way, so actions set off by the change can't navigate from inside it.
void Player::RunNav(const std::string& argument, Item* item, bool quiet) {
  ScreenSelect* screens = mScreenSelect.get();
  if (!screens || bNavigating || screens->zoomLeaving) return;
  const std::string wanted = ToUpper(argument);
  int target = screens->screens.IndexOfName(wanted);
  if (target == -1 && wanted == "PARENT") {
    if (ScreenRecord* current = screens->CurrentRecord()) target = screens->screens.IndexOfName(current->parent);
  }
  // Unknown names leave here, before bNavigating is set. "PREV" goes on with -1 and becomes the
  // last full screen below.
  if (target == -1 && wanted != "PREV") return;
  bNavigating = true;
  ScreenRecord* owner = OwnerRecord(item);
  // The zoom starts from the item's object, except when the item belongs to a close-up, where the
  // earlier origin is kept.
  if (item && item->sceneObject && !(owner && owner->IsCloseUp())) {
    const KelObject* object = item->sceneObject;
    screens->zoomOriginX = static_cast<int>(object->x + object->scene->offsetX);
    screens->zoomOriginY = static_cast<int>(object->y + object->scene->offsetY);
  }
  if (target == -1) target = screens->lastFullScreen;
  // Going to the screen already shown does nothing, unless the run is quiet: then it is entered
  // again.
  if (target != screens->currentScreen || quiet) {
    screens->ChangeScreen(target);
    // A quiet navigation does not wait for a close-up's zoom-out.
    if (quiet && screens->zoomLeaving) {
      ScreenRecord* current = screens->CurrentRecord();
      screens->ChangeScreen(current ? screens->screens.IndexOfName(current->parent) : -1);
      screens->zoomLeaving = false;
    }
  }
  // Each path after the flag is set must come through here; a return in between would block all
  // later navigation.
  bNavigating = false;
}

// Offers one text to several listeners. For "lamp,on" the calling object's effect gets the whole
// text, effects on the owner scene's objects named "lamp" get "on", and the mini-game and the menu
// get the whole text again.
void Player::RunCmd(const std::string& argument, KelObject* self, Item* item) {
  if (self && self->fx) self->fx->SetParam(argument);
  std::string objectName, parameter;
  // Only the text to be split is cut to 127 characters; the other listeners get it in full.
  SplitAtComma(argument.substr(0, 127), objectName, parameter);
  ScreenRecord* owner = OwnerRecord(item);
  if (owner && owner->scene) {
    for (const std::unique_ptr<KelObject>& object : owner->scene->objects)
      if (object->fx && EqualsIgnoreCase(object->name, objectName) == 0) object->fx->SetParam(parameter);
    if (owner->puzzle) owner->puzzle->OnScriptEvent(argument.c_str(), "");
  }
  if (mMainMenu) mMainMenu->OnScriptEvent(argument.c_str(), "");
}

// Handles the screen-wide names first, then the calling object, then objects named before the
// comma. Passing the calling object does not end the command unless the argument is "NULL".
void Player::RunFx(const std::string& argument, KelObject* self, Item* item) {
  if (EqualsIgnoreCase(argument, "page_effect") == 0) return;
  if (EqualsIgnoreCase(argument, "black_screen") == 0 || EqualsIgnoreCase(argument, "clear_black_screen") == 0) {
    if (mScreenSelect) mScreenSelect->blackAlpha = EqualsIgnoreCase(argument, "black_screen") == 0 ? 255.0f : 0.0f;
    return;
  }
  std::string objectName, effectName;
  SplitAtComma(argument.substr(0, 127), objectName, effectName);
  const bool removing = EqualsIgnoreCase(effectName, "NULL") == 0;
  if (self) {
    // A bare "NULL" strips the calling object of both kinds of effect; "lamp,NULL" is meant for
    // the named objects further down.
    if (EqualsIgnoreCase(argument, "NULL") == 0) {
      self->particleManager.reset();
      self->particleEffect = nullptr;
      self->fx.reset();
      return;
    }
    // An effect already running is kept, so a second command does not replace it. The whole
    // argument is the effect's name here.
    if (!self->particleManager && !self->fx) self->fx = CreateFx(self, argument);
  }
  ScreenRecord* owner = OwnerRecord(item);
  if (!owner || !owner->scene) return;
  for (const std::unique_ptr<KelObject>& object : owner->scene->objects) {
    if (EqualsIgnoreCase(object->name, objectName) != 0) continue;
    if (object->particleManager) {
      if (removing) object->particleManager.reset();
      object->particleEffect = nullptr;
    }
    if (object->fx) {
      if (removing) object->fx.reset();
    } else {
      object->fx = CreateFx(object.get(), effectName);
    }
  }
}

void Player::RunPuzzle(const std::string& argument, Item* item) {
  ScreenRecord* owner = OwnerRecord(item);
  // A screen holds one mini-game at a time: while it has one, further commands are ignored. If
  // creation gives null, the place stays free for another try.
  if (!owner || !owner->scene || owner->puzzle) return;
  owner->puzzle = CreatePuzzle(argument, owner->scene.get(), this);
  if (owner->puzzle) owner->puzzle->name = argument;
}

// What the scene's drawing does for a video object that has no player yet.
void Player::CreateObjectVideo(KelObject& object) {
  // Drops the first six characters of the object's name: "abcdefgh" gives "gh", and a name of six
  // or fewer gives an empty one.
  const std::string videoName = object.name.size() > 6 ? object.name.substr(6) : std::string();
  object.video = std::make_unique<Intro>(videoName, false, true, false, false);
  object.video->fadeOut = false;
  object.video->fadeIn = false;
  object.video->loop = true;
}

}  // namespace Engine
