/*
 * Follows a picture from its name to the screen: AppBase or the resource list turns a name into an
 * Image holding only a path, and the first call for its size, pixels or texture, or the first
 * draw, reads the file and merges its mask. Losing the focus drops the loaded data, and the next
 * use reads it again. Each fixture test writes its files into a temporary game folder and checks
 * pixels, the log or the rendered window. Images from GetImage belong to the caller and must go
 * before the application, whose list they leave when destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "framework/AppBase.h"
#include "framework/FrameLoop.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/MemoryImage.h"
#include "framework/ResourceManager.h"
#include "tests/support/ImageFixtures.h"
#include "tests/support/TestSupport.h"

using namespace Engine;
using EngineTest::EncodeGif;
using EngineTest::EncodeTga;
using EngineTest::GifOptions;
using EngineTest::TgaOptions;

namespace {

// An application and a drawing context on a software renderer, inside a fresh
// game folder.
class ImageTest : public EngineTest::SdlWindowTest {
 protected:
  // The order matters: the base class supplies the renderer and the window size used below, and
  // the working folder is changed before the application is made, so relative paths lead into the
  // temporary folder from the start.
  void SetUp() override {
    SdlWindowTest::SetUp();
    chdir.reset(new EngineTest::ScopedChdir(folder.Path()));
    app.reset(new AppBase);
    app->renderer = renderer;
    MainRenderer = renderer;
    graphics.reset(new Graphics);
    graphics->SetRenderer(renderer);
    graphics->SetTargetSize(width, height);
    MainGraphics = graphics.get();
  }
  // Undoes SetUp from the inside out. The application goes while the drawing context and renderer
  // still exist, and each global pointer is cleared before its object is destroyed, so nothing can
  // reach a dead one.
  void TearDown() override {
    app.reset();
    MainGraphics = nullptr;
    graphics.reset();
    MainRenderer = nullptr;
    chdir.reset();
    SdlWindowTest::TearDown();
  }
  // A failed ASSERT leaves only this helper, not the test that called it; the test is marked as
  // failed but runs on.
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(EngineTest::WriteFileBytes(folder.File(name), bytes));
  }
  // A 4x4 picture: left half red, right half blue, alpha rising along the rows.
  static std::vector<uint32_t> Sample() {
    // The alpha of the four rows is 15, 95, 175 and 255, from y * 80 + 15. The steps are wide
    // enough to tell the rows apart after lossy coding.
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) pixels.push_back(uint32_t(y * 80 + 15) << 24 | (x < 2 ? 0xFF0000u : 0x0000FFu));
    return pixels;
  }
  // Skips the lookup of GetImage and sets the path directly, without an extension, as the loader
  // adds those itself. No file is touched until the image is used.
  static std::unique_ptr<Image> Unloaded(const std::string& path) {
    auto image = std::make_unique<Image>();
    image->path = path;
    return image;
  }

  // Declared first and therefore destroyed last, after the members that work inside it.
  EngineTest::TempDir folder;
  std::unique_ptr<EngineTest::ScopedChdir> chdir;
  std::unique_ptr<AppBase> app;
  std::unique_ptr<Graphics> graphics;
};

int Alpha(uint32_t argb) { return argb >> 24; }

}  // namespace

// Only case and slashes change; the extension, the underscore and a language folder in front stay.
TEST(ImagePaths, NormalizeImagePath) {
  EXPECT_EQ(NormalizeImagePath("Data\\Images\\Splash_.JPG"), "data/images/splash_.jpg");
  EXPECT_EQ(NormalizeImagePath("de/Data/x"), "de/data/x");
}

TEST_F(ImageTest, LookupTriesTheLanguageFolderFirst) {
  std::string jpeg = EngineTest::EncodeJpegColour(4, 4, Sample());
  Write("de/data/images/x.jpg", jpeg);
  Write("data/images/x.jpg", jpeg);
  Write("data/images/y.jpg", jpeg);
  Write("data/images/g.gif", EncodeGif(2, 2, {0, 1, 1, 0}, {0xFF000000u, 0xFFFFFFFFu}));
  Write("data/images/t.tga", EncodeTga(4, 4, Sample()));
  Write("data/images/m_.jpg", jpeg);
  app->language = "de";
  // The last three find nothing for different reasons: t exists only as a TGA, which the lookup
  // does not accept by itself, m exists only as a mask, and none has no file.
  struct Case {
    const char* query;
    const char* path;  // "" for no image
  } cases[] = {
      {"Data\\Images\\X", "de/data/images/x"},
      {"data/images/x", "de/data/images/x"},
      {"DATA/images/Y", "data/images/y"},
      {"data\\images\\G", "data/images/g"},
      {"data/images/t", ""},
      {"data/images/m", ""},
      {"data/images/none", ""},
  };
  // Takes ownership of each result, null ones included, and keeps the images alive so that the
  // list can be counted below.
  std::vector<std::unique_ptr<Image>> found;
  for (const Case& c : cases) {
    EngineTest::ExpectLog log;
    Image* image = app->GetImage(c.query);
    found.emplace_back(image);
    // A miss is remembered: asking again, through either function, gives null without a second
    // warning.
    if (!*c.path) {
      EXPECT_EQ(image, nullptr) << c.query;
      // One warning naming the picture, the first time it is asked for.
      ASSERT_EQ(log.Messages().size(), 1u) << c.query;
      EXPECT_TRUE(log.Contains(std::string("picture ") + c.query + " not found")) << log.Messages()[0];
      EXPECT_EQ(app->GetImage(c.query), nullptr);
      EXPECT_EQ(app->FindImage(c.query), nullptr);
      EXPECT_EQ(log.Messages().size(), 1u) << c.query;
      continue;
    }
    EXPECT_TRUE(log.Messages().empty()) << c.query;
    ASSERT_NE(image, nullptr) << c.query;
    EXPECT_EQ(image->path, c.path) << c.query;
    EXPECT_EQ(image->GetTexture(), nullptr) << "loads on first use";
  }
  // Seven queries gave four images. The first two name the same file, yet each made its own.
  EXPECT_EQ(app->imageList.size(), 4u);
  // Each call gives a new image; destroying one takes it off the list.
  Image* first = found[0].get();
  // The pointer is only compared after this, not followed, as its image is gone.
  found[0].reset();
  EXPECT_EQ(std::count(app->imageList.begin(), app->imageList.end(), first), 0);
  EXPECT_EQ(app->imageList.size(), 3u);

  // There is no folder for this language, so the lookup falls back to the plain path.
  app->language = "fr";
  std::unique_ptr<Image> plain(app->GetImage("data/images/x"));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->path, "data/images/x");
}

TEST_F(ImageTest, JpegWithItsGreyMask) {
  auto pixels = Sample();
  Write("a.jpg", EngineTest::EncodeJpegColour(4, 4, pixels, 100));
  Write("a_.jpg", EngineTest::EncodeJpegMask(4, 4, pixels));
  auto image = Unloaded("a");
  // The first question about the image loads it, colour and mask together.
  EXPECT_EQ(image->GetWidth(), 4);
  EXPECT_EQ(image->GetHeight(), 4);
  ASSERT_NE(image->GetTexture(), nullptr);
  const uint32_t* loaded = image->GetPixels();
  ASSERT_NE(loaded, nullptr);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(Alpha(loaded[i]), Alpha(pixels[i]), 2) << i;

  // Drawn over black: the colour scaled by the mask's alpha.
  graphics->DrawImageStretched(image.get(), 0, 0, 400, 400);
  // Each source pixel covers 100x100 on screen. At (10, 10) the alpha is 15, so red 255 over black
  // gives 255 * 15 / 255 = 15; at (10, 390) the alpha is 255 and red stays full.
  Color top = PixelAt(10, 10), bottom = PixelAt(10, 390), right = PixelAt(390, 390);
  EXPECT_NEAR(top.red, 15, 4);
  EXPECT_NEAR(bottom.red, 255, 4);
  EXPECT_NEAR(right.blue, 255, 4);
  EXPECT_LT(right.red, 8);
}

TEST_F(ImageTest, TgaKeepsItsOwnAlphaAndA24BitOneFallsToTheGif) {
  Write("t.tga", EncodeTga(4, 4, Sample()));
  auto tga = Unloaded("t");
  ASSERT_EQ(tga->GetWidth(), 4);
  // TGA is stored uncompressed, so the pixels must match exactly, unlike those of the JPEG tests.
  EXPECT_EQ(std::vector<uint32_t>(tga->GetPixels(), tga->GetPixels() + 16), Sample());

  TgaOptions rgb;
  rgb.bitsPerPixel = 24;
  // The TGA is tried first and refused for its 24 bits, then the GIF is read. The two differ in
  // size, 4x4 against 1x1, so the width tells which one was loaded.
  Write("u.tga", EncodeTga(4, 4, Sample(), rgb));
  Write("u.gif", EncodeGif(1, 1, {0}, {0xFF00FF00u}));
  std::unique_ptr<Image> gif(app->GetImage("U"));
  ASSERT_NE(gif, nullptr);
  // Set up after GetImage but before GetWidth, because the file is only read, and the refusal
  // logged, at the first use.
  EngineTest::ExpectLog log;
  EXPECT_EQ(gif->GetWidth(), 1);
  EXPECT_EQ(gif->GetPixels()[0], 0xFF00FF00u);
  EXPECT_TRUE(log.Contains("u.tga")) << "the refused file is named";
}

TEST_F(ImageTest, GifMaskGivesItsBlueAndTransparentPixelsZero) {
  Write("c.gif", EncodeGif(3, 1, {0, 0, 0}, {0xFFFFFFFFu}));
  GifOptions options;
  options.transparentIndex = 2;
  // Index 0 has blue 0xC8 and gives that alpha. Index 1 has red 0xC8 and blue 0x32, so a mask read
  // from the wrong channel would show. Index 2 is transparent: its pixel decodes to 0, and the
  // alpha is 0 despite a blue of 0xFF.
  Write("c_.gif", EncodeGif(3, 1, {0, 1, 2}, {0xFF0000C8u, 0xFFC80032u, 0xFF0000FFu}, options));
  auto image = Unloaded("c");
  ASSERT_EQ(image->GetWidth(), 3);
  const uint32_t* p = image->GetPixels();
  EXPECT_EQ(p[0], 0xC8FFFFFFu);
  EXPECT_EQ(p[1], 0x32FFFFFFu);
  EXPECT_EQ(p[2], 0x00FFFFFFu);
}

// The 1x1 mask covers only the first pixel, which gets alpha 0x40; the last keeps the 0xFF of the
// GIF.
TEST_F(ImageTest, MaskOfAnotherSizeIsReportedAndTheSharedPixelsUseIt) {
  Write("d.gif", EncodeGif(2, 2, {0, 0, 0, 0}, {0xFF808080u}));
  Write("d_.gif", EncodeGif(1, 1, {0}, {0xFF000040u}));
  auto image = Unloaded("d");
  EngineTest::ExpectLog log;
  ASSERT_EQ(image->GetWidth(), 2);
  EXPECT_TRUE(log.Contains("mask is 1x1"));
  const uint32_t* p = image->GetPixels();
  EXPECT_EQ(p[0], 0x40808080u);
  EXPECT_EQ(p[3], 0xFF808080u);
}

// Each question about an image that failed to load tries the file again, which is what lets a
// mended file appear later. The message must not be repeated each time, or an image drawn in every
// frame would flood the log.
TEST_F(ImageTest, UnreadableImageStaysUnloadedAndReportsOnce) {
  Write("e.jpg", "not a picture");
  auto image = Unloaded("e");
  EngineTest::ExpectLog log;
  EXPECT_EQ(image->GetWidth(), 0);
  EXPECT_EQ(image->GetHeight(), 0);
  EXPECT_EQ(image->GetPixels(), nullptr);
  // Drawing an image that cannot be loaded must be harmless.
  graphics->DrawImage(image.get(), 0, 0);
  EXPECT_EQ(image->GetTexture(), nullptr);
  EXPECT_TRUE(log.Contains("e.jpg"));
  size_t lines = log.Messages().size();
  EXPECT_EQ(image->GetWidth(), 0);
  EXPECT_EQ(log.Messages().size(), lines) << "a retry stays quiet";

  // The file mended: the next use loads it.
  Write("e.jpg", EngineTest::EncodeJpegColour(4, 4, Sample()));
  EXPECT_EQ(image->GetWidth(), 4);
}

// The file exists but has no bytes, so the lookup would accept it and only the loading can fail.
TEST_F(ImageTest, EmptyJpegGivesNoImage) {
  Write("f.jpg", "");
  auto image = Unloaded("f");
  EngineTest::ExpectLog log;
  EXPECT_EQ(image->GetWidth(), 0);
  EXPECT_TRUE(log.Contains("f.jpg"));
}

// The two images are held in different ways, p through a texture and q through its pixels and an
// unfinished triangle batch, and both have to be let go.
TEST_F(ImageTest, FocusLossReleasesEveryImageAndTheNextDrawReloads) {
  Write("data/images/p.gif", EncodeGif(2, 2, {0, 0, 0, 0}, {0xFF00FF00u}));
  Write("data/images/q.jpg", EngineTest::EncodeJpegColour(4, 4, Sample()));
  std::unique_ptr<Image> p(app->GetImage("data/images/p")), q(app->GetImage("data/images/q"));
  ASSERT_TRUE(p && q);
  graphics->DrawImage(p.get(), 0, 0);
  ASSERT_NE(p->GetTexture(), nullptr);
  ASSERT_NE(q->GetPixels(), nullptr);
  TriangleVertex v[3] = {{0, 0, 0, 0xFFFFFFFFu, 0, 0}, {1, 0, 0, 0xFFFFFFFFu, 1, 0}, {0, 1, 0, 0xFFFFFFFFu, 0, 1}};
  // The triangles wait in the batch, which remembers q. The release has to end that batch too, or
  // it would go on referring to an image without a texture.
  graphics->AddTriangles(q.get(), v, 1);
  ASSERT_EQ(graphics->BatchImage(), q.get());

  // The frame loop keeps its state outside the fixture, so it is reset before and after its use
  // here.
  ResetFrameLoop();
  // Replaces the wait between frames, so the test does not sleep.
  GetFrameLoopHooks().delay = [](uint32_t) {};
  // Starts from a focused, visible window, so that the event below is a real loss of focus.
  WindowFocused = WindowVisible = true;
  // Drops events left from creating the window, which could change the focus on their own.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  ASSERT_TRUE(RunFrame());
  for (Image* image : {p.get(), q.get()}) {
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_TRUE(image->pixels.empty());
  }
  EXPECT_EQ(graphics->BatchImage(), nullptr);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  ASSERT_TRUE(RunFrame());
  ResetFrameLoop();

  // Clears what the frames have drawn, so the green pixel can only come from the reloaded image.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  graphics->DrawImageStretched(p.get(), 100, 100, 50, 50);
  EXPECT_NE(p->GetTexture(), nullptr);
  EXPECT_EQ(PixelAt(120, 120), Color(0, 255, 0));
  // Pixels come back on request as well.
  ASSERT_NE(q->GetPixels(), nullptr);
  // Sample's alpha is lost in a JPEG, and without a mask file the picture is opaque.
  EXPECT_EQ(q->GetPixels()[0] >> 24, 255u);

  ReleaseImageTextures(app->imageList);
  EXPECT_EQ(p->GetTexture(), nullptr);
}

// Two of the four entries count: the font is no image, and the element name is matched exactly,
// which leaves out the lower-case one. Loading the list does not need the picture files, as none
// is written for the two entries.
TEST_F(ImageTest, ResourceList) {
  Write("properties/resources.xml",
        "<variables>\n"
        "  <Image id=\"SMOKE\" path=\"fx/smoke\"/>\n"
        "  <Font id=\"SMALL\" path=\"fonts/small\"/>\n"
        "  <image id=\"LOWER\" path=\"lower\"/>\n"
        "  <Image id=\"SMOKESMALL\" path=\"fx/smokesmall\"/>\n"
        "</variables>\n");
  Write("data/images/flare.gif", EncodeGif(1, 1, {0}, {0xFFFFFFFFu}));
  ResourceManager& resources = *app->resourceManager;
  ASSERT_TRUE(resources.LoadResourceList("Properties/Resources.xml"));
  ASSERT_EQ(resources.Images().size(), 2u);
  // The id gains the prefix IMAGE_ and the path the folder data/images/, so SMOKE with fx/smoke is
  // found as IMAGE_SMOKE with data/images/fx/smoke.
  Image* smoke = resources.GetImageById("IMAGE_SMOKE");
  ASSERT_NE(smoke, nullptr);
  EXPECT_EQ(smoke->path, "data/images/fx/smoke");
  EXPECT_EQ(smoke->id, "IMAGE_SMOKE");
  EXPECT_EQ(resources.GetImageById("IMAGE_SMOKESMALL")->path, "data/images/fx/smokesmall");
  {
    // An id that is not in the list is looked up as a path, which is not there.
    EngineTest::ExpectLog log;
    EXPECT_EQ(resources.GetImageById("IMAGE_LOWER"), nullptr);
    EXPECT_EQ(resources.GetImageById("image_smoke"), nullptr) << "ids are exact";
    EXPECT_EQ(log.Messages().size(), 2u);
    EXPECT_TRUE(log.Contains("picture image_lower not found"));
  }
  EXPECT_TRUE(app->imageList.empty()) << "list images are not registered by path";

  // An unknown id goes to the application's lookup as a path. That image does enter the
  // application's list, and the manager keeps it under the id asked for, so the second request
  // returns the same object.
  Image* flare = resources.GetImageById("Data/images/flare");
  ASSERT_NE(flare, nullptr);
  EXPECT_EQ(flare->path, "data/images/flare");
  EXPECT_EQ(resources.GetImageById("Data/images/flare"), flare) << "the fallback is kept, not made again";
  EXPECT_EQ(app->imageList.size(), 1u);
  EXPECT_EQ(resources.GetFont("SMALL"), nullptr);

  EngineTest::ExpectLog log;
  EXPECT_FALSE(resources.LoadResourceList("properties/missing.xml"));
  EXPECT_TRUE(log.Contains("missing.xml"));
  Write("properties/other.xml", "<resources><Image id=\"X\" path=\"x\"/></resources>");
  // Reading succeeds, but the count stays at 2: the entry under a root of another name, resources
  // and not variables, is not added.
  EXPECT_TRUE(resources.LoadResourceList("properties/other.xml"));
  EXPECT_EQ(resources.Images().size(), 2u);
}

TEST_F(ImageTest, MemoryImageUploadsToAStreamingTexture) {
  MemoryImage image(3, 2);
  EXPECT_EQ(image.GetWidth(), 3);
  image.CommitPixels();
  EXPECT_EQ(image.GetTexture(), nullptr) << "no pixels yet";
  // This call provides the buffer that the commit before it lacked. The caller writes into it
  // directly, and nothing reaches the texture until CommitPixels.
  uint32_t* p = image.GetPixels();
  ASSERT_NE(p, nullptr);
  std::fill(p, p + 6, 0xFFFF0000u);
  image.CommitPixels();
  ASSERT_NE(image.GetTexture(), nullptr);
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  SDL_QueryTexture(image.GetTexture(), &format, &access, &w, &h);
  EXPECT_EQ(format, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_EQ(access, SDL_TEXTUREACCESS_STREAMING);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  // Three pixels of four bytes each make a row.
  EXPECT_EQ(image.pitch, 12);
  graphics->DrawImageStretched(&image, 0, 0, 300, 200);
  EXPECT_EQ(PixelAt(150, 100), Color(255, 0, 0));

  SDL_Texture* texture = image.GetTexture();
  // Writes through the pointer from before, as a commit leaves the buffer in place.
  std::fill(p, p + 6, 0xFF0000FFu);
  image.CommitPixels();
  EXPECT_EQ(image.GetTexture(), texture) << "the same texture is updated";
  graphics->DrawImageStretched(&image, 0, 0, 300, 200);
  EXPECT_EQ(PixelAt(150, 100), Color(0, 0, 255));

  image.SetSize(4, 4);
  EXPECT_EQ(image.GetTexture(), nullptr) << "a new size needs a new texture";
  // The pointer has to be fetched again, because the buffer for 3x2 has no room for the 16 pixels
  // of the new size.
  p = image.GetPixels();
  ASSERT_NE(p, nullptr);
  std::fill(p, p + 16, 0xFFFFFFFFu);
  image.CommitPixels();
  SDL_QueryTexture(image.GetTexture(), nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 4);
}

TEST_F(ImageTest, SampleGameSplashPicturesLoadAndDraw) {
  // Replaces the temporary folder for this test. Declared before the images, it also ends after
  // them, so files read on first use are still found.
  EngineTest::ScopedChdir game(GAME_DIR);
  std::unique_ptr<Image> splash(app->GetImage("Data/Images/Splash")), night(app->GetImage("data/images/splash1"));
  ASSERT_TRUE(splash && night);
  EXPECT_EQ(splash->GetWidth(), 1366);
  EXPECT_EQ(splash->GetHeight(), 768);
  graphics->DrawImage(splash.get(), 0, 0);
  Color sky = PixelAt(683, 5);
  EXPECT_GT(sky.blue, sky.red) << "a dusk sky, blue at the top";
  ASSERT_EQ(night->GetWidth(), 1366);
  const uint32_t* p = night->GetPixels();
  EXPECT_LT(Alpha(p[0]), 8) << "the mask fades the corners";
  // The pixel in the middle, row 768 / 2 = 384 and column 1366 / 2 = 683, where the mask must be
  // almost opaque.
  EXPECT_GT(Alpha(p[size_t(384) * 1366 + 683]), 247);
}
