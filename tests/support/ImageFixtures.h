// Small picture files made in memory for the image tests and the fuzz seeds:
// a GIF writer with its own LZW encoder, a TGA writer and JPEGs encoded with
// libjpeg. Plain code without the test framework, so the seed tool can use it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace EngineTest {

struct GifOptions {
  bool interlaced = false;
  int transparentIndex = -1;  // written in a graphic control extension when >= 0
  bool globalTable = true;    // the palette as the global table
  bool localTable = false;    // the palette as the picture's own table
  // Once the code table is full the encoder goes on without a clear code, as
  // some encoders do; otherwise it sends a clear code and starts again.
  bool deferClear = false;
  int minimumCodeSize = 0;  // 0: from the palette size (at least 2)
  bool comment = false;     // a comment and an application extension before the picture
};

// A GIF89a of palette indices (width * height). The palette (ARGB words, alpha
// ignored) is padded to a power of two of at least 2 entries.
std::string EncodeGif(int width, int height, const std::vector<uint8_t>& indices, const std::vector<uint32_t>& palette,
                      const GifOptions& options = GifOptions());

struct TgaOptions {
  int imageType = 2;
  int bitsPerPixel = 32;
  int descriptor = 0x28;
  std::string id;           // the image-id text before the pixels
  int colourMapLength = 0;  // a colour map of 3-byte entries (filled with 0x55) before the pixels
};

// A TGA of width * height ARGB pixels (bytes B, G, R, A; 24-bit drops A).
std::string EncodeTga(int width, int height, const std::vector<uint32_t>& argb,
                      const TgaOptions& options = TgaOptions());

// TwoChannel: two components of no known colour space.
enum class JpegLayout { Grey, Rgb, Cmyk, TwoChannel };

// A JPEG of width * height * components samples (1 grey, 3 RGB, 4 CMYK, 2 unknown).
std::string EncodeJpeg(int width, int height, JpegLayout layout, const std::vector<uint8_t>& samples, int quality = 95,
                       bool progressive = false);
// A JPEG of ARGB pixels (alpha dropped) and its grey mask from their alpha.
std::string EncodeJpegColour(int width, int height, const std::vector<uint32_t>& argb, int quality = 95);
std::string EncodeJpegMask(int width, int height, const std::vector<uint32_t>& argb);

// Writes bytes to a file (folders created); false on failure.
bool WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace EngineTest
