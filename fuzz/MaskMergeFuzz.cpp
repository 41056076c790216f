// The mask merge on pictures of any sizes, including pixel buffers shorter
// than their sizes say: the colour channels never change, the alpha of every
// shared pixel is the mask's blue byte, and nothing is read outside a buffer.
#include <vector>

#include "fuzz/FuzzSupport.h"

namespace {

// Reads a picture from the input: width and height (one byte each, 0 to 63),
// a pixel count (one byte, 255 meaning width * height), then the pixels.
Engine::DecodedImage TakePicture(const uint8_t*& data, size_t& size) {
  Engine::DecodedImage image;
  if (size < 3) return image;
  image.width = data[0] & 63;
  image.height = data[1] & 63;
  size_t count = data[2] == 255 ? size_t(image.width) * image.height : data[2];
  data += 3;
  size -= 3;
  for (size_t i = 0; i < count; ++i) {
    uint32_t p = 0;
    for (int b = 0; b < 4; ++b) p = p << 8 | (size > 0 ? data[(i * 4 + b) % size] : 0x5A);
    image.pixels.push_back(p);
  }
  size_t used = count * 4 < size ? count * 4 : size;
  data += used;
  size -= used;
  return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool withMask = data[0] & 1;
  ++data;
  --size;
  Engine::DecodedImage colour = TakePicture(data, size);
  Engine::DecodedImage mask = TakePicture(data, size);
  const std::vector<uint32_t> before = colour.pixels;
  const bool consistent = colour.pixels.size() == size_t(colour.width) * colour.height &&
                          mask.pixels.size() == size_t(mask.width) * mask.height;
  bool same = Engine::MergeAlphaMask(colour, withMask ? &mask : nullptr);
  if (colour.pixels.size() != before.size()) __builtin_trap();
  for (size_t i = 0; i < before.size(); ++i)
    if ((colour.pixels[i] & 0xFFFFFF) != (before[i] & 0xFFFFFF)) __builtin_trap();
  if (!withMask) {
    if (!same || colour.pixels != before) __builtin_trap();
    return 0;
  }
  if (!consistent) return 0;
  const int w = colour.width < mask.width ? colour.width : mask.width;
  const int h = colour.height < mask.height ? colour.height : mask.height;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (colour.pixels[size_t(y) * colour.width + x] >> 24 != (mask.pixels[size_t(y) * mask.width + x] & 0xFF))
        __builtin_trap();
  const bool sizesMatch = colour.width == mask.width && colour.height == mask.height;
  if (same != sizesMatch) __builtin_trap();
  return 0;
}
