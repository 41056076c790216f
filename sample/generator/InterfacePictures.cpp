// The pictures of the video's skip interface "introgui", of the in-game menu
// "gamemenu" and of the closing dialog "ending". The frames written here are
// the ones data/xml/introgui.xml, data/xml/gamemenu.xml and data/xml/ending.xml
// cut out; the text is drawn by the engine.
#include <cstdint>

#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {
namespace {

uint32_t InterfaceArgb(int a, int r, int g, int b) {
  return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

// The skip interface shows only text, but a scene draws its text objects
// only with an atlas: a clear one, which is also what shows between two
// subtitles.
Picture SkipInterfaceAtlas() { return Picture(1300, 40, 0x00000000u); }

// Atlas of a dialog: panel (0, 0, 560, 320) with a gold border, button (0,
// 328, 300, 56); clear below, where the text objects' frames lie. The
// ending's panel has the beam of the lit lamp across its top.
Picture DialogAtlas(bool beam) {
  Picture p(560, 456, 0x00000000u);
  const uint32_t gold = InterfaceArgb(255, 230, 200, 120);
  p.FillRect(0, 0, 560, 320, gold);
  p.FillRect(4, 4, 552, 312, InterfaceArgb(235, 18, 24, 52));
  if (beam)
    for (int y = 0; y < 60; ++y)
      p.FillRect(280 - y * 4, 20 + y, y * 8, 1, InterfaceArgb(235, 60 - y / 2, 62 - y / 2, 70));
  p.FillRect(0, 328, 300, 56, gold);
  p.FillRect(3, 331, 294, 50, InterfaceArgb(255, 60, 70, 120));
  return p;
}

}  // namespace

SAMPLE_GENERATOR(InterfacePictures) {
  const std::string data = gameFolder + "/data/";
  return WriteJpegWithMask(data + "introgui/introgui", SkipInterfaceAtlas(), true) &&
         WriteJpegWithMask(data + "gamemenu/gamemenu", DialogAtlas(false), true) &&
         WriteJpegWithMask(data + "ending/ending", DialogAtlas(true), true);
}

}  // namespace SampleGen
