// Scene drawing on a software renderer: which path an object takes, where its
// pixels land, the quads and grids it projects, text labels, sub-scenes,
// stand-ins, video windows, and the order of the two passes and their events.
#include <gtest/gtest.h>

#include <cmath>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/Board.h"
#include "app/Intro.h"
#include "app/MainMenu.h"
#include "app/ScriptBridge.h"
#include "framework/Globals.h"
#include "scene/KelFx.h"
#include "tests/support/DrawTestSupport.h"

using namespace Engine;
using EngineTest::AddObject;
using EngineTest::ColourBounds;

namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

// Notes every call of the effect hooks in one shared log.
class RecordingFx : public KelFx {
 public:
  RecordingFx(KelObject* owner, std::vector<std::string>* log) : KelFx(owner), log_(log) {}
  void DrawBefore(Graphics&) override {
    log_->push_back("before:" + object->name);
    if (hideInDrawBefore) object->alpha = 0;
  }
  void DrawAfter(Graphics&) override { log_->push_back("after:" + object->name); }
  void Draw(Graphics&) override { log_->push_back("draw:" + object->name); }
  bool hideInDrawBefore = false;

 private:
  std::vector<std::string>* log_;
};

class SceneDrawTest : public EngineTest::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // Blits and triangles at exactly one pixel per logical unit.
    g->SetTargetSize(width - 1, height - 1);
  }
  void Clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  // An atlas whose left half (0..31) is red, right half blue, the row 32..63 green.
  Image* Atlas() {
    std::vector<uint32_t> argb(64 * 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) argb[size_t(y) * 64 + x] = y >= 32 ? kGreen : x < 32 ? kRed : kBlue;
    return EngineTest::PictureImage(renderer, 64, 64, argb);
  }
  SDL_Rect Bounds(uint32_t argb, const SDL_Rect& area = SDL_Rect{0, 0, 700, 500}) {
    return ColourBounds(renderer, area, Color::FromArgb(argb));
  }
};

std::string Global(const char* name) {
  lua_State* L = ScriptState();
  lua_getglobal(L, name);
  std::string text = lua_isstring(L, -1) ? lua_tostring(L, -1) : "<not a string>";
  lua_pop(L, 1);
  return text;
}

// Script hooks of the tests: whether the view zoom is on, and a shift of the
// cell the "_grid" callback hands over.
int ZoomOn(lua_State* L) {
  lua_pushboolean(L, ViewZoomEnabled);
  return 1;
}
int ShiftCell(lua_State* L) {
  const float dx = static_cast<float>(luaL_checknumber(L, 1));
  for (TriangleVertex& v : ScriptObject()->quad) v.x += dx;
  return 0;
}

void ExpectNear(const SDL_Rect& actual, const SDL_Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1);
  EXPECT_NEAR(actual.y, expected.y, 1);
  EXPECT_NEAR(actual.w, expected.w, 1);
  EXPECT_NEAR(actual.h, expected.h, 1);
}

std::string Text(const SDL_Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

}  // namespace

TEST_F(SceneDrawTest, PathChoice) {
  struct Case {
    const char* what;
    float scale, angle, vertical;
    bool animated, special, scaledScene;
    float sceneRotation;
    bool zoomOn;
    float zoom;
    int columns, rows;
    int triangles;  // 0 for a blit, 2 for a quad, 2 per cell for a grid
  };
  const Case cases[] = {
      {"natural size", 100, 0, 100, false, false, false, 0, false, 1, 1, 1, 0},
      {"95 percent stays a blit", 95, 0, 95, false, false, false, 0, false, 1, 1, 1, 0},
      {"95 percent turned a little", 95, 0.0001f, 95, false, false, false, 0, false, 1, 1, 1, 2},
      {"turned at natural size", 100, 0.0001f, 100, false, false, false, 0, false, 1, 1, 1, 2},
      {"90.5 percent", 90.5f, 0, 90.5f, false, false, false, 0, false, 1, 1, 1, 0},
      {"90 percent", 90, 0, 90, false, false, false, 0, false, 1, 1, 1, 2},
      {"110 percent", 110, 0, 110, false, false, false, 0, false, 1, 1, 1, 2},
      {"squashed to half height", 100, 0, 50, false, false, false, 0, false, 1, 1, 1, 0},
      {"95 percent under a small zoom", 95, 0, 95, false, false, false, 0, true, 1.05f, 1, 1, 0},
      {"95 percent under a large zoom", 95, 0, 95, false, false, false, 0, true, 1.5f, 1, 1, 2},
      {"95 percent, the zoom switched off", 95, 0, 95, false, false, false, 0, false, 1.5f, 1, 1, 0},
      {"natural size under a large zoom", 100, 0, 100, false, false, false, 0, true, 1.5f, 1, 1, 0},
      {"animated", 100, 0, 100, true, false, false, 0, false, 1, 1, 1, 2},
      {"deformed by corners", 100, 0, 100, false, true, false, 0, false, 1, 1, 1, 2},
      {"in a zoomed scene", 100, 0, 100, false, false, true, 0, false, 1, 1, 1, 2},
      {"in a turned scene", 100, 0, 100, false, false, false, 5, false, 1, 1, 1, 2},
      {"grid of 2 by 2", 100, 0, 100, false, true, false, 0, false, 1, 2, 2, 8},
      {"grid of 3 by 1", 100, 0, 100, false, true, false, 0, false, 1, 3, 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto scene = MakeScene("paths");
    scene->atlas.reset(Atlas());
    KelObject& o = AddObject(*scene, "box", 200, 150, FrameRect{0, 0, 40, 20});
    o.scale = c.scale;
    o.angle = c.angle;
    o.verticalScale = c.vertical;
    o.uniformScale = c.vertical == c.scale;
    if (c.animated) o.animations.emplace_back();
    o.specialDraw = c.special;
    o.columns = c.columns;
    o.rows = c.rows;
    scene->scaledDrawing = c.scaledScene;
    scene->rotation = c.sceneRotation;
    ScopedViewTransform view(c.zoomOn, c.zoom, 0, 0);
    o.Draw(*g, scene->atlas.get(), scene.get());
    EXPECT_EQ(g->PendingTriangles(), c.triangles);
    g->EndFrame();
  }
}

TEST_F(SceneDrawTest, PlainPathRectangles) {
  struct Case {
    const char* what;
    FrameRect frame;
    float scale, vertical;
    float sceneScale, offsetX, offsetY;
    uint32_t colour;
    SDL_Rect expected;
  };
  const Case cases[] = {
      {"natural size, unscaled", {0, 0, 30, 20}, 100, 100, 1, 0, 0, kRed, {185, 140, 30, 20}},
      {"95 percent", {0, 0, 30, 20}, 95, 95, 1, 0, 0, kRed, {186, 141, 28, 19}},
      {"half height keeps its squash", {0, 0, 30, 20}, 100, 50, 1, 0, 0, kRed, {185, 145, 30, 10}},
      {"scene offset", {0, 0, 30, 20}, 100, 100, 1, 30, -20, kRed, {215, 120, 30, 20}},
      {"scene scale 2", {0, 0, 20, 20}, 100, 100, 2, 10, 5, kRed, {400, 290, 40, 40}},
      {"frame cut at the picture's edge", {50, 40, 90, 70}, 100, 100, 1, 0, 0, kGreen, {193, 138, 14, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    auto scene = MakeScene("plain");
    scene->atlas.reset(Atlas());
    scene->scale = c.sceneScale;
    scene->offsetX = c.offsetX;
    scene->offsetY = c.offsetY;
    KelObject& o = AddObject(*scene, "box", 200, 150, c.frame);
    o.scale = c.scale;
    o.verticalScale = c.vertical;
    o.uniformScale = c.vertical == c.scale;
    o.Draw(*g, nullptr, nullptr);
    EXPECT_EQ(g->PendingTriangles(), 0);
    EXPECT_EQ(Text(Bounds(c.colour)), Text(c.expected));
  }
}

TEST_F(SceneDrawTest, ProjectGeometry) {
  struct Corner {
    float x, y;
  };
  struct Case {
    const char* what;
    FrameRect frame;
    float scale, vertical, angle;
    float sceneScale, offsetX, offsetY, sceneRotation;
    float handleDx, handleDy;  // first corner object's displacement
    bool ownImage;
    Corner corners[4];  // top-left, top-right, bottom-right, bottom-left
    float u0, u1, v0, v1;
  };
  // clang-format off
  const Case cases[] = {
      {"natural size", {10, 20, 50, 40}, 100, 100, 0, 1, 0, 0, 0, 0, 0, false,
       {{80, 90}, {120, 90}, {120, 110}, {80, 110}}, 0.1f, 0.5f, 0.2f, 0.4f},
      {"half size", {10, 20, 50, 40}, 50, 50, 0, 1, 0, 0, 0, 0, 0, false,
       {{90, 95}, {110, 95}, {110, 105}, {90, 105}}, 0.1f, 0.5f, 0.2f, 0.4f},
      {"twice the height", {10, 20, 50, 40}, 100, 200, 0, 1, 0, 0, 0, 0, 0, false,
       {{80, 80}, {120, 80}, {120, 120}, {80, 120}}, 0.1f, 0.5f, 0.2f, 0.4f},
      {"a quarter turn", {10, 20, 50, 40}, 100, 100, 90, 1, 0, 0, 0, 0, 0, false,
       {{90, 120}, {90, 80}, {110, 80}, {110, 120}}, 0.1f, 0.5f, 0.2f, 0.4f},
      {"scene scale and offset", {10, 20, 50, 40}, 100, 100, 0, 2, 10, 5, 0, 0, 0, false,
       {{180, 190}, {260, 190}, {260, 230}, {180, 230}}, 0.1f, 0.5f, 0.2f, 0.4f},
      {"a turned scene", {10, 20, 50, 40}, 100, 100, 0, 1, 0, 0, 90, 0, 0, false,
       {{90, -80}, {90, -120}, {110, -120}, {110, -80}}, 0.1f, 0.5f, 0.2f, 0.4f},
      {"a moved corner handle", {10, 20, 50, 40}, 100, 100, 0, 1, 0, 0, 0, 5, -3, false,
       {{85, 87}, {120, 90}, {120, 110}, {80, 110}}, 0.1f, 0.5f, 0.2f, 0.4f},
      {"a frame starting left of the picture", {-10, 20, 30, 40}, 100, 100, 0, 1, 0, 0, 0, 0, 0, false,
       {{85, 90}, {115, 90}, {115, 110}, {85, 110}}, 0, 0.3f, 0.2f, 0.4f},
      {"an own picture, half a texel inside", {0, 0, 100, 50}, 100, 100, 0, 1, 0, 0, 0, 0, 0, true,
       {{50, 75}, {150, 75}, {150, 125}, {50, 125}}, 0.005f, 0.995f, 0.005f, 0.495f},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto scene = MakeScene("project");
    scene->scale = c.sceneScale;
    scene->offsetX = c.offsetX;
    scene->offsetY = c.offsetY;
    scene->rotation = c.sceneRotation;
    KelObject& o = AddObject(*scene, "box", 100, 100, c.frame);
    o.scale = c.scale;
    o.verticalScale = c.vertical;
    o.uniformScale = c.vertical == c.scale;
    o.angle = c.angle;
    o.tint[0] = 10;
    o.tint[1] = 20;
    o.tint[2] = 30;
    o.alpha = 128;
    KelObject& handle = AddObject(*scene, "box_v1", 0, 0, FrameRect{0, 0, 1, 1});
    handle.x += c.handleDx;
    handle.y += c.handleDy;
    o.corners[0] = &handle;
    Image* picture = SolidPicture(100, 100, kWhite);
    if (c.ownImage) o.ownImage.reset(EngineTest::PictureImage(renderer, 100, 100, std::vector<uint32_t>(10000)));
    o.Project(picture, nullptr);

    // Two triangles: (top-left, top-right, bottom-right) and (top-left, bottom-right, bottom-left).
    const int order[6] = {0, 1, 2, 0, 2, 3};
    const float us[4] = {c.u0, c.u1, c.u1, c.u0}, vs[4] = {c.v0, c.v0, c.v1, c.v1};
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      const int k = order[i];
      EXPECT_NEAR(o.quad[i].x, c.corners[k].x, 1e-3);
      EXPECT_NEAR(o.quad[i].y, c.corners[k].y, 1e-3);
      EXPECT_NEAR(o.quad[i].u, us[k], 1e-6);
      EXPECT_NEAR(o.quad[i].v, vs[k], 1e-6);
      EXPECT_EQ(o.quad[i].color, PackArgb(10, 20, 30, 128));  // 128 × 255 / 255
    }
    EXPECT_FLOAT_EQ(o.textureBounds[0], c.u0);
    EXPECT_FLOAT_EQ(o.textureBounds[3], c.v1);
    EXPECT_EQ(o.eventMemo[KelObject::kMemoProject], 2);  // no "_project" action: never asked again
  }
}

TEST_F(SceneDrawTest, ADrawnFrameByPixels) {
  auto scene = MakeScene("frame");
  scene->atlas.reset(Atlas());
  scene->background.reset(EngineTest::PictureImage(renderer, 8, 8, std::vector<uint32_t>(64, 0xFF404040u)));
  scene->width = 8;
  KelObject& plain = AddObject(*scene, "plain", 100, 100, FrameRect{0, 0, 20, 20});
  KelObject& turned = AddObject(*scene, "turned", 300, 100, FrameRect{32, 0, 64, 8});  // blue, 32 by 8
  turned.angle = 90;
  KelObject& faded = AddObject(*scene, "faded", 500, 100, FrameRect{0, 40, 20, 60});  // green at half alpha
  faded.alpha = 128;
  KelObject& tinted = AddObject(*scene, "tinted", 100, 300, FrameRect{40, 0, 60, 20});  // blue tinted to black-blue
  tinted.tint[2] = 64;
  KelObject& under = AddObject(*scene, "under", 300, 300, FrameRect{0, 0, 20, 20});
  KelObject& over = AddObject(*scene, "over", 305, 300, FrameRect{0, 40, 20, 60});
  over.overlay = true;
  KelObject& invisible = AddObject(*scene, "invisible", 500, 300, FrameRect{0, 0, 20, 20});
  invisible.invisible = true;
  KelObject& hidden = AddObject(*scene, "hidden", 600, 300, FrameRect{0, 0, 20, 20});
  hidden.hidden = true;
  (void)plain;
  (void)under;

  Clear();
  scene->Draw(g.get(), 0);
  // The background is stretched by the scene scale only: its own 8 by 8.
  EXPECT_EQ(Text(Bounds(0xFF404040u, SDL_Rect{0, 0, 40, 40})), "0,0 8x8");
  EXPECT_EQ(Text(Bounds(kRed, SDL_Rect{50, 50, 100, 100})), "90,90 20x20");
  // A quarter turn stands the 32 by 8 frame upright, at full colour although
  // the faded blit after it changed the drawing colour.
  EXPECT_EQ(Text(Bounds(kBlue, SDL_Rect{250, 50, 100, 100})), "296,84 8x32");
  // Half alpha over black: about half the green.
  Color half = PixelAt(500, 100);
  EXPECT_NEAR(half.green, 127, 3);
  EXPECT_EQ(half.red, 0);
  Color tintedPixel = PixelAt(100, 300);
  EXPECT_NEAR(tintedPixel.blue, 64, 2);
  // The overlay waits for the second pass; invisible and hidden objects never show.
  EXPECT_EQ(Text(Bounds(kRed, SDL_Rect{250, 250, 100, 100})), "290,290 20x20");
  EXPECT_EQ(Text(Bounds(kRed, SDL_Rect{450, 250, 200, 100})), "0,0 0x0");
  scene->Draw(g.get(), 1);
  EXPECT_EQ(Text(Bounds(kGreen, SDL_Rect{250, 250, 100, 100})), "295,290 20x20");
  EXPECT_EQ(Text(Bounds(kRed, SDL_Rect{250, 250, 100, 100})), "290,290 5x20");
  EXPECT_EQ(g->PendingTriangles(), 0);  // every pass ends flushed

  // A scene at alpha 0 draws nothing, but its pictures are fetched.
  Clear();
  scene->alpha = 0;
  scene->imagesPending = true;
  scene->Draw(g.get(), 0);
  EXPECT_FALSE(scene->imagesPending);
  EXPECT_EQ(Text(Bounds(kRed)), "0,0 0x0");
}

// An object's alpha in its scene's: trunc(alpha) × scene alpha / 255, rounded.
TEST_F(SceneDrawTest, ObjectAlphaInTheScenesAlpha) {
  struct Case {
    float alpha;
    int sceneAlpha;
    int expected;
  };
  const Case cases[] = {
      {255, 255, 255},                                       // opaque stays opaque
      {128, 255, 128}, {255, 128, 128}, {200.7f, 255, 200},  // the object's alpha is cut first
      {1, 255, 1},     {127, 1, 0},     {128, 1, 1},         // 0.498 and 0.502
      {138, 243, 132},                                       // 131.5 rounds up
      {0, 255, 0},     {255, 0, 0},     {300, 255, 255},    {-20, 255, 0},
  };
  Image* picture = SolidPicture(100, 100, kWhite);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.alpha) + " in " + std::to_string(c.sceneAlpha));
    auto scene = MakeScene("alpha");
    scene->alpha = c.sceneAlpha;
    KelObject& o = AddObject(*scene, "box", 100, 100, FrameRect{0, 0, 20, 20});
    o.alpha = c.alpha;
    o.Project(picture, nullptr);
    EXPECT_EQ(o.quad[0].color, PackArgb(255, 255, 255, c.expected));
  }
}

// A turned opaque object covers what is under it: none of the green below
// shows through its red.
TEST_F(SceneDrawTest, AnOpaqueTurnedObjectIsDrawnOpaque) {
  auto scene = MakeScene("opaque");
  scene->atlas.reset(Atlas());
  KelObject& o = AddObject(*scene, "red", 100, 100, FrameRect{0, 0, 30, 30});
  o.angle = 30;
  SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255);
  SDL_RenderClear(renderer);
  scene->Draw(g.get(), 0);
  EXPECT_EQ(PixelAt(100, 100).ToArgb(), kRed);
}

TEST_F(SceneDrawTest, EachTurnedObjectKeepsItsOwnColourInTheBatch) {
  auto scene = MakeScene("batch");
  scene->atlas.reset(Atlas());
  KelObject& bright = AddObject(*scene, "bright", 100, 100, FrameRect{0, 0, 20, 20});
  KelObject& dim = AddObject(*scene, "dim", 200, 100, FrameRect{0, 0, 20, 20});
  KelObject& alsoDim = AddObject(*scene, "alsodim", 300, 100, FrameRect{0, 0, 20, 20});
  for (KelObject* o : {&bright, &dim, &alsoDim}) o->angle = 45;
  dim.alpha = alsoDim.alpha = 64;
  int flushes = 0;
  g->onGeometryFlush = [&flushes](const Image*, int) { ++flushes; };
  Clear();
  scene->Draw(g.get(), 0);
  g->onGeometryFlush = nullptr;
  EXPECT_EQ(flushes, 2);  // the two dim ones share a batch
  EXPECT_GT(PixelAt(100, 100).red, 240);
  EXPECT_LT(PixelAt(200, 100).red, 40);
  EXPECT_EQ(PixelAt(200, 100).red, PixelAt(300, 100).red);
}

TEST_F(SceneDrawTest, PassesEffectsAndEventsInOrder) {
  WriteScript("order",
              "events = ''\n"
              "class_order = {}\n"
              "function class_order._draw() events = events .. 'S' end\n"
              "function class_order._draw_a() events = events .. 'a' end\n"
              "function class_order._draw_ghost() events = events .. 'g' end\n"
              "function class_order._draw_gone() events = events .. 'x' end\n"
              "function class_order._draw_top() events = events .. 't' end\n"
              "function class_order._enddraw() events = events .. 'E' end\n"
              "function class_order._postdraw() events = events .. 'P' end\n");
  auto scene = MakeScene("order");
  scene->atlas.reset(Atlas());
  std::vector<std::string> log;
  for (const char* name : {"a", "top", "ghost", "gone", "b"}) {
    KelObject& o = AddObject(*scene, name, 100, 100, FrameRect{0, 0, 10, 10});
    o.fx = std::make_unique<RecordingFx>(&o, &log);
  }
  scene->FindObject("top")->overlay = true;
  scene->FindObject("ghost")->invisible = true;
  scene->FindObject("gone")->hidden = true;

  scene->Draw(g.get(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"before:a", "draw:a", "before:b", "draw:b"}));
  scene->Draw(g.get(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"before:a", "draw:a", "before:b", "draw:b", "after:a", "after:top",
                                           "before:top", "draw:top", "after:ghost", "after:gone", "after:b"}));
  // The invisible object's "_draw" fires, the hidden one's never; the overlay's in the second pass.
  EXPECT_EQ(Global("events"), "SagEPt");
  // A "_draw" asked once and not found is not asked again.
  scene->Draw(g.get(), 0);
  EXPECT_EQ(Asked("class_order", "_draw_b"), 1);
  EXPECT_EQ(scene->FindObject("b")->eventMemo[KelObject::kMemoDraw], 2);
}

TEST_F(SceneDrawTest, PostDrawRunsWithTheViewZoomOff) {
  App();
  lua_register(ScriptState(), "zoom_on", ZoomOn);
  WriteScript("zoomed",
              "class_zoomed = {}\n"
              "function class_zoomed._enddraw() at_end = zoom_on() and 1 or 0 end\n"
              "function class_zoomed._postdraw() at_post = zoom_on() and 1 or 0 end\n");
  auto scene = MakeScene("zoomed");
  ViewZoomEnabled = true;
  ViewZoom = 1.5f;
  scene->Draw(g.get(), 0);
  EXPECT_EQ(Eval("at_end"), 1);
  EXPECT_EQ(Eval("at_post"), 0);
  EXPECT_TRUE(ViewZoomEnabled);
}

TEST_F(SceneDrawTest, TextLabels) {
  EngineTest::GlyphPictures glyphs(renderer);
  glyphs.Add("Data/fonts/white", 64, 16, kWhite);
  const std::string path = EngineTest::WriteRecordingFontDescription(dir, "fixed.txt");
  EngineTest::RecordingFont small(&App(), path), medium(&App(), path), big(&App(), path);
  ASSERT_EQ(small.GetHeight(), 20);
  DefaultFont = &small;
  MediumFont = &medium;
  BigFont = &big;
  struct Restore {
    ~Restore() { DefaultFont = MediumFont = BigFont = nullptr; }
  } restore;
  App().SetString("HELLO", "hello");
  App().SetString("XYZ", "xyz");
  App().SetString("LONG", "one two. three four five six");
  App().SetString("GREETING", "Well done, %s! 100%% %d");

  struct Case {
    const char* what;
    const char* name;
    int frameWidth;
    EngineTest::RecordingFont* font;
    std::vector<std::string> lines;
    std::vector<int> xs, ys;  // where each line starts, its baseline
  };
  // The object is centred at (300, 100) on a frame 40 high. One line
  // measures 18 in this font (from the ascent less its padding, 6, to the
  // descent of the last line), a line advances by the font's height, 20.
  const Case cases[] = {
      // No wrapping: a 1000 wide box, the line centred in it.
      {"medium font", "#2hello", 200, &medium, {"hello"}, {275}, {100 - 7 - 9 + 6 + 5}},
      {"big font, no lift", "#3hello", 200, &big, {"hello"}, {275}, {100 - 9 + 6 + 5}},
      {"small font", "#1hello", 200, &small, {"hello"}, {275}, {95}},
      {"identifier from the second character", "#xyz", 200, &small, {"xyz"}, {285}, {95}},
      // A full stop wraps into the object's width, 100; three lines measure 58,
      // too tall for the box, so the spacing shrinks to 40 × 20 / 58 = 13.
      {"wrapped and squeezed",
       "#2long",
       100,
       &medium,
       {"one two.", "three four", "five six"},
       {260, 250, 260},
       {100 - 7 - 20 + 11, 100 - 7 - 20 + 11 + 13, 100 - 7 - 20 + 11 + 26}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto* f : {&small, &medium, &big}) f->calls.clear();
    auto scene = MakeScene("labels");
    scene->atlas.reset(Atlas());
    KelObject& o = AddObject(*scene, c.name, 300, 100, FrameRect{0, 0, static_cast<int16_t>(c.frameWidth), 40});
    o.tint[0] = 200;
    o.alpha = 100;
    o.Draw(*g, nullptr, nullptr);
    ASSERT_EQ(c.font->calls.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(c.font->calls[i].text, c.lines[i]);
      EXPECT_EQ(c.font->calls[i].x, c.xs[i]);
      EXPECT_EQ(c.font->calls[i].y, c.ys[i]);
      EXPECT_EQ(c.font->calls[i].color, Color(200, 255, 255, 100));  // trunc(100) × 255 / 255
    }
    EXPECT_EQ(g->PendingTriangles(), 0);  // a label is text only
  }

  // A label of another scale is drawn through the view zoom, which is restored.
  {
    medium.calls.clear();
    auto scene = MakeScene("labels");
    KelObject& o = AddObject(*scene, "#2hello", 300, 100, FrameRect{0, 0, 200, 40});
    o.scale = 50;
    scene->atlas.reset(Atlas());
    o.Draw(*g, nullptr, nullptr);
    ASSERT_EQ(medium.calls.size(), 1u);
    EXPECT_TRUE(medium.calls[0].zoomed);
    EXPECT_FLOAT_EQ(medium.calls[0].zoom, 0.5f);
    EXPECT_FALSE(ViewZoomEnabled);
    EXPECT_FLOAT_EQ(ViewZoom, 1);
  }

  // A text too tall for half again its box falls back to the small font.
  {
    small.calls.clear();
    medium.calls.clear();
    auto scene = MakeScene("labels");
    scene->atlas.reset(Atlas());
    AddObject(*scene, "#2long", 300, 100, FrameRect{0, 0, 100, 20}).Draw(*g, nullptr, nullptr);
    EXPECT_TRUE(medium.calls.empty());
    EXPECT_FALSE(small.calls.empty());
  }

  // The player's name goes into the entry, which is no format of its own.
  {
    App().board = new Board(&App());
    App().board->mainMenu = std::make_unique<MainMenu>(&App());
    App().board->mainMenu->playerName = "Ann %s";
    small.calls.clear();
    auto scene = MakeScene("labels");
    scene->atlas.reset(Atlas());
    AddObject(*scene, "#1greeting", 300, 100, FrameRect{0, 0, 400, 40}).Draw(*g, nullptr, nullptr);
    ASSERT_EQ(small.calls.size(), 1u);
    EXPECT_EQ(small.calls[0].text, "Well done, Ann %s! 100% %d");
    // With no main menu yet the name is empty.
    App().board->mainMenu.reset();
    small.calls.clear();
    scene->objects[0]->Draw(*g, nullptr, nullptr);
    ASSERT_EQ(small.calls.size(), 1u);
    EXPECT_EQ(small.calls[0].text, "Well done, ! 100% %d");
  }

  // An empty entry shows the picture instead.
  {
    auto scene = MakeScene("labels");
    scene->atlas.reset(Atlas());
    KelObject& o = AddObject(*scene, "#2missing", 300, 100, FrameRect{0, 0, 20, 20});
    o.angle = 10;
    o.Draw(*g, nullptr, nullptr);
    EXPECT_EQ(g->PendingTriangles(), 2);
    g->EndFrame();
  }
}

TEST_F(SceneDrawTest, ZeroScaleDrawsOnlyTheEffects) {
  std::vector<std::string> log;
  auto scene = MakeScene("zero");
  scene->atlas.reset(Atlas());
  auto inner = MakeScene("inner");
  inner->offsetX = 7;
  for (float vertical : {100.0f, 0.0f}) {
    SCOPED_TRACE(vertical);
    log.clear();
    Clear();
    KelObject& o = AddObject(*scene, "box", 100, 100, FrameRect{0, 0, 20, 20});
    o.scale = vertical == 0 ? 100 : 0;
    o.verticalScale = vertical;
    o.uniformScale = vertical != 0;
    o.angle = 30;
    o.fx = std::make_unique<RecordingFx>(&o, &log);
    o.Draw(*g, nullptr, nullptr);
    EXPECT_EQ(g->PendingTriangles(), 0);
    EXPECT_EQ(Text(Bounds(kRed)), "0,0 0x0");
    EXPECT_EQ(log, (std::vector<std::string>{"before:box", "draw:box"}));
  }
  // A sub-scene window of scale 0 leaves its scene alone (no division by zero).
  KelObject& window = AddObject(*scene, "kel_inner", 100, 100, FrameRect{0, 0, 20, 20});
  window.subScene = inner.get();
  window.scale = 0;
  window.Draw(*g, nullptr, nullptr);
  EXPECT_FLOAT_EQ(inner->offsetX, 7);
  EXPECT_FLOAT_EQ(inner->scale, 1);
}

TEST_F(SceneDrawTest, AnEffectMayHideThePictureAndStillDraw) {
  std::vector<std::string> log;
  auto scene = MakeScene("roots");
  scene->atlas.reset(Atlas());
  KelObject& o = AddObject(*scene, "root", 100, 100, FrameRect{0, 0, 20, 20});
  auto fx = std::make_unique<RecordingFx>(&o, &log);
  fx->hideInDrawBefore = true;
  o.fx = std::move(fx);
  Clear();
  o.Draw(*g, nullptr, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"before:root", "draw:root"}));
  EXPECT_EQ(Text(Bounds(kRed)), "0,0 0x0");

  // An object that is transparent before its effect runs ends there, as it always did.
  log.clear();
  o.Draw(*g, nullptr, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"before:root"}));
}

TEST_F(SceneDrawTest, Grids) {
  App();
  lua_register(ScriptState(), "shift_cell", ShiftCell);
  WriteScript("grids", "cells = 0\n");
  auto scene = MakeScene("grids");
  scene->atlas.reset(Atlas());
  // The whole atlas as a 2 by 2 grid at natural size: red, blue over green, green.
  KelObject& o = AddObject(*scene, "grid", 200, 200, FrameRect{0, 0, 64, 64});
  o.columns = o.rows = 2;
  o.specialDraw = true;  // as the loader sets it for an object with a "_grid" action
  o.actions = std::make_unique<ActionList>();
  o.actions->entries.push_back(
      ActionEntry{"_grid", "", "cells = cells + 1; if cells == 2 then shift_cell(100) end", "", "", 0});
  Clear();
  o.Draw(*g, nullptr, nullptr);
  EXPECT_EQ(g->PendingTriangles(), 8);
  g->EndFrame();
  EXPECT_EQ(Eval("cells"), 4);
  EXPECT_EQ(Text(Bounds(kRed)), "168,168 32x32");
  EXPECT_EQ(Text(Bounds(kBlue)), "300,168 32x32");  // the second cell, moved by the script
  EXPECT_EQ(Text(Bounds(kGreen)), "168,200 64x32");
  o.Draw(*g, nullptr, nullptr);
  g->EndFrame();
  EXPECT_EQ(Eval("cells"), 8);

  // Without a "_grid" action the callback is never asked for.
  KelObject& plain = AddObject(*scene, "plaingrid", 200, 200, FrameRect{0, 0, 64, 64});
  plain.columns = 3;
  plain.specialDraw = true;
  plain.Draw(*g, nullptr, nullptr);
  g->EndFrame();
  EXPECT_EQ(plain.eventMemo[KelObject::kMemoGrid], 2);
  EXPECT_EQ(Asked("class_grids", "_grid_plaingrid"), 0);

  // More than 500 cells become a coarser grid over the same picture.
  KelObject& huge = AddObject(*scene, "huge", 200, 200, FrameRect{0, 0, 64, 64});
  huge.columns = 40;
  huge.rows = 40;
  huge.specialDraw = true;
  Clear();
  huge.Draw(*g, nullptr, nullptr);
  EXPECT_EQ(g->PendingTriangles(), 2 * 40 * 12);
  g->EndFrame();
  // Cells of 1.6 by 5.3 pixels may lose the last row or column of pixels.
  ExpectNear(Bounds(kRed), SDL_Rect{168, 168, 32, 32});
  ExpectNear(Bounds(kGreen), SDL_Rect{168, 200, 64, 32});
}

TEST_F(SceneDrawTest, SubScenesAndStandIns) {
  auto room = MakeScene("room");
  room->atlas.reset(Atlas());
  room->offsetX = 20;
  room->offsetY = 10;
  auto view = MakeScene("view");
  view->atlas.reset(Atlas());
  AddObject(*view, "sea", 0, 0, FrameRect{32, 0, 52, 20});  // blue, centred on the window
  KelObject& window = AddObject(*room, "kel_view", 200, 150, FrameRect{0, 0, 1, 1});
  window.subScene = view.get();
  window.scale = 200;
  window.angle = 15;
  window.alpha = 200.7f;
  const uint32_t seaBlue = 0xFF00009Cu;  // alpha 200 of the sea, in the vertices and the tint

  Clear();
  room->Draw(g.get(), 0);
  EXPECT_FLOAT_EQ(view->scale, 2);
  EXPECT_FLOAT_EQ(view->rotation, 15);
  EXPECT_EQ(view->alpha, 200);
  EXPECT_FLOAT_EQ(view->offsetX, 110);  // (20 + 200) / 2
  EXPECT_FLOAT_EQ(view->offsetY, 80);
  EXPECT_TRUE(view->scaledDrawing);
  // The sea is drawn turned about the window's centre at twice its size.
  SDL_Rect sea = Bounds(seaBlue, SDL_Rect{150, 100, 140, 120});
  EXPECT_NEAR(sea.x + sea.w / 2.0, 220, 2);
  EXPECT_NEAR(sea.y + sea.h / 2.0, 160, 2);
  EXPECT_GT(sea.w, 40);

  // A hidden window updates its scene's placing but draws nothing.
  Clear();
  window.hidden = true;
  window.Draw(*g, nullptr, nullptr);
  EXPECT_EQ(Bounds(seaBlue).w, 0);

  // A stand-in of the locale scene takes the object's place, size and alpha.
  auto locale = MakeScene("_en");
  locale->atlas.reset(Atlas());
  KelObject& sign = AddObject(*room, "sign", 100, 100, FrameRect{0, 0, 20, 20});
  KelObject& stand = AddObject(*locale, "sign", 0, 0, FrameRect{0, 40, 20, 60});  // green
  sign.sharedSceneObject = &stand;
  sign.scale = 150;
  sign.verticalScale = 50;
  sign.uniformScale = false;
  room->alpha = 255;
  Clear();
  sign.Draw(*g, nullptr, nullptr);
  g->EndFrame();
  EXPECT_FLOAT_EQ(stand.x, 120);
  EXPECT_FLOAT_EQ(stand.y, 110);
  EXPECT_FLOAT_EQ(stand.alpha, 255);
  EXPECT_FALSE(stand.uniformScale);
  EXPECT_EQ(Text(Bounds(kGreen)), "105,105 30x10");
  EXPECT_EQ(Bounds(kRed).w, 0);  // the object's own picture is not drawn
}

TEST_F(SceneDrawTest, VideoObjectsShowTheirPosterUntilTheFirstFrame) {
  auto scene = MakeScene("cinema");
  scene->atlas.reset(Atlas());
  scene->offsetX = 10;
  KelObject& screen = AddObject(*scene, "video_harbour", 200, 150, FrameRect{0, 0, 20, 10});
  screen.videoFlag = 1;
  screen.tint[1] = 90;
  screen.alpha = 254;
  Clear();
  screen.Draw(*g, nullptr, nullptr);
  ASSERT_NE(screen.video, nullptr);
  EXPECT_EQ(screen.video->videoName, "harbour");
  EXPECT_TRUE(screen.video->embedded);
  EXPECT_TRUE(screen.video->loop);
  EXPECT_FALSE(screen.video->fadeIn);
  EXPECT_FALSE(screen.video->fadeOut);
  EXPECT_FALSE(screen.video->playAtOpen);
  EXPECT_EQ(screen.video->x, 200);  // 200 - 20 / 2 + 10
  EXPECT_EQ(screen.video->y, 145);
  EXPECT_EQ(screen.video->scaledWidth, 20);
  EXPECT_EQ(screen.video->scaledHeight, 10);
  EXPECT_EQ(screen.video->tint[1], 90);
  EXPECT_FLOAT_EQ(screen.video->opacity, 254);
  EXPECT_TRUE(screen.videoDrawn);
  EXPECT_EQ(Text(Bounds(kRed, SDL_Rect{190, 140, 40, 20})), "200,145 20x10");  // the poster

  // Once the clip shows its first frame, the poster is no longer drawn; while
  // blinks are suppressed, drawing does not mark the video for advancing.
  screen.video->firstFrameShown = true;
  screen.videoDrawn = false;
  scene->blinkSuppression = true;
  Clear();
  screen.Draw(*g, nullptr, nullptr);
  EXPECT_FALSE(screen.videoDrawn);
  EXPECT_EQ(Bounds(kRed, SDL_Rect{190, 140, 40, 20}).w, 0);
}

TEST_F(SceneDrawTest, CentredObjectsFollowTheScreenCentre) {
  auto scene = MakeScene("centre");
  scene->atlas.reset(Atlas());
  scene->offsetX = 100;
  KelObject& o = AddObject(*scene, "title", 0, 50, FrameRect{0, 0, 20, 20});
  o.centre = true;
  Clear();
  o.Draw(*g, nullptr, nullptr);
  EXPECT_FLOAT_EQ(o.x, App().logicalWidth / 2 - 100);
  EXPECT_EQ(Text(Bounds(kRed, SDL_Rect{600, 0, 200, 100})), "673,40 20x20");
}
