/*
 * Puts solid-colour textures behind the static FontData::imageLoader hook, so that fonts loaded
 * while a GlyphPictures lives get a newly made picture at each request.
 */
#include "tests/support/FontTestSupport.h"

#include "framework/FontData.h"
#include "tests/support/TestSupport.h"

namespace EngineTest {

Engine::Image* SolidImage(SDL_Renderer* renderer, int width, int height, uint32_t argb) {
  auto* image = new Engine::Image;
  image->texture = SolidTexture(renderer, width, height, argb);
  image->width = width;
  image->height = height;
  return image;
}

GlyphPictures::GlyphPictures(SDL_Renderer* renderer) : renderer_(renderer) {
  Engine::FontData::imageLoader = [this](const std::string& path) -> Engine::Image* {
    // Recorded before the lookup, so paths that find nothing are listed too.
    requests_.push_back(path);
    auto it = pictures_.find(path);
    if (it == pictures_.end()) return nullptr;
    return SolidImage(renderer_, it->second.width, it->second.height, it->second.argb);
  };
}

// Clears the hook, since the loader holds this object's pointer.
GlyphPictures::~GlyphPictures() { Engine::FontData::imageLoader = nullptr; }

void GlyphPictures::Add(const std::string& path, int width, int height, uint32_t argb) {
  pictures_[path] = {width, height, argb};
}

}  // namespace EngineTest
