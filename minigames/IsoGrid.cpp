/*
 * Plain integer arithmetic on cell numbers, with no state kept between calls.
 */
#include "minigames/IsoGrid.h"

#include <cstddef>

int IsoCellX(int column, int row, int tileWidth, int originX) {
  // With width 5, column 2 and row 1 give 5 - 2 = 3; halving the difference once would give 2.
  return column * tileWidth / 2 - row * tileWidth / 2 + originX;
}

int IsoCellY(int column, int row, int tileHeight, int originY) {
  return column * tileHeight / 2 + row * tileHeight / 2 + originY;
}

int IsoNeighbour(int cell, int direction, int columns, int rows) {
  static constexpr int kColumnStep[4] = {-1, 0, 1, 0};
  static constexpr int kRowStep[4] = {0, -1, 0, 1};
  if (columns < 1 || rows < 1 || cell < 0 || cell / columns >= rows || direction < 0 || direction > 3) return -1;
  const int column = cell % columns + kColumnStep[direction], row = cell / columns + kRowStep[direction];
  // The column is tested by itself: in a grid 3 wide, left of cell 3 would otherwise come out as
  // cell 2, the end of the row before.
  if (column < 0 || column >= columns || row < 0 || row >= rows) return -1;
  return row * columns + column;
}

std::vector<int> BackToFrontOrder(int columns, int rows) {
  std::vector<int> order;
  if (columns < 1 || rows < 1) return order;
  order.reserve(static_cast<size_t>(columns) * rows);
  // A 3 x 2 grid gives 0, 1, 3, 2, 4, 5.
  for (int diagonal = 0; diagonal <= columns + rows - 2; ++diagonal)
    for (int row = 0; row < rows; ++row) {
      const int column = diagonal - row;
      if (column >= 0 && column < columns) order.push_back(row * columns + column);
    }
  return order;
}
