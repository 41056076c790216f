// A picture whose pixels the program writes itself (video frames): the size is
// set, not loaded, and CommitPixels uploads the pixel buffer to a streaming
// texture of the same ARGB format. Owned by whoever made it; not in the
// application's image list, so focus changes leave it alone.
#pragma once

#include "framework/Image.h"

namespace Engine {

class MemoryImage : public Image {
 public:
  MemoryImage() = default;
  MemoryImage(int w, int h) { SetSize(w, h); }
  ~MemoryImage() override = default;

  int GetWidth() override { return width; }
  int GetHeight() override { return height; }
  void CommitPixels() override;
};

}  // namespace Engine
