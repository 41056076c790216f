#include "app/GameApp.h"

#include <cmath>
#include <cstdlib>

#include "app/Board.h"
#include "app/GameLink.h"
#include "app/PropertyStore.h"
#include "app/ScriptBridge.h"
#include "app/SoundScheme.h"
#include "framework/FileLayer.h"
#include "framework/GameResources.h"
#include "framework/Globals.h"
#include "framework/Image.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "framework/ResourceManager.h"
#include "framework/SDLMixerSoundManager.h"
#include "framework/SoundHandle.h"
#include "framework/SystemHelpers.h"
#include "framework/WidgetManager.h"
#include "framework/Xml.h"
#include "framework/video/VideoManager.h"
#include "scene/KelEffectsLibrary.h"
#include "scene/KelFile.h"
#include "scene/StoryLink.h"

namespace Engine {

GameApp* TheGame() { return dynamic_cast<GameApp*>(TheApp); }

namespace {

// A settings number as it was saved. The store does not write 0 or false, so
// a key a whole file lacks is a saved 0; one a damaged file lacks was lost
// with the damage, and keeps its default. A value that is no number keeps
// the default too.
bool SettingsNumber(const PropertyStore& settings, const char* key, float& value) {
  auto found = settings.Numbers().find(key);
  if (found == settings.Numbers().end()) {
    if (!settings.LoadedWhole()) return false;
    value = 0;
    return true;
  }
  if (!std::isfinite(found->second)) {
    LogWarning("settings: %s is not a number; the default is used", key);
    return false;
  }
  value = found->second;
  return true;
}

// A volume from 0 to 1; anything else gives the default.
float SettingsVolume(const PropertyStore& settings, const char* key, float fallback) {
  float value = 0;
  if (!SettingsNumber(settings, key, value)) return fallback;
  if (value < 0 || value > 1) {
    LogWarning("settings: %s is %g, outside 0 to 1; the default %g is used", key, value, fallback);
    return fallback;
  }
  return value;
}

bool SettingsFlag(const PropertyStore& settings, const char* key, bool fallback) {
  float value = 0;
  return SettingsNumber(settings, key, value) ? value > 0 : fallback;
}

}  // namespace

GameApp::GameApp() {
  sceneFactory = [this](const std::string& name) { return std::make_unique<KelFile>(this, name, false); };
  theoraplayer::Init(1);
  windowed = false;
  LoadVariables("default.xml");
  language = "en";
  if (!GetString("LOCALE").empty()) language = GetString("LOCALE");
  LoadVariables(language + "/lang.xml");

  int wide = std::atoi(GetString("GAMEWIDTH").c_str());
  int narrow = std::atoi(GetString("GAMEWIDTHNOWIDESCREEN").c_str());
  int high = std::atoi(GetString("GAMEHEIGHT").c_str());
  if (wide == 0 || narrow == 0 || high == 0) {
    wide = 1366;
    narrow = 1024;
    high = 768;
  }
  wideWidth = wide;
  narrowWidth = narrow;
  gameHeight = high;

  title = GetString("GAME_TITLE");
  productName = GetString("PROD_NAME");
  customCursors = GetString("CUSTOM_CURSOR_DEFAULT") != "OFF";
  environmentVolume = 0.75f;
  voiceVolume = 0.75f;

  PropertyStore settings;
  if (settings.Load("settings")) {
    SetMusicVolume(SettingsVolume(settings, "MUSIC", 1.0f));
    SetSfxVolume(SettingsVolume(settings, "SFX", 1.0f));
    environmentVolume = SettingsVolume(settings, "ENVIRONMENT", 0.75f);
    voiceVolume = SettingsVolume(settings, "VOICE", 0.75f);
    widescreen = SettingsFlag(settings, "WIDESCREEN", widescreen);
    customCursors = SettingsFlag(settings, "CUSTOMCURSORS", customCursors);
    windowed = !SettingsFlag(settings, "FULLSCREEN", !windowed);
  }

  InitScripting();
  logicalWidth = widescreen ? wideWidth : narrowWidth;
  logicalHeight = gameHeight;
  currentMusicVolume = 0.75f;
  currentSoundVolume = 0.75f;
}

GameApp::~GameApp() {
  SetGameLink(nullptr);
  DestroyCaches();
  // After the scenes: their running effects share the library's pictures.
  delete particleLibrary;
  particleLibrary = nullptr;
  theoraplayer::Destroy();
  CloseScripting();
  ReleaseGameResources();
}

void GameApp::DestroyCaches() {
  // The Board and everything under it point at cached scenes and at the sound
  // scheme: it goes first, and every pointer is cleared before its object is
  // deleted, since a scene's "_destroy" script may still reach for them.
  if (Board* b = board) {
    board = nullptr;
    widgetManager->RemoveWidget(b);
    delete b;
  }
  if (SoundScheme* scheme = soundScheme) {
    soundScheme = nullptr;
    delete scheme;
  }
  while (!sceneCache.empty()) {
    KelFile* scene = sceneCache.back();
    sceneCache.pop_back();
    delete scene;
  }
  while (!imageCache.empty()) {
    Image* image = imageCache.back().second;
    imageCache.pop_back();
    delete image;
  }
  StopAllSounds();
  if (KelObject* dummy = dummyObject_) {
    dummyObject_ = nullptr;
    delete dummy;
  }
  if (KelFile* empty = nullScene_) {
    nullScene_ = nullptr;
    delete empty;
  }
}

std::vector<std::string> GameApp::MissingStartFiles() {
  std::vector<std::string> missing;
  for (const char* path : {"default.xml", "data/xml/mainmenu.xml"}) {
    SDL_RWops* file = OpenFile(path, "rb");
    if (file)
      SDL_RWclose(file);
    else
      missing.push_back(path);
  }
  return missing;
}

bool GameApp::LoadVariables(const std::string& path) {
  XmlDocument doc;
  if (!doc.LoadFile(path)) {
    // A missing file leaves the defaults, as a game may have no language file;
    // one that is there but unreadable would do so without a word.
    if (!doc.Error())
      LogWarning("variables file %s is empty", path.c_str());
    else if (doc.ErrorId() != TiXmlBase::TIXML_ERROR_OPENING_FILE)
      LogWarning("variables file %s does not parse: %s (line %d)", path.c_str(), doc.ErrorDesc(), doc.ErrorRow());
    return false;
  }
  const TiXmlElement* root = doc.FirstChildElement("variables");
  for (const TiXmlElement* e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
    if (std::string(e->Value()) == "string") SetString(XmlAttribute(e, "name"), XmlAttribute(e, "val"));
  }
  return true;
}

void GameApp::LoadResourceList() { resourceManager->LoadResourceList("properties/resources.xml"); }

void GameApp::Init() {
  SetScriptNumber("PARAM_WIDESCREEN", logicalWidth != narrowWidth ? 1 : 0);
  LoadResourceList();
  if (!AssignInitResources(resourceManager.get()) || !AssignTitleScreenResources(resourceManager.get()) ||
      !AssignSplashResources(resourceManager.get()))
    return;
  soundScheme = new SoundScheme("sounds/scheme.xml");
  CreateBoard();
  static StoryLink boardGame;
  SetGameLink(&boardGame);
}

void GameApp::CreateBoard() {
  board = new Board(this);
  board->SetSoundScheme(soundScheme);
  board->SetCursor("cursor");
  board->Resize(0, 0, logicalWidth, logicalHeight);
  widgetManager->AddWidget(board);
}

// The scripts' own handler, if they define one, with no scene or object as context.
void GameApp::AltEnter() { CallScriptFunction("altenter", nullptr, nullptr); }

void GameApp::LoadingStep() { AssignTitleScreenResources(resourceManager.get()); }

Image* GameApp::GetImage(const std::string& name) { return CachedImage(name, &AppBase::GetImage); }

Image* GameApp::FindImage(const std::string& name) { return CachedImage(name, &AppBase::FindImage); }

Image* GameApp::CachedImage(const std::string& name, Image* (AppBase::*lookUp)(const std::string&)) {
  for (const auto& entry : imageCache)
    if (EqualsIgnoreCase(entry.first, name) == 0) return entry.second;
  Image* image = (this->*lookUp)(name);
  if (image) imageCache.emplace_back(name, image);
  return image;
}

KelFile* GameApp::GetNullScene() {
  if (!nullScene_) {
    nullScene_ = new KelFile(this, "null", false);
    nullScene_->loaded = false;
  }
  return nullScene_;
}

KelObject* GameApp::GetDummyObject() {
  if (!dummyObject_) {
    dummyObject_ = new KelObject(GetNullScene());
    dummyObject_->y = dummyObject_->loadY = dummyObject_->poseY = 10000;
    dummyObject_->number = -1;
  }
  return dummyObject_;
}

KelFile* GameApp::GetScene(const std::string& name) {
  for (KelFile* scene : sceneCache)
    if (EqualsIgnoreCase(scene->name, name) == 0) return scene;
  std::string key = ToLower(name);
  // A scene whose linking asks for itself, or for a scene that asks for it
  // back, would otherwise be built without end.
  if (scenesUnderConstruction_.count(key)) {
    LogWarning("scene %s asks for itself while it is being loaded", key.c_str());
    return GetNullScene();
  }
  scenesUnderConstruction_.insert(key);
  std::unique_ptr<KelFile> scene = sceneFactory(name);
  scenesUnderConstruction_.erase(key);
  if (scene && scene->loaded) {
    sceneCache.push_back(scene.release());
    return sceneCache.back();
  }
  return GetNullScene();
}

bool GameApp::PlaySound(const std::string& name, float lowest, float highest, bool stop, bool loop) {
  if (!soundManager) return false;
  std::string n = ToLower(name);
  float voiceFactor = n.rfind("voiceovers/", 0) == 0 ? voiceVolume : 1.0f;
  SoundHandle instance;
  size_t i = 0;
  while (i < playingNames.size() && EqualsIgnoreCase(playingNames[i], n) != 0) ++i;
  if (i < playingNames.size()) {
    if (stop) {
      soundManager->ReleaseSound(playingIds[i]);
      playingNames.erase(playingNames.begin() + static_cast<long>(i));
      playingIds.erase(playingIds.begin() + static_cast<long>(i));
      return true;
    }
    instance = soundManager->AcquireInstance(playingIds[i]);
    // A known sound without a free channel still answers true: the story's
    // command runner skips the next command on false, and must not depend on
    // how busy the channels are.
    if (!instance) return true;
  } else {
    if (stop) return true;
    int id = soundManager->LoadSound("sounds/" + n);
    if (id == -1) return false;
    // Kept before a channel is asked for: without a free one it plays next
    // time, and is never loaded again nor left behind unfreed.
    playingNames.push_back(n);
    playingIds.push_back(id);
    instance = soundManager->AcquireInstance(id);
    if (!instance) return false;
  }
  float volume = lowest + static_cast<float>(Rand() % 255) * (highest - lowest) / 255.0f;
  // The master stays at the sound volume all along: raising it to full around
  // the start would let the mixer play every channel loud for a moment.
  instance.SetVolume(1.0);
  instance.SetBaseVolume(volume * voiceFactor);
  instance.Play(loop, true);
  SetSfxVolume(currentSoundVolume);
  return true;
}

void GameApp::StopAllSounds() {
  if (soundManager) {
    soundManager->ReleaseChannels();
    for (int id : playingIds)
      if (id >= 0) soundManager->ReleaseSound(id);
  }
  playingNames.clear();
  playingIds.clear();
}

bool GameApp::SaveSettings() {
  PropertyStore settings;
  settings.SetFloat("MUSIC", musicVolume);
  settings.SetFloat("SFX", sfxVolume);
  settings.SetFloat("ENVIRONMENT", environmentVolume);
  settings.SetFloat("VOICE", voiceVolume);
  settings.SetBool("WIDESCREEN", widescreen);
  settings.SetBool("CUSTOMCURSORS", customCursors);
  settings.SetBool("FULLSCREEN", !windowed);
  return settings.Save("settings");
}

void GameApp::Shutdown() {
  // The quit path runs it again after a script or the story asked for it.
  if (!shutdownDone_) {
    shutdownDone_ = true;
    if (ScriptState() && GetScriptNumber("SURVEY") != 0) RunHiddenShellCommand("survey.url");
    SaveSettings();
    if (board) board->SaveGame();
  }
  AppBase::Shutdown();
}

void GameApp::LostFocus() {
  AppBase::LostFocus();
  if (board) board->SetPaused(true);
}

void GameApp::GotFocus() {
  AppBase::GotFocus();
  if (board) board->SetPaused(false);
}

}  // namespace Engine
