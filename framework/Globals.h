// The process-wide values of the frame loop and the global scene transform.
// Everything here is touched on the main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Engine {

class Graphics;
class AppBase;
class ImageFont;

struct TouchPoint {
  int64_t fingerId = 0;
  float x = 0, y = 0;                  // SDL's normalised 0..1 coordinates
  float previousX = 0, previousY = 0;  // refreshed by the pinch step
};

extern SDL_Window* MainWindow;
extern SDL_Renderer* MainRenderer;
extern Graphics* MainGraphics;
extern AppBase* TheApp;  // the one application object, registered by its constructor

// The game's shared fonts, built at start-up and kept until the process ends.
// DefaultFont is also the font of a drawing context that has none set.
extern ImageFont* DefaultFont;
extern ImageFont* MediumFont;
extern ImageFont* BigFont;

extern int WindowWidth, WindowHeight;
extern int MouseX, MouseY;

// The global scene transform: scale 1..2, offsets never positive, and its switch.
extern float ViewZoom;
extern float ViewPanX, ViewPanY;
extern bool ViewZoomEnabled;

extern float UpdateMultiplier;
extern uint32_t LastFrameMs;
extern bool WindowVisible, WindowFocused;
extern std::vector<TouchPoint> TouchPoints;

// Sets the view transform for one layer and restores the previous one on exit.
class ScopedViewTransform {
 public:
  ScopedViewTransform(bool enabled, float zoom, float panX, float panY)
      : enabled_(ViewZoomEnabled), zoom_(ViewZoom), panX_(ViewPanX), panY_(ViewPanY) {
    ViewZoomEnabled = enabled;
    ViewZoom = zoom;
    ViewPanX = panX;
    ViewPanY = panY;
  }
  ~ScopedViewTransform() {
    ViewZoomEnabled = enabled_;
    ViewZoom = zoom_;
    ViewPanX = panX_;
    ViewPanY = panY_;
  }
  ScopedViewTransform(const ScopedViewTransform&) = delete;
  ScopedViewTransform& operator=(const ScopedViewTransform&) = delete;

 private:
  bool enabled_;
  float zoom_, panX_, panY_;
};

}  // namespace Engine
