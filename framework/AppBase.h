// The framework's application object: logical screen, window mode, language,
// string table, master volumes, quit flag, and the objects every other part
// reaches through it (widget manager, resource manager, music and sound, the
// list of images registered by path). Exactly one exists, as the base of the
// game's application; it registers itself in TheApp.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/Rect.h"

class SDLMixerMusicInterface;
class SDLMixerSoundManager;
struct SDL_Renderer;

namespace Engine {

class Image;
class ResourceManager;
class WidgetManager;

class AppBase {
 public:
  AppBase();
  virtual ~AppBase();
  AppBase(const AppBase&) = delete;
  AppBase& operator=(const AppBase&) = delete;

  virtual void Init() {}
  virtual void Shutdown();
  virtual void LostFocus();
  virtual void GotFocus();

  // The per-user folder, ending with '/'; "" when SDL gives none (it could
  // not be made), which is logged once: nothing is then saved.
  std::string GetUserFolder() const;

  // First pair with the key (exact bytes); "" when absent.
  std::string GetString(const std::string& key) const;
  // Replaces the first pair's value, or appends the pair.
  void SetString(const std::string& key, const std::string& value);

  void SetMusicVolume(float volume);
  void SetSfxVolume(float volume);
  float GetMusicVolume() const { return musicVolume; }
  float GetSfxVolume() const { return sfxVolume; }

  // Full screen on the desktop, or a window fitted to the display; updates the
  // window size fields and the drawing context's target.
  virtual void SetWindowed(bool windowed);
  // A window size that changed later than asked (an asynchronous mode switch).
  void OnWindowResized(int width, int height);

  bool RunOneFrame();

  // Looks a picture up by path; null when there is no such file, which is
  // logged once for each path.
  Image* GetImage(const std::string& path);
  // The same without the log line, for pictures a game may leave out (the
  // numbered splash pictures, an object's picture of its own).
  Image* FindImage(const std::string& path);

  std::string language = "en";
  bool widescreen = true;
  bool customCursors = true;
  float musicVolume = 1.0f;
  float sfxVolume = 1.0f;
  SDL_Renderer* renderer = nullptr;
  bool quit = false;
  std::string productName;
  std::string title;
  int logicalWidth = 1366, logicalHeight = 768;
  int windowWidth = 1366, windowHeight = 768;
  int wideWidth = 1366, gameHeight = 768, narrowWidth = 1024;
  bool windowed = true;
  std::vector<std::pair<std::string, std::string>> stringTable;
  std::unique_ptr<WidgetManager> widgetManager;
  std::unique_ptr<ResourceManager> resourceManager;
  std::unique_ptr<SDLMixerMusicInterface> musicInterface;
  std::unique_ptr<SDLMixerSoundManager> soundManager;
  std::vector<Image*> imageList;  // not owned: an image removes itself when destroyed

 private:
  mutable bool userFolderFailureLogged_ = false;
  std::set<std::string> missingImagesLogged_;
};

// Where a window of the logical size goes on a display: shrunk to leave 100
// pixels on each axis, centred (the display's own origin is not added).
Rect FitWindowToDisplay(int logicalWidth, int logicalHeight, int displayWidth, int displayHeight);

void ShowSystemCursor(bool on);

}  // namespace Engine
