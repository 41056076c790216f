/*
 * Feeds font descriptor statements to FontData and checks the layers, defines, character map and
 * error messages that result. In the main table a new RecordingFontData gets a layer named Main,
 * then the setup statements, then the one under test, and the check function looks at the state.
 * Pictures come from GlyphPictures, registered by path before a statement asks for them. Two
 * further tests cover the depth limit on chained defines and loading a whole descriptor from disk,
 * which happens once per object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/FontData.h"
#include "tests/support/FontTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

class RecordingFontData : public FontData {
 public:
  bool Error(const std::string& message) override {
    messages.push_back(message);
    return false;
  }
  std::vector<std::string> messages;
};

class FontDataTest : public EngineTest::SdlWindowTest {};

// Compared letter for letter with what FontData reports, so the spelling must stay the same in
// both places.
const char kInvalid[] = "Invalid Paramater Type";

}  // namespace

TEST_F(FontDataTest, CommandTable) {
  EngineTest::GlyphPictures pictures(renderer);
  pictures.Add("Data/fonts/glyphs", 64, 40, 0xFFFFFFFF);
  pictures.Add("Data/fonts/other", 32, 8, 0xFFFFFFFF);

  using Check = std::function<void(RecordingFontData&)>;
  struct Row {
    std::string setup;  // statements that must succeed, after "CreateLayer Main"
    std::string statement;
    bool ok;
    std::vector<std::string> messages;
    Check check;
  };
  // Main is created first for every row and so is layer 0; at() turns a missing layer into an
  // exception instead of an invalid access.
  auto main = [](RecordingFontData& d) -> FontLayer& { return *d.layers.at(0); };
  const Row rows[] = {
      // Command words and layer names ignore case.
      {"", "layersetpointsize MAIN 12", true, {}, [&](auto& d) { EXPECT_EQ(main(d).pointSize, 12); }},
      {"",
       "createlayer main",
       true,
       {"Layer Already Exists"},
       [&](auto& d) {
         // The repeated name is reported, yet the statement succeeds and a second layer joins the
         // list, while the name still leads to the first one.
         ASSERT_EQ(d.layers.size(), 2u);
         EXPECT_EQ(d.layerNames.at("MAIN"), d.layers[0].get());
       }},
      {"", "CreateLayer Main # note", false, {"Invalid Number of Parameters"}, nullptr},
      {"", "Frobnicate Main", false, {}, nullptr},
      {"", "LayerSetPointSize Other 5", false, {"Undefined Layer", kInvalid}, nullptr},
      {"", "LayerSetPointSize (Main) 5", false, {kInvalid}, nullptr},
      // Single numbers are never looked up as defines.
      {"Define N 5", "LayerSetPointSize Main N", false, {kInvalid}, nullptr},
      {"", "LayerSetPointSize Main '5'", false, {kInvalid}, nullptr},
      {"", "Define 1x (a)", false, {kInvalid}, nullptr},
      {"", "Define -x 1", false, {kInvalid}, nullptr},
      {"", "Define +x 1", false, {kInvalid}, nullptr},
      {"", "Define 'x' 1", false, {kInvalid}, nullptr},
      {"", "Define x (1 Missing)", false, {"Unable to Dereference \"Missing\""}, nullptr},
      // The old value is gone before the new one is evaluated.
      {"Define X (1)",
       "Define X (X 1)",
       false,
       {"Unable to Dereference \"X\""},
       [](auto& d) { EXPECT_EQ(d.Dereference("x"), nullptr); }},
      {"Define X (1 2)",
       "Define Y x",
       true,
       {},
       [](auto& d) { EXPECT_EQ(DescParser::ElementToText(*d.Dereference("Y")), "(1, 2)"); }},
      {"Define Chars ('a' 'b')",
       "LayerSetCharWidths Main Chars (10 12)",
       true,
       {},
       [&](auto& d) {
         EXPECT_EQ(main(d).characters['a'].width, 10);
         EXPECT_EQ(main(d).characters['b'].width, 12);
       }},
      {"", "LayerSetCharWidths Main Nothing (10)", false, {"Unable to Dereference \"Nothing\"", kInvalid}, nullptr},
      {"", "LayerSetCharWidths Main ('a' 'b') (10)", false, {"List Size Mismatch"}, nullptr},
      // The first byte of any text names the character; '' reads as one quote.
      {"",
       "LayerSetCharWidths Main ('xyz' '') (7 8)",
       true,
       {},
       [&](auto& d) {
         EXPECT_EQ(main(d).characters['x'].width, 7);
         EXPECT_EQ(main(d).characters['\''].width, 8);
       }},
      {"",
       "CreateHorzSpanRectList R (0 0 10 20) (5 6 7)",
       true,
       {},
       [](auto& d) {
         // Each width makes one rectangle, starting where the one before it ended: x runs 0, 5, 11
         // for widths 5, 6, 7. Top and height come from the base rectangle, whose own width of 10
         // plays no part.
         EXPECT_EQ(DescParser::ElementToText(*d.Dereference("r")), "((0, 0, 5, 20), (5, 0, 6, 20), (11, 0, 7, 20))");
       }},
      {"", "CreateHorzSpanRectList R (0 0 10) (5)", false, {kInvalid}, nullptr},
      {"", "LayerSetColorMult Main (1 0.5 0)", false, {kInvalid}, nullptr},
      {"",
       "LayerSetColorMult Main (1 0.5 0 1)",
       true,
       {},
       [&](auto& d) {
         EXPECT_EQ(main(d).colorMult.color, Color(255, 127, 0, 255));
         EXPECT_EQ(main(d).colorMult.packed, Color(255, 127, 0, 255).Packed());
       }},
      {"",
       "LayerSetColorAdd Main 0xFF000000",
       true,
       {},
       [&](auto& d) {
         EXPECT_EQ(main(d).colorAdd.packed, 0xFF000000u);
         EXPECT_EQ(main(d).colorAdd.color, Color(0, 0, 0, 0));
       }},
      // Kerning keeps the low byte as a signed value; accepted pairs stay
      // applied when another pair is refused.
      {"",
       "LayerSetKerningPairs Main ('AV' 'VA' 'X' 'AB') (-2 200 1 0x17F)",
       false,
       {kInvalid},
       [&](auto& d) {
         // 200 does not fit a signed byte and becomes 200 - 256 = -56; 0x17F keeps its low byte
         // 0x7F, which is 127. X is refused for being one character long, but AB after it is still
         // applied.
         EXPECT_EQ(main(d).characters['A'].kerning['V'], -2);
         EXPECT_EQ(main(d).characters['V'].kerning['A'], -56);
         EXPECT_EQ(main(d).characters['A'].kerning['B'], 127);
       }},
      {"", "LayerSetImageMap Main ('a') ((0 0 4 4))", false, {"Layer image not set"}, nullptr},
      {"LayerSetImage Main glyphs",
       "LayerSetImageMap Main ('a' 'b') ((0 0 4 4))",
       false,
       {"List Size Mismatch"},
       nullptr},
      {"LayerSetImage Main glyphs; LayerSetCharOffsets Main ('b') ((1 -3))",
       "LayerSetImageMap Main ('a' 'b' 'cd' 'e') ((1 2 3 4) (0 0 5 9) (0 0 1 1) (1 2))",
       false,
       {kInvalid},
       [&](auto& d) {
         // Both cd, which is more than one character, and the two-number rectangle for e are
         // refused, but the statement gives one message. The good entries stay applied, so a
         // caller that sees false must not assume the layer is unchanged.
         EXPECT_EQ(main(d).characters['a'].source, Rect(1, 2, 3, 4));
         EXPECT_EQ(main(d).characters['b'].source, Rect(0, 0, 5, 9));
         EXPECT_EQ(main(d).characters['e'].source, Rect());
         EXPECT_EQ(main(d).characters['b'].offsetX, 1);
         EXPECT_EQ(main(d).defaultHeight, 6);  // b: 9 - 3, above a: 4 + 0
       }},
      {"Define Rects ((0 0 2 2))", "LayerSetImageMap Main ('a') Rects", false, {"Layer image not set"}, nullptr},
      {"", "LayerSetImage Main 'missing'", false, {"Failed to Load Image"}, nullptr},
      // A second picture replaces the first (the first is freed).
      {"LayerSetImage Main other",
       "LayerSetImage Main 'glyphs'",
       true,
       {},
       [&](auto& d) {
         ASSERT_NE(main(d).image, nullptr);
         // The first picture was 32 by 8, so a width of 64 proves the exchange. The layer height
         // follows the new picture as well: 50 for one 40 pixels tall.
         EXPECT_EQ(main(d).image->width, 64);
         EXPECT_EQ(main(d).height, 50);
       }},
      {"", "LayerSetDrawMode Main 2", false, {kInvalid}, nullptr},
      {"", "LayerSetDrawMode Main 1", true, {}, [&](auto& d) { EXPECT_EQ(main(d).drawMode, 1); }},
      {"",
       "SetCharMap ('a' 'bc' 'd') ('x' 'y' 'z')",
       false,
       {kInvalid},
       [](auto& d) {
         // After bc is refused, b still stands for itself, and d behind it is mapped all the same.
         // The uint8_t index matters where char is signed: a byte such as 0xE9 would otherwise
         // give a negative index.
         EXPECT_EQ(d.charMap[uint8_t('a')], 'x');
         EXPECT_EQ(d.charMap[uint8_t('b')], 'b');
         EXPECT_EQ(d.charMap[uint8_t('d')], 'z');
       }},
      {"", "SetCharMap ('\xE9') ('e')", true, {}, [](auto& d) { EXPECT_EQ(d.charMap[0xE9], 'e'); }},
      {"", "LayerSetOffset Main (3)", false, {kInvalid}, nullptr},
      {"",
       "LayerSetOffset Main (3 -4)",
       true,
       {},
       [&](auto& d) {
         EXPECT_EQ(main(d).offsetX, 3);
         EXPECT_EQ(main(d).offsetY, -4);
       }},
      {"LayerSetImage Main glyphs; LayerSetCharWidths Main ('q') (9); LayerSetAscent Main 7",
       "CreateLayerFrom Copy Main",
       true,
       {},
       [](auto& d) {
         // Layer names are kept in upper case, hence COPY. The copy takes over the widths, ascent
         // and height of Main but not its picture, so image is null while height still says 50.
         FontLayer& copy = *d.layerNames.at("COPY");
         EXPECT_EQ(copy.characters['q'].width, 9);
         EXPECT_EQ(copy.ascent, 7);
         EXPECT_EQ(copy.height, 50);
         EXPECT_EQ(copy.image, nullptr);
       }},
      {"", "CreateLayerFrom Copy Nothing", false, {"Undefined Layer", kInvalid}, nullptr},
      {"",
       "LayerRequireTags Main ('bold' \"Big\")",
       true,
       {},
       [&](auto& d) {
         EXPECT_EQ(main(d).requiredTags, (std::vector<std::string>{"BOLD", "BIG"}));
       }},
      {"",
       "LayerExcludeTags Main ('x')",
       true,
       {},
       [&](auto& d) { EXPECT_EQ(main(d).excludedTags, std::vector<std::string>{"X"}); }},
      {"", "LayerSetHeight Main 5", true, {}, [&](auto& d) { EXPECT_EQ(main(d).height, 0); }},
      {"", "LayerSetHeight Main x", false, {kInvalid}, nullptr},
      {"",
       "LayerPointRange Main 10 20",
       true,
       {},
       [&](auto& d) {
         EXPECT_EQ(main(d).minPointSize, 10);
         EXPECT_EQ(main(d).maxPointSize, 20);
       }},
      {"", "SetDefaultPointSize 0x14", true, {}, [](auto& d) { EXPECT_EQ(d.defaultPointSize, 20); }},
      {"",
       "LayerSetCharOrders Main ('a' 'bb') (5 6)",
       false,
       {kInvalid},
       [&](auto& d) { EXPECT_EQ(main(d).characters['a'].order, 5); }},
      {"", "LayerSetBaseOrder Main -3", true, {}, [&](auto& d) { EXPECT_EQ(main(d).baseOrder, -3); }},
      {"", "LayerSetAscentPadding Main 2", true, {}, [&](auto& d) { EXPECT_EQ(main(d).ascentPadding, 2); }},
      {"", "LayerSetLineSpacingOffset Main -1", true, {}, [&](auto& d) { EXPECT_EQ(main(d).lineSpacingOffset, -1); }},
      {"", "LayerSetSpacing Main 4", true, {}, [&](auto& d) { EXPECT_EQ(main(d).spacing, 4); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.setup + " / " + row.statement);
    RecordingFontData data;
    ASSERT_TRUE(data.ParseStatement("CreateLayer Main"));
    if (!row.setup.empty()) {
      // ParseStatement takes one statement, so the setup is cut at its semicolons here. The cut
      // ignores quotes, so a setup text must not hold a quoted semicolon. A closing semicolon
      // would give one empty piece, which parses as success.
      size_t from = 0;
      while (from <= row.setup.size()) {
        size_t end = row.setup.find(';', from);
        // Without this, npos + 1 would wrap to 0 and the loop would start again; with it, from
        // ends up one past the size and the loop stops.
        if (end == std::string::npos) end = row.setup.size();
        ASSERT_TRUE(data.ParseStatement(row.setup.substr(from, end - from)));
        from = end + 1;
      }
    }
    data.messages.clear();
    EXPECT_EQ(data.ParseStatement(row.statement), row.ok);
    EXPECT_EQ(data.messages, row.messages);
    if (row.check) row.check(data);
  }
  // A bare picture name is looked up below Data/fonts/. Requests from every row gather in the one
  // pictures object, so this check can come after the loop.
  EXPECT_NE(std::find(pictures.Requests().begin(), pictures.Requests().end(), "Data/fonts/missing"),
            pictures.Requests().end());
}

// Define values are evaluated when stored, so each D holds the full value of the one before inside
// one more list: D0 is (1), D1 is ((1)), D2 is (((1))). The text of each statement stays one level
// deep, so the limit has to be checked while evaluating, not just while tokenizing.
TEST_F(FontDataTest, DefinesOfDefinesStayWithinTheNestingBound) {
  RecordingFontData data;
  ASSERT_TRUE(data.ParseStatement("Define D0 (1)"));
  int failedAt = -1;
  for (int i = 1; i < 200 && failedAt < 0; ++i)
    if (!data.ParseStatement("Define D" + std::to_string(i) + " (D" + std::to_string(i - 1) + ")")) failedAt = i;
  EXPECT_EQ(failedAt, DescParser::kMaxListDepth);
  EXPECT_EQ(data.messages, std::vector<std::string>{"List Nesting Too Deep"});
}

TEST_F(FontDataTest, LoadsOnceFromAFile) {
  EngineTest::GlyphPictures pictures(renderer);
  pictures.Add("Data/fonts/glyphs", 16, 8, 0xFFFFFFFF);
  EngineTest::TempDir dir;
  // Semicolons end the statements here, and the last one ends with the file. Rects becomes (0 0 4
  // 8) and (4 0 5 8), so b gets the second, 5 pixels wide and starting at 4.
  dir.Write("font.txt",
            "# a small font\n"
            "SetDefaultPointSize 12;\n"
            "CreateLayer Main;\n"
            "LayerSetImage Main 'glyphs';\n"
            "Define Chars ('a' 'b');\n"
            "CreateHorzSpanRectList Rects (0 0 0 8) (4 5);\n"
            "LayerSetImageMap Main Chars Rects;\n"
            "LayerSetCharWidths Main Chars (4 5)\n");
  FontData data;
  data.Load(nullptr, dir.File("font.txt"));
  EXPECT_TRUE(data.loaded);
  EXPECT_EQ(data.defaultPointSize, 12);
  EXPECT_EQ(data.layers.at(0)->characters['b'].source, Rect(4, 0, 5, 8));
  EXPECT_EQ(data.layers.at(0)->height, 10);
  data.Load(nullptr, dir.File("other.txt"));  // already loaded: nothing happens
  // The path still names the first file. other.txt was not written, so a second read could not
  // have succeeded.
  EXPECT_EQ(data.sourcePath, dir.File("font.txt"));
}
