// Wing G of the puzzle gallery: a wheel turned home by its handle, viruses
// trapped in antidote bubbles, a token ring and bar box, a radar tuned by
// two handles over a panel of wires put back in place, and balance scales
// with five weights set out from the heaviest. The wheel, the viruses, the
// box and the radar keep to the places their puzzles fix in the 640 by 480
// board at the screen's top left; the scales stand where the board draws
// them. The boards' sounds and their two solution notes are written here
// as well.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "sample/generator/Gallery.h"
#include "sample/generator/Generator.h"
#include "sample/generator/SampleVideo.h"
#include "sample/generator/Tones.h"

namespace SampleGen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRadians = kPi / 180;

// A note pinned where the boards show their solution notes: centred 20
// pixels right of the scene's left edge and 480 below its top. Only the
// right part of the picture from its middle less 20 pixels lies on the
// screen, so the note is drawn there; the rest stays clear.
constexpr int kNoteWidth = 300, kNoteHeight = 200;
constexpr int kNoteLeft = kNoteWidth / 2 - 20;  // the screen's left edge in the picture
Picture NotePaper() {
  Picture p(kNoteWidth, kNoteHeight, 0);
  p.FillRect(kNoteLeft + 8, 12, kNoteWidth - kNoteLeft - 14, kNoteHeight - 20, Rgb(120, 105, 80));
  p.FillRect(kNoteLeft + 6, 8, kNoteWidth - kNoteLeft - 14, kNoteHeight - 20, Rgb(238, 228, 196));
  FillDisc(p, (kNoteLeft + kNoteWidth) / 2.0f, 16, 6, Rgb(200, 50, 40));
  return p;
}

// Digits of seven bars, `size` pixels high, from (x, y).
void Number(Picture& p, int x, int y, int size, const std::string& digits, uint32_t colour) {
  for (size_t i = 0; i < digits.size(); ++i)
    DrawSevenSegments(p, x + static_cast<int>(i) * (size * 2 / 3), y, size / 2, size, digits[i] - '0',
                      std::max(2, size / 8), colour);
}

// ---- The wheel ----------------------------------------------------------

// The puzzle turns the wheel about (311 + half a piece's width, 244); both
// pieces are 40 wide and 130 high, so a pushed-out piece reaches 130 from
// the centre and a pulled-in one 104.
constexpr int kPieceWidth = 40, kPieceHeight = 130;
constexpr int kWheelX = 311 + kPieceWidth / 2, kWheelY = 244;
const bool kBigSlot[8] = {true, true, false, true, true, false, false, false};
const bool kOutAtHome[8] = {true, false, true, false, true, true, false, false};
constexpr uint32_t kBrass = Rgb(210, 170, 80);

float PieceThickness(bool big) { return big ? 28.0f : 14.0f; }

// A piece points up, its outer end at the top of the frame.
void DrawWheelPiece(Picture& p, int left, int top, bool big) {
  const float cx = left + kPieceWidth / 2.0f, w = PieceThickness(big);
  DrawLine(p, cx, top + w / 2 + 2, cx, top + kPieceHeight - 8, w, Shade(kBrass, 0.6f));
  DrawLine(p, cx, top + w / 2 + 4, cx, top + kPieceHeight - 10, w - 6, kBrass);
  FillDisc(p, cx, top + w / 2 + 6, w / 2 - 5, Shade(kBrass, 1.2f));
}

// Slot i stands i * 45 degrees clockwise from the top.
void SlotDirection(int i, float& dx, float& dy) {
  dx = std::sin(45.0f * i * kRadians);
  dy = -std::cos(45.0f * i * kRadians);
}

void DrawHub(Picture& p, float cx, float cy) {
  FillDisc(p, cx, cy, 54, Rgb(70, 60, 50));
  FillDisc(p, cx, cy, 50, Rgb(150, 120, 70));
  for (int i = 0; i < 8; ++i) {
    float dx, dy;
    SlotDirection(i, dx, dy);
    DrawLine(p, cx + dx * 28, cy + dy * 28, cx + dx * 46, cy + dy * 46, 6, Rgb(90, 72, 45));
  }
  // Lit under the handle: it shows while the pointer is on the handle.
  FillDisc(p, cx, cy, 26, Rgb(255, 230, 140));
}

void DrawHandle(Picture& p, float cx, float cy) {
  FillDisc(p, cx, cy, 26, Rgb(60, 20, 20));
  FillDisc(p, cx, cy, 23, Rgb(170, 40, 40));
  DrawLine(p, cx - 18, cy, cx + 18, cy, 8, Rgb(240, 230, 220));
}

Picture WheelBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, 150, 60, 362, 370, Rgb(90, 70, 55));
  FillDisc(p, kWheelX, kWheelY, 150, Rgb(40, 34, 30));
  FillRing(p, kWheelX, kWheelY, 140, 150, Rgb(120, 100, 70));
  for (int i = 0; i < 8; ++i) {
    float dx, dy;
    SlotDirection(i, dx, dy);
    DrawLine(p, kWheelX + dx * 56, kWheelY + dy * 56, kWheelX + dx * 136, kWheelY + dy * 136, 32, Rgb(26, 22, 20));
  }
  return p;
}

// The wheel as its tile shows it: at home.
Picture WheelPreview() {
  Picture p = WheelBackground();
  for (int i = 0; i < 8; ++i) {
    float dx, dy;
    SlotDirection(i, dx, dy);
    const float reach = kOutAtHome[i] ? 128 : 102, w = PieceThickness(kBigSlot[i]);
    DrawLine(p, kWheelX + dx * 40, kWheelY + dy * 40, kWheelX + dx * reach, kWheelY + dy * reach, w, kBrass);
  }
  DrawHub(p, kWheelX, kWheelY);
  DrawHandle(p, kWheelX, kWheelY);
  return p;
}

// The solution note: the wheel at home, long pieces out, short ones in.
Picture WheelHint() {
  Picture p = NotePaper();
  const float cx = kNoteLeft + 78, cy = 104;
  FillDisc(p, cx, cy, 62, Rgb(200, 186, 150));
  for (int i = 0; i < 8; ++i) {
    float dx, dy;
    SlotDirection(i, dx, dy);
    const float reach = kOutAtHome[i] ? 60 : 36;
    DrawLine(p, cx + dx * 16, cy + dy * 16, cx + dx * reach, cy + dy * reach, kBigSlot[i] ? 12 : 6, Rgb(120, 70, 30));
  }
  FillDisc(p, cx, cy, 16, Rgb(150, 40, 40));
  return p;
}

// ---- The viruses --------------------------------------------------------

// The box they bounce in, and pictures drawn at full size 480: a body of
// size s is drawn at s * 100 / 480 percent.
constexpr int kBodySize = 480;

void DrawVirus(Picture& p, int left, int top) {
  const float cx = left + 240.0f, cy = top + 240.0f;
  for (int i = 0; i < 12; ++i) {
    const float a = i * 30 * kRadians;
    DrawLine(p, cx + std::cos(a) * 180, cy + std::sin(a) * 180, cx + std::cos(a) * 218, cy + std::sin(a) * 218, 18,
             Rgb(200, 200, 200));
    FillDisc(p, cx + std::cos(a) * 222, cy + std::sin(a) * 222, 16, Rgb(255, 255, 255));
  }
  FillDisc(p, cx, cy, 190, Rgb(170, 170, 170));
  FillDisc(p, cx, cy, 176, Rgb(235, 235, 235));
  for (int i = 0; i < 6; ++i) {
    const float a = (i * 60 + 20) * kRadians;
    FillDisc(p, cx + std::cos(a) * 100, cy + std::sin(a) * 100, 34, Rgb(160, 160, 160));
  }
  FillDisc(p, cx, cy, 46, Rgb(150, 150, 150));
}

void DrawDroppedAntidote(Picture& p, int left, int top) {
  const float cx = left + 240.0f, cy = top + 240.0f;
  FillDisc(p, cx, cy, 238, Argb(230, 40, 110, 200));
  FillDisc(p, cx, cy, 224, Argb(190, 80, 160, 240));
  FillDisc(p, cx - 80, cy - 90, 50, Argb(200, 190, 225, 255));
}

void DrawGrowingAntidote(Picture& p, int left, int top) {
  const float cx = left + 240.0f, cy = top + 240.0f;
  FillDisc(p, cx, cy, 238, Argb(240, 170, 240, 255));
  FillDisc(p, cx, cy, 222, Argb(90, 120, 210, 255));
}

// The pictures' own videos, played by the last body left: drawn frame by
// frame as pictures with alpha, written alpha-packed (the picture above,
// its alpha as grey below). Sides are multiples of 16.
bool WriteAlphaVideo(const std::string& path, int side, int frames, const std::function<Picture(int)>& frame) {
  // Frames are shaded in order: each picture is drawn once, at its first pixel.
  Picture picture;
  int drawn = -1;
  return WriteTheora(path, side, 2 * side, 8, frames, 0x0f17, [&](int x, int y, int k, int) -> Colour {
    if (k != drawn) picture = frame(k), drawn = k;
    if (y >= side) {
      const double alpha = picture.At(x, y - side) >> 24;
      return {alpha, alpha, alpha};
    }
    const uint32_t argb = picture.At(x, y);
    return {double((argb >> 16) & 0xFF), double((argb >> 8) & 0xFF), double(argb & 0xFF)};
  });
}

// The last virus, filling the dish: it breathes out and in over a second.
Picture VirusVideoFrame(int k) {
  constexpr int kSide = 240;
  Picture p(kSide, kSide, 0);
  const float swell = 1 + 0.06f * std::sin(k * 2 * kPi / 8);
  const float c = kSide / 2.0f;
  for (int i = 0; i < 12; ++i) {
    const float a = (i * 30 + k * 3) * kRadians;
    DrawLine(p, c + std::cos(a) * 88 * swell, c + std::sin(a) * 88 * swell, c + std::cos(a) * 104 * swell,
             c + std::sin(a) * 104 * swell, 9, Rgb(200, 200, 200));
    FillDisc(p, c + std::cos(a) * 108 * swell, c + std::sin(a) * 108 * swell, 8, Rgb(255, 255, 255));
  }
  FillDisc(p, c, c, 94 * swell, Rgb(170, 170, 170));
  FillDisc(p, c, c, 87 * swell, Rgb(235, 235, 235));
  FillDisc(p, c, c, 22 * swell, Rgb(150, 150, 150));
  return p;
}

// A dropped bubble that settles with a slow shimmer.
Picture AntidoteVideoFrame(int k) {
  constexpr int kSide = 240;
  Picture p(kSide, kSide, 0);
  const float c = kSide / 2.0f;
  FillDisc(p, c, c, 118, Argb(230, 40, 110, 200));
  FillDisc(p, c, c, 111, Argb(190, 80, 160, 240));
  FillDisc(p, c - 40 + 4 * std::sin(k * 2 * kPi / 8), c - 45, 25, Argb(200, 190, 225, 255));
  return p;
}

Picture VirusBackground() {
  Picture p = GalleryBoardBackground();
  // The dish: the bodies keep inside 15 to 620 across and 10 to 460 down.
  p.FillRect(5, 0, 625, 470, Rgb(60, 70, 72));
  p.FillRect(15, 10, 605, 450, Rgb(200, 222, 214));
  for (int x = 15; x < 620; x += 55) p.FillRect(x, 10, 1, 450, Rgb(185, 208, 200));
  for (int y = 10; y < 460; y += 50) p.FillRect(15, y, 605, 1, Rgb(185, 208, 200));
  return p;
}

Picture VirusPreview() {
  Picture p = VirusBackground();
  const int spots[5][2] = {{120, 110}, {300, 200}, {480, 120}, {200, 350}, {520, 360}};
  for (const auto& spot : spots) {
    FillDisc(p, spot[0], spot[1], 26, Rgb(200, 30, 30));
    FillDisc(p, spot[0], spot[1], 18, Rgb(240, 60, 60));
  }
  FillDisc(p, 330, 420, 38, Rgb(60, 130, 220));
  return p;
}

// ---- The token box -------------------------------------------------------

// The ring about (459, 302) with 15 slots 138 from its centre; the bar at
// height 300 through the junction at 318: its places out of the ring 49.5
// apart to the left, into the ring 60 apart to the right.
constexpr float kRingX = 459, kRingY = 302, kRingRadius = 138;
constexpr int kTokenSize = 44;
const uint32_t kTokenColours[5] = {Rgb(150, 150, 156), Rgb(220, 60, 50), Rgb(240, 170, 40), Rgb(60, 170, 80),
                                   Rgb(60, 110, 220)};

void DrawToken(Picture& p, int left, int top, int id) {
  const float c = kTokenSize / 2.0f;
  FillDisc(p, left + c, top + c, 21.5f, Rgb(40, 40, 44));
  FillDisc(p, left + c, top + c, 18, kTokenColours[id]);
  if (id > 0) NumberDots(p, left + static_cast<int>(c), top + static_cast<int>(c), id, Rgb(250, 250, 245));
}

float BarPlaceX(int offset) { return 318 - offset * (offset > 0 ? 49.5f : 60.0f); }

Picture TokenBoxBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, 70, 110, 580, 360, Rgb(110, 80, 55));
  FillRing(p, kRingX, kRingY, kRingRadius - 24, kRingRadius + 24, Rgb(60, 42, 30));
  p.FillRect(static_cast<int>(BarPlaceX(4)) - 26, 276, static_cast<int>(BarPlaceX(-4) - BarPlaceX(4)) + 52, 48,
             Rgb(60, 42, 30));
  for (int slot = 0; slot < 15; ++slot) {
    const float theta = (24.0f * slot - 90) * kRadians;
    FillDisc(p, kRingX + kRingRadius * std::sin(theta), kRingY + kRingRadius * std::cos(theta), 8, Rgb(90, 66, 46));
  }
  // The homes of tokens 4, 3, 2 and 1 on the bar, out from the ring.
  for (int offset = 1; offset <= 4; ++offset) {
    const int x = static_cast<int>(BarPlaceX(offset));
    FillRing(p, x, 300, 22, 25, kTokenColours[5 - offset]);
    NumberDots(p, x, 340, 5 - offset, kTokenColours[5 - offset]);
  }
  return p;
}

void DrawLock(Picture& p, int left, int top) {
  p.FillRect(left, top, 30, 50, Rgb(70, 72, 80));
  p.FillRect(left + 4, top + 4, 22, 42, Rgb(170, 175, 185));
  p.FillRect(left + 8, top + 8, 14, 6, Rgb(120, 124, 134));
}
int LockX(int n) { return 200 + 120 * (n - 1); }
constexpr int kLockY = 124;

Picture TokenBoxPreview() {
  Picture p = TokenBoxBackground();
  for (int slot = 1; slot < 14; ++slot) {
    const float theta = (24.0f * slot - 90) * kRadians;
    DrawToken(p, static_cast<int>(kRingX + kRingRadius * std::sin(theta)) - 22,
              static_cast<int>(kRingY + kRingRadius * std::cos(theta)) - 22, slot % 5 == 2 ? slot / 5 + 1 : 0);
  }
  for (int offset = 0; offset <= 4; ++offset) DrawToken(p, static_cast<int>(BarPlaceX(offset)) - 22, 278, 0);
  for (int n = 1; n <= 4; ++n) DrawLock(p, LockX(n) - 15, kLockY - 25);
  return p;
}

// ---- The radar and its wires --------------------------------------------

// The board's 640 by 480 panel at the screen's top left: the read-outs of
// frequency and angle, centred at 114 and 533 on the line 58, their
// handles below them, the radar screen between them and the wires below.
constexpr int kFrequencyX = 114, kAngleX = 533, kReadoutY = 58;
constexpr int kHandleY = 132;
constexpr int kRadarX = 323, kRadarY = 118, kRadarSize = 180;
// The wires: five columns and four rows of cells 56 apart; pieces P1 to P19
// fill them row by row, the last cell is fixed to the panel.
constexpr int kCell = 56, kGridLeft = 184, kGridTop = 234, kColumns = 5, kRows = 4;
int CellX(int cell) { return kGridLeft + kCell / 2 + kCell * (cell % kColumns); }
int CellY(int cell) { return kGridTop + kCell / 2 + kCell * (cell / kColumns); }

const uint32_t kWireColours[4] = {Rgb(230, 60, 50), Rgb(250, 200, 40), Rgb(60, 180, 250), Rgb(90, 220, 90)};

// Wire k's height in the grid at a distance x from its left edge: each
// wanders over the rows, so that every piece shows its own bits.
float WireY(int k, float x) {
  const float rowY = kCell / 2.0f + kCell * k;
  // The outer two keep inside the grid, the middle two cross each other.
  const float swing = k == 0 || k == 3 ? 14.0f : 30.0f;
  return rowY + swing * std::sin(x / 38.0f + k * 1.7f) + 6 * std::sin(x / 17.0f + k);
}

// The whole wiring as it is meant to be, kColumns * kCell by kRows * kCell.
Picture WiringPicture() {
  Picture p(kColumns * kCell, kRows * kCell, Rgb(34, 50, 40));
  for (int x = 0; x < p.width; x += 8) p.FillRect(x, 0, 1, p.height, Rgb(40, 58, 46));
  for (int k = 0; k < 4; ++k)
    for (int x = 0; x < p.width; ++x) {
      const float y0 = WireY(k, static_cast<float>(x)), y1 = WireY(k, x + 1.0f);
      DrawLine(p, static_cast<float>(x), y0, x + 1.0f, y1, 11, Rgb(20, 20, 20));
    }
  for (int k = 0; k < 4; ++k)
    for (int x = 0; x < p.width; ++x) {
      const float y0 = WireY(k, static_cast<float>(x)), y1 = WireY(k, x + 1.0f);
      DrawLine(p, static_cast<float>(x), y0, x + 1.0f, y1, 7, kWireColours[k]);
    }
  return p;
}

// Cell `cell` of the wiring, with a thin frame of its own.
void DrawWireCell(Picture& p, int left, int top, int cell, const Picture& wiring) {
  const int sx = kCell * (cell % kColumns), sy = kCell * (cell / kColumns);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) p.At(left + x, top + y) = wiring.pixels[size_t(sy + y) * wiring.width + sx + x];
  OutlineRect(p, left, top, kCell, kCell, 1, Rgb(15, 22, 18));
}

void DrawReadout(Picture& p, int cx) {
  p.FillRect(cx - 50, kReadoutY - 26, 100, 40, Rgb(40, 44, 40));
  p.FillRect(cx - 46, kReadoutY - 22, 92, 32, Rgb(170, 200, 150));
}

void DrawRadarHandle(Picture& p, int left, int top) {
  FillDisc(p, left + 30, top + 30, 29, Rgb(30, 30, 34));
  FillDisc(p, left + 30, top + 30, 25, Rgb(120, 124, 130));
  DrawLine(p, left + 30, top + 30, left + 30, top + 8, 7, Rgb(240, 200, 60));
}

void DrawRadarScreen(Picture& p, int left, int top, bool withMap) {
  const float c = kRadarSize / 2.0f, cx = left + c, cy = top + c;
  FillDisc(p, cx, cy, c - 1, Rgb(10, 40, 20));
  for (int r = 25; r < c; r += 25) FillRing(p, cx, cy, r - 1.0f, r + 0.5f, Rgb(30, 90, 50));
  DrawLine(p, cx, cy, cx + c - 10, cy - 30, 3, Rgb(80, 200, 110));
  if (!withMap) return;
  // The coast the radar finds, and a ship off it.
  const float xs[6] = {cx - 60, cx - 20, cx + 10, cx + 40, cx + 20, cx - 50};
  const float ys[6] = {cy - 40, cy - 55, cy - 20, cy + 10, cy + 50, cy + 30};
  FillPolygon(p, xs, ys, 6, Rgb(120, 240, 120));
  FillDisc(p, cx + 50, cy - 50, 6, Rgb(250, 250, 160));
}

Picture SwapWiresBackground(bool withPieces) {
  Picture p = GalleryBoardBackground();
  Panel(p, 0, 0, 640, 480, Rgb(80, 90, 96));
  DrawReadout(p, kFrequencyX);
  DrawReadout(p, kAngleX);
  // A wave by the frequency, an angle by the angle.
  for (int x = 0; x < 40; ++x)
    p.FillRect(kFrequencyX - 20 + x, static_cast<int>(kHandleY + 44 + 5 * std::sin(x * 0.5f)), 2, 2,
               Rgb(230, 230, 220));
  DrawLine(p, kAngleX - 18, kHandleY + 50, kAngleX + 18, kHandleY + 50, 3, Rgb(230, 230, 220));
  DrawLine(p, kAngleX - 18, kHandleY + 50, kAngleX + 10, kHandleY + 30, 3, Rgb(230, 230, 220));
  FillDisc(p, kRadarX, kRadarY, kRadarSize / 2 + 8, Rgb(40, 44, 48));
  // The wires' bed, their plugs either side, and the cell fixed to the panel.
  p.FillRect(kGridLeft - 6, kGridTop - 6, kColumns * kCell + 12, kRows * kCell + 12, Rgb(30, 34, 36));
  const Picture wiring = WiringPicture();
  for (int k = 0; k < 4; ++k) {
    const int y = kGridTop + static_cast<int>(WireY(k, 0)),
              y2 = kGridTop + static_cast<int>(WireY(k, wiring.width - 1.0f));
    p.FillRect(kGridLeft - 30, y - 8, 24, 16, kWireColours[k]);
    p.FillRect(kGridLeft + kColumns * kCell + 6, y2 - 8, 24, 16, kWireColours[k]);
  }
  for (int cell = withPieces ? 0 : kColumns * kRows - 1; cell < kColumns * kRows; ++cell)
    DrawWireCell(p, CellX(cell) - kCell / 2, CellY(cell) - kCell / 2, cell, wiring);
  return p;
}
Picture SwapWiresPreview() {
  Picture p = SwapWiresBackground(true);
  DrawRadarScreen(p, kRadarX - kRadarSize / 2, kRadarY - kRadarSize / 2, true);
  DrawRadarHandle(p, kFrequencyX - 30, kHandleY - 30);
  DrawRadarHandle(p, kAngleX - 30, kHandleY - 30);
  return p;
}

// The note with the radar's settings: frequency 16, angle 120.
Picture FrequencyHint() {
  Picture p = NotePaper();
  const uint32_t ink = Rgb(40, 50, 120);
  for (int x = 0; x < 30; ++x) p.FillRect(kNoteLeft + 18 + x, static_cast<int>(62 + 5 * std::sin(x * 0.5f)), 2, 2, ink);
  Number(p, kNoteLeft + 62, 40, 40, "16", ink);
  DrawLine(p, kNoteLeft + 18, 150, kNoteLeft + 46, 150, 3, ink);
  DrawLine(p, kNoteLeft + 18, 150, kNoteLeft + 40, 126, 3, ink);
  Number(p, kNoteLeft + 58, 116, 40, "120", ink);
  return p;
}

// ---- The scales ----------------------------------------------------------

// The beam tips 15 degrees: its hooks, 75 from the pivot, rise and fall as
// far as the pans do (75 times the sine of the tilt).
constexpr int kPivotX = 683, kBeamY = 190, kHook = 75;
constexpr int kPanY = 350;  // the dish's centre
constexpr int kPanWidth = 130, kPanHeight = 2 * (kPanY - kBeamY);
int WeightX(int n) { return 443 + 120 * n; }
constexpr int kWeightsY = 600, kTargetsY = 480;
constexpr uint32_t kIron = Rgb(70, 72, 80);

void DrawWeight(Picture& p, int left, int top, int n) {
  p.FillRect(left + 14, top, 22, 10, Shade(kIron, 0.7f));
  const float xs[4] = {left + 6.0f, left + 44.0f, left + 50.0f, left + 0.0f};
  const float ys[4] = {top + 10.0f, top + 10.0f, top + 70.0f, top + 70.0f};
  FillPolygon(p, xs, ys, 4, kIron);
  p.FillRect(left + 4, top + 64, 42, 6, Shade(kIron, 0.7f));
  NumberDots(p, left + 25, top + 40, n, Rgb(230, 200, 90));
}

void DrawPan(Picture& p, int left, int top) {
  const float cx = left + kPanWidth / 2.0f, dish = top + kPanHeight / 2.0f;
  DrawLine(p, cx, top + 2, left + 10.0f, dish - 4, 2, Rgb(200, 190, 150));
  DrawLine(p, cx, top + 2, left + kPanWidth - 10.0f, dish - 4, 2, Rgb(200, 190, 150));
  FillEllipse(p, left + 2, static_cast<int>(dish) - 12, kPanWidth - 4, 24, Rgb(170, 130, 50));
  FillEllipse(p, left + 8, static_cast<int>(dish) - 10, kPanWidth - 16, 14, Rgb(220, 180, 80));
}

Picture ScalesBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(373, kWeightsY + 36, 620, 20, Rgb(90, 70, 50));
  // The marked places, heaviest on the left: their bars fall in height.
  for (int n = 0; n < 5; ++n) {
    p.FillRect(WeightX(n) - 40, kTargetsY + 36, 80, 10, Rgb(150, 120, 70));
    p.FillRect(WeightX(n) - 6, kTargetsY + 46, 12, 4 + 5 * (5 - n), Rgb(230, 200, 90));
  }
  return p;
}

Picture ScalesPreview() {
  Picture p = ScalesBackground();
  p.FillRect(kPivotX - 12, kBeamY, 24, 240, Rgb(150, 120, 60));
  p.FillRect(kPivotX - kHook - 20, kBeamY - 6, 2 * kHook + 40, 12, Rgb(200, 160, 70));
  for (int side : {-1, 1}) FillEllipse(p, kPivotX + side * kHook - 60, kPanY - 12, 120, 24, Rgb(220, 180, 80));
  for (int n = 0; n < 5; ++n) DrawWeight(p, WeightX(n) - 25, kWeightsY - 35, n + 1);
  return p;
}

}  // namespace

SAMPLE_GALLERY_WING(WingG) {
  return {'G',
          {{"Wheel", WheelPreview},
           {"Virus", VirusPreview},
           {"TokenBox", TokenBoxPreview},
           {"SwapWires", SwapWiresPreview},
           {"scales", ScalesPreview}}};
}

SAMPLE_BOARD(GalleryWheel, "gallery_wheel") {
  BoardSheet sheet;
  sheet.background = WheelBackground();
  sheet.pieces.push_back(MakePiece("PBIG", kWheelX, kWheelY, kPieceWidth, kPieceHeight,
                                   [](Picture& p, int left, int top, int) { DrawWheelPiece(p, left, top, true); }));
  sheet.pieces.push_back(MakePiece("PSMALL", kWheelX, kWheelY, kPieceWidth, kPieceHeight,
                                   [](Picture& p, int left, int top, int) { DrawWheelPiece(p, left, top, false); }));
  sheet.pieces.push_back(MakePiece("CENTRAL_PART", kWheelX, kWheelY, 110, 110,
                                   [](Picture& p, int left, int top, int) { DrawHub(p, left + 55.0f, top + 55.0f); }));
  sheet.pieces.push_back(MakePiece("R", kWheelX, kWheelY, 56, 56, [](Picture& p, int left, int top, int) {
    DrawHandle(p, left + 28.0f, top + 28.0f);
  }));
  // The mark the top slot stands under.
  sheet.pieces.push_back(MakePiece("STATIC_1", kWheelX, kWheelY - 162, 30, 22, [](Picture& p, int left, int top, int) {
    const float xs[3] = {left + 1.0f, left + 29.0f, left + 15.0f}, ys[3] = {top + 1.0f, top + 1.0f, top + 21.0f};
    FillPolygon(p, xs, ys, 3, Rgb(240, 230, 210));
  }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryVirus, "gallery_virus") {
  BoardSheet sheet;
  sheet.background = VirusBackground();
  sheet.pieces.push_back(MakePiece("VIDEO_VIRUS_3", 320, 240, kBodySize, kBodySize,
                                   [](Picture& p, int left, int top, int) { DrawVirus(p, left, top); }));
  sheet.pieces.push_back(MakePiece("VIDEO_BACILA", 320, 240, kBodySize, kBodySize,
                                   [](Picture& p, int left, int top, int) { DrawDroppedAntidote(p, left, top); }));
  sheet.pieces.push_back(MakePiece("SELECTION", 320, 240, kBodySize, kBodySize,
                                   [](Picture& p, int left, int top, int) { DrawGrowingAntidote(p, left, top); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryTokenBox, "gallery_tokenbox") {
  BoardSheet sheet;
  sheet.background = TokenBoxBackground();
  for (int id = 0; id < 5; ++id)
    sheet.pieces.push_back(MakePiece("T" + std::to_string(id + 1), static_cast<int>(BarPlaceX(0)), 300, kTokenSize,
                                     kTokenSize,
                                     [id](Picture& p, int left, int top, int) { DrawToken(p, left, top, id); }));
  // The missing token: the story brings it, the gallery's INIT hides it.
  sheet.pieces.push_back(MakePiece("TARGET_TOKEN", static_cast<int>(BarPlaceX(4)), 300, kTokenSize, kTokenSize,
                                   [](Picture& p, int left, int top, int) { DrawToken(p, left, top, 1); }));
  for (int n = 1; n <= 4; ++n)
    sheet.pieces.push_back(MakePiece("LOCK_" + std::to_string(n), LockX(n), kLockY, 30, 50,
                                     [](Picture& p, int left, int top, int) { DrawLock(p, left, top); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GallerySwapWires, "gallery_swapwires") {
  BoardSheet sheet;
  sheet.background = SwapWiresBackground(false);
  sheet.pieces.push_back(MakePiece("HANDLE_LEFT", kFrequencyX, kHandleY, 60, 60,
                                   [](Picture& p, int left, int top, int) { DrawRadarHandle(p, left, top); }));
  sheet.pieces.push_back(MakePiece("HANDLE_RIGHT", kAngleX, kHandleY, 60, 60,
                                   [](Picture& p, int left, int top, int) { DrawRadarHandle(p, left, top); }));
  sheet.pieces.push_back(MakePiece("MAP_EMPTY", kRadarX, kRadarY, kRadarSize, kRadarSize,
                                   [](Picture& p, int left, int top, int) { DrawRadarScreen(p, left, top, false); }));
  sheet.pieces.push_back(MakePiece("MAP", kRadarX, kRadarY, kRadarSize, kRadarSize,
                                   [](Picture& p, int left, int top, int) { DrawRadarScreen(p, left, top, true); }));
  const Picture wiring = WiringPicture();
  for (int n = 1; n <= 19; ++n)
    sheet.pieces.push_back(
        MakePiece("P" + std::to_string(n), CellX(n - 1), CellY(n - 1), kCell, kCell,
                  [n, wiring](Picture& p, int left, int top, int) { DrawWireCell(p, left, top, n - 1, wiring); }));
  // The radar's glass, over everything the board draws.
  sheet.pieces.push_back(
      MakePiece("EFFECT_GLOW", kRadarX, kRadarY, kRadarSize, kRadarSize, [](Picture& p, int left, int top, int) {
        FillRing(p, left + 80.0f, top + 80.0f, 58, 72, Argb(60, 255, 255, 255));
      }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryScales, "gallery_scales") {
  BoardSheet sheet;
  sheet.background = ScalesBackground();
  // The stand, from the pivot down to just above the marked places.
  sheet.pieces.push_back(
      MakePiece("SCALES_LOW", kPivotX, kBeamY + 120, 40, 240, [](Picture& p, int left, int top, int) {
        p.FillRect(left + 8, top, 24, 230, Rgb(150, 120, 60));
        p.FillRect(left, top + 220, 40, 20, Rgb(120, 95, 50));
      }));
  sheet.pieces.push_back(MakePiece("LEFT", kPivotX - kHook, kPanY, kPanWidth, kPanHeight,
                                   [](Picture& p, int left, int top, int) { DrawPan(p, left, top); }));
  sheet.pieces.push_back(MakePiece("RIGHT", kPivotX + kHook, kPanY, kPanWidth, kPanHeight,
                                   [](Picture& p, int left, int top, int) { DrawPan(p, left, top); }));
  sheet.pieces.push_back(MakePiece("BAR", kPivotX, kBeamY, 2 * kHook + 40, 14, [](Picture& p, int left, int top, int) {
    p.FillRect(left, top + 2, 2 * kHook + 40, 10, Rgb(200, 160, 70));
    for (int side : {20, 20 + 2 * kHook}) FillDisc(p, left + side, top + 7, 6, Rgb(120, 95, 50));
  }));
  sheet.pieces.push_back(MakePiece("SCALES_UP", kPivotX, kBeamY - 6, 30, 30, [](Picture& p, int left, int top, int) {
    FillDisc(p, left + 15, top + 15, 14, Rgb(120, 95, 50));
    FillDisc(p, left + 15, top + 15, 8, Rgb(230, 200, 100));
  }));
  for (int n = 0; n < 5; ++n) {
    sheet.pieces.push_back(MakePiece("S" + std::to_string(n + 1), WeightX(n), kWeightsY, 50, 70,
                                     [n](Picture& p, int left, int top, int) { DrawWeight(p, left, top, n + 1); }));
    // Only its position counts: the place is drawn on the wall.
    sheet.pieces.push_back(
        MakePiece("T" + std::to_string(n + 1), WeightX(n), kTargetsY, 8, 8,
                  [](Picture& p, int left, int top, int) { p.FillRect(left, top, 8, 8, Rgb(0, 0, 0)); }));
  }
  // The missing piece of the balance: the story brings it, the INIT hides it.
  sheet.pieces.push_back(
      MakePiece("TARGET_MAGNET", kPivotX, kBeamY - 40, 40, 30,
                [](Picture& p, int left, int top, int) { p.FillRect(left, top, 40, 30, Rgb(200, 40, 40)); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

// VIDEO_VIRUS_3 and VIDEO_BACILA play video/virus_3 and video/bacila.
SAMPLE_GENERATOR(GalleryWingGVideos) {
  return WriteAlphaVideo(gameFolder + "/video/virus_3_.ogv", 240, 8, VirusVideoFrame) &&
         WriteAlphaVideo(gameFolder + "/video/bacila_.ogv", 240, 8, AntidoteVideoFrame);
}

SAMPLE_GENERATOR(GalleryWingGNotes) {
  return WriteJpegWithMask(gameFolder + "/data/pics/wheelsolution_hint", WheelHint(), true, 95) &&
         WriteJpegWithMask(gameFolder + "/data/pics/freq_hint", FrequencyHint(), true, 95);
}

SAMPLE_GENERATOR(GalleryWingGSounds) {
  return WriteTones(gameFolder, {
                                    {"gear_click", {10, 3}, 0.03, 0.15},
                                    {"ANTIDOT", {5, 9}, 0.05, 0.25},
                                    {"ANTIDOT_FINISH", {9, 4}, 0.05, 0.3},
                                    {"COLLISION", {-8}, 0.0, 0.12},
                                    {"virus", {0, 4, 7}, 0.08, 0.5},
                                    {"radar_button", {16}, 0.0, 0.1},
                                    {"skull", {-12, -15}, 0.04, 0.2},
                                    {"scales_squeak", {19, 21, 18}, 0.04, 0.25},
                                });
}

}  // namespace SampleGen
