// A picture known by its path, loaded on first use (pixels and SDL texture).
// Minimal form: the readers and the lookup come with the image loaders.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace Engine {

class Image {
 public:
  Image() = default;
  virtual ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  virtual int GetWidth();
  virtual int GetHeight();
  virtual void CommitPixels() {}

  // Loads the image when it has no texture yet; false when it cannot be loaded.
  bool EnsureTexture();
  SDL_Texture* GetTexture() const { return texture; }
  void ReleaseTexture();

  bool scaleToScreen = true;  // blits scale the size to the target
  SDL_Texture* texture = nullptr;
  uint32_t* pixels = nullptr;  // width * height ARGB words
  std::string path;            // without extension
  std::string id;
  int width = 0, height = 0;
  int pitch = 0;
};

}  // namespace Engine
