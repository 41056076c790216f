// The location manager of a game in progress: every screen of the story with
// its scene, which screen is current, the screen change, and the player's
// interaction with the current screen (clicks, the held item, hints, input,
// update and drawing). One exists per game; the Player owns it.
#pragma once

#include <memory>
#include <string>

#include "app/CEventListener.h"
#include "scene/Player.h"
#include "scene/ScreenRecord.h"

namespace Engine {

class GameApp;
class Image;
class KelFile;
class KelObject;

class ScreenSelect : public CEventListener {
 public:
  ScreenSelect(GameApp* application, Player* owner);
  ~ScreenSelect() override;

  // A screen backed by a new scene of that name; null (nothing added) when
  // the scene's description does not load.
  ScreenRecord* AddScreen(const std::string& screenName, const std::string& parentName);
  // The current screen's record, null before the first screen change.
  ScreenRecord* CurrentRecord() const { return screens.At(currentScreen); }

  void ChangeScreen(int index);
  // The message bar's text; it stays until replaced.
  void SetBlackBarText(const std::string& text);
  // Drops the held item; true when one was held.
  bool ClearHeldItem();
  void ClearHintMarks(bool all);
  bool ScreenHasHint(int index);
  void FinishPlayerVideo();
  void StopSceneVideos();

  void Update(float dt) override;
  void Draw(Graphics& g) override;
  void MouseMove(int x, int y) override;
  void KeyChar(int character) override;
  void KeyDown(int key) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseDrag(int x, int y) override;
  bool HitTest(int x, int y) override;
  void OnScriptEvent(const char* command, const char* text) override;

  float zoomProgress = 0;
  bool zoomingOut = false;
  int zoomOriginX = 0, zoomOriginY = 0;
  bool hintMarker = false;
  bool saving = false;
  ScreenTable screens;
  KelFile* inventoryScene = nullptr;  // not owned: the scene "items" of the cache
  int currentScreen = -1;
  KelObject* cameraObject = nullptr;
  int lastFullScreen = -1;
  int pendingScreen = -1;
  Image* plumeImage = nullptr;
  KelObject* cursorObject = nullptr;
  int hoveredObject = -1;
  bool closePressed = false;
  bool closeHighlighted = false;
  bool panelVisible = true;
  bool fadeRequested = false;
  KelObject* closeObject = nullptr;
  KelFile* frameScene = nullptr;  // not owned
  bool dirty = false;
  bool inputLocked = false;
  bool backNavigation = false;
  float blackAlpha = 0;
  bool zoomLeaving = false;
  bool quitToMenu = false;
  float playClock = 0;
  int mouseX = 0, mouseY = 0;
  GameApp* app;
  Player* player;
  KelFile* guiPanel = nullptr;       // not owned
  Player::Item* heldItem = nullptr;  // not owned: an entry of an item list
  float freezeTime = 0;
};

}  // namespace Engine
