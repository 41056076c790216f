#include "framework/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/AppBase.h"
#include "framework/AtomicFile.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Log.h"
#include "framework/WidgetManager.h"

namespace Engine {

namespace {

bool quitRequested = false;

FrameLoopHooks DefaultHooks() {
  FrameLoopHooks hooks;
  hooks.getTicks = [] { return SDL_GetTicks(); };
  hooks.delay = [](uint32_t ms) { SDL_Delay(ms); };
  return hooks;
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      if (TheApp) ReleaseImageTextures(TheApp->imageList);
      WindowVisible = false;
      break;
    case SDL_WINDOWEVENT_RESTORED:
      WindowVisible = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (TheApp) {
        TheApp->LostFocus();
        ReleaseImageTextures(TheApp->imageList);
      }
      WindowFocused = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (TheApp) TheApp->GotFocus();
      WindowFocused = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A full-screen switch finishes later than asked on X11 and Wayland.
      if (TheApp) TheApp->OnWindowResized(event.data1, event.data2);
      break;
    default:
      break;
  }
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
  auto it = std::find_if(TouchPoints.begin(), TouchPoints.end(),
                         [&](const TouchPoint& p) { return p.fingerId == event.fingerId; });
  if (event.type == SDL_FINGERUP) {
    if (it != TouchPoints.end()) TouchPoints.erase(it);
    return;
  }
  if (it != TouchPoints.end()) {
    ViewPanX += (event.x - it->x) * 1000.0f / ViewZoom;
    ViewPanY += (event.y - it->y) * 1000.0f / ViewZoom;
    it->x = event.x;
    it->y = event.y;
  } else {
    TouchPoint p;
    p.fingerId = event.fingerId;
    p.x = p.previousX = event.x;
    p.y = p.previousY = event.y;
    TouchPoints.push_back(p);
  }
}

// Returns false on a quit request.
bool HandleEvent(const SDL_Event& event, WidgetManager& widgets) {
  if (event.type == SDL_QUIT) return false;
  if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
  if (!WindowFocused || !WindowVisible) return true;
  switch (event.type) {
    // Each event at its own point: under load, events queue behind later
    // motion, and the pointer's present position would put a press where
    // the pointer went afterwards.
    case SDL_MOUSEBUTTONDOWN:
      if (TouchPoints.size() <= 1) {
        StoreMousePosition(event.button.x, event.button.y);
        widgets.MouseMove(MouseX, MouseY);
        widgets.MouseDown(MouseX, MouseY, event.button.button == SDL_BUTTON_RIGHT ? -1 : 1);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (TouchPoints.size() <= 1) {
        StoreMousePosition(event.button.x, event.button.y);
        widgets.MouseMove(MouseX, MouseY);
        widgets.MouseUp(MouseX, MouseY, 0);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger);
      break;
    case SDL_MOUSEMOTION:
      StoreMousePosition(event.motion.x, event.motion.y);
      widgets.MouseMove(MouseX, MouseY);
      break;
    case SDL_TEXTINPUT:
      for (const char* c = event.text.text; *c; ++c) widgets.KeyChar(static_cast<unsigned char>(*c));
      break;
    case SDL_KEYDOWN:
      switch (event.key.keysym.scancode) {
        case SDL_SCANCODE_AC_BACK:
          widgets.KeyDown(SDL_SCANCODE_AC_BACK);
          break;
        case SDL_SCANCODE_RETURN:
          widgets.KeyChar(13);
          break;
        case SDL_SCANCODE_BACKSPACE:
          widgets.KeyChar(8);
          break;
        // Escape brings no text event, but the game takes it as the
        // character 27 (the in-game menu).
        case SDL_SCANCODE_ESCAPE:
          widgets.KeyChar(27);
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

FrameLoopHooks& GetFrameLoopHooks() {
  static FrameLoopHooks hooks = DefaultHooks();
  return hooks;
}

void ResetFrameLoop() {
  quitRequested = false;
  GetFrameLoopHooks() = DefaultHooks();
}

void FatalSdlError(const char* message) {
  std::printf("%s: %s\n", message, SDL_GetError());
  std::fflush(stdout);
  std::exit(1);
}

int ScaleToLogical(int windowCoordinate, int logicalSize, int windowSize) {
  if (windowSize <= 0) return 0;
  return logicalSize * windowCoordinate / windowSize;
}

void StoreMousePosition(int x, int y) {
  int lw = TheApp ? TheApp->logicalWidth : 1366, lh = TheApp ? TheApp->logicalHeight : 768;
  MouseX = ScaleToLogical(x, lw, WindowWidth);
  MouseY = ScaleToLogical(y, lh, WindowHeight);
}

uint32_t FrameDelay(uint32_t elapsedMs) { return elapsedMs >= 16 ? 0 : 16 - elapsedMs; }

float NextUpdateMultiplier(float current, uint32_t lastFrameMs) {
  float m = static_cast<float>(lastFrameMs) * 0.1f;
  if (m <= 1.0f) m = 1.0f;
  if (m > 3.0f) m = 3.0f;
  return current + (m - current) * 0.01f;
}

void ApplyPinchZoom() {
  if (TouchPoints.size() < 2) return;
  TouchPoint& a = TouchPoints[0];
  TouchPoint& b = TouchPoints[1];
  float d1 = std::hypot(a.x - b.x, a.y - b.y);
  float d0 = std::hypot(a.previousX - b.previousX, a.previousY - b.previousY);
  if (d0 != d1) {
    a.previousX = a.x;
    a.previousY = a.y;
    b.previousX = b.x;
    b.previousY = b.y;
  }
  if (d0 != 0.0f) ViewZoom = ViewZoom * d1 / d0;
  ViewZoom = std::min(2.0f, std::max(1.0f, ViewZoom));
}

void ClampViewPan(int logicalWidth, int logicalHeight) {
  float w = static_cast<float>(logicalWidth), h = static_cast<float>(logicalHeight);
  if (ViewPanX > 0) ViewPanX = 0;
  if (ViewPanY > 0) ViewPanY = 0;
  float minX = -(w - w / ViewZoom), minY = -(h - h / ViewZoom);
  if (ViewPanX < minX) ViewPanX = minX;
  if (ViewPanY < minY) ViewPanY = minY;
}

bool QuitRequested() {
  if (quitRequested || (TheApp && TheApp->quit)) return true;
  // SDL turns SIGTERM, SIGINT and the window's close into SDL_QUIT, which
  // reaches the queue on a pump; the event stays there for the frame loop.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

bool RunFrame() {
  if (quitRequested || !TheApp) return false;
  FrameLoopHooks& hooks = GetFrameLoopHooks();
  uint32_t t0 = hooks.getTicks();
  WidgetManager& widgets = *TheApp->widgetManager;

  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (!HandleEvent(event, widgets)) {
      quitRequested = true;
      return false;
    }
  }

  ApplyPinchZoom();
  ClampViewPan(TheApp->logicalWidth, TheApp->logicalHeight);
  UpdateMultiplier = NextUpdateMultiplier(UpdateMultiplier, LastFrameMs);

  if (MainRenderer && WindowVisible && WindowFocused) {
    widgets.Update(UpdateMultiplier);
    if (TheApp->quit) return false;
    SDL_RenderSetClipRect(MainRenderer, nullptr);
    SDL_SetRenderTarget(MainRenderer, nullptr);
    SDL_SetRenderDrawColor(MainRenderer, 0, 0, 0, 0);
    SDL_RenderClear(MainRenderer);
    if (MainGraphics) widgets.DrawScreen(*MainGraphics);
    SDL_RenderPresent(MainRenderer);
  }

  uint32_t now = hooks.getTicks();
  uint32_t wait = FrameDelay(now - t0);
  if (wait > 0) {
    hooks.delay(wait);
    LastFrameMs = hooks.getTicks() - t0;
  } else {
    LastFrameMs = now - t0;
  }
  return true;
}

void PrepareProcessSignals() {
  // A write past the file-size limit (ulimit -f) would end the program at
  // once; ignored, the write fails with EFBIG like a full disk, and the save
  // that made it is refused with a log line while the game goes on.
  std::signal(SIGXFSZ, SIG_IGN);
}

int RunGame(int, char**, const AppFactory& createApp) {
  PrepareProcessSignals();
  ResetFrameLoop();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) FatalSdlError("Could not initialize SDL");
  SDL_Rect display;
  if (SDL_GetDisplayBounds(0, &display) != 0) {
    SDL_Log("SDL_GetDisplayBounds failed: %s", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  MainWindow = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1366, 768, 0);
  if (!MainWindow) FatalSdlError("Could not create the window");
  MainRenderer = SDL_CreateRenderer(MainWindow, -1, 0);
  if (!MainRenderer) FatalSdlError("Could not create the renderer");
  SDL_RenderClear(MainRenderer);
  SDL_RenderPresent(MainRenderer);

  auto closeSdl = [] {
    delete MainGraphics;
    MainGraphics = nullptr;
    SDL_DestroyRenderer(MainRenderer);
    MainRenderer = nullptr;
    SDL_DestroyWindow(MainWindow);
    MainWindow = nullptr;
    SDL_Quit();
    FlushLog();
  };

  MainGraphics = new Graphics;
  std::unique_ptr<AppBase> app = createApp();
  // Two copies on one per-user folder would each save the game over the
  // other's: the second one does not start. Until Init the application has
  // only read its files.
  UserFolderClaim claim;
  const std::string folder = app->GetUserFolder();
  if (!folder.empty() && !claim.Claim(folder)) {
    LogError("another copy of the game is running on %s: this one does not start", folder.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, app->title.c_str(), "The game is already running.", MainWindow);
    app.reset();
    closeSdl();
    return 1;
  }
  app->Init();
  app->SetWindowed(app->windowed);
  SDL_SetWindowTitle(MainWindow, app->title.c_str());
  SDL_GetWindowSize(MainWindow, &WindowWidth, &WindowHeight);
  MainGraphics->SetRenderer(MainRenderer);
  app->renderer = MainRenderer;

  while (RunFrame()) {
  }

  // The application's images release their textures through the drawing
  // context and the renderer, so both outlive it.
  app->Shutdown();
  app.reset();
  closeSdl();
  return 0;
}

}  // namespace Engine
