// A top-level widget. The program has one, the Board; the widget manager fans
// the frame's calls out to it.
#pragma once

namespace Engine {

class Graphics;

class Widget {
 public:
  virtual ~Widget() = default;
  virtual void Resize(int, int, int, int) {}
  virtual void Draw(Graphics&) {}
  virtual void FitToScreen() {}
  virtual void Update(float) {}
  virtual void MouseMove(int, int) {}
  // clickCount: -1 right button, 1 any other on a press; 0 on a release.
  virtual void MouseDown(int, int, int) {}
  virtual void MouseUp(int, int, int) {}
  virtual void KeyChar(int) {}
  virtual void KeyDown(int) {}

  // A widget that sets this is deleted by the next WidgetManager::Update.
  bool removeFlag = false;
};

class ButtonListener {};

}  // namespace Engine
