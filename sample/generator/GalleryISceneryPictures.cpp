// Wing I of the puzzle gallery, its boards that leave the goal to the scene:
// rubbish dragged about a round rug into a bin, things on a forest floor
// dragged into a chalk circle (both boards' scripts light their lamps), a
// rack of tubes passed with the help button, a tall scroll the board keeps
// scrolled to its end, and an open fuse box that sparks. The wing's list
// is in GalleryIPictures.cpp.
#include <cmath>
#include <string>

#include "sample/generator/Gallery.h"
#include "sample/generator/GalleryIPictures.h"

namespace SampleGen {
namespace {

// The lamp, which no dragging board may take.
SheetPiece FixedLamp() {
  SheetPiece lamp = GallerySolvedLamp();
  lamp.properties = "disabled=\"1\"";
  return lamp;
}

// ---- Rubbish about the rug --------------------------------------------------

// The board keeps a dragged centre within 205 of (275, 275): the rug. The
// bin, whose mouth the scene's script watches, stands on it.
constexpr int kRugX = 275, kRugY = 275;
constexpr int kBinX = 385, kBinY = 375;

Picture TrashBackground() {
  Picture p = GalleryBoardBackground();
  FillDisc(p, kRugX, kRugY, 232, Rgb(90, 50, 40));
  FillDisc(p, kRugX, kRugY, 224, Rgb(150, 90, 60));
  FillRing(p, kRugX, kRugY, 180, 190, Rgb(200, 150, 90));
  FillDisc(p, kBinX, kBinY, 52, Rgb(40, 40, 44));
  FillDisc(p, kBinX, kBinY, 44, Rgb(15, 15, 18));
  FillRing(p, kBinX, kBinY, 44, 48, Rgb(120, 120, 130));
  return p;
}

void DrawCan(Picture& p, int x, int y) {
  p.FillRect(x + 4, y + 2, 32, 52, Rgb(160, 30, 30));
  p.FillRect(x + 4, y + 2, 32, 6, Rgb(200, 200, 210));
  p.FillRect(x + 4, y + 48, 32, 6, Rgb(200, 200, 210));
  p.FillRect(x + 10, y + 18, 20, 16, Rgb(240, 230, 220));
}
void DrawPaper(Picture& p, int x, int y) {
  const float xs[5] = {x + 4.0f, x + 30.0f, x + 48.0f, x + 40.0f, x + 8.0f};
  const float ys[5] = {y + 8.0f, y + 2.0f, y + 14.0f, y + 38.0f, y + 34.0f};
  FillPolygon(p, xs, ys, 5, Rgb(230, 225, 200));
  DrawLine(p, x + 14, y + 16, x + 36, y + 26, 3, Rgb(170, 165, 150));
}
void DrawBottle(Picture& p, int x, int y) {
  p.FillRect(x + 11, y + 2, 8, 18, Rgb(40, 120, 60));
  FillEllipse(p, x + 3, y + 16, 24, 52, Rgb(40, 140, 70));
  FillEllipse(p, x + 8, y + 24, 6, 30, Rgb(120, 210, 140));
}

Picture TrashPieces(Picture p) {
  DrawCan(p, 160, 162);
  DrawPaper(p, 205, 380);
  DrawBottle(p, 315, 115);
  return p;
}

// ---- The forest floor ---------------------------------------------------------

// A 640 by 480 close-up at the screen's top left; the board draws a dragged
// thing clipped to it. The chalk circle and the log stay where they are.
constexpr int kCircleX = 200, kCircleY = 320, kCircleSize = 130;

Picture Trash1Background() {
  Picture p = GalleryBoardBackground();
  p.FillRect(0, 0, 652, 492, Rgb(60, 45, 30));
  FillGradient(p, 0, 0, 640, 480, Rgb(70, 95, 50), Rgb(95, 80, 45));
  for (int i = 0; i < 40; ++i)
    FillDisc(p, static_cast<float>((i * 151) % 620 + 10), static_cast<float>((i * 97) % 460 + 10), 4,
             Rgb(110, 120, 60));
  return p;
}

void DrawChalkCircle(Picture& p, int x, int y) {
  FillRing(p, x + kCircleSize / 2.0f, y + kCircleSize / 2.0f, 52, 62, Rgb(235, 235, 225));
}
void DrawLog(Picture& p, int x, int y) {
  p.FillRect(x + 30, y + 8, 180, 54, Rgb(110, 75, 45));
  for (int i = 0; i < 5; ++i) p.FillRect(x + 40 + 34 * i, y + 14 + (i % 2) * 20, 24, 4, Rgb(80, 55, 30));
  FillEllipse(p, x + 4, y + 8, 54, 54, Rgb(150, 110, 70));
  FillRing(p, x + 31.0f, y + 35.0f, 10, 14, Rgb(110, 75, 45));
  FillEllipse(p, x + 196, y + 8, 40, 54, Rgb(90, 60, 35));
}
void DrawAcorn(Picture& p, int x, int y) {
  FillEllipse(p, x + 6, y + 14, 28, 30, Rgb(170, 110, 50));
  FillEllipse(p, x + 2, y + 6, 36, 18, Rgb(100, 70, 40));
  p.FillRect(x + 18, y + 1, 4, 8, Rgb(80, 55, 30));
}
void DrawLeaf(Picture& p, int x, int y) {
  FillEllipse(p, x + 4, y + 6, 52, 28, Rgb(200, 120, 40));
  DrawLine(p, x + 8, y + 20, x + 52, y + 20, 3, Rgb(140, 80, 30));
}
void DrawPebble(Picture& p, int x, int y) {
  FillEllipse(p, x + 2, y + 4, 40, 28, Rgb(150, 150, 155));
  FillEllipse(p, x + 10, y + 8, 14, 8, Rgb(200, 200, 205));
}

// ---- The tubes ----------------------------------------------------------------

const uint32_t kLiquids[4] = {Rgb(200, 60, 60), Rgb(60, 170, 80), Rgb(70, 110, 220), Rgb(220, 190, 60)};
int TubeX(int n) { return 503 + 120 * n; }

void DrawTube(Picture& p, int x, int y, int n) {
  p.FillRect(x + 2, y, 36, 230, Rgb(200, 215, 225));
  p.FillRect(x + 6, y, 28, 224, Rgb(120, 140, 150));
  p.FillRect(x + 6, y + 80 + 30 * n, 28, 144 - 30 * n, kLiquids[n]);
  FillEllipse(p, x + 2, y + 210, 36, 20, Rgb(200, 215, 225));
  FillEllipse(p, x + 6, y + 210, 28, 14, kLiquids[n]);
}

Picture TubesBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(453, 470, 520, 24, Rgb(110, 80, 50));
  p.FillRect(453, 250, 520, 16, Rgb(110, 80, 50));
  for (int n = 0; n < 4; ++n) p.FillRect(TubeX(n) - 26, 260, 52, 8, Rgb(70, 50, 30));
  return p;
}

// ---- The scroll -----------------------------------------------------------------

// A scene 1568 pixels high, shown from 800 down: the gallery's wall with its
// lamp lies in the lower part, where the scroll ends in its seal.
constexpr int kScrolled = 800, kTallHeight = 768 + kScrolled;
constexpr int kSealX = 683, kSealY = kScrolled + 400;

Picture VScrollBackground() {
  Picture p(1366, kTallHeight);
  FillGradient(p, 0, 0, 1366, kScrolled, Shade(kBoardWallColour, 0.7f), kBoardWallColour);
  const Picture board = GalleryBoardBackground();
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1366; ++x) p.At(x, kScrolled + y) = board.pixels[size_t(y) * 1366 + x];
  // The parchment from far above down to its roller.
  p.FillRect(493, 120, 380, kScrolled + 520, Rgb(225, 205, 160));
  p.FillRect(503, 120, 360, kScrolled + 520, Rgb(240, 225, 185));
  for (int line = 0; line * 28 + 160 < kScrolled + 560; ++line)
    if (line % 6 != 5) p.FillRect(533, 160 + 28 * line, 300 - (line * 37) % 90, 6, Rgb(120, 100, 80));
  p.FillRect(463, kScrolled + 628, 440, 30, Rgb(120, 80, 45));
  FillDisc(p, 463, kScrolled + 643, 18, Rgb(90, 60, 35));
  FillDisc(p, 903, kScrolled + 643, 18, Rgb(90, 60, 35));
  return p;
}

void DrawSeal(Picture& p, int x, int y) {
  FillDisc(p, x + 50.0f, y + 50.0f, 48, Rgb(150, 30, 30));
  FillDisc(p, x + 50.0f, y + 50.0f, 38, Rgb(190, 45, 40));
  FillRing(p, x + 50.0f, y + 50.0f, 24, 28, Rgb(150, 30, 30));
}
void DrawRibbon(Picture& p, int x, int y) {
  const float xs[4] = {x + 6.0f, x + 54.0f, x + 44.0f, x + 16.0f};
  const float ys[4] = {y + 2.0f, y + 2.0f, y + 78.0f, y + 78.0f};
  FillPolygon(p, xs, ys, 4, Rgb(40, 90, 200));
}

// ---- The fuse box --------------------------------------------------------------

// The box stands open about the socket at (790, 235) that the sparks leave;
// its door, swung open to the left, closes it, and the closed box opens.
constexpr int kBoxX = 790, kBoxY = 260, kBoxWidth = 260, kBoxHeight = 320;

Picture SparkBackground() {
  Picture p = GalleryBoardBackground();
  const int left = kBoxX - kBoxWidth / 2, top = kBoxY - kBoxHeight / 2;
  p.FillRect(left, top, kBoxWidth, kBoxHeight, Rgb(90, 95, 100));
  p.FillRect(left + 12, top + 12, kBoxWidth - 24, kBoxHeight - 24, Rgb(30, 32, 36));
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const int x = left + 50 + 80 * column, y = top + 60 + 80 * row;
      p.FillRect(x - 18, y - 10, 36, 20, Rgb(150, 150, 140));
      if (!(row == 1 && column == 1)) p.FillRect(x - 12, y - 6, 24, 12, Rgb(220, 200, 120));
    }
  // The empty socket, scorched.
  FillDisc(p, kBoxX, 235, 20, Rgb(20, 18, 16));
  p.FillRect(kBoxX - 18, 225, 36, 20, Rgb(60, 55, 50));
  return p;
}

void DrawOpenDoor(Picture& p, int x, int y) {
  p.FillRect(x, y, 70, kBoxHeight, Rgb(70, 75, 80));
  p.FillRect(x + 8, y + 8, 54, kBoxHeight - 16, Rgb(120, 125, 130));
}
void DrawClosedBox(Picture& p, int x, int y) {
  p.FillRect(x, y, kBoxWidth, kBoxHeight, Rgb(70, 75, 80));
  p.FillRect(x + 10, y + 10, kBoxWidth - 20, kBoxHeight - 20, Rgb(120, 125, 130));
  const float xs[3] = {x + 130.0f, x + 150.0f, x + 118.0f}, ys[3] = {y + 100.0f, y + 140.0f, y + 180.0f};
  FillPolygon(p, xs, ys, 3, Rgb(240, 200, 40));
  FillDisc(p, x + 230.0f, y + 160.0f, 8, Rgb(40, 40, 40));
}

}  // namespace

Picture TrashPreview() { return TrashPieces(TrashBackground()); }

Picture Trash1Preview() {
  Picture p = Trash1Background();
  DrawChalkCircle(p, kCircleX - kCircleSize / 2, kCircleY - kCircleSize / 2);
  DrawLog(p, 340, 325);
  DrawAcorn(p, 500, 117);
  return p;
}

Picture TubesPreview() {
  Picture p = TubesBackground();
  for (int n = 0; n < 4; ++n) DrawTube(p, TubeX(n) - 20, 240, n);
  return p;
}

Picture VScrollPreview() {
  const Picture tall = VScrollBackground();
  Picture p(1366, 768);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1366; ++x) p.At(x, y) = tall.pixels[size_t(kScrolled + y) * 1366 + x];
  DrawSeal(p, kSealX - 50, kSealY - kScrolled - 50);
  return p;
}

Picture SparkPreview() {
  Picture p = SparkBackground();
  DrawOpenDoor(p, kBoxX - kBoxWidth / 2 - 70, kBoxY - kBoxHeight / 2);
  return p;
}

SAMPLE_BOARD(GalleryTrash, "gallery_trash") {
  BoardSheet sheet;
  sheet.background = TrashBackground();
  sheet.pieces.push_back(MakePiece("can", 180, 190, 40, 56, [](Picture& p, int x, int y, int) { DrawCan(p, x, y); }));
  sheet.pieces.push_back(
      MakePiece("paper", 230, 400, 52, 40, [](Picture& p, int x, int y, int) { DrawPaper(p, x, y); }));
  sheet.pieces.push_back(
      MakePiece("bottle", 330, 150, 30, 70, [](Picture& p, int x, int y, int) { DrawBottle(p, x, y); }));
  sheet.pieces.push_back(FixedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryTrash1, "gallery_trash1") {
  BoardSheet sheet;
  sheet.background = Trash1Background();
  sheet.pieces.push_back(MakePiece("CIRCLE_3", kCircleX, kCircleY, kCircleSize, kCircleSize,
                                   [](Picture& p, int x, int y, int) { DrawChalkCircle(p, x, y); }));
  sheet.pieces.push_back(MakePiece("LOG", 460, 360, 240, 70, [](Picture& p, int x, int y, int) { DrawLog(p, x, y); }));
  sheet.pieces.push_back(
      MakePiece("acorn", 520, 140, 40, 46, [](Picture& p, int x, int y, int) { DrawAcorn(p, x, y); }));
  sheet.pieces.push_back(MakePiece("leaf", 330, 110, 60, 40, [](Picture& p, int x, int y, int) { DrawLeaf(p, x, y); }));
  sheet.pieces.push_back(
      MakePiece("pebble", 110, 140, 44, 36, [](Picture& p, int x, int y, int) { DrawPebble(p, x, y); }));
  sheet.pieces.push_back(FixedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryTubes, "gallery_tubes") {
  BoardSheet sheet;
  sheet.background = TubesBackground();
  for (int n = 0; n < 4; ++n)
    sheet.pieces.push_back(MakePiece("TUBE_" + std::to_string(n + 1), TubeX(n), 355, 40, 230,
                                     [n](Picture& p, int x, int y, int) { DrawTube(p, x, y, n); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryVScroll, "gallery_vscroll") {
  BoardSheet sheet;
  sheet.background = VScrollBackground();
  // Clicked where the scrolled board shows it, the seal lets its ribbon down.
  sheet.pieces.push_back(MakePiece(
      "seal", kSealX, kSealY, 100, 100, [](Picture& p, int x, int y, int) { DrawSeal(p, x, y); },
      ClickAction("SHOWNOW=ribbon")));
  sheet.pieces.push_back(
      MakePiece("ribbon", kSealX, kSealY + 90, 60, 80, [](Picture& p, int x, int y, int) { DrawRibbon(p, x, y); }));
  SheetPiece lamp = GallerySolvedLamp();
  lamp.y += kScrolled;
  sheet.pieces.push_back(lamp);
  return sheet;
}

SAMPLE_BOARD(GallerySpark, "gallery_02_corridor_spark") {
  BoardSheet sheet;
  sheet.background = SparkBackground();
  sheet.pieces.push_back(MakePiece(
      "door_open", kBoxX - kBoxWidth / 2 - 35, kBoxY, 70, kBoxHeight,
      [](Picture& p, int x, int y, int) { DrawOpenDoor(p, x, y); },
      ClickAction("SHOWNOW=STATIC_FuseBoxe_Closed HIDENOW=door_open")));
  sheet.pieces.push_back(MakePiece(
      "STATIC_FuseBoxe_Closed", kBoxX, kBoxY, kBoxWidth, kBoxHeight,
      [](Picture& p, int x, int y, int) { DrawClosedBox(p, x, y); },
      ClickAction("HIDENOW=STATIC_FuseBoxe_Closed SHOWNOW=door_open")));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

}  // namespace SampleGen
