/*
 * Uploads the pixel buffer to a texture that is created on the first commit and reused afterwards.
 */
#include "framework/MemoryImage.h"

#include "framework/AppBase.h"
#include "framework/Globals.h"
#include "framework/Log.h"

namespace Engine {

void MemoryImage::CommitPixels() {
  // The upload reads height rows of width pixels, so a buffer of another size is ignored.
  if (pixels.empty() || pixels.size() != size_t(width) * size_t(height)) return;
  if (!texture) {
    SDL_Renderer* target = TheApp && TheApp->renderer ? TheApp->renderer : MainRenderer;
    if (!target) return;
    texture = SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) {
      LogWarning("Cannot make a %dx%d texture: %s", width, height, SDL_GetError());
      return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Four bytes per ARGB pixel: 640 pixels give 2560.
    pitch = width * 4;
  }
  SDL_UpdateTexture(texture, nullptr, pixels.data(), pitch);
}

}  // namespace Engine
