// The pictures of the title screen "mainmenu", the loading screen "loading"
// and the dialog "difficulty". The frames written here are the ones
// data/xml/mainmenu.xml, data/xml/loading.xml and data/xml/difficulty.xml
// cut out; the text is drawn by the engine over the plates.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {
namespace {

uint32_t MenuArgb(int a, int r, int g, int b) {
  return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

// A plate with a one-colour border and rounded-off corners.
void Plate(Picture& p, int x, int y, int w, int h, uint32_t fill, uint32_t border) {
  p.FillRect(x + 2, y, w - 4, h, border);
  p.FillRect(x, y + 2, w, h - 4, border);
  p.FillRect(x + 3, y + 3, w - 6, h - 6, fill);
}

// Only the border of a rectangle, three pixels wide.
void Frame(Picture& p, int x, int y, int w, int h, uint32_t colour) {
  p.FillRect(x, y, w, 3, colour);
  p.FillRect(x, y + h - 3, w, 3, colour);
  p.FillRect(x, y, 3, h, colour);
  p.FillRect(x + w - 3, y, 3, h, colour);
}

// Night over the sea with the beam of a lighthouse on the left.
Picture MenuBackground() {
  Picture p(1366, 768);
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1366; ++x) {
      double t = y / 768.0;
      int r = static_cast<int>(10 + 30 * t), g = static_cast<int>(16 + 40 * t), b = static_cast<int>(48 + 70 * t);
      if (y > 560) {  // the sea
        r = 12;
        g = 30 + (x / 7 + y) % 9;
        b = 70;
      }
      // The beam: a wedge from the lamp at (160, 300), fading with distance.
      double dx = x - 160.0, dy = y - 300.0;
      double along = std::hypot(dx, dy);
      if (dx > 0 && std::fabs(dy) < dx * 0.18) {
        int light = static_cast<int>(60 * std::max(0.0, 1.0 - along / 1300.0));
        r += light;
        g += light;
        b += light / 2;
      }
      p.At(x, y) = MenuArgb(255, std::min(r, 255), std::min(g, 255), std::min(b, 255));
    }
  }
  p.FillRect(140, 300, 40, 260, MenuArgb(255, 220, 220, 210));  // the tower
  p.FillRect(134, 280, 52, 24, MenuArgb(255, 255, 230, 140));   // its lamp
  return p;
}

// Atlas layout (x, y, w, h):
//   logo (0, 0, 440, 120)          button (0, 128, 260, 56)
//   profile row (0, 192, 380, 44)  profile mark (0, 240, 380, 44)
//   name box (0, 288, 380, 56)     label box (0, 352, 380, 40), left clear for the text
Picture MenuAtlas() {
  Picture p(512, 512, 0x00000000u);
  Plate(p, 0, 0, 440, 120, MenuArgb(230, 30, 40, 80), MenuArgb(255, 230, 200, 110));
  for (int i = 0; i < 5; ++i) p.FillRect(40 + i * 76, 40, 56, 40, MenuArgb(255, 240, 215, 130));  // letters' blocks
  Plate(p, 0, 128, 260, 56, MenuArgb(240, 60, 70, 120), MenuArgb(255, 200, 180, 110));
  Plate(p, 0, 192, 380, 44, MenuArgb(200, 20, 30, 60), MenuArgb(255, 120, 130, 170));
  Frame(p, 0, 240, 380, 44, MenuArgb(255, 255, 220, 90));
  // Dark, so that the white letters typed into it can be read.
  Plate(p, 0, 288, 380, 56, MenuArgb(245, 14, 20, 44), MenuArgb(255, 240, 215, 130));
  return p;
}

Picture LoadingBackground() {
  Picture p(1366, 768);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1366; ++x) p.At(x, y) = MenuArgb(255, 8, 12 + y / 40, 30 + y / 20);
  return p;
}

// Atlas: bar frame (0, 0, 620, 48), bar fill (0, 56, 600, 28), label box (0, 96, 400, 30).
Picture LoadingAtlas() {
  Picture p(1024, 128, 0x00000000u);
  Frame(p, 0, 0, 620, 48, MenuArgb(255, 200, 190, 150));
  for (int x = 0; x < 600; ++x) {
    int shade = 150 + x * 100 / 600;
    p.FillRect(x, 56, 1, 28, MenuArgb(255, shade, shade * 3 / 4, 60));
  }
  return p;
}

// Atlas: panel (0, 0, 500, 320), button (0, 328, 260, 56), label box (0, 392, 400, 40).
Picture DifficultyAtlas() {
  Picture p(512, 512, 0x00000000u);
  Plate(p, 0, 0, 500, 320, MenuArgb(235, 25, 30, 60), MenuArgb(255, 230, 200, 110));
  Plate(p, 0, 328, 260, 56, MenuArgb(240, 60, 70, 120), MenuArgb(255, 200, 180, 110));
  return p;
}

}  // namespace

SAMPLE_GENERATOR(MenuPictures) {
  const std::string data = gameFolder + "/data/";
  return WriteJpegWithMask(data + "mainmenu/mainmenu_bg", MenuBackground(), false) &&
         WriteJpegWithMask(data + "mainmenu/mainmenu", MenuAtlas(), true) &&
         WriteJpegWithMask(data + "loading/loading_bg", LoadingBackground(), false) &&
         WriteJpegWithMask(data + "loading/loading", LoadingAtlas(), true) &&
         WriteJpegWithMask(data + "difficulty/difficulty", DifficultyAtlas(), true);
}

}  // namespace SampleGen
