/*
 * Loads an image's texture and pixels on demand through the application's resource manager and
 * gives them up again. Size and pixel requests go through EnsureTexture, and ReleaseTexture clears
 * texture and pixels together, so an image without a texture counts as not loaded.
 */
#include "framework/Image.h"

#include <algorithm>

#include "framework/AppBase.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/ResourceManager.h"

namespace Engine {

Image::~Image() {
  ReleaseTexture();
  if (TheApp) {
    auto& list = TheApp->imageList;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) list.erase(it);
  }
}

bool Image::EnsureTexture() {
  if (texture) return true;
  if (path.empty() || !TheApp || !TheApp->resourceManager) return false;
  return TheApp->resourceManager->LoadImagePixels(this, path);
}

int Image::GetWidth() { return EnsureTexture() ? width : 0; }
int Image::GetHeight() { return EnsureTexture() ? height : 0; }

void Image::ReleaseTexture() {
  // The context may hold a raw pointer to this image for its waiting triangles, so it has to let
  // go before the texture is destroyed.
  if (MainGraphics) MainGraphics->ForgetImage(this);
  if (texture) SDL_DestroyTexture(texture);
  texture = nullptr;
  pixels.clear();
  pixels.shrink_to_fit();
}

uint32_t* Image::GetPixels() {
  // Asking for the size loads an unloaded image, pixels included.
  int w = GetWidth(), h = GetHeight();
  size_t count = w > 0 && h > 0 ? size_t(w) * size_t(h) : 0;
  // A buffer that already fits is returned with its contents; any other is replaced by zeros.
  if (pixels.size() != count) pixels.assign(count, 0);
  return pixels.empty() ? nullptr : pixels.data();
}

void Image::SetSize(int newWidth, int newHeight) {
  // A texture or buffer of the old size would be read past its end.
  if (newWidth != width || newHeight != height) ReleaseTexture();
  width = newWidth;
  height = newHeight;
}

void ReleaseImageTextures(const std::vector<Image*>& images) {
  for (Image* image : images) image->ReleaseTexture();
}

std::string NormalizeImagePath(const std::string& path) {
  std::string result = path;
  std::replace(result.begin(), result.end(), '\\', '/');
  return ToLower(result);
}

}  // namespace Engine
