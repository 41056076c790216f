/*
 * Asks SDL about display 0 only, leaving both sizes 0 unless the query succeeds.
 */
#include "framework/DesktopSize.h"

#include <SDL.h>

namespace Engine {

void GetDesktopSize(int& width, int& height) {
  width = height = 0;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return;
  width = mode.w;
  height = mode.h;
}

}  // namespace Engine
