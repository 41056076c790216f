// The game's application object: configuration from the variable files and
// the settings store, the script state, the caches of images and scenes
// (each loaded once by name and owned here), sounds by name, the root widget,
// and the orderly shutdown. Reached through TheGame().
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/AppBase.h"

namespace Engine {

class Board;
class Image;
class KelEffectsLibrary;
class KelFile;
class KelObject;
class SoundScheme;

class GameApp : public AppBase {
 public:
  GameApp();
  ~GameApp() override;

  void Init() override;
  void Shutdown() override;
  void LostFocus() override;
  void GotFocus() override;
  virtual void AltEnter();
  virtual void LoadingStep();

  // The files of the working folder without which no game can start: its
  // variables and its title screen. Empty when both are there.
  static std::vector<std::string> MissingStartFiles();

  // Reads "variables"/"string" name-val pairs into the string table; later
  // files override earlier values. False when the file does not load.
  bool LoadVariables(const std::string& path);
  void LoadResourceList();
  void CreateBoard();

  // The image cached under this name (case ignored), else a new lookup that
  // is cached when found; null when there is no such picture, which is logged
  // once for each name.
  Image* GetImage(const std::string& name);
  // The same without the log line, for pictures a game may leave out.
  Image* FindImage(const std::string& name);
  // The scene of that name, loaded once; the shared empty scene "null" when it
  // cannot be loaded or is asked for while it is being built. Never null.
  KelFile* GetScene(const std::string& name);
  // The shared empty scene and its dummy object, created on first need.
  KelFile* GetNullScene();
  // The object of the null scene that stands for every object a lookup does
  // not find: far below the screen (y 10000), number -1, never in a list.
  KelObject* GetDummyObject();

  // Plays "sounds/" + the lower-cased name at a random volume between the two
  // bounds; with stop, stops and forgets it. Names under "voiceovers/" take
  // the voice volume.
  bool PlaySound(const std::string& name, float lowest, float highest, bool stop, bool loop);
  void StopAllSounds();
  bool SaveSettings();

  KelEffectsLibrary* particleLibrary = nullptr;            // owned; created on first use by the effects
  std::vector<KelFile*> sceneCache;                        // owned
  std::vector<std::pair<std::string, Image*>> imageCache;  // owned
  Board* board = nullptr;                                  // owned
  SoundScheme* soundScheme = nullptr;                      // owned
  float environmentVolume = 0.75f;
  float voiceVolume = 0.75f;
  float currentMusicVolume = 0.75f;
  float currentSoundVolume = 0.75f;
  std::vector<std::string> playingNames;
  std::vector<int> playingIds;

  // Builds a scene; the tests replace it to watch the cache.
  std::function<std::unique_ptr<KelFile>(const std::string& name)> sceneFactory;

 private:
  void DestroyCaches();
  // The image cached under the name (case ignored), else the base's lookup,
  // cached when found.
  Image* CachedImage(const std::string& name, Image* (AppBase::*lookUp)(const std::string&));

  KelFile* nullScene_ = nullptr;
  KelObject* dummyObject_ = nullptr;
  std::set<std::string> scenesUnderConstruction_;
  bool shutdownDone_ = false;
};

// The one game application (null before it is constructed and after it is gone).
GameApp* TheGame();

}  // namespace Engine
