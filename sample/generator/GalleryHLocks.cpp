// Wing H's locks: a safe of six digit wheels with a note of its
// combination in dots, a letter safe whose door carries the letters with a
// note of the word, a switch board of twelve flip tiles, and a suitcase of
// seven dials with a tag of its reading. The wheels' digits and letters are
// printed by the game; the suitcase's dials are pictures, each with a
// colour mark of its digit that the steps of the board look for.
#include <cmath>
#include <string>

#include "sample/generator/Gallery.h"
#include "sample/generator/GalleryHBoards.h"

namespace SampleGen {
namespace {

// Paints four lock boards and lists the pieces that lie over them. A background function per lock
// draws the fixed parts, and on three of the four that includes a note of the answer. Each
// SAMPLE_BOARD body puts that background in a BoardSheet and appends named pieces whose lambdas
// call the Draw functions, with the solved lamp last. The preview functions start from the same
// backgrounds and stamp their pieces straight onto the picture. Boards and previews share the
// position constants, so changing one moves both. The only state is the Picture being painted,
// where later fills cover earlier ones.
constexpr uint32_t kInk = Rgb(30, 28, 26);
constexpr uint32_t kPaper = Rgb(240, 232, 205);

// Turns a centre into the top left corner that the Draw functions expect, with whole-number
// halving. A switch tile of 130 centred on x 458 is drawn from 458 - 65 = 393. The draw callback
// runs before Stamp returns, so a lambda may capture the caller's locals by reference.
template <class Draw>
void Stamp(Picture& p, int x, int y, int w, int h, Draw draw) {
  draw(p, x - w / 2, y - h / 2);
}

void DrawNote(Picture& p, int x, int y, int w, int h) {
  // The shadow, 6 right and 6 down, has to be painted before the paper, which then leaves only its
  // right and bottom edges showing.
  p.FillRect(x + 6, y + 6, w, h, Rgb(20, 40, 40));
  p.FillRect(x, y, w, h, kPaper);
  FillDisc(p, x + w / 2.0f, y + 10.0f, 6, Rgb(200, 50, 40));
}

// The letters of the word, drawn as strokes in a box w by h from (x, y).
void DrawStrokeLetter(Picture& p, int x, int y, int w, int h, char letter, uint32_t colour) {
  // The strokes run along the box's own edges, so their 5 pixel thickness can reach slightly
  // outside it; leave a little room around the box.
  const float l = static_cast<float>(x), r = static_cast<float>(x + w), t = static_cast<float>(y),
              b = static_cast<float>(y + h), m = y + h / 2.0f, c = x + w / 2.0f;
  auto line = [&](float x0, float y0, float x1, float y1) { DrawLine(p, x0, y0, x1, y1, 5, colour); };
  switch (letter) {
    case 'C':
      line(r, t, l, t), line(l, t, l, b), line(l, b, r, b);
      break;
    case 'E':
      line(r, t, l, t), line(l, t, l, b), line(l, b, r, b), line(l, m, r - 4, m);
      break;
    case 'S':
      line(r, t, l, t), line(l, t, l, m), line(l, m, r, m), line(r, m, r, b), line(r, b, l, b);
      break;
    case 'A':
      line(l, b, c, t), line(c, t, r, b), line(l + w / 4.0f, m + 4, r - w / 4.0f, m + 4);
      break;
    // Any letter without a case of its own also lands here and comes out as an R, so a new word
    // needs a case for each new letter.
    default:  // R
      line(l, b, l, t), line(l, t, r, t), line(r, t, r, m), line(r, m, l, m), line(l + 4, m, r, b);
      break;
  }
}

// ---- The digit safe ------------------------------------------------------

// Digit i is printed centred on x 187 + 52 i, its buttons above and below.
constexpr int kUpY = 140, kDownY = 238, kButtonWidth = 32, kButtonHeight = 26;
// Wheels run from x 187 (i = 0) to 447 (i = 5). The step of 52 leaves 14 pixels between the 38
// wide digit windows and 20 between the buttons.
int SafeDigitX(int i) { return 187 + 52 * i; }
// Drawn only as dots on the note. Changing it here changes the hint and nothing else in this code.
const int kSafeCombination[6] = {1, 8, 3, 4, 4, 5};

// One triangle serves both directions by swapping the ends: for up the tip is at top + 4 and the
// base at top + 21, for down the tip is at top + 22 and the base at top + 5. The colours are
// parameters because the background paints the button dull and the piece paints the same shape
// lit.
void DrawArrowButton(Picture& p, int left, int top, bool up, uint32_t plate, uint32_t arrow) {
  p.FillRect(left, top, kButtonWidth, kButtonHeight, plate);
  const float cx = left + kButtonWidth / 2.0f;
  const float tip = up ? top + 4.0f : top + kButtonHeight - 4.0f, base = up ? top + kButtonHeight - 5.0f : top + 5.0f;
  const float xs[3] = {cx, cx + 11, cx - 11}, ys[3] = {tip, base, base};
  FillPolygon(p, xs, ys, 3, arrow);
}

Picture SafeBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(150, 80, 374, 520, Rgb(95, 100, 108));
  OutlineRect(p, 150, 80, 374, 520, 8, Rgb(60, 62, 68));
  p.FillRect(166, 118, 342, 150, Rgb(60, 64, 70));
  for (int i = 0; i < 6; ++i) {
    const int x = SafeDigitX(i);
    p.FillRect(x - 19, 168, 38, 42, Rgb(245, 240, 220));
    OutlineRect(p, x - 19, 168, 38, 42, 2, Rgb(40, 40, 44));
    // Halving the size here gives the corner of a button centred on the wheel's x and kUpY, the
    // same centre the "_up" piece is given, so the lit picture matches the dull one in place.
    DrawArrowButton(p, x - kButtonWidth / 2, kUpY - kButtonHeight / 2, true, Rgb(45, 45, 50), Rgb(150, 150, 155));
    DrawArrowButton(p, x - kButtonWidth / 2, kDownY - kButtonHeight / 2, false, Rgb(45, 45, 50), Rgb(150, 150, 155));
  }
  // The handle.
  FillDisc(p, 337, 430, 70, Rgb(70, 72, 78));
  FillRing(p, 337, 430, 56, 64, Rgb(190, 190, 195));
  // Each line runs right across the hub, so four of them, 45 degrees apart, make eight spokes.
  // Going on to k = 8 would only draw the same lines again.
  for (int k = 0; k < 4; ++k) {
    const float a = k * 3.14159265f / 4;
    DrawLine(p, 337 - 56 * std::cos(a), 430 - 56 * std::sin(a), 337 + 56 * std::cos(a), 430 + 56 * std::sin(a), 8,
             Rgb(190, 190, 195));
  }
  // The note of the combination: each digit as its number of dots.
  DrawNote(p, 720, 160, 440, 150);
  // Digits stand 66 apart while a full row of four dots spans 30 between its outer centres, so
  // neighbours stay distinct. The 8 takes two rows of four, and the 5 a row of four and one more.
  for (int i = 0; i < 6; ++i) CountDots(p, 775 + 66 * i, 205, kSafeCombination[i], kInk);
  return p;
}

// ---- The letter safe -----------------------------------------------------

const int kLetterX[5] = {392, 424, 462, 498, 538};
constexpr int kForwardY = 160, kBackY = 300, kLetterButtonWidth = 28, kLetterButtonHeight = 24;
// The centre and size put the door at x 315 to 615 and y 103 to 353, inside the safe's frame and
// behind both rows of buttons.
constexpr int kSafeDoorX = 465, kSafeDoorY = 228, kSafeDoorWidth = 300, kSafeDoorHeight = 250;

void DrawLetterButton(Picture& p, int left, int top, bool forward) {
  p.FillRect(left, top, kLetterButtonWidth, kLetterButtonHeight, Rgb(110, 80, 40));
  const float cx = left + kLetterButtonWidth / 2.0f;
  const float tip = forward ? top + 4.0f : top + kLetterButtonHeight - 4.0f;
  const float base = forward ? top + kLetterButtonHeight - 5.0f : top + 5.0f;
  const float xs[3] = {cx, cx + 9, cx - 9}, ys[3] = {tip, base, base};
  FillPolygon(p, xs, ys, 3, Rgb(250, 225, 140));
}

void DrawDoor(Picture& p, int left, int top) {
  p.FillRect(left, top, kSafeDoorWidth, kSafeDoorHeight, Rgb(120, 90, 50));
  p.FillRect(left + 8, top + 8, kSafeDoorWidth - 16, kSafeDoorHeight - 16, Rgb(235, 222, 185));
  for (const int rx : {20, kSafeDoorWidth - 20})
    for (const int ry : {20, kSafeDoorHeight - 20}) FillDisc(p, left + rx, top + ry, 6, Rgb(150, 115, 60));
}

Picture Safe1Background() {
  Picture p = GalleryBoardBackground();
  p.FillRect(290, 80, 350, 300, Rgb(70, 72, 78));
  OutlineRect(p, 290, 80, 350, 300, 8, Rgb(45, 46, 50));
  // The note of the word.
  DrawNote(p, 760, 160, 360, 150);
  const char word[] = "CESAR";
  // The count stops at the five letters, before the string's closing zero, which would otherwise
  // be drawn as an R.
  for (int i = 0; i < 5; ++i) DrawStrokeLetter(p, 795 + 62 * i, 205, 36, 60, word[i], kInk);
  return p;
}

// ---- The switch board ----------------------------------------------------

constexpr int kFlipSize = 130;
// Tiles are numbered along the rows, four to a row. Tile 6 is in column 2 of row 1, so its centre
// is (758, 360). The step of 150 leaves 20 pixels between tiles.
int FlipX(int tile) { return 458 + 150 * (tile % 4); }
int FlipY(int tile) { return 210 + 150 * (tile / 4); }

// A sign that shows which way round it stands: a bar with two arms.
void DrawSign(Picture& p, int left, int top, bool mirrored, bool flipped, uint32_t colour) {
  // Reflects a rectangle within the tile by measuring from the opposite edge; its size must be
  // taken off too, as FillRect wants the left or top side. Mirrored, the upright bar at 38 moves
  // to 130 - 38 - 16 = 76. Flipped, the upper arm moves from 28 to 88, while the middle arm at 58
  // stays at 130 - 58 - 14 = 58.
  auto place = [&](int x, int y, int w, int h) {
    const int px = mirrored ? kFlipSize - x - w : x, py = flipped ? kFlipSize - y - h : y;
    p.FillRect(left + px, top + py, w, h, colour);
  };
  place(38, 28, 16, 74);
  place(38, 28, 56, 14);
  place(38, 58, 40, 14);
}

// The face picks the colours and the way the sign stands: 0 is plain, 1 mirrored left to right, 2
// upside down. It indexes three-entry tables unchecked, so it must be 0 to 2.
void DrawFace(Picture& p, int left, int top, int face) {
  const uint32_t rim[3] = {Rgb(150, 110, 40), Rgb(20, 25, 50), Rgb(15, 40, 28)};
  const uint32_t body[3] = {Rgb(235, 195, 85), Rgb(45, 55, 100), Rgb(35, 80, 55)};
  const uint32_t sign[3] = {Rgb(90, 50, 20), Rgb(140, 170, 240), Rgb(130, 220, 160)};
  p.FillRect(left, top, kFlipSize, kFlipSize, rim[face]);
  p.FillRect(left + 6, top + 6, kFlipSize - 12, kFlipSize - 12, body[face]);
  DrawSign(p, left, top, face == 1, face == 2, sign[face]);
}

Picture SwitchBackground() {
  Picture p = GalleryBoardBackground();
  p.FillRect(368, 120, 630, 480, Rgb(40, 36, 34));
  OutlineRect(p, 368, 120, 630, 480, 6, Rgb(120, 100, 70));
  return p;
}

// ---- The suitcase --------------------------------------------------------

const int kDialX[7] = {160, 213, 264, 315, 368, 420, 471};
constexpr int kDialY = 274, kDialWidth = 44, kDialHeight = 150;
// Each digit's mark, 55 above the dial's middle: clear colours far apart.
const uint32_t kDigitMarks[8] = {Rgb(240, 40, 40),  Rgb(240, 190, 40), Rgb(140, 240, 40), Rgb(40, 240, 90),
                                 Rgb(40, 240, 240), Rgb(40, 90, 240),  Rgb(140, 40, 240), Rgb(240, 40, 190)};

// Two gradients meet at the light middle, which gives the look of a rounded drum. The dial height
// must stay even, or the halves would leave a row unpainted.
void DrawDrum(Picture& p, int left, int top) {
  FillGradient(p, left, top, kDialWidth, kDialHeight / 2, Rgb(70, 62, 55), Rgb(238, 232, 215));
  FillGradient(p, left, top + kDialHeight / 2, kDialWidth, kDialHeight / 2, Rgb(238, 232, 215), Rgb(70, 62, 55));
}

void DrawDial(Picture& p, int left, int top, int digit) {
  DrawDrum(p, left, top);
  DrawSevenSegments(p, left + kDialWidth / 2 - 11, top + kDialHeight / 2 - 19, 22, 38, digit, 5, kInk);
  // The bar covers rows 15 to 24 of the dial, so its middle is 20 below the top and 55 above the
  // centre at 75. The digit starts at row 56 and does not touch it. The drum must be painted
  // first, since it fills the whole dial.
  p.FillRect(left + 10, top + kDialHeight / 2 - 60, kDialWidth - 20, 10, kDigitMarks[digit]);
}

// Stripes three rows dark and three light, repeated 25 times over the 150 rows. No digit mark is
// drawn, so a blurred dial shows none of the mark colours.
void DrawBlur(Picture& p, int left, int top) {
  for (int y = 0; y < kDialHeight; ++y)
    p.FillRect(left, top + y, kDialWidth, 1, y % 6 < 3 ? Rgb(150, 144, 132) : Rgb(205, 198, 182));
}

Picture SuitcaseBackground() {
  Picture p = GalleryBoardBackground();
  // The handle, the case, the brass plate with the dials' slots.
  p.FillRect(255, 100, 160, 24, Rgb(60, 35, 20));
  p.FillRect(255, 100, 24, 60, Rgb(60, 35, 20));
  p.FillRect(391, 100, 24, 60, Rgb(60, 35, 20));
  // Painted after the handle, so the case covers the last 10 rows of its two legs, which reach
  // down to y 160.
  p.FillRect(110, 150, 450, 340, Rgb(120, 70, 40));
  OutlineRect(p, 110, 150, 450, 340, 8, Rgb(80, 45, 25));
  p.FillRect(128, 186, 376, 176, Rgb(200, 165, 80));
  // Slots are 50 by 156 around a dial of 44 by 150, leaving a dark edge 3 pixels wide on every
  // side.
  for (const int x : kDialX) p.FillRect(x - 25, kDialY - 78, 50, 156, Rgb(40, 30, 22));
  // The tag with the reading.
  DrawNote(p, 700, 200, 420, 130);
  // The reading is i + 1, so the tag shows 1 2 3 4 5 6 7 from left to right.
  for (int i = 0; i < 7; ++i) DrawSevenSegments(p, 733 + 55 * i, 248, 24, 44, i + 1, 6, kInk);
  return p;
}

}  // namespace

// The wing's tiles show each lock as its board starts.
Picture SafePreview() { return SafeBackground(); }

Picture Safe1Preview() {
  Picture p = Safe1Background();
  Stamp(p, kSafeDoorX, kSafeDoorY, kSafeDoorWidth, kSafeDoorHeight,
        [](Picture& q, int left, int top) { DrawDoor(q, left, top); });
  return p;
}

Picture SwitchPreview() {
  Picture p = SwitchBackground();
  for (int t = 0; t < 12; ++t) {
    // Tiles 0, 1 and 4 start on face 1: the first two of the top row and the first of the second.
    // The pieces count from one, so these are "1_2", "2_2" and "5_2".
    const int face = t == 0 || t == 1 || t == 4 ? 1 : 0;
    Stamp(p, FlipX(t), FlipY(t), kFlipSize, kFlipSize,
          [face](Picture& q, int left, int top) { DrawFace(q, left, top, face); });
  }
  return p;
}

Picture SuitcasePreview() {
  Picture p = SuitcaseBackground();
  // Values must be 0 to 7, as they index the marks. The first, fourth and seventh dials already
  // agree with the tag.
  const int start[7] = {1, 4, 7, 4, 3, 5, 7};
  for (int i = 0; i < 7; ++i)
    Stamp(p, kDialX[i], kDialY, kDialWidth, kDialHeight,
          [&](Picture& q, int left, int top) { DrawDial(q, left, top, start[i]); });
  return p;
}

SAMPLE_BOARD(GallerySafe, "gallery_safe") {
  BoardSheet sheet;
  sheet.background = SafeBackground();
  // Lit while pressed: the puzzle keeps them invisible otherwise.
  for (int i = 0; i < 6; ++i) {
    const std::string wheel = std::to_string(i + 1);
    // Names count wheels from one: the leftmost pair is "1_up" and "1_down", the rightmost "6_up"
    // and "6_down".
    sheet.pieces.push_back(MakePiece(wheel + "_up", SafeDigitX(i), kUpY, kButtonWidth, kButtonHeight,
                                     [](Picture& p, int left, int top, int) {
                                       DrawArrowButton(p, left, top, true, Rgb(80, 70, 30), Rgb(255, 225, 90));
                                     }));
    sheet.pieces.push_back(MakePiece(wheel + "_down", SafeDigitX(i), kDownY, kButtonWidth, kButtonHeight,
                                     [](Picture& p, int left, int top, int) {
                                       DrawArrowButton(p, left, top, false, Rgb(80, 70, 30), Rgb(255, 225, 90));
                                     }));
  }
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GallerySafe1, "gallery_safe1") {
  BoardSheet sheet;
  sheet.background = Safe1Background();
  // The door first: the buttons on it take the clicks.
  sheet.pieces.push_back(MakePiece("DOOR_CLOSED", kSafeDoorX, kSafeDoorY, kSafeDoorWidth, kSafeDoorHeight,
                                   [](Picture& p, int left, int top, int) { DrawDoor(p, left, top); }));
  for (int letter = 0; letter < 5; ++letter) {
    // Buttons are numbered from the right: the leftmost letter gets 5 and the rightmost 1. The
    // ending is 1 for the upper, forward button and 0 for the lower one.
    const std::string digit = std::to_string(5 - letter);
    sheet.pieces.push_back(MakePiece("button_" + digit + "_1", kLetterX[letter], kForwardY, kLetterButtonWidth,
                                     kLetterButtonHeight,
                                     [](Picture& p, int left, int top, int) { DrawLetterButton(p, left, top, true); }));
    sheet.pieces.push_back(
        MakePiece("button_" + digit + "_0", kLetterX[letter], kBackY, kLetterButtonWidth, kLetterButtonHeight,
                  [](Picture& p, int left, int top, int) { DrawLetterButton(p, left, top, false); }));
  }
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GallerySwitch, "gallery_switch") {
  BoardSheet sheet;
  sheet.background = SwitchBackground();
  // Makes 36 pieces, three faces stacked on each tile's place, named tile then face, both from
  // one: tile 6 with face 2 is "7_3". Capturing face by value gives each lambda its own copy,
  // whenever it is run.
  for (int t = 0; t < 12; ++t)
    for (int face = 0; face < 3; ++face)
      sheet.pieces.push_back(MakePiece(std::to_string(t + 1) + "_" + std::to_string(face + 1), FlipX(t), FlipY(t),
                                       kFlipSize, kFlipSize,
                                       [face](Picture& p, int left, int top, int) { DrawFace(p, left, top, face); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GallerySuitcase, "gallery_suitcase") {
  BoardSheet sheet;
  sheet.background = SuitcaseBackground();
  // The eight digit pictures and the blur are all placed on the first dial; no piece is made for
  // the other six positions, whose slots are empty in the background. The number in the name is
  // the digit shown, from zero, unlike the names on the safe and the switch board.
  for (int d = 0; d < 8; ++d)
    sheet.pieces.push_back(MakePiece("DIAL_" + std::to_string(d), kDialX[0], kDialY, kDialWidth, kDialHeight,
                                     [d](Picture& p, int left, int top, int) { DrawDial(p, left, top, d); }));
  sheet.pieces.push_back(MakePiece("DIAL_BLUR", kDialX[0], kDialY, kDialWidth, kDialHeight,
                                   [](Picture& p, int left, int top, int) { DrawBlur(p, left, top); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

}  // namespace SampleGen
