/*
 * Builds GIF, TGA and JPEG files in memory from pixel lists, with options for the format variants
 * a decoder has to cope with. GIF and TGA are written byte by byte here, while JPEG goes through
 * libjpeg. For GIF, the rows are put in file order, Lzw turns them into codes, and CodeWriter
 * packs those into the data blocks. The encoders return the file as a string, which WriteFileBytes
 * can put on disk. Pixel lists must match the given width and height, as the sizes are not
 * checked.
 */
#include "tests/support/ImageFixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unordered_map>

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
// clang-format on

namespace EngineTest {

namespace {

void PutWord(std::string& out, int value) {
  // Low byte first, as GIF and TGA store their words: 300 becomes 0x2C 0x01.
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// Packs codes least significant bit first into 255-byte sub-blocks.
class CodeWriter {
 public:
  // The code must fit in size bits, or it would spill into the next one. Fewer than 8 bits are
  // left over between calls, so a 12-bit code fits easily. Codes 4 and 5 at 3 bits each give 4 | 5
  // << 3, which is 44.
  void Write(int code, int size) {
    bits_ |= uint32_t(code) << count_;
    count_ += size;
    while (count_ >= 8) {
      bytes_ += static_cast<char>(bits_ & 0xFF);
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  std::string Finish() {
    // The last partial byte is filled up with zero bits.
    if (count_ > 0) bytes_ += static_cast<char>(bits_ & 0xFF);
    std::string blocks;
    for (size_t i = 0; i < bytes_.size(); i += 255) {
      size_t n = bytes_.size() - i < 255 ? bytes_.size() - i : 255;
      blocks += static_cast<char>(n);
      blocks.append(bytes_, i, n);
    }
    // A block of length zero ends the data; 300 bytes become blocks of 255 and 45, then this one.
    blocks += '\0';
    return blocks;
  }

 private:
  std::string bytes_;
  uint32_t bits_ = 0;
  int count_ = 0;
};

// Codes below clear are the pixel values themselves, so each pixel must be less than 1 <<
// minimumCodeSize. New strings are numbered from clear + 2.
std::string Lzw(const std::vector<uint8_t>& pixels, int minimumCodeSize, bool deferClear) {
  const int clear = 1 << minimumCodeSize, end = clear + 1;
  CodeWriter writer;
  std::unordered_map<int, int> table;
  int size = minimumCodeSize + 1, next = clear + 2;
  auto emit = [&](int code) {
    writer.Write(code, size);
    // The width grows after the write, because a decoder adds its entry one code later than this
    // table does. With a minimum size of 2, the first three data codes take 3 bits; by then next
    // is 8 and the fourth takes 4. Twelve bits is the format's limit.
    if (next >= (1 << size) && size < 12) ++size;
  };
  emit(clear);
  if (pixels.empty()) {
    emit(end);
    return writer.Finish();
  }
  int prefix = pixels[0];
  for (size_t i = 1; i < pixels.size(); ++i) {
    // The pixel fills the low 8 bits and the prefix the bits above, so no two pairs share a key.
    int key = prefix << 8 | pixels[i];
    auto found = table.find(key);
    if (found != table.end()) {
      prefix = found->second;
      continue;
    }
    emit(prefix);
    // At 4096 entries the table is full. Either a clear code is sent, still at the old width, and
    // both sides start over, or with deferClear the full table stays in use at 12 bits to the end.
    if (next < 4096) {
      table[key] = next++;
    } else if (!deferClear) {
      emit(clear);
      table.clear();
      size = minimumCodeSize + 1;
      next = clear + 2;
    }
    prefix = pixels[i];
  }
  emit(prefix);
  emit(end);
  return writer.Finish();
}

// Gives the rows in GIF's four passes; a height of 10 gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
std::vector<int> InterlacedRows(int height) {
  std::vector<int> rows;
  const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = start[pass]; y < height; y += step[pass]) rows.push_back(y);
  return rows;
}

}  // namespace

std::string EncodeGif(int width, int height, const std::vector<uint8_t>& indices, const std::vector<uint32_t>& palette,
                      const GifOptions& options) {
  // The table size must be a power of two: 5 colours need 3 bits, and the remaining 3 of 8 entries
  // are black. The palette may hold at most 256 colours, since bits - 1 goes into a 3-bit field.
  int bits = 1;
  while ((1 << bits) < static_cast<int>(palette.size())) ++bits;
  std::string table;
  for (int i = 0; i < (1 << bits); ++i) {
    uint32_t c = i < static_cast<int>(palette.size()) ? palette[i] : 0;
    table += static_cast<char>((c >> 16) & 0xFF);
    table += static_cast<char>((c >> 8) & 0xFF);
    table += static_cast<char>(c & 0xFF);
  }
  std::string out = "GIF89a";
  PutWord(out, width);
  PutWord(out, height);
  out += static_cast<char>(options.globalTable ? 0x80 | (bits - 1) : 0);
  out += '\0';
  out += '\0';
  if (options.globalTable) out += table;
  if (options.comment) {
    // The length is given because the literal contains zero bytes, at which a plain append would
    // stop.
    out += std::string("\x21\xFE\x05hello\x00", 9);
    out += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
  }
  if (options.transparentIndex >= 0) {
    out += "\x21\xF9\x04\x01";
    out += std::string(2, '\0');
    out += static_cast<char>(options.transparentIndex);
    out += '\0';
  }
  out += ',';
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, width);
  PutWord(out, height);
  int flags = (options.localTable ? 0x80 | (bits - 1) : 0) | (options.interlaced ? 0x40 : 0);
  out += static_cast<char>(flags);
  if (options.localTable) out += table;
  std::vector<uint8_t> ordered;
  if (options.interlaced) {
    for (int y : InterlacedRows(height))
      ordered.insert(ordered.end(), indices.begin() + size_t(y) * width, indices.begin() + size_t(y + 1) * width);
  } else {
    ordered = indices;
  }
  // GIF data starts at a code size of 2 even for two colours.
  int codeSize = options.minimumCodeSize > 0 ? options.minimumCodeSize : (bits < 2 ? 2 : bits);
  out += static_cast<char>(codeSize);
  out += Lzw(ordered, codeSize, options.deferClear);
  out += ';';
  return out;
}

// Pixels are written in the order given, whatever origin the descriptor states. The id length is
// one byte, so the id may have at most 255 characters.
std::string EncodeTga(int width, int height, const std::vector<uint32_t>& argb, const TgaOptions& options) {
  std::string out;
  out += static_cast<char>(options.id.size());
  out += static_cast<char>(options.colourMapLength > 0 ? 1 : 0);
  out += static_cast<char>(options.imageType);
  PutWord(out, 0);
  PutWord(out, options.colourMapLength);
  out += static_cast<char>(options.colourMapLength > 0 ? 24 : 0);
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, width);
  PutWord(out, height);
  out += static_cast<char>(options.bitsPerPixel);
  out += static_cast<char>(options.descriptor);
  out += options.id;
  // The colour map is filler of three bytes an entry, which a reader has to step over to reach the
  // pixels.
  out += std::string(size_t(options.colourMapLength) * 3, '\x55');
  for (uint32_t p : argb) {
    out += static_cast<char>(p & 0xFF);
    out += static_cast<char>((p >> 8) & 0xFF);
    out += static_cast<char>((p >> 16) & 0xFF);
    if (options.bitsPerPixel == 32) out += static_cast<char>(p >> 24);
  }
  return out;
}

std::string EncodeJpeg(int width, int height, JpegLayout layout, const std::vector<uint8_t>& samples, int quality,
                       bool progressive) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  // The standard handler ends the process on a fatal library error, so no failure is returned from
  // here.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  int components = 4;
  J_COLOR_SPACE space = JCS_CMYK;
  if (layout == JpegLayout::Grey) {
    components = 1;
    space = JCS_GRAYSCALE;
  } else if (layout == JpegLayout::Rgb) {
    components = 3;
    space = JCS_RGB;
  } else if (layout == JpegLayout::TwoChannel) {
    components = 2;
    // An unknown colour space makes libjpeg store the channels without conversion.
    space = JCS_UNKNOWN;
  }
  info.input_components = components;
  info.in_color_space = space;
  // The defaults depend on the input colour space, so that is set before; quality and progression
  // come after, or the defaults would overwrite them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  // Writing a row advances next_scanline, which ends the loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&samples[size_t(info.next_scanline) * width * components]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Buffer and size are final once compression has finished; libjpeg allocated the memory with
  // malloc, so it is freed here after the copy.
  std::string out(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return out;
}

std::string EncodeJpegColour(int width, int height, const std::vector<uint32_t>& argb, int quality) {
  std::vector<uint8_t> rgb;
  for (uint32_t p : argb) {
    rgb.push_back((p >> 16) & 0xFF);
    rgb.push_back((p >> 8) & 0xFF);
    rgb.push_back(p & 0xFF);
  }
  return EncodeJpeg(width, height, JpegLayout::Rgb, rgb, quality);
}

// Stores the alpha that EncodeJpegColour drops as a grey picture, at quality 100 to keep its
// values close.
std::string EncodeJpegMask(int width, int height, const std::vector<uint32_t>& argb) {
  std::vector<uint8_t> grey;
  for (uint32_t p : argb) grey.push_back(p >> 24);
  return EncodeJpeg(width, height, JpegLayout::Grey, grey, 100);
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::filesystem::path p(path);
  std::error_code ec;
  // An error in making the directories is not reported here; the file then fails to open and the
  // result is false.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace EngineTest
