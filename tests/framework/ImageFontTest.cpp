/*
 * Tests fonts built from text descriptions: glyph placement, kerning, drawing order, layer choice,
 * metrics and sharing. MakeFont writes a description to a file and loads it, DrawString paints
 * solid colour glyphs through the context, and PixelAt reads the result back. Pixels stay until
 * cleared, so a test that draws twice calls Clear in between. The layers in use depend on point
 * size and tags, and the metrics also on the window height kept in AppBase.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/AppBase.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "tests/support/FontTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

const Color kBlack(0, 0, 0), kWhite(255, 255, 255), kRed(255, 0, 0), kGreen(0, 255, 0);

// Fonts on a headless software renderer, with solid colour glyph pictures:
// "white" 64x16, "red" and "green" 16x16.
class ImageFontTest : public EngineTest::SdlWindowTest {
 protected:
  void SetUp() override {
    SdlWindowTest::SetUp();
    app = std::make_unique<AppBase>();
    g = std::make_unique<Graphics>();
    g->SetRenderer(renderer);
    pictures = std::make_unique<EngineTest::GlyphPictures>(renderer);
    pictures->Add("Data/fonts/white", 64, 16, 0xFFFFFFFF);
    pictures->Add("Data/fonts/red", 16, 16, 0xFFFF0000);
    pictures->Add("Data/fonts/green", 16, 16, 0xFF00FF00);
  }
  // Fonts are locals of the tests and are gone by now, so the pictures and the AppBase they were
  // made with can go too.
  void TearDown() override {
    pictures.reset();
    g.reset();
    app.reset();
    SdlWindowTest::TearDown();
  }
  // Each call overwrites the same file. The font is returned even if its description fails to
  // load; its data then has loaded set to false.
  std::unique_ptr<ImageFont> MakeFont(const std::string& description) {
    dir.Write("font.txt", description);
    return std::make_unique<ImageFont>(app.get(), dir.File("font.txt"));
  }
  void Clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }

  EngineTest::TempDir dir;
  std::unique_ptr<AppBase> app;
  std::unique_ptr<Graphics> g;
  std::unique_ptr<EngineTest::GlyphPictures> pictures;
};

// 'A' and 'V' draw nothing, 'I' is a column one pixel wide and 10 high.
const char kKerned[] =
    "SetDefaultPointSize 20;"
    "CreateLayer Main;"
    "LayerSetImage Main 'white';"
    "LayerSetAscent Main 10;"
    "LayerSetImageMap Main ('A' 'V' 'I' 'Z') ((0 0 0 10) (0 0 0 10) (0 0 1 10) (0 0 0 10));"
    "LayerSetCharWidths Main ('A' 'V' 'I' 'Z') (10 8 1 2);"
    "LayerSetKerningPairs Main ('AV' 'VI' 'ZI') (-3 2 -10);";

}  // namespace

TEST_F(ImageFontTest, KernedWidthMeasuredEqualsWidthDrawn) {
  auto font = MakeFont(kKerned);
  EXPECT_EQ(font->StringWidth("AV"), 10 - 3 + 8);
  // The second argument is the character before: V after A takes 8 - 3 = 5, while CharWidth leaves
  // kerning out.
  EXPECT_EQ(font->KernedCharWidth('V', 'A'), 5);
  EXPECT_EQ(font->CharWidth('V'), 8);
  EXPECT_EQ(font->StringWidth("AVI"), 15 + 2 + 1);

  // The I lands where the measured width of AV plus the VI kerning puts it.
  font->DrawString(*g, 100, 50, "AVI", kWhite, g->GetClipRect());
  int ix = 100 + font->StringWidth("AVI") - font->CharWidth('I');
  EXPECT_EQ(ix, 117);
  EXPECT_EQ(PixelAt(ix, 45), kWhite);
  EXPECT_EQ(PixelAt(ix - 1, 45), kBlack);
  EXPECT_EQ(PixelAt(ix + 1, 45), kBlack);
  EXPECT_EQ(PixelAt(ix, 40), kWhite);  // top: baseline - ascent
  EXPECT_EQ(PixelAt(ix, 39), kBlack);

  // A negative kerning never moves the pen back behind the character.
  Clear();
  EXPECT_EQ(font->StringWidth("ZI"), 2);
  font->DrawString(*g, 100, 50, "ZI", kWhite, g->GetClipRect());
  EXPECT_EQ(PixelAt(100, 45), kWhite);
  EXPECT_EQ(PixelAt(99, 45), kBlack);
}

TEST_F(ImageFontTest, BucketOrderAcrossTwoLayers) {
  // Both layers draw 10x10 squares advancing 5, so a and b overlap in x 105..109.
  struct Row {
    // Lower orders are drawn first and higher ones cover them; equal orders keep the order of
    // queueing, a before b and, within a character, Green before Red. Orders beyond the range
    // share the end bucket: 500 and 1000 count as equal, so Red, queued second, ends on top. In
    // the last row only the red b moves to the back, which leaves red on a alone.
    int greenOrder, redOrder;
    std::string extra;
    Color onlyA, both, onlyB;
  } rows[] = {
      {0, -10, "", kGreen, kGreen, kGreen},  // all red glyphs first, whatever their position
      {-10, 0, "", kRed, kRed, kRed},
      {1000, 500, "", kRed, kRed, kRed},    // both in the last bucket: in queued order
      {-500, -1000, "", kRed, kRed, kRed},  // both in the first bucket
      {0, 0, "LayerSetCharOrders Red ('b') (-20);", kRed, kGreen, kGreen},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.greenOrder);
    std::string layers;
    for (const char* name : {"Green", "Red"}) {
      std::string n = name;
      layers += "CreateLayer " + n + "; LayerSetImage " + n + " '" + (n == "Red" ? "red" : "green") +
                "'; LayerSetImageMap " + n + " ('a' 'b') ((0 0 10 10) (0 0 10 10)); LayerSetCharWidths " + n +
                " ('a' 'b') (5 5); LayerSetBaseOrder " + n + " " +
                std::to_string(n == "Red" ? row.redOrder : row.greenOrder) + ";";
    }
    auto font = MakeFont(layers + row.extra);
    Clear();
    font->DrawString(*g, 100, 100, "ab", kWhite, g->GetClipRect());
    // The square of a covers x 100 to 109 and that of b 105 to 114; the three pixels lie in a
    // alone, in both and in b alone.
    EXPECT_EQ(PixelAt(102, 105), row.onlyA);
    EXPECT_EQ(PixelAt(107, 105), row.both);
    EXPECT_EQ(PixelAt(112, 105), row.onlyB);
  }
}

TEST_F(ImageFontTest, DrawingLeavesNormalModeAndNoColourising) {
  auto font = MakeFont(
      "CreateLayer Main; LayerSetImage Main 'red'; LayerSetDrawMode Main 1;"
      "LayerSetImageMap Main ('a') ((0 0 8 8)); LayerSetCharWidths Main ('a') (8);");
  // On black, additive and plain drawing of red would look the same; on blue, adding gives
  // magenta.
  SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
  SDL_RenderClear(renderer);
  // Set beforehand so that the mode 0 read after drawing must come from DrawString.
  g->SetDrawMode(1);
  g->SetColorizeImages(false);
  g->SetColor(Color(255, 255, 255));
  font->DrawString(*g, 10, 10, "a", kWhite, g->GetClipRect());
  EXPECT_EQ(PixelAt(12, 12), Color(255, 0, 255));  // the layer draws additively
  EXPECT_EQ(g->GetDrawMode(), 0);
  EXPECT_FALSE(g->GetColorizeImages());

  // Glyphs are tinted with the context's colour, not the colour argument.
  Clear();
  g->SetColor(Color(128, 0, 0));
  font->DrawString(*g, 10, 10, "a", kWhite, g->GetClipRect());
  EXPECT_EQ(PixelAt(12, 12).red, 128);
}

TEST_F(ImageFontTest, AtNaturalSizeOnlyTheYOffsetsApply) {
  // Shipped fonts are tuned to this: layer and character x offsets are not
  // applied at factor 1, the y offsets are.
  auto font = MakeFont(
      "CreateLayer Main; LayerSetImage Main 'white'; LayerSetAscent Main 10; LayerSetOffset Main (7 3);"
      "LayerSetImageMap Main ('I') ((0 0 1 4)); LayerSetCharOffsets Main ('I') ((5 2));"
      "LayerSetCharWidths Main ('I') (1);");
  font->DrawString(*g, 100, 50, "I", kWhite, g->GetClipRect());
  EXPECT_EQ(PixelAt(100, 45), kWhite);  // 50 - 10 + 3 + 2
  EXPECT_EQ(PixelAt(100, 44), kBlack);
  // The x offsets would have put the glyph at 100 + 7 + 5 = 112.
  EXPECT_EQ(PixelAt(112, 45), kBlack);
}

TEST_F(ImageFontTest, LayersByPointSizeAndTags) {
  auto font = MakeFont(
      "SetDefaultPointSize 20;"
      "CreateLayer Main; LayerSetImage Main 'white'; LayerSetCharWidths Main ('a') (10); LayerSetAscent Main 8;"
      "CreateLayer Big; LayerSetImage Big 'white'; LayerSetPointSize Big 30; LayerSetCharWidths Big ('a') (30);"
      "LayerSetAscent Big 15;"
      "CreateLayer Range; LayerPointRange Range 25 30; LayerSetCharWidths Range ('a') (99);"
      "CreateLayer Bold; LayerRequireTags Bold ('bold'); LayerSetCharWidths Bold ('a') (40);"
      "CreateLayer Plain; LayerExcludeTags Plain ('bold'); LayerSetCharWidths Plain ('a') (11);");
  ASSERT_EQ(font->GetPointSize(), 20);
  // Range needs 25 to 30 and Bold its tag, so both are left out at size 20. The rest are listed in
  // the order of creation, which the indexes below rely on.
  ASSERT_EQ(font->GetActiveLayers().size(), 3u);  // Main, Big, Plain
  const ActiveFontLayer& big = *font->GetActiveLayers()[1];
  EXPECT_EQ(big.baseLayer->pointSize, 30);
  EXPECT_EQ(big.image, nullptr);  // measured, never drawn at this size
  EXPECT_NE(font->GetActiveLayers()[0]->image, nullptr);
  EXPECT_EQ(font->GetAscent(), 15);
  // The widest active layer decides: Big's 20 beats the 10 of Main and the 11 of Plain.
  EXPECT_EQ(font->StringWidth("a"), 20);  // 30 * 20 / 30

  // AddTag stores the tag in capitals and RemoveTag finds it from lower case, but HasTag compares
  // its argument unchanged.
  EXPECT_TRUE(font->AddTag("bold"));
  EXPECT_TRUE(font->HasTag("BOLD"));
  EXPECT_FALSE(font->HasTag("bold"));  // tags are compared as stored
  EXPECT_FALSE(font->AddTag("BOLD"));
  EXPECT_EQ(font->StringWidth("a"), 40);
  ASSERT_EQ(font->GetActiveLayers().size(), 3u);  // Main, Big, Bold
  EXPECT_TRUE(font->RemoveTag("bold"));
  EXPECT_FALSE(font->RemoveTag("bold"));
  EXPECT_EQ(font->StringWidth("a"), 20);

  font->SetPointSize(30);
  // The range includes its upper end, 30, so Range joins with 99; scale 2 then doubles it to 198.
  EXPECT_EQ(font->StringWidth("a"), 99);
  font->SetScale(2.0);
  EXPECT_EQ(font->StringWidth("a"), 198);
  for (const auto& layer : font->GetActiveLayers()) EXPECT_EQ(layer->image, nullptr);
}

TEST_F(ImageFontTest, MetricsFollowTheWindowHeight) {
  const char description[] =
      "CreateLayer Main; LayerSetImage Main 'white'; LayerSetAscent Main 20; LayerSetAscentPadding Main 3;"
      "LayerSetLineSpacingOffset Main -5;"
      "CreateLayer Second; LayerSetAscentPadding Second 4; LayerSetLineSpacingOffset Second -7;";
  // Values are multiplied by 768 / windowHeight and cut towards zero: at 668 the ascent of about
  // 22.99 gives 22 and the offset of about -5.75 gives -5. At 384 they double, and a height of 0
  // counts as factor 1 instead of being divided by.
  struct Row {
    int windowHeight;
    int ascent, height, padding, spacingOffset;
  } rows[] = {
      {768, 20, 20, 3, -5},  // height 16 + 16 / 4; padding the smaller, offset the larger
      {668, 22, 22, 3, -5},  // times 768 / 668, truncated
      {384, 40, 40, 6, -10},
      {0, 20, 20, 3, -5},  // no window size yet
  };
  for (const Row& row : rows) {
    app->windowHeight = row.windowHeight;
    auto font = MakeFont(description);
    EXPECT_EQ(font->GetAscent(), row.ascent) << row.windowHeight;
    EXPECT_EQ(font->GetHeight(), row.height) << row.windowHeight;
    EXPECT_EQ(font->GetAscentPadding(), row.padding) << row.windowHeight;
    EXPECT_EQ(font->GetLineSpacingOffset(), row.spacingOffset) << row.windowHeight;
    EXPECT_EQ(font->GetLineSpacing(), row.height + row.spacingOffset) << row.windowHeight;
    EXPECT_EQ(font->GetDescent(), row.height - row.ascent) << row.windowHeight;
  }
}

TEST_F(ImageFontTest, AFontThatFailedToLoadMeasuresAndDrawsNothing) {
  // The first description has valid widths, picture and ascent before the unknown command; none of
  // that may count once loading has failed. The second names a picture that was not registered.
  for (const char* description : {"CreateLayer Main; LayerSetCharWidths Main ('a') (10); LayerSetImage Main 'white';"
                                  "LayerSetAscent Main 10; Bogus;",
                                  "CreateLayer Main; LayerSetImage Main 'nothing';"}) {
    EngineTest::ExpectLog log;
    auto font = MakeFont(description);
    EXPECT_FALSE(log.Messages().empty());
    EXPECT_FALSE(font->GetFontData().loaded);
    EXPECT_EQ(font->StringWidth("aaa"), 0);
    EXPECT_EQ(font->GetAscent(), 0);
    EXPECT_EQ(font->GetHeight(), 0);
    EXPECT_TRUE(font->GetActiveLayers().empty());
    // Serves as a marker: drawing with a loaded font would set the mode back to 0.
    g->SetDrawMode(1);
    font->DrawString(*g, 10, 10, "aaa", kWhite, g->GetClipRect());
    EXPECT_EQ(g->GetDrawMode(), 1);  // nothing was drawn, so nothing was reset
    g->SetDrawMode(0);
  }
  EngineTest::ExpectLog log;
  ImageFont missing(app.get(), dir.File("none.txt"));
  EXPECT_EQ(missing.StringWidth("a"), 0);
}

TEST_F(ImageFontTest, CopiesShareTheDescription) {
  auto font = MakeFont(kKerned);
  std::unique_ptr<Font> copy = font->Duplicate();
  EXPECT_EQ(font->GetFontData().referenceCount, 2);
  EXPECT_EQ(font->GetDefineText("nothing"), "");
  // Both fonts use one description, counted by referenceCount, so destroying the first must not
  // free it while the copy is in use.
  font.reset();
  EXPECT_EQ(copy->StringWidth("AVI"), 18);
  copy->DrawString(*g, 100, 50, "AVI", kWhite, g->GetClipRect());
  EXPECT_EQ(PixelAt(117, 45), kWhite);
}

TEST_F(ImageFontTest, DefinesReadBackAsText) {
  auto font = MakeFont("Define Name 'Sample'; CreateHorzSpanRectList R (0 0 1 2) (3);");
  // The define is found although its case differs, and a string comes back with its quotes.
  EXPECT_EQ(font->GetDefineText("name"), "'Sample'");
  // The rectangle takes its width, 3, from the list and keeps the height 2; the width of 1 given
  // with it does not show.
  EXPECT_EQ(font->GetDefineText("R"), "((0, 0, 3, 2))");
}

TEST_F(ImageFontTest, TheGlyphPoolLimitsOneDrawing) {
  auto font = MakeFont(
      "CreateLayer Main; LayerSetImage Main 'white'; LayerSetImageMap Main ('a' 'I') ((0 0 0 1) (0 0 1 4));"
      "LayerSetCharWidths Main ('a' 'I') (0 1);");
  // One less than the pool size leaves the last entry for I; in the second drawing one more a
  // takes it.
  font->DrawString(*g, 100, 50, std::string(ImageFont::kGlyphPoolSize - 1, 'a') + "I", kWhite, g->GetClipRect());
  EXPECT_EQ(PixelAt(100, 50), kWhite);
  Clear();
  font->DrawString(*g, 100, 50, std::string(ImageFont::kGlyphPoolSize, 'a') + "I", kWhite, g->GetClipRect());
  EXPECT_EQ(PixelAt(100, 50), kBlack);  // the entry of I did not fit
}
