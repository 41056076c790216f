/*
 * Draws one line of text in three sizes of a bitmap font and checks the pixels read back against
 * the font's own measurements. ImageFont gives width, ascent and descent, Graphics draws, and
 * ScreenPart copies the pixels once for the scan. A running top moves down after each size, so the
 * samples stack on one screen, which is saved as a picture at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/AppBase.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/ImageFont.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

class SampleFontTest : public EngineTest::SdlWindowTest {};

// The pixels of a part of the screen, read at once.
class ScreenPart {
 public:
  ScreenPart(SDL_Renderer* renderer, const SDL_Rect& area) : area_(area), pixels_(size_t(area.w) * area.h) {
    // Four bytes a pixel and no gap between rows, as the index in Lit expects.
    SDL_RenderReadPixels(renderer, &area_, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), area.w * 4);
  }
  // Bright in all three channels.
  bool Lit(int x, int y) const {
    // Takes screen coordinates inside the area: for one at (10, 16), 100 wide, pixel (12, 17) is
    // entry 1 * 100 + 2 = 102.
    Color c = Color::FromArgb(pixels_[size_t(y - area_.y) * area_.w + (x - area_.x)]);
    return c.red > 128 && c.green > 128 && c.blue > 128;
  }

 private:
  SDL_Rect area_;
  std::vector<uint32_t> pixels_;
};

}  // namespace

TEST_F(SampleFontTest, TheGeneratedFontsDrawReadableText) {
  EngineTest::ScopedChdir inGame(GAME_DIR);
  AppBase app;
  app.renderer = renderer;
  SDL_Renderer* previousRenderer = MainRenderer;
  MainRenderer = renderer;
  // A destructor puts the global back even when a failed ASSERT leaves the test early.
  struct Restore {
    SDL_Renderer* renderer;
    ~Restore() { MainRenderer = renderer; }
  } restore{previousRenderer};
  std::unique_ptr<Image> probe(app.GetImage("Data/fonts/philosopher20bold"));
  ASSERT_TRUE(probe && probe->GetHeight() > 0) << "the image lookup cannot load the sample glyph pictures";

  Graphics g;
  g.SetRenderer(renderer);
  g.SetTargetSize(width, height);
  const std::string line = "The quick brown fox jumps over the lazy dog. AV To 0123456789";
  int top = 20;  // of the next line
  for (int size : {20, 25, 30}) {
    SCOPED_TRACE(size);
    ImageFont font(&app, "data/fonts/philosopher" + std::to_string(size) + "bold.txt");
    ASSERT_TRUE(font.GetFontData().loaded);
    EXPECT_EQ(font.GetPointSize(), size);
    EXPECT_GE(font.GetHeight(), size);
    int w = font.StringWidth(line);
    // At size 20 the 61 characters must exceed 61 * 20 / 3 = 406 pixels.
    EXPECT_GT(w, static_cast<int>(line.size()) * size / 3);

    // Ink lies inside the measured box and reaches both of its ends.
    g.SetFont(&font);
    g.SetColor(Color(255, 255, 255));
    int baseline = top + font.GetAscent(), bottom = baseline + font.GetDescent();
    g.DrawString(line, 20, baseline);
    // Reads a margin too, so that stray ink shows: four rows above and below make bottom - top +
    // 9, both ends counted.
    ScreenPart screen(renderer, SDL_Rect{10, top - 4, w + 20, bottom - top + 9});
    // Starting values that no ink would leave in place, failing the checks on both ends.
    int inkLeft = width, inkRight = -1;
    for (int py = top - 4; py <= bottom + 4; ++py)
      for (int px = 10; px < 30 + w; ++px)
        if (screen.Lit(px, py)) {
          EXPECT_TRUE(py >= top && py <= bottom) << px << "," << py;
          inkLeft = std::min(inkLeft, px);
          inkRight = std::max(inkRight, px);
        }
    EXPECT_NEAR(inkLeft, 20, 3);
    EXPECT_NEAR(inkRight, 20 + w, 4);
    top += font.GetHeight() + 10;

    if (size == 25) {
      g.SetColor(Color(255, 220, 120));
      int used = g.DrawWrappedText(Rect(20, top, 500, 0),
                                   "A wrapped paragraph in the middle font:|it breaks at "
                                   "blanks and at the bar, and the lines are centred.",
                                   -1, 0);
      EXPECT_EQ(used, g.MeasureWrappedText(500,
                                           "A wrapped paragraph in the middle font:|it breaks at "
                                           "blanks and at the bar, and the lines are centred.",
                                           -1));
      // The bar forces a break, so there are at least two lines.
      EXPECT_GE(used, 2 * font.GetLineSpacing());
      top += used + 20;
    }
  }
  EngineTest::SaveScreenshot(renderer, 1200, top, std::string(GAME_DIR) + "/../test-artifacts/sample-fonts.bmp");
}
