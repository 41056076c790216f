// The program's only top-level widget: it shows the splash pictures, then
// loads the "cursors" scene and creates the title screen, to which it hands
// every update, drawing and input. It keeps the pause state (the window has
// no focus), draws the dimmed "PAUSED" screen and the cursor, and passes the
// mouse and typed keys to the scripts. Owned by the application.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "framework/Widget.h"

namespace Engine {

class GameApp;
class Image;
class KelFile;
class KelObject;
class MainMenu;
class SoundScheme;

class Board : public Widget, public ButtonListener {
 public:
  explicit Board(GameApp* application);
  ~Board() override;
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  void Draw(Graphics& g) override;
  void FitToScreen() override;
  // step: the frame step in hundredths of a second.
  void Update(float step) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCount) override;
  void MouseUp(int x, int y, int clickCount) override;
  void KeyChar(int character) override;
  void KeyDown(int key) override;
  // Nothing in the program calls these two; they behave like the others.
  virtual void KeyUp(int key);
  virtual void MouseDrag(int x, int y);

  void SetPaused(bool paused);
  bool IsPaused() const { return pauseState != 0; }
  void SaveGame();
  void SetSoundScheme(SoundScheme* scheme) { soundScheme = scheme; }
  // The cursor for the next drawn frame, by object name of the cursors scene.
  void SetCursor(const std::string& name);
  void SetCursorObject(KelObject* object);
  // Once per drawn frame: takes the requested cursor and animates it.
  void UpdateCursor(float step);

  MainMenu* GetMainMenu() const { return mainMenu.get(); }
  bool InSplash() const { return splashImage != nullptr; }

  SoundScheme* soundScheme = nullptr;  // not owned
  GameApp* app;
  int pauseState = 0;  // 0 running, 1 paused
  int mouseX = 0, mouseY = 0;
  KelObject* previousCursor = nullptr;  // objects of the cursors scene, not owned
  KelObject* currentCursor = nullptr;
  KelObject* requestedCursor = nullptr;
  KelFile* cursorsScene = nullptr;  // from the scene cache
  std::unique_ptr<Image> splashImage;
  float splashFade = 0;  // 0..1 over the time one picture shows
  int splashIndex = 1;
  std::unique_ptr<MainMenu> mainMenu;

  // Makes the title screen once the splash is over; the tests replace it.
  std::function<std::unique_ptr<MainMenu>(GameApp* application)> menuFactory;

 private:
  void UpdateScreens(float step);
  // The scripts read keychar in their update, once a frame: a character typed
  // while this frame's one is still unread waits for a frame of its own.
  void TakeWaitingKeyChar();

  std::deque<std::string> waitingKeyChars_;
  bool keyCharUnread_ = false;  // keychar was set since the last update
};

}  // namespace Engine
