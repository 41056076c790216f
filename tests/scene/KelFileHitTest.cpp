/*
 * Checks which object a point picks and what single pixel reads return. SetUp loads one scene
 * whose objects stand far apart, except where one has to cover another, and gives it an atlas
 * painted in memory. The tests ask through NameAt, some after changing flags, offsets or the view
 * zoom. The fixture is set up anew for each test, so such changes don't reach the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/Globals.h"
#include "framework/MemoryImage.h"
#include "scene/KelFile.h"
#include "tests/support/SceneTestSupport.h"

using namespace Engine;

namespace {

// Atlas frames: A (0, 0, 20, 20) opaque; B (20, 0, 20, 20) clear; C (40, 0,
// 20, 10) opaque in its left half; D (60, 0, 4, 4) opaque; M (0, 20, 10, 10)
// opaque.
const char* const kFrameA = R"(<frame x="0" y="0" w="20" h="20"/>)";
const char* const kFrameB = R"(<frame x="20" y="0" w="20" h="20"/>)";
const char* const kFrameC = R"(<frame x="40" y="0" w="20" h="10"/>)";
const char* const kFrameD = R"(<frame x="60" y="0" w="4" h="4"/>)";
const char* const kFrameM = R"(<frame x="0" y="20" w="10" h="10"/>)";

std::string Object(const std::string& properties, const char* frame) {
  return "<object><properties " + properties + "/>" + frame + "</object>";
}

// Pixels are stored row by row, 64 to a row, as ARGB with alpha in the top byte. Whatever is not
// painted here, such as the right half of C, is expected to count as clear.
std::unique_ptr<MemoryImage> MakeAtlas() {
  auto atlas = std::make_unique<MemoryImage>(64, 64);
  uint32_t* p = atlas->GetPixels();
  auto fill = [&](int x, int y, int w, int h, uint32_t argb) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) p[j * 64 + i] = argb;
  };
  fill(0, 0, 20, 20, 0xFF102030u);
  // White with alpha 0: a hit test that looked at the colour and not at the alpha would wrongly
  // pick this frame.
  fill(20, 0, 20, 20, 0x00FFFFFFu);
  fill(40, 0, 10, 10, 0xFF00FF00u);
  fill(60, 0, 4, 4, 0xFFFF0000u);
  // An alpha of 0x80 makes a read of the real value differ from a plain yes or no answer of 255.
  fill(0, 20, 10, 10, 0x80FFFFFFu);
  return atlas;
}

class SceneHitTest : public EngineTest::SceneTest {
 protected:
  // Later objects lie on top of earlier ones, so "glass" covers "under" and "box_shadow" covers
  // "box". Positions are the centres of the pictures: a frame of 20 by 20 at (100, 100) covers 90
  // to 109 both ways.
  void SetUp() override {
    WriteScene(
        "hits",
        Object(R"(name="under" x="100" y="100")", kFrameA) + Object(R"(name="glass" x="100" y="100")", kFrameB) +
            Object(R"(name="bar" x="300" y="100")", kFrameC) +
            Object(R"(name="bar90" x="500" y="100" a="90")", kFrameC) +
            Object(R"(name="half" x="700" y="100" sx="50")", kFrameA) +
            Object(R"(name="masked" x="900" y="100")", kFrameA) +
            Object(R"(name="mask_masked" x="950" y="100")", kFrameM) +
            Object(R"(name="#label" x="1100" y="100")", kFrameA) +
            Object(R"(name="locked" x="1200" y="100" disabled="1")", kFrameA) +
            Object(R"(name="box" x="100" y="300")", kFrameA) + Object(R"(name="box_shadow" x="100" y="300")", kFrameA) +
            Object(R"(name="flat" x="300" y="300" sx="0")", kFrameA) +
            Object(R"(name="tall" x="500" y="300" sx="100" sy="50")", kFrameA) +
            Object(R"(name="ghost" x="700" y="300" t="0")", kFrameA) +
            Object(R"(name="fading" x="900" y="300")", kFrameA) + Object(R"(name="dot" x="1100" y="300")", kFrameD) +
            Object(R"(name="above" x="1300" y="300")", R"(<frame x="0" y="-5" w="4" h="4"/>)"));
    scene = Load("hits");
    // The atlas is put in after loading, since the scene has no picture file of its own. Without
    // it there would be no pixels to test.
    scene->atlas = MakeAtlas();
    // With true the object starts to fade and is not gone at once, which gives the table an object
    // on its way out.
    scene->FindObject("fading")->Hide(true);
  }
  // A negative index from FindObjectAt means that nothing was hit and is shown as "-", so the
  // tables can compare plain names.
  std::string NameAt(int x, int y, int searchSize = 0) {
    int i = scene->FindObjectAt(x, y, searchSize, 0);
    return i < 0 ? "-" : scene->objects[i]->name;
  }
  std::unique_ptr<KelFile> scene;
};

}  // namespace

TEST_F(SceneHitTest, Table) {
  struct Row {
    const char* what;
    int x, y, searchSize;
    const char* expected;
  };
  // Points are chosen close to the edges. "half" at scale 50 is 10 wide around 700, so 704 hits
  // and 706 misses. The dot covers 1098 to 1101; a search square of 6 reaches 3 to each side, so
  // from 1104 it touches 1101, while from 1106 it gets only to 1103.
  const Row rows[] = {
      {"clear top object, opaque one below", 100, 100, 0, "under"},
      {"outside everything", 50, 50, 0, "-"},
      {"opaque half of a bar", 295, 100, 0, "bar"},
      {"clear half of a bar", 305, 100, 0, "-"},
      {"turned by 90: the opaque half is above", 500, 95, 0, "bar90"},
      {"turned by 90: the clear half is below", 500, 105, 0, "-"},
      {"turned by 90: as wide as the bar is tall", 505, 95, 0, "bar90"},
      {"turned by 90: beyond its height", 506, 95, 0, "-"},
      {"half size, inside", 704, 104, 0, "half"},
      {"half size, outside the smaller picture", 706, 100, 0, "-"},
      {"the mask decides where the object is", 950, 100, 0, "masked"},
      {"not where the object itself is drawn", 900, 100, 0, "-"},
      {"text labels are never picked", 1100, 100, 0, "-"},
      {"disabled", 1200, 100, 0, "-"},
      {"a shadow on top is passed over", 100, 300, 0, "box"},
      {"scale 0 shows nothing to hit", 300, 300, 0, "-"},
      {"half height although the scale is 100", 500, 307, 0, "-"},
      {"inside the half height", 500, 304, 0, "tall"},
      {"alpha 0", 700, 300, 0, "-"},
      {"fading out", 900, 300, 0, "-"},
      {"just beside a small object", 1104, 300, 0, "-"},
      {"the search square finds it", 1104, 300, 6, "dot"},
      {"too far for the search square", 1106, 300, 6, "-"},
      {"a frame above the picture's top", 1299, 299, 0, "-"},
  };
  for (const Row& row : rows) EXPECT_EQ(NameAt(row.x, row.y, row.searchSize), row.expected) << row.what;
}

TEST_F(SceneHitTest, FlagsThatChangeTheAnswer) {
  // Selected by rectangle: the clear pixels of the frame count.
  scene->FindObject("glass")->selectByRect = true;
  // The same point gave "under" in the table, because the clear pixels of "glass" let the hit
  // through.
  EXPECT_EQ(NameAt(100, 100), "glass");
  // A shadow is never picked, even when it is enabled again.
  KelObject* shadow = scene->FindObject("box_shadow");
  // Clears only the disabled bit. The mark that makes the object a shadow stays, and that alone
  // must keep it from being picked.
  shadow->state &= ~KelObject::kDisabled;
  EXPECT_EQ(NameAt(100, 300), "box");
  // The mask itself is hidden.
  EXPECT_TRUE(scene->FindObject("mask_masked")->hidden);

  // The whole scene by frame rectangles, edges included, whatever the pixels.
  scene->selectByRect = true;
  EXPECT_EQ(NameAt(305, 105), "bar");
  // The bar is 20 by 10 around (300, 100), so its rectangle runs from 290 to 310 and from 95 to
  // 105. Both end values count as inside, and 311 is the first point beyond.
  EXPECT_EQ(NameAt(310, 105), "bar");
  EXPECT_EQ(NameAt(311, 105), "-");
}

// Damaged data and scripts can put an object anywhere a float goes and turn
// its frame inside out; picking by rectangle must stay well defined.
TEST_F(SceneHitTest, RectanglesOfFarOutObjectsNeverWrapAround) {
  scene->selectByRect = true;
  KelObject* dot = scene->FindObject("dot");
  FrameRect& frame = scene->frameRects[static_cast<size_t>(dot->frame)];
  // NaN and 1e30 have no value as an int, and converting them is undefined in C++. The last row
  // lies only some 640 above the smallest int, so arithmetic with half of a width of 5000 could
  // leave the range.
  struct Row {
    float x;
    int width;
    int pointX;
  } rows[] = {
      {std::nanf(""), -5, 0},
      {1e30f, -5, 0},
      {-2147483000.0f, -5000, -2147483000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.x);
    dot->x = row.x;
    // Puts the right edge to the left of the left edge. The result is cast because the frame's
    // edges are 16 bits wide; 60 - 5000 still fits.
    frame.x2 = static_cast<int16_t>(frame.x1 + row.width);
    EXPECT_NE(NameAt(row.pointX, 300), "dot");
  }
}

TEST_F(SceneHitTest, OffsetAndViewZoom) {
  scene->offsetX = 10;
  scene->offsetY = -20;
  // The offset moves the picture on the screen, so scene point (100, 100) now answers at (100 +
  // 10, 100 - 20).
  EXPECT_EQ(NameAt(110, 80), "under");
  EXPECT_EQ(NameAt(100, 100), "-");
  // Set back to zero so that the checks below show the effect of the zoom alone.
  scene->offsetX = 0;
  scene->offsetY = 0;
  ScopedViewTransform zoom(true, 2.0f, -50, 0);
  // The screen shows scene point (x, y) at ((x + pan) * zoom, (y + pan) * zoom).
  EXPECT_EQ(NameAt(100, 200), "under");
  // Solved for the scene point, x is 200 / 2 + 50 = 150 and y is 200 / 2 = 100, where no object
  // stands. The point before came out as 100 / 2 + 50 = 100.
  EXPECT_EQ(NameAt(200, 200), "-");
}

TEST_F(SceneHitTest, PixelReads) {
  Image* atlas = scene->atlas.get();
  KelObject* under = scene->FindObject("under");
  // The last argument chooses the answer: false gives the alpha alone, from 0 to 255, and true the
  // whole ARGB value. Without an image or outside the picture the answer is 0.
  EXPECT_EQ(under->PixelAt(100, 100, atlas, scene.get(), false), 255u);
  EXPECT_EQ(under->PixelAt(100, 100, atlas, scene.get(), true), 0xFF102030u);
  EXPECT_EQ(under->PixelAt(100, 100, nullptr, scene.get(), false), 0u);
  EXPECT_EQ(under->PixelAt(90, 90, atlas, scene.get(), false), 255u);  // the top-left pixel
  EXPECT_EQ(under->PixelAt(89, 90, atlas, scene.get(), false), 0u);
  // The picture covers 90 to 109, so 110 is the first column outside on the right, as 89 is on the
  // left.
  EXPECT_EQ(under->PixelAt(110, 100, atlas, scene.get(), false), 0u);
  // A mask object's own pixels are read through the mask links.
  EXPECT_EQ(scene->FindObject("masked")->PixelAt(950, 100, atlas, scene.get(), true), 0x80FFFFFFu);
  // No object has this name, so GetObject hands out the shared dummy object. It has no picture to
  // read from, even at its own position.
  KelObject* dummy = scene->GetObject("nothing");
  EXPECT_EQ(dummy->PixelAt(0, 10000, atlas, scene.get(), false), 0u);

  const int maskFrame = scene->FindObject("mask_masked")->frame;
  // Coordinates count from the frame's own corner: (3, 3) in this frame is atlas pixel (3, 23).
  EXPECT_EQ(scene->GetFramePixel(maskFrame, 3, 3, atlas, false), 0x80u);
  EXPECT_EQ(scene->GetFramePixel(maskFrame, 3, 3, atlas, true), 0x80FFFFFFu);
  EXPECT_EQ(scene->GetFramePixel(maskFrame, -1, 3, atlas, false), 0u);
  // The frame is 10 wide with columns 0 to 9. Column 10 has to be refused even though the atlas
  // goes on there.
  EXPECT_EQ(scene->GetFramePixel(maskFrame, 10, 3, atlas, false), 0u);
  EXPECT_EQ(scene->GetFramePixel(maskFrame, 3, 3, nullptr, false), 0u);
  EXPECT_EQ(scene->GetFramePixel(999, 0, 0, atlas, false), 0u);
  // This frame begins five rows above the atlas. Its first pixel would have the index -5 * 64 =
  // -320, so checking against the frame's size alone is not enough.
  const int aboveFrame = scene->FindObject("above")->frame;
  EXPECT_EQ(scene->GetFramePixel(aboveFrame, 0, 0, atlas, false), 0u);  // before the first pixel
}
