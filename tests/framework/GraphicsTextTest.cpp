/*
 * Tests drawing, justifying, colouring, wrapping and measuring text through the drawing context.
 * The font is loaded from a description written in SetUp with round widths, so expected positions
 * can be worked out by hand, and its DrawString records each piece of text instead of painting it.
 * Tests compare the recorded pieces, positions and colours, and clear the record between rows.
 * Wrapped heights are also checked against what the measuring call returns.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/AppBase.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "tests/support/FontTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// A font whose drawing only records what it was asked to draw.
class RecordingFont : public ImageFont {
 public:
  using ImageFont::ImageFont;
  struct Call {
    std::string text;
    int x, y;
    Color color;  // the context's colour at the call
  };
  // The colour argument is ignored and the context's colour stored instead, because colour codes
  // act by changing the context.
  void DrawString(Graphics& g, int x, int y, const std::string& text, const Color&, const Rect&) override {
    calls.push_back({text, x, y, g.GetColor()});
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Call& c : calls) texts.push_back(c.text);
    return texts;
  }
  std::vector<Call> calls;
};

// Every character is 10 wide but W, 60; ascent 8, height 16 + 16 / 4 = 20,
// ascent padding 2, line spacing 20 + 3.
std::string FixedWidthDescription() {
  std::string chars, widths;
  for (char c : std::string("abcdefghijklmnopqrstuvwxyz0123456789^| \n")) {
    chars += c == '\'' ? "\"'\" " : std::string("'") + c + "' ";
    // One width goes out for each character, as the two lists are matched by position. The
    // characters ^ and | and the newline have widths too, for texts that draw or measure them.
    widths += "10 ";
  }
  return "CreateLayer Main; LayerSetImage Main 'white'; LayerSetAscent Main 8; LayerSetAscentPadding Main 2;"
         "LayerSetLineSpacingOffset Main 3;"
         "Define Chars (" +
         chars + "); LayerSetCharWidths Main Chars (" + widths +
         ");"
         "LayerSetCharWidths Main ('W') (60);";
}

constexpr int kHeight = 20, kAscent = 8, kPadding = 2, kSpacing = 23;

class GraphicsTextTest : public EngineTest::SdlWindowTest {
 protected:
  void SetUp() override {
    SdlWindowTest::SetUp();
    app = std::make_unique<AppBase>();
    g = std::make_unique<Graphics>();
    g->SetRenderer(renderer);
    pictures = std::make_unique<EngineTest::GlyphPictures>(renderer);
    // Added before the font is made, as its description names the picture 'white'.
    pictures->Add("Data/fonts/white", 64, 16, 0xFFFFFFFF);
    dir.Write("fixed.txt", FixedWidthDescription());
    font = std::make_unique<RecordingFont>(app.get(), dir.File("fixed.txt"));
    ASSERT_TRUE(font->GetFontData().loaded);
    ASSERT_EQ(font->GetHeight(), kHeight);
    ASSERT_EQ(font->GetLineSpacing(), kSpacing);
    g->SetFont(font.get());
  }
  // DefaultFont may point at this font, so it is cleared first. The font goes before the pictures
  // it was loaded with.
  void TearDown() override {
    DefaultFont = nullptr;
    font.reset();
    pictures.reset();
    g.reset();
    app.reset();
    SdlWindowTest::TearDown();
  }

  EngineTest::TempDir dir;
  std::unique_ptr<AppBase> app;
  std::unique_ptr<Graphics> g;
  std::unique_ptr<EngineTest::GlyphPictures> pictures;
  std::unique_ptr<RecordingFont> font;
};

}  // namespace

TEST_F(GraphicsTextTest, CodedTextJustification) {
  // A width of -1 means no box, and a length of -1 means up to the end. Justification is -1 for
  // left, 0 for centre and 1 for right; 2 starts at the left here. For 50 pixels of text, right in
  // a box of 200 gives 100 + 150 = 250, and centred in 100 gives 100 + 25 = 125.
  struct Row {
    std::string text;
    int width, justification;
    int start, length;
    std::string drawn;
    int x;
  } rows[] = {
      {"ab", -1, 0, 0, -1, "ab", 90},  // 100 + (-1 - 20) / 2, truncated towards zero
      {"abcde", 200, 1, 0, -1, "abcde", 250}, {"abcde", 200, -1, 0, -1, "abcde", 100},
      {"abcde", 200, 2, 0, -1, "abcde", 100}, {"abcde", 100, 0, 0, -1, "abcde", 125},
      {"abcdefg", -1, -1, 2, 3, "cde", 100},  {"abcdefg", -1, -1, 2, 100, "cdefg", 100},
      {"abcdefg", -1, -1, 5, -1, "fg", 100},  {"abcdefg", -1, -1, 10, 2, "", 100},
      {"abcdefg", -1, -1, -3, 2, "ab", 100},  // a start before the text starts at its beginning
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text + " " + std::to_string(row.start));
    font->calls.clear();
    int width = g->DrawCodedText(row.text, 100, 50, row.width, row.justification, true, row.start, row.length, -1);
    EXPECT_EQ(width, 10 * static_cast<int>(row.drawn.size()));
    // Even the empty selection of the row starting at 10 makes one call, with no text in it.
    ASSERT_EQ(font->calls.size(), 1u);
    EXPECT_EQ(font->calls[0].text, row.drawn);
    EXPECT_EQ(font->calls[0].x, row.x);
    EXPECT_EQ(font->calls[0].y, 55);
  }
  font->calls.clear();
  EXPECT_EQ(g->DrawCodedText("abc", 0, 0, 100, 0, false, 0, -1, -1), 30);
  EXPECT_TRUE(font->calls.empty());
}

TEST_F(GraphicsTextTest, ColourCodes) {
  // The six hex digits of a code replace red, green and blue and keep the alpha of 200. Characters
  // that are not hex digits count as 0, so G1zz0F gives 01, 00, 0F and oXXXXX gives black. A
  // doubled ^^ draws one ^. Codes have no width, yet one at the start still causes a call with no
  // text before it.
  struct Row {
    std::string text;
    int codes;
    std::vector<std::string> drawn;
    std::vector<Color> colors;
    int width;
    Color after;
  } rows[] = {
      {"ab^FF0000^cd", 1, {"ab", "cd"}, {Color(10, 20, 30, 200), Color(255, 0, 0, 200)}, 40, Color(255, 0, 0, 200)},
      {"a^^b", 1, {"a^b"}, {Color(10, 20, 30, 200)}, 30, Color(10, 20, 30, 200)},
      {"ab^12", 1, {"ab"}, {Color(10, 20, 30, 200)}, 20, Color(10, 20, 30, 200)},  // too short: the walk stops
      {"^oldclr^x", 1, {"", "x"}, {Color(10, 20, 30, 200), Color(0, 255, 0, 200)}, 10, Color(0, 255, 0, 200)},
      {"^oXXXXX^x", 1, {"", "x"}, {Color(10, 20, 30, 200), Color(0, 0, 0, 200)}, 10, Color(0, 0, 0, 200)},
      {"^G1zz0F^x",
       1,
       {"", "x"},
       {Color(10, 20, 30, 200), Color(0x01, 0x00, 0x0F, 200)},
       10,
       Color(0x01, 0x00, 0x0F, 200)},
      // With the codes off (as the game has them) '^' is text.
      {"a^ff0000^b", 0, {"a^ff0000^b"}, {Color(10, 20, 30, 200)}, 100, Color(10, 20, 30, 200)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    font->calls.clear();
    g->SetColorCodes(row.codes);
    // Set anew for each row, because DrawCodedText leaves the last code's colour in the context.
    g->SetColor(Color(10, 20, 30, 200));
    // The last argument, opaque green, is the colour ^oldclr^ goes back to; its alpha gives way to
    // the 200 in use.
    EXPECT_EQ(g->DrawCodedText(row.text, 100, 50, -1, -1, true, 0, -1, static_cast<int>(0xFF00FF00u)), row.width);
    EXPECT_EQ(font->Texts(), row.drawn);
    for (size_t i = 0; i < font->calls.size() && i < row.colors.size(); ++i)
      EXPECT_EQ(font->calls[i].color, row.colors[i]);
    EXPECT_EQ(g->GetColor(), row.after);
  }
  // Segments follow each other by their measured widths.
  font->calls.clear();
  g->SetColorCodes(1);
  g->DrawCodedText("ab^FF0000^cd", 100, 50, -1, -1, true, 0, -1, -1);
  ASSERT_EQ(font->calls.size(), 2u);
  EXPECT_EQ(font->calls[1].x, 120);
}

TEST_F(GraphicsTextTest, WrapTable) {
  // The box is 45 wide, so four characters fit (40) and a fifth (50) does not; W alone is 60. In
  // "abcd |ef" the blank overflows and is dropped at the break, and the | then ends an empty line.
  struct Row {
    std::string text;
    std::vector<std::string> lines;
  } rows[] = {
      {"abcd", {"abcd"}},
      {"one|two", {"one", "two"}},
      {"ab cd ef", {"ab", "cd", "ef"}},
      {"abcdefgh", {"abcd", "efgh"}},  // a word cut where it overflows
      {"abc    de", {"abc ", "de"}},   // blanks at the break are dropped
      {"W  ab", {"W", "  ab"}},        // after a cut they stay
      {"aWb", {"a", "W", "b"}},        // an over-wide character goes alone
      {"ab\ncd", {"ab\nc", "d"}},      // a newline is measured like any character
      {"abcd |ef", {"abcd", "", "ef"}},
      {"", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    font->calls.clear();
    int height = g->DrawWrappedText(Rect(20, 30, 45, 100), row.text, -1, -1);
    EXPECT_EQ(font->Texts(), row.lines);
    int n = static_cast<int>(row.lines.size());
    // The first line takes 20 - 2 = 18 and each further one 23, so three lines give 64. The empty
    // text has no lines and gives 18 - 23 = -5.
    EXPECT_EQ(height, kHeight - kPadding + (n - 1) * kSpacing);
    for (int i = 0; i < static_cast<int>(font->calls.size()); ++i) {
      EXPECT_EQ(font->calls[i].x, 20);
      // The first baseline is 30 + 8 - 2 + 5 = 41, the next 64.
      EXPECT_EQ(font->calls[i].y, 30 + kAscent - kPadding + 5 + i * kSpacing);
    }
    EXPECT_EQ(g->MeasureWrappedText(45, row.text, -1), height);
    // A given line spacing replaces the font's, which -1 asks for: three lines give 18 + 60 = 78.
    EXPECT_EQ(g->MeasureWrappedText(45, row.text, 30), kHeight - kPadding + (n - 1) * 30);
  }
}

// Line positions past the end of the int range stay at its end.
TEST_F(GraphicsTextTest, TextAtTheEndOfTheIntRangeStaysThere) {
  // DrawCodedText adds 5 to y, so INT_MAX - 3 would pass the end by 2. The wrapped text starts at
  // INT_MAX - 5 + 11, past the end on its first line, and the later lines must not wrap round to
  // negative positions.
  struct Row {
    const char* what;
    std::function<void()> draw;
    int lines;
  } rows[] = {
      {"coded text", [this] { g->DrawCodedText("ab", 0, INT_MAX, -1, -1, true, 0, -1, -1); }, 1},
      {"coded text just above", [this] { g->DrawCodedText("ab", 0, INT_MAX - 3, -1, -1, true, 0, -1, -1); }, 1},
      {"wrapped lines", [this] { g->DrawWrappedText(Rect(0, INT_MAX - 5, 45, 100), "ab cd ef", -1, -1); }, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    font->calls.clear();
    row.draw();
    ASSERT_EQ(static_cast<int>(font->calls.size()), row.lines);
    for (const RecordingFont::Call& call : font->calls) EXPECT_EQ(call.y, INT_MAX);
  }
}

TEST_F(GraphicsTextTest, WrappedLinesAreJustifiedInTheRectangle) {
  g->DrawWrappedText(Rect(20, 30, 45, 100), "ab cd", -1, 0);
  ASSERT_EQ(font->Texts(), (std::vector<std::string>{"ab", "cd"}));
  // The 25 free pixels halve to 12, so the line starts at 32.
  EXPECT_EQ(font->calls[0].x, 20 + (45 - 20) / 2);
  font->calls.clear();
  g->DrawWrappedText(Rect(20, 30, 45, 100), "ab", -1, 1);
  EXPECT_EQ(font->calls[0].x, 20 + 45 - 20);
}

TEST_F(GraphicsTextTest, WrappingSkipsColourCodesAndRestoresTheColour) {
  g->SetColorCodes(1);
  g->SetColor(Color(1, 2, 3));
  g->DrawWrappedText(Rect(0, 0, 45, 100), "^FF0000^abcd efgh", -1, -1);
  // The code in front causes a call with no text, so abcd is call 1. The code has no width, or
  // abcd would not fit in 45.
  EXPECT_EQ(font->Texts(), (std::vector<std::string>{"", "abcd", "efgh"}));
  EXPECT_EQ(font->calls[1].color, Color(255, 0, 0));
  EXPECT_EQ(font->calls[2].color, Color(255, 0, 0));  // codes last to the end of the text
  // Unlike DrawCodedText, the wrapped drawing puts back the colour it started with.
  EXPECT_EQ(g->GetColor(), Color(1, 2, 3));
}

TEST_F(GraphicsTextTest, TheDefaultFontStandsInAndItsAbsenceDrawsNothing) {
  // With no font set, GetFont falls back to DefaultFont, which is null at this point, so widths
  // and heights are 0 and nothing is drawn.
  g->SetFont(nullptr);
  EXPECT_EQ(g->GetFont(), nullptr);
  EXPECT_EQ(g->StringWidth("abc"), 0);
  g->DrawString("abc", 0, 0);
  EXPECT_EQ(g->DrawCodedText("abc", 0, 0, -1, 0, true, 0, -1, -1), 0);
  EXPECT_EQ(g->DrawWrappedText(Rect(0, 0, 45, 0), "abc", -1, 0), 0);
  EXPECT_EQ(g->MeasureWrappedText(45, "abc", -1), 0);

  DefaultFont = font.get();
  EXPECT_EQ(g->GetFont(), font.get());
  EXPECT_EQ(g->StringWidth("abc"), 30);
  g->DrawString("abc", 7, 9);
  ASSERT_EQ(font->calls.size(), 1u);
  EXPECT_EQ(font->calls[0].x, 7);
  EXPECT_EQ(font->calls[0].y, 9);  // DrawString takes the baseline as given
  EXPECT_EQ(g->MeasureWrappedText(1000, "one line", -1), kHeight - kPadding);
  // A second word would bring the first line to 70, so each word gets its own: 18 + 2 * 23 = 64.
  EXPECT_EQ(g->MeasureWrappedText(45, "one two six", -1), kHeight - kPadding + 2 * kSpacing);
}
