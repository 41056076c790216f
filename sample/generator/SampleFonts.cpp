// The sample game's three fonts, rasterised from DejaVu Sans Bold: for each
// size a glyph strip (white, with the coverage as its "_" mask) and the font
// description that cuts it into characters. They carry the file names the
// game looks for when the language file names no fonts.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"

namespace {

const char kFontFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char kFirst = ' ', kLast = '~';

// A character as a word of the description language.
std::string Quoted(char c) {
  if (c == '\'') return "\"'\"";
  if (c == '\\') return "'\\\\'";
  return std::string("'") + c + "'";
}

bool Kernable(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == ','; }

bool WriteFont(FT_Face face, int size, const std::string& gameFolder) {
  if (FT_Set_Pixel_Sizes(face, 0, size) != 0) return false;
  const FT_Size_Metrics& metrics = face->size->metrics;
  int ascent = static_cast<int>((metrics.ascender + 63) >> 6);
  int descent = static_cast<int>((-metrics.descender + 63) >> 6);
  int lineHeight = static_cast<int>((metrics.height + 63) >> 6);
  int stripHeight = ascent + descent;

  // Each character gets a cell of the strip as wide as its advance (or its
  // ink, if wider) plus one clear column; the ink sits on the baseline.
  struct Glyph {
    std::vector<uint8_t> coverage;
    int left, top, width, rows, advance, cell;
  };
  std::vector<Glyph> glyphs;
  int stripWidth = 0;
  for (char c = kFirst; c <= kLast; ++c) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph g;
    g.left = std::max(0, slot->bitmap_left);
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bitmap.width);
    g.rows = static_cast<int>(bitmap.rows);
    g.advance = static_cast<int>(slot->advance.x >> 6);
    g.cell = std::max(g.advance, g.left + g.width) + 1;
    for (int y = 0; y < g.rows; ++y)
      for (int x = 0; x < g.width; ++x) g.coverage.push_back(bitmap.buffer[y * bitmap.pitch + x]);
    glyphs.push_back(std::move(g));
    stripWidth += glyphs.back().cell;
  }

  SampleGen::Picture strip(stripWidth, stripHeight, 0x00FFFFFFu);
  int cellX = 0;
  for (const Glyph& g : glyphs) {
    for (int y = 0; y < g.rows; ++y)
      for (int x = 0; x < g.width; ++x) {
        int px = cellX + g.left + x, py = ascent - g.top + y;
        if (px < strip.width && py >= 0 && py < strip.height)
          strip.At(px, py) = uint32_t(g.coverage[size_t(y) * g.width + x]) << 24 | 0xFFFFFFu;
      }
    cellX += g.cell;
  }

  std::string name = "philosopher" + std::to_string(size) + "bold";
  std::string base = gameFolder + "/data/fonts/" + name;
  SampleGen::MakeParentFolders(base);
  if (!SampleGen::WriteJpegWithMask(base, strip, true)) return false;

  std::string chars, cells, widths, pairs, kerning;
  for (char c = kFirst; c <= kLast; ++c) {
    const Glyph& g = glyphs[size_t(c - kFirst)];
    chars += Quoted(c) + " ";
    cells += std::to_string(g.cell) + " ";
    widths += std::to_string(g.advance) + " ";
  }
  if (FT_HAS_KERNING(face)) {
    for (char a = kFirst; a <= kLast; ++a)
      for (char b = kFirst; b <= kLast; ++b) {
        if (!Kernable(a) || !Kernable(b)) continue;
        FT_Vector delta;
        FT_Get_Kerning(face, FT_Get_Char_Index(face, FT_ULong(a)), FT_Get_Char_Index(face, FT_ULong(b)),
                       FT_KERNING_DEFAULT, &delta);
        int k = static_cast<int>(delta.x / 64);
        if (k == 0) continue;
        pairs += std::string("'") + a + b + "' ";
        kerning += std::to_string(k) + " ";
      }
  }
  // The layer height is the strip's height and a quarter; the line spacing
  // offset brings the distance between lines back to the face's own.
  int fontHeight = stripHeight + stripHeight / 4;
  std::ofstream out(base + ".txt", std::ios::binary);
  out << "# DejaVu Sans Bold, " << size << " pixels, made by the sample generator.\n"
      << "SetDefaultPointSize " << size << ";\n"
      << "CreateLayer Main;\n"
      << "LayerSetImage Main '" << name << "';\n"
      << "LayerSetAscent Main " << ascent << ";\n"
      << "LayerSetAscentPadding Main 0;\n"
      << "LayerSetLineSpacingOffset Main " << lineHeight - fontHeight << ";\n"
      << "Define Chars (" << chars << ");\n"
      << "CreateHorzSpanRectList Cells (0 0 0 " << stripHeight << ") (" << cells << ");\n"
      << "LayerSetImageMap Main Chars Cells;\n"
      << "LayerSetCharWidths Main Chars (" << widths << ");\n"
      << "LayerSetKerningPairs Main (" << pairs << ") (" << kerning << ");\n";
  return static_cast<bool>(out);
}

}  // namespace

SAMPLE_GENERATOR(SampleFonts) {
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) return false;
  FT_Face face;
  bool ok = FT_New_Face(library, kFontFile, 0, &face) == 0;
  if (!ok) std::fprintf(stderr, "samplegen: cannot open %s\n", kFontFile);
  for (int size : {20, 25, 30})
    if (ok) ok = WriteFont(face, size, gameFolder);
  if (FT_Done_FreeType(library) != 0) ok = false;
  return ok;
}
