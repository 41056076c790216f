// Wing A of the puzzle gallery, its last three boards: bricks in a frame
// with a chute, steel plates that drop into their slots, and an insect on a
// leaf whose legs are set as their shadow shows.
#include <cmath>
#include <string>

#include "sample/generator/Gallery.h"
#include "sample/generator/GalleryA.h"

namespace SampleGen {

namespace {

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

}  // namespace

static Picture BricksBackground() {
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
  sheet.scene = "gallery_bricks";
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

static Picture Bricks1Background() {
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
  sheet.scene = "gallery_bricks1";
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

static Picture BugBackground() {
  Picture p = GalleryBoardBackground();
  FillEllipse(p, kLeafX - 340, kLeafY - 210, 680, 420, Rgb(35, 60, 45));
  return p;
}

SAMPLE_BOARD(GalleryBug, "gallery_bug") {
  BoardSheet sheet;
  sheet.scene = "gallery_bug";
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
Picture BugTile() {
  return SheetPicture(GalleryBug(), [](const std::string& name) { return name != "_solved"; });
}

}  // namespace SampleGen
