// The sheet of a board: one table of a screen's pieces, {name, x, y, size,
// draw}, from which the generator writes both the screen's atlas and the
// object list of its description, so that a frame in the picture and the
// frame the description cuts out can never disagree.
//
// A screen drawn this way has its description in data/xml/<scene>.xml with
// the comment <!-- PIECES --> where its objects go: the init element and any
// hand-written objects (a way back, a dummy) stand around it. samplegen
// writes the completed description into the game folder beside the pictures
// data/<scene>/<scene> (atlas with its mask) and data/<scene>/<scene>_bg.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sample/generator/ImageWriter.h"

namespace SampleGen {

struct SheetPiece {
  std::string name;
  int x = 0, y = 0;           // the object's centre in the scene
  int width = 0, height = 0;  // the size of its one frame
  // Draws the piece with its top left corner at (left, top) of the atlas;
  // `frame` is always 0, every piece having one frame.
  std::function<void(Picture& atlas, int left, int top, int frame)> draw;
  std::string properties;  // further attributes of <properties>, e.g. a="90" t="0"
  std::string script;      // the inner XML of its <script> element; none when empty
};

// A piece with its frame's size and drawing.
SheetPiece MakePiece(const std::string& name, int x, int y, int width, int height,
                     std::function<void(Picture& atlas, int left, int top, int frame)> draw,
                     const std::string& script = std::string());
// A piece's name from a printf format with one or two numbers: "BUTTON_%d".
std::string Numbered(const char* format, int a, int b = 0);
// The <script> entry of an action: ClickAction("NAV=HALL") for a click.
std::string ActionEntry(const std::string& action, const std::string& commands);
inline std::string ClickAction(const std::string& commands) { return ActionEntry("CLICK", commands); }

struct BoardSheet {
  std::string scene;   // the name the board is registered under, set when it is written
  Picture background;  // 1366 x 768 as a rule; none when its width is 0
  std::vector<SheetPiece> pieces;
  int quality = 92;  // of the atlas; markers read pixel by pixel want 100
};

// Where each piece's frame goes in the atlas: on blocks of its own, so that
// JPEG never mixes two pieces' pixels. Frames in piece order.
struct SheetLayout {
  int width = 0, height = 0;
  struct Place {
    int x, y;
  };
  std::vector<Place> frames;
};
SheetLayout LayOutSheet(const std::vector<SheetPiece>& pieces);

// The atlas drawn from the layout, transparent around the pieces.
Picture DrawSheetAtlas(const std::vector<SheetPiece>& pieces, const SheetLayout& layout);
// The <object> elements of the pieces, in order.
std::string SheetObjectsXml(const std::vector<SheetPiece>& pieces, const SheetLayout& layout);

// Writes the board's background and atlas and its completed description,
// read from `sourceData` (the sample's data folder) and written below the
// game folder; false, with a message, when anything fails.
bool WriteBoardSheet(const std::string& gameFolder, const std::string& sourceData, const BoardSheet& sheet);

// Boards register themselves as generators do; samplegen writes each one.
using BoardFunction = std::function<BoardSheet()>;
bool RegisterBoard(const char* scene, BoardFunction function);

#define SAMPLE_BOARD(name, scene)                                               \
  static ::SampleGen::BoardSheet name();                                        \
  static const bool name##Registered = ::SampleGen::RegisterBoard(scene, name); \
  static ::SampleGen::BoardSheet name()

}  // namespace SampleGen
