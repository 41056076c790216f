// Wing H of the puzzle gallery: eight tokens on a circle, a grid of five
// pictures, eleven wooden blocks, sliding tiles and seven valves with their
// lamps, then the locks of GalleryHLocks.cpp: a digit safe, a letter safe, a
// switch board of flip tiles and a suitcase. The tokens, blocks and tiles
// carry a white spot in their middle and the grid's pictures a dark one, so
// that the steps of a board can tell when a piece has arrived. The boards'
// sounds are written here as well.
#include <algorithm>
#include <cmath>
#include <string>

#include "sample/generator/Gallery.h"
#include "sample/generator/GalleryHBoards.h"
#include "sample/generator/Generator.h"
#include "sample/generator/Tones.h"

namespace SampleGen {

void CountDots(Picture& p, int cx, int top, int n, uint32_t argb) {
  for (int i = 0; i < n; ++i) {
    const int row = i / 4, inRow = std::min(4, n - row * 4);
    FillDisc(p, cx + (i % 4 - (inRow - 1) * 0.5f) * 10, top + row * 10.0f, 3.5f, argb);
  }
}

namespace {

// Twelve clear colours, one for each numbered piece of a board.
uint32_t WingHColour(int index) {
  static const uint32_t kColours[12] = {Rgb(220, 60, 60),  Rgb(235, 150, 40), Rgb(225, 210, 50), Rgb(120, 200, 60),
                                        Rgb(40, 170, 90),  Rgb(40, 180, 180), Rgb(50, 120, 220), Rgb(90, 70, 210),
                                        Rgb(160, 70, 200), Rgb(210, 70, 160), Rgb(150, 110, 70), Rgb(120, 130, 140)};
  return kColours[((index % 12) + 12) % 12];
}

constexpr float kPi = 3.14159265f;
constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kInk = Rgb(30, 28, 26);

// Draws a piece's frame straight onto a preview, centred on (x, y).
template <class Draw>
void Stamp(Picture& p, int x, int y, int w, int h, Draw draw) {
  draw(p, x - w / 2, y - h / 2);
}

// ---- Tokens on a circle --------------------------------------------------

// Token n's home on the circle: token 1 at the top, then clockwise.
constexpr int kCircleX = 683, kCircleY = 370, kCircleRadius = 220;
constexpr int kTokenSize = 96;
int CircleX(int n) { return static_cast<int>(std::lround(kCircleX + kCircleRadius * std::sin((n - 1) * kPi / 4))); }
int CircleY(int n) { return static_cast<int>(std::lround(kCircleY - kCircleRadius * std::cos((n - 1) * kPi / 4))); }

void DrawCircleToken(Picture& p, int left, int top, int n) {
  const int cx = left + kTokenSize / 2, cy = top + kTokenSize / 2;
  FillDisc(p, cx, cy, 47, Rgb(110, 85, 40));
  FillDisc(p, cx, cy, 42, Rgb(205, 175, 95));
  FillDisc(p, cx, cy, 36, WingHColour(n - 1));
  FillDisc(p, cx, cy - 10, 9, kWhite);
  CountDots(p, cx, cy + 10, n, kInk);
}

Picture TokenSwapBackground() {
  Picture p = GalleryBoardBackground();
  FillDisc(p, kCircleX, kCircleY, 300, Rgb(45, 35, 28));
  FillRing(p, kCircleX, kCircleY, 170, 270, Rgb(80, 62, 45));
  FillRing(p, kCircleX, kCircleY, 166, 170, Rgb(150, 120, 70));
  FillRing(p, kCircleX, kCircleY, 270, 274, Rgb(150, 120, 70));
  // Each place shows the colour of the token it wants.
  for (int n = 1; n <= 8; ++n) FillRing(p, CircleX(n), CircleY(n), 50, 57, WingHColour(n - 1));
  return p;
}

Picture TokenSwapPreview() {
  Picture p = TokenSwapBackground();
  for (int n = 1; n <= 8; ++n)
    Stamp(p, CircleX(9 - n), CircleY(9 - n), kTokenSize, kTokenSize,
          [n](Picture& q, int left, int top) { DrawCircleToken(q, left, top, n); });
  return p;
}

// ---- A grid of five pictures ---------------------------------------------

// The cells stand where the puzzle draws them: column k at 175 + 71 k, row i
// at 100 + 71 i.
constexpr int kGridLeft = 175, kGridTop = 100, kGridPitch = 71, kItemSize = 64;
const uint32_t kItemColours[5] = {Rgb(220, 50, 50), Rgb(50, 90, 220), Rgb(50, 170, 60), Rgb(230, 200, 40),
                                  Rgb(150, 60, 190)};

// A disc, a square, a triangle, a diamond and a cross, each with a dark
// spot in its middle.
void DrawItem(Picture& p, int left, int top, int k) {
  const float cx = left + kItemSize / 2.0f, cy = top + kItemSize / 2.0f;
  p.FillRect(left, top, kItemSize, kItemSize, Rgb(90, 70, 50));
  p.FillRect(left + 3, top + 3, kItemSize - 6, kItemSize - 6, Rgb(230, 222, 200));
  const uint32_t c = kItemColours[k];
  switch (k) {
    case 0:
      FillDisc(p, cx, cy, 22, c);
      break;
    case 1:
      p.FillRect(left + 12, top + 12, 40, 40, c);
      break;
    case 2: {
      const float xs[3] = {cx, cx + 24, cx - 24}, ys[3] = {cy - 22, cy + 18, cy + 18};
      FillPolygon(p, xs, ys, 3, c);
      break;
    }
    case 3: {
      const float xs[4] = {cx, cx + 24, cx, cx - 24}, ys[4] = {cy - 25, cy, cy + 25, cy};
      FillPolygon(p, xs, ys, 4, c);
      break;
    }
    default:
      p.FillRect(left + 26, top + 9, 12, 46, c);
      p.FillRect(left + 9, top + 26, 46, 12, c);
      break;
  }
  p.FillRect(left + kItemSize / 2 - 3, top + kItemSize / 2 - 3, 6, 6, Shade(c, 0.35f));
}

void DrawSelection(Picture& p, int left, int top) { OutlineRect(p, left, top, 70, 70, 4, Rgb(255, 230, 90)); }

Picture TokenSwap1Background() {
  Picture p = GalleryBoardBackground();
  // Light enough that no picture's middle spot is mistaken for it.
  p.FillRect(kGridLeft - 52, kGridTop - 52, 4 * kGridPitch + 104, 4 * kGridPitch + 104, Rgb(120, 100, 80));
  OutlineRect(p, kGridLeft - 52, kGridTop - 52, 4 * kGridPitch + 104, 4 * kGridPitch + 104, 5, Rgb(170, 140, 90));
  // What the grid wants: every picture once in each row and column.
  for (int k = 0; k < 5; ++k)
    Stamp(p, 700 + 90 * k, 250, kItemSize, kItemSize,
          [k](Picture& q, int left, int top) { DrawItem(q, left, top, k); });
  return p;
}

Picture TokenSwap1Preview() {
  Picture p = TokenSwap1Background();
  for (int i = 0; i < 5; ++i)
    for (int k = 0; k < 5; ++k)
      Stamp(p, kGridLeft + kGridPitch * k, kGridTop + kGridPitch * i, kItemSize, kItemSize,
            [i](Picture& q, int left, int top) { DrawItem(q, left, top, i); });
  return p;
}

// ---- Eleven blocks -------------------------------------------------------

// Blocks 1 to 6 in the upper row, 7 to 11 in the lower, 150 apart.
constexpr int kBlockSize = 110;
int BlockX(int n) { return n <= 6 ? 308 + 150 * (n - 1) : 383 + 150 * (n - 7); }
int BlockY(int n) { return n <= 6 ? 250 : 450; }

void DrawBlock(Picture& p, int left, int top, int n) {
  const int cx = left + kBlockSize / 2, cy = top + kBlockSize / 2;
  p.FillRect(left, top, kBlockSize, kBlockSize, Rgb(95, 65, 35));
  p.FillRect(left + 6, top + 6, kBlockSize - 12, kBlockSize - 12, Shade(WingHColour(n - 1), 0.9f));
  FillDisc(p, cx, cy - 20, 9, kWhite);
  CountDots(p, cx, cy + 6, n, kInk);
}

Picture TokenSwap2Background() {
  Picture p = GalleryBoardBackground();
  p.FillRect(213, 165, 940, 370, Rgb(55, 45, 38));
  OutlineRect(p, 213, 165, 940, 370, 5, Rgb(130, 100, 60));
  for (int n = 1; n <= 11; ++n) {
    p.FillRect(BlockX(n) - 64, BlockY(n) - 64, 128, 128, WingHColour(n - 1));
    p.FillRect(BlockX(n) - 58, BlockY(n) - 58, 116, 116, Rgb(35, 28, 24));
  }
  return p;
}

Picture TokenSwap2Preview() {
  Picture p = TokenSwap2Background();
  for (int n = 1; n <= 11; ++n)
    Stamp(p, BlockX(n), BlockY(n), kBlockSize, kBlockSize,
          [n](Picture& q, int left, int top) { DrawBlock(q, left, top, n); });
  return p;
}

// ---- Sliding tiles -------------------------------------------------------

// Cell c (row by row, three to a row) holds tile c + 1 at home; the second
// cell of the top row is the missing tile's.
constexpr int kTileSize = 132;
int TileX(int cell) { return 543 + 140 * (cell % 3); }
int TileY(int cell) { return 150 + 140 * (cell / 3); }

void DrawSlidingTile(Picture& p, int left, int top, int n) {
  const int cx = left + kTileSize / 2, cy = top + kTileSize / 2;
  p.FillRect(left, top, kTileSize, kTileSize, Shade(WingHColour(n - 1), 0.5f));
  p.FillRect(left + 5, top + 5, kTileSize - 10, kTileSize - 10, WingHColour(n - 1));
  FillDisc(p, cx, cy, 10, kWhite);
  CountDots(p, cx, cy + 22, n, kInk);
}

Picture TilesBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(463, 70, 440, 580, Rgb(90, 70, 50));
  p.FillRect(473, 80, 420, 560, Rgb(35, 30, 28));
  return p;
}

Picture TilesPreview() {
  Picture p = TilesBackground();
  for (int cell = 0; cell < 12; ++cell)
    if (cell != 1)
      Stamp(p, TileX(cell), TileY(cell), kTileSize, kTileSize,
            [cell](Picture& q, int left, int top) { DrawSlidingTile(q, left, top, cell + 1); });
  return p;
}

// ---- Valves and lamps ----------------------------------------------------

// Seven columns: a gauge with its needle on top, a lamp, a valve wheel.
constexpr int kGaugeY = 180, kLampY = 330, kWheelY = 500;
constexpr int kNeedleWidth = 14, kNeedleHeight = 112, kWheelSize = 120, kLampSize = 64;
int ValveX(int n) { return 263 + 140 * (n - 1); }

// A needle pointing up from the frame's middle, where it turns.
void DrawNeedle(Picture& p, int left, int top, uint32_t colour) {
  const float cx = left + kNeedleWidth / 2.0f, cy = top + kNeedleHeight / 2.0f;
  DrawLine(p, cx, cy, cx, top + 8.0f, 5, colour);
  FillDisc(p, cx, cy, 6, colour);
}

void DrawLamp(Picture& p, int left, int top) {
  FillDisc(p, left + 32, top + 32, 30, Rgb(200, 40, 30));
  FillDisc(p, left + 32, top + 32, 22, Rgb(255, 90, 60));
  FillDisc(p, left + 26, top + 26, 8, Rgb(255, 210, 180));
}

void DrawWheel(Picture& p, int left, int top) {
  const float cx = left + kWheelSize / 2.0f, cy = top + kWheelSize / 2.0f;
  FillRing(p, cx, cy, 46, 57, Rgb(170, 40, 30));
  for (int k = 0; k < 3; ++k) {
    const float a = k * kPi / 3;
    DrawLine(p, cx - 48 * std::cos(a), cy - 48 * std::sin(a), cx + 48 * std::cos(a), cy + 48 * std::sin(a), 8,
             Rgb(150, 35, 25));
  }
  FillDisc(p, cx, cy, 12, Rgb(120, 120, 125));
  // A knob on the rim shows the wheel turn.
  FillDisc(p, cx, cy - 51, 7, Rgb(240, 200, 80));
}

Picture ValvesBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(183, 100, 1000, 480, Rgb(50, 52, 56));
  OutlineRect(p, 183, 100, 1000, 480, 5, Rgb(110, 100, 85));
  for (int n = 1; n <= 7; ++n) {
    const int x = ValveX(n);
    p.FillRect(x - 9, kGaugeY, 18, kWheelY - kGaugeY, Rgb(120, 122, 128));
    FillDisc(p, x, kGaugeY, 58, Rgb(40, 40, 44));
    FillDisc(p, x, kGaugeY, 54, Rgb(236, 234, 224));
    // The scale: from the top clockwise to the bottom, red at the bottom.
    for (int tick = 0; tick <= 6; ++tick) {
      const float a = tick * kPi / 6;
      const uint32_t c = tick >= 5 ? Rgb(200, 40, 30) : kInk;
      DrawLine(p, x + 44 * std::sin(a), kGaugeY - 44 * std::cos(a), x + 52 * std::sin(a), kGaugeY - 52 * std::cos(a), 3,
               c);
    }
    FillDisc(p, x, kLampY, 36, Rgb(30, 30, 32));
    FillDisc(p, x, kLampY, 30, Rgb(70, 40, 38));
    CountDots(p, x, kWheelY + 72, n, Rgb(220, 220, 210));
  }
  return p;
}

Picture ValvesPreview() {
  Picture p = ValvesBackground();
  for (int n = 1; n <= 7; ++n) {
    Stamp(p, ValveX(n), kGaugeY, kNeedleWidth, kNeedleHeight,
          [](Picture& q, int left, int top) { DrawNeedle(q, left, top, Rgb(160, 30, 30)); });
    if (n == 1 || n == 3 || n == 4 || n == 7)
      Stamp(p, ValveX(n), kLampY, kLampSize, kLampSize, [](Picture& q, int left, int top) { DrawLamp(q, left, top); });
    Stamp(p, ValveX(n), kWheelY, kWheelSize, kWheelSize,
          [](Picture& q, int left, int top) { DrawWheel(q, left, top); });
  }
  return p;
}

}  // namespace

SAMPLE_GALLERY_WING(WingH) {
  return {'H',
          {{"TokenSwap", TokenSwapPreview},
           {"TokenSwap1", TokenSwap1Preview},
           {"TokenSwap2", TokenSwap2Preview},
           {"tiles", TilesPreview},
           {"valves", ValvesPreview},
           {"safe", SafePreview},
           {"safe1", Safe1Preview},
           {"switch", SwitchPreview},
           {"suitcase", SuitcasePreview}}};
}

SAMPLE_BOARD(GalleryTokenSwap, "gallery_tokenswap") {
  BoardSheet sheet;
  sheet.background = TokenSwapBackground();
  for (int n = 1; n <= 8; ++n)
    sheet.pieces.push_back(MakePiece(std::to_string(n), CircleX(n), CircleY(n), kTokenSize, kTokenSize,
                                     [n](Picture& p, int left, int top, int) { DrawCircleToken(p, left, top, n); }));
  // The lid over the circle: the board plays once the scene takes it off.
  sheet.pieces.push_back(MakePiece("No_Circle", kCircleX, kCircleY, 560, 560, [](Picture& p, int left, int top, int) {
    FillDisc(p, left + 280, top + 280, 279, Rgb(70, 48, 30));
    FillRing(p, left + 280, top + 280, 200, 210, Rgb(110, 80, 50));
  }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryTokenSwap1, "gallery_tokenswap1") {
  BoardSheet sheet;
  sheet.background = TokenSwap1Background();
  // Drawn by the puzzle wherever a cell stands; they rest on the first cell.
  for (int k = 0; k < 5; ++k)
    sheet.pieces.push_back(MakePiece("Item_" + std::to_string(k + 1), kGridLeft, kGridTop, kItemSize, kItemSize,
                                     [k](Picture& p, int left, int top, int) { DrawItem(p, left, top, k); }));
  sheet.pieces.push_back(MakePiece("SELECTION", kGridLeft, kGridTop, 70, 70,
                                   [](Picture& p, int left, int top, int) { DrawSelection(p, left, top); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  // The steps find an arrived picture by the few pixels of its middle spot.
  sheet.quality = 100;
  return sheet;
}

SAMPLE_BOARD(GalleryTokenSwap2, "gallery_tokenswap2") {
  BoardSheet sheet;
  sheet.background = TokenSwap2Background();
  for (int n = 1; n <= 11; ++n)
    sheet.pieces.push_back(MakePiece(std::to_string(n), BlockX(n), BlockY(n), kBlockSize, kBlockSize,
                                     [n](Picture& p, int left, int top, int) { DrawBlock(p, left, top, n); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryTiles, "gallery_tiles") {
  BoardSheet sheet;
  sheet.background = TilesBackground();
  for (int cell = 0; cell < 12; ++cell)
    sheet.pieces.push_back(
        MakePiece(std::to_string(cell + 1), TileX(cell), TileY(cell), kTileSize, kTileSize,
                  [cell](Picture& p, int left, int top, int) { DrawSlidingTile(p, left, top, cell + 1); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryValves, "gallery_valves") {
  BoardSheet sheet;
  sheet.background = ValvesBackground();
  for (int n = 1; n <= 7; ++n) {
    const std::string number = std::to_string(n);
    const int x = ValveX(n);
    // The shadow under its needle.
    sheet.pieces.push_back(
        MakePiece("PG_" + number + "_S", x + 4, kGaugeY + 4, kNeedleWidth, kNeedleHeight,
                  [](Picture& p, int left, int top, int) { DrawNeedle(p, left, top, Argb(110, 0, 0, 0)); }));
    sheet.pieces.push_back(
        MakePiece("PG_" + number, x, kGaugeY, kNeedleWidth, kNeedleHeight,
                  [](Picture& p, int left, int top, int) { DrawNeedle(p, left, top, Rgb(160, 30, 30)); }));
    sheet.pieces.push_back(MakePiece("I_" + number, x, kLampY, kLampSize, kLampSize,
                                     [](Picture& p, int left, int top, int) { DrawLamp(p, left, top); }));
    sheet.pieces.push_back(MakePiece("VALVE_" + number, x, kWheelY, kWheelSize, kWheelSize,
                                     [](Picture& p, int left, int top, int) { DrawWheel(p, left, top); }));
  }
  // The click areas, over the wheels: the puzzle makes them invisible.
  for (int n = 1; n <= 7; ++n)
    sheet.pieces.push_back(MakePiece(
        "v" + std::to_string(n), ValveX(n), kWheelY, kWheelSize, kWheelSize, [](Picture& p, int left, int top, int) {
          FillDisc(p, left + kWheelSize / 2.0f, top + kWheelSize / 2.0f, 58, Rgb(255, 255, 255));
        }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

// The sounds of wing H's boards; the circle's "metalbar_click" is wing C's.
SAMPLE_GENERATOR(GalleryWingHSounds) {
  return WriteTones(gameFolder, {
                                    {"tile_click", {5, 0}, 0.04, 0.18},
                                    {"TILE_BTN", {8, 12}, 0.04, 0.2},
                                    {"SUITCASE_BUTTON", {14, 17}, 0.03, 0.16},
                                });
}

}  // namespace SampleGen
