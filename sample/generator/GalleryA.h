// Wing A of the puzzle gallery: the arc rings, the barn door, the bomb pad,
// the bookshelf, the two brick boards and the insect's legs, drawn in
// GalleryAPictures.cpp and GalleryABricksPictures.cpp. A board's tile in the
// wing shows the board as it starts: its background with its pieces.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sample/generator/BoardSheet.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {

// The sheet's background with the pieces that `shown` picks drawn over it
// at their places, as the board first shows them.
Picture SheetPicture(const BoardSheet& sheet, const std::function<bool(const std::string&)>& shown);

Picture BricksTile();
Picture Bricks1Tile();
Picture BugTile();

// A wooden plank filling the rectangle: grain lines and a darker rim.
void DrawPlank(Picture& p, int x, int y, int w, int h, uint32_t wood);
// A seven-segment digit filling the rectangle (a frame of 7 by 12 is the
// smallest that reads), its strokes `stroke` pixels wide.
void DrawSegmentDigit(Picture& p, int x, int y, int w, int h, int digit, int stroke, uint32_t argb);

}  // namespace SampleGen
