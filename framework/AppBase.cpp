/*
 * Ties the application's lifetime to its window, sound and per-user state. The constructor builds
 * the managers and publishes the object through the global TheApp, which the destructor withdraws.
 * Focus and volume changes are passed on to the music and sound managers. A change of window mode
 * ends in OnWindowResized, which brings the size globals, the members and the renderer's target
 * into step.
 */
#include "framework/AppBase.h"

#include <SDL.h>

#include "framework/FrameLoop.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Log.h"
#include "framework/ResourceManager.h"
#include "framework/SDLMixerMusicInterface.h"
#include "framework/SDLMixerSoundManager.h"
#include "framework/WidgetManager.h"

namespace Engine {

namespace {
const char* const kOrganisation = "Brisk Heron Works";
}

AppBase::AppBase()
    : widgetManager(new WidgetManager),
      resourceManager(new ResourceManager),
      musicInterface(new SDLMixerMusicInterface(0)),
      soundManager(new SDLMixerSoundManager) {
  TheApp = this;
}

AppBase::~AppBase() {
  // TheApp stays set until all four managers are gone, and is cleared only if it still points to
  // this object.
  widgetManager.reset();
  resourceManager.reset();
  musicInterface.reset();
  soundManager.reset();
  if (TheApp == this) TheApp = nullptr;
}

void AppBase::Shutdown() { quit = true; }

// Music is paused and can resume; GotFocus does not bring back the released sound channels.
void AppBase::LostFocus() {
  musicInterface->PauseMusic();
  soundManager->ReleaseChannels();
}

void AppBase::GotFocus() { musicInterface->ResumeMusic(); }

std::string AppBase::GetUserFolder() const {
  char* path = SDL_GetPrefPath(kOrganisation, productName.c_str());
  if (!path) {
    // Each call tries again after a failure, but the flag lets only the first one log. Callers
    // must take an empty result as having no folder.
    if (!userFolderFailureLogged_) {
      userFolderFailureLogged_ = true;
      LogError("The per-user folder for %s cannot be made (%s): the game saves nothing", productName.c_str(),
               SDL_GetError());
    }
    return std::string();
  }
  std::string result(path);
  SDL_free(path);
  return result;
}

std::string AppBase::GetString(const std::string& key) const {
  for (const auto& entry : stringTable)
    if (entry.first == key) return entry.second;
  // A missing key and an empty value look the same to the caller.
  return std::string();
}

void AppBase::SetString(const std::string& key, const std::string& value) {
  for (auto& entry : stringTable)
    if (entry.first == key) {
      entry.second = value;
      return;
    }
  stringTable.emplace_back(key, value);
}

void AppBase::SetMusicVolume(float volume) {
  musicVolume = volume;
  musicInterface->SetVolume(volume);
}

void AppBase::SetSfxVolume(float volume) {
  sfxVolume = volume;
  soundManager->SetVolume(volume);
}

Rect FitWindowToDisplay(int logicalWidth, int logicalHeight, int displayWidth, int displayHeight) {
  int w = logicalWidth, h = logicalHeight;
  if (w > displayWidth - 100) {
    // Height is scaled before w is overwritten, since the ratio needs the old width. A 1366x768
    // picture on a 1366x768 display becomes 1266x711 here, then 1189x668 below, placed at 89,50.
    h = (displayWidth - 100) * h / w;
    w = displayWidth - 100;
  }
  if (h > displayHeight - 100) {
    w = (displayHeight - 100) * w / h;
    h = displayHeight - 100;
  }
  return Rect(displayWidth / 2 - w / 2, displayHeight / 2 - h / 2, w, h);
}

void AppBase::SetWindowed(bool windowedMode) {
  windowed = windowedMode;
  // The choice is kept even before a window exists.
  if (!MainWindow) return;
  SDL_Rect display;
  const bool haveDisplay = SDL_GetDisplayBounds(0, &display) == 0;
  if (!windowed && haveDisplay && !(SDL_GetWindowFlags(MainWindow) & SDL_WINDOW_FULLSCREEN)) {
    // Full screen on the desktop is the window manager's to give: without
    // one the window keeps its size, while SDL reports it as large as the
    // display and the picture and the clicks are scaled for that. Made as
    // large as the display first, the window is what SDL says it is.
    SDL_SetWindowPosition(MainWindow, display.x, display.y);
    SDL_SetWindowSize(MainWindow, display.w, display.h);
  }
  SDL_SetWindowFullscreen(MainWindow, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!haveDisplay) {
    SDL_Log("SDL_GetDisplayBounds failed: %s", SDL_GetError());
    return;
  }
  if (windowed) {
    Rect r = FitWindowToDisplay(logicalWidth, logicalHeight, display.w, display.h);
    SDL_SetWindowPosition(MainWindow, r.x, r.y);
    SDL_SetWindowSize(MainWindow, r.width, r.height);
  }
  int w = 0, h = 0;
  // The size is read back because the window manager may not grant what was asked for.
  SDL_GetWindowSize(MainWindow, &w, &h);
  OnWindowResized(w, h);
}

void AppBase::OnWindowResized(int width, int height) {
  WindowWidth = width;
  WindowHeight = height;
  windowWidth = width;
  windowHeight = height;
  if (MainGraphics) MainGraphics->SetTargetSize(width, height);
}

bool AppBase::RunOneFrame() { return RunFrame(); }

void ShowSystemCursor(bool on) { SDL_ShowCursor(on ? 1 : 0); }

}  // namespace Engine
