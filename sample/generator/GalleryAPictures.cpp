// Wing A of the puzzle gallery: two rings of arcs, a barn door of sliding
// blocks, a bomb's key pad with its newspaper, a shelf of five books, bricks
// in a frame with a chute, steel plates that drop into their slots, and an
// insect on a leaf whose legs are set as their shadow shows; the wing's
// tiles in order, each showing its board as it starts, and its sounds.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "sample/generator/Gallery.h"
#include "sample/generator/Generator.h"
#include "sample/generator/Tones.h"

namespace SampleGen {

namespace {

// A wooden plank filling the rectangle: grain lines and a darker rim.
void DrawPlank(Picture& p, int x, int y, int w, int h, uint32_t wood) {
  p.FillRect(x, y, w, h, Shade(wood, 0.6f));
  p.FillRect(x + 3, y + 3, w - 6, h - 6, wood);
  const bool across = w >= h;
  for (int line = 1; line < 4; ++line) {
    if (across)
      p.FillRect(x + 8, y + h * line / 4, w - 16, 2, Shade(wood, 0.8f));
    else
      p.FillRect(x + w * line / 4, y + 8, 2, h - 16, Shade(wood, 0.8f));
  }
}

// A seven-segment digit filling the rectangle, its strokes `stroke` pixels wide.
void DrawSegmentDigit(Picture& p, int x, int y, int w, int h, int digit, int stroke, uint32_t argb) {
  // Segments a to g: top, top right, bottom right, bottom, bottom left, top left, middle.
  static const char* const kSegments[10] = {"abcdef", "bc",     "abged", "abgcd",   "fgbc",
                                            "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
  const int s = stroke, upper = (h - s) / 2 - s, lower = h - s - (h + s) / 2;
  for (const char* c = kSegments[digit % 10]; *c; ++c) switch (*c) {
      case 'a':
        p.FillRect(x + s, y, w - 2 * s, s, argb);
        break;
      case 'b':
        p.FillRect(x + w - s, y + s, s, upper, argb);
        break;
      case 'c':
        p.FillRect(x + w - s, y + (h + s) / 2, s, lower, argb);
        break;
      case 'd':
        p.FillRect(x + s, y + h - s, w - 2 * s, s, argb);
        break;
      case 'e':
        p.FillRect(x, y + (h + s) / 2, s, lower, argb);
        break;
      case 'f':
        p.FillRect(x, y + s, s, upper, argb);
        break;
      case 'g':
        p.FillRect(x + s, y + (h - s) / 2, w - 2 * s, s, argb);
        break;
    }
}

// The sheet's background with the pieces that `shown` picks drawn over it
// at their places, as the board first shows them: a board's tile.
Picture SheetPicture(const BoardSheet& sheet, const std::function<bool(const std::string&)>& shown) {
  Picture p = sheet.background;
  for (const SheetPiece& piece : sheet.pieces) {
    if (!shown(piece.name) || !piece.draw) continue;
    Picture frame(piece.width, piece.height, 0x00000000u);
    piece.draw(frame, 0, 0, 0);
    const int left = piece.x - piece.width / 2, top = piece.y - piece.height / 2;
    for (int j = 0; j < frame.height; ++j)
      for (int i = 0; i < frame.width; ++i) {
        const int x = left + i, y = top + j;
        if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
        const uint32_t over = frame.At(i, j), under = p.At(x, y);
        const uint32_t a = over >> 24;
        uint32_t mixed = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
          const uint32_t o = (over >> shift) & 0xFF, u = (under >> shift) & 0xFF;
          mixed |= ((o * a + u * (255 - a)) / 255) << shift;
        }
        p.At(x, y) = mixed;
      }
  }
  return p;
}

bool Shown(const std::string& name) { return name != "_solved"; }

// ---- The arc rings -------------------------------------------------------

// Two rings side by side, each of eight arcs of 45 degrees; slot 1 is the
// top arc, the others follow clockwise. An arc's picture is the whole
// ring's square, turned about the ring's centre by the puzzle.
constexpr int kRingY = 360, kRingOuter = 160, kRingInner = 80, kRingSize = 2 * kRingOuter;
constexpr int kRingX[2] = {430, 930};

uint32_t Hue(float degrees, float value) {
  const float h = std::fmod(degrees + 360.0f, 360.0f) / 60.0f;
  const float c = value * 0.8f, x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = value - c;
  float r = 0, g = 0, b = 0;
  if (h < 1)
    r = c, g = x;
  else if (h < 2)
    r = x, g = c;
  else if (h < 3)
    g = c, b = x;
  else if (h < 4)
    g = x, b = c;
  else if (h < 5)
    r = x, b = c;
  else
    r = c, b = x;
  return Rgb(int((r + m) * 255), int((g + m) * 255), int((b + m) * 255));
}

// The arc of a slot at home, its colours running round the ring (ring 2
// starts on the opposite hue), darker towards the rim; `shade` dims it.
void DrawArc(Picture& p, int left, int top, int slot, int ring, float shade) {
  const float home = (slot - 1) * 45.0f;
  for (int j = 0; j < kRingSize; ++j)
    for (int i = 0; i < kRingSize; ++i) {
      const float dx = i + 0.5f - kRingOuter, dy = j + 0.5f - kRingOuter;
      const float r = std::sqrt(dx * dx + dy * dy);
      if (r < kRingInner || r > kRingOuter - 1) continue;
      const float clockwise = std::atan2(dx, -dy) * 180.0f / static_cast<float>(M_PI);
      const float off = std::fmod(clockwise - home + 540.0f, 360.0f) - 180.0f;
      if (std::fabs(off) > 21.5f) continue;
      const bool rim = r < kRingInner + 3 || r > kRingOuter - 4 || std::fabs(off) > 20.0f;
      const float value = rim ? 0.35f : 1.0f - 0.35f * (r - kRingInner) / (kRingOuter - kRingInner);
      p.At(left + i, top + j) = Hue(clockwise + (ring == 2 ? 180.0f : 0.0f), value * shade);
    }
}

// The rings' plates with every arc engraved at home, where a locked arc
// leaves it showing.
Picture ArcSwapBackground() {
  Picture p = GalleryBoardBackground();
  for (int ring = 1; ring <= 2; ++ring) {
    const int cx = kRingX[ring - 1];
    FillDisc(p, cx, kRingY, kRingOuter + 14, Rgb(60, 50, 45));
    FillDisc(p, cx, kRingY, kRingOuter + 6, Rgb(35, 30, 28));
    for (int slot = 1; slot <= 8; ++slot) DrawArc(p, cx - kRingOuter, kRingY - kRingOuter, slot, ring, 0.7f);
    FillDisc(p, cx, kRingY, kRingInner - 10, Rgb(120, 100, 70));
    FillDisc(p, cx, kRingY, 20, Rgb(170, 145, 100));
  }
  return p;
}

SAMPLE_BOARD(GalleryArcSwap, "gallery_arcswap") {
  BoardSheet sheet;
  sheet.background = ArcSwapBackground();
  for (int ring = 1; ring <= 2; ++ring)
    for (int slot = 1; slot <= 8; ++slot)
      sheet.pieces.push_back(
          MakePiece(Numbered("PIECE_%d_%d", slot, ring), kRingX[ring - 1], kRingY, kRingSize, kRingSize,
                    [slot, ring](Picture& p, int x, int y, int) { DrawArc(p, x, y, slot, ring, 1.0f); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

// ---- The barn door -------------------------------------------------------

// The frame's inside spans x 152 to 497 and y 67 to 399, in cells of 69 by
// 83. The red block leaves through the gap in the right-hand side of row 1
// once the two standing blocks in its way have gone down, the second of
// them after the block across the bottom has moved left.
constexpr int kBarnLeft = 152, kBarnRight = 497, kBarnTop = 67, kBarnBottom = 399;
constexpr int kBarnGapTop = 151, kBarnGapBottom = 231;
constexpr int kResetX = 700, kResetY = 240, kResetSize = 96;

struct BarnBlock {
  const char* name;
  int x, y, w, h;
  uint32_t wood;
};
const BarnBlock kBarnBlocks[] = {
    {"BLOCK_1", 221, 191, 136, 80, Rgb(170, 50, 40)},
    {"BLOCK_2", 393, 150, 66, 164, Rgb(160, 115, 60)},
    {"BLOCK_3", 428, 357, 136, 80, Rgb(145, 105, 55)},
    {"BLOCK_4", 462, 233, 66, 164, Rgb(175, 125, 70)},
};

// A round brass button with a turning arrow: back to the start.
void DrawResetButton(Picture& p, int x, int y, float shade) {
  const float c = kResetSize / 2.0f;
  FillDisc(p, x + c, y + c, c - 1, Shade(Rgb(120, 90, 40), shade));
  FillDisc(p, x + c, y + c, c - 7, Shade(Rgb(200, 160, 70), shade));
  FillRing(p, x + c, y + c, 18, 26, Shade(Rgb(90, 60, 25), shade));
  p.FillRect(x + int(c) - 4, y + int(c) - 30, 30, 14, Shade(Rgb(200, 160, 70), shade));
  const float hx[3] = {x + c + 6, x + c + 24, x + c + 6}, hy[3] = {y + c - 36, y + c - 22, y + c - 8};
  FillPolygon(p, hx, hy, 3, Shade(Rgb(90, 60, 25), shade));
}

Picture BarnDoorBackground() {
  Picture p = GalleryBoardBackground();
  // The barn's planks, then the frame with its gap.
  for (int x = 60; x < 1100; x += 90) DrawPlank(p, x, 20, 88, 640, Rgb(95, 65, 40));
  p.FillRect(kBarnLeft - 16, kBarnTop - 16, kBarnRight - kBarnLeft + 32, kBarnBottom - kBarnTop + 32, Rgb(60, 40, 25));
  p.FillRect(kBarnLeft, kBarnTop, kBarnRight - kBarnLeft, kBarnBottom - kBarnTop, Rgb(35, 25, 18));
  for (int column = 1; column < 5; ++column)
    p.FillRect(kBarnLeft + 69 * column, kBarnTop, 1, kBarnBottom - kBarnTop, Rgb(50, 38, 28));
  for (int row = 1; row < 4; ++row)
    p.FillRect(kBarnLeft, kBarnTop + 83 * row, kBarnRight - kBarnLeft, 1, Rgb(50, 38, 28));
  p.FillRect(kBarnRight, kBarnGapTop, 16, kBarnGapBottom - kBarnGapTop, Rgb(35, 25, 18));
  const float ax[3] = {kBarnRight + 26.0f, kBarnRight + 56.0f, kBarnRight + 26.0f};
  const float ay[3] = {kBarnGapTop + 15.0f, (kBarnGapTop + kBarnGapBottom) / 2.0f, kBarnGapBottom - 15.0f};
  FillPolygon(p, ax, ay, 3, Rgb(200, 60, 45));
  DrawResetButton(p, kResetX - kResetSize / 2, kResetY - kResetSize / 2, 1.0f);
  return p;
}

SAMPLE_BOARD(GalleryBarnDoor, "gallery_barndoor") {
  BoardSheet sheet;
  sheet.background = BarnDoorBackground();
  for (const BarnBlock& block : kBarnBlocks) {
    const uint32_t wood = block.wood;
    sheet.pieces.push_back(
        MakePiece(block.name, block.x, block.y, block.w, block.h,
                  [wood, block](Picture& p, int x, int y, int) { DrawPlank(p, x, y, block.w, block.h, wood); }));
  }
  // The button's area and its two looks; the board draws none of them.
  auto button = [](float shade) { return [shade](Picture& p, int x, int y, int) { DrawResetButton(p, x, y, shade); }; };
  sheet.pieces.push_back(MakePiece("OK_HIGHLIGHT", kResetX, kResetY, kResetSize, kResetSize, button(1.3f)));
  sheet.pieces.push_back(MakePiece("OK", kResetX, kResetY, kResetSize, kResetSize, button(1.0f)));
  sheet.pieces.push_back(MakePiece("OK_PRESSED", kResetX, kResetY, kResetSize, kResetSize, button(0.7f)));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

// ---- The bomb pad --------------------------------------------------------

// A key pad of three columns and four rows under a red countdown and a
// green entry window; the newspaper beside it prints the code.
constexpr int kPadX = 560, kKeyWidth = 70, kKeyHeight = 60;
constexpr int kCodeX = 560, kCodeY = 210, kTimerX = 560, kTimerY = 140;
constexpr int kSmallWidth = 9, kSmallHeight = 14, kBigWidth = 18, kBigHeight = 28;
constexpr int kMessageX = 560, kMessageY = 405;
constexpr int kPaperX = 940, kPaperY = 360, kPaperWidth = 300, kPaperHeight = 380;

struct Key {
  const char* name;
  int x, y;
};
const Key kKeys[] = {{"1", 480, 300}, {"2", 560, 300},     {"3", 640, 300}, {"4", 480, 370},
                     {"5", 560, 370}, {"6", 640, 370},     {"7", 480, 440}, {"8", 560, 440},
                     {"9", 640, 440}, {"reset", 480, 510}, {"0", 560, 510}, {"enter", 640, 510}};

// A key, up on the background (pressed false) or down as its own piece.
void DrawKey(Picture& p, int x, int y, const std::string& name, bool pressed) {
  const uint32_t face = name == "reset"   ? Rgb(170, 50, 45)
                        : name == "enter" ? Rgb(50, 140, 60)
                        : pressed         ? Rgb(235, 210, 110)
                                          : Rgb(150, 150, 150);
  p.FillRect(x, y, kKeyWidth, kKeyHeight, Shade(face, pressed ? 0.8f : 0.55f));
  p.FillRect(x + 4, y + (pressed ? 6 : 3), kKeyWidth - 8, kKeyHeight - 9, pressed ? Shade(face, 1.2f) : face);
  const uint32_t ink = pressed ? Rgb(40, 30, 20) : Rgb(235, 235, 235);
  const int lx = x + kKeyWidth / 2, ly = y + kKeyHeight / 2 + (pressed ? 2 : 0);
  if (name == "reset") {
    FillRing(p, lx, ly, 9, 14, ink);
  } else if (name == "enter") {
    DrawLine(p, lx - 12, ly, lx - 3, ly + 9, 5, ink);
    DrawLine(p, lx - 3, ly + 9, lx + 13, ly - 9, 5, ink);
  } else {
    DrawSegmentDigit(p, lx - 8, ly - 13, 16, 26, name[0] - '0', 4, ink);
  }
}

void DrawNewspaper(Picture& p, int x, int y) {
  p.FillRect(x, y, kPaperWidth, kPaperHeight, Rgb(180, 175, 160));
  p.FillRect(x + 4, y + 4, kPaperWidth - 8, kPaperHeight - 8, Rgb(235, 230, 215));
  p.FillRect(x + 20, y + 20, kPaperWidth - 40, 26, Rgb(60, 60, 60));
  for (int line = 0; line < 5; ++line)
    p.FillRect(x + 20, y + 62 + 14 * line, kPaperWidth - 40 - (line % 2) * 50, 6, Rgb(150, 150, 145));
  // The code in two groups of four.
  const int digits[8] = {0, 1, 8, 3, 9, 1, 6, 5};
  for (int i = 0; i < 8; ++i)
    DrawSegmentDigit(p, x + 24 + (i % 4) * 34, y + 150 + (i / 4) * 70, 26, 48, digits[i], 6, Rgb(25, 25, 25));
  for (int line = 0; line < 4; ++line)
    p.FillRect(x + 20, y + 300 + 14 * line, kPaperWidth - 40 - (line % 3) * 40, 6, Rgb(150, 150, 145));
}

void DrawBanner(Picture& p, int x, int y, bool wellDone) {
  const uint32_t colour = wellDone ? Rgb(50, 150, 70) : Rgb(220, 120, 30);
  p.FillRect(x, y, 300, 80, Shade(colour, 0.6f));
  p.FillRect(x + 5, y + 5, 290, 70, colour);
  if (wellDone) {
    DrawLine(p, x + 110, y + 40, x + 140, y + 65, 12, Rgb(255, 255, 255));
    DrawLine(p, x + 140, y + 65, x + 195, y + 15, 12, Rgb(255, 255, 255));
    return;
  }
  for (int face = 0; face < 3; ++face) {
    const int cx = x + 60 + 90 * face, cy = y + 40;
    FillDisc(p, cx, cy, 30, Rgb(255, 220, 80));
    p.FillRect(cx - 14, cy - 12, 8, 4, Rgb(60, 30, 10));
    p.FillRect(cx + 6, cy - 12, 8, 4, Rgb(60, 30, 10));
    FillEllipse(p, cx - 16, cy + 2, 32, 18, Rgb(120, 30, 20));
  }
}

Picture BombBackground() {
  Picture p = GalleryBoardBackground();
  // The bomb: a steel box with wires, its displays and keys.
  p.FillRect(380, 90, 360, 540, Rgb(50, 52, 55));
  p.FillRect(390, 100, 340, 520, Rgb(80, 84, 88));
  DrawLine(p, 740, 150, 800, 200, 8, Rgb(200, 40, 40));
  DrawLine(p, 740, 180, 790, 260, 8, Rgb(40, 90, 200));
  p.FillRect(490, 118, 140, 44, Rgb(15, 10, 10));
  p.FillRect(505, 194, 110, 32, Rgb(20, 50, 25));
  for (const Key& key : kKeys) DrawKey(p, key.x - kKeyWidth / 2, key.y - kKeyHeight / 2, key.name, false);
  return p;
}

SAMPLE_BOARD(GalleryBomb, "gallery_bomb") {
  BoardSheet sheet;
  sheet.background = BombBackground();
  const auto none = [](Picture&, int, int, int) {};
  sheet.pieces.push_back(MakePiece("code", kCodeX, kCodeY, 16, 16, none));
  for (int d = 0; d < 10; ++d)
    sheet.pieces.push_back(MakePiece(Numbered("sm_digit_%d", d), kCodeX, kCodeY, kSmallWidth, kSmallHeight,
                                     [d](Picture& p, int x, int y, int) {
                                       DrawSegmentDigit(p, x, y, kSmallWidth, kSmallHeight, d, 2, Rgb(140, 255, 140));
                                     }));
  sheet.pieces.push_back(
      MakePiece("sm_digit_under", kCodeX, kCodeY + 10, kSmallWidth, 3,
                [](Picture& p, int x, int y, int) { p.FillRect(x, y, kSmallWidth, 3, Rgb(90, 170, 90)); }));
  sheet.pieces.push_back(MakePiece("timer", kTimerX, kTimerY, 16, 16, none));
  for (int d = 0; d < 10; ++d)
    sheet.pieces.push_back(
        MakePiece(Numbered("digit_%d", d), kTimerX, kTimerY, kBigWidth, kBigHeight, [d](Picture& p, int x, int y, int) {
          DrawSegmentDigit(p, x, y, kBigWidth, kBigHeight, d, 4, Rgb(255, 50, 40));
        }));
  sheet.pieces.push_back(MakePiece("digit_divider", kTimerX, kTimerY, 6, 20, [](Picture& p, int x, int y, int) {
    p.FillRect(x, y + 3, 6, 5, Rgb(255, 50, 40));
    p.FillRect(x, y + 13, 6, 5, Rgb(255, 50, 40));
  }));
  sheet.pieces.push_back(MakePiece("WELLDONE", kMessageX, kMessageY, 300, 80,
                                   [](Picture& p, int x, int y, int) { DrawBanner(p, x, y, true); }));
  sheet.pieces.push_back(MakePiece("HAHAHAHA", kMessageX, kMessageY, 300, 80,
                                   [](Picture& p, int x, int y, int) { DrawBanner(p, x, y, false); }));
  sheet.pieces.push_back(MakePiece("NEWSPAPER", kPaperX, kPaperY, kPaperWidth, kPaperHeight,
                                   [](Picture& p, int x, int y, int) { DrawNewspaper(p, x, y); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  // The keys last: over the messages, which are hit tested although unseen.
  for (const Key& key : kKeys) {
    const std::string name = key.name;
    sheet.pieces.push_back(MakePiece(name, key.x, key.y, kKeyWidth, kKeyHeight,
                                     [name](Picture& p, int x, int y, int) { DrawKey(p, x, y, name, true); }));
  }
  return sheet;
}

// ---- The bookshelf -------------------------------------------------------

// Five books standing on a shelf at y 470, each taller than the one before;
// their places are marked with dots under the shelf.
constexpr int kShelfTop = 470, kBookWidth = 70;
int BookX(int n) { return 383 + 100 * n; }
int BookHeight(int n) { return 150 + 30 * n; }
const uint32_t kBookColours[5] = {Rgb(180, 50, 45), Rgb(210, 130, 40), Rgb(60, 140, 70), Rgb(50, 90, 170),
                                  Rgb(120, 60, 150)};

void DrawBook(Picture& p, int x, int y, int n) {
  const int h = BookHeight(n);
  const uint32_t colour = kBookColours[n - 1];
  p.FillRect(x, y, kBookWidth, h, Shade(colour, 0.6f));
  p.FillRect(x + 4, y + 3, kBookWidth - 8, h - 6, colour);
  p.FillRect(x + 4, y + 20, kBookWidth - 8, 6, Rgb(220, 190, 90));
  p.FillRect(x + 4, y + h - 30, kBookWidth - 8, 6, Rgb(220, 190, 90));
  for (int dot = 0; dot < n; ++dot) FillDisc(p, x + kBookWidth / 2, y + 45 + 16 * dot, 5, Rgb(240, 220, 120));
}

Picture BookSwapBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(380, 120, 606, 390, Rgb(70, 45, 30));
  p.FillRect(395, 135, 576, 335, Rgb(45, 30, 20));
  DrawPlank(p, 380, kShelfTop, 606, 24, Rgb(140, 95, 55));
  for (int n = 1; n <= 5; ++n) NumberDots(p, BookX(n), kShelfTop + 44, n, Rgb(230, 210, 150));
  return p;
}

SAMPLE_BOARD(GalleryBookSwap, "gallery_bookswap") {
  BoardSheet sheet;
  sheet.background = BookSwapBackground();
  for (int n = 1; n <= 5; ++n)
    sheet.pieces.push_back(MakePiece(std::to_string(n), BookX(n), kShelfTop - BookHeight(n) / 2, kBookWidth,
                                     BookHeight(n), [n](Picture& p, int x, int y, int) { DrawBook(p, x, y, n); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

// ---- The brick board -----------------------------------------------------

// The frame's inside spans x 123 to 458 and y 95 to 374 on a grid of 67;
// the chute below the left-hand column reaches down to 494. The marked
// brick leaves through it once the brick across the bottom row has moved
// right, which it can once the standing brick beside it has gone up.
constexpr int kFrameLeft = 123, kFrameRight = 458, kFrameTop = 95, kFrameBottom = 374, kChuteBottom = 494;
constexpr int kCell = 67;

struct Brick {
  const char* name;
  int x, y, w, h;
  uint32_t wood;
};
const Brick kBricks[] = {
    {"BLOCK_1", 156, 195, 67, 67, Rgb(190, 60, 45)},   {"BLOCK_2", 190, 329, 134, 67, Rgb(160, 115, 60)},
    {"BLOCK_3", 290, 296, 67, 134, Rgb(145, 105, 55)}, {"BLOCK_4", 290, 128, 67, 67, Rgb(175, 130, 75)},
    {"BLOCK_5", 391, 128, 134, 67, Rgb(150, 110, 65)}, {"BLOCK_6", 424, 296, 67, 134, Rgb(165, 120, 60)},
};

void DrawBrick(Picture& p, int x, int y, const Brick& brick) {
  DrawPlank(p, x, y, brick.w, brick.h, brick.wood);
  if (std::string(brick.name) != "BLOCK_1") return;
  // The marked brick points the way out.
  const float cx = x + brick.w / 2.0f, cy = y + brick.h / 2.0f;
  const float ax[3] = {cx - 16, cx + 16, cx}, ay[3] = {cy - 4, cy - 4, cy + 18};
  FillPolygon(p, ax, ay, 3, Rgb(255, 235, 200));
  p.FillRect(int(cx) - 5, int(cy) - 18, 10, 16, Rgb(255, 235, 200));
}

// ---- The steel plates ----------------------------------------------------

// The frame's inside spans x 78 to 558 and y 97 to 377. A plate drops into
// its slot with its near edge on the slot object's centre, so each slot
// object is twice the plate's length along its way, the slot drawn in the
// half the plate lands on: the red plate at the right end of the top row,
// the blue one at the bottom of the fifth column, the green one at the left
// end of the third row. Green first, then blue, then red.
constexpr int kPlateLeft = 78, kPlateRight = 558, kPlateTop = 97, kPlateBottom = 377;

struct Plate {
  const char* name;
  int x, y, w, h;
  uint32_t colour;
  int holeX, holeY;
  bool across;     // moves along x
  bool holeAhead;  // the slot lies right of (below) the start
};
const Plate kPlates[] = {
    {"BLOCK_1", 158, 132, 160, 70, Rgb(190, 60, 50), 398, 132, true, true},
    {"BLOCK_2", 438, 167, 80, 140, Rgb(60, 100, 200), 438, 237, false, true},
    {"BLOCK_3", 398, 272, 160, 70, Rgb(60, 160, 80), 238, 272, true, false},
};

void DrawPlate(Picture& p, int x, int y, const Plate& plate) {
  p.FillRect(x, y, plate.w, plate.h, Shade(plate.colour, 0.55f));
  p.FillRect(x + 4, y + 4, plate.w - 8, plate.h - 8, plate.colour);
  p.FillRect(x + 10, y + 10, plate.w - 20, 4, Shade(plate.colour, 1.4f));
  for (int corner = 0; corner < 4; ++corner)
    FillDisc(p, x + (corner % 2 ? plate.w - 12 : 12), y + (corner / 2 ? plate.h - 12 : 12), 4, Rgb(200, 200, 205));
}

// The slot object's picture: transparent but for the slot in its far half.
void DrawSlot(Picture& p, int x, int y, const Plate& plate) {
  int sx = x, sy = y;
  if (plate.across && plate.holeAhead) sx += plate.w;
  if (!plate.across && plate.holeAhead) sy += plate.h;
  p.FillRect(sx, sy, plate.w, plate.h, Shade(plate.colour, 0.7f));
  p.FillRect(sx + 5, sy + 5, plate.w - 10, plate.h - 10, Rgb(15, 15, 18));
}

// ---- The insect ----------------------------------------------------------

// Legs 1 to 3 on the left, top to bottom, 4 to 6 on the right. An upper
// segment's picture is centred on its hip and a lower one's on its knee,
// each reaching 70 pixels outwards, so that the puzzle's turns about the
// centres swing them at their joints.
constexpr int kBugX = 683, kBugY = 380, kLeafX = 683, kLeafY = 390, kLeafWidth = 640, kLeafHeight = 400;
constexpr int kSegment = 70, kSegmentFrameHeight = 20;
const int kHipY[3] = {290, 380, 470};
// Lower joints 1 to 6, then upper joints 1 to 6, as the puzzle's solution has them.
const int kLegSolution[12] = {-30, 30, 0, 0, -30, 30, -30, 0, 0, 30, 0, 30};

bool LeftLeg(int leg) { return leg <= 3; }
int HipX(int leg) { return LeftLeg(leg) ? kBugX - 55 : kBugX + 55; }
int HipY(int leg) { return kHipY[(leg - 1) % 3]; }

// One segment in its frame: a bar from the centre outwards, a knob at the centre.
void DrawSegment(Picture& p, int x, int y, bool left, bool upper) {
  const float cx = x + kSegment, cy = y + kSegmentFrameHeight / 2.0f;
  const float end = left ? cx - kSegment + 6 : cx + kSegment - 6;
  DrawLine(p, cx, cy, end, cy, upper ? 14 : 10, upper ? Rgb(70, 45, 25) : Rgb(50, 32, 18));
  FillDisc(p, cx, cy, upper ? 7 : 8, Rgb(90, 60, 30));
}

// The leaf, with the legs' shadow in their solved pose.
void DrawLeaf(Picture& p, int x, int y) {
  FillEllipse(p, x, y, kLeafWidth, kLeafHeight, Rgb(60, 130, 55));
  FillEllipse(p, x + 10, y + 10, kLeafWidth - 20, kLeafHeight - 20, Rgb(80, 160, 70));
  DrawLine(p, x + 20, y + kLeafHeight / 2.0f, x + kLeafWidth - 20, y + kLeafHeight / 2.0f, 4, Rgb(60, 130, 55));
  const uint32_t shadow = Rgb(30, 70, 30);
  const float pi = static_cast<float>(M_PI);
  for (int leg = 1; leg <= 6; ++leg) {
    const float side = LeftLeg(leg) ? -1.0f : 1.0f;
    const float upper = kLegSolution[leg + 5] * pi / 180, total = upper + kLegSolution[leg - 1] * pi / 180;
    const float hx = HipX(leg) - kLeafX + x + kLeafWidth / 2.0f, hy = HipY(leg) - kLeafY + y + kLeafHeight / 2.0f;
    const float kx = hx + side * kSegment * std::cos(upper), ky = hy - side * kSegment * std::sin(upper);
    const float tx = kx + side * kSegment * std::cos(total), ty = ky - side * kSegment * std::sin(total);
    DrawLine(p, hx, hy, kx, ky, 14, shadow);
    DrawLine(p, kx, ky, tx, ty, 11, shadow);
  }
}

void DrawBug(Picture& p, int x, int y) {
  FillEllipse(p, x + 10, y + 50, 100, 220, Rgb(40, 30, 25));
  FillEllipse(p, x + 16, y + 56, 88, 208, Rgb(150, 40, 30));
  p.FillRect(x + 58, y + 60, 4, 200, Rgb(40, 30, 25));
  for (int spot = 0; spot < 3; ++spot) {
    FillDisc(p, x + 38, y + 110 + 55 * spot, 9, Rgb(30, 20, 15));
    FillDisc(p, x + 82, y + 110 + 55 * spot, 9, Rgb(30, 20, 15));
  }
  FillEllipse(p, x + 30, y + 4, 60, 56, Rgb(40, 30, 25));
  FillDisc(p, x + 46, y + 24, 6, Rgb(240, 240, 230));
  FillDisc(p, x + 74, y + 24, 6, Rgb(240, 240, 230));
}

Picture BricksBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(kFrameLeft - 16, kFrameTop - 16, kFrameRight - kFrameLeft + 32, kFrameBottom - kFrameTop + 32,
             Rgb(70, 50, 30));
  p.FillRect(kFrameLeft, kFrameTop, kFrameRight - kFrameLeft, kFrameBottom - kFrameTop, Rgb(40, 30, 22));
  for (int x = kFrameLeft + kCell; x < kFrameRight; x += kCell)
    p.FillRect(x, kFrameTop, 1, kFrameBottom - kFrameTop, Rgb(55, 42, 30));
  for (int y = kFrameTop + kCell; y < kFrameBottom; y += kCell)
    p.FillRect(kFrameLeft, y, kFrameRight - kFrameLeft, 1, Rgb(55, 42, 30));
  // The chute below the left-hand column.
  p.FillRect(kFrameLeft - 16, kFrameBottom, kCell + 32, kChuteBottom - kFrameBottom + 16, Rgb(70, 50, 30));
  p.FillRect(kFrameLeft, kFrameBottom, kCell, kChuteBottom - kFrameBottom, Rgb(15, 12, 10));
  const float ax[3] = {kFrameLeft + kCell + 30.0f, kFrameLeft + kCell + 60.0f, kFrameLeft + kCell + 45.0f};
  const float ay[3] = {kChuteBottom - 50.0f, kChuteBottom - 50.0f, kChuteBottom - 20.0f};
  FillPolygon(p, ax, ay, 3, Rgb(200, 60, 45));
  return p;
}

SAMPLE_BOARD(GalleryBricks, "gallery_bricks") {
  BoardSheet sheet;
  sheet.background = BricksBackground();
  // The pictures first; the bricks themselves, unseen, lie over them and take the clicks.
  for (const Brick& brick : kBricks)
    sheet.pieces.push_back(MakePiece(std::string("_") + brick.name, brick.x, brick.y, brick.w, brick.h,
                                     [brick](Picture& p, int x, int y, int) { DrawBrick(p, x, y, brick); }));
  for (const Brick& brick : kBricks)
    sheet.pieces.push_back(
        MakePiece(brick.name, brick.x, brick.y, brick.w, brick.h,
                  [brick](Picture& p, int x, int y, int) { p.FillRect(x, y, brick.w, brick.h, brick.wood); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

Picture Bricks1Background() {
  Picture p = GalleryBoardBackground();
  p.FillRect(kPlateLeft - 18, kPlateTop - 18, kPlateRight - kPlateLeft + 36, kPlateBottom - kPlateTop + 36,
             Rgb(90, 95, 100));
  p.FillRect(kPlateLeft, kPlateTop, kPlateRight - kPlateLeft, kPlateBottom - kPlateTop, Rgb(55, 58, 62));
  for (int x = kPlateLeft + 80; x < kPlateRight; x += 80)
    p.FillRect(x, kPlateTop, 1, kPlateBottom - kPlateTop, Rgb(65, 68, 72));
  for (int y = kPlateTop + 70; y < kPlateBottom; y += 70)
    p.FillRect(kPlateLeft, y, kPlateRight - kPlateLeft, 1, Rgb(65, 68, 72));
  return p;
}

SAMPLE_BOARD(GalleryBricks1, "gallery_bricks1") {
  BoardSheet sheet;
  sheet.background = Bricks1Background();
  for (const Plate& plate : kPlates) {
    const int w = plate.across ? 2 * plate.w : plate.w, h = plate.across ? plate.h : 2 * plate.h;
    sheet.pieces.push_back(MakePiece(std::string(plate.name) + "_HOLE", plate.holeX, plate.holeY, w, h,
                                     [plate](Picture& p, int x, int y, int) { DrawSlot(p, x, y, plate); }));
  }
  for (const Plate& plate : kPlates)
    sheet.pieces.push_back(MakePiece(plate.name, plate.x, plate.y, plate.w, plate.h,
                                     [plate](Picture& p, int x, int y, int) { DrawPlate(p, x, y, plate); }));
  // The lid over the frame, taken off by the screen's INIT.
  const int lidWidth = kPlateRight - kPlateLeft + 40, lidHeight = kPlateBottom - kPlateTop + 40;
  sheet.pieces.push_back(MakePiece("Krishka", (kPlateLeft + kPlateRight) / 2, (kPlateTop + kPlateBottom) / 2, lidWidth,
                                   lidHeight, [lidWidth, lidHeight](Picture& p, int x, int y, int) {
                                     for (int plank = 0; plank < lidHeight / 60 + 1; ++plank)
                                       DrawPlank(p, x, y + plank * 60, lidWidth, std::min(60, lidHeight - plank * 60),
                                                 Rgb(130, 90, 50));
                                   }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

Picture BugBackground() {
  Picture p = GalleryBoardBackground();
  FillEllipse(p, kLeafX - 340, kLeafY - 210, 680, 420, Rgb(35, 60, 45));
  return p;
}

SAMPLE_BOARD(GalleryBug, "gallery_bug") {
  BoardSheet sheet;
  sheet.background = BugBackground();
  sheet.pieces.push_back(MakePiece("LEAF", kLeafX, kLeafY, kLeafWidth, kLeafHeight,
                                   [](Picture& p, int x, int y, int) { DrawLeaf(p, x, y); }));
  for (int leg = 1; leg <= 6; ++leg) {
    const bool left = LeftLeg(leg);
    sheet.pieces.push_back(MakePiece("Leg_2_" + std::to_string(leg), HipX(leg), HipY(leg), 2 * kSegment,
                                     kSegmentFrameHeight,
                                     [left](Picture& p, int x, int y, int) { DrawSegment(p, x, y, left, true); }));
  }
  for (int leg = 1; leg <= 6; ++leg) {
    const bool left = LeftLeg(leg);
    sheet.pieces.push_back(MakePiece("Leg_1_" + std::to_string(leg), HipX(leg) + (left ? -kSegment : kSegment),
                                     HipY(leg), 2 * kSegment, kSegmentFrameHeight,
                                     [left](Picture& p, int x, int y, int) { DrawSegment(p, x, y, left, false); }));
  }
  sheet.pieces.push_back(
      MakePiece("BUG", kBugX, kBugY, 120, 280, [](Picture& p, int x, int y, int) { DrawBug(p, x, y); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

// The pictures of the bricks, not their hit areas.
Picture BricksTile() {
  return SheetPicture(GalleryBricks(), [](const std::string& name) { return name.rfind("_BLOCK", 0) == 0; });
}
Picture Bricks1Tile() {
  return SheetPicture(GalleryBricks1(), [](const std::string& name) { return name.rfind("BLOCK", 0) == 0; });
}

SAMPLE_GALLERY_WING(WingA) {
  return {'A',
          {{"ArcSwap", [] { return SheetPicture(GalleryArcSwap(), Shown); }},
           {"barndoor",
            [] {
              return SheetPicture(GalleryBarnDoor(),
                                  [](const std::string& name) { return name.rfind("BLOCK", 0) == 0; });
            }},
           {"bomb",
            [] { return SheetPicture(GalleryBomb(), [](const std::string& name) { return name == "NEWSPAPER"; }); }},
           {"BookSwap", [] { return SheetPicture(GalleryBookSwap(), Shown); }},
           {"bricks", BricksTile},
           {"bricks1", Bricks1Tile},
           {"bug", [] { return SheetPicture(GalleryBug(), Shown); }}}};
}

// The sounds of wing A's boards. The barn door's button and slide and the
// bomb pad's beeps are the gallery's own (GalleryPictures.cpp).
SAMPLE_GENERATOR(GalleryASounds) {
  return WriteTones(gameFolder, {
                                    {"BTN_PUSH", {7}, 0.0, 0.1},
                                    {"book", {-14, -10}, 0.05, 0.2},
                                    {"wood_slide1", {-19, -21}, 0.05, 0.25},
                                    {"metalslide1", {-6, -9}, 0.05, 0.25},
                                    {"metalslide2", {-3, -15}, 0.06, 0.35},
                                    {"BTN", {5}, 0.0, 0.1},
                                });
}

}  // namespace
}  // namespace SampleGen
