/*
 * Keeps widgets in the order they were added and passes each call of the frame to them in that
 * order. The fan-outs walk a copy of the list, so a widget added during a call is first reached by
 * the next one, and one removed during it is still called and must stay alive until the walk ends.
 */
#include "framework/WidgetManager.h"

#include <algorithm>

#include "framework/Graphics.h"
#include "framework/Widget.h"

namespace Engine {

void WidgetManager::AddWidget(Widget* widget) { widgets_.push_back(widget); }

void WidgetManager::RemoveWidget(Widget* widget) {
  auto it = std::find(widgets_.begin(), widgets_.end(), widget);
  if (it != widgets_.end()) widgets_.erase(it);
}

void WidgetManager::DrawScreen(Graphics& g) {
  // A widget may add or remove widgets while drawing: walk a copy.
  std::vector<Widget*> widgets = widgets_;
  for (Widget* w : widgets) w->Draw(g);
  g.EndFrame();
}

void WidgetManager::Update(float step) {
  std::vector<Widget*> widgets = widgets_;
  for (Widget* w : widgets) w->Update(step);
  // The flags are read from the live list after the walk, so a flag raised during this Update
  // already counts.
  auto it = std::find_if(widgets_.begin(), widgets_.end(), [](Widget* w) { return w->removeFlag; });
  if (it != widgets_.end()) {
    // Erased before the delete, so a destructor that calls RemoveWidget finds no entry and changes
    // nothing.
    Widget* doomed = *it;
    widgets_.erase(it);
    delete doomed;
  }
}

void WidgetManager::MouseMove(int x, int y) {
  std::vector<Widget*> widgets = widgets_;
  for (Widget* w : widgets) w->MouseMove(x, y);
}

void WidgetManager::MouseDown(int x, int y, int clickCount) {
  std::vector<Widget*> widgets = widgets_;
  for (Widget* w : widgets) w->MouseDown(x, y, clickCount);
}

void WidgetManager::MouseUp(int x, int y, int clickCount) {
  std::vector<Widget*> widgets = widgets_;
  for (Widget* w : widgets) w->MouseUp(x, y, clickCount);
}

void WidgetManager::KeyChar(int character) {
  std::vector<Widget*> widgets = widgets_;
  for (Widget* w : widgets) w->KeyChar(character);
}

void WidgetManager::KeyDown(int keyCode) {
  std::vector<Widget*> widgets = widgets_;
  for (Widget* w : widgets) w->KeyDown(keyCode);
}

}  // namespace Engine
