/*
 * Steps, draws and feeds input to the screens in order: splash pictures until one cannot be found,
 * then the menu the factory makes. An update clears the scenes' per-frame marks and runs the
 * script frame before the menu, and only afterwards puts the next typed character into "keychar".
 * Cursor requests made between two drawings collect in one pointer, which the drawing consumes
 * after the menu has drawn. Pausing holds back the menu's updates and input, while script frames,
 * the sound scheme and drawing go on.
 */
#include "app/Board.h"

#include <algorithm>
#include <cmath>

#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "app/ScriptBridge.h"
#include "app/SoundScheme.h"
#include "framework/AppBase.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/SystemHelpers.h"
#include "scene/KelFile.h"

namespace Engine {

namespace {

// The script globals hold nothing of a frame that is over: the drawing
// context they point at is the caller's.
class ScriptDrawingScope {
 public:
  explicit ScriptDrawingScope(Graphics& g) {
    SetScriptGraphics(&g);
    SetScriptContext(nullptr, nullptr);
  }
  ~ScriptDrawingScope() {
    SetScriptGraphics(nullptr);
    SetScriptContext(nullptr, nullptr);
  }
  ScriptDrawingScope(const ScriptDrawingScope&) = delete;
  ScriptDrawingScope& operator=(const ScriptDrawingScope&) = delete;
};

// What the scripts see of a typed character: "<" for backspace, ">" for
// return, the character for a blank and the codes 65 to 122 (as a signed
// byte, so codes of 128 and above never count), else nothing.
std::string KeyCharText(int character) {
  if (character == 8) return "<";
  if (character == 13) return ">";
  const signed char code = static_cast<signed char>(character);
  // A letter such as "a" (97) passes, while the digit "5" (53) lies below 65 and gives an empty
  // string.
  if (code == ' ' || (code >= 65 && code <= 122)) return std::string(1, static_cast<char>(code));
  return std::string();
}

}  // namespace

Board::Board(GameApp* application) : app(application) {
  if (app) {
    app->board = this;
    splashImage.reset(app->AppBase::FindImage("data/images/splash"));
  }
  menuFactory = [](GameApp* owner) { return std::make_unique<MainMenu>(owner); };
}

Board::~Board() {
  // The menu may still reach the Board (its cursor, its pause state) while it goes.
  mainMenu.reset();
  splashImage.reset();
  // The application may have cleared its pointer already, as its cache teardown does before
  // deleting the Board; a pointer to another Board is left alone.
  if (app && app->board == this) app->board = nullptr;
}

void Board::FitToScreen() {
  if (app) Resize(0, 0, app->logicalWidth, app->logicalHeight);
}

void Board::SetPaused(bool paused) {
  // The application's pause releases every channel: the ambience starts again
  // from its beginning. The scheme keeps being updated while paused.
  if (soundScheme) soundScheme->ambientInstance.Reset();
  pauseState = paused ? 1 : 0;
}

void Board::SaveGame() {
  if (mainMenu) mainMenu->SaveGame();
}

void Board::SetCursor(const std::string& name) {
  // Before the cursors scene is loaded a request is dropped, including the one the application
  // makes right after creating the Board.
  if (!cursorsScene || !cursorsScene->loaded) return;
  // A held item keeps the plain cursor, whatever the point would show.
  if (mainMenu && mainMenu->PlayerHoldsItem())
    requestedCursor = cursorsScene->FindObject("cursor");
  else
    requestedCursor = cursorsScene->FindObject(name);
}

void Board::SetCursorObject(KelObject* object) {
  if (mainMenu && mainMenu->PlayerHoldsItem() && cursorsScene)
    requestedCursor = cursorsScene->FindObject("cursor");
  else
    requestedCursor = object;
}

void Board::Update(float step) {
  // The scripts must run before the next character is taken, or the current one would be replaced
  // unread.
  UpdateScreens(step);
  TakeWaitingKeyChar();
}

void Board::TakeWaitingKeyChar() {
  if (IsPaused()) return;
  // With nothing waiting only the mark is cleared; "keychar" itself keeps its last text.
  keyCharUnread_ = false;
  if (waitingKeyChars_.empty()) return;
  SetScriptString("keychar", waitingKeyChars_.front());
  waitingKeyChars_.pop_front();
  keyCharUnread_ = true;
}

void Board::UpdateScreens(float step) {
  if (app)
    for (KelFile* scene : app->sceneCache) scene->updatedThisFrame = false;
  UpdateScriptFrame(step);
  if (soundScheme) soundScheme->Update(step);

  if (splashImage) {
    // Steps are hundredths of a second, so a picture lasts 1 / 0.005 = 200 of them, about two
    // seconds.
    splashFade += step * 0.005;
    if (splashFade >= 1.0f) {
      splashFade = 0;
      splashImage.reset();
      // The first number without a picture ends the splash, and the same update goes on to create
      // the menu.
      if (app) splashImage.reset(app->AppBase::FindImage(StrFormat("data/images/splash%d", splashIndex)));
      ++splashIndex;
    }
    if (splashImage) return;
  }

  if (!mainMenu) {
    if (app) {
      // GetScene answers the null scene when loading fails, never a null pointer, so later code
      // has to test loaded as well.
      cursorsScene = app->GetScene("cursors");
      for (auto& object : cursorsScene->objects)
        if (!object->animations.empty()) object->animations.front().playing = true;
      currentCursor = cursorsScene->FindObject("cursor");
    }
    mainMenu = menuFactory ? menuFactory(app) : nullptr;
    if (!mainMenu) return;
  }

  if (!IsPaused()) mainMenu->Update(step);
}

void Board::Draw(Graphics& g) {
  // Being a scope object, it also clears the script globals on the early returns below.
  ScriptDrawingScope scriptDrawing(g);
  const int width = app ? app->logicalWidth : 1366;
  const int height = app ? app->logicalHeight : 768;

  if (splashImage) {
    // Bright after the first sixth of the picture's time, dark again in the last.
    int b = static_cast<int>(std::sin(splashFade * static_cast<float>(M_PI)) * 255 * 2);
    // Halfway through, the sine is 1 and the product 510, so the clamp holds the picture at full
    // brightness.
    b = std::clamp(b, 0, 255);
    g.SetColorizeImages(true);
    g.SetColor(Color(b, b, b, 255));
    g.DrawImage(splashImage.get(), width / 2 - splashImage->GetWidth() / 2, 0);
    g.SetColorizeImages(false);
    return;
  }
  if (!mainMenu) return;

  mainMenu->Draw(g);
  if (IsPaused()) {
    g.SetColor(Color(0, 0, 0, 200));
    g.FillRect(0, 0, width, height);
    ImageFont* previousFont = g.GetFont();
    g.SetFont(MediumFont);
    g.SetColor(Color(255, 255, 255, 255));
    const std::string text = app ? app->GetString("PAUSED") : std::string();
    g.DrawString(text, width / 2 - g.StringWidth(text) / 2, 400);
    g.SetFont(previousFont);
  }

  // This follows the menu's drawing because an open dialog requests its plain cursor while being
  // drawn. It also precedes the customCursors test, which it may switch off.
  UpdateCursor(1.0f);

  if (app && app->customCursors) {
    g.SetColor(Color(255, 255, 255, 255));
    g.SetColorizeImages(false);
    if (currentCursor) {
      if (cursorsScene) cursorsScene->Draw(nullptr, 0);
      // The object is moved to the mouse for this one drawing and moved back, otherwise the offset
      // would add up frame after frame.
      currentCursor->x += mouseX;
      currentCursor->y += mouseY;
      currentCursor->Draw(g, nullptr, nullptr);
      currentCursor->x -= mouseX;
      currentCursor->y -= mouseY;
      ShowSystemCursor(false);
    }
  } else {
    ShowSystemCursor(true);
  }
}

void Board::UpdateCursor(float step) {
  previousCursor = currentCursor;
  currentCursor = requestedCursor;
  // A request lasts for one drawn frame; if nobody repeats it, the plain "cursor" object returns.
  requestedCursor = nullptr;
  if (!currentCursor && cursorsScene) currentCursor = cursorsScene->FindObject("cursor");

  const bool custom = app && app->customCursors;
  if (custom) {
    ShowSystemCursor(false);
    // Only a change of cursor restarts the animation; restarting it every frame would freeze it at
    // its start.
    if (currentCursor && currentCursor != previousCursor && !currentCursor->animations.empty()) {
      ObjectAnimation& animation = currentCursor->animations.front();
      animation.time = 0;
      animation.playing = true;
    }
  } else if (currentCursor) {
    SetCursorByName(currentCursor->name);
  } else if (cursorsScene && cursorsScene->loaded) {
    ShowSystemCursor(false);
  }

  if (!cursorsScene || !cursorsScene->loaded) {
    if (app) app->customCursors = false;
  } else {
    cursorsScene->Update(step);
  }
}

void Board::MouseMove(int x, int y) {
  // Scripts get the position even during the splash or a pause, when the menu does not.
  SetScriptMouse(x, y, 0);
  mouseX = x;
  mouseY = y;
  if (!IsPaused() && mainMenu) mainMenu->MouseMove(x, y);
}

void Board::MouseDown(int x, int y, int clickCount) {
  SetScriptMouse(x, y, clickCount);
  if (InSplash() || IsPaused() || !mainMenu) return;
  mouseX = x;
  mouseY = y;
  // The menu learns the position first, so the press is handled at the point where it happened.
  mainMenu->MouseMove(x, y);
  mainMenu->MouseDown(x, y, clickCount);
}

void Board::MouseUp(int x, int y, int clickCount) {
  SetScriptMouse(x, y, clickCount);
  mouseX = x;
  mouseY = y;
  if (!IsPaused() && mainMenu) mainMenu->MouseUp(x, y, clickCount);
}

void Board::MouseDrag(int x, int y) {
  if (InSplash() || IsPaused()) return;
  mouseX = x;
  mouseY = y;
  MouseMove(x, y);
}

void Board::KeyChar(int character) {
  if (IsPaused()) return;
  // Two keys typed within one frame (a fast typist) must not lose a letter.
  const std::string text = KeyCharText(character);
  // Checking the queue too keeps the typing order. With "a" and "b" typed in one frame, "a" is set
  // now and "b" follows after the next update. Characters that give an empty text also take a
  // turn.
  if (keyCharUnread_ || !waitingKeyChars_.empty()) {
    waitingKeyChars_.push_back(text);
  } else {
    SetScriptString("keychar", text);
    keyCharUnread_ = true;
  }
  // The menu gets the raw code at once, without waiting for the scripts' queue.
  if (mainMenu) mainMenu->KeyChar(character);
}

void Board::KeyDown(int key) {
  if (!IsPaused() && mainMenu) mainMenu->KeyDown(key);
}

void Board::KeyUp(int key) {
  if (!IsPaused() && mainMenu) mainMenu->KeyUp(key);
}

}  // namespace Engine
