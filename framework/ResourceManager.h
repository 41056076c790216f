// The resource list's images and the image loading entry point.
// Minimal form until the image readers land.
#pragma once

#include <string>

namespace Engine {

class Image;

class ResourceManager {
 public:
  // Reads the picture files of an image and makes its texture.
  bool LoadImagePixels(Image* image, const std::string& path);
};

}  // namespace Engine
