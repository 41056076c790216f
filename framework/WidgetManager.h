// The list of top-level widgets (not owned) and the fan-out of the frame's calls.
#pragma once

#include <vector>

namespace Engine {

class Graphics;
class Widget;

class WidgetManager {
 public:
  virtual ~WidgetManager() = default;

  void AddWidget(Widget* widget);
  void RemoveWidget(Widget* widget);
  const std::vector<Widget*>& Widgets() const { return widgets_; }

  // Every widget draws, then the triangle batch is flushed.
  virtual void DrawScreen(Graphics& g);
  // Every widget updates; then the first widget with its remove flag set is
  // deleted and taken out (at most one per call).
  virtual void Update(float step);
  virtual void MouseMove(int x, int y);
  virtual void MouseDown(int x, int y, int clickCount);
  virtual void MouseUp(int x, int y, int clickCount);
  virtual void KeyChar(int character);
  virtual void KeyDown(int keyCode);

 private:
  std::vector<Widget*> widgets_;
};

}  // namespace Engine
