// The pictures of the lighthouse store room, the sample story's box-pushing
// board: its background with the isometric floor, and its atlas with the
// puzzle's pieces and the level markers. The frames written here are the ones
// data/xml/lighthouse_store.xml cuts out.
//
// The level lives in the markers: twelve pictures of 6 by 5 pixels, one pixel
// per cell, a white pixel marking its cell. JPEG keeps a lone white pixel on
// black well enough at full quality when the picture is grey (no colour to
// subsample), and each marker sits alone in its 8-pixel block.
#include <cmath>
#include <cstdint>
#include <string>

#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {
namespace {

constexpr int kColumns = 6, kRows = 5;
// The puzzle's fixed projection: tile 106 by 75, origin (514, 120).
constexpr int kTileWidth = 106, kTileHeight = 75, kOriginX = 514, kOriginY = 120;

// The level, row by row: '#' MAP_BLOCK, 'S' MAP_STATUE_1, 'T' MAP_STATUE_2,
// 'C' MAP_CHEST (all walls), '1'-'4' a box; the figure starts on cell 26,
// row 4 column 2. Places are in kPlaces.
const char* const kPieces[kRows] = {
    "#....S", "......", "...3..", ".412..", "C....T",
};
const char* const kPlaces[kRows] = {
    "......", "...3..", "..1...", "4...2.", "......",
};

uint32_t Argb(int a, int r, int g, int b) {
  return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

uint32_t Shade(uint32_t argb, float factor) {
  auto channel = [&](int shift) {
    int v = static_cast<int>(((argb >> shift) & 0xFF) * factor);
    return v > 255 ? 255 : v;
  };
  return Argb(argb >> 24, channel(16), channel(8), channel(0));
}

const uint32_t kNumberColours[4] = {Argb(255, 200, 60, 50), Argb(255, 70, 160, 70), Argb(255, 60, 100, 200),
                                    Argb(255, 220, 190, 50)};

// A filled convex polygon given by its corners in order.
void FillPolygon(Picture& p, const float* xs, const float* ys, int count, uint32_t argb) {
  float minY = ys[0], maxY = ys[0];
  for (int i = 1; i < count; ++i) minY = std::fmin(minY, ys[i]), maxY = std::fmax(maxY, ys[i]);
  for (int y = static_cast<int>(minY); y <= static_cast<int>(maxY); ++y) {
    float left = 1e9f, right = -1e9f;
    const float cy = y + 0.5f;
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      const float y0 = ys[i], y1 = ys[j];
      if ((cy < y0) == (cy < y1)) continue;
      const float x = xs[i] + (cy - y0) * (xs[j] - xs[i]) / (y1 - y0);
      left = std::fmin(left, x);
      right = std::fmax(right, x);
    }
    for (int x = static_cast<int>(std::ceil(left - 0.5f)); x <= static_cast<int>(right - 0.5f); ++x)
      if (x >= 0 && y >= 0 && x < p.width && y < p.height) p.At(x, y) = argb;
  }
}

void FillDisc(Picture& p, float cx, float cy, float radius, uint32_t argb) {
  for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
    for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      if (dx * dx + dy * dy <= radius * radius && x >= 0 && y >= 0 && x < p.width && y < p.height) p.At(x, y) = argb;
    }
}

// n dots in a row centred on (cx, cy): the number of a box or a place.
void NumberDots(Picture& p, int cx, int cy, int n, uint32_t argb) {
  for (int i = 0; i < n; ++i) FillDisc(p, cx + (i - (n - 1) * 0.5f) * 8, cy, 3, argb);
}

// The floor diamond of a cell, centred on its screen position.
void FloorTile(Picture& p, int cx, int cy, uint32_t argb) {
  const float xs[4] = {cx - kTileWidth / 2.0f + 2, float(cx), cx + kTileWidth / 2.0f - 2, float(cx)};
  const float ys[4] = {float(cy), cy - kTileHeight / 2.0f + 1.5f, float(cy), cy + kTileHeight / 2.0f - 1.5f};
  FillPolygon(p, xs, ys, 4, argb);
}

Picture StoreBackground() {
  Picture p(1366, 768);
  for (int y = 0; y < 768; ++y) {
    const int v = 50 + 40 * y / 768;
    for (int x = 0; x < 1366; ++x) p.At(x, y) = Argb(255, v + 10, v, v - 15);
  }
  // Stone courses of the tower wall.
  for (int y = 40; y < 768; y += 48) p.FillRect(0, y, 1366, 3, Argb(255, 40, 34, 30));
  // The stair well the crates block, in the wall on the right.
  p.FillRect(1000, 200, 180, 260, Argb(255, 25, 20, 18));
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int cx = column * kTileWidth / 2 - row * kTileWidth / 2 + kOriginX;
      const int cy = column * kTileHeight / 2 + row * kTileHeight / 2 + kOriginY;
      FloorTile(p, cx, cy, (row + column) % 2 ? Argb(255, 150, 130, 100) : Argb(255, 170, 150, 115));
    }
  return p;
}

// An arrow pointing along the screen direction (dx, dy) in a 40 by 40 frame
// at (x, y); its middle is solid, so a click there always hits it.
void DrawArrow(Picture& p, int x, int y, float dx, float dy) {
  const float length = std::sqrt(dx * dx + dy * dy);
  dx /= length;
  dy /= length;
  const float cx = x + 20.0f, cy = y + 20.0f;
  const uint32_t white = Argb(255, 255, 255, 255);
  const float px = -dy, py = dx;  // across the arrow
  const float headX[3] = {cx + dx * 19, cx + dx * 2 + px * 15, cx + dx * 2 - px * 15};
  const float headY[3] = {cy + dy * 19, cy + dy * 2 + py * 15, cy + dy * 2 - py * 15};
  FillPolygon(p, headX, headY, 3, white);
  const float shaftX[4] = {cx + dx * 3 + px * 6, cx + dx * 3 - px * 6, cx - dx * 17 - px * 6, cx - dx * 17 + px * 6};
  const float shaftY[4] = {cy + dy * 3 + py * 6, cy + dy * 3 - py * 6, cy - dy * 17 - py * 6, cy - dy * 17 + py * 6};
  FillPolygon(p, shaftX, shaftY, 4, white);
}

// An isometric crate in a 66 by 74 frame at (x, y), standing on its bottom edge.
void DrawCrate(Picture& p, int x, int y, int number) {
  const uint32_t wood = Argb(255, 150, 105, 60);
  const float txs[4] = {x + 33.0f, x + 64.0f, x + 33.0f, x + 2.0f};
  const float tys[4] = {y + 2.0f, y + 20.0f, y + 38.0f, y + 20.0f};
  FillPolygon(p, txs, tys, 4, Shade(wood, 1.25f));
  const float lxs[4] = {x + 2.0f, x + 33.0f, x + 33.0f, x + 2.0f};
  const float lys[4] = {y + 20.0f, y + 38.0f, y + 72.0f, y + 54.0f};
  FillPolygon(p, lxs, lys, 4, wood);
  const float rxs[4] = {x + 33.0f, x + 64.0f, x + 64.0f, x + 33.0f};
  const float rys[4] = {y + 38.0f, y + 20.0f, y + 54.0f, y + 72.0f};
  FillPolygon(p, rxs, rys, 4, Shade(wood, 0.75f));
  FillDisc(p, x + 33, y + 20, 9, kNumberColours[number]);
  NumberDots(p, x + 18, y + 50, number + 1, Argb(255, 40, 25, 10));
}

// A standing plaque with the place's number, 40 by 56 at (x, y).
void DrawPlace(Picture& p, int x, int y, int number) {
  p.FillRect(x + 17, y + 24, 6, 32, Argb(255, 90, 70, 50));
  FillDisc(p, x + 20, y + 16, 15, kNumberColours[number]);
  NumberDots(p, x + 20, y + 16, number + 1, Argb(255, 255, 255, 255));
}

// A ring in the box's colour, 64 by 32 at (x, y).
void DrawBoxFrame(Picture& p, int x, int y, int number) {
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 64; ++i) {
      const float dx = (i + 0.5f - 32) / 31, dy = (j + 0.5f - 16) / 15;
      const float r = dx * dx + dy * dy;
      if (r <= 1.0f && r >= 0.6f) p.At(x + i, y + j) = kNumberColours[number];
    }
}

// The walls: two statues, a chest and a stone block, 84 by 110 at (x, y).
void DrawObstacle(Picture& p, int x, int y, int kind) {
  switch (kind) {
    case 0:  // STATUE_1: a pale stone figure on a plinth
    case 3:  // STATUE_2: a dark one
    {
      const uint32_t stone = kind == 0 ? Argb(255, 190, 190, 180) : Argb(255, 90, 95, 100);
      p.FillRect(x + 14, y + 84, 56, 26, Shade(stone, 0.8f));
      p.FillRect(x + 28, y + 30, 28, 56, stone);
      FillDisc(p, x + 42, y + 20, 13, stone);
      break;
    }
    case 1:  // CHEST
      p.FillRect(x + 6, y + 56, 72, 50, Argb(255, 120, 75, 35));
      p.FillRect(x + 6, y + 44, 72, 14, Argb(255, 150, 95, 45));
      p.FillRect(x + 38, y + 58, 8, 12, Argb(255, 220, 190, 60));
      break;
    default:  // BLOCK
      p.FillRect(x + 8, y + 40, 68, 70, Argb(255, 130, 125, 120));
      p.FillRect(x + 8, y + 40, 68, 10, Argb(255, 160, 155, 150));
      break;
  }
}

// The keeper, 44 by 84 at (x, y): picture 0 and 1 are the two strides of a
// step, 2 standing; sets 0 and 1 face the viewer, 2 and 3 turn away, and
// sets 0 and 3 look left.
void DrawKeeper(Picture& p, int x, int y, int picture, int set) {
  const uint32_t coat = Argb(255, 40, 60, 120), skin = Argb(255, 230, 190, 160), boots = Argb(255, 30, 25, 20);
  FillDisc(p, x + 22, y + 12, 10, skin);
  p.FillRect(x + 10, y + 22, 24, 36, coat);
  const int spread = picture == 2 ? 0 : (picture == 0 ? 6 : -6);
  p.FillRect(x + 13 - spread, y + 58, 7, 26, boots);
  p.FillRect(x + 24 + spread, y + 58, 7, 26, boots);
  if (set <= 1) {
    const int eye = set == 0 ? x + 16 : x + 26;
    p.FillRect(eye, y + 10, 3, 3, Argb(255, 20, 20, 20));
  } else {
    p.FillRect(x + 12, y + 2, 20, 8, Argb(255, 110, 80, 50));  // hair seen from behind
  }
}

Picture StoreAtlas() {
  Picture p(1024, 512, 0x00000000u);
  // Markers: MAP_BLOCK, MAP_STATUE_1, MAP_STATUE_2, MAP_CHEST, MAP_BOX_1..4, MAP_PLACE_1..4.
  for (int k = 0; k < 12; ++k) {
    const int mx = 16 * k;
    p.FillRect(mx, 0, kColumns, kRows, Argb(255, 0, 0, 0));
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column) {
        const char piece = kPieces[row][column], place = kPlaces[row][column];
        bool set = false;
        if (k < 4)
          set = piece == "#STC"[k];
        else if (k < 8)
          set = piece == '1' + (k - 4);
        else
          set = place == '1' + (k - 8);
        if (set) p.At(mx + column, row) = Argb(255, 255, 255, 255);
      }
  }
  // Arrows by direction: left (column - 1) points up-left on screen, up
  // (row - 1) up-right, right down-right, down down-left.
  const float arrowDx[4] = {-53, 53, 53, -53}, arrowDy[4] = {-37, -37, 37, 37};
  for (int d = 0; d < 4; ++d) DrawArrow(p, 192 + 48 * d, 0, arrowDx[d], arrowDy[d]);
  // OK button.
  p.FillRect(400, 0, 110, 44, Argb(255, 40, 110, 50));
  p.FillRect(404, 4, 102, 36, Argb(255, 60, 150, 70));
  const uint32_t letter = Argb(255, 240, 240, 230);
  p.FillRect(428, 10, 6, 24, letter), p.FillRect(446, 10, 6, 24, letter);  // O
  p.FillRect(428, 10, 24, 6, letter), p.FillRect(428, 28, 24, 6, letter);
  p.FillRect(462, 10, 6, 24, letter);  // K
  for (int i = 0; i < 12; ++i) p.FillRect(468 + i, 21 - i, 5, 3, letter), p.FillRect(468 + i, 21 + i, 5, 3, letter);
  for (int n = 0; n < 4; ++n) {
    DrawPlace(p, 528 + 48 * n, 0, n);
    DrawBoxFrame(p, 720 + 72 * n, 0, n);
    DrawCrate(p, 352 + 72 * n, 64, n);
    DrawObstacle(p, 88 * n, 64, n);
  }
  // store_stairs: steps going up into the wall.
  for (int step = 0; step < 8; ++step)
    p.FillRect(640 + step * 20, 64 + 190 - step * 26, 180 - step * 20, 30,
               Shade(Argb(255, 170, 160, 150), 0.7f + step * 0.04f));
  // FRONT: a barrel; FRONT_1: a coil of rope.
  p.FillRect(830, 70, 84, 110, Argb(255, 120, 80, 40));
  for (int band = 0; band < 3; ++band) p.FillRect(830, 80 + band * 40, 84, 6, Argb(255, 70, 70, 75));
  for (int ring = 0; ring < 4; ++ring) {
    FillDisc(p, 972, 150, 40 - ring * 9, ring % 2 ? Argb(255, 150, 120, 70) : Argb(255, 190, 160, 100));
  }
  for (int picture = 0; picture < 3; ++picture)
    for (int set = 0; set < 4; ++set) DrawKeeper(p, 48 * (picture * 4 + set), 300, picture, set);
  return p;
}

}  // namespace

SAMPLE_GENERATOR(SokobanPictures) {
  const std::string data = gameFolder + "/data/lighthouse_store/";
  return WriteJpegWithMask(data + "lighthouse_store_bg", StoreBackground(), false) &&
         WriteJpegWithMask(data + "lighthouse_store", StoreAtlas(), true, 100);
}

}  // namespace SampleGen
