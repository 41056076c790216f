/*
 * Gives the frame loop's shared state its values before the first frame.
 */
#include "framework/Globals.h"

namespace Engine {

SDL_Window* MainWindow = nullptr;
SDL_Renderer* MainRenderer = nullptr;
Graphics* MainGraphics = nullptr;
AppBase* TheApp = nullptr;
ImageFont* DefaultFont = nullptr;
ImageFont* MediumFont = nullptr;
ImageFont* BigFont = nullptr;

int WindowWidth = 1366, WindowHeight = 768;
int MouseX = 0, MouseY = 0;

float ViewZoom = 1.0f;
float ViewPanX = 0.0f, ViewPanY = 0.0f;
bool ViewZoomEnabled = false;

float UpdateMultiplier = 1.0f;
// The first frame turns this 100 into 10, capped at 3, moving UpdateMultiplier from 1.0 to 1.02.
uint32_t LastFrameMs = 100;
bool WindowVisible = true, WindowFocused = true;
std::vector<TouchPoint> TouchPoints;

}  // namespace Engine
