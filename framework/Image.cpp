#include "framework/Image.h"

#include "framework/AppBase.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/ResourceManager.h"

namespace Engine {

Image::~Image() { ReleaseTexture(); }

bool Image::EnsureTexture() {
  if (texture) return true;
  if (!TheApp || !TheApp->resourceManager) return false;
  return TheApp->resourceManager->LoadImagePixels(this, path);
}

int Image::GetWidth() { return EnsureTexture() ? width : 0; }
int Image::GetHeight() { return EnsureTexture() ? height : 0; }

void Image::ReleaseTexture() {
  if (MainGraphics) MainGraphics->ForgetImage(this);
  if (texture) SDL_DestroyTexture(texture);
  texture = nullptr;
  delete[] pixels;
  pixels = nullptr;
}

}  // namespace Engine
