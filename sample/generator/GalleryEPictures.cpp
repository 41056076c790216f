// Wing E of the puzzle gallery: a chest keypad, two lever gate boxes, both
// nested shell locks and a foggy hedge maze. Every level is our own and
// small, laid out on the places the puzzles fix: the keypad wants three
// keys, the boxes seven and sixteen drags, the locks fourteen and
// twenty-four, the maze eight steps.
#include <cmath>
#include <string>
#include <vector>

#include "sample/generator/Gallery.h"
#include "sample/generator/Generator.h"
#include "sample/generator/Tones.h"

namespace SampleGen {
namespace {

// ---- The chest keypad: five keys on the chest's front, the lid closed over
// the gold until keys 1, 2 and 4 are down. The code's note lies at the left
// edge of the screen.

constexpr int kChestX = 683, kChestLeft = 463, kChestTop = 150, kChestWidth = 440;
constexpr int kLidHeight = 140, kChestHeight = 300;
constexpr int kKeyY = 380, kKeySize = 56;
int KeyX(int digit) { return kChestX + 76 * (digit - 3); }
const uint32_t kWood = Rgb(130, 80, 40), kBrass = Rgb(200, 160, 70);

void DrawKey(Picture& p, int left, int top, int digit, bool raised) {
  p.FillRect(left, top, kKeySize, kKeySize, Rgb(40, 30, 25));
  if (raised) {
    p.FillRect(left + 3, top + 3, kKeySize - 6, kKeySize - 6, Rgb(230, 215, 170));
    p.FillRect(left + 3, top + kKeySize - 10, kKeySize - 6, 7, Rgb(170, 150, 110));
    NumberDots(p, left + kKeySize / 2, top + kKeySize / 2 - 3, digit, Rgb(60, 40, 30));
  } else {
    p.FillRect(left + 6, top + 8, kKeySize - 12, kKeySize - 12, Rgb(150, 135, 100));
    NumberDots(p, left + kKeySize / 2, top + kKeySize / 2 + 2, digit, Rgb(60, 40, 30));
  }
}

void DrawClosedLid(Picture& p, int left, int top) {
  p.FillRect(left, top, kChestWidth, kLidHeight, Shade(kWood, 0.7f));
  p.FillRect(left + 6, top + 6, kChestWidth - 12, kLidHeight - 12, kWood);
  for (int band : {left + 60, left + kChestWidth - 84}) p.FillRect(band, top, 24, kLidHeight, kBrass);
  p.FillRect(left + kChestWidth / 2 - 22, top + kLidHeight - 40, 44, 40, kBrass);
  FillDisc(p, left + kChestWidth / 2, top + kLidHeight - 18, 7, Rgb(40, 30, 20));
}

// The chest open: gold inside, the front with the keypad's plate.
Picture KeypadBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(kChestLeft - 30, kChestTop + kChestHeight - 10, kChestWidth + 60, 30, Rgb(60, 45, 35));
  p.FillRect(kChestLeft, kChestTop, kChestWidth, kLidHeight, Rgb(45, 30, 20));
  for (int coin = 0; coin < 24; ++coin)
    FillDisc(p, kChestLeft + 40 + (coin * 53) % 360, kChestTop + 50 + (coin * 37) % 80, 16, Rgb(240, 200, 60));
  Panel(p, kChestLeft, kChestTop + kLidHeight, kChestWidth, kChestHeight - kLidHeight, kWood);
  p.FillRect(KeyX(1) - 40, kKeyY - 40, KeyX(5) - KeyX(1) + 80, 80, Rgb(90, 85, 80));
  return p;
}

Picture KeypadThumbnail() {
  Picture p = KeypadBackground();
  DrawClosedLid(p, kChestLeft, kChestTop);
  for (int digit = 1; digit <= 5; ++digit) DrawKey(p, KeyX(digit) - kKeySize / 2, kKeyY - kKeySize / 2, digit, true);
  return p;
}

// The note: a strip of paper 40 pixels wide with the code in dots, drawn at
// the left edge of the screen, from y 300 to 660.
Picture CodeNote() {
  Picture p(40, 360, Argb(0, 0, 0, 0));
  p.FillRect(0, 0, 40, 360, Rgb(235, 225, 190));
  OutlineRect(p, 0, 0, 40, 360, 2, Rgb(150, 130, 90));
  NumberDots(p, 20, 70, 1, Rgb(60, 40, 30));
  NumberDots(p, 20, 180, 2, Rgb(60, 40, 30));
  NumberDots(p, 20, 290, 4, Rgb(60, 40, 30));
  return p;
}

// ---- The three-lever box: each lever's gate drawn as slots between its
// positions, a ring on its goal and a lamp socket below.

struct GateDrawing {
  int originX, originY, stepX, stepY;
  const char* gate[9];  // by 3 x column + row, the letters of the moves
  int goalX, goalY;
};
const GateDrawing kLeverGates[3] = {
    {135, 128, 55, 103, {"R", "R", "", "RDL", "RDLU", "RU", "L", "L", "L"}, 2, 2},
    {280, 128, 55, 103, {"", "R", "", "D", "RDLU", "U", "", "L", ""}, 1, 1},
    {428, 128, 55, 103, {"R", "", "", "RDL", "DU", "U", "L", "", ""}, 2, 0},
};
int LampX(int lever) { return kLeverGates[lever].originX + 55; }
constexpr int kLampY = 420;

bool Opens(const char* moves, char letter) {
  for (const char* m = moves; *m; ++m)
    if (*m == letter) return true;
  return false;
}

// The slots of a gate: a line from each position to the one each of its
// moves right and down leads to, and a hole where a lever may stand.
void DrawGate(Picture& p, const int originX, const int originY, int stepX, int stepY, const char* const gate[9],
              uint32_t slot) {
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) {
      const char* moves = gate[3 * column + row];
      const float x = originX + column * stepX, y = originY + row * stepY;
      if (Opens(moves, 'R')) DrawLine(p, x, y, x + stepX, y, 14, slot);
      if (Opens(moves, 'D')) DrawLine(p, x, y, x, y + stepY, 14, slot);
      if (*moves) FillDisc(p, x, y, 12, slot);
    }
}

Picture LeverBoxBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, 70, 70, 560, 410, Rgb(120, 110, 95));
  for (int n = 0; n < 3; ++n) {
    const GateDrawing& d = kLeverGates[n];
    Panel(p, d.originX - 40, d.originY - 40, 2 * d.stepX + 80, 2 * d.stepY + 80, Rgb(90, 80, 70));
    DrawGate(p, d.originX, d.originY, d.stepX, d.stepY, d.gate, Rgb(30, 25, 20));
    FillRing(p, d.originX + d.goalX * d.stepX, d.originY + d.goalY * d.stepY, 22, 27, Rgb(255, 220, 90));
    FillDisc(p, LampX(n), kLampY, 16, Rgb(50, 50, 50));
  }
  return p;
}

void DrawLeverKnob(Picture& p, int left, int top, uint32_t colour) {
  FillDisc(p, left + 20, top + 20, 19, Shade(colour, 0.6f));
  FillDisc(p, left + 20, top + 20, 16, colour);
  FillDisc(p, left + 14, top + 14, 5, Shade(colour, 1.5f));
}

// A pull handle: a bar along the pull, its far end a grip.
void DrawHandle(Picture& p, int left, int top, bool horizontal) {
  if (horizontal) {
    p.FillRect(left, top + 3, 60, 8, Rgb(160, 160, 170));
  } else {
    p.FillRect(left + 3, top, 8, 60, Rgb(160, 160, 170));
  }
}

Picture LeverBoxThumbnail() {
  Picture p = LeverBoxBackground();
  for (const GateDrawing& d : kLeverGates) DrawLeverKnob(p, d.originX + d.stepX - 20, d.originY - 20, Rgb(200, 50, 40));
  return p;
}

// ---- The four-lever box: one gate, the levers red, green, blue and yellow
// start on the left and right and trade sides; a ring of each colour marks
// its goal.

const char* const kBox1Gate[9] = {"R", "R", "", "RDL", "RDLU", "U", "L", "L", ""};
const uint32_t kLeverColours[4] = {Rgb(220, 50, 40), Rgb(60, 180, 70), Rgb(60, 100, 230), Rgb(240, 210, 50)};
const char* const kLeverNames[4] = {"LEVER_RED", "LEVER_GREEN", "LEVER_BLUE", "LEVER_YELLOW"};
const int kBox1Starts[4][2] = {{0, 0}, {0, 1}, {2, 0}, {2, 1}};
const int kBox1Goals[4][2] = {{2, 1}, {2, 0}, {0, 1}, {0, 0}};
int Box1X(int column) { return 172 + 96 * column; }
int Box1Y(int row) { return 112 + 164 * row; }

Picture LeverBox1Background() {
  Picture p = GalleryBoardBackground();
  Panel(p, 100, 50, 336, 470, Rgb(110, 100, 90));
  DrawGate(p, Box1X(0), Box1Y(0), 96, 164, kBox1Gate, Rgb(35, 30, 25));
  for (int n = 0; n < 4; ++n) FillRing(p, Box1X(kBox1Goals[n][0]), Box1Y(kBox1Goals[n][1]), 32, 40, kLeverColours[n]);
  return p;
}

void DrawColouredLever(Picture& p, int left, int top, uint32_t colour) {
  p.FillRect(left + 20, top + 30, 10, 50, Rgb(90, 90, 95));
  FillDisc(p, left + 25, top + 25, 24, Shade(colour, 0.6f));
  FillDisc(p, left + 25, top + 25, 20, colour);
  FillDisc(p, left + 18, top + 18, 6, Shade(colour, 1.5f));
}

Picture LeverBox1Thumbnail() {
  Picture p = LeverBox1Background();
  for (int n = 0; n < 4; ++n)
    DrawColouredLever(p, Box1X(kBox1Starts[n][0]) - 25, Box1Y(kBox1Starts[n][1]) - 40, kLeverColours[n]);
  return p;
}

// ---- The nested shell locks: a 3 by 3 grid of sockets, the bullet, shells
// open on one side, and the button that starts over.

int LockX(int column) { return 92 * column + 228; }
int LockY(int row) { return 91 * row + 139; }
constexpr int kOkX = 320, kOkY = 430;
const uint32_t kKeyShell = Rgb(150, 80, 200), kLooseShell = Rgb(140, 140, 150), kSmallShell = Rgb(50, 180, 180);

Picture LockBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, 172, 83, 296, 296, Rgb(100, 90, 80));
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) p.FillRect(LockX(column) - 44, LockY(row) - 44, 88, 88, Rgb(60, 55, 50));
  return p;
}

// A square shell of the size, open on one side (degrees: 0 top, 90 right,
// 180 bottom, 270 left).
void DrawShell(Picture& p, int left, int top, int size, int thickness, int opening, uint32_t colour) {
  OutlineRect(p, left, top, size, size, thickness, colour);
  OutlineRect(p, left + 2, top + 2, size - 4, size - 4, 2, Shade(colour, 1.3f));
  const int gap = size * 4 / 10, from = (size - gap) / 2;
  const uint32_t clear = Argb(0, 0, 0, 0);
  switch (opening) {
    case 0:
      p.FillRect(left + from, top, gap, thickness, clear);
      break;
    case 90:
      p.FillRect(left + size - thickness, top + from, thickness, gap, clear);
      break;
    case 180:
      p.FillRect(left + from, top + size - thickness, gap, thickness, clear);
      break;
    default:
      p.FillRect(left, top + from, thickness, gap, clear);
      break;
  }
}

void DrawBullet(Picture& p, int left, int top) {
  FillDisc(p, left + 14, top + 14, 13, Rgb(150, 110, 30));
  FillDisc(p, left + 14, top + 14, 10, Rgb(240, 200, 70));
  FillDisc(p, left + 10, top + 10, 3, Rgb(255, 245, 200));
}

void DrawOkButton(Picture& p, int left, int top) {
  Panel(p, left, top, 100, 40, Rgb(70, 160, 80));
  // Round arrows: the pieces go back home.
  FillRing(p, left + 50, top + 20, 8, 13, Rgb(240, 250, 240));
  p.FillRect(left + 50, top + 5, 14, 14, Rgb(70, 160, 80));
  const float xs[3] = {float(left + 50), float(left + 62), float(left + 50)};
  const float ys[3] = {float(top + 2), float(top + 9), float(top + 16)};
  FillPolygon(p, xs, ys, 3, Rgb(240, 250, 240));
}

struct LockPieceDrawing {
  const char* name;
  int column, row;
  int size, opening;  // size 0: the bullet
  uint32_t colour;
};
const std::vector<LockPieceDrawing> kLock1 = {
    {"BULLET", 1, 1, 0, -1, 0},
    {"SMALL_0", 2, 1, 58, 270, kSmallShell},
    {"BIG_0", 0, 1, 84, 0, kKeyShell},
};
const std::vector<LockPieceDrawing> kLock2 = {
    {"BULLET", 0, 0, 0, -1, 0},
    {"SMALL_0", 0, 2, 58, 0, kSmallShell},
    {"BIG_0", 1, 1, 84, 0, kKeyShell},
    {"BIG_270", 2, 0, 84, 270, kLooseShell},
};

std::vector<SheetPiece> LockPieces(const std::vector<LockPieceDrawing>& drawings) {
  std::vector<SheetPiece> pieces;
  for (const LockPieceDrawing& d : drawings) {
    const int x = LockX(d.column), y = LockY(d.row);
    if (d.size == 0) {
      pieces.push_back(
          MakePiece(d.name, x, y, 28, 28, [](Picture& p, int left, int top, int) { DrawBullet(p, left, top); }));
      continue;
    }
    pieces.push_back(MakePiece(d.name, x, y, d.size, d.size, [d](Picture& p, int left, int top, int) {
      DrawShell(p, left, top, d.size, d.size > 60 ? 10 : 8, d.opening, d.colour);
    }));
  }
  pieces.push_back(
      MakePiece("OK", kOkX, kOkY, 100, 40, [](Picture& p, int left, int top, int) { DrawOkButton(p, left, top); }));
  return pieces;
}

Picture LockThumbnail(const std::vector<LockPieceDrawing>& drawings) {
  Picture p = LockBackground();
  for (const SheetPiece& piece : LockPieces(drawings))
    piece.draw(p, piece.x - piece.width / 2, piece.y - piece.height / 2, 0);
  return p;
}
Picture Lock1Thumbnail() { return LockThumbnail(kLock1); }
Picture Lock2Thumbnail() { return LockThumbnail(kLock2); }

// ---- The foggy maze: a plan of 72 by 6 cells, so that the start (cell
// 375, column 15 of row 5) lies a few steps from the exit (cell 14, column
// 14 of row 0). Hedges close a winding path of eight steps between them.

constexpr int kMazeColumns = 72, kMazeRows = 6;
const int kMazePath[][2] = {{15, 5}, {15, 4}, {15, 3}, {14, 3}, {13, 3}, {13, 2}, {13, 1}, {14, 1}, {14, 0}};

bool MazeWall(int column, int row) {
  if (column < 10 || column > 20) return false;
  for (const auto& cell : kMazePath)
    if (cell[0] == column && cell[1] == row) return false;
  return true;
}
int MazeX(int column, int row) { return 45 * column / 2 - 45 * row / 2 + 504; }
int MazeY(int column, int row) { return 35 * column / 2 + 35 * row / 2 + 60; }

void MazeTile(Picture& p, int cx, int cy, uint32_t colour) {
  const float xs[4] = {float(cx), float(cx + 22), float(cx), float(cx - 22)};
  const float ys[4] = {float(cy - 17), float(cy), float(cy + 17), float(cy)};
  FillPolygon(p, xs, ys, 4, colour);
}

Picture MazeBackground() {
  Picture p = GalleryBoardBackground();
  for (int row = 0; row < kMazeRows; ++row)
    for (int column = 0; column < kMazeColumns; ++column) {
      const int x = MazeX(column, row), y = MazeY(column, row);
      if (x < 140 || x > 1226 || y > 680) continue;
      uint32_t colour = (row + column) % 2 ? Rgb(70, 120, 60) : Rgb(80, 130, 66);
      if (MazeWall(column, row)) colour = Rgb(30, 70, 35);
      for (const auto& cell : kMazePath)
        if (cell[0] == column && cell[1] == row) colour = Rgb(190, 170, 120);
      if (column == 14 && row == 0) colour = Rgb(240, 200, 70);
      MazeTile(p, x, y, colour);
    }
  return p;
}

void DrawBush(Picture& p, int left, int top) {
  FillDisc(p, left + 14, top + 24, 13, Rgb(30, 100, 40));
  FillDisc(p, left + 30, top + 22, 13, Rgb(40, 120, 45));
  FillDisc(p, left + 22, top + 13, 12, Rgb(50, 140, 55));
}

// A soft cloud: alpha falling off from the middle.
void DrawSmoke(Picture& p, int left, int top) {
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      const float dx = (x - 30) / 30.0f, dy = (y - 20) / 20.0f, d = std::sqrt(dx * dx + dy * dy);
      if (d < 1) p.At(left + x, top + y) = Argb(static_cast<int>(180 * (1 - d)), 230, 235, 240);
    }
}

constexpr uint32_t kWalkerCap = Rgb(235, 235, 240);

// The walker facing f (0 to 3): a coat, a head with a cap, and a dot for
// the way he looks; frame 0 and 1 stride, frame 2 stands.
void DrawWalker(Picture& p, int left, int top, int frame, int facing) {
  const uint32_t coat = Rgb(180, 60, 50);
  if (frame == 2) {
    p.FillRect(left + 6, top + 14, 12, 18, coat);
    p.FillRect(left + 7, top + 32, 4, 8, Rgb(50, 40, 40));
    p.FillRect(left + 13, top + 32, 4, 8, Rgb(50, 40, 40));
  } else {
    p.FillRect(left + 6, top + 14, 12, 17, coat);
    p.FillRect(left + (frame == 0 ? 4 : 10), top + 31, 4, 9, Rgb(50, 40, 40));
    p.FillRect(left + (frame == 0 ? 14 : 8), top + 31, 4, 7, Rgb(50, 40, 40));
  }
  FillDisc(p, left + 12, top + 8, 7, Rgb(240, 200, 160));
  // A white cap, the fog's own colour: it shows where the walker stands
  // through any fog.
  p.FillRect(left + 5, top + 1, 14, 5, kWalkerCap);
  const int eyeX[4] = {left + 6, left + 15, left + 18, left + 9};
  const int eyeY[4] = {top + 9, top + 9, top + 11, top + 11};
  FillDisc(p, eyeX[facing & 3], eyeY[facing & 3], 2, Rgb(30, 30, 30));
}

// The gate at the exit, seen only through the window around the walker.
void DrawExitGate(Picture& p, int left, int top) {
  p.FillRect(left, top, 8, 60, Rgb(120, 90, 50));
  p.FillRect(left + 52, top, 8, 60, Rgb(120, 90, 50));
  p.FillRect(left, top, 60, 8, Rgb(150, 110, 60));
}

// The plan: one pixel a cell, white a hedge, read exactly.
void DrawMazePlan(Picture& p, int left, int top) {
  for (int row = 0; row < kMazeRows; ++row)
    for (int column = 0; column < kMazeColumns; ++column)
      p.At(left + column, top + row) = MazeWall(column, row) ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
}

Picture MazeThumbnail() {
  Picture p = MazeBackground();
  DrawWalker(p, MazeX(15, 5) - 12, MazeY(15, 5) - 50, 2, 2);
  return p;
}

}  // namespace

SAMPLE_GALLERY_WING(WingE) {
  return {'E',
          {{"keypadlock", KeypadThumbnail},
           {"LeverBox", LeverBoxThumbnail},
           {"LeverBox1", LeverBox1Thumbnail},
           {"lock1", Lock1Thumbnail},
           {"lock2", Lock2Thumbnail},
           {"maze", MazeThumbnail}}};
}

SAMPLE_BOARD(GalleryKeypadlock, "gallery_keypadlock") {
  BoardSheet sheet;
  sheet.background = KeypadBackground();
  sheet.pieces.push_back(MakePiece("Static_Chest_Closed", kChestX, kChestTop + kLidHeight / 2, kChestWidth, kLidHeight,
                                   [](Picture& p, int x, int y, int) { DrawClosedLid(p, x, y); }));
  // The keys down below, their raised caps over them; the caps take no
  // clicks, so that a click finds the key under its cap.
  for (int digit = 1; digit <= 5; ++digit)
    sheet.pieces.push_back(MakePiece(Numbered("%d_key", digit), KeyX(digit), kKeyY, kKeySize, kKeySize,
                                     [digit](Picture& p, int x, int y, int) { DrawKey(p, x, y, digit, false); }));
  for (int digit = 1; digit <= 5; ++digit) {
    SheetPiece cap = MakePiece(Numbered("button_%d", digit), KeyX(digit), kKeyY, kKeySize, kKeySize,
                               [digit](Picture& p, int x, int y, int) { DrawKey(p, x, y, digit, true); });
    cap.properties = "disabled=\"1\"";
    sheet.pieces.push_back(cap);
  }
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryLeverBox, "gallery_leverbox") {
  BoardSheet sheet;
  sheet.background = LeverBoxBackground();
  const char* const handles[4] = {"HANDLER0", "HANDLER90", "HANDLER180", "HANDLER270"};
  for (int n = 0; n < 4; ++n) {
    const bool horizontal = n % 2 == 1;
    sheet.pieces.push_back(MakePiece(handles[n], 335, 231, horizontal ? 60 : 14, horizontal ? 14 : 60,
                                     [horizontal](Picture& p, int x, int y, int) { DrawHandle(p, x, y, horizontal); }));
  }
  sheet.pieces.push_back(MakePiece("LEVER", 335, 231, 40, 40,
                                   [](Picture& p, int x, int y, int) { DrawLeverKnob(p, x, y, Rgb(200, 50, 40)); }));
  sheet.pieces.push_back(MakePiece("LEVER_ACTIVE", 335, 231, 40, 40,
                                   [](Picture& p, int x, int y, int) { DrawLeverKnob(p, x, y, Rgb(255, 130, 90)); }));
  for (int n = 0; n < 3; ++n)
    sheet.pieces.push_back(
        MakePiece(Numbered("Lamp_%d_Glow", n + 1), LampX(n), kLampY, 36, 36, [](Picture& p, int x, int y, int) {
          FillDisc(p, x + 18, y + 18, 17, Rgb(255, 230, 120));
          FillDisc(p, x + 14, y + 14, 6, Rgb(255, 250, 220));
        }));
  // The middle lever before it is fitted, lying below its gate.
  sheet.pieces.push_back(MakePiece("TARGET_LEVER", 335, 540, 40, 40,
                                   [](Picture& p, int x, int y, int) { DrawLeverKnob(p, x, y, Rgb(200, 50, 40)); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryLeverBox1, "gallery_leverbox1") {
  BoardSheet sheet;
  sheet.background = LeverBox1Background();
  for (int n = 0; n < 4; ++n) {
    const uint32_t colour = kLeverColours[n];
    sheet.pieces.push_back(MakePiece(kLeverNames[n], Box1X(kBox1Starts[n][0]), Box1Y(kBox1Starts[n][1]), 50, 80,
                                     [colour](Picture& p, int x, int y, int) { DrawColouredLever(p, x, y, colour); }));
  }
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryLock1, "gallery_lock1") {
  BoardSheet sheet;
  sheet.background = LockBackground();
  sheet.pieces = LockPieces(kLock1);
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryLock2, "gallery_lock2") {
  BoardSheet sheet;
  sheet.background = LockBackground();
  sheet.pieces = LockPieces(kLock2);
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryMaze, "gallery_maze") {
  BoardSheet sheet;
  sheet.background = MazeBackground();
  sheet.pieces.push_back(MakePiece("MAP", 683, 360, kMazeColumns, kMazeRows,
                                   [](Picture& p, int x, int y, int) { DrawMazePlan(p, x, y); }));
  sheet.pieces.push_back(MakePiece("FRONT", MazeX(14, 0), MazeY(14, 0) - 30, 60, 60,
                                   [](Picture& p, int x, int y, int) { DrawExitGate(p, x, y); }));
  sheet.pieces.push_back(
      MakePiece("BUSH_1", 683, 360, 44, 40, [](Picture& p, int x, int y, int) { DrawBush(p, x, y); }));
  sheet.pieces.push_back(
      MakePiece("SMOKE", 683, 360, 60, 40, [](Picture& p, int x, int y, int) { DrawSmoke(p, x, y); }));
  for (int frame = 0; frame < 3; ++frame)
    for (int facing = 0; facing < 4; ++facing)
      sheet.pieces.push_back(
          MakePiece("WALK" + std::to_string(frame) + "_" + std::to_string(facing), 683, 360, 24, 40,
                    [frame, facing](Picture& p, int x, int y, int) { DrawWalker(p, x, y, frame, facing); }));
  sheet.pieces.push_back(
      MakePiece("OK", 260, 560, 100, 40, [](Picture& p, int left, int top, int) { DrawOkButton(p, left, top); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  // The plan is read pixel by pixel.
  sheet.quality = 100;
  return sheet;
}

// The wing's note, and its sounds: keys springing back, a lever's clunk, a
// shell's click and the walker's step. The key's push "BTN_PUSH" is wing A's
// (GalleryAPictures.cpp), the button's "BUTTON" and the chime the hall's.
SAMPLE_GENERATOR(GalleryWingEPictures) {
  return WriteJpegWithMask(gameFolder + "/data/pics/124", CodeNote(), true) &&
         WriteTones(gameFolder, {
                                    {"BTN_POP", {2, -3}, 0.04, 0.2},
                                    {"lever", {-14, -9}, 0.05, 0.25},
                                    {"WG", {-8}, 0.0, 0.12},
                                });
}

}  // namespace SampleGen
