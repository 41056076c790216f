// Wing I of the puzzle gallery: a gear that carries three stones to their
// places, pairs of stones to take away, a spider whose eight legs are set in
// a pose, a telescope panned to a ship, a television panel with three dials
// and weights hung in their bands. The two dragging boards, the tubes, the
// scroll and the fuse box's sparks are drawn in GalleryISceneryPictures.cpp.
// The wing's list and its sounds are here.
#include "sample/generator/GalleryIPictures.h"

#include <cmath>
#include <string>
#include <vector>

#include "sample/generator/Gallery.h"
#include "sample/generator/Generator.h"
#include "sample/generator/Tones.h"

namespace SampleGen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRadians = kPi / 180;

// ---- The stone gear -------------------------------------------------------

// The gear turns about (683, 350). A place lies 160 from the centre, below,
// left, above and right of it for positions 0 to 3; a carried stone rides
// 100 from the centre. The gear's red arm points at its position.
constexpr int kGearX = 683, kGearY = 350;
constexpr int kGearSize = 272, kStoneSize = 56;
const uint32_t kStoneColours[3] = {Rgb(240, 140, 40), Rgb(60, 180, 70), Rgb(60, 110, 230)};  // orange, green, blue
// Where each stone belongs: orange left (1), green below (0), blue right (3).
const int kStoneHome[3] = {1, 0, 3};
constexpr uint32_t kBrass = Rgb(200, 160, 70);

void PlacePoint(int place, float radius, float& x, float& y) {
  const float angle = -90.0f * place * kRadians;
  x = kGearX + radius * std::sin(angle);
  y = kGearY + radius * std::cos(angle);
}

void DrawGear(Picture& p, int left, int top) {
  const float cx = left + kGearSize / 2.0f, cy = top + kGearSize / 2.0f;
  for (int tooth = 0; tooth < 20; ++tooth) {
    const float a = tooth * 18 * kRadians, da = 4.5f * kRadians;
    const float xs[4] = {cx + 120 * std::cos(a - da), cx + 135 * std::cos(a - da * 0.6f),
                         cx + 135 * std::cos(a + da * 0.6f), cx + 120 * std::cos(a + da)};
    const float ys[4] = {cy + 120 * std::sin(a - da), cy + 135 * std::sin(a - da * 0.6f),
                         cy + 135 * std::sin(a + da * 0.6f), cy + 120 * std::sin(a + da)};
    FillPolygon(p, xs, ys, 4, Shade(kBrass, 0.8f));
  }
  FillDisc(p, cx, cy, 125, Shade(kBrass, 0.8f));
  FillDisc(p, cx, cy, 119, kBrass);
  FillRing(p, cx, cy, 104, 110, Shade(kBrass, 0.85f));
  // The arm, pointing down at angle 0.
  DrawLine(p, cx, cy + 22, cx, cy + 92, 16, Rgb(220, 40, 40));
}

void DrawStone(Picture& p, int left, int top, uint32_t colour) {
  const float c = kStoneSize / 2.0f;
  FillDisc(p, left + c, top + c, 27, Shade(colour, 0.7f));
  FillDisc(p, left + c, top + c, 24, colour);
  FillDisc(p, left + c - 8, top + c - 8, 6, Shade(colour, 1.3f));
}

Picture StoneSwapBackground() {
  Picture p = GalleryBoardBackground();
  FillDisc(p, kGearX, kGearY, 222, Rgb(40, 44, 48));
  FillDisc(p, kGearX, kGearY, 214, Rgb(70, 74, 80));
  for (int place = 0; place < 4; ++place) {
    float x, y;
    PlacePoint(place, 160, x, y);
    uint32_t ring = Rgb(150, 150, 150);
    for (int n = 0; n < 3; ++n)
      if (kStoneHome[n] == place) ring = kStoneColours[n];
    FillRing(p, x, y, 32, 38, ring);
  }
  return p;
}

Picture StoneSwapPreview() {
  Picture p = StoneSwapBackground();
  Picture gear(kGearSize, kGearSize, 0);
  DrawGear(gear, 0, 0);
  DrawOver(p, kGearX - kGearSize / 2, kGearY - kGearSize / 2, gear);
  const int startPlace[3] = {3, 2, 0};
  for (int n = 0; n < 3; ++n) {
    float x, y;
    PlacePoint(startPlace[n], 160, x, y);
    FillDisc(p, x, y, 27, kStoneColours[n]);
  }
  return p;
}

// ---- The stone pairs ------------------------------------------------------

// Seventeen pairs, each its colour and its number of dots; twelve of them
// are taken away by the board's INIT before play, five lie on the table.
constexpr int kPairs = 17, kShownPairs = 5;
uint32_t PairColour(int pair) {
  const uint32_t colours[5] = {Rgb(200, 80, 70), Rgb(80, 160, 200), Rgb(210, 190, 80), Rgb(120, 190, 100),
                               Rgb(180, 110, 200)};
  return colours[(pair - 1) % 5];
}
// The shown stones: pair, half, x, y.
struct ShownStone {
  int pair, half, x, y;
};
const ShownStone kShownStones[10] = {{1, 1, 443, 300}, {3, 2, 563, 300}, {2, 1, 683, 300}, {5, 1, 803, 300},
                                     {4, 2, 923, 300}, {4, 1, 443, 440}, {2, 2, 563, 440}, {5, 2, 683, 440},
                                     {1, 2, 803, 440}, {3, 1, 923, 440}};

void DrawPairStone(Picture& p, int left, int top, int pair) {
  FillEllipse(p, left + 2, top + 4, 60, 52, Shade(PairColour(pair), 0.55f));
  FillEllipse(p, left + 4, top + 6, 56, 46, PairColour(pair));
  NumberDots(p, left + 32, top + 29, (pair - 1) / 5 + 1, Rgb(40, 30, 30));
}

Picture StonesPairBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(363, 220, 640, 300, Rgb(90, 70, 50));
  p.FillRect(373, 230, 620, 280, Rgb(120, 95, 65));
  return p;
}

Picture StonesPairPreview() {
  Picture p = StonesPairBackground();
  for (const ShownStone& stone : kShownStones) DrawPairStone(p, stone.x - 32, stone.y - 30, stone.pair);
  return p;
}

// ---- The spider -----------------------------------------------------------

// Legs 1 to 4 on the right, from the back leg up; legs 5 to 8 on the left,
// also from the back. Each leg turns about its root on the body; its
// picture is twice its length, the leg drawn in the half on its side.
constexpr int kBodyX = 683, kBodyY = 380;
constexpr int kLegLength = 150, kLegThickness = 12;
int LegRootX(int i) { return i < 4 ? kBodyX + 40 : kBodyX - 40; }
int LegRootY(int i) { return kBodyY + 54 - 36 * (i % 4); }
const int kSpiderPose[8] = {-60, -30, 0, 30, 30, 30, -30, -30};
constexpr uint32_t kLegColour = Rgb(60, 45, 35);

void DrawLeg(Picture& p, int left, int top, bool right) {
  const float y = top + 8.0f;
  const float from = right ? left + kLegLength + 4.0f : left + 8.0f;
  const float to = right ? left + 2.0f * kLegLength - 8 : left + kLegLength - 4.0f;
  DrawLine(p, from, y, to, y, kLegThickness, kLegColour);
  DrawLine(p, from, y, to, y, kLegThickness - 6, Shade(kLegColour, 1.6f));
  const float joint = right ? left + kLegLength * 1.55f : left + kLegLength * 0.45f;
  FillDisc(p, joint, y, 7, Shade(kLegColour, 0.8f));
}

// The pose to reach, drawn faintly on the wall behind the spider.
Picture SpiderBackground() {
  Picture p = GalleryBoardBackground();
  FillDisc(p, kBodyX, kBodyY, 250, Rgb(34, 78, 78));
  for (int i = 0; i < 8; ++i) {
    const float a = kSpiderPose[i] * kRadians;
    const float dx = i < 4 ? std::cos(a) : -std::cos(a), dy = i < 4 ? -std::sin(a) : std::sin(a);
    DrawLine(p, LegRootX(i), LegRootY(i), LegRootX(i) + dx * (kLegLength - 8), LegRootY(i) + dy * (kLegLength - 8), 6,
             Rgb(90, 140, 130));
  }
  return p;
}

void DrawBody(Picture& p, int left, int top) {
  FillEllipse(p, left, top + 60, 110, 130, Rgb(50, 35, 30));
  FillEllipse(p, left + 6, top + 66, 98, 118, Rgb(90, 60, 45));
  FillEllipse(p, left + 20, top, 70, 70, Rgb(50, 35, 30));
  FillEllipse(p, left + 25, top + 5, 60, 60, Rgb(90, 60, 45));
  FillDisc(p, left + 44, top + 28, 5, Rgb(230, 60, 50));
  FillDisc(p, left + 66, top + 28, 5, Rgb(230, 60, 50));
}

Picture SpiderPreview() {
  Picture p = SpiderBackground();
  for (int i = 0; i < 8; ++i) {
    const float dx = i < 4 ? 1.0f : -1.0f;
    DrawLine(p, LegRootX(i), LegRootY(i), LegRootX(i) + dx * kLegLength, LegRootY(i), kLegThickness, kLegColour);
  }
  DrawBody(p, kBodyX - 55, kBodyY - 115);
  return p;
}

// ---- The telescope --------------------------------------------------------

// The view is the 640 by 480 close-up at the screen's top left; what lies
// around it is the wall again, drawn over the panned picture. The picture,
// 1920 by 640, starts at (600, 300); the ship comes into view once its
// centre is near (958, 367). Cut from the board's atlas, the picture has no
// own one, so nothing holds it at its edges: past them the view is dark.
constexpr int kWallWidth = 1920, kWallHeight = 640;
constexpr int kViewWidth = 640, kViewHeight = 480;
constexpr int kCoverHeight = 640;
constexpr int kWallStartX = 600, kWallStartY = 300;

// The buttons: released and pressed, by direction (up, down, right, left).
struct TelescopeButton {
  const char* released;
  const char* pressed;
  int x, y;
  float dx, dy;  // the arrow's direction
};
const TelescopeButton kTelescopeButtons[4] = {{"UU", "UP", 960, 300, 0, -1},
                                              {"DU", "DP", 960, 460, 0, 1},
                                              {"RU", "RP", 1040, 380, 1, 0},
                                              {"LU", "LP", 880, 380, -1, 0}};

void DrawPanorama(Picture& p, int left, int top) {
  FillGradient(p, left, top, kWallWidth, 380, Rgb(90, 140, 210), Rgb(190, 215, 235));
  FillGradient(p, left, top + 380, kWallWidth, kWallHeight - 380, Rgb(30, 80, 130), Rgb(15, 45, 80));
  // Islands along the horizon, and the ship far to the left.
  for (int i = 0; i < 6; ++i) FillEllipse(p, left + 500 + 230 * i, top + 350, 160, 60, Rgb(70, 100, 60));
  const int sx = left + 300, sy = top + 360;
  const float hullX[4] = {sx - 110.0f, sx + 110.0f, sx + 80.0f, sx - 80.0f};
  const float hullY[4] = {sy + 0.0f, sy + 0.0f, sy + 40.0f, sy + 40.0f};
  FillPolygon(p, hullX, hullY, 4, Rgb(120, 40, 30));
  p.FillRect(sx - 4, sy - 170, 8, 170, Rgb(80, 60, 40));
  const float sailX[3] = {sx + 6.0f, sx + 100.0f, sx + 6.0f}, sailY[3] = {sy - 165.0f, sy - 20.0f, sy - 20.0f};
  FillPolygon(p, sailX, sailY, 3, Rgb(245, 240, 225));
  const float flagX[3] = {sx - 4.0f, sx - 4.0f, sx - 44.0f}, flagY[3] = {sy - 170.0f, sy - 140.0f, sy - 155.0f};
  FillPolygon(p, flagX, flagY, 3, Rgb(230, 50, 40));
}

// The wall around the view: the board's background with a rim on the view.
void DrawCover(Picture& p, int left, int top, int x, int y, int w, int h) {
  static Picture wall = [] {
    Picture around = GalleryBoardBackground();
    around.FillRect(0, 0, kViewWidth + 14, kViewHeight + 14, Rgb(70, 55, 35));
    around.FillRect(0, 0, kViewWidth + 6, kViewHeight + 6, Rgb(150, 120, 70));
    return around;
  }();
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) p.At(left + i, top + j) = wall.At(x + i, y + j);
}

void DrawTelescopeButton(Picture& p, int left, int top, const TelescopeButton& button, bool pressed) {
  const float c = 35;
  FillDisc(p, left + c, top + c, 34, Rgb(40, 40, 46));
  FillDisc(p, left + c, top + c + (pressed ? 2 : 0), 29, pressed ? Rgb(90, 90, 100) : Rgb(170, 170, 180));
  const float ax = left + c + button.dx * 16, ay = top + c + button.dy * 16 + (pressed ? 2 : 0);
  const float px = -button.dy, py = button.dx;  // across the arrow
  const float xs[3] = {ax, ax - button.dx * 22 + px * 14, ax - button.dx * 22 - px * 14};
  const float ys[3] = {ay, ay - button.dy * 22 + py * 14, ay - button.dy * 22 - py * 14};
  FillPolygon(p, xs, ys, 3, pressed ? Rgb(255, 220, 90) : Rgb(60, 60, 70));
}

Picture TelescopeBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(0, 0, kViewWidth, kViewHeight, Rgb(12, 14, 20));
  return p;
}

Picture TelescopePreview() {
  Picture p = GalleryBoardBackground();
  Picture panorama(kWallWidth, kWallHeight, 0);
  DrawPanorama(panorama, 0, 0);
  const int left = kWallWidth / 2 - kWallStartX, top = kWallHeight / 2 - kWallStartY;
  for (int y = 0; y < kViewHeight; ++y)
    for (int x = 0; x < kViewWidth; ++x) p.At(x, y) = panorama.At(x + left, y + top);
  Picture cover(1366, 768, 0);
  DrawCover(cover, 0, 0, 0, 0, 1366, 768);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1366; ++x)
      if (x >= kViewWidth || y >= kViewHeight) p.At(x, y) = cover.At(x, y);
  for (const TelescopeButton& button : kTelescopeButtons)
    DrawTelescopeButton(p, button.x - 35, button.y - 35, button, false);
  return p;
}

// ---- The television panel -------------------------------------------------

// Three dials under the screen; the screen shows the signs: the dials'
// pointers down, right and left (180, 270 and 90 degrees).
constexpr int kDialY = 520, kDialSize = 84;
int DialX(int n) { return 563 + 120 * (n - 1); }
const int kDialSetting[3] = {180, 270, 90};

// A pointer at angle a (counterclockwise from up, as the dials turn).
void PointerEnd(float cx, float cy, float length, int angle, float& x, float& y) {
  x = cx - length * std::sin(angle * kRadians);
  y = cy - length * std::cos(angle * kRadians);
}

void DrawDial(Picture& p, int left, int top) {
  const float c = kDialSize / 2.0f;
  FillDisc(p, left + c, top + c, 41, Rgb(30, 30, 30));
  FillDisc(p, left + c, top + c, 37, Rgb(190, 185, 170));
  DrawLine(p, left + c, top + c, left + c, top + c - 30, 8, Rgb(40, 40, 40));
  FillDisc(p, left + c, top + c, 8, Rgb(40, 40, 40));
}

void DrawTelevision(Picture& p, int left, int top) {
  p.FillRect(left, top, 620, 460, Rgb(90, 60, 35));
  p.FillRect(left + 10, top + 10, 600, 440, Rgb(130, 90, 50));
  p.FillRect(left + 80, top + 30, 460, 290, Rgb(30, 30, 30));
  p.FillRect(left + 92, top + 42, 436, 266, Rgb(50, 70, 60));
  // The signs: three small dials as they must stand.
  for (int n = 0; n < 3; ++n) {
    const float cx = left + 190.0f + 120 * n, cy = top + 175.0f;
    FillDisc(p, cx, cy, 40, Rgb(170, 220, 180));
    FillDisc(p, cx, cy, 34, Rgb(50, 70, 60));
    float x, y;
    PointerEnd(cx, cy, 28, kDialSetting[n], x, y);
    DrawLine(p, cx, cy, x, y, 8, Rgb(170, 220, 180));
  }
  p.FillRect(left + 40, top + 350, 540, 4, Rgb(80, 55, 30));
}

Picture TVPanelBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(423, 560, 520, 40, Rgb(60, 45, 30));
  return p;
}

Picture TVPanelPreview() {
  Picture p = TVPanelBackground();
  DrawTelevision(p, 373, 100);
  for (int n = 1; n <= 3; ++n) DrawDial(p, DialX(n) - kDialSize / 2, kDialY - kDialSize / 2);
  return p;
}

// ---- The weights ----------------------------------------------------------

// Four rods; each weight hangs on a rope from above, its block 120 below the
// object's centre. The bands are marked on the rods in the weights' colours.
const char* const kWeightNames[4] = {"14", "23", "28", "31"};
const uint32_t kWeightColours[4] = {Rgb(210, 70, 60), Rgb(80, 180, 90), Rgb(70, 120, 220), Rgb(230, 200, 70)};
// Each weight's band, as the block's centre lies when the weight is in it.
const int kBandTop[4] = {20, 110, 110, 20}, kBandBottom[4] = {65, 170, 170, 65};
constexpr int kWeightWidth = 90, kWeightHeight = 300, kBlockDrop = 120;
int RodX(int n) { return 433 + 150 * n; }

void DrawWeight(Picture& p, int left, int top, int n) {
  p.FillRect(left + kWeightWidth / 2 - 3, top, 6, kWeightHeight - 62, Rgb(190, 170, 130));
  FillRing(p, left + kWeightWidth / 2.0f, top + kWeightHeight - 64.0f, 5, 10, Rgb(120, 120, 120));
  p.FillRect(left + 2, top + kWeightHeight - 58, kWeightWidth - 4, 56, Shade(kWeightColours[n], 0.6f));
  p.FillRect(left + 6, top + kWeightHeight - 54, kWeightWidth - 12, 48, kWeightColours[n]);
}

Picture WeightsBackground() {
  Picture p = GalleryBoardBackground();
  for (int n = 0; n < 4; ++n) {
    p.FillRect(RodX(n) - 52, 0, 104, 470, Rgb(25, 55, 55));
    p.FillRect(RodX(n) - 52, kBandTop[n] - 2, 8, kBandBottom[n] - kBandTop[n] + 4, kWeightColours[n]);
    p.FillRect(RodX(n) + 44, kBandTop[n] - 2, 8, kBandBottom[n] - kBandTop[n] + 4, kWeightColours[n]);
  }
  p.FillRect(360, 470, 646, 20, Rgb(90, 70, 50));
  return p;
}

Picture WeightsPreview() {
  Picture p = WeightsBackground();
  const int start[4] = {150, -35, -39, 10};
  for (int n = 0; n < 4; ++n) {
    Picture weight(kWeightWidth, kWeightHeight, 0);
    DrawWeight(weight, 0, 0, n);
    DrawOver(p, RodX(n) - kWeightWidth / 2, start[n] - kWeightHeight / 2, weight);
  }
  return p;
}

}  // namespace

SAMPLE_GALLERY_WING(WingI) {
  return {'I',
          {{"StoneSwap", StoneSwapPreview},
           {"StonesPair", StonesPairPreview},
           {"spider", SpiderPreview},
           {"telescope", TelescopePreview},
           {"tvpanel", TVPanelPreview},
           {"Trash", TrashPreview},
           {"Trash1", Trash1Preview},
           {"Weights", WeightsPreview},
           {"tubes", TubesPreview},
           {"VScroll", VScrollPreview},
           {"02_corridor_spark", SparkPreview}}};
}

SAMPLE_BOARD(GalleryStoneSwap, "gallery_stoneswap") {
  BoardSheet sheet;
  sheet.background = StoneSwapBackground();
  sheet.pieces.push_back(MakePiece("GEAR", kGearX, kGearY, kGearSize, kGearSize,
                                   [](Picture& p, int x, int y, int) { DrawGear(p, x, y); }));
  sheet.pieces.push_back(MakePiece("PIN", kGearX, kGearY, 40, 40, [](Picture& p, int x, int y, int) {
    FillDisc(p, x + 20, y + 20, 19, Rgb(50, 50, 56));
    FillDisc(p, x + 20, y + 20, 14, Rgb(150, 150, 160));
  }));
  const char* const names[3] = {"ORANGE", "GREEN", "BLUE"};
  const int startPlace[3] = {3, 2, 0};
  for (int n = 0; n < 3; ++n) {
    float x, y;
    PlacePoint(startPlace[n], 160, x, y);
    sheet.pieces.push_back(
        MakePiece(names[n], static_cast<int>(x), static_cast<int>(y), kStoneSize, kStoneSize,
                  [n](Picture& p, int left, int top, int) { DrawStone(p, left, top, kStoneColours[n]); }));
  }
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryStonesPair, "gallery_stonespair") {
  BoardSheet sheet;
  sheet.background = StonesPairBackground();
  auto stone = [](int pair) { return [pair](Picture& p, int x, int y, int) { DrawPairStone(p, x, y, pair); }; };
  for (const ShownStone& shown : kShownStones)
    sheet.pieces.push_back(
        MakePiece(Numbered("Stone_%d-%d", shown.pair, shown.half), shown.x, shown.y, 64, 60, stone(shown.pair)));
  // The pairs already gone, in two rows below the table; the INIT hides them.
  for (int pair = kShownPairs + 1; pair <= kPairs; ++pair)
    for (int half = 1; half <= 2; ++half)
      sheet.pieces.push_back(MakePiece(Numbered("Stone_%d-%d", pair, half), 243 + 80 * (pair - kShownPairs - 1),
                                       560 + 60 * (half - 1), 64, 60, stone(pair)));
  // A rasp on the table's edge: while it lies there the board can be skipped.
  sheet.pieces.push_back(MakePiece("NORASP", 1080, 520, 120, 30, [](Picture& p, int x, int y, int) {
    p.FillRect(x + 40, y + 8, 78, 14, Rgb(150, 150, 160));
    for (int i = 0; i < 12; ++i) p.FillRect(x + 44 + 6 * i, y + 8, 2, 14, Rgb(90, 90, 100));
    p.FillRect(x + 2, y + 6, 40, 18, Rgb(110, 70, 40));
  }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GallerySpider, "gallery_spider") {
  BoardSheet sheet;
  sheet.background = SpiderBackground();
  for (int i = 0; i < 8; ++i) {
    const bool right = i < 4;
    sheet.pieces.push_back(MakePiece(Numbered("LEG_%d", i + 1), LegRootX(i), LegRootY(i), 2 * kLegLength, 16,
                                     [right](Picture& p, int x, int y, int) { DrawLeg(p, x, y, right); }));
  }
  sheet.pieces.push_back(
      MakePiece("BODY", kBodyX, kBodyY - 20, 110, 190, [](Picture& p, int x, int y, int) { DrawBody(p, x, y); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryTelescope, "gallery_telescope") {
  BoardSheet sheet;
  sheet.background = TelescopeBackground();
  sheet.pieces.push_back(MakePiece("WALL", kWallStartX, kWallStartY, kWallWidth, kWallHeight,
                                   [](Picture& p, int x, int y, int) { DrawPanorama(p, x, y); }));
  // The wall over the panned picture, right of the view and below it.
  sheet.pieces.push_back(MakePiece(
      "COVER_RIGHT", (kViewWidth + 1366) / 2, kCoverHeight / 2, 1366 - kViewWidth, kCoverHeight,
      [](Picture& p, int x, int y, int) { DrawCover(p, x, y, kViewWidth, 0, 1366 - kViewWidth, kCoverHeight); }));
  sheet.pieces.push_back(MakePiece("COVER_BELOW", kViewWidth / 2, (kViewHeight + kCoverHeight) / 2, kViewWidth,
                                   kCoverHeight - kViewHeight, [](Picture& p, int x, int y, int) {
                                     DrawCover(p, x, y, 0, kViewHeight, kViewWidth, kCoverHeight - kViewHeight);
                                   }));
  for (const TelescopeButton& button : kTelescopeButtons) {
    const TelescopeButton* b = &button;
    sheet.pieces.push_back(MakePiece(button.released, button.x, button.y, 70, 70,
                                     [b](Picture& p, int x, int y, int) { DrawTelescopeButton(p, x, y, *b, false); }));
    sheet.pieces.push_back(MakePiece(button.pressed, button.x, button.y, 70, 70,
                                     [b](Picture& p, int x, int y, int) { DrawTelescopeButton(p, x, y, *b, true); }));
  }
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryTVPanel, "gallery_tvpanel") {
  BoardSheet sheet;
  sheet.background = TVPanelBackground();
  // The panel's front: the board takes clicks while it shows.
  sheet.pieces.push_back(
      MakePiece("CLOSED", 683, 330, 620, 460, [](Picture& p, int x, int y, int) { DrawTelevision(p, x, y); }));
  for (int n = 1; n <= 3; ++n)
    sheet.pieces.push_back(MakePiece(Numbered("DIAL_%d", n), DialX(n), kDialY, kDialSize, kDialSize,
                                     [](Picture& p, int x, int y, int) { DrawDial(p, x, y); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryWeights, "gallery_weights") {
  BoardSheet sheet;
  sheet.background = WeightsBackground();
  // "14" starts with its block low; the board sets the others' heights.
  for (int n = 0; n < 4; ++n)
    sheet.pieces.push_back(MakePiece(kWeightNames[n], RodX(n), n == 0 ? 150 : 0, kWeightWidth, kWeightHeight,
                                     [n](Picture& p, int x, int y, int) { DrawWeight(p, x, y, n); }));
  // The tag on weight 14's rod; hidden, the board can be skipped.
  sheet.pieces.push_back(MakePiece("T14", RodX(0), 520, 60, 36, [](Picture& p, int x, int y, int) {
    p.FillRect(x + 4, y + 4, 52, 28, Rgb(230, 220, 190));
    NumberDots(p, x + 30, y + 18, 1, kWeightColours[0]);
  }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

// The sounds of wing I's boards. The gear's click is wing G's, the spider's
// metal click wing B's and the stones' click wing C's; the wood's click and
// the gallery's chime are the hall's (GalleryPictures.cpp).
SAMPLE_GENERATOR(GalleryWingISounds) {
  return WriteTones(gameFolder, {
                                    {"stonegear_click", {-5, -12}, 0.04, 0.2},
                                    {"telescope", {-9, -4}, 0.06, 0.3},
                                    {"TVCLICK", {20}, 0.0, 0.08},
                                });
}

}  // namespace SampleGen
