// The pictures of the sample game's first scenes: the keeper's room
// "lighthouse" (background and an atlas of its objects) and the view through
// its window, the sub-scene "window". The frames written here are the ones
// data/xml/lighthouse.xml and data/xml/window.xml cut out.
#include <cmath>
#include <cstdint>

#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {
namespace {

uint32_t Argb(int a, int r, int g, int b) {
  return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

// An opaque ellipse filling the rectangle; the rest stays as it is.
void FillEllipse(Picture& p, int x, int y, int w, int h, uint32_t argb) {
  const double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) p.At(i, j) = argb;
    }
}

Picture Background() {
  Picture p(1366, 768);
  for (int y = 0; y < 768; ++y) {
    // Night-blue walls over a wooden floor.
    uint32_t colour = y < 520 ? Argb(255, 20 + y / 12, 30 + y / 10, 70 + y / 8) : Argb(255, 90, 60, 35);
    for (int x = 0; x < 1366; ++x) p.At(x, y) = colour;
  }
  for (int x = 0; x < 1366; x += 90) p.FillRect(x, 520, 4, 248, Argb(255, 60, 40, 20));  // floor boards
  return p;
}

// Atlas layout (x, y, w, h):
//   chest (0, 0, 160, 100)      key frames (160, 0, 48, 48) and (208, 0, 48, 48)
//   lamp (256, 0, 80, 128)      door (336, 0, 120, 220)
//   label box (0, 108, 300, 40), left transparent: the text is drawn there
//   window box (0, 150, 200, 100): the sub-scene is drawn in its place
Picture Atlas() {
  Picture p(512, 256, 0x00000000u);
  p.FillRect(0, 0, 160, 100, Argb(255, 120, 70, 30));
  p.FillRect(8, 8, 144, 20, Argb(255, 150, 95, 45));
  p.FillRect(72, 40, 16, 24, Argb(255, 210, 180, 60));
  for (int frame = 0; frame < 2; ++frame) {
    int x = 160 + frame * 48;
    uint32_t gold = frame == 0 ? Argb(255, 230, 190, 40) : Argb(255, 255, 230, 120);
    FillEllipse(p, x + 4, 4, 24, 24, gold);
    FillEllipse(p, x + 10, 10, 12, 12, 0x00000000u);
    p.FillRect(x + 26, 14, 18, 6, gold);
    p.FillRect(x + 38, 20, 4, 8, gold);
  }
  FillEllipse(p, 256, 0, 80, 100, Argb(255, 250, 220, 120));
  p.FillRect(286, 96, 20, 32, Argb(255, 80, 80, 90));
  p.FillRect(336, 0, 120, 220, Argb(255, 70, 45, 25));
  p.FillRect(346, 10, 100, 200, Argb(255, 95, 60, 30));
  FillEllipse(p, 420, 110, 14, 14, Argb(255, 200, 170, 60));
  p.FillRect(0, 150, 200, 100, Argb(255, 40, 40, 50));
  return p;
}

// The sea under the moon, seen through the window.
Picture WindowAtlas() {
  Picture p(200, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      int wave = static_cast<int>(8 * std::sin(x * 0.1 + y * 0.3));
      p.At(x, y) = y < 50 ? Argb(255, 10, 20, 60) : Argb(255, 20, 60 + wave, 120 + wave);
    }
  FillEllipse(p, 150, 10, 24, 24, Argb(255, 240, 240, 210));
  return p;
}

}  // namespace

SAMPLE_GENERATOR(SampleScenes) {
  const std::string data = gameFolder + "/data/";
  return WriteJpegWithMask(data + "lighthouse/lighthouse_bg", Background(), false) &&
         WriteJpegWithMask(data + "lighthouse/lighthouse", Atlas(), true) &&
         WriteJpegWithMask(data + "window/window", WindowAtlas(), true);
}

}  // namespace SampleGen
