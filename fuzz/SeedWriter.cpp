// fuzz_seeds <folder>: writes the seed corpus of every fuzz target into
// <folder>/jpeg, tga, gif, mask, store, font and scene: small valid pictures
// of each layout the readers take, made by the same writers as the tests'
// fixtures; stores as the engine saves them (a profile with its check, the
// settings); font descriptions and scene descriptions using every command
// and element the engine reads.
#include <cstdio>
#include <string>
#include <vector>

#include "app/PropertyStore.h"
#include "tests/support/ImageFixtures.h"

using namespace EngineTest;

namespace {

// A linear congruential generator whose unsigned arithmetic wraps, so one seed gives the same
// bytes on every run and the corpus can be rebuilt exactly. Values lie in 0 to range - 1; range
// must be at least 1, for the remainder, and at most 256, for the byte.
std::vector<uint8_t> Noise(size_t count, int range, unsigned seed) {
  std::vector<uint8_t> values(count);
  for (auto& v : values) {
    seed = seed * 1103515245u + 12345u;
    // Drawn from the upper half of the state, as the low bits of such a generator repeat after
    // short periods.
    v = static_cast<uint8_t>((seed >> 16) % range);
  }
  return values;
}

// Takes four noise bytes per pixel, the first of them as alpha, so that alpha varies too.
std::vector<uint32_t> Argb(size_t count, unsigned seed) {
  std::vector<uint8_t> bytes = Noise(count * 4, 256, seed);
  std::vector<uint32_t> pixels(count);
  // The first byte is widened before its shift: promoted to a signed int, a value of 128 or more
  // would reach the sign bit.
  for (size_t i = 0; i < count; ++i)
    pixels[i] = uint32_t(bytes[4 * i]) << 24 | bytes[4 * i + 1] << 16 | bytes[4 * i + 2] << 8 | bytes[4 * i + 3];
  return pixels;
}

// Opaque colours, kept distinct by green, which is the index itself. Red is three times the index
// and overflows its byte from entry 86 on: 258 is 0x102, leaving red 2, while the carry falls into
// alpha bits that are already set.
std::vector<uint32_t> Palette(int count) {
  std::vector<uint32_t> palette;
  for (int i = 0; i < count; ++i) palette.push_back(0xFF000000u | uint32_t(i * 3) << 16 | uint32_t(i) << 8 | 0x40);
  return palette;
}

}  // namespace

// Returns 2 for a wrong command line, 1 when some seed could not be written and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
    return 2;
  }
  const std::string root = argv[1];
  bool ok = true;
  auto put = [&](const std::string& name, const std::string& bytes) {
    // The write stands left of the && so that it still runs after an earlier failure; ok stays
    // false from the first failure on.
    ok = WriteFileBytes(root + "/" + name, bytes) && ok;
  };

  // Each sample count is width * height * channels, here 16 * 8 * 3 = 384.
  put("jpeg/rgb.jpg", EncodeJpeg(16, 8, JpegLayout::Rgb, Noise(16 * 8 * 3, 256, 1), 75));
  // Neither 9 nor 7 is a multiple of JPEG's 8-pixel block, so the edge blocks are only partly
  // picture.
  put("jpeg/grey.jpg", EncodeJpeg(9, 7, JpegLayout::Grey, Noise(9 * 7, 256, 2), 90));
  put("jpeg/cmyk.jpg", EncodeJpeg(8, 8, JpegLayout::Cmyk, Noise(8 * 8 * 4, 256, 3), 80));
  put("jpeg/two-channel.jpg", EncodeJpeg(8, 8, JpegLayout::TwoChannel, Noise(8 * 8 * 2, 256, 12), 85));
  put("jpeg/progressive.jpg", EncodeJpeg(17, 9, JpegLayout::Rgb, Noise(17 * 9 * 3, 256, 4), 60, true));

  // In a TGA file the id and the colour map stand between the header and the pixels, so a reader
  // has to step over both by their stated lengths.
  TgaOptions withMap;
  withMap.id = "seed";
  withMap.colourMapLength = 2;
  put("tga/plain.tga", EncodeTga(3, 2, Argb(6, 5)));
  put("tga/id-and-map.tga", EncodeTga(2, 2, Argb(4, 6), withMap));

  // GIF interlacing stores rows in four passes; with 11 rows they are 0 and 8, then 4, then 2, 6
  // and 10, then the odd ones, so no pass is empty.
  GifOptions interlaced;
  interlaced.interlaced = true;
  GifOptions transparent;
  transparent.transparentIndex = 1;
  transparent.comment = true;
  GifOptions local;
  local.globalTable = false;
  local.localTable = true;
  // LZW codes in a GIF end at 4096. Noise of 256 values seldom repeats a pair, so the 4800 pixels
  // of the 80 by 60 picture fill the table before they run out.
  GifOptions deferred;
  deferred.deferClear = true;
  // The noise range equals the palette's length in each of these pictures, which keeps every pixel
  // index inside its colour table.
  put("gif/plain.gif", EncodeGif(8, 6, Noise(48, 4, 7), Palette(4)));
  put("gif/interlaced.gif", EncodeGif(5, 11, Noise(55, 16, 8), Palette(16), interlaced));
  put("gif/transparent.gif", EncodeGif(4, 4, Noise(16, 2, 9), Palette(2), transparent));
  put("gif/local.gif", EncodeGif(3, 3, Noise(9, 8, 10), Palette(8), local));
  put("gif/deferred-clear.gif", EncodeGif(80, 60, Noise(80 * 60, 256, 11), Palette(256), deferred));

  // The mask target's own layout: a flag byte, then two pictures of
  // (width, height, count, pixel bytes).
  put("mask/same-size.bin", std::string("\x01\x02\x02\xFF", 4) + std::string(16, '\x7F') +
                                std::string("\x02\x02\xFF", 3) + std::string(16, '\x20'));
  // A 3 by 2 picture, 6 pixels in 24 bytes, with a 1 by 1 mask in 4 bytes: only one pixel is
  // shared, and the merge has to report that the sizes differ.
  put("mask/smaller.bin", std::string("\x01\x03\x02\xFF", 4) + std::string(24, '\x11') +
                              std::string("\x01\x01\xFF", 3) + std::string(4, '\x99'));
  // Bit 0 of the flag is clear, so the target merges without a mask. The explicit length keeps the
  // leading zero byte, at which a plain literal would end.
  put("mask/none.bin", std::string("\x00\x02\x01\xFF", 4) + std::string(8, '\x42'));
  // Texts, floats, whole numbers, a negative one and a flag; none is empty or zero, since the
  // store leaves such values out when it saves.
  PropertyStore profile;
  profile.SetChecked(true);
  profile.SetString("PROFILE_NAME", "Bob");
  profile.SetString("SF_0", "door_open");
  profile.SetString("I.N_0", "KEY");
  profile.SetFloat("fGlobalTime", 7265.5f);
  profile.SetInt("mScreenSelect->mID", 4);
  profile.SetInt("mItems.size", 1);
  profile.SetInt("I.U_0", -1);
  profile.SetBool("bDifficultySelected", true);
  put("store/profile.bin", profile.Serialize());
  PropertyStore settings;
  settings.SetFloat("MUSIC", 0.5f);
  settings.SetFloat("VOICE", 0.75f);
  settings.SetBool("WIDESCREEN", true);
  put("store/settings.bin", settings.Serialize());
  put("store/empty.bin", PropertyStore().Serialize());
  // Put together by hand instead of by Serialize: the bytes 03 and FE equal the lengths of the two
  // texts after them, 3 and 254.
  put("store/long-texts.bin",
      std::string("\x01\x00\x00\x00\x03\xfe", 6) + "KEY" + std::string(254, 'v') + std::string("\x00\x00\x00\x00", 4));

  // Characters, cells and widths are parallel lists of four. The widths add up to 39, within the
  // 64 pixels of the picture that the font target's loader returns for any name.
  put("font/sample.txt",
      "# A font as the sample generator writes one.\n"
      "SetDefaultPointSize 20;\n"
      "CreateLayer Main;\n"
      "LayerSetImage Main 'glyphs';\n"
      "LayerSetAscent Main 16;\n"
      "LayerSetAscentPadding Main 0;\n"
      "LayerSetLineSpacingOffset Main -2;\n"
      "Define Chars ('A' 'B' 'C' ' ');\n"
      "CreateHorzSpanRectList Cells (0 0 0 20) (12 11 10 6);\n"
      "LayerSetImageMap Main Chars Cells;\n"
      "LayerSetCharWidths Main Chars (12 11 10 6);\n"
      "LayerSetKerningPairs Main ('AB' 'BC') (-1 1);\n");
  // Unlike the sample above, commands here end at the line break without a semicolon. The last
  // line nests lists and doubles a quote inside a text.
  put("font/layers.txt",
      "SetDefaultPointSize 12\n"
      "SetCharMap ('a' 'b') ('A' 'B')\n"
      "CreateLayer Base\n"
      "LayerSetImage Base \"glyphs\"\n"
      "LayerSetHeight Base 14\n"
      "LayerSetPointSize Base 12\n"
      "LayerPointRange Base 8 16\n"
      "LayerRequireTags Base ('BOLD')\n"
      "LayerExcludeTags Base ('ITALIC' 'UNDERLINE')\n"
      "LayerSetDrawMode Base 1\n"
      "LayerSetColorMult Base (1 0.5 0.25 1)\n"
      "LayerSetColorAdd Base 0xFF000000\n"
      "LayerSetOffset Base (1 -1)\n"
      "LayerSetSpacing Base 2\n"
      "LayerSetBaseOrder Base 3\n"
      "Define Letters ('A' 'B')\n"
      "LayerSetCharOffsets Base Letters ((0 1) (1 0))\n"
      "LayerSetCharOrders Base Letters (1 2)\n"
      "CreateLayerFrom Shadow Base\n"
      "Define Nested (((1 2) (3 4)) 5 -x10 'it''s')\n");

  // The tracks end at different frames, and sy has its only key at frame 3, so an update meets
  // tracks without a key at the start or already past their last one. The last object has no frame
  // at all.
  put("scene/objects.xml",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource>\n"
      "  <init script=\"\"><action name=\"_enter\" script=\"entered = 1\"/></init>\n"
      "  <object>\n"
      "    <properties name=\"Door-One\" x=\"100\" y=\"200\" sx=\"90\" sy=\"80\" a=\"5\" t=\"200\" "
      "fxbefore=\"1\" overlay=\"0\" additive=\"1\" effect=\"glow\"/>\n"
      "    <frame x=\"0\" y=\"0\" w=\"48\" h=\"32\"/>\n"
      "    <frame x=\"48\" y=\"0\" w=\"48\" h=\"32\"/>\n"
      "    <animation preset=\"swing\" default=\"1\" loop=\"1\">\n"
      "      <y curve=\"1\"><key frame=\"0\">100</key><key frame=\"12\">96</key><key frame=\"24\">100</key></y>\n"
      "      <f><key frame=\"0\">0</key><key frame=\"12\">1</key></f>\n"
      "      <a><key frame=\"0\">0</key><key frame=\"6\">-30</key></a>\n"
      "      <t><key frame=\"0\">255</key><key frame=\"6\">0</key></t>\n"
      "      <sx curve=\"1\"><key frame=\"0\">100</key><key frame=\"6\">50</key></sx>\n"
      "      <sy><key frame=\"3\">120</key></sy>\n"
      "    </animation>\n"
      "    <script><action name=\"_mousedown\" script=\"clicked = 1\"/>"
      "<action name=\"CLICK\" script=\"TIP=TIP_NOTHING\"/></script>\n"
      "  </object>\n"
      "  <object><properties name=\"door-one_shadow\" x=\"104\" y=\"204\"/>"
      "<frame x=\"0\" y=\"32\" w=\"48\" h=\"32\"/></object>\n"
      "  <object><properties name=\"marker\" dummy=\"1\" disabled=\"1\"/></object>\n"
      "</resource>\n");
  put("scene/empty.xml", "<resource/>\n");
  if (!ok) std::fprintf(stderr, "fuzz_seeds: cannot write into %s\n", root.c_str());
  return ok ? 0 : 1;
}
