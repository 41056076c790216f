// The common base of everything in the game's event chain: the title screen,
// the game in progress, the screen manager, videos and every mini-game. Each
// owner forwards an event to its one active child; a subclass overrides only
// what it needs, and every default does nothing or answers a constant.
#pragma once

#include <string>

class PropertyStore;

namespace Engine {

class Graphics;
class KelFile;

class CEventListener {
 public:
  // Class families; nothing dispatches on them.
  enum Kind {
    kBare = 0,
    kScreenSelect = 4,
    kPlayer = 6,
    kMainMenu = 7,
    kIntro = 8,
  };

  CEventListener(int kind, KelFile* scene) : kind(kind), scene(scene) {}
  virtual ~CEventListener() = default;
  CEventListener(const CEventListener&) = delete;
  CEventListener& operator=(const CEventListener&) = delete;

  // Frame time in hundredths of a second (1.0 to 3.0 a frame).
  virtual void Update(float) {}
  virtual void Draw(Graphics&) {}
  // Before the scene is drawn: a chance to change its objects; nothing is drawn.
  virtual void UpdateEffect(Graphics&) {}
  // Over the interface, after the scene's "_drawinterface" events.
  virtual void DrawOverlay(Graphics&) {}
  virtual void MouseMove(int, int) {}
  virtual void KeyChar(int) {}
  virtual void KeyDown(int) {}
  virtual void KeyUp(int) {}
  virtual void MouseDown(int, int, int) {}
  virtual void MouseUp(int, int, int) {}
  virtual void MouseDrag(int, int) {}
  virtual bool HitTest(int, int) { return false; }
  virtual bool SaveState(PropertyStore&) { return true; }
  virtual bool LoadState(PropertyStore&) { return true; }
  virtual bool CanSkip() { return false; }
  virtual bool IsReady() { return true; }
  virtual bool Reset() { return false; }
  // False: the screen manager runs the screen's "SOLVED" and "SKIP" actions.
  virtual bool Skip() { return false; }
  virtual void OnScriptEvent(const char*, const char*) {}
  virtual void OnEnter() {}
  virtual std::string GetHelpText() { return std::string(); }
  virtual int GetPanelOffset() { return 0; }
  virtual bool IsBelowPanel(int) { return false; }

  int kind;
  std::string name;
  float skipMeter = 0.0f;  // 0..1, filled by the screen manager while CanSkip answers true
  KelFile* scene;          // not owned
};

}  // namespace Engine
