// The game's main routine and its frame: SDL start-up, the window and the
// renderer, the event pump that feeds the widget manager, touch zoom and pan,
// the smoothed update step, drawing, and pacing to 16 ms a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class AppBase;

using AppFactory = std::function<std::unique_ptr<AppBase>()>;

// The game's main routine; the arguments are not read. Returns the exit code:
// 1 when another copy of the program holds the per-user folder (it is told in
// a message box and nothing starts).
int RunGame(int argc, char** argv, const AppFactory& createApp);

// The process's signal set-up, first thing in RunGame: SIGXFSZ is ignored.
void PrepareProcessSignals();

// One frame; false means quit. A quit request stays: every later call (the
// outer loop after a dialog's nested frames) answers false too.
bool RunFrame();

// Whether the program is to end: a quit the frame loop has seen, the
// application's quit flag, or an SDL_QUIT waiting in the queue (a signal or
// the window's close), which it leaves there. For code that runs long inside
// a frame; it pumps SDL's events, so the main thread only.
bool QuitRequested();

// Stores a pointer position in window pixels, scaled to logical coordinates,
// in MouseX, MouseY.
void StoreMousePosition(int windowX, int windowY);

// Prints "<message>: <SDL error>" and ends the process with exit code 1.
[[noreturn]] void FatalSdlError(const char* message);

// The pure steps of the frame, shared with the tests.
uint32_t FrameDelay(uint32_t elapsedMs);  // 16 - elapsed, 0 for a late frame
float NextUpdateMultiplier(float current, uint32_t lastFrameMs);
void ApplyPinchZoom();
void ClampViewPan(int logicalWidth, int logicalHeight);
int ScaleToLogical(int windowCoordinate, int logicalSize, int windowSize);

// Seams for the tests: the clock, the delay and the pointer state.
struct FrameLoopHooks {
  std::function<uint32_t()> getTicks;
  std::function<void(uint32_t)> delay;
};
FrameLoopHooks& GetFrameLoopHooks();
// Back to the start state (the sticky quit request and the SDL hooks).
void ResetFrameLoop();

}  // namespace Engine
