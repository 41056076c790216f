// Grids of cells seen from above at an angle, as the walking puzzles (the
// box-pushing level, the foggy maze) lay them out: a cell's place on the
// screen, and the order in which cells are drawn so that nearer pieces
// cover farther ones. Cells are numbered row by row (row x columns + column).
#pragma once

#include <vector>

// The screen point of a cell's floor centre, in the board's coordinates.
// Each product is halved on its own, as the levels were laid out.
int IsoCellX(int column, int row, int tileWidth, int originX);
int IsoCellY(int column, int row, int tileHeight, int originY);

// The cell next to a cell of a columns x rows grid in a direction (0 column
// - 1, 1 row - 1, 2 column + 1, 3 row + 1); -1 off the grid, for a cell not
// on it and for any other direction.
int IsoNeighbour(int cell, int direction, int columns, int rows);

// Every cell of a columns x rows grid once, diagonal by diagonal from the
// back (the cells whose column and row add up to the diagonal's number),
// each diagonal down its rows. Empty for a grid without cells.
std::vector<int> BackToFrontOrder(int columns, int rows);
