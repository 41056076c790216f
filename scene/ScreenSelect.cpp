// Screens, their finders and the screen change with its events, actions,
// fades, zoom transitions, image unloading and the automatic save.
#include "scene/ScreenSelect.h"

#include <climits>

#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/MainMenu.h"
#include "app/ScriptBridge.h"
#include "app/SoundScheme.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Image.h"
#include "scene/KelFile.h"

namespace Engine {

namespace {

// Command codes, comparable with ScriptCommand::code; 21 is also what StartGame runs for CEBUILD.
constexpr int kSetFlag = 21;
constexpr int kSfx = 58;

// The number of pixels of a picture that is in memory; 0 for one that is not.
long long LoadedPixels(Image* image) {
  // A picture counts as loaded when either its pixels or its texture is present.
  if (!image || (image->pixels.empty() && !image->texture)) return 0;
  // Widened before the multiplication, so that a large picture does not overflow int.
  return static_cast<long long>(image->width) * image->height;
}

long long ScenePixels(KelFile& scene, bool withSubScenes) {
  long long sum = LoadedPixels(scene.background.get()) + LoadedPixels(scene.atlas.get());
  for (const std::unique_ptr<KelObject>& object : scene.objects) {
    if (withSubScenes && object->subScene)
      sum += LoadedPixels(object->subScene->background.get()) + LoadedPixels(object->subScene->atlas.get());
    sum += LoadedPixels(object->ownImage.get());
  }
  return sum;
}

void Release(Image* image) {
  if (image) image->ReleaseTexture();
}

// A video that has not been stopped and has not ended.
bool Playing(const Intro& video) { return !video.IsDone() && !video.finishing; }

}  // namespace

ScreenSelect::ScreenSelect(GameApp* application, Player* owner)
    : CEventListener(kScreenSelect, nullptr), app(application), player(owner) {
  // Without an app the panels stay unset; FireEvent and the app checks further down allow for
  // that.
  if (!app) return;
  guiPanel = app->GetScene("gui_panel");
  FireEvent(guiPanel, "_enter", true);
  frameScene = app->GetScene("frame_big");
  plumeImage.reset(static_cast<AppBase*>(app)->FindImage("Data/Images/plume"));
}

// The plume first, then every record with its scene and mini-game.
ScreenSelect::~ScreenSelect() {
  plumeImage.reset();
  retiredVideos_.clear();
}

// A scene that does not load returns null and leaves the table unchanged. The name is upper-cased
// because IndexOfName compares exactly; the parent's name is stored as given.
ScreenRecord* ScreenSelect::AddScreen(const std::string& screenName, const std::string& parentName) {
  auto scene = std::make_unique<KelFile>(app, screenName, false);
  if (!scene->loaded) return nullptr;
  auto record = std::make_unique<ScreenRecord>(ToUpper(screenName), parentName);
  record->scene = std::move(scene);
  return &screens.Append(std::move(record));
}

bool ScreenSelect::IsCloseUp(int index) const {
  const ScreenRecord* record = screens.At(index);
  return record && record->IsCloseUp();
}

// Gives -1 for a full screen or an index outside the table. A close-up whose parent is not found
// falls back on lastFullScreen, unless that is the close-up itself.
int ScreenSelect::ParentScreen(int index) const {
  const ScreenRecord* record = screens.At(index);
  if (!record || !record->IsCloseUp()) return -1;
  int parent = screens.IndexOfName(record->parent);
  // A parent that names no screen would leave the close-up with nothing to
  // go back to and nothing behind it.
  if (parent == -1 && lastFullScreen != index) parent = lastFullScreen;
  return screens.At(parent) ? parent : -1;
}

// A null scene is ignored, so callers pass scenes unchecked. The fallback flag is handed to
// CallEvent inverted.
void ScreenSelect::FireEvent(KelFile* scene, const std::string& event, bool actionFallback) {
  if (scene) scene->CallEvent(event, nullptr, !actionFallback, KelObject::kMemoNone);
}

// Does nothing when the screen has no INIT item or the item has no action of that name, so a
// screen needs neither.
void ScreenSelect::RunInitAction(ScreenRecord* record, const std::string& actionName, bool quiet) {
  if (!record || !player) return;
  Player::Item* init = player->FindItem("INIT", record);
  if (!init) return;
  int action = init->FindActionByName(actionName);
  if (action < 0) return;
  // A copy: the commands may change the item's actions while they run.
  const std::vector<ScriptCommand> commands = init->actions[static_cast<size_t>(action)].commands;
  player->RunCommandList(commands, init, quiet);
}

// The text is stored before the event, so that a handler of "_bbt" finds the new one.
void ScreenSelect::SetBlackBarText(const std::string& text) {
  if (app) app->SetString("BLACKBARTEXT", text);
  FireEvent(guiPanel, "_bbt", true);
}

// Takes over the video instead of deleting it. The object it came from is left with a null
// pointer, which later sweeps skip.
void ScreenSelect::RetireVideo(std::unique_ptr<Intro> video) {
  if (video) retiredVideos_.push_back(std::move(video));
}

// Stop is followed by a Tick of 0, here and wherever this class ends a video. Nothing is stopped
// while a save is running.
void ScreenSelect::FinishPlayerVideo() {
  if (saving || !player || !player->mIntro || !Playing(*player->mIntro)) return;
  ScreenRecord* current = CurrentRecord();
  player->mIntro->Stop();
  player->mIntro->Tick(0, this, current ? current->scene.get() : nullptr);
}

// Goes through every screen, not just the one being left. A video without a clip or with a paused
// one is retired without being stopped.
void ScreenSelect::StopSceneVideos() {
  if (saving) return;
  for (int s = 0; s < screens.Count(); ++s) {
    KelFile* scene = screens.At(s)->scene.get();
    if (!scene) continue;
    for (const std::unique_ptr<KelObject>& object : scene->objects) {
      if (!object->video) continue;
      if (object->video->HasClip() && !object->video->IsClipPaused()) {
        object->video->Stop();
        object->video->Tick(0, this, scene);
      }
      RetireVideo(std::move(object->video));
    }
  }
}

// Each pixel counts 4, so a 1024 by 768 picture adds 3145728. The sum is kept in 64 bits and
// capped at INT_MAX for the script variable.
void ScreenSelect::ReportMemory() {
  long long sum = 0;
  for (int s = 0; s < screens.Count(); ++s)
    if (KelFile* scene = screens.At(s)->scene.get()) sum += 4 * ScenePixels(*scene, true);
  SetScriptNumber("screensmemory", sum > INT_MAX ? INT_MAX : static_cast<int>(sum));
}

// Releases the pictures but keeps the scene and its objects; imagesPending marks them as missing.
// A memory of 0 also stops the screen's ageing in ChangeScreen.
void ScreenSelect::UnloadScreen(ScreenRecord& record) {
  KelFile* scene = record.scene.get();
  if (!scene) return;
  Release(scene->background.get());
  Release(scene->atlas.get());
  for (const std::unique_ptr<KelObject>& object : scene->objects) {
    if (KelFile* sub = object->subScene) {
      Release(sub->background.get());
      Release(sub->atlas.get());
      sub->imagesPending = true;
    }
    Release(object->ownImage.get());
  }
  scene->imagesPending = true;
  record.memory = 0;
}

// Moves from the current screen to screen a. A call may return early to let a fade or a zoom-out
// play, with currentScreen unchanged; a further call for the same screen then completes the
// change. The completed change runs the leave steps, switches the index, runs the enter steps and
// may save.
void ScreenSelect::ChangeScreen(int a) {
  const int cur = currentScreen;
  hoveredObject = -1;
  if (inventoryScene)
    for (const std::unique_ptr<KelObject>& object : inventoryScene->objects) object->hint = false;
  ScreenRecord* target = screens.At(a);
  if (!target) return;
  // Before the first change there is no screen to leave: every step about
  // the screen being left is skipped.
  ScreenRecord* leaving = screens.At(cur);
  const bool zoomA = target->IsCloseUp();
  const bool zoomCur = leaving && leaving->IsCloseUp();
  const bool fullToFull = leaving && a != cur && !zoomA && !zoomCur;

  // From screen 0 to 3, the first call stores pendingScreen = 3 and returns while the picture is
  // not yet black. The next call finds it set, clears it and goes on.
  if (fullToFull && target->fade && leaving->fade) {
    if (pendingScreen == -1 && blackAlpha < 255) {
      pendingScreen = a;
      return;
    }
    pendingScreen = -1;
  }

  // Reported before the unloading, so the number includes the pictures released just below.
  ReportMemory();
  // Only the screens being left and entered keep their pictures: going from 0 to 3 among five
  // unloads 1, 2 and 4. Close-up changes unload nothing, as the full screen behind is still
  // needed.
  if (fullToFull)
    for (int j = 0; j < screens.Count(); ++j)
      if (j != a && j != cur) UnloadScreen(*screens.At(j));

  const int parentOfCur = ParentScreen(cur);
  // This way out of a close-up has no zoom-out. A zoomLeaving left set would make a later return
  // to a parent skip its zoom.
  if (leaving && a != cur && zoomCur && a != parentOfCur) {
    zoomLeaving = false;
    SetBlackBarText("");
  }

  ViewPanX = 0;
  ViewPanY = 0;
  ViewZoom = 1.0f;

  if (leaving && leaving->scene) leaving->memory = static_cast<int>(ScenePixels(*leaving->scene, false));

  // Sound commands with a timeLeft of 0.5 or less are left to run.
  if (player) {
    // Marked as run rather than erased: the Player's update may be walking
    // the list by index right now (a delayed command can change the screen),
    // and it sweeps the entries that ran.
    for (Player::TimedCommand& entry : player->mTimedCommands)
      if (entry.command.code == kSfx && entry.timeLeft > 0.5f) entry.ran = true;
  }

  if (app) app->SetString("BLACKBARTEXT", "");
  FireEvent(guiPanel, "_bbt", true);

  if (leaving && a != cur) {
    if (!zoomA && !zoomCur) {
      StopSceneVideos();
    } else if (a == parentOfCur && !zoomLeaving) {
      // The first call towards the parent only starts the zoom-out. zoomLeaving lets the next call
      // past this branch to the real leave steps.
      zoomingOut = true;
      if (app) app->SetString("BLACKBARTEXT", "");
      FireEvent(guiPanel, "_bbt", true);
      zoomLeaving = true;
      FireEvent(leaving->scene.get(), "_leaving", false);
      return;
    }
  }

  // The leave steps run before currentScreen and the script's "screen" change, so their scripts
  // still see the old screen as current.
  if (leaving) {
    RunInitAction(leaving, "LEAVE", true);
    FireEvent(guiPanel, "_leave", true);
    FireEvent(leaving->scene.get(), "_leave", false);
    if (app && app->soundScheme) {
      if (zoomCur) app->soundScheme->OnEvent("leave", ToLower(leaving->parent));
      if (leaving->scene) app->soundScheme->OnEvent("leave", ToLower(leaving->scene->name));
    }
  }

  // A video the story starts before its first screen (the intro) plays on
  // over that screen.
  if (leaving && !saving && player && player->mIntro && Playing(*player->mIntro)) {
    player->mIntro->Stop();
    player->mIntro->Tick(0, this, leaving ? leaving->scene.get() : nullptr);
  }

  // A change to the same screen does not pass through StopSceneVideos, so its running videos are
  // ended here.
  if (leaving && !zoomCur && !zoomA && leaving->scene) {
    for (const std::unique_ptr<KelObject>& object : leaving->scene->objects) {
      if (!object->video || !object->video->HasClip() || !object->video->firstFrameShown) continue;
      object->video->Stop();
      object->video->Tick(0, this, leaving->scene.get());
      RetireVideo(std::move(object->video));
    }
  }

  if (leaving) {
    // Left alone when leaving a close-up, so it keeps naming the full screen behind; ParentScreen
    // relies on that.
    if (!zoomCur) lastFullScreen = cur;
    // Releases a drag the mini-game may be in the middle of.
    if (lastFullScreen != -1 && leaving->puzzle) leaving->puzzle->MouseUp(mouseX, mouseY, 0);
  }

  // Also on a change to the same screen: it comes back from black.
  if (leaving && !zoomA && !zoomCur && target->fade && leaving->fade) blackAlpha = 255;

  // Both names are set before the enter steps, whose scripts may read them.
  if (leaving) SetScriptString("prevscreen", leaving->name);
  currentScreen = a;
  SetScriptString("screen", target->name);

  // The target restarts and ends the loop at 1, while other screens with pictures counted grow by
  // one: a screen at 1 becomes 2.
  target->age = 0;
  for (int j = 0; j < screens.Count(); ++j)
    if (screens.At(j)->memory != 0 || j == a) ++screens.At(j)->age;

  KelFile* scene = target->scene.get();
  if (scene) scene->ClearHints();
  if (zoomA) {
    zoomingOut = false;
    zoomProgress = 0.005f;
    if (app) app->PlaySound("gui/zoomin", 1.0f, 1.0f, false, false);
  }
  if (scene) {
    scene->backNavigationHint = false;
    for (const std::unique_ptr<KelObject>& object : scene->objects) object->hint = false;
  }
  if (player) player->OnScriptEvent("updateplusitemsnow", "");

  // The mini-game is entered before the scene's "_enter" event, so the scripts that follow meet it
  // already started.
  if (target->puzzle) target->puzzle->OnEnter();
  FireEvent(scene, "_enter", false);
  if (!zoomA) CallScriptFunction("globalenter", scene, nullptr);
  RunInitAction(target, "ENTER", true);
  // Set after the enter scripts, so on a first visit to HALL they still run without HALL_VISITED.
  if (player) player->RunCommand(kSetFlag, ToUpper(target->name + "_VISITED"), nullptr, nullptr, nullptr, false);
  if (app && app->soundScheme) {
    if (zoomA) app->soundScheme->OnEvent("enter", ToLower(target->parent));
    if (scene) app->soundScheme->OnEvent("enter", ToLower(scene->name));
  }

  // Saves last, once the enter steps have made their changes. While a timed command is still
  // waiting, dirty stays set and a later change does the save.
  if (!zoomA && !zoomCur && dirty && player) {
    bool waiting = false;
    for (const Player::TimedCommand& entry : player->mTimedCommands) waiting = waiting || !entry.ran;
    if (!waiting) {
      // While this is set, the steps that stop videos do nothing, so a call back into this class
      // during the save leaves them playing.
      saving = true;
      dirty = false;
      if (player->mMainMenu) player->mMainMenu->SaveProfile(player->mMainMenu->playerName, false);
      saving = false;
    }
  }
}

}  // namespace Engine
