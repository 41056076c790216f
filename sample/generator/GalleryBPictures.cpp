// Wing B of the puzzle gallery: a key led along a chain, a chain that is
// drawn back up, a coin box and a sliding knob lock, colour spiders on their
// web, a stained glass window and a computer's code panel. Each board is a
// small level of our own laid out on the coordinates its puzzle fixes.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sample/generator/BoardSheet.h"
#include "sample/generator/Drawing.h"
#include "sample/generator/Gallery.h"
#include "sample/generator/Generator.h"
#include "sample/generator/Tones.h"

namespace SampleGen {

namespace {

// A piece drawn whole into a clear picture of its own size, so that nothing
// spills into a neighbour's frame of the atlas, then copied in without its
// clear pixels.
SheetPiece DrawnPiece(const std::string& name, int x, int y, int width, int height,
                      std::function<void(Picture& piece)> draw, const std::string& script = std::string()) {
  return MakePiece(
      name, x, y, width, height,
      [width, height, draw](Picture& atlas, int left, int top, int) {
        Picture piece(width, height, 0x00000000u);
        draw(piece);
        DrawOver(atlas, left, top, piece);
      },
      script);
}

// ---- The key along the chain -------------------------------------------

// The chain's links as the puzzle walks them from its start at (113, 36).
constexpr int kChainLinks[][2] = {
    {0, 468},  {45, 10},   {90, 52},   {135, 10},  {180, 250}, {135, 10}, {90, 120}, {135, 10}, {180, 48},
    {225, 10}, {270, 115}, {225, 10},  {180, 48},  {135, 10},  {90, 182}, {45, 10},  {0, 115},  {45, 10},
    {90, 53},  {135, 10},  {180, 180}, {225, 10},  {270, 280}, {225, 10}, {180, 50}, {135, 10}, {90, 347},
    {45, 10},  {0, 314},   {-45, 10},  {-90, 180}, {-45, 10},  {0, 52},   {45, 10},  {90, 182}, {45, 10},
    {0, 52},   {-45, 10},  {-90, 248}, {-45, 10},  {0, 60},
};
constexpr int kChainStartX = 113, kChainStartY = 36;
const uint32_t kSteel = Rgb(95, 100, 112), kSteelLight = Rgb(170, 175, 185), kBrass = Rgb(214, 176, 70);

// The corners of the path, each cut to whole pixels as the puzzle does.
std::vector<std::pair<int, int>> ChainCorners() {
  std::vector<std::pair<int, int>> corners{{kChainStartX, kChainStartY}};
  for (const auto& link : kChainLinks) {
    const double a = link[0] * 3.14159265358979323846 / 180;
    const auto& last = corners.back();
    corners.emplace_back(static_cast<int>(last.first + std::cos(a) * link[1]),
                         static_cast<int>(last.second + std::sin(a) * link[1]));
  }
  return corners;
}

Picture ChainBackground() {
  Picture p = GalleryBoardBackground();
  // A board of dark wood under the chain.
  p.FillRect(30, 66, 600, 400, Rgb(60, 44, 32));
  OutlineRect(p, 30, 66, 600, 400, 4, Rgb(40, 28, 20));
  const std::vector<std::pair<int, int>> corners = ChainCorners();
  for (size_t i = 1; i < corners.size(); ++i)
    DrawLine(p, corners[i - 1].first, corners[i - 1].second, corners[i].first, corners[i].second, 9, kSteel);
  // Links along the way: a light stud every 12 pixels.
  float carried = 0;
  for (size_t i = 1; i < corners.size(); ++i) {
    const float x0 = corners[i - 1].first, y0 = corners[i - 1].second;
    const float dx = corners[i].first - x0, dy = corners[i].second - y0, length = std::hypot(dx, dy);
    for (float t = carried; t < length; t += 12)
      FillDisc(p, x0 + dx * t / length, y0 + dy * t / length, 2.5f, kSteelLight);
    carried = std::fmod(carried - length, 12.0f);
    if (carried < 0) carried += 12;
  }
  // The ring the key hangs on at the start, the lock plate at the end.
  FillRing(p, kChainStartX, kChainStartY, 11, 16, kSteelLight);
  const auto& end = corners.back();
  FillDisc(p, end.first + 18, end.second, 20, Shade(kBrass, 0.7f));
  FillDisc(p, end.first + 18, end.second, 16, kBrass);
  FillDisc(p, end.first + 18, end.second - 4, 5, Rgb(30, 20, 10));
  p.FillRect(end.first + 16, end.second - 2, 5, 12, Rgb(30, 20, 10));
  return p;
}

// A key pointing right: its bow on the left, the bit at the right end.
void DrawKey(Picture& p, uint32_t metal, uint32_t edge) {
  FillDisc(p, 11, 12, 10, edge);
  FillDisc(p, 11, 12, 8, metal);
  FillDisc(p, 11, 12, 3, 0x00000000u);
  p.FillRect(19, 9, 26, 6, edge);
  p.FillRect(20, 10, 25, 4, metal);
  p.FillRect(36, 14, 4, 7, metal);
  p.FillRect(42, 14, 4, 9, metal);
}

}  // namespace

SAMPLE_BOARD(GalleryChain, "gallery_chain") {
  BoardSheet sheet;
  sheet.background = ChainBackground();
  sheet.pieces = {
      // The key's shadow turns a little behind the key itself.
      DrawnPiece("KEY_BOTTOM", kChainStartX, kChainStartY, 48, 24,
                 [](Picture& p) { DrawKey(p, Argb(255, 40, 30, 20), Argb(255, 40, 30, 20)); }),
      DrawnPiece("KEY_TOP", kChainStartX, kChainStartY, 48, 24,
                 [](Picture& p) { DrawKey(p, Rgb(240, 200, 80), Rgb(150, 110, 30)); }),
      GallerySolvedLamp(),
  };
  return sheet;
}

namespace {

// ---- The chain held up -------------------------------------------------

// The chain hangs in a shaft in the middle of the wall; held up, its hook
// shows at the top, let down it reaches the floor.
constexpr int kShaftX = 683, kShaftWidth = 90;
constexpr int kChainLength = 400, kChainLetDownY = 700;
const uint32_t kShaftColour = Rgb(22, 30, 34);

Picture ChainMoveBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(kShaftX - kShaftWidth / 2, 0, kShaftWidth, 650, kShaftColour);
  OutlineRect(p, kShaftX - kShaftWidth / 2 - 6, -6, kShaftWidth + 12, 662, 6, Rgb(90, 80, 70));
  // A winch beside the shaft.
  FillDisc(p, kShaftX + 120, 120, 40, Rgb(120, 90, 60));
  FillDisc(p, kShaftX + 120, 120, 12, Rgb(60, 45, 30));
  return p;
}

// Links round a light core that runs the chain's whole length, so that any
// point down its middle shows the core.
void DrawChain(Picture& p) {
  const int cx = p.width / 2;
  for (int y = 0; y < kChainLength - 40; y += 20) FillRing(p, cx, y + 10, 6, 11, kSteel);
  p.FillRect(cx - 3, 0, 6, kChainLength - 40, kSteelLight);
  // The hook at its end, in brass.
  p.FillRect(cx - 4, kChainLength - 44, 8, 14, kBrass);
  FillRing(p, cx, kChainLength - 18, 7, 15, kBrass);
  p.FillRect(cx - 16, kChainLength - 24, 10, 24, 0x00000000u);
}

}  // namespace

SAMPLE_BOARD(GalleryChainMove, "gallery_chainmove") {
  BoardSheet sheet;
  sheet.background = ChainMoveBackground();
  // Clicked, the chain drops to where the description puts it; the puzzle
  // draws it back up.
  sheet.pieces = {
      DrawnPiece("CHAIN", kShaftX, kChainLetDownY, 40, kChainLength, DrawChain, ClickAction("DY=0")),
      GallerySolvedLamp(),
  };
  return sheet;
}

namespace {

// ---- The coin box ------------------------------------------------------

// The coin's way, by the coin's centre: the corridors of the mask, 24
// pixels wide; the box's channels are drawn wider by the coin's radius.
struct Corridor {
  int x1, y1, x2, y2;  // a straight stretch of the coin's centre
};
const Corridor kCoinCorridors[] = {
    {450, 430, 360, 430},
    {360, 430, 360, 345},
    {360, 345, 275, 345},
    {275, 345, 275, 262},
    // Dead ends.
    {410, 430, 410, 300},
    {320, 345, 320, 262},
    {275, 345, 275, 440},
};
constexpr int kCoinHalfWidth = 12, kCoinRadius = 16;
// The mask covers the box.
constexpr int kBoxLeft = 216, kBoxTop = 224, kBoxWidth = 288, kBoxHeight = 256;

void FillCorridor(Picture& p, const Corridor& c, int half, int shiftX, int shiftY, uint32_t argb) {
  const int left = std::min(c.x1, c.x2) - half, top = std::min(c.y1, c.y2) - half;
  p.FillRect(left + shiftX, top + shiftY, std::abs(c.x2 - c.x1) + 2 * half, std::abs(c.y2 - c.y1) + 2 * half, argb);
}

Picture CoinBoxBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(kBoxLeft - 20, kBoxTop - 20, kBoxWidth + 40, kBoxHeight + 40, Rgb(80, 55, 35));
  p.FillRect(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight, Rgb(120, 85, 50));
  for (const Corridor& c : kCoinCorridors) FillCorridor(p, c, kCoinHalfWidth + kCoinRadius + 2, 0, 0, Rgb(50, 35, 25));
  // The slot the coin drops into, at the top of its channel.
  p.FillRect(275 - 24, 258, 48, 8, Rgb(10, 8, 6));
  return p;
}

void DrawCoinMask(Picture& p) {
  for (const Corridor& c : kCoinCorridors) FillCorridor(p, c, kCoinHalfWidth, -kBoxLeft, -kBoxTop, Rgb(255, 255, 255));
}

void DrawCoin(Picture& p) {
  FillDisc(p, 16, 16, 16, Rgb(170, 130, 40));
  FillDisc(p, 16, 16, 13, Rgb(235, 195, 80));
  FillDisc(p, 16, 16, 6, Rgb(200, 160, 60));
}

}  // namespace

SAMPLE_BOARD(GalleryCoinBox, "gallery_coinbox") {
  BoardSheet sheet;
  sheet.background = CoinBoxBackground();
  sheet.pieces = {
      DrawnPiece("path", kBoxLeft + kBoxWidth / 2, kBoxTop + kBoxHeight / 2, kBoxWidth, kBoxHeight, DrawCoinMask),
      DrawnPiece("coin", 450, 430, 2 * kCoinRadius, 2 * kCoinRadius, DrawCoin),
      GallerySolvedLamp(),
  };
  // The coin slides on the mask's exact edges.
  sheet.quality = 100;
  return sheet;
}

namespace {

// ---- The sliding knob lock ---------------------------------------------

// The slot, by the knob's pin, 20 pixels wide; the knob's centre lies 20
// right of and 10 below its pin.
const Corridor kSlot[] = {
    {330, 350, 470, 350}, {470, 350, 470, 395}, {470, 395, 390, 395}, {390, 395, 390, 436}, {390, 436, 460, 436},
};
constexpr int kSlotHalfWidth = 10;
constexpr int kPlateLeft = 300, kPlateTop = 320, kPlateWidth = 192, kPlateHeight = 144;
const uint32_t kSlotColour = Rgb(28, 20, 16);

Picture FishOpenBackground() {
  Picture p = GalleryBoardBackground();
  // A fish-shaped brass plate around the slot.
  FillEllipse(p, kPlateLeft - 40, kPlateTop - 30, kPlateWidth + 80, kPlateHeight + 60, Rgb(150, 115, 50));
  FillEllipse(p, kPlateLeft - 30, kPlateTop - 20, kPlateWidth + 60, kPlateHeight + 40, Rgb(200, 160, 70));
  const float tailX[3] = {kPlateLeft + kPlateWidth + 30.0f, kPlateLeft + kPlateWidth + 130.0f,
                          kPlateLeft + kPlateWidth + 130.0f};
  const float tailY[3] = {kPlateTop + kPlateHeight / 2.0f, kPlateTop - 10.0f, kPlateTop + kPlateHeight + 10.0f};
  FillPolygon(p, tailX, tailY, 3, Rgb(200, 160, 70));
  FillDisc(p, kPlateLeft + 22, kPlateTop + 95, 12, Rgb(40, 30, 20));  // its eye
  // The lock's end, where the pin opens it.
  FillRing(p, 447, 436, 12, 16, Rgb(90, 60, 20));
  return p;
}

void DrawSlot(Picture& p) {
  for (const Corridor& c : kSlot) FillCorridor(p, c, kSlotHalfWidth, -kPlateLeft, -kPlateTop, kSlotColour);
}

// The knob: a wooden handle with the pin at its upper left.
void DrawKnob(Picture& p) {
  FillEllipse(p, 10, 8, 52, 36, Rgb(90, 55, 30));
  FillEllipse(p, 13, 11, 46, 30, Rgb(150, 95, 50));
  FillDisc(p, 35 - 20, 25 - 10, 7, Rgb(60, 60, 66));
  FillDisc(p, 35 - 20, 25 - 10, 4, Rgb(180, 180, 190));
}

}  // namespace

SAMPLE_BOARD(GalleryFishOpen, "gallery_fishopen") {
  BoardSheet sheet;
  sheet.background = FishOpenBackground();
  sheet.pieces = {
      DrawnPiece("path", kPlateLeft + kPlateWidth / 2, kPlateTop + kPlateHeight / 2, kPlateWidth, kPlateHeight,
                 DrawSlot),
      DrawnPiece("knob", 350, 360, 70, 50, DrawKnob),
      GallerySolvedLamp(),
  };
  sheet.quality = 100;
  return sheet;
}

namespace {

constexpr float kPi = 3.14159265358979323846f;

// ---- Colour spiders ----------------------------------------------------

// The places on a ring, each in the direction of its angle from the web's
// centre; the lines the spiders walk join them.
constexpr int kWebX = 683, kWebY = 370, kWebRadius = 205;
constexpr int kPlaceAngles[8] = {270, 0, 45, 90, 135, 180, 225, 315};
constexpr int kWebLines[][2] = {{0, 3}, {0, 5}, {0, 7}, {1, 4}, {1, 6}, {2, 3}, {2, 6}, {3, 4}, {4, 7}, {5, 7}};
// Where each spider starts: the scramble the puzzle makes.
constexpr int kStartPlaceOfSpider[8] = {0, 6, 3, 5, 1, 7, 2, 4};
const uint32_t kSpiderColours[8] = {Rgb(150, 150, 150), Rgb(220, 60, 50),  Rgb(235, 140, 40), Rgb(230, 210, 60),
                                    Rgb(70, 180, 70),   Rgb(60, 190, 200), Rgb(70, 100, 220), Rgb(170, 80, 200)};
const uint32_t kSilk = Rgb(200, 205, 210);

int PlaceX(int place) {
  return kWebX + static_cast<int>(std::round(kWebRadius * std::cos(kPlaceAngles[place] * kPi / 180)));
}
int PlaceY(int place) {
  return kWebY + static_cast<int>(std::round(kWebRadius * std::sin(kPlaceAngles[place] * kPi / 180)));
}

Picture ColorSpidersBackground() {
  Picture p = GalleryBoardBackground();
  // A faint web behind, the walking lines over it.
  for (int ring = 1; ring <= 3; ++ring)
    for (int k = 0; k < 8; ++k) {
      const float a0 = k * kPi / 4, a1 = (k + 1) * kPi / 4, r = kWebRadius * ring / 3.5f;
      DrawLine(p, kWebX + r * std::cos(a0), kWebY + r * std::sin(a0), kWebX + r * std::cos(a1),
               kWebY + r * std::sin(a1), 1.5f, Shade(kSilk, 0.45f));
    }
  for (int k = 0; k < 8; ++k)
    DrawLine(p, kWebX, kWebY, kWebX + kWebRadius * std::cos(k * kPi / 4), kWebY + kWebRadius * std::sin(k * kPi / 4),
             1.5f, Shade(kSilk, 0.45f));
  for (const auto& line : kWebLines)
    DrawLine(p, PlaceX(line[0]), PlaceY(line[0]), PlaceX(line[1]), PlaceY(line[1]), 4, kSilk);
  // The places' colours, for the tile; the markers lie over them.
  for (int place = 0; place < 8; ++place) FillDisc(p, PlaceX(place), PlaceY(place), 30, kSpiderColours[place]);
  return p;
}

void DrawPlaceMarker(Picture& p, int spider) {
  FillDisc(p, 36, 36, 35, Shade(kSpiderColours[spider], 0.5f));
  FillDisc(p, 36, 36, 29, Rgb(35, 40, 45));
  FillRing(p, 36, 36, 22, 25, Shade(kSpiderColours[spider], 0.8f));
}

void DrawHighlight(Picture& p, int spider) { FillRing(p, 42, 42, 35, 42, Shade(kSpiderColours[spider], 1.3f)); }

// A spider facing right: eight legs, a round body and a smaller head.
void DrawSpider(Picture& p, int spider) {
  const uint32_t colour = kSpiderColours[spider], dark = Shade(colour, 0.5f), legs = Shade(colour, 0.85f);
  for (int side : {-1, 1})
    for (int leg = 0; leg < 4; ++leg) {
      const float baseX = 24 + leg * 5.0f, kneeX = 14 + leg * 11.0f, footX = 6 + leg * 14.0f;
      DrawLine(p, baseX, 30, kneeX, 30 + side * 16.0f, 3.5f, legs);
      DrawLine(p, kneeX, 30 + side * 16.0f, footX, 30 + side * 27.0f, 3.5f, legs);
    }
  FillEllipse(p, 8, 17, 32, 26, dark);
  FillEllipse(p, 10, 19, 28, 22, colour);
  FillDisc(p, 45, 30, 9, dark);
  FillDisc(p, 45, 30, 7, colour);
  FillDisc(p, 49, 27, 2, Rgb(20, 20, 20));
  FillDisc(p, 49, 33, 2, Rgb(20, 20, 20));
}

}  // namespace

SAMPLE_BOARD(GalleryColorSpiders, "gallery_colorspiders") {
  BoardSheet sheet;
  sheet.background = ColorSpidersBackground();
  // Markers, then highlights over them, then the spiders on top.
  for (int place = 0; place < 8; ++place)
    sheet.pieces.push_back(DrawnPiece("B" + std::to_string(place), PlaceX(place), PlaceY(place), 72, 72,
                                      [place](Picture& p) { DrawPlaceMarker(p, place); }));
  for (int place = 0; place < 8; ++place)
    sheet.pieces.push_back(DrawnPiece("F" + std::to_string(place), PlaceX(place), PlaceY(place), 84, 84,
                                      [place](Picture& p) { DrawHighlight(p, place); }));
  for (int spider = 1; spider < 8; ++spider) {
    const int place = kStartPlaceOfSpider[spider];
    sheet.pieces.push_back(DrawnPiece("S" + std::to_string(spider), PlaceX(place), PlaceY(place), 60, 60,
                                      [spider](Picture& p) { DrawSpider(p, spider); }));
  }
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

namespace {

// ---- The stained glass window ------------------------------------------

// Where the panes sit: laid out so that the leads joining the panes that
// must differ never cross; 3 and 10, nobody's neighbours, in the corners.
struct PanePlace {
  int pane, x, y;
};
constexpr PanePlace kPanes[] = {
    {1, 440, 130},  {2, 613, 220},  {3, 925, 560},  {4, 915, 389},  {5, 494, 347},  {6, 827, 130},
    {7, 753, 372},  {8, 794, 467},  {9, 704, 277},  {10, 560, 600}, {11, 716, 521}, {12, 668, 413},
    {13, 820, 279}, {14, 609, 322}, {15, 440, 466}, {16, 703, 183}, {17, 520, 234}, {18, 767, 601},
};
// Each pair of panes that must differ, once.
constexpr int kLeads[][2] = {{1, 2},   {1, 5},   {1, 6},   {1, 15},  {1, 16},  {1, 17}, {2, 5},  {2, 14},
                             {2, 16},  {4, 6},   {4, 8},   {4, 13},  {4, 18},  {5, 14}, {5, 15}, {6, 13},
                             {7, 8},   {8, 11},  {8, 12},  {8, 13},  {8, 15},  {8, 18}, {9, 13}, {9, 16},
                             {11, 18}, {13, 15}, {13, 16}, {14, 15}, {14, 16}, {15, 18}};
constexpr int kPaneRadius = 28;
constexpr int kWindowLeft = 380, kWindowTop = 76, kWindowWidth = 608, kWindowHeight = 592;
const uint32_t kLead = Rgb(45, 45, 50);

PanePlace PaneAt(int pane) {
  for (const PanePlace& place : kPanes)
    if (place.pane == pane) return place;
  return {pane, 0, 0};
}

Picture ColorSwapBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(kWindowLeft, kWindowTop, kWindowWidth, kWindowHeight, Rgb(20, 26, 48));
  for (const auto& lead : kLeads) {
    const PanePlace a = PaneAt(lead[0]), b = PaneAt(lead[1]);
    DrawLine(p, a.x, a.y, b.x, b.y, 7, kLead);
  }
  // The panes' places, for the tile; the board draws the panes over them.
  for (const PanePlace& place : kPanes) FillDisc(p, place.x, place.y, kPaneRadius, Rgb(150, 150, 160));
  return p;
}

// A pane of clear glass, lighter toward its upper left: the board tints it.
void DrawPane(Picture& p) {
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const float dx = x + 0.5f - 30, dy = y + 0.5f - 30;
      if (dx * dx + dy * dy > kPaneRadius * kPaneRadius) continue;
      const int v = 255 - static_cast<int>((dx + dy + 40) * 0.6f);
      p.At(x, y) = Rgb(v, v, v);
    }
}

// The window's stone frame and a lead rim round every pane; clear between.
void DrawWindowFrame(Picture& p) {
  OutlineRect(p, 0, 0, kWindowWidth, kWindowHeight, 14, Rgb(120, 110, 95));
  OutlineRect(p, 10, 10, kWindowWidth - 20, kWindowHeight - 20, 4, Rgb(80, 72, 60));
  for (const PanePlace& place : kPanes)
    FillRing(p, place.x - kWindowLeft, place.y - kWindowTop, kPaneRadius - 2, kPaneRadius + 4, kLead);
}

}  // namespace

SAMPLE_BOARD(GalleryColorSwap, "gallery_colorswap") {
  BoardSheet sheet;
  sheet.background = ColorSwapBackground();
  for (const PanePlace& place : kPanes)
    sheet.pieces.push_back(DrawnPiece(std::to_string(place.pane), place.x, place.y, 60, 60, DrawPane));
  sheet.pieces.push_back(DrawnPiece("GLASS", kWindowLeft + kWindowWidth / 2, kWindowTop + kWindowHeight / 2,
                                    kWindowWidth, kWindowHeight, DrawWindowFrame));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

namespace {

// ---- The computer ------------------------------------------------------

// The monitor's screen, where the puzzle fills its table of digits from
// (70, 70) on, and the keypad to its right.
constexpr int kScreenLeft = 48, kScreenTop = 46, kScreenWidth = 544, kScreenHeight = 402;
constexpr int kScreenX = kScreenLeft + kScreenWidth / 2, kScreenY = kScreenTop + kScreenHeight / 2;
constexpr int kKeySize = 64;
const uint32_t kScreenOff = Rgb(12, 22, 16), kDigitGreen = Rgb(90, 240, 120);
const char* const kKeypad = "123456789R0E";

int KeyX(int index) { return 760 + 80 * (index % 3); }
int KeyY(int index) { return 200 + 80 * (index / 3); }

void DrawKeypadKey(Picture& p, int x, int y, char key, bool lit) {
  const uint32_t face = key == 'R' ? Rgb(170, 60, 50) : key == 'E' ? Rgb(60, 150, 70) : Rgb(150, 150, 158);
  p.FillRect(x, y, kKeySize, kKeySize, Shade(face, 0.55f));
  p.FillRect(x + 3, y + 3, kKeySize - 6, kKeySize - 8, lit ? Shade(face, 1.45f) : face);
  const uint32_t mark = lit ? Rgb(255, 255, 255) : Rgb(30, 30, 34);
  if (key == 'R') {
    DrawLine(p, x + 20, y + 20, x + 44, y + 44, 6, mark);
    DrawLine(p, x + 44, y + 20, x + 20, y + 44, 6, mark);
  } else if (key == 'E') {
    DrawLine(p, x + 16, y + 33, x + 28, y + 45, 6, mark);
    DrawLine(p, x + 28, y + 45, x + 48, y + 19, 6, mark);
  } else {
    DrawSevenSegments(p, x + 22, y + 16, 20, 32, key - '0', 4, mark);
  }
}

Picture ComputerBackground() {
  Picture p = GalleryBoardBackground();
  // The monitor's case and its dark screen.
  p.FillRect(kScreenLeft - 30, kScreenTop - 30, kScreenWidth + 60, kScreenHeight + 60, Rgb(190, 185, 170));
  p.FillRect(kScreenLeft - 24, kScreenTop - 24, kScreenWidth + 48, kScreenHeight + 48, Rgb(160, 155, 140));
  p.FillRect(kScreenLeft, kScreenTop, kScreenWidth, kScreenHeight, kScreenOff);
  p.FillRect(kScreenX - 60, kScreenTop + kScreenHeight + 30, 120, 40, Rgb(150, 145, 130));
  p.FillRect(kScreenX - 140, kScreenTop + kScreenHeight + 70, 280, 16, Rgb(130, 125, 112));
  // The keypad's case and its keys at rest.
  p.FillRect(KeyX(0) - 52, KeyY(0) - 52, 3 * 80 + 24, 4 * 80 + 24, Rgb(70, 72, 80));
  for (int index = 0; index < 12; ++index)
    DrawKeypadKey(p, KeyX(index) - kKeySize / 2, KeyY(index) - kKeySize / 2, kKeypad[index], false);
  return p;
}

// The padlock before the entry.
void DrawBadge(Picture& p) {
  FillRing(p, 24, 18, 8, 13, kDigitGreen);
  p.FillRect(8, 18, 32, 24, kDigitGreen);
  FillDisc(p, 24, 28, 4, kScreenOff);
  p.FillRect(23, 28, 3, 9, kScreenOff);
}

// The screen's bezel and a faint glare, drawn over whatever the screen shows.
void DrawBezel(Picture& p) {
  const int border = 12;
  OutlineRect(p, 0, 0, p.width, p.height, border, Rgb(110, 106, 96));
  for (int i = 0; i < 120; ++i) DrawLine(p, 60.0f + i, 30, 20.0f + i, 130, 1.5f, Argb(28, 255, 255, 255));
}

}  // namespace

SAMPLE_BOARD(GalleryComputer, "gallery_computer") {
  BoardSheet sheet;
  sheet.background = ComputerBackground();
  for (int d = 0; d < 10; ++d)
    sheet.pieces.push_back(DrawnPiece("D" + std::to_string(d), 0, 0, 14, 22,
                                      [d](Picture& p) { DrawSevenSegments(p, 1, 1, 12, 20, d, 3, kDigitGreen); }));
  for (int frame = 0; frame < 3; ++frame)
    sheet.pieces.push_back(DrawnPiece("N" + std::to_string(frame + 1), kScreenLeft + kScreenWidth - 30,
                                      kScreenTop + kScreenHeight - 26, 32, 16, [frame](Picture& p) {
                                        for (int dot = 0; dot < 3; ++dot)
                                          FillDisc(p, 6 + dot * 10, 8, dot == frame ? 5.0f : 3.0f, kDigitGreen);
                                      }));
  sheet.pieces.push_back(DrawnPiece("BADGE", 130, 200, 48, 44, DrawBadge));
  sheet.pieces.push_back(DrawnPiece("CURSOR", 0, 0, 12, 4, [](Picture& p) { p.FillRect(0, 0, 12, 4, kDigitGreen); }));
  sheet.pieces.push_back(DrawnPiece("AG", 320, 320, 96, 96, [](Picture& p) {
    FillDisc(p, 48, 48, 46, Rgb(30, 110, 50));
    DrawLine(p, 24, 50, 42, 68, 10, Rgb(170, 255, 170));
    DrawLine(p, 42, 68, 74, 28, 10, Rgb(170, 255, 170));
  }));
  sheet.pieces.push_back(DrawnPiece("AD", 320, 320, 96, 96, [](Picture& p) {
    FillDisc(p, 48, 48, 46, Rgb(120, 30, 30));
    DrawLine(p, 28, 28, 68, 68, 10, Rgb(255, 160, 150));
    DrawLine(p, 68, 28, 28, 68, 10, Rgb(255, 160, 150));
  }));
  sheet.pieces.push_back(DrawnPiece("NO_PANEL", kScreenX, kScreenY, kScreenWidth, kScreenHeight,
                                    [](Picture& p) { p.FillRect(0, 0, p.width, p.height, Rgb(14, 30, 60)); }));
  sheet.pieces.push_back(DrawnPiece("OFF", kScreenX, kScreenY, kScreenWidth, kScreenHeight,
                                    [](Picture& p) { p.FillRect(0, 0, p.width, p.height, Rgb(4, 4, 4)); }));
  for (int index = 0; index < 12; ++index) {
    const char key = kKeypad[index];
    sheet.pieces.push_back(DrawnPiece(std::string(1, key), KeyX(index), KeyY(index), kKeySize, kKeySize,
                                      [key](Picture& p) { DrawKeypadKey(p, 0, 0, key, true); }));
  }
  sheet.pieces.push_back(
      DrawnPiece("TARGET_PATTERN", kScreenX, kScreenY, kScreenWidth + 24, kScreenHeight + 24, DrawBezel));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_GALLERY_WING(WingB) {
  return {'B',
          {{"chain", ChainBackground},
           {"ChainMove", ChainMoveBackground},
           {"CoinBox", CoinBoxBackground},
           {"Fishopen", FishOpenBackground},
           {"colorspiders", ColorSpidersBackground},
           {"colorswap", ColorSwapBackground},
           {"computer", ComputerBackground}}};
}

// The sounds the boards of wing B play; the wood slide and the computer's
// beeps are the gallery's own (GalleryPictures.cpp).
SAMPLE_GENERATOR(GalleryBSounds) {
  return WriteTones(gameFolder, {
                                    {"metal_click", {15, 10}, 0.03, 0.15},
                                    {"coin_slide", {19, 22}, 0.05, 0.25},
                                    {"glass_click", {24}, 0.0, 0.15},
                                });
}

}  // namespace SampleGen
