// The puzzle gallery of the sample game: a hall behind the keeper's cottage
// with the box-pushing board's tile and one door for each wing, each wing a
// screen of tiles, one for each of its boards, and the boards themselves,
// one screen each. What every board shares lives here, so that a player (and
// a test that looks at the screen) finds the same thing in the same place:
// - the screens: "puzzle_gallery", "gallery_wing_<letter>", "gallery_<word>";
// - a board's background is the gallery's wall with the socket of the lamp
//   "_solved", at one spot on every board, lit when the board is solved;
// - a wing's tiles lie on a grid of four columns, in the order the wing
//   lists its boards, each with its tick "tick_<word>" at its top right;
// - the wings' doors stand in one row in the hall, A to I from the left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sample/generator/BoardSheet.h"
#include "sample/generator/Drawing.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {

// Where the lamp "_solved" stands on every board, and how it looks.
constexpr int kSolvedLampX = 1160, kSolvedLampY = 56;
constexpr uint32_t kLampSocketColour = Rgb(70, 70, 78);
constexpr uint32_t kLampLitColour = Rgb(255, 220, 90);
// What the screens of the gallery show in their top band (at x 683, y 30):
// the hall, a wing, a board.
constexpr uint32_t kHallWallColour = Rgb(110, 40, 40);
constexpr uint32_t kWingWallColour = Rgb(40, 50, 100);
constexpr uint32_t kBoardWallColour = Rgb(30, 70, 70);
constexpr uint32_t kTickColour = Rgb(60, 200, 80);

// A board's background: the wall and the lamp's socket; the board draws
// its own things over it, leaving the lamp's spot alone.
Picture GalleryBoardBackground();
// The lamp itself, hidden by the board's INIT and shown by its SOLVED.
SheetPiece GallerySolvedLamp();

// A board as its wing's tile shows it: its PUZZLE word and its background,
// drawn small on the tile.
struct GalleryBoard {
  std::string word;
  std::function<Picture()> background;
};
// Tile number `index` of a wing, by its centre.
int GalleryTileX(int index);
int GalleryTileY(int index);
constexpr int kTileWidth = 180, kTileHeight = 110;
// The hall's own tile.
constexpr int kHallTileX = 683, kHallTileY = 200;
// The tile "tile_<word>" leading to "gallery_<word>", and its tick "tick_<word>"
// at its top right; the tick's check mark passes through (x + 84, y - 45).
std::vector<SheetPiece> GalleryTilePieces(const GalleryBoard& board, int x, int y);

// A wing: its letter 'A' to 'I' and its boards in tile order. Registered, a
// wing gets its door in the hall (to "gallery_wing_<letter>") and its screen
// drawn with its tiles; its description data/xml/gallery_wing_<letter>.xml
// holds the INIT that hides the ticks and the ENTER that shows them.
struct GalleryWing {
  char letter;
  std::vector<GalleryBoard> boards;
};
bool RegisterGalleryWing(GalleryWing wing);
int GalleryDoorX(char letter);
constexpr int kDoorY = 470;

// The hall: the tile of the board it shows itself, and the doors of the
// registered wings.
BoardSheet GalleryHallSheet(const GalleryBoard& hallBoard);

#define SAMPLE_GALLERY_WING(name)                                                \
  static ::SampleGen::GalleryWing name();                                        \
  static const bool name##Registered = ::SampleGen::RegisterGalleryWing(name()); \
  static ::SampleGen::GalleryWing name()

}  // namespace SampleGen
