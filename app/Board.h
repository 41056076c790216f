// The root widget. Minimal form until the Board lands: it exists, takes the
// calls the application makes, and shows nothing.
#pragma once

#include <string>

#include "framework/Widget.h"

namespace Engine {

class KelObject;
class SoundScheme;

class Board : public Widget, public ButtonListener {
 public:
  void SetPaused(bool paused) { paused_ = paused; }
  bool IsPaused() const { return paused_; }
  void SaveGame() {}
  void SetSoundScheme(SoundScheme* scheme) { soundScheme_ = scheme; }
  void SetCursor(const std::string& name) { cursor_ = name; }
  void SetCursorObject(KelObject* object) { cursorObject_ = object; }
  void Resize(int x, int y, int width, int height) override {
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
  }

 private:
  bool paused_ = false;
  SoundScheme* soundScheme_ = nullptr;
  std::string cursor_;
  KelObject* cursorObject_ = nullptr;
  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
};

}  // namespace Engine
