/*
 * Turns a board's list of pieces into one picture holding them all and the XML objects that cut
 * them out of it. LayOutSheet gives each piece a place, and both DrawSheetAtlas and
 * SheetObjectsXml look that place up by the piece's position in the list, so all three must get
 * the same list in the same order. WriteBoardSheet ties them together: it reads the scene's
 * description, puts the objects in at the marker and writes the pictures and the finished text to
 * the game folder.
 */
#include "sample/generator/BoardSheet.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace SampleGen {

namespace {

// JPEG codes colour in blocks of 16 by 16 pixels: every frame starts on a
// block of its own and covers whole blocks.
constexpr int kBlock = 16;
constexpr int kSheetWidth = 2048;
const char* const kPiecesMarker = "<!-- PIECES -->";

// Whole blocks stay as they are: 16 gives 16, while 17 gives 32.
int RoundUp(int value) { return (value + kBlock - 1) / kBlock * kBlock; }

bool ReadText(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream contents;
  contents << file.rdbuf();
  text = contents.str();
  return true;
}

}  // namespace

SheetPiece MakePiece(const std::string& name, int x, int y, int width, int height,
                     std::function<void(Picture&, int, int, int)> draw, const std::string& script) {
  SheetPiece piece;
  piece.name = name;
  piece.x = x, piece.y = y, piece.width = width, piece.height = height;
  piece.draw = std::move(draw);
  piece.script = script;
  return piece;
}

std::string Numbered(const char* format, int a, int b) {
  char name[64];
  std::snprintf(name, sizeof name, format, a, b);
  return name;
}

std::string ActionEntry(const std::string& action, const std::string& commands) {
  return "      <action name=\"" + action + "\" script=\"" + commands + "\"/>";
}

SheetLayout LayOutSheet(const std::vector<SheetPiece>& pieces) {
  SheetLayout layout;
  int x = 0, y = 0, rowHeight = 0;
  for (const SheetPiece& piece : pieces) {
    // A piece without width or height still takes up one block, so no two pieces share a start.
    const int w = RoundUp(std::max(1, piece.width)), h = RoundUp(std::max(1, piece.height));
    // Three pieces 1000 wide take 1008 each: two reach 2016, and the third would reach 3024, so it
    // opens a new row. With x at 0 there is no wrap, so a piece wider than the sheet gets a row
    // and widens the picture.
    if (x > 0 && x + w > kSheetWidth) {
      x = 0;
      y += rowHeight;
      rowHeight = 0;
    }
    layout.frames.push_back({x, y});
    x += w;
    rowHeight = std::max(rowHeight, h);
    layout.width = std::max(layout.width, x);
  }
  // The last row's height is not yet in y, which grows only at a wrap. An empty list still gives a
  // picture of one block.
  layout.height = std::max(kBlock, y + rowHeight);
  layout.width = std::max(kBlock, layout.width);
  return layout;
}

Picture DrawSheetAtlas(const std::vector<SheetPiece>& pieces, const SheetLayout& layout) {
  Picture atlas(layout.width, layout.height, 0x00000000u);
  for (size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i].draw) pieces[i].draw(atlas, layout.frames[i].x, layout.frames[i].y, 0);
  return atlas;
}

std::string SheetObjectsXml(const std::vector<SheetPiece>& pieces, const SheetLayout& layout) {
  std::string xml;
  size_t next = 0;
  char line[256];
  for (const SheetPiece& piece : pieces) {
    std::snprintf(line, sizeof line, "  <object>\n    <properties name=\"%s\" x=\"%d\" y=\"%d\"", piece.name.c_str(),
                  piece.x, piece.y);
    xml += line;
    if (!piece.properties.empty()) xml += " " + piece.properties;
    xml += "/>\n";
    // The frame keeps the piece's true size, not the rounded one: a piece of 100 by 30 takes up
    // 112 by 32 in the picture but shows only its own pixels.
    std::snprintf(line, sizeof line, "    <frame x=\"%d\" y=\"%d\" w=\"%d\" h=\"%d\"/>\n", layout.frames[next].x,
                  layout.frames[next].y, piece.width, piece.height);
    xml += line;
    ++next;
    if (!piece.script.empty()) xml += "    <script>\n" + piece.script + "\n    </script>\n";
    xml += "  </object>\n";
  }
  return xml;
}

bool WriteBoardSheet(const std::string& gameFolder, const std::string& sourceData, const BoardSheet& sheet) {
  const std::string description = "/data/xml/" + sheet.scene + ".xml";
  std::string text;
  if (!ReadText(sourceData + description, text)) {
    std::fprintf(stderr, "samplegen: board %s has no description %s\n", sheet.scene.c_str(),
                 (sourceData + description).c_str());
    return false;
  }
  const size_t marker = text.find(kPiecesMarker);
  if (marker == std::string::npos) {
    std::fprintf(stderr, "samplegen: %s says nowhere %s\n", (sourceData + description).c_str(), kPiecesMarker);
    return false;
  }
  const SheetLayout layout = LayOutSheet(sheet.pieces);
  // The marker's whole line gives way to the objects.
  const size_t lineStart = text.rfind('\n', marker) + 1;
  // With the marker on the first line, rfind gives npos, and adding one wraps it to 0. The
  // marker's own line break goes too, since each object's text ends with one.
  size_t lineEnd = text.find('\n', marker);
  lineEnd = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
  text.replace(lineStart, lineEnd - lineStart, SheetObjectsXml(sheet.pieces, layout));
  const std::string pictures = gameFolder + "/data/" + sheet.scene + "/" + sheet.scene;
  if (sheet.background.width > 0 && !WriteJpegWithMask(pictures + "_bg", sheet.background, false)) return false;
  // The description goes out last, and only once the pictures are written, so a failed picture
  // leaves no new description naming its frames.
  return WriteJpegWithMask(pictures, DrawSheetAtlas(sheet.pieces, layout), true, sheet.quality) &&
         WriteBytes(gameFolder + description, text);
}

}  // namespace SampleGen
