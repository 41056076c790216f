// The location manager of a game in progress: every screen of the story with
// its scene, which screen is current, the screen change, and the player's
// interaction with the current screen (clicks, the held item, hints, input,
// update and drawing). One exists per game; the Player owns it.
//
// The operations live in files by area: ScreenSelect.cpp (screens and the
// screen change), ScreenSelectClicks.cpp (presses, the held item and apply),
// ScreenSelectHints.cpp (the help command, hint probes, the route search and
// the skip meter), ScreenSelectInput.cpp (moves, releases, keys, update),
// ScreenSelectDraw.cpp (drawing and the close-up zoom) and
// ScreenSelectState.cpp (the saved state).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/CEventListener.h"
#include "scene/Player.h"
#include "scene/ScreenRecord.h"

namespace Engine {

class GameApp;
class Image;
class Intro;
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
  bool IsCloseUp(int index) const;
  // The screen a close-up belongs to: the one its parent names, or, when the
  // parent names no screen, the last full screen; -1 for a full screen.
  int ParentScreen(int index) const;

  void ChangeScreen(int index);
  // The message bar's text; it stays until replaced.
  void SetBlackBarText(const std::string& text);
  void FinishPlayerVideo();
  void StopSceneVideos();

  // Clicks and the held item.
  void MouseDown(int x, int y, int button) override;
  // The script commands "item", "forceitem", "clearitem" and "hint".
  void HandleCommand(const std::string& command, const std::string& text);
  void OnScriptEvent(const char* command, const char* text) override;
  // Drops the held item; true when one was held.
  bool ClearHeldItem();
  void ClearHintMarks(bool all);

  // Hints and skip.
  bool ScreenHasHint(int index);
  bool ChooseHint(int row, bool show);
  // Depth of the nearest screen with something to do along navigation
  // clicks, kNoRoute when none is within reach.
  int FindHintPath(int index, int depth, int* outItem, int* outScreen, int from);
  int FindNavItem(int row, int target);
  static constexpr int kNoRoute = 1000;
  static constexpr int kRouteDepthLimit = 8;

  // Input and update.
  void MouseMove(int x, int y) override;
  void MouseDrag(int x, int y) override;
  void MouseUp(int x, int y, int button) override;
  void KeyChar(int character) override;
  void KeyDown(int key) override;
  bool HitTest(int x, int y) override;
  void Update(float dt) override;
  void UpdateCloseHover(int x, int y);

  void Draw(Graphics& g) override;

  bool SaveState(PropertyStore& store) override;
  bool LoadState(PropertyStore& store) override;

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
  std::unique_ptr<Image> plumeImage;
  KelObject* cursorObject = nullptr;
  int hoveredObject = -1;
  bool closePressed = false;
  bool closeHighlighted = false;
  bool panelVisible = true;
  bool fadeRequested = false;
  KelObject* closeObject = nullptr;  // the close-up's drawn close button; null on other screens
  KelFile* frameScene = nullptr;     // not owned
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

 private:
  // Events on a scene: with the fallback, the scene's action of that name
  // runs when its script class has no such function.
  static void FireEvent(KelFile* scene, const std::string& event, bool actionFallback);
  // An action of the screen's INIT item, when both exist.
  void RunInitAction(ScreenRecord* record, const std::string& actionName, bool quiet);
  void ReportMemory();
  void UnloadScreen(ScreenRecord& record);
  void TakeItem(const std::string& itemName, bool force);
  void ApplyHeldItem(const std::vector<int>& candidates, bool& keep);
  void ClickItem(int x, int y, ScreenRecord& record);
  bool ClickWasInsideCloseUp(ScreenRecord& record, int x, int y);
  void HelpCommand();
  void UpdateSkipMeter(float dt);
  void UpdateWideLayout();
  void UpdateHover();
  void RetireVideo(std::unique_ptr<Intro> video);

  // GUI panel objects moved left for the narrow screen.
  std::set<const KelObject*> shiftedObjects_;
  // Videos stopped by a screen change, which may run inside one of their
  // own operations; deleted at the start of the next update.
  std::vector<std::unique_ptr<Intro>> retiredVideos_;
};

}  // namespace Engine
