// Uncompressed 32-bit TGA pictures stored from the top row down.
#include <array>

#include "framework/FileLayer.h"
#include "framework/ImageReaders.h"

namespace Engine {

namespace {

constexpr int kHeaderSize = 18;
constexpr int kTrueColourType = 2;
// 8 alpha bits and the top-left origin: the only layout the game's pictures use.
constexpr int kDescriptorTopLeftAlpha8 = 0x28;

int Word(const uint8_t* bytes) { return bytes[0] | bytes[1] << 8; }

// Reads and drops count bytes; false when the stream ends first.
bool SkipBytes(SDL_RWops* stream, size_t count) {
  uint8_t scrap[256];
  while (count > 0) {
    size_t part = count < sizeof scrap ? count : sizeof scrap;
    if (SDL_RWread(stream, scrap, 1, part) != part) return false;
    count -= part;
  }
  return true;
}

}  // namespace

std::optional<DecodedImage> ReadTgaImage(SDL_RWops* stream, std::string* problem, size_t maxPixels) {
  if (!stream) return std::nullopt;
  auto refuse = [problem](const std::string& why) {
    if (problem) *problem = why;
    return std::nullopt;
  };
  std::array<uint8_t, kHeaderSize> header;
  if (SDL_RWread(stream, header.data(), 1, header.size()) != header.size()) return refuse("a TGA header cut short");
  const int idLength = header[0];
  const int colourMapType = header[1];
  const int imageType = header[2];
  const int colourMapLength = Word(&header[5]);
  const int colourMapDepth = header[7];
  const int width = Word(&header[12]);
  const int height = Word(&header[14]);
  const int bitsPerPixel = header[16];
  const int descriptor = header[17];
  if (imageType != kTrueColourType || bitsPerPixel != 32 || descriptor != kDescriptorTopLeftAlpha8)
    return refuse(StrFormat("a TGA of type %d, %d bits, descriptor 0x%02X (only uncompressed 32-bit top-down is read)",
                            imageType, bitsPerPixel, descriptor));
  if (width == 0 || height == 0 || !ImageSizeAllowed(width, height, maxPixels))
    return refuse(StrFormat("a TGA of %dx%d pixels", width, height));
  // A true-colour picture may still carry an id text and a colour map before its pixels.
  size_t skip = idLength;
  if (colourMapType != 0) skip += size_t(colourMapLength) * ((colourMapDepth + 7) / 8);
  if (!SkipBytes(stream, skip)) return refuse("a TGA cut short before its pixels");

  DecodedImage image;
  image.width = width;
  image.height = height;
  // Pixels a short file does not reach stay transparent black.
  image.pixels.assign(size_t(width) * height, 0);
  std::array<uint8_t, 4096> chunk;
  size_t done = 0;
  while (done < image.pixels.size()) {
    size_t want = image.pixels.size() - done;
    if (want > chunk.size() / 4) want = chunk.size() / 4;
    size_t got = SDL_RWread(stream, chunk.data(), 4, want);
    for (size_t i = 0; i < got; ++i) {
      const uint8_t* p = &chunk[4 * i];  // B, G, R, A
      image.pixels[done + i] = uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }
    done += got;
    if (got < want) {
      if (problem) *problem = StrFormat("a TGA cut short after %zu of %zu pixels", done, image.pixels.size());
      break;
    }
  }
  return image;
}

std::optional<DecodedImage> ReadTgaImage(const std::string& path, std::string* problem) {
  SDL_RWops* stream = OpenFile(path, "rb");
  if (!stream) return std::nullopt;
  std::optional<DecodedImage> image = ReadTgaImage(stream, problem);
  SDL_RWclose(stream);
  return image;
}

}  // namespace Engine
