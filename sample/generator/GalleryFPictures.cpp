// Wing F of the puzzle gallery: the fire in the skeleton's hand, the
// monkeys, the rope net, the chest's switch buttons, the piano, the lock
// pick, the turning pictures, the plate stacks, the steam valves, the radio
// and the aligned rings. Every level is our own and small; where a board's
// class fixes coordinates (the plates, the pick's resting place, the float's
// travel, where the hint notes lie) the board is drawn around them. The
// wing's sounds and hint notes are made here too.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "sample/generator/Gallery.h"
#include "sample/generator/GalleryFBoards.h"
#include "sample/generator/Generator.h"
#include "sample/generator/Tones.h"

namespace SampleGen {

namespace {

// A soft disc of light, opaque in the middle, clear at its edge.
void WingFGlow(Picture& p, int left, int top, int size, int r, int g, int b) {
  const float half = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
      if (d >= 1) continue;
      const float fall = (1 - d) * (1 - d);
      p.At(left + x, top + y) = Argb(static_cast<int>(255 * fall), r, g, b);
    }
}

constexpr float kPi = 3.14159265f;

// ---- The hand fire: a skeleton's hand on a pedestal; the glow fades in
// over its palm and the flame grows from it.

constexpr int kHandX = 683, kPalmY = 430;
constexpr int kGlowY = 330, kFlameY = 280;
const uint32_t kBone = Rgb(225, 215, 190), kBoneShade = Rgb(160, 150, 125);

Picture MechanismFXBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, kHandX - 160, 520, 320, 120, Rgb(110, 105, 100));
  // The wrist, the palm and five finger bones curled up around the fire.
  DrawLine(p, kHandX, 520, kHandX, kPalmY + 30, 34, kBoneShade);
  FillEllipse(p, kHandX - 70, kPalmY - 30, 140, 70, kBone);
  const float fingers[5][4] = {
      {-60, -10, -95, -90}, {-30, -25, -45, -120}, {0, -30, 0, -130}, {30, -25, 45, -120}, {60, -10, 95, -90}};
  for (const auto& f : fingers) {
    DrawLine(p, kHandX + f[0], kPalmY + f[1], kHandX + f[2], kPalmY + f[3], 16, kBone);
    FillDisc(p, kHandX + f[2], kPalmY + f[3], 10, kBoneShade);
  }
  FillEllipse(p, kHandX - 40, kPalmY - 15, 80, 30, kBoneShade);
  return p;
}

void DrawFlame(Picture& p, int left, int top) {
  // A teardrop pointing up, a white-hot core at its foot.
  const float cx = left + 55;
  for (int layer = 0; layer < 3; ++layer) {
    const float w = 50.0f - layer * 15, bottom = top + 165.0f - layer * 10, tip = top + 5.0f + layer * 45;
    const uint32_t colour = layer == 0 ? Rgb(255, 120, 30) : layer == 1 ? Rgb(255, 200, 60) : Rgb(255, 250, 220);
    FillDisc(p, cx, bottom - w, w, colour);
    const float xs[3] = {cx - w, cx, cx + w}, ys[3] = {bottom - w, tip, bottom - w};
    FillPolygon(p, xs, ys, 3, colour);
  }
}

// ---- The monkeys: three on a branch pass the banana along, left to
// right; the third one eats it.

int MonkeyX(int n) { return 443 + 240 * (n - 1); }
constexpr int kMonkeyY = 340;
const uint32_t kFur = Rgb(130, 85, 45), kFace = Rgb(225, 185, 140);

Picture MonkeysBackground() {
  Picture p = GalleryBoardBackground();
  FillGradient(p, 180, 90, 1006, 560, Rgb(120, 180, 220), Rgb(90, 150, 110));
  DrawLine(p, 190, 440, 1176, 420, 30, Rgb(100, 70, 40));
  for (int leaf = 0; leaf < 8; ++leaf)
    FillEllipse(p, 230 + 125 * leaf, 470 + 20 * (leaf % 2), 60, 26, Rgb(50, 130, 60));
  return p;
}

void DrawMonkey(Picture& p, int left, int top) {
  const float cx = left + 75;
  FillEllipse(p, left + 30, top + 70, 90, 95, kFur);  // body
  FillDisc(p, cx - 42, top + 42, 16, kFur);           // ears
  FillDisc(p, cx + 42, top + 42, 16, kFur);
  FillDisc(p, cx, top + 48, 40, kFur);  // head
  FillEllipse(p, left + 47, top + 38, 56, 46, kFace);
  FillDisc(p, cx - 12, top + 50, 5, Rgb(30, 20, 10));
  FillDisc(p, cx + 12, top + 50, 5, Rgb(30, 20, 10));
  FillEllipse(p, left + 63, top + 66, 24, 8, Rgb(120, 60, 40));
  DrawLine(p, left + 40, top + 110, left + 12, top + 150, 14, kFur);  // arms
  DrawLine(p, left + 110, top + 110, left + 138, top + 150, 14, kFur);
}

void DrawBanana(Picture& p, int left, int top) {
  for (int b = 0; b < 3; ++b) {
    const float a = (b - 1) * 0.45f;
    DrawLine(p, left + 35, top + 10, left + 35 + std::sin(a) * 28, top + 70, 14, Rgb(245, 215, 60));
  }
  p.FillRect(left + 30, top + 2, 10, 12, Rgb(110, 80, 30));
}

void DrawStar(Picture& p, int left, int top) {
  float xs[10], ys[10];
  for (int k = 0; k < 10; ++k) {
    const float a = k * kPi / 5 - kPi / 2, r = k % 2 ? 8.0f : 19.0f;
    xs[k] = left + 20 + std::cos(a) * r;
    ys[k] = top + 20 + std::sin(a) * r;
  }
  // A star is not convex: its five points and its middle.
  for (int k = 0; k < 10; k += 2) {
    const float tx[3] = {xs[(k + 9) % 10], xs[k], xs[k + 1]}, ty[3] = {ys[(k + 9) % 10], ys[k], ys[k + 1]};
    FillPolygon(p, tx, ty, 3, Rgb(250, 220, 60));
  }
  FillDisc(p, left + 20, top + 20, 9, Rgb(250, 220, 60));
}

// ---- The rope net over a chest: four ropes, each later one over the
// earlier ones.

constexpr int kNetX = 683, kNetY = 350;
constexpr int kNetWidth = 560, kNetHeight = 360;
const uint32_t kRope = Rgb(190, 150, 90);

Picture NetBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, kNetX - 250, kNetY - 150, 500, 300, Rgb(120, 80, 45));
  p.FillRect(kNetX - 250, kNetY - 20, 500, 12, Rgb(80, 55, 30));
  FillDisc(p, kNetX, kNetY + 40, 18, Rgb(200, 170, 70));
  for (int nail = 0; nail < 4; ++nail)
    FillDisc(p, kNetX + (nail % 2 ? 1 : -1) * (kNetWidth / 2 + 10), kNetY + (nail / 2 ? 1 : -1) * (kNetHeight / 2), 9,
             Rgb(70, 70, 75));
  return p;
}

void DrawRope(Picture& p, float x0, float y0, float x1, float y1) {
  DrawLine(p, x0, y0, x1, y1, 20, Shade(kRope, 0.6f));
  DrawLine(p, x0, y0, x1, y1, 15, kRope);
  // The twist of the strands.
  const float length = std::hypot(x1 - x0, y1 - y0);
  for (float t = 14; t < length - 14; t += 18) {
    const float x = x0 + (x1 - x0) * t / length, y = y0 + (y1 - y0) * t / length;
    DrawLine(p, x - 4, y - 4, x + 4, y + 4, 3, Shade(kRope, 0.7f));
  }
}

// ---- The chest's switch buttons: nine in three rows under a chain.

int ButtonX(int n) { return 603 + 80 * ((n - 1) % 3); }
int ButtonY(int n) { return 320 + 80 * ((n - 1) / 3); }

Picture OnOffLockBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, 383, 180, 600, 380, Rgb(125, 80, 45));
  p.FillRect(383, 250, 600, 10, Rgb(85, 55, 30));
  for (int n = 1; n <= 9; ++n) {
    // A pressed button shows only its dark socket.
    FillDisc(p, ButtonX(n), ButtonY(n), 30, Rgb(50, 35, 25));
    FillDisc(p, ButtonX(n), ButtonY(n), 20, Rgb(120, 30, 30));
  }
  return p;
}

void DrawButton(Picture& p, int left, int top) {
  FillDisc(p, left + 30, top + 30, 29, Rgb(90, 20, 20));
  FillDisc(p, left + 30, top + 28, 25, Rgb(220, 50, 45));
  FillDisc(p, left + 22, top + 20, 7, Rgb(250, 140, 130));
}

void DrawChain(Picture& p, int left, int top) {
  for (int link = 0; link < 16; ++link) {
    const int x = left + 20 + 40 * link;
    if (link % 2)
      p.FillRect(x - 18, top + 16, 36, 8, Rgb(150, 150, 160));
    else
      FillRing(p, x, top + 20, 9, 17, Rgb(170, 170, 180));
  }
}

// ---- The piano: eight white keys under a wind rose.

int KeyX(int key) { return 417 + 76 * (key - 1); }  // key 1 to 8
constexpr int kKeyY = 420, kKeyWidth = 70, kKeyHeight = 230;
const uint32_t kKeyColours[8] = {Rgb(230, 80, 80),  Rgb(240, 150, 60), Rgb(235, 210, 60), Rgb(90, 190, 90),
                                 Rgb(70, 170, 220), Rgb(80, 100, 220), Rgb(170, 90, 210), Rgb(230, 120, 180)};

Picture PianoBackground() {
  Picture p = GalleryBoardBackground();
  Panel(p, 360, 260, 646, 330, Rgb(40, 30, 30));
  for (int key = 1; key <= 8; ++key) {
    // Pressed, a key shows this darker one.
    p.FillRect(KeyX(key) - kKeyWidth / 2, kKeyY - kKeyHeight / 2 + 4, kKeyWidth, kKeyHeight - 4, Rgb(150, 150, 145));
    FillDisc(p, KeyX(key), kKeyY + 80, 12, Shade(kKeyColours[key - 1], 0.6f));
  }
  return p;
}

void DrawKey(Picture& p, int left, int top, int key) {
  p.FillRect(left, top, kKeyWidth, kKeyHeight, Rgb(120, 120, 115));
  p.FillRect(left + 2, top, kKeyWidth - 4, kKeyHeight - 3, Rgb(245, 245, 238));
  FillDisc(p, left + kKeyWidth / 2, top + kKeyHeight / 2 + 80, 12, kKeyColours[key - 1]);
}

void DrawWindRose(Picture& p, int left, int top) {
  FillRing(p, left + 50, top + 50, 36, 42, Rgb(200, 180, 120));
  for (int point = 0; point < 4; ++point) {
    const float a = point * kPi / 2;
    const float xs[3] = {left + 50 + std::cos(a) * 48, left + 50 + std::cos(a + kPi / 2) * 9,
                         left + 50 + std::cos(a - kPi / 2) * 9};
    const float ys[3] = {top + 50 + std::sin(a) * 48, top + 50 + std::sin(a + kPi / 2) * 9,
                         top + 50 + std::sin(a - kPi / 2) * 9};
    FillPolygon(p, xs, ys, 3, point == 3 ? Rgb(220, 60, 50) : Rgb(230, 220, 190));
  }
}

}  // namespace

SAMPLE_GALLERY_WING(WingF) {
  return {'F',
          {{"MechanismFX", MechanismFXBackground},
           {"Monkeys", MonkeysBackground},
           {"Net", NetBackground},
           {"onofflock", OnOffLockBackground},
           {"piano", PianoBackground},
           {"picklock", PicklockBackground},
           {"PictureTurn", PictureTurnBackground},
           {"Plates", PlatesBackground},
           {"Pressure", PressureBackground},
           {"radio", RadioBackground},
           {"ring", RingBackground}}};
}

SAMPLE_BOARD(GalleryMechanismFX, "gallery_mechanismfx") {
  BoardSheet sheet;
  sheet.background = MechanismFXBackground();
  sheet.pieces.push_back(MakePiece("SKELETON_HAND_FIRE", kHandX, kGlowY, 220, 220,
                                   [](Picture& p, int x, int y, int) { WingFGlow(p, x, y, 220, 255, 140, 40); }));
  sheet.pieces.push_back(MakePiece("SKELETON_HAND_FIRE_FX", kHandX, kFlameY, 110, 170,
                                   [](Picture& p, int x, int y, int) { DrawFlame(p, x, y); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryMonkeys, "gallery_monkeys") {
  BoardSheet sheet;
  sheet.background = MonkeysBackground();
  sheet.pieces.push_back(
      MakePiece("B_1_2", 1043, 300, 70, 80, [](Picture& p, int x, int y, int) { DrawBanana(p, x, y); }));
  // A condition holds back only the command after it, and a sound that
  // does not play holds back the next one: each step guarded, sounds last.
  const char* const clicks[3] = {
      "SET=MONKEY_PASS_1 SHOW=star_1 SFX=monkey",
      "IFSET=MONKEY_PASS_1 SET=MONKEY_PASS_2 IFSET=MONKEY_PASS_1 SHOW=star_2 SFX=monkey",
      "IFSET=MONKEY_PASS_2 INVISIBLE=B_1_2 IFSET=MONKEY_PASS_2 SET=GALLERY_MONKEYS IFSET=MONKEY_PASS_2 SHOW=_solved "
      "IFSET=MONKEY_PASS_2 SFX=gallery_solved CLEAR=MONKEY_PASS_2 SFX=monkey",
  };
  for (int n = 1; n <= 3; ++n)
    sheet.pieces.push_back(MakePiece(
        Numbered("monkey_%d", n), MonkeyX(n), kMonkeyY, 150, 170,
        [](Picture& p, int x, int y, int) { DrawMonkey(p, x, y); }, ClickAction(clicks[n - 1])));
  for (int n = 1; n <= 2; ++n)
    sheet.pieces.push_back(MakePiece(Numbered("star_%d", n), MonkeyX(n), kMonkeyY - 120, 40, 40,
                                     [](Picture& p, int x, int y, int) { DrawStar(p, x, y); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryNet, "gallery_net") {
  BoardSheet sheet;
  sheet.background = NetBackground();
  const int w = kNetWidth, h = kNetHeight;
  sheet.pieces.push_back(MakePiece("ROPE_1", kNetX, kNetY - 20, w + 80, 28, [w](Picture& p, int x, int y, int) {
    DrawRope(p, x + 12, y + 14, x + w + 68, y + 14);
  }));
  sheet.pieces.push_back(MakePiece("ROPE_2", kNetX, kNetY, 28, h + 60, [h](Picture& p, int x, int y, int) {
    DrawRope(p, x + 14, y + 12, x + 14, y + h + 48);
  }));
  sheet.pieces.push_back(MakePiece("ROPE_3", kNetX, kNetY, w, h, [w, h](Picture& p, int x, int y, int) {
    DrawRope(p, x + 12, y + 12, x + w - 12, y + h - 12);
  }));
  sheet.pieces.push_back(MakePiece("ROPE_4", kNetX, kNetY, w, h, [w, h](Picture& p, int x, int y, int) {
    DrawRope(p, x + 12, y + h - 12, x + w - 12, y + 12);
  }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryOnOffLock, "gallery_onofflock") {
  BoardSheet sheet;
  sheet.background = OnOffLockBackground();
  for (int n = 1; n <= 9; ++n)
    sheet.pieces.push_back(MakePiece(Numbered("BUTTON_%d", n), ButtonX(n), ButtonY(n), 60, 60,
                                     [](Picture& p, int x, int y, int) { DrawButton(p, x, y); }));
  sheet.pieces.push_back(
      MakePiece("Chain", 683, 230, 640, 40, [](Picture& p, int x, int y, int) { DrawChain(p, x, y); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

SAMPLE_BOARD(GalleryPiano, "gallery_piano") {
  BoardSheet sheet;
  sheet.background = PianoBackground();
  for (int key = 1; key <= 8; ++key)
    sheet.pieces.push_back(MakePiece(Numbered("%d", key), KeyX(key), kKeyY, kKeyWidth, kKeyHeight,
                                     [key](Picture& p, int x, int y, int) { DrawKey(p, x, y, key); }));
  sheet.pieces.push_back(
      MakePiece("Wind_Rose", 683, 170, 100, 100, [](Picture& p, int x, int y, int) { DrawWindRose(p, x, y); }));
  sheet.pieces.push_back(GallerySolvedLamp());
  return sheet;
}

// The wing's sounds, short tones all: the boards' own and the monkeys'.
// Those other wings' boards play as well ("BTN_PUSH", "metalbar_click",
// "wood_slide") are written by their one generator elsewhere.
SAMPLE_GENERATOR(GalleryWingFSounds) {
  std::vector<Tone> tones = {
      {"rope", {-14, -17}, 0.05, 0.25},         {"piano_wrong", {-12, -11}, 0.0, 0.5},
      {"metalbar_slide", {14, 15}, 0.03, 0.12}, {"metalbar_fall", {2, -3, -8}, 0.05, 0.3},
      {"plate", {16, 12}, 0.04, 0.2},           {"steam", {24, 23, 22}, 0.03, 0.3},
      {"radio_tune", {10, 17}, 0.04, 0.15},     {"monkey", {15, 19, 15}, 0.05, 0.25},
  };

  // Keys 1 to 8 are the notes a to h of the melody.
  const int semitones[8] = {0, 2, 3, 5, 7, 8, 10, 12};
  for (int key = 1; key <= 8; ++key) tones.push_back({Numbered("piano_%d", key), {semitones[key - 1]}, 0.0, 0.5});
  if (!WriteTones(gameFolder, tones)) return false;
  return WriteWingFHintNotes(gameFolder);
}

}  // namespace SampleGen
