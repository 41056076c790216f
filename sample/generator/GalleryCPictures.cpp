// Wing C of the puzzle gallery: turning disks that line up their colours,
// picture disks whose tokens go beside the marks of their colours, a lock
// of six bars whose slots line up with the bolt, a mouse to be trapped on
// a board of hexagonal cells, and a fire box that is passed by a skip.
// The boards' sounds are written here as well.
#include <cmath>
#include <functional>
#include <string>

#include "sample/generator/Gallery.h"
#include "sample/generator/Generator.h"
#include "sample/generator/Tones.h"

namespace SampleGen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRadians = kPi / 180;

// A colour of the wheel: hue in degrees, full and bright.
uint32_t Hue(float degrees) {
  const float h = std::fmod(degrees, 360.0f) / 60;
  const float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
  float r = 0, g = 0, b = 0;
  if (h < 1)
    r = 1, g = x;
  else if (h < 2)
    r = x, g = 1;
  else if (h < 3)
    g = 1, b = x;
  else if (h < 4)
    g = x, b = 1;
  else if (h < 5)
    r = x, b = 1;
  else
    r = 1, b = x;
  auto channel = [](float v) { return static_cast<int>(40 + v * 200); };
  return Rgb(channel(r), channel(g), channel(b));
}

// Every pixel of a frame, by its offset from the frame's centre: the shade
// says the colour there, 0 for none.
void ShadeFrame(Picture& p, int left, int top, int w, int h, const std::function<uint32_t(float, float)>& shade) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t c = shade(x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f);
      if (c != 0 && left + x >= 0 && top + y >= 0 && left + x < p.width && top + y < p.height)
        p.At(left + x, top + y) = c;
    }
}

// Polar angle of an offset, 0 to 360, clockwise on the screen from the right.
float PolarDegrees(float dx, float dy) {
  float a = std::atan2(dy, dx) / kRadians;
  return a < 0 ? a + 360 : a;
}

// ---- Turning disks -------------------------------------------------------

// Three rings about one centre, the outermost first; each carries the same
// wheel of twelve colours, and an arrow across all three points up when
// they stand at 0.
constexpr int kDiskX = 683, kDiskY = 370;
const int kDiskOuter[3] = {250, 170, 90};
const int kDiskInner[3] = {172, 92, 0};

void DrawDiskRing(Picture& p, int left, int top, int k) {
  const int outer = kDiskOuter[k], inner = kDiskInner[k];
  ShadeFrame(p, left, top, 2 * outer, 2 * outer, [&](float dx, float dy) -> uint32_t {
    const float d = std::hypot(dx, dy);
    if (d > outer || d < inner) return 0;
    if (d > outer - 3 || (inner > 0 && d < inner + 2)) return Rgb(30, 30, 36);
    if (std::fabs(dx) < 14 && dy < 0) return d < 20 ? Rgb(250, 250, 250) : Rgb(245, 245, 240);
    const int sector = static_cast<int>(PolarDegrees(dx, dy) / 30);
    if (std::fmod(PolarDegrees(dx, dy), 30.0f) < 1.5f) return Rgb(30, 30, 36);
    return Shade(Hue(sector * 30.0f), d < (inner + outer) / 2.0f ? 0.85f : 1.0f);
  });
}

SheetPiece DiskRing(int k) {
  return MakePiece("RING_" + std::to_string(k + 1), kDiskX, kDiskY, 2 * kDiskOuter[k], 2 * kDiskOuter[k],
                   [k](Picture& p, int left, int top, int) { DrawDiskRing(p, left, top, k); });
}

Picture DiskJigsawBackground() {
  Picture p = GalleryBoardBackground();
  FillDisc(p, kDiskX, kDiskY, 266, Rgb(20, 30, 32));
  FillDisc(p, kDiskX, kDiskY, 258, Rgb(55, 60, 66));
  // The mark the arrow comes home to.
  const float xs[3] = {kDiskX - 14.0f, kDiskX + 14.0f, kDiskX},
              ys[3] = {kDiskY - 292.0f, kDiskY - 292.0f, kDiskY - 268.0f};
  FillPolygon(p, xs, ys, 3, Rgb(245, 245, 240));
  return p;
}

Picture DiskJigsawPreview() {
  Picture p = DiskJigsawBackground();
  for (int k = 0; k < 3; ++k) {
    Picture ring(2 * kDiskOuter[k], 2 * kDiskOuter[k], 0);
    DrawDiskRing(ring, 0, 0, k);
    DrawOver(p, kDiskX - kDiskOuter[k], kDiskY - kDiskOuter[k], ring);
  }
  return p;
}

// ---- Picture disks -------------------------------------------------------

// Three rings of eight tokens; each token belongs beside the mark of its
// colour outside the rings. The ring pictures are never drawn (the tokens
// ride on them), yet they are what the pointer takes.
constexpr int kPictureX = 683, kPictureY = 370;
const int kPictureOuter[3] = {250, 175, 100};
const int kPictureInner[3] = {176, 101, 0};
const int kTokenRadius[3] = {212, 137, 62};
constexpr int kMarkRadius = 272;

uint32_t SectorColour(int sector) { return Hue(sector * 45.0f + 10); }

void DrawToken(Picture& p, int left, int top, int sector) {
  FillDisc(p, left + 20, top + 20, 19, Rgb(240, 240, 235));
  FillDisc(p, left + 20, top + 20, 15, SectorColour(sector));
  NumberDots(p, left + 20, top + 20, 1, Rgb(240, 240, 235));
}

// Where a token goes so that the ring shows it at `sector` when the ring
// stands at 0: a ring shows each piece at its load offset with x and y
// exchanged.
SheetPiece Token(int k, int sector) {
  const float shown = 45.0f * sector, loaded = (90 - shown) * kRadians;
  const int x = static_cast<int>(std::lround(kPictureX + kTokenRadius[k] * std::cos(loaded)));
  const int y = static_cast<int>(std::lround(kPictureY + kTokenRadius[k] * std::sin(loaded)));
  return MakePiece(std::to_string(k + 1) + "_" + std::to_string(sector), x, y, 40, 40,
                   [sector](Picture& p, int left, int top, int) { DrawToken(p, left, top, sector); });
}

SheetPiece PictureRing(int k) {
  const int outer = kPictureOuter[k], inner = kPictureInner[k];
  return MakePiece("RING_" + std::to_string(k + 1), kPictureX, kPictureY, 2 * outer, 2 * outer,
                   [outer, inner](Picture& p, int left, int top, int) {
                     ShadeFrame(p, left, top, 2 * outer, 2 * outer, [&](float dx, float dy) -> uint32_t {
                       const float d = std::hypot(dx, dy);
                       return d <= outer && d >= inner ? Rgb(90, 90, 100) : 0;
                     });
                   });
}

Picture PictureDisksBackground() {
  Picture p = GalleryBoardBackground();
  FillDisc(p, kPictureX, kPictureY, 292, Rgb(25, 32, 34));
  const uint32_t bands[3] = {Rgb(70, 78, 92), Rgb(88, 96, 110), Rgb(70, 78, 92)};
  for (int k = 0; k < 3; ++k) FillDisc(p, kPictureX, kPictureY, kPictureOuter[k] - 2, bands[k]);
  FillDisc(p, kPictureX, kPictureY, 24, Rgb(40, 44, 52));
  for (int sector = 0; sector < 8; ++sector) {
    const float a = 45.0f * sector * kRadians;
    FillDisc(p, kPictureX + kMarkRadius * std::cos(a), kPictureY + kMarkRadius * std::sin(a), 13, Rgb(240, 240, 235));
    FillDisc(p, kPictureX + kMarkRadius * std::cos(a), kPictureY + kMarkRadius * std::sin(a), 10, SectorColour(sector));
  }
  return p;
}

Picture PictureDisksPreview() {
  Picture p = PictureDisksBackground();
  for (int k = 0; k < 3; ++k)
    for (int sector = 0; sector < 8; ++sector) {
      const float a = 45.0f * sector * kRadians;
      DrawToken(p, static_cast<int>(kPictureX + kTokenRadius[k] * std::cos(a)) - 20,
                static_cast<int>(kPictureY + kTokenRadius[k] * std::sin(a)) - 20, sector);
    }
  return p;
}

// ---- Bar lock ------------------------------------------------------------

// Six bars, each with a slot; at its own height every slot is level with
// the bolt behind the bars.
constexpr int kBarWidth = 60, kBarHeight = 400, kBoltY = 390;
int BarX(int n) { return 433 + 100 * (n - 1); }
int BarHomeY(int n) { return 340 + 20 * (n - 1); }

void DrawBar(Picture& p, int left, int top, int n) {
  FillGradient(p, left, top, kBarWidth, kBarHeight, Rgb(225, 230, 240), Rgb(170, 176, 190));
  OutlineRect(p, left, top, kBarWidth, kBarHeight, 3, Rgb(90, 95, 110));
  for (int i = 0; i < 3; ++i) p.FillRect(left + 12 + 14 * i, top + 60, 6, kBarHeight - 120, Rgb(195, 200, 212));
  NumberDots(p, left + kBarWidth / 2, top + 24, n, Rgb(60, 64, 80));
  // The slot goes through: the bolt shows in it.
  const int slot = top + kBarHeight / 2 + kBoltY - BarHomeY(n);
  p.FillRect(left + 14, slot - 18, kBarWidth - 28, 36, 0);
}

Picture ELockBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(363, 110, 640, 560, Rgb(40, 42, 48));
  OutlineRect(p, 363, 110, 640, 560, 6, Rgb(100, 90, 70));
  p.FillRect(373, kBoltY - 14, 620, 28, Rgb(230, 190, 70));
  p.FillRect(373, kBoltY - 14, 620, 4, Rgb(250, 225, 130));
  return p;
}

Picture ELockPreview() {
  Picture p = ELockBackground();
  for (int n = 1; n <= 6; ++n) {
    Picture bar(kBarWidth, kBarHeight, 0);
    DrawBar(bar, 0, 0, n);
    const int other = 7 - n;  // as the lock starts: the heights reversed
    for (int y = 0; y < kBarHeight; ++y)
      for (int x = 0; x < kBarWidth; ++x)
        if (bar.At(x, y) >> 24)
          p.At(BarX(n) - kBarWidth / 2 + x, BarHomeY(other) - kBarHeight / 2 + y) = Shade(bar.At(x, y), 0.6f);
  }
  return p;
}

// ---- Mouse trap ----------------------------------------------------------

// The cells: a glassy hexagon, its rim opaque, the mouse seen through it.
constexpr int kCellWidth = 56, kCellHeight = 40, kCellRim = 6;
constexpr uint32_t kCellColour = Rgb(235, 205, 70);

bool InHexagon(float dx, float dy, float inset) {
  const float halfWidth = 26 - inset, halfHeight = 18 - inset * 0.8f;
  if (std::fabs(dy) > halfHeight) return false;
  return std::fabs(dx) <= halfWidth - 13 * std::fabs(dy) / 18;
}

void DrawTile(Picture& p, int left, int top) {
  ShadeFrame(p, left, top, kCellWidth, kCellHeight, [](float dx, float dy) -> uint32_t {
    if (!InHexagon(dx, dy, 0)) return 0;
    return InHexagon(dx, dy, kCellRim) ? (kCellColour & 0x00FFFFFFu) | 0x3C000000u : kCellColour;
  });
}

// A mouse seen from above, running along its heading (degrees, clockwise
// from the right), its legs and tail in frame `frame` of seven.
void DrawMouse(Picture& p, int left, int top, float heading, int frame) {
  const float c = std::cos(heading * kRadians), s = std::sin(heading * kRadians);
  const float phase = frame * 2 * kPi / 7;
  ShadeFrame(p, left, top, 44, 44, [&](float dx, float dy) -> uint32_t {
    const float u = dx * c + dy * s, v = -dx * s + dy * c;  // forward, sideways
    auto near = [&](float cu, float cv, float r) { return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r; };
    if (near(17, 0, 1.5f)) return Rgb(230, 120, 140);
    if (near(14, 2.5f, 1.2f) || near(14, -2.5f, 1.2f)) return Rgb(20, 20, 20);
    if (near(8, 5.5f, 3.2f) || near(8, -5.5f, 3.2f)) return Rgb(240, 165, 180);
    const float hu = (u - 11) / 7, hv = v / 5;
    if (hu * hu + hv * hv <= 1) return Rgb(225, 225, 232);
    const float bu = (u + 2) / 11, bv = v / 7.5f;
    if (bu * bu + bv * bv <= 1) return Rgb(200, 200, 212);
    for (int leg = 0; leg < 4; ++leg) {
      const float side = leg % 2 ? 1.0f : -1.0f, front = leg < 2 ? 5.0f : -7.0f;
      const float swing = 2.5f * std::sin(phase + (leg == 0 || leg == 3 ? 0 : kPi));
      if (near(front + swing, side * 8.5f, 2.2f)) return Rgb(230, 150, 165);
    }
    if (u < -12 && u > -21) {
      const float tail = 3 * std::sin((u + 12) / 3 + phase);
      if (std::fabs(v - tail) < 1.3f) return Rgb(190, 140, 150);
    }
    return 0;
  });
}

// Headings of the directions down-right, down, down-left, up-left, up,
// up-right, on cells 42 apart with their columns half a row apart.
const float kHeadings[6] = {25, 90, 155, 205, 270, 335};

Picture EscapeBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(20, 12, 600, 476, Rgb(36, 46, 58));
  OutlineRect(p, 20, 12, 600, 476, 4, Rgb(90, 80, 60));
  // A wedge of cheese the mouse would rather reach.
  const float xs[3] = {760, 1040, 1040}, ys[3] = {430, 330, 470};
  FillPolygon(p, xs, ys, 3, Rgb(240, 200, 80));
  p.FillRect(760, 430, 280, 40, Rgb(210, 170, 60));
  for (const int hole : {800, 880, 960}) FillDisc(p, hole + 20, 445, 8, Rgb(170, 130, 40));
  return p;
}

// Where the board puts a cell, as the puzzle draws it.
int CellX(int c) { return 42 * c + 65; }
int CellY(int c, int r) { return 40 * r + 20 * ((c - 1) & 1) + 55; }

Picture EscapePreview() {
  Picture p = EscapeBackground();
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 13; ++c) DrawTile(p, CellX(c) - kCellWidth / 2, CellY(c, r) - 5 - kCellHeight / 2);
  DrawMouse(p, 6 * 42 + 60 - 22, 5 * 40 + 20 + 40 - 22, 90, 0);
  return p;
}

// ---- Fire box ------------------------------------------------------------

void DrawFireBox(Picture& p, int left, int top) {
  p.FillRect(left, top, 360, 300, Rgb(50, 46, 44));
  OutlineRect(p, left, top, 360, 300, 8, Rgb(110, 100, 90));
  p.FillRect(left + 40, top + 60, 280, 170, Rgb(25, 18, 16));
  for (int i = 0; i < 5; ++i) {
    const float x = left + 70.0f + 55 * i;
    const float xs[3] = {x - 22, x + 22, x}, ys[3] = {top + 225.0f, top + 225.0f, top + 95.0f + 20 * (i % 2)};
    FillPolygon(p, xs, ys, 3, Rgb(240, 120, 30));
    const float inner[3] = {x - 11, x + 11, x}, innerY[3] = {top + 225.0f, top + 225.0f, top + 150.0f};
    FillPolygon(p, inner, innerY, 3, Rgb(255, 220, 90));
  }
  for (int i = 0; i < 8; ++i) p.FillRect(left + 44 + 35 * i, top + 60, 8, 170, Rgb(90, 84, 80));
  for (int i = 0; i < 4; ++i) FillDisc(p, left + 24 + 104 * i, top + 270, 6, Rgb(150, 140, 120));
}

Picture FireBoxBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(443, 560, 480, 30, Rgb(60, 50, 40));
  return p;
}

Picture FireBoxPreview() {
  Picture p = FireBoxBackground();
  DrawFireBox(p, 503, 230);
  return p;
}

}  // namespace

SAMPLE_GALLERY_WING(WingC) {
  return {'C',
          {{"diskjigsaw", DiskJigsawPreview},
           {"diskjigsaw1", PictureDisksPreview},
           {"elock", ELockPreview},
           {"Escape", EscapePreview},
           {"FireBox", FireBoxPreview}}};
}

SAMPLE_BOARD(GalleryDiskJigsaw, "gallery_diskjigsaw") {
  BoardSheet sheet;
  sheet.background = DiskJigsawBackground();
  for (int k = 0; k < 3; ++k) sheet.pieces.push_back(DiskRing(k));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryPictureDisks, "gallery_diskjigsaw1") {
  BoardSheet sheet;
  sheet.background = PictureDisksBackground();
  // The tokens before the rings: the pointer takes the ring over a token.
  for (int k = 0; k < 3; ++k)
    for (int sector = 0; sector < 8; ++sector) sheet.pieces.push_back(Token(k, sector));
  for (int k = 0; k < 3; ++k) sheet.pieces.push_back(PictureRing(k));
  sheet.pieces.push_back(MakePiece("SEPARATOR", kPictureX, kPictureY, 14, 14, [](Picture& p, int left, int top, int) {
    FillDisc(p, left + 7, top + 7, 6.5f, Rgb(230, 230, 225));
    FillDisc(p, left + 7, top + 7, 4.5f, Rgb(30, 30, 40));
  }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryELock, "gallery_elock") {
  BoardSheet sheet;
  sheet.background = ELockBackground();
  for (int n = 1; n <= 6; ++n)
    sheet.pieces.push_back(MakePiece(std::to_string(n), BarX(n), BarHomeY(n), kBarWidth, kBarHeight,
                                     [n](Picture& p, int left, int top, int) { DrawBar(p, left, top, n); }));
  // The door the scene keeps open: the lock plays only while it is hidden.
  sheet.pieces.push_back(MakePiece("DOOR_CLOSED", 683, 390, 620, 540, [](Picture& p, int left, int top, int) {
    p.FillRect(left, top, 620, 540, Rgb(110, 70, 40));
    OutlineRect(p, left, top, 620, 540, 10, Rgb(70, 45, 25));
  }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryEscape, "gallery_escape") {
  BoardSheet sheet;
  sheet.background = EscapeBackground();
  sheet.pieces.push_back(MakePiece("TILE", CellX(6), CellY(6, 5), kCellWidth, kCellHeight,
                                   [](Picture& p, int left, int top, int) { DrawTile(p, left, top); }));
  sheet.pieces.push_back(MakePiece("SHADOW", 0, 0, 32, 16, [](Picture& p, int left, int top, int) {
    FillEllipse(p, left + 1, top + 1, 30, 14, Argb(110, 0, 0, 0));
  }));
  for (int d = 0; d < 6; ++d)
    for (int f = 0; f < 7; ++f)
      sheet.pieces.push_back(
          MakePiece("MOUSE_" + std::to_string(d) + "_" + std::to_string(f), 0, 0, 44, 44,
                    [d, f](Picture& p, int left, int top, int) { DrawMouse(p, left, top, kHeadings[d], f); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  // The steps of the board find a blocked cell by the colour of its rim.
  sheet.quality = 100;
  return sheet;
}

SAMPLE_BOARD(GalleryFireBox, "gallery_firebox") {
  BoardSheet sheet;
  sheet.background = FireBoxBackground();
  sheet.pieces.push_back(
      MakePiece("fire_box", 683, 380, 360, 300, [](Picture& p, int left, int top, int) { DrawFireBox(p, left, top); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

// The sounds of wing C's boards; the cells' click "BUTTON", the wood slide and
// the gallery's chime are the hall's (GalleryPictures.cpp).
SAMPLE_GENERATOR(GalleryWingCSounds) {
  return WriteTones(gameFolder, {
                                    {"stone_click", {-2, -9}, 0.03, 0.15},
                                    {"metalbar_click", {15, 10}, 0.03, 0.15},
                                    {"FISH", {7, 3, 0, -5}, 0.1, 0.7},
                                });
}

}  // namespace SampleGen
