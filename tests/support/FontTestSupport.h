// Helpers of the font tests: glyph pictures made in the test (solid colour
// textures) handed to the font code through its image-loader hook.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/Image.h"

namespace EngineTest {

// A picture with a texture of one colour (ARGB), owned by the caller.
Engine::Image* SolidImage(SDL_Renderer* renderer, int width, int height, uint32_t argb);

// While it lives, fonts find their glyph pictures here by path
// ("Data/fonts/" + the name in the description); other paths find nothing.
class GlyphPictures {
 public:
  explicit GlyphPictures(SDL_Renderer* renderer);
  ~GlyphPictures();
  GlyphPictures(const GlyphPictures&) = delete;
  GlyphPictures& operator=(const GlyphPictures&) = delete;

  void Add(const std::string& path, int width, int height, uint32_t argb);
  const std::vector<std::string>& Requests() const { return requests_; }

 private:
  struct Picture {
    int width, height;
    uint32_t argb;
  };
  SDL_Renderer* renderer_;
  std::map<std::string, Picture> pictures_;
  std::vector<std::string> requests_;
};

}  // namespace EngineTest
