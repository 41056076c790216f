// Shared by the picture readers' fuzz targets: the input as an SDL stream and
// a check of what a reader returned.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "framework/ImageReaders.h"

namespace FuzzSupport {

// The engine's own limit: a picture the game would accept is fuzzed as it
// stands (the run's memory limit in scripts/test.sh leaves room for it).
constexpr size_t kMaxPixels = Engine::kMaxImagePixels;

// Null for no bytes (SDL makes no memory stream of them; the tests cover empty files).
inline SDL_RWops* Stream(const uint8_t* data, size_t size) {
  if (size == 0 || size > 0x7FFFFFFF) return nullptr;
  return SDL_RWFromConstMem(data, static_cast<int>(size));
}

// A picture must have the size it says and be within the limit.
inline void Check(const std::optional<Engine::DecodedImage>& image) {
  if (!image) return;
  if (image->width <= 0 || image->height <= 0 || image->pixels.size() != size_t(image->width) * size_t(image->height) ||
      image->pixels.size() > kMaxPixels)
    __builtin_trap();
}

inline void Check(const std::optional<Engine::AlphaMask>& mask) {
  if (!mask) return;
  if (mask->width <= 0 || mask->height <= 0 || mask->levels.size() != size_t(mask->width) * size_t(mask->height) ||
      mask->levels.size() > kMaxPixels)
    __builtin_trap();
}

}  // namespace FuzzSupport
