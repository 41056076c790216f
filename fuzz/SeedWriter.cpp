// fuzz_seeds <folder>: writes the seed corpus of every fuzz target into
// <folder>/jpeg, tga, gif and mask: small valid pictures of each layout the
// readers take, made by the same writers as the tests' fixtures.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/ImageFixtures.h"

using namespace EngineTest;

namespace {

std::vector<uint8_t> Noise(size_t count, int range, unsigned seed) {
  std::vector<uint8_t> values(count);
  for (auto& v : values) {
    seed = seed * 1103515245u + 12345u;
    v = static_cast<uint8_t>((seed >> 16) % range);
  }
  return values;
}

std::vector<uint32_t> Argb(size_t count, unsigned seed) {
  std::vector<uint8_t> bytes = Noise(count * 4, 256, seed);
  std::vector<uint32_t> pixels(count);
  for (size_t i = 0; i < count; ++i)
    pixels[i] = uint32_t(bytes[4 * i]) << 24 | bytes[4 * i + 1] << 16 | bytes[4 * i + 2] << 8 | bytes[4 * i + 3];
  return pixels;
}

std::vector<uint32_t> Palette(int count) {
  std::vector<uint32_t> palette;
  for (int i = 0; i < count; ++i) palette.push_back(0xFF000000u | uint32_t(i * 3) << 16 | uint32_t(i) << 8 | 0x40);
  return palette;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
    return 2;
  }
  const std::string root = argv[1];
  bool ok = true;
  auto put = [&](const std::string& name, const std::string& bytes) {
    ok = WriteFileBytes(root + "/" + name, bytes) && ok;
  };

  put("jpeg/rgb.jpg", EncodeJpeg(16, 8, JpegLayout::Rgb, Noise(16 * 8 * 3, 256, 1), 75));
  put("jpeg/grey.jpg", EncodeJpeg(9, 7, JpegLayout::Grey, Noise(9 * 7, 256, 2), 90));
  put("jpeg/cmyk.jpg", EncodeJpeg(8, 8, JpegLayout::Cmyk, Noise(8 * 8 * 4, 256, 3), 80));
  put("jpeg/two-channel.jpg", EncodeJpeg(8, 8, JpegLayout::TwoChannel, Noise(8 * 8 * 2, 256, 12), 85));
  put("jpeg/progressive.jpg", EncodeJpeg(17, 9, JpegLayout::Rgb, Noise(17 * 9 * 3, 256, 4), 60, true));

  TgaOptions withMap;
  withMap.id = "seed";
  withMap.colourMapLength = 2;
  put("tga/plain.tga", EncodeTga(3, 2, Argb(6, 5)));
  put("tga/id-and-map.tga", EncodeTga(2, 2, Argb(4, 6), withMap));

  GifOptions interlaced;
  interlaced.interlaced = true;
  GifOptions transparent;
  transparent.transparentIndex = 1;
  transparent.comment = true;
  GifOptions local;
  local.globalTable = false;
  local.localTable = true;
  GifOptions deferred;
  deferred.deferClear = true;
  put("gif/plain.gif", EncodeGif(8, 6, Noise(48, 4, 7), Palette(4)));
  put("gif/interlaced.gif", EncodeGif(5, 11, Noise(55, 16, 8), Palette(16), interlaced));
  put("gif/transparent.gif", EncodeGif(4, 4, Noise(16, 2, 9), Palette(2), transparent));
  put("gif/local.gif", EncodeGif(3, 3, Noise(9, 8, 10), Palette(8), local));
  put("gif/deferred-clear.gif", EncodeGif(80, 60, Noise(80 * 60, 256, 11), Palette(256), deferred));

  // The mask target's own layout: a flag byte, then two pictures of
  // (width, height, count, pixel bytes).
  put("mask/same-size.bin", std::string("\x01\x02\x02\xFF", 4) + std::string(16, '\x7F') +
                                std::string("\x02\x02\xFF", 3) + std::string(16, '\x20'));
  put("mask/smaller.bin", std::string("\x01\x03\x02\xFF", 4) + std::string(24, '\x11') +
                              std::string("\x01\x01\xFF", 3) + std::string(4, '\x99'));
  put("mask/none.bin", std::string("\x00\x02\x01\xFF", 4) + std::string(8, '\x42'));
  if (!ok) std::fprintf(stderr, "fuzz_seeds: cannot write into %s\n", root.c_str());
  return ok ? 0 : 1;
}
