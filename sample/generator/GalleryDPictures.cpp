// Wing D of the puzzle gallery: flower dials matched over three rounds, a
// fuse box, a gear train, drops of goo sorted to two sides, and fish pairs.
// Every level is our own and small: the fuse box wants three fuses moved,
// the gear train four gears, the goo twelve drops, the pond nine pairs.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "sample/generator/Gallery.h"
#include "sample/generator/Generator.h"
#include "sample/generator/Tones.h"

namespace SampleGen {
namespace {

constexpr float kPi = 3.14159265f;

// ---- The flower dials: 20 dials at the puzzle's fixed centres, a flower
// picture for each digit 0 to 9 and a pot.

int DialX(int index) { return 212 + 160 * (index % 5); }
int DialY(int index) { return 149 + 140 * (index / 5); }

const uint32_t kFlowerColours[10] = {Rgb(220, 40, 40),   Rgb(250, 140, 20), Rgb(250, 230, 40), Rgb(60, 190, 60),
                                     Rgb(70, 190, 240),  Rgb(50, 70, 220),  Rgb(150, 60, 210), Rgb(250, 120, 200),
                                     Rgb(245, 245, 245), Rgb(140, 80, 30)};
constexpr int kFlowerSize = 24;

void DrawFlower(Picture& p, int left, int top, int digit) {
  const float cx = left + kFlowerSize / 2.0f, cy = top + kFlowerSize / 2.0f;
  for (int petal = 0; petal < 5; ++petal) {
    const float a = petal * 2 * kPi / 5;
    FillDisc(p, cx + std::sin(a) * 6, cy - std::cos(a) * 6, 5.5f, kFlowerColours[digit]);
  }
  FillDisc(p, cx, cy, 3.5f, digit == 2 ? Rgb(150, 90, 20) : Rgb(250, 220, 60));
}

void DrawPot(Picture& p, int left, int top) {
  const float xs[4] = {float(left + 4), float(left + 36), float(left + 31), float(left + 9)};
  const float ys[4] = {float(top + 8), float(top + 8), float(top + 30), float(top + 30)};
  FillPolygon(p, xs, ys, 4, Rgb(190, 95, 50));
  p.FillRect(left + 1, top + 2, 38, 8, Rgb(160, 75, 40));
}

Picture FlowersBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, 120, 72, 824, 570, Rgb(95, 120, 70));
  for (int index = 0; index < 20; ++index) {
    FillDisc(p, DialX(index), DialY(index), 50, Rgb(70, 50, 30));
    FillDisc(p, DialX(index), DialY(index), 46, Rgb(175, 140, 95));
    FillDisc(p, DialX(index), DialY(index), 8, Rgb(120, 90, 60));
  }
  return p;
}

// ---- The fuse box: four columns of four sockets in a 640 x 480 close-up at
// the scene's top left, a lamp over every column. Fuses 70 pixels long: the
// sparks fly from 40 pixels either side of a socket's middle.

int FuseColumnX(int column) { return 270 + 90 * (column - 1); }
int FuseRowY(int row) { return 200 + 70 * (row - 1); }
constexpr int kFuseLampY = 122;
constexpr int kFuseWidth = 70, kFuseHeight = 22;

void DrawFuse(Picture& p, int left, int top) {
  p.FillRect(left + 10, top + 3, kFuseWidth - 20, kFuseHeight - 6, Rgb(225, 225, 205));
  p.FillRect(left + 12, top + 10, kFuseWidth - 24, 2, Rgb(150, 110, 60));
  for (int end : {left, left + kFuseWidth - 12}) {
    p.FillRect(end, top, 12, kFuseHeight, Rgb(170, 175, 185));
    p.FillRect(end + 2, top + 2, 8, kFuseHeight - 4, Rgb(205, 210, 220));
  }
}

void DrawLampCover(Picture& p, int left, int top) {
  FillDisc(p, left + 22, top + 22, 21, Rgb(40, 38, 34));
  FillDisc(p, left + 22, top + 22, 17, Rgb(75, 70, 60));
  FillDisc(p, left + 16, top + 16, 4, Rgb(105, 100, 90));
}

Picture FusesBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, 180, 74, 450, 396, Rgb(90, 95, 105));
  p.FillRect(200, 160, 410, 2, Rgb(60, 62, 70));
  for (int column = 1; column <= 4; ++column) {
    const int x = FuseColumnX(column);
    // The lamp, lit: its cover hides it while the column is wrong.
    FillDisc(p, x, kFuseLampY, 24, Rgb(60, 60, 60));
    FillDisc(p, x, kFuseLampY, 19, Rgb(255, 235, 120));
    FillDisc(p, x - 5, kFuseLampY - 5, 6, Rgb(255, 250, 215));
    // The wanted number under the lamp, in dots: 2, 2, 1, 3.
    NumberDots(p, x, kFuseLampY + 34, column == 3 ? 1 : column == 4 ? 3 : 2, Rgb(230, 200, 90));
    for (int row = 1; row <= 4; ++row) {
      const int y = FuseRowY(row);
      p.FillRect(x - 38, y - 14, 76, 28, Rgb(55, 57, 64));
      for (int clip : {x - 33, x + 25}) p.FillRect(clip, y - 9, 8, 18, Rgb(185, 150, 80));
    }
  }
  return p;
}

// ---- The gear train: the red gear drives, the green gear at the end of the
// chain; three rods between them, 80 pixels apart, take the three big
// gears. The thirteen other rods stand far apart from everything.

constexpr int kRedX = 260, kGreenX = 580, kTrainY = 360;
// Rods ROD_1 to ROD_12 and ROD_14 to ROD_17, in that order.
const int kRods[16][2] = {{760, 160}, {340, 360}, {880, 160},  {420, 360}, {500, 360}, {1000, 160},
                          {760, 300}, {880, 300}, {1000, 300}, {760, 440}, {880, 440}, {1000, 440},
                          {300, 560}, {440, 560}, {580, 560},  {720, 580}};

void DrawGear(Picture& p, int left, int top, float outer, int teeth, uint32_t colour) {
  const float cx = left + outer, cy = top + outer, body = outer - 7;
  for (int tooth = 0; tooth < teeth; ++tooth) {
    const float a = tooth * 2 * kPi / teeth, half = kPi / teeth * 0.5f;
    const float xs[4] = {cx + std::cos(a - half) * body, cx + std::cos(a - half * 0.6f) * (outer - 0.5f),
                         cx + std::cos(a + half * 0.6f) * (outer - 0.5f), cx + std::cos(a + half) * body};
    const float ys[4] = {cy + std::sin(a - half) * body, cy + std::sin(a - half * 0.6f) * (outer - 0.5f),
                         cy + std::sin(a + half * 0.6f) * (outer - 0.5f), cy + std::sin(a + half) * body};
    FillPolygon(p, xs, ys, 4, colour);
  }
  FillDisc(p, cx, cy, body + 0.5f, colour);
  FillRing(p, cx, cy, body - 5, body - 2, Shade(colour, 0.7f));
  for (int hole = 0; hole < 4; ++hole) {
    const float a = hole * kPi / 2 + kPi / 4;
    FillDisc(p, cx + std::cos(a) * body * 0.5f, cy + std::sin(a) * body * 0.5f, body * 0.18f, Shade(colour, 0.55f));
  }
  FillDisc(p, cx, cy, 9, Shade(colour, 1.25f));
}

void DrawRod(Picture& p, int left, int top) {
  FillDisc(p, left + 8, top + 8, 7.5f, Rgb(45, 40, 35));
  FillDisc(p, left + 6, top + 6, 3, Rgb(150, 140, 125));
}

void DrawMessage(Picture& p, int left, int top) {
  FillDisc(p, left + 32, top + 32, 31, Rgb(250, 245, 225));
  FillDisc(p, left + 32, top + 32, 27, Rgb(40, 130, 60));
  for (int ray = 0; ray < 5; ++ray) {
    const float a = ray * 2 * kPi / 5 - kPi / 2;
    DrawLine(p, left + 32, top + 32, left + 32 + std::cos(a) * 22, top + 32 + std::sin(a) * 22, 7, Rgb(250, 220, 90));
  }
  FillDisc(p, left + 32, top + 32, 7, Rgb(250, 220, 90));
}

Picture GearsBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, 196, 96, 880, 546, Rgb(120, 100, 75));
  // Grooves from the red gear along the rods of the chain to the green one.
  p.FillRect(kRedX, kTrainY - 3, kGreenX - kRedX, 6, Rgb(95, 78, 58));
  return p;
}

// ---- The goo: slots 1 to 6 on the blue side right of x = 225, slots 7 to
// 12 in the orange channel left of it; the drops start in a tray.

int GooSlotX(int n) { return n <= 6 ? 300 + 90 * ((n - 1) % 2) : 198; }
int GooSlotY(int n) { return n <= 6 ? 150 + 120 * ((n - 1) / 2) : 110 + 70 * (n - 7); }
// Drop n's place in the tray, the two colours mixed.
const int kTrayPlace[12] = {0, 5, 10, 3, 8, 1, 6, 11, 2, 7, 4, 9};
int GooTrayX(int n) { return 620 + 110 * (kTrayPlace[n - 1] % 4); }
int GooTrayY(int n) { return 170 + 120 * (kTrayPlace[n - 1] / 4); }
constexpr int kDropSize = 40;
const uint32_t kBlueGoo = Rgb(60, 120, 230), kOrangeGoo = Rgb(240, 140, 40);

void DrawDrop(Picture& p, int left, int top, int n) {
  const float cx = left + 20, cy = top + 21;
  const uint32_t colour = n <= 6 ? kBlueGoo : kOrangeGoo;
  FillDisc(p, cx, cy, 17, Shade(colour, 0.7f));
  FillDisc(p, cx, cy, 15, colour);
  if (n == 7) {
    // Either side will do: half of each colour.
    for (int y = top; y < top + kDropSize; ++y)
      for (int x = left + 20; x < left + kDropSize; ++x)
        if (p.At(x, y) == kOrangeGoo) p.At(x, y) = kBlueGoo;
    FillRing(p, cx, cy, 15, 17, Rgb(250, 250, 250));
  }
  FillDisc(p, cx - 6, cy - 6, 4, Shade(colour, 1.4f));
}

Picture GooBackground() {
  Picture p = GalleryBoardBackground();
  // The channel on the left, the basin on the right, the line between them.
  p.FillRect(171, 76, 54, 426, Rgb(150, 95, 45));
  p.FillRect(225, 76, 230, 426, Rgb(50, 80, 140));
  p.FillRect(223, 76, 4, 426, Rgb(240, 240, 240));
  for (int n = 1; n <= 12; ++n) FillRing(p, GooSlotX(n), GooSlotY(n), 17, 21, Rgb(230, 230, 210));
  Panel(p, 560, 110, 460, 360, Rgb(140, 110, 70));
  return p;
}

// ---- The pond: nine pairs of fish, each fish with its shadow, on a grid of
// six by three places, the pairs spread over it.

struct FishLook {
  uint32_t body;
  int stripes;
};
const FishLook kFishLooks[9] = {{Rgb(250, 140, 30), 0}, {Rgb(60, 110, 230), 1},  {Rgb(70, 190, 80), 2},
                                {Rgb(160, 80, 200), 0}, {Rgb(240, 220, 60), 2},  {Rgb(220, 50, 50), 1},
                                {Rgb(40, 180, 180), 2}, {Rgb(250, 140, 190), 1}, {Rgb(170, 170, 170), 0}};
// Place 0 to 17 of each pair's first and second fish.
const int kFishPlaces[9][2] = {{0, 10}, {7, 3}, {14, 5}, {1, 16}, {8, 12}, {2, 17}, {13, 4}, {6, 11}, {15, 9}};
int FishX(int place) { return 260 + 170 * (place % 6); }
int FishY(int place) { return 170 + 170 * (place / 6) + (place % 2) * 30; }
constexpr int kFishWidth = 70, kFishHeight = 36;

void DrawFish(Picture& p, int left, int top, const FishLook& look) {
  const float tx[3] = {float(left), float(left + 16), float(left)};
  const float ty[3] = {float(top + 4), float(top + 18), float(top + 32)};
  FillPolygon(p, tx, ty, 3, Shade(look.body, 0.75f));
  FillEllipse(p, left + 12, top + 3, 56, 30, look.body);
  for (int s = 0; s < look.stripes; ++s) p.FillRect(left + 30 + 10 * s, top + 6, 4, 24, Shade(look.body, 0.6f));
  FillDisc(p, left + 56, top + 14, 4, Rgb(250, 250, 250));
  FillDisc(p, left + 57, top + 14, 2, Rgb(20, 20, 20));
}

Picture HooksPairBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(180, 88, 1006, 560, Rgb(60, 110, 80));
  p.FillRect(190, 98, 986, 540, Rgb(40, 100, 150));
  // Ripples between the fish.
  for (int ripple = 0; ripple < 5; ++ripple)
    FillRing(p, 345 + 170 * ripple, 255 + 85 * (ripple % 3), 14, 16, Rgb(70, 130, 175));
  return p;
}

}  // namespace

SAMPLE_GALLERY_WING(WingD) {
  return {'D',
          {{"flowers", FlowersBackground},
           {"fuses", FusesBackground},
           {"gears", GearsBackground},
           {"Goo", GooBackground},
           {"HooksPair", HooksPairBackground}}};
}

SAMPLE_BOARD(GalleryFlowers, "gallery_flowers") {
  BoardSheet sheet;
  sheet.background = FlowersBackground();
  // The puzzle hides every flower and the pot and draws them on the dials.
  for (int digit = 0; digit < 10; ++digit)
    sheet.pieces.push_back(MakePiece(Numbered("FLOWER_%d", digit + 1), DialX(digit), DialY(digit), kFlowerSize,
                                     kFlowerSize,
                                     [digit](Picture& p, int x, int y, int) { DrawFlower(p, x, y, digit); }));
  sheet.pieces.push_back(
      MakePiece("POT", DialX(0), DialY(0), 40, 32, [](Picture& p, int x, int y, int) { DrawPot(p, x, y); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryFuses, "gallery_fuses") {
  BoardSheet sheet;
  sheet.background = FusesBackground();
  auto fuse = [](Picture& p, int x, int y, int) { DrawFuse(p, x, y); };
  for (int row = 1; row <= 4; ++row)
    for (int column = 1; column <= 4; ++column)
      sheet.pieces.push_back(MakePiece(Numbered("STATIC_%d_%d", row, column), FuseColumnX(column), FuseRowY(row),
                                       kFuseWidth, kFuseHeight, fuse));
  for (int column = 1; column <= 4; ++column)
    sheet.pieces.push_back(MakePiece(Numbered("Lamp_1_%d", column), FuseColumnX(column), kFuseLampY, 44, 44,
                                     [](Picture& p, int x, int y, int) { DrawLampCover(p, x, y); }));
  sheet.pieces.push_back(MakePiece("CURSOR_FUSE", FuseColumnX(1), FuseRowY(1), kFuseWidth, kFuseHeight, fuse));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryGears, "gallery_gears") {
  BoardSheet sheet;
  sheet.background = GearsBackground();
  int rod = 0;
  for (int n = 1; n <= 17; ++n) {
    if (n == 13) continue;
    sheet.pieces.push_back(MakePiece(Numbered("ROD_%d", n), kRods[rod][0], kRods[rod][1], 16, 16,
                                     [](Picture& p, int x, int y, int) { DrawRod(p, x, y); }));
    ++rod;
  }
  auto gear = [](float outer, int teeth, uint32_t colour) {
    return [=](Picture& p, int x, int y, int) { DrawGear(p, x, y, outer, teeth, colour); };
  };
  sheet.pieces.push_back(MakePiece("GEAR_RED", kRedX, kTrainY, 88, 88, gear(44, 12, Rgb(200, 50, 40))));
  sheet.pieces.push_back(MakePiece("GEAR_GREEN", kGreenX, kTrainY, 88, 88, gear(44, 12, Rgb(60, 170, 70))));
  // The loose gears: the puzzle puts them on rods of its own choosing.
  for (int n = 1; n <= 3; ++n)
    sheet.pieces.push_back(MakePiece(Numbered("GEAR_BIG_%d", n), 683, 384, 88, 88, gear(44, 12, Rgb(200, 160, 70))));
  for (int n = 1; n <= 4; ++n)
    sheet.pieces.push_back(MakePiece(Numbered("GEAR_SMALL_%d", n), 683, 384, 52, 52, gear(26, 8, Rgb(175, 180, 190))));
  sheet.pieces.push_back(MakePiece("STATIC", 480, 130, 200, 36, [](Picture& p, int x, int y, int) {
    Panel(p, x, y, 200, 36, Rgb(200, 170, 90));
    for (int bolt : {x + 14, x + 186}) FillDisc(p, bolt, y + 18, 5, Rgb(120, 95, 50));
  }));
  sheet.pieces.push_back(MakePiece("PANEL", 683, 384, 32, 32,
                                   [](Picture& p, int x, int y, int) { p.FillRect(x, y, 32, 32, Rgb(60, 50, 40)); }));
  sheet.pieces.push_back(
      MakePiece("MESSAGE_PART", kGreenX, kTrainY, 64, 64, [](Picture& p, int x, int y, int) { DrawMessage(p, x, y); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryGoo, "gallery_goo") {
  BoardSheet sheet;
  sheet.background = GooBackground();
  // The slots first: the drops lie over them.
  for (int n = 1; n <= 12; ++n)
    sheet.pieces.push_back(
        MakePiece(Numbered("STATIC_T%d", n), GooSlotX(n), GooSlotY(n), kDropSize, kDropSize,
                  [](Picture& p, int x, int y, int) { FillDisc(p, x + 20, y + 20, 19, Rgb(255, 255, 255)); }));
  for (int n = 1; n <= 12; ++n)
    sheet.pieces.push_back(MakePiece(Numbered("F%d", n), GooTrayX(n), GooTrayY(n), kDropSize, kDropSize,
                                     [n](Picture& p, int x, int y, int) { DrawDrop(p, x, y, n); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryHooksPair, "gallery_hookspair") {
  BoardSheet sheet;
  sheet.background = HooksPairBackground();
  // The description writes the fish as the story data does, "Fish_1-1";
  // each shadow goes before its fish, under it.
  for (int pair = 1; pair <= 9; ++pair)
    for (int member = 1; member <= 2; ++member) {
      const int place = kFishPlaces[pair - 1][member - 1];
      const std::string fish = Numbered("Fish_%d-%d", pair, member);
      sheet.pieces.push_back(MakePiece(
          fish + "_Shadow", FishX(place) + 6, FishY(place) + 10, kFishWidth, kFishHeight,
          [](Picture& p, int x, int y, int) { FillEllipse(p, x + 6, y + 4, 60, 28, Argb(110, 10, 30, 50)); }));
      const FishLook look = kFishLooks[pair - 1];
      sheet.pieces.push_back(MakePiece(fish, FishX(place), FishY(place), kFishWidth, kFishHeight,
                                       [look](Picture& p, int x, int y, int) { DrawFish(p, x, y, look); }));
    }
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

// The wing's sounds: a flower's pluck and a gear's clack; the fuse's crackle,
// the goo's slide and the fish's click are the gallery's (GalleryPictures.cpp).
SAMPLE_GENERATOR(GalleryWingDSounds) {
  return WriteTones(gameFolder, {
                                    {"FLOWER", {9, 16}, 0.05, 0.25},
                                    {"GEAR", {-12, -9}, 0.04, 0.18},
                                });
}

}  // namespace SampleGen
