// The first picture of a GIF87a or GIF89a file, with the engine's own LZW decoder.
#include <array>
#include <cstring>

#include "framework/FileLayer.h"
#include "framework/ImageReaders.h"

namespace Engine {

namespace {

constexpr int kMaxCodes = 4096;
// Indices past the colour table, or a picture with no table at all.
constexpr uint32_t kMissingColour = 0xFF000000u;

bool ReadBytes(SDL_RWops* stream, void* buffer, size_t count) { return SDL_RWread(stream, buffer, 1, count) == count; }

int Word(const uint8_t* bytes) { return bytes[0] | bytes[1] << 8; }

// Reads a colour table of 2^(bits + 1) entries into opaque words.
bool ReadColourTable(SDL_RWops* stream, int flags, std::array<uint32_t, 256>& table) {
  const int entries = 1 << ((flags & 7) + 1);
  uint8_t rgb[256 * 3];
  if (!ReadBytes(stream, rgb, size_t(entries) * 3)) return false;
  table.fill(kMissingColour);
  for (int i = 0; i < entries; ++i)
    table[i] = 0xFF000000u | uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
  return true;
}

// Skips data sub-blocks up to the empty one (or the end of the stream).
void SkipSubBlocks(SDL_RWops* stream) {
  uint8_t block[255];
  while (ReadGifSubBlock(stream, block) > 0) {
  }
}

// Codes of the image data, least significant bit first, across sub-blocks.
class CodeReader {
 public:
  explicit CodeReader(SDL_RWops* stream) : stream_(stream) {}
  // False when no sub-block delivers more data.
  bool Read(int size, int& code) {
    while (bitCount_ < size) {
      if (position_ == length_) {
        if (ended_) return false;
        length_ = ReadGifSubBlock(stream_, block_);
        position_ = 0;
        if (length_ == 0) {
          ended_ = true;
          return false;
        }
      }
      bits_ |= uint32_t(block_[position_++]) << bitCount_;
      bitCount_ += 8;
    }
    code = static_cast<int>(bits_ & ((1u << size) - 1));
    bits_ >>= size;
    bitCount_ -= size;
    return true;
  }

 private:
  SDL_RWops* stream_;
  uint8_t block_[255];
  int length_ = 0, position_ = 0;
  bool ended_ = false;
  uint32_t bits_ = 0;
  int bitCount_ = 0;
};

// Where each decoded pixel goes: row by row, or in the four interlace passes.
class PixelSink {
 public:
  PixelSink(DecodedImage& image, bool interlaced, const std::array<uint32_t, 256>& palette, int transparent)
      : image_(image), interlaced_(interlaced), palette_(palette), transparent_(transparent) {}
  bool Full() const { return row_ >= image_.height; }
  size_t Written() const { return written_; }
  void Put(uint8_t index) {
    if (Full()) return;
    image_.pixels[size_t(row_) * image_.width + column_] = index == transparent_ ? 0 : palette_[index];
    ++written_;
    if (++column_ < image_.width) return;
    column_ = 0;
    NextRow();
  }

 private:
  void NextRow() {
    if (!interlaced_) {
      ++row_;
      return;
    }
    static const int kStart[4] = {0, 4, 2, 1};
    static const int kStep[4] = {8, 8, 4, 2};
    row_ += kStep[pass_];
    while (row_ >= image_.height && pass_ < 3) {
      ++pass_;
      row_ = kStart[pass_];
    }
  }

  DecodedImage& image_;
  bool interlaced_;
  const std::array<uint32_t, 256>& palette_;
  int transparent_;
  int row_ = 0, column_ = 0, pass_ = 0;
  size_t written_ = 0;
};

// Decodes the LZW data of one picture into the sink; false when the data
// stopped before the last pixel.
bool DecodeLzw(SDL_RWops* stream, int minimumCodeSize, PixelSink& sink) {
  const int clear = 1 << minimumCodeSize;
  const int end = clear + 1;
  std::array<uint16_t, kMaxCodes> prefix{};
  std::array<uint8_t, kMaxCodes> suffix{};
  std::array<uint8_t, kMaxCodes + 1> stack{};
  for (int i = 0; i < clear; ++i) suffix[i] = static_cast<uint8_t>(i);
  int codeSize = minimumCodeSize + 1;
  int mask = (1 << codeSize) - 1;
  int nextFree = clear + 2;
  int previous = -1;
  uint8_t firstByte = 0;
  CodeReader reader(stream);
  int code = 0;
  while (!sink.Full()) {
    if (!reader.Read(codeSize, code)) return false;
    if (code == clear) {
      codeSize = minimumCodeSize + 1;
      mask = (1 << codeSize) - 1;
      nextFree = clear + 2;
      previous = -1;
      continue;
    }
    if (code == end || code > nextFree) return sink.Full();
    if (previous < 0) {
      // The first code after a clear must be a plain byte.
      if (code >= clear) return false;
      sink.Put(static_cast<uint8_t>(code));
      previous = code;
      firstByte = static_cast<uint8_t>(code);
      continue;
    }
    int top = 0;
    int current = code;
    if (code == nextFree) {
      // The code being defined right now: the previous string plus its own first byte.
      stack[top++] = firstByte;
      current = previous;
    }
    while (current >= clear) {
      if (top >= kMaxCodes) return false;
      stack[top++] = suffix[current];
      current = prefix[current];
    }
    firstByte = suffix[current];
    stack[top++] = firstByte;
    // A full table stays as it is until the encoder sends a clear code;
    // encoders may wait with it, and the codes still decode.
    if (nextFree < kMaxCodes) {
      prefix[nextFree] = static_cast<uint16_t>(previous);
      suffix[nextFree] = firstByte;
      ++nextFree;
      if ((nextFree & mask) == 0 && nextFree < kMaxCodes) {
        ++codeSize;
        mask = mask * 2 + 1;
      }
    }
    previous = code;
    while (top > 0) sink.Put(stack[--top]);
  }
  return true;
}

}  // namespace

int ReadGifSubBlock(SDL_RWops* stream, uint8_t* buffer) {
  uint8_t count = 0;
  if (SDL_RWread(stream, &count, 1, 1) != 1) return 0;
  if (count == 0) return 0;
  // A block cut short by the end of the file delivers what it has.
  return static_cast<int>(SDL_RWread(stream, buffer, 1, count));
}

std::optional<DecodedImage> ReadGifImage(SDL_RWops* stream, std::string* problem, size_t maxPixels) {
  if (!stream) return std::nullopt;
  auto refuse = [problem](const std::string& why) {
    if (problem) *problem = why;
    return std::nullopt;
  };
  uint8_t signature[6];
  if (!ReadBytes(stream, signature, sizeof signature) ||
      (std::memcmp(signature, "GIF87", 5) != 0 && std::memcmp(signature, "GIF89", 5) != 0))
    return refuse("not a GIF file");
  uint8_t screen[7];
  if (!ReadBytes(stream, screen, sizeof screen)) return refuse("a GIF header cut short");
  std::array<uint32_t, 256> palette;
  palette.fill(kMissingColour);
  if ((screen[4] & 0x80) && !ReadColourTable(stream, screen[4], palette)) return refuse("a GIF colour table cut short");

  int transparent = -1;
  for (;;) {
    uint8_t introducer = 0;
    if (!ReadBytes(stream, &introducer, 1) || introducer == 0x3B) return refuse("a GIF file without a picture");
    if (introducer == 0x21) {
      uint8_t label = 0;
      if (!ReadBytes(stream, &label, 1)) return refuse("a GIF file without a picture");
      if (label == 0xF9) {
        uint8_t block[255];
        int count = ReadGifSubBlock(stream, block);
        if (count >= 4 && (block[0] & 1)) transparent = block[3];
        if (count > 0) SkipSubBlocks(stream);
      } else {
        SkipSubBlocks(stream);
      }
    } else if (introducer == 0x2C) {
      break;
    }
  }

  uint8_t descriptor[9];
  if (!ReadBytes(stream, descriptor, sizeof descriptor)) return refuse("a GIF picture header cut short");
  const int width = Word(&descriptor[4]);
  const int height = Word(&descriptor[6]);
  const int flags = descriptor[8];
  if (width == 0 || height == 0 || !ImageSizeAllowed(width, height, maxPixels))
    return refuse(StrFormat("a GIF picture of %dx%d pixels", width, height));
  if ((flags & 0x80) && !ReadColourTable(stream, flags, palette)) return refuse("a GIF colour table cut short");
  uint8_t minimumCodeSize = 0;
  if (!ReadBytes(stream, &minimumCodeSize, 1)) return refuse("a GIF picture without data");
  // Pixel indices are bytes, and below 2 bits the first free code would not fit the first code size.
  if (minimumCodeSize < 2 || minimumCodeSize > 8)
    return refuse(StrFormat("a GIF picture with LZW code size %d", minimumCodeSize));

  DecodedImage image;
  image.width = width;
  image.height = height;
  // Pixels the data does not reach stay transparent black.
  image.pixels.assign(size_t(width) * height, 0);
  PixelSink sink(image, (flags & 0x40) != 0, palette, transparent);
  if (!DecodeLzw(stream, minimumCodeSize, sink) && problem)
    *problem = StrFormat("GIF data ends after %zu of %zu pixels", sink.Written(), image.pixels.size());
  return image;
}

std::optional<DecodedImage> ReadGifImage(const std::string& path, std::string* problem) {
  SDL_RWops* stream = OpenFile(path, "rb");
  if (!stream) return std::nullopt;
  std::optional<DecodedImage> image = ReadGifImage(stream, problem);
  SDL_RWclose(stream);
  return image;
}

}  // namespace Engine
