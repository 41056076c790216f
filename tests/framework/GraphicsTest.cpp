/*
 * Tests how the drawing context batches triangles, and where its blits, lines and rectangles land.
 * The fixture makes a new context on the base class's renderer and records through onGeometryFlush
 * which image went out with how many triangles. Triangles wait in the batch until a state change,
 * the size limit or an explicit flush sends them, so the tests that read their pixels call
 * EndFrame first. Two further tests check the byte order of colours and the edges of rectangles.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

#include "framework/AppBase.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// A drawing context on a headless 1366x768 software renderer, with small
// images whose textures are made in the test.
class GraphicsTest : public EngineTest::SdlWindowTest {
 protected:
  void SetUp() override {
    SdlWindowTest::SetUp();
    app.reset(new AppBase);
    g.reset(new Graphics);
    g->SetRenderer(renderer);
    g->SetTargetSize(1366, 768);
    g->onGeometryFlush = [this](const Image* image, int count) { flushes.push_back({image, count}); };
    white = MakeImage(0xFFFFFFFF);
    red = MakeImage(0xFFFF0000);
  }
  // The images go while the renderer that made their textures still exists. The view globals
  // outlive a fixture, so they are put back to zoom off, scale 1 and no pan; a leftover value
  // would shift the next test's images.
  void TearDown() override {
    white.reset();
    red.reset();
    g.reset();
    app.reset();
    ViewZoomEnabled = false;
    ViewZoom = 1;
    ViewPanX = 0;
    SdlWindowTest::TearDown();
  }
  std::unique_ptr<Image> MakeImage(uint32_t argb) {
    std::unique_ptr<Image> image(new Image);
    image->texture = EngineTest::SolidTexture(renderer, 4, 4, argb);
    image->width = image->height = 4;
    return image;
  }
  // A quad covering (x, y, w, h) in logical pixels.
  static std::vector<TriangleVertex> Quad(float x, float y, float w, float h, uint32_t argb) {
    // The corners run clockwise from the top left. The u values are exactly 0 or 1, which a later
    // test relies on to tell left corners from right ones.
    TriangleVertex a{x, y, 5, argb, 0, 0}, b{x + w, y, 5, argb, 1, 0}, c{x + w, y + h, 5, argb, 1, 1},
        d{x, y + h, 5, argb, 0, 1};
    return {a, b, c, a, c, d};
  }
  static std::vector<TriangleVertex> Triangles(int count) {
    std::vector<TriangleVertex> v;
    for (int i = 0; i < count; ++i) {
      auto q = Quad(0, 0, 1, 1, 0xFFFFFFFF);
      v.insert(v.end(), q.begin(), q.begin() + 3);
    }
    return v;
  }

  std::unique_ptr<AppBase> app;
  std::unique_ptr<Graphics> g;
  std::unique_ptr<Image> white, red;
  std::vector<std::pair<const Image*, int>> flushes;
};

}  // namespace

TEST_F(GraphicsTest, BatchKeepsTheSameStateAndFlushesOnAChange) {
  auto one = Triangles(1);
  struct Step {
    const char* what;
    std::function<void()> change;
    bool flushes;
  } steps[] = {
      {"same state", [] {}, false},
      {"colour change", [this] { g->SetColor(Color(10, 20, 30)); }, false},
      {"draw mode", [this] { g->SetDrawMode(1); }, true},
      {"colorize", [this] { g->SetColorizeImages(true); }, true},
  };
  // One triangle must already wait, as an empty batch would show no flush whatever the step
  // changed.
  g->AddTriangles(white.get(), one.data(), 1);
  for (const Step& s : steps) {
    // Cleared before the change, so a flush counts whether the setter or the next AddTriangles
    // causes it. The steps add up: colorize is tested with draw mode 1 still set.
    flushes.clear();
    s.change();
    g->AddTriangles(white.get(), one.data(), 1);
    EXPECT_EQ(!flushes.empty(), s.flushes) << s.what;
  }
  flushes.clear();
  g->AddTriangles(red.get(), one.data(), 1);  // another image
  ASSERT_EQ(flushes.size(), 1u);
  EXPECT_EQ(flushes[0].first, white.get());
  EXPECT_EQ(g->PendingTriangles(), 1);
}

TEST_F(GraphicsTest, BatchLimitAndClamp) {
  auto many = Triangles(5000);
  g->AddTriangles(white.get(), many.data(), 2999);
  EXPECT_EQ(g->PendingTriangles(), 2999);
  EXPECT_TRUE(flushes.empty());
  g->AddTriangles(white.get(), many.data(), 1);  // 2999 + 1 is not below 3000
  ASSERT_EQ(flushes.size(), 1u);
  EXPECT_EQ(flushes[0].second, 2999);
  EXPECT_EQ(g->PendingTriangles(), 1);
  // Empties the batch, so the next call starts from 0 and its 5000 triangles meet the limit by
  // themselves: 3000 are left waiting.
  g->FlushBatch();
  g->AddTriangles(white.get(), many.data(), 5000);
  EXPECT_EQ(g->PendingTriangles(), 3000);
  g->EndFrame();
  EXPECT_EQ(flushes.back().second, 3000);
  EXPECT_EQ(g->BatchImage(), nullptr);
}

TEST_F(GraphicsTest, TrianglesWithoutImageOrAReleasedImageAreDropped) {
  auto one = Triangles(1);
  g->AddTriangles(nullptr, one.data(), 1);
  // A null image is accepted into the batch and counted as waiting; the flush then drops it
  // without a report.
  EXPECT_EQ(g->PendingTriangles(), 1);
  g->FlushBatch();
  EXPECT_TRUE(flushes.empty());
  EXPECT_EQ(g->PendingTriangles(), 0);

  // ReleaseTexture is given no context, so the global must name the one whose batch holds the
  // image.
  MainGraphics = g.get();
  g->AddTriangles(white.get(), one.data(), 1);
  white->ReleaseTexture();  // no flush may use a destroyed texture
  EXPECT_EQ(g->BatchImage(), nullptr);
  g->FlushBatch();
  EXPECT_TRUE(flushes.empty());
  // Cleared before TearDown destroys the context this pointer refers to.
  MainGraphics = nullptr;
}

TEST_F(GraphicsTest, VertexColoursModesAndTint) {
  auto redQuad = Quad(10, 10, 20, 20, 0xFFFF0000);
  g->AddTriangles(white.get(), redQuad.data(), 2);
  g->EndFrame();
  EXPECT_EQ(PixelAt(20, 20), Color(255, 0, 0));

  // Additive green over the red.
  auto greenQuad = Quad(10, 10, 20, 20, 0xFF00FF00);
  // Mode 1 adds the channels: (255, 0, 0) + (0, 255, 0) gives (255, 255, 0). Plain drawing would
  // leave the pixel green.
  g->SetDrawMode(1);
  g->AddTriangles(white.get(), greenQuad.data(), 2);
  g->EndFrame();
  EXPECT_EQ(PixelAt(20, 20), Color(255, 255, 0));

  // Colourised: white vertices tinted by the colour current at the flush.
  g->SetDrawMode(0);
  g->SetColorizeImages(true);
  auto whiteQuad = Quad(100, 100, 20, 20, 0xFFFFFFFF);
  g->SetColor(Color(255, 0, 0));
  g->AddTriangles(white.get(), whiteQuad.data(), 2);
  // A colour change does not flush, so the waiting quad takes the new colour: blue, not the red
  // that was set when it was added.
  g->SetColor(Color(0, 0, 255));
  g->EndFrame();
  EXPECT_EQ(PixelAt(110, 110), Color(0, 0, 255));
}

// Texture coordinates computed as u0 + (u1 - u0) * c / cols can land a
// rounding step outside [0, 1]; the renderer would refuse the whole batch.
TEST_F(GraphicsTest, TextureCoordinatesAtAndJustPastTheEdgesAreDrawn) {
  struct Row {
    float u;
    bool farEdge;  // replaces the u of the right corners (1), else of the left ones (0)
  } rows[] = {
      {1.0f, true},
      {std::nextafter(1.0f, 2.0f), true},
      {-0.0f, false},
      {-std::numeric_limits<float>::denorm_min(), false},
      {std::numeric_limits<float>::quiet_NaN(), false},
  };
  int x = 10;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.u);
    auto quad = Quad(static_cast<float>(x), 10, 20, 20, 0xFFFFFFFF);
    for (TriangleVertex& v : quad)
      if (v.u == (row.farEdge ? 1 : 0)) v.u = row.u;
    flushes.clear();
    g->AddTriangles(red.get(), quad.data(), 2);
    g->EndFrame();
    ASSERT_EQ(flushes.size(), 1u);
    EXPECT_EQ(flushes[0].second, 2);
    EXPECT_EQ(PixelAt(x + 10, 20), Color(255, 0, 0));
    // Each quad is 20 wide and 40 from the last, so the pixel checked at x + 10 cannot be left
    // over from an earlier row.
    x += 40;
  }
}

// A batch the renderer refuses anyway (a texture of another renderer) is
// told once and never counted as drawn.
TEST_F(GraphicsTest, ARefusedBatchIsToldOnceAndNotCounted) {
  SDL_Window* otherWindow = SDL_CreateWindow("", 0, 0, 8, 8, SDL_WINDOW_HIDDEN);
  ASSERT_NE(otherWindow, nullptr);
  SDL_Renderer* other = SDL_CreateRenderer(otherWindow, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(other, nullptr);
  std::unique_ptr<Image> foreign(new Image);
  foreign->texture = EngineTest::SolidTexture(other, 4, 4, 0xFFFF0000);
  foreign->width = foreign->height = 4;
  auto quad = Quad(10, 10, 20, 20, 0xFFFFFFFF);
  {
    EngineTest::ExpectLog log;
    for (int i = 0; i < 3; ++i) {
      g->AddTriangles(foreign.get(), quad.data(), 2);
      g->EndFrame();
    }
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_TRUE(log.Contains("refused"));
  }
  EXPECT_TRUE(flushes.empty());
  g->AddTriangles(red.get(), quad.data(), 2);  // its own textures still draw
  g->EndFrame();
  EXPECT_EQ(flushes.size(), 1u);
  // SDL_DestroyRenderer also frees the renderer's textures, so the image lets go of its own first;
  // the window goes last.
  foreign.reset();
  SDL_DestroyRenderer(other);
  SDL_DestroyWindow(otherWindow);
}

TEST_F(GraphicsTest, LinesDrawAfterTheWaitingTriangles) {
  auto redQuad = Quad(0, 100, 200, 40, 0xFFFF0000);
  g->AddTriangles(white.get(), redQuad.data(), 2);
  g->SetColor(Color(0, 255, 0));
  // The line crosses the quad at y 120. Were the waiting quad sent after it, the quad would cover
  // it and the pixel would be red.
  g->DrawLine(10, 120, 190, 120);
  g->EndFrame();
  EXPECT_EQ(PixelAt(20, 120), Color(0, 255, 0));
  EXPECT_EQ(PixelAt(100, 130), Color(255, 0, 0));
}

TEST_F(GraphicsTest, BlitPositionsWithAndWithoutTheSceneTransform) {
  g->DrawImage(red.get(), 100, 50);
  EXPECT_EQ(PixelAt(100, 50), Color(255, 0, 0));
  EXPECT_EQ(PixelAt(99, 50), Color(0, 0, 0));
  EXPECT_EQ(PixelAt(100, 49), Color(0, 0, 0));

  g->SetColor(Color(0, 255, 0));
  g->FillRect(200, 50, 10, 10);
  EXPECT_EQ(PixelAt(200, 60), Color(0, 255, 0));  // height + 1
  EXPECT_EQ(PixelAt(200, 61), Color(0, 0, 0));

  ScopedViewTransform view(true, 2.0f, -100.0f, 0.0f);
  // Pan is added before scaling: (300 - 100) * 2 = 400, where the other order would give 500.
  // Vertically 300 * 2 = 600.
  EXPECT_EQ(static_cast<int>((300 + g->PanX()) * g->ScaleX()), 400);
  g->DrawImage(red.get(), 300, 300);
  EXPECT_EQ(PixelAt(400, 600), Color(255, 0, 0));
  EXPECT_EQ(PixelAt(399, 600), Color(0, 0, 0));
  g->SetColor(Color(0, 0, 255));
  g->FillRect(300, 10, 4, 4);  // rectangles ignore the transform
  EXPECT_EQ(PixelAt(300, 10), Color(0, 0, 255));
}

TEST_F(GraphicsTest, ColourWordsDoNotMixUp) {
  // Four different bytes make a swap visible. From the top byte down, ToArgb has alpha, red,
  // green, blue and Packed has alpha, blue, green, red.
  Color c(0x11, 0x22, 0x33, 0x44);
  EXPECT_EQ(c.ToArgb(), 0x44112233u);
  EXPECT_EQ(c.Packed(), 0x44332211u);
  EXPECT_EQ(Color::FromArgb(c.ToArgb()), c);
  EXPECT_EQ(Color::FromPacked(c.Packed()), c);
  EXPECT_EQ(Color().Packed(), 0xFFFFFFFFu);
  // The right and bottom edges belong to the rectangle.
  EXPECT_TRUE(Rect(0, 0, 10, 10).Contains(10, 10));
  EXPECT_FALSE(Rect(0, 0, 10, 10).Contains(11, 0));
}

// Hit rectangles come from scene data and script positions: one may start at
// the very end of the int range or have a negative width.
TEST(RectTest, FarEdgesDoNotOverflow) {
  // A sum in int would go wrong both ways. INT_MIN - 5 wrapped to INT_MAX - 4 would put x 0 inside
  // the first row, and INT_MAX - 2 + 10 wrapped to a negative edge would put INT_MAX outside the
  // third.
  struct Row {
    Rect rect;
    int x, y;
    bool inside;
  } rows[] = {
      {Rect(INT_MIN, 0, -5, 10), 0, 0, false},
      {Rect(INT_MIN, INT_MIN, -1, -1), INT_MIN, INT_MIN, false},
      {Rect(INT_MAX - 2, 0, 10, 10), INT_MAX, 5, true},
      {Rect(0, INT_MAX, 10, 10), 5, INT_MAX, true},
      {Rect(-10, -10, 20, 20), 0, 0, true},
  };
  for (const Row& row : rows) EXPECT_EQ(row.rect.Contains(row.x, row.y), row.inside) << row.rect.x << "," << row.x;
}
