// The picture file readers (JPEG through libjpeg, TGA and GIF by the engine
// itself) and the merge of a colour picture with its grey alpha mask. Every
// reader takes data the engine did not write: it refuses what it cannot read
// safely and never reads outside its buffers.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A decoded picture: width * height ARGB words (0xAARRGGBB), rows from the top, no gap.
struct DecodedImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// The alpha levels of a mask picture, one byte a pixel, rows from the top:
// the grey of a grey mask, the blue channel of any other.
struct AlphaMask {
  int width = 0, height = 0;
  std::vector<uint8_t> levels;
};

// Pictures beyond these sizes are refused before any buffer is made.
constexpr int kMaxImageSide = 16384;
constexpr size_t kMaxImagePixels = size_t(1) << 26;

// True when a picture of this size may be allocated.
bool ImageSizeAllowed(long width, long height, size_t maxPixels = kMaxImagePixels);

// Each reader opens the file with OpenFile and closes it before returning. A
// file that cannot be opened gives nothing and leaves *problem alone; a file
// that opens but is refused, or reads with a fault, says why in *problem.
std::optional<DecodedImage> ReadJpegImage(const std::string& path, std::string* problem = nullptr);
std::optional<DecodedImage> ReadTgaImage(const std::string& path, std::string* problem = nullptr);
std::optional<DecodedImage> ReadGifImage(const std::string& path, std::string* problem = nullptr);

// The same readers on an open stream, which stays open. maxPixels lowers the
// size limit (the fuzz targets use it to keep each run small).
std::optional<DecodedImage> ReadJpegImage(SDL_RWops* stream, std::string* problem, size_t maxPixels = kMaxImagePixels);
std::optional<DecodedImage> ReadTgaImage(SDL_RWops* stream, std::string* problem, size_t maxPixels = kMaxImagePixels);
std::optional<DecodedImage> ReadGifImage(SDL_RWops* stream, std::string* problem, size_t maxPixels = kMaxImagePixels);

// A mask from a JPEG file: a grey JPEG's levels as the library decodes them
// (no pass through ARGB words), a colour JPEG's blue channel. Opening and
// problems as for the readers above.
std::optional<AlphaMask> ReadJpegMask(const std::string& path, std::string* problem = nullptr);
std::optional<AlphaMask> ReadJpegMask(SDL_RWops* stream, std::string* problem, size_t maxPixels = kMaxImagePixels);
// The blue channel of a decoded picture.
AlphaMask MaskOfImage(const DecodedImage& image);

// One GIF data sub-block: a count byte (0 when nothing can be read), then up
// to that many bytes into buffer (room for 255). Returns the bytes read.
int ReadGifSubBlock(SDL_RWops* stream, uint8_t* buffer);

// Puts the mask's grey level (its blue byte) into the alpha byte of every
// colour pixel; without a mask the colour keeps its own alpha. A mask of
// another size covers only the pixels both pictures have; the others keep
// their own alpha. False when the sizes differed.
bool MergeAlphaMask(DecodedImage& colour, const DecodedImage* mask);
// The same with the mask's levels.
bool MergeAlphaMask(DecodedImage& colour, const AlphaMask& mask);

}  // namespace Engine
