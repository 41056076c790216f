/*
 * Guards picture sizes and combines a colour picture with its mask; both merge forms end in the
 * loop that overwrites the alpha bytes.
 */
#include "framework/ImageReaders.h"

namespace Engine {

bool ImageSizeAllowed(long width, long height, size_t maxPixels) {
  // Limiting the sides first keeps the product within 2^28, so it cannot overflow size_t. With the
  // default limit 16384x4096 passes and 16384x4097 does not.
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return false;
  return size_t(width) * size_t(height) <= maxPixels;
}

AlphaMask MaskOfImage(const DecodedImage& image) {
  AlphaMask mask;
  mask.width = image.width;
  mask.height = image.height;
  mask.levels.resize(image.pixels.size());
  for (size_t i = 0; i < image.pixels.size(); ++i) mask.levels[i] = static_cast<uint8_t>(image.pixels[i]);
  return mask;
}

bool MergeAlphaMask(DecodedImage& colour, const AlphaMask& mask) {
  const bool sameSize = mask.width == colour.width && mask.height == colour.height;
  const size_t width = size_t(colour.width < mask.width ? colour.width : mask.width);
  const size_t height = size_t(colour.height < mask.height ? colour.height : mask.height);
  // Nothing overlaps here, and a negative side cast to size_t would give a huge loop count.
  if (colour.width <= 0 || colour.height <= 0 || mask.width <= 0 || mask.height <= 0) return sameSize;
  for (size_t y = 0; y < height; ++y) {
    const size_t colourRow = y * size_t(colour.width), maskRow = y * size_t(mask.width);
    // Checked once a row, so that the loop over the row compiles to vector code.
    if (colourRow + width > colour.pixels.size() || maskRow + width > mask.levels.size()) return false;
    uint32_t* pixel = colour.pixels.data() + colourRow;
    const uint8_t* level = mask.levels.data() + maskRow;
    // Colour 0xFF102030 with level 0x80 becomes 0x80102030.
    for (size_t x = 0; x < width; ++x) pixel[x] = (pixel[x] & 0x00FFFFFFu) | uint32_t(level[x]) << 24;
  }
  return sameSize;
}

bool MergeAlphaMask(DecodedImage& colour, const DecodedImage* mask) {
  return mask ? MergeAlphaMask(colour, MaskOfImage(*mask)) : true;
}

}  // namespace Engine
