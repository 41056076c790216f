/*
 * Draws the isometric board of a box-pushing puzzle out of rectangles, discs and polygons. The
 * cell functions project a column and row to the screen and the floor is laid with them, while the
 * marker pictures encode the same level as one pixel per cell. The remaining draw functions each
 * paint one piece at the corner they are given and keep no state, so they can be called in any
 * order. SokobanSheetPieces wraps them with names and frame sizes for a sheet.
 */
#include "sample/generator/SokobanPieces.h"

#include <cmath>
#include <cstring>
#include <string>

#include "sample/generator/Drawing.h"

namespace SampleGen {

namespace {

// Shared by crate, place and box frame, so that a box and its target with the same number match.
// Callers mask the index with 3, which keeps it inside the table.
const uint32_t kNumberColours[4] = {Rgb(200, 60, 50), Rgb(70, 160, 70), Rgb(60, 100, 200), Rgb(220, 190, 50)};

// The floor diamond of a cell, centred on its screen position.
void FloorTile(Picture& p, int cx, int cy, uint32_t argb) {
  // The corners are pulled in by 2 across and 1.5 down, so a thin line of background stays visible
  // between tiles. Around (514, 120) the diamond spans x 463 to 565 and y 84 to 156.
  const float xs[4] = {cx - kSokobanTileWidth / 2.0f + 2, float(cx), cx + kSokobanTileWidth / 2.0f - 2, float(cx)};
  const float ys[4] = {float(cy), cy - kSokobanTileHeight / 2.0f + 1.5f, float(cy),
                       cy + kSokobanTileHeight / 2.0f - 1.5f};
  FillPolygon(p, xs, ys, 4, argb);
}

}  // namespace

// The first row alone gives the width, so every row of pieces and of places must be at least that
// long.
int SokobanLevel::Columns() const { return pieces.empty() ? 0 : static_cast<int>(std::strlen(pieces[0])); }

// Each product is halved on its own, as the puzzle does.
int SokobanCellX(int column, int row) {
  // Column 2, row 4 gives 106 - 212 + 514 = 408.
  return column * kSokobanTileWidth / 2 - row * kSokobanTileWidth / 2 + kSokobanOriginX;
}
int SokobanCellY(int column, int row) {
  // The height 75 is odd, so halving the sum instead would shift some cells: column 1, row 1 gives
  // 37 + 37 + 120 = 194, not 195.
  return column * kSokobanTileHeight / 2 + row * kSokobanTileHeight / 2 + kSokobanOriginY;
}

// Walls and boxes are not consulted: every cell gets a tile. Stepping one column or row flips the
// parity, so tiles that share an edge differ in colour.
void DrawSokobanFloor(Picture& p, const SokobanLevel& level) {
  for (int row = 0; row < level.Rows(); ++row)
    for (int column = 0; column < level.Columns(); ++column)
      FloorTile(p, SokobanCellX(column, row), SokobanCellY(column, row),
                (row + column) % 2 ? Rgb(150, 130, 100) : Rgb(170, 150, 115));
}

void DrawSokobanMarker(Picture& p, int x, int y, const SokobanLevel& level, int k) {
  // Cells that do not match must be black, so the whole marker is cleared before any white pixel
  // is set.
  p.FillRect(x, y, level.Columns(), level.Rows(), Rgb(0, 0, 0));
  for (int row = 0; row < level.Rows(); ++row)
    for (int column = 0; column < level.Columns(); ++column) {
      // Both grids are read for every k, so places needs as many rows as pieces even when a wall
      // or box marker is drawn. For k = 6 the test is for piece '3', for k = 10 for place '3'.
      const char piece = level.pieces[row][column], place = level.places[row][column];
      bool set = false;
      if (k < 4)
        set = piece == "#STC"[k];
      else if (k < 8)
        set = piece == '1' + (k - 4);
      else
        set = place == '1' + (k - 8);
      if (set) p.At(x + column, y + row) = Rgb(255, 255, 255);
    }
}

// Left (column - 1) points up-left on the screen, up (row - 1) up-right,
// right down-right, down down-left. The middle is solid, so that a click
// there always hits it.
void DrawSokobanArrow(Picture& p, int x, int y, int direction) {
  // These are the screen steps of one cell, half a tile each way with 37.5 cut to 37, so an arrow
  // points exactly along the board's axes.
  const float arrowDx[4] = {-53, 53, 53, -53}, arrowDy[4] = {-37, -37, 37, 37};
  float dx = arrowDx[direction & 3], dy = arrowDy[direction & 3];
  // Scaling to length 1 lets the offsets below be read as pixels from the centre: the tip lies 19
  // away, inside the 40 pixel frame.
  const float length = std::sqrt(dx * dx + dy * dy);
  dx /= length;
  dy /= length;
  const float cx = x + 20.0f, cy = y + 20.0f;
  const uint32_t white = Rgb(255, 255, 255);
  const float px = -dy, py = dx;  // across the arrow
  const float headX[3] = {cx + dx * 19, cx + dx * 2 + px * 15, cx + dx * 2 - px * 15};
  const float headY[3] = {cy + dy * 19, cy + dy * 2 + py * 15, cy + dy * 2 - py * 15};
  FillPolygon(p, headX, headY, 3, white);
  // The shaft begins at 3, the head's base lies at 2; the overlap leaves no seam between the two.
  const float shaftX[4] = {cx + dx * 3 + px * 6, cx + dx * 3 - px * 6, cx - dx * 17 - px * 6, cx - dx * 17 + px * 6};
  const float shaftY[4] = {cy + dy * 3 + py * 6, cy + dy * 3 - py * 6, cy - dy * 17 - py * 6, cy - dy * 17 + py * 6};
  FillPolygon(p, shaftX, shaftY, 4, white);
}

void DrawSokobanCrate(Picture& p, int x, int y, int number) {
  const uint32_t wood = Rgb(150, 105, 60);
  // The three faces share their corners, with the nearest one at (33, 38), so they join without
  // gaps. The top is lightened and the right side darkened to suggest light from the upper left.
  const float txs[4] = {x + 33.0f, x + 64.0f, x + 33.0f, x + 2.0f};
  const float tys[4] = {y + 2.0f, y + 20.0f, y + 38.0f, y + 20.0f};
  FillPolygon(p, txs, tys, 4, Shade(wood, 1.25f));
  const float lxs[4] = {x + 2.0f, x + 33.0f, x + 33.0f, x + 2.0f};
  const float lys[4] = {y + 20.0f, y + 38.0f, y + 72.0f, y + 54.0f};
  FillPolygon(p, lxs, lys, 4, wood);
  const float rxs[4] = {x + 33.0f, x + 64.0f, x + 64.0f, x + 33.0f};
  const float rys[4] = {y + 38.0f, y + 20.0f, y + 54.0f, y + 72.0f};
  FillPolygon(p, rxs, rys, 4, Shade(wood, 0.75f));
  FillDisc(p, x + 33, y + 20, 9, kNumberColours[number & 3]);
  // The number counts from 0, the dots from 1.
  NumberDots(p, x + 18, y + 50, number + 1, Rgb(40, 25, 10));
}

void DrawSokobanPlace(Picture& p, int x, int y, int number) {
  p.FillRect(x + 17, y + 24, 6, 32, Rgb(90, 70, 50));
  FillDisc(p, x + 20, y + 16, 15, kNumberColours[number & 3]);
  NumberDots(p, x + 20, y + 16, number + 1, Rgb(255, 255, 255));
}

void DrawSokobanBoxFrame(Picture& p, int x, int y, int number) {
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 64; ++i) {
      // Measured from the pixel's centre and scaled to an ellipse with radii 31 and 15.
      const float dx = (i + 0.5f - 32) / 31, dy = (j + 0.5f - 16) / 15;
      const float r = dx * dx + dy * dy;
      // r is a squared distance, so 0.6 puts the inner edge at about 0.77 of the radius. Pixels
      // off the ring are left as they were.
      if (r <= 1.0f && r >= 0.6f) p.At(x + i, y + j) = kNumberColours[number & 3];
    }
}

// The kinds follow the order of the obstacles table in SokobanSheetPieces; changing one means
// changing the other. Any other kind is drawn as the block.
void DrawSokobanObstacle(Picture& p, int x, int y, int kind) {
  switch (kind) {
    case 0:  // STATUE_1: a pale stone figure on a plinth
    case 3:  // STATUE_2: a dark one
    {
      const uint32_t stone = kind == 0 ? Rgb(190, 190, 180) : Rgb(90, 95, 100);
      p.FillRect(x + 14, y + 84, 56, 26, Shade(stone, 0.8f));
      p.FillRect(x + 28, y + 30, 28, 56, stone);
      FillDisc(p, x + 42, y + 20, 13, stone);
      break;
    }
    case 1:  // CHEST
      p.FillRect(x + 6, y + 56, 72, 50, Rgb(120, 75, 35));
      p.FillRect(x + 6, y + 44, 72, 14, Rgb(150, 95, 45));
      p.FillRect(x + 38, y + 58, 8, 12, Rgb(220, 190, 60));
      break;
    default:  // BLOCK
      p.FillRect(x + 8, y + 40, 68, 70, Rgb(130, 125, 120));
      p.FillRect(x + 8, y + 40, 68, 10, Rgb(160, 155, 150));
      break;
  }
}

// Sets 0 and 1 face the viewer, 2 and 3 turn away; sets 0 and 3 look left.
void DrawSokobanKeeper(Picture& p, int x, int y, int picture, int set) {
  const uint32_t coat = Rgb(40, 60, 120), skin = Rgb(230, 190, 160), boots = Rgb(30, 25, 20);
  FillDisc(p, x + 22, y + 12, 10, skin);
  p.FillRect(x + 10, y + 22, 24, 36, coat);
  // A spread of 6 sets the boots apart at 7 and 30, -6 brings them together at 19 and 18, and 0
  // leaves them at 13 and 24.
  const int spread = picture == 2 ? 0 : (picture == 0 ? 6 : -6);
  p.FillRect(x + 13 - spread, y + 58, 7, 26, boots);
  p.FillRect(x + 24 + spread, y + 58, 7, 26, boots);
  if (set <= 1) {
    const int eye = set == 0 ? x + 16 : x + 26;
    p.FillRect(eye, y + 10, 3, 3, Rgb(20, 20, 20));
  } else {
    p.FillRect(x + 12, y + 2, 20, 8, Rgb(110, 80, 50));  // hair seen from behind
  }
}

void DrawSokobanOkButton(Picture& p, int x, int y) {
  p.FillRect(x, y, 110, 44, Rgb(40, 110, 50));
  p.FillRect(x + 4, y + 4, 102, 36, Rgb(60, 150, 70));
  const uint32_t letter = Rgb(240, 240, 230);
  p.FillRect(x + 28, y + 10, 6, 24, letter), p.FillRect(x + 46, y + 10, 6, 24, letter);  // O
  p.FillRect(x + 28, y + 10, 24, 6, letter), p.FillRect(x + 28, y + 28, 24, 6, letter);
  p.FillRect(x + 62, y + 10, 6, 24, letter);  // K
  // Both arms of the K start at the middle of the stem and part by one pixel per step, ending at
  // 10 and 32.
  for (int i = 0; i < 12; ++i)
    p.FillRect(x + 68 + i, y + 21 - i, 5, 3, letter), p.FillRect(x + 68 + i, y + 21 + i, 5, 3, letter);
}

void DrawSokobanBarrel(Picture& p, int x, int y) {
  p.FillRect(x + 6, y + 6, 84, 110, Rgb(120, 80, 40));
  for (int band = 0; band < 3; ++band) p.FillRect(x + 6, y + 16 + band * 40, 84, 6, Rgb(70, 70, 75));
}

void DrawSokobanRope(Picture& p, int x, int y) {
  // Largest disc first, since each smaller one covers the middle of the last and leaves a ring 9
  // pixels wide.
  for (int ring = 0; ring < 4; ++ring)
    FillDisc(p, x + 48, y + 86, 40 - ring * 9, ring % 2 ? Rgb(150, 120, 70) : Rgb(190, 160, 100));
}

std::vector<SheetPiece> SokobanSheetPieces(const SokobanLevel& level, int frontX, int frontY, int front1X, int front1Y,
                                           int okX, int okY) {
  std::vector<SheetPiece> pieces;
  // The size passed here has to agree with the frame the draw function fills.
  auto add = [&pieces](const std::string& name, int x, int y, int w, int h,
                       std::function<void(Picture&, int, int, int)> draw) {
    pieces.push_back(MakePiece(name, x, y, w, h, std::move(draw)));
  };
  const char* const markers[12] = {"MAP_BLOCK",   "MAP_STATUE_1", "MAP_STATUE_2", "MAP_CHEST",
                                   "MAP_BOX_1",   "MAP_BOX_2",    "MAP_BOX_3",    "MAP_BOX_4",
                                   "MAP_PLACE_1", "MAP_PLACE_2",  "MAP_PLACE_3",  "MAP_PLACE_4"};
  // The draw functions outlive this call, so they capture the level and the loop counters by
  // value. The copied level still points at the caller's row strings, which must live as long as
  // the pieces; string literals do.
  for (int k = 0; k < 12; ++k)
    add(markers[k], 0, 0, level.Columns(), level.Rows(),
        [level, k](Picture& p, int x, int y, int) { DrawSokobanMarker(p, x, y, level, k); });
  const char* const arrows[4] = {"ARROW_LEFT", "ARROW_UP", "ARROW_RIGHT", "ARROW_DOWN"};
  for (int d = 0; d < 4; ++d)
    add(arrows[d], 0, 0, 40, 40, [d](Picture& p, int x, int y, int) { DrawSokobanArrow(p, x, y, d); });
  const char* const obstacles[4] = {"STATUE_1", "CHEST", "BLOCK", "STATUE_2"};
  for (int n = 0; n < 4; ++n)
    add(obstacles[n], 0, 0, 84, 110, [n](Picture& p, int x, int y, int) { DrawSokobanObstacle(p, x, y, n); });
  for (int n = 0; n < 4; ++n) {
    const std::string number = std::to_string(n + 1);
    add("BOX_" + number, 0, 0, 66, 74, [n](Picture& p, int x, int y, int) { DrawSokobanCrate(p, x, y, n); });
    add("BOX_" + number + "_FRAME", 0, 0, 64, 32,
        [n](Picture& p, int x, int y, int) { DrawSokobanBoxFrame(p, x, y, n); });
    add("PLACE_" + number, 0, 0, 40, 56, [n](Picture& p, int x, int y, int) { DrawSokobanPlace(p, x, y, n); });
  }
  for (int picture = 0; picture < 3; ++picture)
    for (int set = 0; set < 4; ++set)
      add("WALK" + std::to_string(picture) + "_" + std::to_string(set), 0, 0, 44, 84,
          [picture, set](Picture& p, int x, int y, int) { DrawSokobanKeeper(p, x, y, picture, set); });
  // In front of the grid: a barrel and a coil of rope.
  add("FRONT", frontX, frontY, 96, 120, [](Picture& p, int x, int y, int) { DrawSokobanBarrel(p, x, y); });
  add("FRONT_1", front1X, front1Y, 96, 120, [](Picture& p, int x, int y, int) { DrawSokobanRope(p, x, y); });
  add("OK", okX, okY, 110, 44, [](Picture& p, int x, int y, int) { DrawSokobanOkButton(p, x, y); });
  return pieces;
}

}  // namespace SampleGen
