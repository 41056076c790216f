// The atlas of a board built in memory for a mini-game test: pieces cut
// from one picture, each a block of its own colour (or pixels the test
// paints, such as a plan read cell by cell), laid out side by side.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"

namespace EngineTest {

class PieceAtlas {
 public:
  // A piece of w by h pixels, all of the colour (0xAARRGGBB); its frame.
  Engine::FrameRect Add(int w, int h, uint32_t argb) {
    Engine::FrameRect frame{int16_t(next_), 0, int16_t(next_ + w), int16_t(h)};
    blocks_.push_back({frame, argb});
    next_ += w + 2;  // a gap, so that no piece reads its neighbour
    height_ = std::max(height_, h);
    return frame;
  }
  // One pixel of a piece, in the piece's own coordinates.
  void Paint(const Engine::FrameRect& frame, int x, int y, uint32_t argb) {
    dots_.push_back({frame.x1 + x, frame.y1 + y, argb});
  }
  // The picture, owned by the caller.
  Engine::Image* Build(SDL_Renderer* renderer) const {
    const int width = std::max(next_, 1), height = std::max(height_, 1);
    std::vector<uint32_t> pixels(size_t(width) * height, 0);
    for (const Block& block : blocks_)
      for (int y = block.frame.y1; y < block.frame.y2; ++y)
        for (int x = block.frame.x1; x < block.frame.x2; ++x) pixels[size_t(y) * width + x] = block.argb;
    for (const Dot& dot : dots_) pixels[size_t(dot.y) * width + dot.x] = dot.argb;
    return PictureImage(renderer, width, height, pixels);
  }

 private:
  struct Block {
    Engine::FrameRect frame;
    uint32_t argb;
  };
  struct Dot {
    int x, y;
    uint32_t argb;
  };
  std::vector<Block> blocks_;
  std::vector<Dot> dots_;
  int next_ = 0, height_ = 0;
};

}  // namespace EngineTest
