// Writes the sample game's pictures: JPEG colour pictures with their grey
// alpha masks, as the engine's image lookup finds them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SampleGen {

// A picture being drawn: width * height ARGB words (0xAARRGGBB).
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;

  Picture() = default;
  Picture(int w, int h, uint32_t fill = 0xFF000000u) : width(w), height(h), pixels(size_t(w) * h, fill) {}
  uint32_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  void FillRect(int x, int y, int w, int h, uint32_t argb);
};

// Writes "<base>.jpg" (colour) and, when withMask, "<base>_.jpg" (alpha as grey).
bool WriteJpegWithMask(const std::string& base, const Picture& picture, bool withMask, int quality = 92);

// Creates the folders of a file path.
void MakeParentFolders(const std::string& path);
// Writes a whole file, creating its folders; false on failure.
bool WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace SampleGen
