// A picture known by its path, loaded on first use: its pixels and SDL texture
// are made the first time it is drawn or measured, and dropped again when the
// window loses focus (the next use loads them again). Whoever reads pixels asks
// GetPixels each time and never keeps the pointer across frames.
//
// Images from AppBase::GetImage are owned by whoever asked for them and sit in
// the application's image list until destroyed; images of the resource list
// are owned by the resource manager.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Image {
 public:
  Image() = default;
  virtual ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // The size, loading the image first when it has no texture; 0 when it cannot be loaded.
  virtual int GetWidth();
  virtual int GetHeight();
  // Uploads pixels written by the program (memory images); nothing for a file image.
  virtual void CommitPixels() {}

  // Loads the image when it has no texture yet; false when it cannot be loaded.
  bool EnsureTexture();
  SDL_Texture* GetTexture() const { return texture; }
  // Drops the texture and the pixels; path and id stay, so the next use loads again.
  void ReleaseTexture();
  // width * height ARGB words: the loaded pixels, or a new cleared buffer when
  // the image has none once its size is known; null for an empty image.
  uint32_t* GetPixels();
  void SetSize(int newWidth, int newHeight);

  bool scaleToScreen = true;  // blits scale the size to the target
  SDL_Texture* texture = nullptr;
  std::vector<uint32_t> pixels;  // width * height ARGB words, or empty
  std::string path;              // without extension
  std::string id;                // "IMAGE_" + the resource list id
  int width = 0, height = 0;
  int pitch = 0;                  // bytes per texture row (memory images)
  bool problemsReported = false;  // faults of its files are logged once, not on every retry
};

// Releases the texture and pixels of every image of the list.
void ReleaseImageTextures(const std::vector<Image*>& images);

// '\' becomes '/', then the whole path is lower-cased.
std::string NormalizeImagePath(const std::string& path);

}  // namespace Engine
