// The pieces of a box-pushing board, drawn alike wherever the sample game
// has one: the store room of the story and the puzzle gallery's board. The
// puzzle projects its cells with a fixed tile of 106 by 75 from the origin
// (514, 120), and reads the level from twelve marker pictures, one pixel
// per cell.
#pragma once

#include <cstdint>
#include <vector>

#include "sample/generator/BoardSheet.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {

constexpr int kSokobanTileWidth = 106, kSokobanTileHeight = 75, kSokobanOriginX = 514, kSokobanOriginY = 120;

// A level, row by row. Pieces: '#' MAP_BLOCK, 'S' MAP_STATUE_1, 'T'
// MAP_STATUE_2, 'C' MAP_CHEST (all walls), '1'-'4' a box; places: '1'-'4'.
// The figure starts on cell 26 of every level.
struct SokobanLevel {
  std::vector<const char*> pieces, places;
  int Columns() const;
  int Rows() const { return static_cast<int>(pieces.size()); }
};

// The screen position of a cell's floor centre.
int SokobanCellX(int column, int row);
int SokobanCellY(int column, int row);

// The floor of every cell of the level, checkered, onto a background.
void DrawSokobanFloor(Picture& p, const SokobanLevel& level);
// Marker k (0-3 the walls "#STC", 4-7 the boxes, 8-11 the places) at (x, y):
// black, a white pixel on each marked cell. Each marker sits alone in its
// JPEG block, written at full quality.
void DrawSokobanMarker(Picture& p, int x, int y, const SokobanLevel& level, int k);

// Each in its frame with its top left corner at (x, y).
void DrawSokobanArrow(Picture& p, int x, int y, int direction);  // 40 x 40
void DrawSokobanCrate(Picture& p, int x, int y, int number);     // 66 x 74, number 0-3
void DrawSokobanPlace(Picture& p, int x, int y, int number);     // 40 x 56
void DrawSokobanBoxFrame(Picture& p, int x, int y, int number);  // 64 x 32
// Obstacles 0 STATUE_1, 1 CHEST, 2 BLOCK, 3 STATUE_2: 84 x 110.
void DrawSokobanObstacle(Picture& p, int x, int y, int kind);
// The keeper walking, 44 x 84: picture 0 and 1 the strides, 2 standing.
void DrawSokobanKeeper(Picture& p, int x, int y, int picture, int set);
void DrawSokobanOkButton(Picture& p, int x, int y);  // 110 x 44
// What stands in front of the grid, 96 x 120: FRONT a barrel, FRONT_1 a coil of rope.
void DrawSokobanBarrel(Picture& p, int x, int y);
void DrawSokobanRope(Picture& p, int x, int y);

// Every piece the puzzle binds, for a board on a sheet: the markers of the
// level, arrows, pieces and the walking figure (all placed by the puzzle),
// with FRONT, FRONT_1 and the OK button where given.
std::vector<SheetPiece> SokobanSheetPieces(const SokobanLevel& level, int frontX, int frontY, int front1X, int front1Y,
                                           int okX, int okY);

}  // namespace SampleGen
