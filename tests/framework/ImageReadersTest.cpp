/*
 * Decodes image bytes held in memory and compares the result with the pixels they were made from.
 * Most tests build a file with an encoder fixture, damage or vary it, and pass it through Decode
 * or DecodeMask, which wrap the bytes in an SDL stream, call one reader and close the stream. A
 * reader answers with an optional image and a text: no image means the file was refused, an image
 * with a text means it was damaged but partly usable. The remaining tests call the size check and
 * the merging of a mask into alpha directly. Pixels are 32-bit ARGB values, row by row from the
 * top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/ImageReaders.h"
#include "tests/support/ImageFixtures.h"

using namespace Engine;
using EngineTest::EncodeGif;
using EngineTest::EncodeJpeg;
using EngineTest::EncodeTga;
using EngineTest::GifOptions;
using EngineTest::JpegLayout;
using EngineTest::TgaOptions;

namespace {

enum class Format { Jpeg, Tga, Gif };

// Runs the reader for one format over the bytes and hands back what it returns. The bytes must
// outlive the call, because the memory stream reads them in place. An empty string goes through an
// empty temporary file instead, so the readers can still be tested on a stream that ends at once.
std::optional<DecodedImage> Decode(Format format, const std::string& bytes, std::string* problem = nullptr) {
  // SDL makes no memory stream of no bytes.
  SDL_RWops* stream = bytes.empty() ? SDL_RWFromFP(std::tmpfile(), SDL_TRUE)
                                    : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) {
    ADD_FAILURE() << SDL_GetError();
    return std::nullopt;
  }
  // The readers get a real string even when the caller passes no problem, so a test that ignores
  // the text needs no variable for it.
  std::string ignored;
  if (!problem) problem = &ignored;
  std::optional<DecodedImage> image;
  switch (format) {
    case Format::Jpeg:
      image = ReadJpegImage(stream, problem);
      break;
    case Format::Tga:
      image = ReadTgaImage(stream, problem);
      break;
    case Format::Gif:
      image = ReadGifImage(stream, problem);
      break;
  }
  // Closed after the switch, whether or not the reader gave an image. For the empty case this also
  // closes the temporary file, since SDL_TRUE gave the stream ownership of it.
  SDL_RWclose(stream);
  return image;
}

// A fixed pseudo-random sequence for busy pictures.
std::vector<uint8_t> Noise(size_t count, int range, unsigned seed = 7) {
  // The same count, range and seed give the same bytes on each run, so a failure can be repeated.
  // Range must be 1 to 256: zero would divide by zero and more than 256 would be cut off by the
  // byte.
  std::vector<uint8_t> values(count);
  for (auto& v : values) {
    // Unsigned arithmetic wraps by definition, which the sequence relies on.
    seed = seed * 1103515245u + 12345u;
    // Takes the upper half of the state, as the low bits of such a generator repeat after very few
    // steps.
    v = static_cast<uint8_t>((seed >> 16) % range);
  }
  return values;
}

// Opaque colours that differ for each index up to 255, because red is the index itself. Entry 3,
// for example, has red 3, green 252 and blue 3 * 37 = 111, which is 0xFF03FC6F. The three channels
// run differently, so swapped channels show up as a mismatch.
std::vector<uint32_t> Palette(int count) {
  std::vector<uint32_t> palette;
  for (int i = 0; i < count; ++i)
    palette.push_back(0xFF000000u | uint32_t(i) << 16 | uint32_t(255 - i) << 8 | uint32_t(i * 37 & 255));
  return palette;
}

// The pixels a correct GIF decode must give: each index looked up in the palette, with the
// transparent one turned into 0, colour included. Other indices must lie inside the palette, since
// the lookup has no bounds check.
std::vector<uint32_t> Expected(const std::vector<uint8_t>& indices, const std::vector<uint32_t>& palette,
                               int transparent = -1) {
  std::vector<uint32_t> pixels;
  // The byte is widened to int before the comparison, so the default of -1 matches no index, not
  // even 255.
  for (uint8_t i : indices) pixels.push_back(i == transparent ? 0 : palette[i]);
  return pixels;
}

// Shift 0 picks blue, 8 green, 16 red and 24 alpha.
int Channel(uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

// Largest difference of the colour channels.
int ColourDistance(uint32_t a, uint32_t b) {
  int worst = 0;
  // Alpha is left out, so a test that cares about it has to check it separately.
  for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(Channel(a, shift) - Channel(b, shift)));
  return worst;
}

// Patches the size in a JPEG's first frame header.
std::string WithJpegSize(std::string jpeg, int width, int height) {
  // Starts behind the two bytes of the start marker. The bound keeps i + 8, the last byte written
  // below, inside the string.
  for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
    // Markers 0xFFC0 to 0xFFCF open a frame header, except for 0xFFC4, which shares the range but
    // defines Huffman tables. Without that exception the size could be written into a table.
    if (static_cast<uint8_t>(jpeg[i]) == 0xFF && (static_cast<uint8_t>(jpeg[i + 1]) & 0xF0) == 0xC0 &&
        static_cast<uint8_t>(jpeg[i + 1]) != 0xC4) {
      // Behind the marker come two length bytes and one precision byte, then height before width,
      // high byte first. A height of 30000 is 0x7530 and is stored as 0x75, 0x30.
      jpeg[i + 5] = static_cast<char>(height >> 8);
      jpeg[i + 6] = static_cast<char>(height);
      jpeg[i + 7] = static_cast<char>(width >> 8);
      jpeg[i + 8] = static_cast<char>(width);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

// A valid flat grey picture whose header the tests cut or patch. Being valid otherwise, it can
// only be refused for the damage done to it.
std::string SmallJpeg() {
  std::vector<uint8_t> rgb(16 * 16 * 3, 128);
  return EncodeJpeg(16, 16, JpegLayout::Rgb, rgb);
}

// Four colours make a table of 4 * 3 = 12 bytes, and the byte offsets in BrokenHeadersGiveNoImage
// are counted from that. Changing the palette size here moves them.
std::string SmallGif() { return EncodeGif(4, 4, std::vector<uint8_t>(16, 1), Palette(4)); }

}  // namespace

// The bytes are written by hand, so this test does not depend on EncodeTga and would catch an
// error that encoder and reader have in common. The first pixel is stored as 10 20 30 FF, blue
// first, and must come out as 0xFF302010.
TEST(TgaReader, HandMadeTwoByTwo) {
  const unsigned char file[] = {
      0,    0,    2,    0,    0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 32, 0x28,  // header
      0x10, 0x20, 0x30, 0xFF,                                                // B G R A
      0x00, 0x00, 0xFF, 0x80,                                                //
      0xFF, 0x00, 0x00, 0x00,                                                //
      0x01, 0x02, 0x03, 0x04,
  };
  // The length is passed explicitly because the array holds zero bytes, at which a plain C string
  // would end.
  auto image = Decode(Format::Tga, std::string(reinterpret_cast<const char*>(file), sizeof file));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels, (std::vector<uint32_t>{0xFF302010u, 0x80FF0000u, 0x000000FFu, 0x04030201u}));
}

// The pixels start behind both blocks. If either were skipped by the wrong length, even by one
// byte, the three values would come out shifted, and their bytes all differ so that this is
// visible.
TEST(TgaReader, SkipsTheIdTextAndAColourMap) {
  std::vector<uint32_t> pixels = {0x11223344u, 0x55667788u, 0x99AABBCCu};
  TgaOptions options;
  options.id = "made by a test";
  options.colourMapLength = 5;
  auto image = Decode(Format::Tga, EncodeTga(3, 1, pixels, options));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, pixels);
}

// Each case changes one field of the combination that is read: type 2, 32 bits, descriptor 0x28.
// The last one clears bit 0x20, which marks the top row as stored first.
TEST(TgaReader, RefusesWhatItDoesNotRead) {
  struct Case {
    const char* what;
    TgaOptions options;
  } cases[] = {
      {"24 bits", {2, 24, 0x28, "", 0}},
      {"run-length type", {10, 32, 0x28, "", 0}},
      {"colour-mapped type", {1, 32, 0x28, "", 0}},
      {"bottom-left origin", {2, 32, 0x08, "", 0}},
  };
  std::vector<uint32_t> pixels(4, 0xFF123456u);
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(Decode(Format::Tga, EncodeTga(2, 2, pixels, c.options), &problem)) << c.what;
    EXPECT_NE(problem, "") << c.what;
  }
}

// The 3x2 picture has 24 bytes of pixels, of which 18 are cut off. The six left hold one whole
// pixel and half of another; the half counts as missing and is cleared too, not filled with two
// stray bytes.
TEST(TgaReader, ShortFileKeepsItsSizeWithTheMissingPixelsCleared) {
  std::vector<uint32_t> pixels(6, 0xFFABCDEFu);
  std::string file = EncodeTga(3, 2, pixels);
  file.resize(file.size() - 4 * 4 - 2);  // one and a half pixels left
  std::string problem;
  auto image = Decode(Format::Tga, file, &problem);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels, (std::vector<uint32_t>{0xFFABCDEFu, 0, 0, 0, 0, 0}));
  EXPECT_NE(problem.find("cut short"), std::string::npos);
}

// GIF codes have at most 12 bits, so the code table holds 4096 entries. With 256 colours it starts
// at 258, and 19200 noisy indices fill it more than once, which forces the encoder to clear it and
// the decoder to restart with short codes.
TEST(GifReader, MatchesItsIndicesAcrossClearCodes) {
  auto indices = Noise(160 * 120, 256);
  auto palette = Palette(256);
  auto image = Decode(Format::Gif, EncodeGif(160, 120, indices, palette));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 160);
  EXPECT_EQ(image->height, 120);
  EXPECT_EQ(image->pixels, Expected(indices, palette));
}

// Once the table is full, a decoder has to go on reading 12-bit codes without adding entries until
// a clear code comes. This is legal data, hence the check that no problem is reported.
TEST(GifReader, KeepsDecodingWhenTheEncoderDelaysTheClearCode) {
  auto indices = Noise(160 * 120, 256);
  auto palette = Palette(256);
  GifOptions options;
  options.deferClear = true;
  std::string problem;
  auto image = Decode(Format::Gif, EncodeGif(160, 120, indices, palette, options), &problem);
  ASSERT_TRUE(image);
  EXPECT_EQ(problem, "");
  EXPECT_EQ(image->pixels, Expected(indices, palette));
}

// Interlaced rows come in four passes: every 8th row from 0, every 8th from 4, every 4th from 2,
// every 2nd from 1. Height 1 uses only the first pass, 2 the first and the last, and 5 is the
// smallest height with a row in each.
TEST(GifReader, InterlacedEqualsItsPlainTwin) {
  // 21 rows reach every pass with a partial last group.
  for (int height : {1, 2, 5, 21}) {
    // The height doubles as the seed, so each round has a different picture.
    auto indices = Noise(size_t(9) * height, 16, height);
    auto palette = Palette(16);
    GifOptions interlaced;
    interlaced.interlaced = true;
    auto plain = Decode(Format::Gif, EncodeGif(9, height, indices, palette));
    auto laced = Decode(Format::Gif, EncodeGif(9, height, indices, palette, interlaced));
    ASSERT_TRUE(plain && laced) << height;
    EXPECT_EQ(laced->pixels, plain->pixels) << height;
    EXPECT_EQ(plain->pixels, Expected(indices, palette)) << height;
  }
}

// The expected pixels for index 2 are 0, not the palette colour with its alpha removed.
TEST(GifReader, TransparentIndexGivesAlphaZero) {
  auto indices = Noise(8 * 8, 4);
  auto palette = Palette(4);
  GifOptions options;
  options.transparentIndex = 2;
  options.comment = true;
  auto image = Decode(Format::Gif, EncodeGif(8, 8, indices, palette, options));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, Expected(indices, palette, 2));
}

// The file has no global table, so the colours can only have come from the one stored with the
// picture.
TEST(GifReader, LocalTableReplacesTheGlobalOne) {
  auto indices = Noise(5 * 3, 4);
  auto palette = Palette(4);
  GifOptions options;
  options.globalTable = false;
  options.localTable = true;
  auto image = Decode(Format::Gif, EncodeGif(5, 3, indices, palette, options));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, Expected(indices, palette));
}

TEST(GifReader, IndicesWithoutAColourGiveOpaqueBlack) {
  // Two colours in the table, indices up to 7 in the data.
  std::vector<uint8_t> indices = {0, 1, 2, 3, 4, 5, 6, 7};
  // Two colours alone would need only one or two bits. A code size of 3 lets the data carry
  // indices up to 7, beyond the end of the table.
  GifOptions options;
  options.minimumCodeSize = 3;
  auto palette = Palette(2);
  auto image = Decode(Format::Gif, EncodeGif(8, 1, indices, palette, options));
  ASSERT_TRUE(image);
  std::vector<uint32_t> expected = {palette[0], palette[1]};
  expected.resize(8, 0xFF000000u);
  EXPECT_EQ(image->pixels, expected);

  // With no table at all each index lacks a colour, yet the transparent index still gives 0 and
  // not black.
  GifOptions noTable;
  noTable.globalTable = false;
  noTable.transparentIndex = 1;
  image = Decode(Format::Gif, EncodeGif(4, 1, {0, 1, 2, 3}, Palette(4), noTable));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, (std::vector<uint32_t>{0xFF000000u, 0, 0xFF000000u, 0xFF000000u}));
}

// The header and the 768-byte colour table sit in the half that is kept, so well under half of the
// picture data survives. That is why only the first five of 40 rows are compared, while the last
// pixel must still be cleared.
TEST(GifReader, DataCutShortKeepsTheRowsDecodedSoFar) {
  auto indices = Noise(40 * 40, 256);
  auto palette = Palette(256);
  std::string file = EncodeGif(40, 40, indices, palette);
  file.resize(file.size() / 2);
  std::string problem;
  auto image = Decode(Format::Gif, file, &problem);
  ASSERT_TRUE(image);
  EXPECT_NE(problem.find("ends after"), std::string::npos);
  auto expected = Expected(indices, palette);
  EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + 40 * 5, image->pixels.begin()));
  EXPECT_EQ(image->pixels.back(), 0u);
}

TEST(GifReader, SubBlocks) {
  // The length of 8 is needed because of the zero byte inside. The literal is split because a hex
  // escape takes in all hex digits that follow, and "\x03abc" would be read as one character.
  const std::string data(
      "\x03"
      "abc"
      "\x00"
      "\x05"
      "de",
      8);
  SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  // A sub-block's length is one byte, so 255 bytes hold the longest.
  uint8_t buffer[255];
  EXPECT_EQ(ReadGifSubBlock(stream, buffer), 3);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), "abc");
  // The empty block that closes a chain. The end of the stream gives the same 0, so a caller
  // looping until 0 stops in both cases.
  EXPECT_EQ(ReadGifSubBlock(stream, buffer), 0);
  EXPECT_EQ(ReadGifSubBlock(stream, buffer), 2);  // cut short: what is there
  EXPECT_EQ(ReadGifSubBlock(stream, buffer), 0);  // the end of the stream
  SDL_RWclose(stream);
}

// JPEG is lossy, so pixels are compared with a tolerance, and at columns 2 and 20, away from the
// colour edge at 12 where blurring is strongest. Alpha is checked exactly, as the format stores
// none and the reader has to supply 255.
TEST(JpegReader, ColourGreyAndProgressive) {
  const int w = 24, h = 16;
  std::vector<uint32_t> argb;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) argb.push_back(x < 12 ? 0xFFC02010u : 0xFF10A0F0u);
  auto colour = Decode(Format::Jpeg, EngineTest::EncodeJpegColour(w, h, argb, 100));
  ASSERT_TRUE(colour);
  ASSERT_EQ(colour->width, w);
  ASSERT_EQ(colour->height, h);
  for (int y = 0; y < h; ++y)
    for (int x : {2, 20}) {
      uint32_t p = colour->pixels[size_t(y) * w + x];
      EXPECT_EQ(p >> 24, 255u);
      EXPECT_LE(ColourDistance(p, argb[size_t(y) * w + x]), 6) << x << "," << y;
    }

  std::vector<uint8_t> grey(w * h);
  for (int i = 0; i < w * h; ++i) grey[i] = i % w < 12 ? 40 : 200;
  // Both codings must end in the same levels. A grey sample fills the three colour channels alike,
  // so 40 becomes about 0xFF282828.
  for (bool progressive : {false, true}) {
    auto image = Decode(Format::Jpeg, EncodeJpeg(w, h, JpegLayout::Grey, grey, 100, progressive));
    ASSERT_TRUE(image) << progressive;
    uint32_t left = image->pixels[3], right = image->pixels[20];
    EXPECT_EQ(left >> 24, 255u);
    EXPECT_EQ(Channel(left, 0), Channel(left, 8));
    EXPECT_EQ(Channel(left, 0), Channel(left, 16));
    EXPECT_NEAR(Channel(left, 0), 40, 3);
    EXPECT_NEAR(Channel(right, 0), 200, 3);
  }
}

// Each ink fills a band 8 pixels wide, the size of a JPEG block, and is read near its middle at x
// = 4, 12 and 20. Taken without the inversion, {255, 0, 0, 255} would be full cyan and full black
// instead of red.
TEST(JpegReader, CmykBecomesRgb) {
  // libjpeg writes CMYK with the Adobe marker, whose convention stores the
  // inks inverted (255 is no ink): these are red, green and white.
  const uint8_t inks[3][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 255, 255}};
  const uint32_t expected[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFFFFFFFFu};
  std::vector<uint8_t> samples;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 24; ++x) samples.insert(samples.end(), inks[x / 8], inks[x / 8] + 4);
  auto image = Decode(Format::Jpeg, EncodeJpeg(24, 8, JpegLayout::Cmyk, samples, 100));
  ASSERT_TRUE(image);
  for (int i = 0; i < 3; ++i) EXPECT_LE(ColourDistance(image->pixels[4 + 8 * i], expected[i]), 6) << i;
}

TEST(JpegReader, RefusesAnUnknownLayout) {
  // Two samples a pixel: reading them as three would run past the row.
  std::string problem;
  EXPECT_FALSE(Decode(Format::Jpeg, EncodeJpeg(8, 8, JpegLayout::TwoChannel, Noise(8 * 8 * 2, 256)), &problem));
  EXPECT_NE(problem.find("2 components"), std::string::npos) << problem;
}

// libjpeg warns about the missing data and carries on, so there is an image and a text at once.
TEST(JpegReader, DataCutShortDecodesWithTheLibrarysWarning) {
  const int w = 64, h = 64;
  auto samples = Noise(size_t(w) * h * 3, 256);
  std::string file = EncodeJpeg(w, h, JpegLayout::Rgb, samples, 90);
  file.resize(file.size() / 2);
  std::string problem;
  auto image = Decode(Format::Jpeg, file, &problem);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, w);
  EXPECT_EQ(image->height, h);
  EXPECT_NE(problem.find("Premature end"), std::string::npos) << problem;
  // The first 8 rows are compared with a decode of the whole file, not with the samples: noise at
  // quality 90 does not come back exactly, but the same coded data does.
  auto full = Decode(Format::Jpeg, EncodeJpeg(w, h, JpegLayout::Rgb, samples, 90));
  ASSERT_TRUE(full);
  EXPECT_TRUE(std::equal(full->pixels.begin(), full->pixels.begin() + w * 8, image->pixels.begin()));
}

TEST(ImageReaders, BrokenHeadersGiveNoImage) {
  std::string tga = EncodeTga(2, 2, std::vector<uint32_t>(4, 0xFFFFFFFFu));
  // TGA stores its size low byte first, width at 12 and height at 14. Only the header changes, so
  // the pixel data no longer matches it.
  auto tgaSized = [&](int w, int h) {
    std::string t = tga;
    t[12] = static_cast<char>(w);
    t[13] = static_cast<char>(w >> 8);
    t[14] = static_cast<char>(h);
    t[15] = static_cast<char>(h >> 8);
    return t;
  };
  std::string gif = SmallGif();
  // Overwrites bytes in a copy without changing the length, so the offsets behind them stay valid.
  auto gifWith = [&](size_t at, std::initializer_list<uint8_t> bytes) {
    std::string g = gif;
    for (uint8_t b : bytes) g[at++] = static_cast<char>(b);
    return g;
  };
  // GIF layout: 6 signature, 7 screen, 12 table (4 colours), then ',' at 25,
  // the picture's size at 30, flags at 34, code size at 35.
  ASSERT_EQ(gif[25], ',');
  // Cuts end inside or just before the part they test: 35 bytes stop right before the code size.
  // The flags 0x87 announce a local table of 256 colours, 768 bytes, in a file cut to 60. A code
  // size of 12 would need 13-bit codes at once, above GIF's limit of 12.
  struct Case {
    const char* what;
    Format format;
    std::string bytes;
  } cases[] = {
      {"empty JPEG", Format::Jpeg, ""},
      {"JPEG start marker only", Format::Jpeg, "\xFF\xD8"},
      {"not a JPEG", Format::Jpeg, "GIF89a and more"},
      {"JPEG header cut", Format::Jpeg, SmallJpeg().substr(0, 40)},
      {"JPEG of width 0", Format::Jpeg, WithJpegSize(SmallJpeg(), 0, 16)},
      {"JPEG beyond the size limit", Format::Jpeg, WithJpegSize(SmallJpeg(), 30000, 30000)},
      {"empty TGA", Format::Tga, ""},
      {"TGA header cut", Format::Tga, tga.substr(0, 17)},
      {"TGA of width 0", Format::Tga, tgaSized(0, 2)},
      {"TGA of height 0", Format::Tga, tgaSized(2, 0)},
      {"TGA beyond the size limit", Format::Tga, tgaSized(65535, 65535)},
      {"TGA id and colour map past the end", Format::Tga,
       [&] {
         // The header announces 255 bytes of id and 65535 map entries of 4 bytes, 262395 bytes to
         // skip, while the file ends right behind the header.
         std::string t = tga.substr(0, 18);
         t[0] = '\xFF';
         t[1] = 1;
         t[5] = t[6] = '\xFF';
         t[7] = 32;
         return t;
       }()},
      {"empty GIF", Format::Gif, ""},
      {"GIF signature cut", Format::Gif, "GIF8"},
      {"not a GIF", Format::Gif, "GIF90a" + gif.substr(6)},
      {"GIF screen cut", Format::Gif, gif.substr(0, 10)},
      {"GIF table cut", Format::Gif, gif.substr(0, 20)},
      {"GIF without a picture", Format::Gif, gif.substr(0, 25) + ";"},
      {"GIF ending in an extension", Format::Gif,
       gif.substr(0, 25) + "\x21\xFE\x03"
                           "ab"},
      {"GIF picture header cut", Format::Gif, gif.substr(0, 30)},
      {"GIF picture of width 0", Format::Gif, gifWith(30, {0, 0})},
      {"GIF picture of height 0", Format::Gif, gifWith(32, {0, 0})},
      {"GIF beyond the size limit", Format::Gif, gifWith(30, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"GIF local table cut", Format::Gif, gifWith(34, {0x87}).substr(0, 60)},
      {"GIF without its code size", Format::Gif, gif.substr(0, 35)},
      {"GIF code size 0", Format::Gif, gifWith(35, {0})},
      {"GIF code size 12", Format::Gif, gifWith(35, {12})},
  };
  // A refusal needs a text as well, since that is all a caller can report.
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(Decode(c.format, c.bytes, &problem)) << c.what;
    EXPECT_NE(problem, "") << c.what;
  }
}

// Side and area are limited separately: the longest side passes with a height of 4096 but not as a
// square. The optional third argument replaces the area limit, and 100 * 100 = 10000 is one over
// 9999.
TEST(ImageReaders, SizeLimit) {
  EXPECT_TRUE(ImageSizeAllowed(1, 1));
  EXPECT_TRUE(ImageSizeAllowed(kMaxImageSide, 4096));
  EXPECT_FALSE(ImageSizeAllowed(kMaxImageSide + 1, 1));
  EXPECT_FALSE(ImageSizeAllowed(1, 0));
  EXPECT_FALSE(ImageSizeAllowed(-5, 10));
  EXPECT_FALSE(ImageSizeAllowed(kMaxImageSide, kMaxImageSide));
  EXPECT_FALSE(ImageSizeAllowed(100, 100, 9999));
}

// The mask's low byte replaces the alpha and is not multiplied with it: 0x80 becomes 0x10. The
// mask's own alpha is ignored, as its second pixel has none and still counts.
TEST(MaskMerge, GreyLevelBecomesAlpha) {
  DecodedImage colour{2, 1, {0xFF112233u, 0x80445566u}};
  DecodedImage mask{2, 1, {0xFF7F7F7Fu, 0x00000010u}};
  EXPECT_TRUE(MergeAlphaMask(colour, &mask));
  EXPECT_EQ(colour.pixels, (std::vector<uint32_t>{0x7F112233u, 0x10445566u}));
  // No mask is not an error: the call succeeds and leaves the alpha as it was.
  EXPECT_TRUE(MergeAlphaMask(colour, nullptr));
  EXPECT_EQ(colour.pixels, (std::vector<uint32_t>{0x7F112233u, 0x10445566u}));
}

TEST(MaskMerge, AMaskOfAnotherSizeCoversOnlyTheSharedPixels) {
  DecodedImage colour{3, 2, std::vector<uint32_t>(6, 0xFFABCDEFu)};
  DecodedImage small{2, 1, {0x11u, 0x22u}};
  // False only reports the difference in size; the shared pixels have been merged all the same.
  EXPECT_FALSE(MergeAlphaMask(colour, &small));
  EXPECT_EQ(colour.pixels,
            (std::vector<uint32_t>{0x11ABCDEFu, 0x22ABCDEFu, 0xFFABCDEFu, 0xFFABCDEFu, 0xFFABCDEFu, 0xFFABCDEFu}));
  // In a mask 4 wide, row 1 starts at index 4, but in the picture 3 wide at index 3. The odd value
  // 0x44 must land there, which fails if the mask is stepped through with the picture's width.
  DecodedImage large{4, 3, std::vector<uint32_t>(12, 0x33u)};
  large.pixels[4] = 0x44u;  // row 1, column 0
  EXPECT_FALSE(MergeAlphaMask(colour, &large));
  EXPECT_EQ(colour.pixels,
            (std::vector<uint32_t>{0x33ABCDEFu, 0x33ABCDEFu, 0x33ABCDEFu, 0x44ABCDEFu, 0x33ABCDEFu, 0x33ABCDEFu}));
}

namespace {

// The counterpart of Decode for ReadJpegMask. It has no way round for empty input, so the bytes
// must not be empty: SDL would give no stream and the test would fail here.
std::optional<AlphaMask> DecodeMask(const std::string& bytes, std::string* problem = nullptr) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) {
    ADD_FAILURE() << SDL_GetError();
    return std::nullopt;
  }
  std::string ignored;
  std::optional<AlphaMask> mask = ReadJpegMask(stream, problem ? problem : &ignored);
  SDL_RWclose(stream);
  return mask;
}

}  // namespace

TEST(JpegMask, LevelsAreTheBlueChannelOfThePicture) {
  // A mask is whatever the picture reader's blue channel says, for grey
  // masks (read as levels straight away), colour masks and cut-short files.
  const int w = 40, h = 24;
  std::string grey = EncodeJpeg(w, h, JpegLayout::Grey, Noise(size_t(w) * h, 256), 90);
  std::string progressive = EncodeJpeg(w, h, JpegLayout::Grey, Noise(size_t(w) * h, 256, 3), 90, true);
  std::string colour = EncodeJpeg(w, h, JpegLayout::Rgb, Noise(size_t(w) * h * 3, 256), 90);
  struct Row {
    const char* what;
    std::string file;
    bool warned;
  } rows[] = {{"grey", grey, false},
              {"progressive grey", progressive, false},
              {"colour", colour, false},
              {"grey cut short", grey.substr(0, grey.size() / 2), true}};
  // Reads each file twice, as a mask and as a picture, and requires equal levels. Comparing with
  // the original noise would not work, as the coding loses detail.
  for (const Row& row : rows) {
    std::string problem;
    auto mask = DecodeMask(row.file, &problem);
    auto image = Decode(Format::Jpeg, row.file);
    ASSERT_TRUE(mask) << row.what;
    ASSERT_TRUE(image) << row.what;
    EXPECT_EQ(mask->width, w) << row.what;
    EXPECT_EQ(mask->height, h) << row.what;
    EXPECT_EQ(mask->levels, MaskOfImage(*image).levels) << row.what;
    // Holds in both directions: an intact file must leave the text empty and the cut one must fill
    // it.
    EXPECT_EQ(!problem.empty(), row.warned) << row.what << ": " << problem;
  }
  std::string problem;
  EXPECT_FALSE(DecodeMask("GIF89a and more", &problem));
  EXPECT_FALSE(problem.empty());
  // The text still holds the message from the call before, so from here on only the missing mask
  // is checked.
  EXPECT_FALSE(DecodeMask(WithJpegSize(SmallJpeg(), 30000, 30000), &problem));
  EXPECT_FALSE(DecodeMask(EncodeJpeg(8, 8, JpegLayout::TwoChannel, Noise(8 * 8 * 2, 256)), &problem));
}

TEST(MaskMerge, LevelsBecomeAlphaOverTheSharedPixels) {
  DecodedImage colour{3, 2, std::vector<uint32_t>(6, 0xFFABCDEFu)};
  EXPECT_TRUE(MergeAlphaMask(colour, AlphaMask{3, 2, {1, 2, 3, 4, 5, 6}}));
  EXPECT_EQ(colour.pixels,
            (std::vector<uint32_t>{0x01ABCDEFu, 0x02ABCDEFu, 0x03ABCDEFu, 0x04ABCDEFu, 0x05ABCDEFu, 0x06ABCDEFu}));
  // Works on the result of the merge before, so the pixels outside the 2x1 mask keep their levels
  // 3 to 6.
  EXPECT_FALSE(MergeAlphaMask(colour, AlphaMask{2, 1, {0x11, 0x22}}));
  EXPECT_EQ(colour.pixels,
            (std::vector<uint32_t>{0x11ABCDEFu, 0x22ABCDEFu, 0x03ABCDEFu, 0x04ABCDEFu, 0x05ABCDEFu, 0x06ABCDEFu}));
  AlphaMask large{4, 3, std::vector<uint8_t>(12, 0x33)};
  large.levels[4] = 0x44;  // row 1, column 0
  EXPECT_FALSE(MergeAlphaMask(colour, large));
  EXPECT_EQ(colour.pixels,
            (std::vector<uint32_t>{0x33ABCDEFu, 0x33ABCDEFu, 0x33ABCDEFu, 0x44ABCDEFu, 0x33ABCDEFu, 0x33ABCDEFu}));
}
