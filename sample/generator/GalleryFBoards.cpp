// Wing F of the puzzle gallery, its second half: the lock pick, the turning
// pictures, the plate stacks, the steam valves, the radio and the aligned
// rings, and the wing's hint notes.
#include "sample/generator/GalleryFBoards.h"

#include <cmath>
#include <functional>
#include <string>

#include "sample/generator/Gallery.h"

namespace SampleGen {
namespace {

constexpr float kPi = 3.14159265f;

// The angle clockwise from straight up, in degrees 0 to 360, of a point
// seen from a centre: the way a turned piece counts its steps.
float ClockwiseFromUp(float dx, float dy) {
  float degrees = std::atan2(dx, -dy) * 180 / kPi;
  if (degrees < 0) degrees += 360;
  return degrees;
}

// A point `degrees` clockwise from straight up, at the radius.
float Clockwise(float cx, float degrees, float radius, bool vertical) {
  const float a = degrees * kPi / 180;
  return vertical ? cx - std::cos(a) * radius : cx + std::sin(a) * radius;
}

// ---- The lock pick: five brass pins in a lock plate, lifted from below.

int BarX(int n) { return 480 + 60 * (n - 1); }  // n 1 to 5
constexpr int kBarWidth = 36, kBarHeight = 150;
constexpr int kBarY = 360 - kBarHeight / 2;  // on the bottom limit

void DrawBar(Picture& p, int left, int top) {
  p.FillRect(left, top, kBarWidth, kBarHeight, Rgb(150, 110, 40));
  p.FillRect(left + 4, top + 3, kBarWidth - 8, kBarHeight - 6, Rgb(215, 170, 70));
  p.FillRect(left + 4, top + 100, kBarWidth - 8, 6, Rgb(150, 110, 40));
  FillDisc(p, left + 18, top + 20, 6, Rgb(245, 215, 130));
}

void DrawPick(Picture& p, int left, int top) {
  DrawLine(p, left + 4, top + 16, left + 140, top + 16, 7, Rgb(150, 155, 165));
  DrawLine(p, left + 140, top + 16, left + 154, top + 5, 6, Rgb(190, 195, 205));
  p.FillRect(left, top + 10, 40, 12, Rgb(60, 60, 70));
}

}  // namespace

Picture PicklockBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, 380, 140, 440, 330, Rgb(170, 140, 80));
  for (int n = 1; n <= 5; ++n) p.FillRect(BarX(n) - 24, 170, 48, 196, Rgb(60, 45, 25));
  // The keyhole the pick goes in by, and the tumblers' heights in dots.
  FillDisc(p, 420, 400, 14, Rgb(30, 25, 20));
  p.FillRect(414, 400, 12, 40, Rgb(30, 25, 20));
  return p;
}

namespace {

// ---- The turning pictures: three round pieces of one landscape, sky up;
// a key waits under the middle one.

int PictureX(int n) { return 443 + 240 * (n - 1); }
constexpr int kPictureY = 330, kPictureRadius = 90;

void DrawPicturePiece(Picture& p, int left, int top, int n) {
  const float c = kPictureRadius;
  for (int y = 0; y < 2 * kPictureRadius; ++y)
    for (int x = 0; x < 2 * kPictureRadius; ++x) {
      const float dx = x + 0.5f - c, dy = y + 0.5f - c;
      const float r = std::hypot(dx, dy);
      if (r > c) continue;
      uint32_t colour = dy < 15 ? Rgb(110, 170, 230) : Rgb(70, 150, 60);
      if (r > c - 5) colour = Rgb(90, 60, 35);
      p.At(left + x, top + y) = colour;
    }
  // The sun in the first, a house in the second, a tree in the third.
  if (n == 1) FillDisc(p, left + c + 25, top + c - 45, 20, Rgb(250, 220, 70));
  if (n == 2) {
    p.FillRect(left + int(c) - 30, top + int(c) - 20, 60, 40, Rgb(220, 200, 160));
    const float xs[3] = {left + c - 40, left + c, left + c + 40}, ys[3] = {top + c - 20, top + c - 55, top + c - 20};
    FillPolygon(p, xs, ys, 3, Rgb(180, 60, 50));
  }
  if (n == 3) {
    p.FillRect(left + int(c) - 6, top + int(c) - 10, 12, 30, Rgb(110, 70, 40));
    FillDisc(p, left + c, top + c - 30, 28, Rgb(40, 110, 50));
  }
}

}  // namespace

Picture PictureTurnBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, 303, 190, 760, 300, Rgb(110, 75, 45));
  for (int n = 1; n <= 3; ++n) FillDisc(p, PictureX(n), kPictureY, kPictureRadius + 6, Rgb(55, 35, 20));
  // The key under the middle piece, seen once it rises.
  const int x = PictureX(2), y = kPictureY + kPictureRadius - 25;
  FillRing(p, x - 30, y, 6, 13, Rgb(240, 200, 60));
  p.FillRect(x - 18, y - 4, 50, 8, Rgb(240, 200, 60));
  p.FillRect(x + 22, y + 4, 6, 10, Rgb(240, 200, 60));
  return p;
}

namespace {

// ---- The plate stacks in a cupboard, at the places the puzzle fixes: two
// rows of three stacks, the bottom plates at y 156 and 372.

constexpr int kPlateWidth = 96, kPlateHeight = 26;
const uint32_t kPlateColours[3] = {Rgb(60, 180, 80), Rgb(210, 60, 50), Rgb(60, 110, 220)};

void DrawPlate(Picture& p, int left, int top, int colour) {
  FillEllipse(p, left, top, kPlateWidth, kPlateHeight, Shade(kPlateColours[colour], 0.6f));
  FillEllipse(p, left + 4, top + 2, kPlateWidth - 8, kPlateHeight - 8, kPlateColours[colour]);
  FillEllipse(p, left + 24, top + 6, kPlateWidth - 48, kPlateHeight - 16, Shade(kPlateColours[colour], 1.3f));
}

// The cupboard's front: its frame and the shelf between the rows.
void DrawCupboardFront(Picture& p, int left, int top) {
  const uint32_t wood = Rgb(120, 75, 40);
  p.FillRect(left, top, 620, 14, wood);
  p.FillRect(left, top + 456, 620, 14, wood);
  p.FillRect(left, top, 14, 470, wood);
  p.FillRect(left + 606, top, 14, 470, wood);
  p.FillRect(left, top + 200, 620, 12, wood);
}

void DrawCurtain(Picture& p, int left, int top) {
  for (int x = 0; x < 560; ++x) {
    const float fold = 0.75f + 0.25f * std::cos(x * 2 * kPi / 40);
    p.FillRect(left + x, top, 1, 440, Shade(Rgb(150, 40, 70), fold));
  }
}

}  // namespace

Picture PlatesBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(15, 10, 620, 470, Rgb(60, 40, 25));
  // The shelves the stacks stand on.
  for (int y : {156 + 14, 372 + 14}) p.FillRect(29, y, 592, 8, Rgb(95, 65, 40));
  // Each stack's colours, bottom up, on a card under it.
  const int target[6][3] = {{0, 1, 2}, {1, 2, 0}, {2, 1, 0}, {0, 2, 1}, {1, 0, 2}, {2, 0, 1}};
  const int stackX[3] = {136, 327, 521};
  for (int s = 0; s < 6; ++s)
    for (int j = 0; j < 3; ++j)
      FillDisc(p, stackX[s % 3] - 16 + 16 * j, (s < 3 ? 156 : 372) + 34, 6, kPlateColours[target[s][j]]);
  return p;
}

namespace {

// ---- The steam valves: four gauges over four hand wheels, the float in its
// tube at the top left (it rides from x 260 to 400).

int GaugeX(int k) { return 423 + 160 * (k - 1); }  // k 1 to 4
constexpr int kGaugeY = 300, kWheelY = 520, kGaugeRadius = 66;
constexpr int kFloatY = 130;
const int kMarks[4] = {-62, -170, -30, -213};

// A needle at angle a (the object's, counter-clockwise) points clockwise -a
// from straight up.
void DrawGaugeFace(Picture& p, int cx, int cy, float radius, int mark) {
  FillDisc(p, cx, cy, radius + 6, Rgb(60, 60, 65));
  FillDisc(p, cx, cy, radius, Rgb(235, 232, 220));
  for (int tick = 0; tick <= 270; tick += 30)
    DrawLine(p, Clockwise(cx, tick, radius - 4, false), Clockwise(cy, tick, radius - 4, true),
             Clockwise(cx, tick, radius - 14, false), Clockwise(cy, tick, radius - 14, true), 3, Rgb(60, 60, 60));
  DrawLine(p, Clockwise(cx, -mark, radius - 2, false), Clockwise(cy, -mark, radius - 2, true),
           Clockwise(cx, -mark, radius - 22, false), Clockwise(cy, -mark, radius - 22, true), 7, Rgb(220, 40, 40));
}

void DrawNeedle(Picture& p, int left, int top) {
  // Pivot in the middle of the 14 x 120 frame: 55 up, 15 down.
  p.FillRect(left + 5, top + 5, 4, 55, Rgb(30, 30, 30));
  p.FillRect(left + 4, top + 60, 6, 15, Rgb(30, 30, 30));
  FillDisc(p, left + 7, top + 60, 6, Rgb(80, 80, 90));
}

void DrawWheel(Picture& p, int left, int top) {
  const float c = 75;
  FillRing(p, left + c, top + c, 58, 72, Rgb(170, 40, 35));
  for (int spoke = 0; spoke < 6; ++spoke) {
    const float a = spoke * kPi / 3;
    DrawLine(p, left + c, top + c, left + c + std::cos(a) * 60, top + c + std::sin(a) * 60, 9, Rgb(150, 35, 30));
  }
  FillDisc(p, left + c, top + c, 14, Rgb(200, 190, 170));
  FillDisc(p, left + c + 50, top + c, 7, Rgb(240, 220, 120));  // a knob to see it turn
}

}  // namespace

Picture PressureBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, 330, 200, 680, 420, Rgb(90, 90, 95));
  // The pipes from the wheels up to the gauges, and the tube of the float.
  for (int k = 1; k <= 4; ++k) {
    p.FillRect(GaugeX(k) - 8, kGaugeY, 16, kWheelY - kGaugeY, Rgb(150, 120, 70));
    DrawGaugeFace(p, GaugeX(k), kGaugeY, kGaugeRadius, kMarks[k - 1]);
  }
  p.FillRect(222, kFloatY - 26, 216, 52, Rgb(70, 70, 75));
  p.FillRect(228, kFloatY - 20, 204, 40, Rgb(170, 200, 215));
  p.FillRect(400, kFloatY - 24, 4, 48, Rgb(60, 170, 70));  // where it rides when the pressure is right
  p.FillRect(430, kFloatY - 8, 120, 16, Rgb(150, 120, 70));
  return p;
}

namespace {

// ---- The radio: three tuning disks of ten coloured steps, a pointer over
// each, buttons to turn a disk on or back, and the set's handle.

int DiskX(int k) { return 443 + 240 * (k - 1); }
constexpr int kDiskY = 320, kDiskRadius = 90;
constexpr int kTuneY = 455;
const uint32_t kStepColours[10] = {Rgb(240, 240, 240), Rgb(220, 50, 50), Rgb(245, 140, 40), Rgb(240, 220, 50),
                                   Rgb(120, 200, 60),  Rgb(40, 150, 70), Rgb(60, 200, 210), Rgb(50, 90, 220),
                                   Rgb(140, 70, 200),  Rgb(230, 90, 190)};

// Step i lies 36 i degrees clockwise from the top: a disk turned to 36 i
// shows it under the pointer.
void DrawDisk(Picture& p, int left, int top) {
  const float c = kDiskRadius;
  for (int y = 0; y < 2 * kDiskRadius; ++y)
    for (int x = 0; x < 2 * kDiskRadius; ++x) {
      const float dx = x + 0.5f - c, dy = y + 0.5f - c, r = std::hypot(dx, dy);
      if (r > c) continue;
      const int step = static_cast<int>(std::lround(ClockwiseFromUp(dx, dy) / 36)) % 10;
      p.At(left + x, top + y) = r < 30 ? Rgb(50, 45, 40) : r > c - 4 ? Rgb(30, 30, 30) : kStepColours[step];
    }
}

void DrawTuneButton(Picture& p, int left, int top, bool up) {
  Panel(p, left, top, 60, 44, Rgb(190, 180, 160));
  p.FillRect(left + 16, top + 19, 28, 6, Rgb(40, 40, 40));
  if (up) p.FillRect(left + 27, top + 8, 6, 28, Rgb(40, 40, 40));
}

void DrawHandle(Picture& p, int left, int top) {
  FillDisc(p, left + 40, top + 40, 38, Rgb(60, 50, 45));
  FillDisc(p, left + 40, top + 40, 30, Rgb(120, 100, 80));
  p.FillRect(left + 36, top + 6, 8, 34, Rgb(240, 220, 120));
}

}  // namespace

Picture RadioBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, 290, 180, 880, 340, Rgb(120, 80, 50));
  for (int k = 1; k <= 3; ++k) {
    FillDisc(p, DiskX(k), kDiskY, kDiskRadius + 8, Rgb(70, 45, 30));
    const float xs[3] = {DiskX(k) - 12.0f, DiskX(k) + 12.0f, float(DiskX(k))};
    const float ys[3] = {kDiskY - kDiskRadius - 20.0f, kDiskY - kDiskRadius - 20.0f, kDiskY - kDiskRadius + 6.0f};
    FillPolygon(p, xs, ys, 3, Rgb(250, 250, 250));
  }
  return p;
}

namespace {

// ---- The aligned rings: three about one centre, an arrow across them that
// is whole when they stand alike.

constexpr int kRingX = 683, kRingY = 360;
const float kRingInner[3] = {140, 80, 0}, kRingOuter[3] = {200, 140, 80};
const uint32_t kRingColours[3] = {Rgb(110, 100, 90), Rgb(150, 135, 115), Rgb(190, 175, 150)};

bool OnArrow(float dx, float dy) {
  if (std::fabs(dx) < 14 && dy > -150 && dy < 190) return true;
  // The head, pointing up.
  return dy <= -150 && dy > -195 && std::fabs(dx) < (dy + 195) * 0.8f;
}

void DrawRing(Picture& p, int left, int top, int ring) {
  const float outer = kRingOuter[ring];
  const int size = static_cast<int>(2 * outer);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = x + 0.5f - outer, dy = y + 0.5f - outer, r = std::hypot(dx, dy);
      if (r >= outer || r < kRingInner[ring]) continue;
      uint32_t colour = kRingColours[ring];
      if (r > outer - 4 || (ring < 2 && r < kRingInner[ring] + 3)) colour = Shade(colour, 0.6f);
      if (OnArrow(dx, dy)) colour = Rgb(235, 195, 60);
      p.At(left + x, top + y) = colour;
    }
}

// ---- The hint notes, drawn where the story's notes lie: centred 20
// pixels right of the board's left edge, so only their right half shows.

constexpr int kNoteWidth = 300, kNoteHeight = 180;
constexpr int kPaperLeft = 155, kPaperTop = 5, kPaperWidth = 140, kPaperHeight = 170;

bool WriteNote(const std::string& gameFolder, const std::string& file,
               const std::function<void(Picture&, int, int)>& content) {
  Picture p(kNoteWidth, kNoteHeight, 0);
  p.FillRect(kPaperLeft, kPaperTop, kPaperWidth, kPaperHeight, Rgb(235, 225, 190));
  OutlineRect(p, kPaperLeft, kPaperTop, kPaperWidth, kPaperHeight, 3, Rgb(170, 150, 110));
  content(p, kPaperLeft, kPaperTop);
  return WriteJpegWithMask(gameFolder + "/data/pics/" + file, p, true);
}

}  // namespace

Picture RingBackground() {
  Picture p = GalleryBoardBackground();
  FillDisc(p, kRingX, kRingY, 216, Rgb(60, 55, 50));
  const float xs[3] = {kRingX - 14.0f, kRingX + 14.0f, float(kRingX)};
  const float ys[3] = {kRingY - 236.0f, kRingY - 236.0f, kRingY - 212.0f};
  FillPolygon(p, xs, ys, 3, Rgb(235, 195, 60));
  return p;
}

bool WriteWingFHintNotes(const std::string& gameFolder) {
  // The monkeys: one, two, three, from the left.
  const bool monkeys = WriteNote(gameFolder, "monkeys_hint", [](Picture& p, int x, int y) {
    for (int n = 1; n <= 3; ++n) NumberDots(p, x + 70, y + 10 + 45 * n, n, Rgb(130, 85, 45));
  });
  // The valves: each gauge's mark.
  const bool pressure = WriteNote(gameFolder, "pressure_hint", [](Picture& p, int x, int y) {
    for (int k = 0; k < 4; ++k) DrawGaugeFace(p, x + 38 + 64 * (k % 2), y + 45 + 80 * (k / 2), 26, kMarks[k]);
  });
  // The radio: the three colours to tune, disk by disk.
  const bool radio = WriteNote(gameFolder, "calendar_hint", [](Picture& p, int x, int y) {
    const int steps[3] = {5, 7, 3};
    for (int k = 0; k < 3; ++k) {
      FillDisc(p, x + 70, y + 35 + 50 * k, 20, Rgb(40, 40, 40));
      FillDisc(p, x + 70, y + 35 + 50 * k, 17, kStepColours[steps[k]]);
    }
  });
  return monkeys && pressure && radio;
}

SAMPLE_BOARD(GalleryPicklock, "gallery_picklock") {
  BoardSheet sheet;
  sheet.background = PicklockBackground();
  for (int n = 1; n <= 5; ++n)
    sheet.pieces.push_back(MakePiece(
        Numbered("BAR%d", n), BarX(n), kBarY, kBarWidth, kBarHeight,
        [](Picture& p, int x, int y, int) { DrawBar(p, x, y); }, ClickAction("SHOW=picklock")));
  // The puzzle keeps the pick off the board's left edge while no bar is held.
  sheet.pieces.push_back(
      MakePiece("picklock", -43, 305, 160, 24, [](Picture& p, int x, int y, int) { DrawPick(p, x, y); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryPictureTurn, "gallery_pictureturn") {
  BoardSheet sheet;
  sheet.background = PictureTurnBackground();
  for (int n = 1; n <= 3; ++n)
    sheet.pieces.push_back(MakePiece(Numbered("PIC_%d", n), PictureX(n), kPictureY, 2 * kPictureRadius,
                                     2 * kPictureRadius,
                                     [n](Picture& p, int x, int y, int) { DrawPicturePiece(p, x, y, n); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryPlates, "gallery_plates") {
  BoardSheet sheet;
  sheet.background = PlatesBackground();
  const char* const names[3] = {"PLATE_GREEN", "PLATE_RED", "PLATE_BLUE"};
  for (int colour = 0; colour < 3; ++colour)
    sheet.pieces.push_back(MakePiece(names[colour], 136, 156, kPlateWidth, kPlateHeight,
                                     [colour](Picture& p, int x, int y, int) { DrawPlate(p, x, y, colour); }));
  sheet.pieces.push_back(
      MakePiece("STATIC_2", 325, 245, 620, 470, [](Picture& p, int x, int y, int) { DrawCupboardFront(p, x, y); }));
  // Its left edge at 30, as the puzzle keeps it while it draws aside.
  sheet.pieces.push_back(
      MakePiece("CLOTH", 310, 250, 560, 440, [](Picture& p, int x, int y, int) { DrawCurtain(p, x, y); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryPressure, "gallery_pressure") {
  BoardSheet sheet;
  sheet.background = PressureBackground();
  for (int k = 1; k <= 4; ++k)
    sheet.pieces.push_back(MakePiece(Numbered("WHEEL_%d", k), GaugeX(k), kWheelY, 150, 150,
                                     [](Picture& p, int x, int y, int) { DrawWheel(p, x, y); }));
  for (int k = 1; k <= 4; ++k)
    sheet.pieces.push_back(MakePiece(Numbered("ARROW_%d", k), GaugeX(k), kGaugeY, 14, 120,
                                     [](Picture& p, int x, int y, int) { DrawNeedle(p, x, y); }));
  sheet.pieces.push_back(MakePiece("FLOATER", 260, kFloatY, 36, 36, [](Picture& p, int x, int y, int) {
    FillDisc(p, x + 18, y + 18, 17, Rgb(200, 60, 40));
    FillDisc(p, x + 13, y + 13, 5, Rgb(250, 170, 150));
  }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryRadio, "gallery_radio") {
  BoardSheet sheet;
  sheet.background = RadioBackground();
  for (int k = 1; k <= 3; ++k)
    sheet.pieces.push_back(MakePiece(Numbered("DISK_%d", k), DiskX(k), kDiskY, 2 * kDiskRadius, 2 * kDiskRadius,
                                     [](Picture& p, int x, int y, int) { DrawDisk(p, x, y); }));
  sheet.pieces.push_back(
      MakePiece("HANDLE", 1043, 420, 80, 80, [](Picture& p, int x, int y, int) { DrawHandle(p, x, y); }));
  for (int k = 1; k <= 3; ++k) {
    sheet.pieces.push_back(MakePiece(Numbered("tune_%d_down", k), DiskX(k) - 45, kTuneY, 60, 44,
                                     [](Picture& p, int x, int y, int) { DrawTuneButton(p, x, y, false); }));
    sheet.pieces.push_back(MakePiece(Numbered("tune_%d_up", k), DiskX(k) + 45, kTuneY, 60, 44,
                                     [](Picture& p, int x, int y, int) { DrawTuneButton(p, x, y, true); }));
  }
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryRing, "gallery_ring") {
  BoardSheet sheet;
  sheet.background = RingBackground();
  // Outermost first: each inner ring lies over the ones around it.
  for (int ring = 0; ring < 3; ++ring) {
    const int size = static_cast<int>(2 * kRingOuter[ring]);
    sheet.pieces.push_back(MakePiece(Numbered("RING_%d", ring + 1), kRingX, kRingY, size, size,
                                     [ring](Picture& p, int x, int y, int) { DrawRing(p, x, y, ring); }));
  }
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

}  // namespace SampleGen
