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

// Every cell of a columns x rows grid once, diagonal by diagonal from the
// back (the cells whose column and row add up to the diagonal's number),
// each diagonal down its rows. Empty for a grid without cells.
std::vector<int> BackToFrontOrder(int columns, int rows);
