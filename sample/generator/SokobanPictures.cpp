// The pictures of the lighthouse store room, the sample story's box-pushing
// board: its background with the isometric floor, and its atlas with the
// puzzle's pieces and the level markers. The frames written here are the ones
// data/xml/lighthouse_store.xml cuts out.
#include <string>

#include "sample/generator/Drawing.h"
#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"
#include "sample/generator/SokobanPieces.h"

namespace SampleGen {
namespace {

// The level; the figure starts on cell 26, row 4 column 2.
const SokobanLevel kStoreLevel = {
    {"#....S", "......", "...3..", ".412..", "C....T"},
    {"......", "...3..", "..1...", "4...2.", "......"},
};

Picture StoreBackground() {
  Picture p(1366, 768);
  for (int y = 0; y < 768; ++y) {
    const int v = 50 + 40 * y / 768;
    for (int x = 0; x < 1366; ++x) p.At(x, y) = Rgb(v + 10, v, v - 15);
  }
  // Stone courses of the tower wall.
  for (int y = 40; y < 768; y += 48) p.FillRect(0, y, 1366, 3, Rgb(40, 34, 30));
  // The stair well the crates block, in the wall on the right.
  p.FillRect(1000, 200, 180, 260, Rgb(25, 20, 18));
  DrawSokobanFloor(p, kStoreLevel);
  return p;
}

Picture StoreAtlas() {
  Picture p(1024, 512, 0x00000000u);
  // Markers: MAP_BLOCK, MAP_STATUE_1, MAP_STATUE_2, MAP_CHEST, MAP_BOX_1..4, MAP_PLACE_1..4.
  for (int k = 0; k < 12; ++k) DrawSokobanMarker(p, 16 * k, 0, kStoreLevel, k);
  for (int d = 0; d < 4; ++d) DrawSokobanArrow(p, 192 + 48 * d, 0, d);
  DrawSokobanOkButton(p, 400, 0);
  for (int n = 0; n < 4; ++n) {
    DrawSokobanPlace(p, 528 + 48 * n, 0, n);
    DrawSokobanBoxFrame(p, 720 + 72 * n, 0, n);
    DrawSokobanCrate(p, 352 + 72 * n, 64, n);
    DrawSokobanObstacle(p, 88 * n, 64, n);
  }
  // store_stairs: steps going up into the wall.
  for (int step = 0; step < 8; ++step)
    p.FillRect(640 + step * 20, 64 + 190 - step * 26, 180 - step * 20, 30,
               Shade(Rgb(170, 160, 150), 0.7f + step * 0.04f));
  // FRONT: a barrel; FRONT_1: a coil of rope.
  DrawSokobanBarrel(p, 824, 64);
  DrawSokobanRope(p, 924, 64);
  for (int picture = 0; picture < 3; ++picture)
    for (int set = 0; set < 4; ++set) DrawSokobanKeeper(p, 48 * (picture * 4 + set), 300, picture, set);
  return p;
}

}  // namespace

SAMPLE_GENERATOR(SokobanPictures) {
  const std::string data = gameFolder + "/data/lighthouse_store/";
  return WriteJpegWithMask(data + "lighthouse_store_bg", StoreBackground(), false) &&
         WriteJpegWithMask(data + "lighthouse_store", StoreAtlas(), true, 100);
}

}  // namespace SampleGen
