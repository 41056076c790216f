// The script functions for data and drawing, called from Lua.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PropertyStore.h"
#include "app/ScriptBridge.h"
#include "app/ScriptFunctions.h"
#include "framework/AtomicFile.h"
#include "framework/Globals.h"
#include "framework/ImageFont.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"
#include "tests/support/FontTestSupport.h"
#include "tests/support/ScriptFunctionTestSupport.h"

using namespace Engine;

namespace {

// The base fixture supplies the game folder `dir`, `app`, `graphics` and the helpers Run, Number,
// Text and IsNil. They share one Lua state, so a test can assign a global in Run, such as `names`
// or `d`, and read it in a later helper call.
class ScriptDataFunctions : public EngineTest::ScriptFunctionTest {
 protected:
  // Takes the path as it is and does not put `dir` in front. Callers pass dir.File(...) for the
  // game folder or a full path elsewhere.
  bool Exists(const std::string& path) { return std::filesystem::exists(path); }
};

}  // namespace

// Values go into one store, through Serialize and Parse, and are read from a second store. The
// checks therefore cover what survives the saved text and not just what the first store held in
// memory.
TEST_F(ScriptDataFunctions, SavedValuesNeedTheStoreOfALoadOrSave) {
  EXPECT_TRUE(IsNil("read('a')"));
  EXPECT_TRUE(IsNil("reads('a')"));
  Run("write('a', 3) writes('b', 'x')");  // nowhere to go

  PropertyStore saving;
  SetScriptStore(&saving);
  // The fractions have to be cut toward zero: 2.9 is read back as 2 and -1.5 as -1, where rounding
  // down would give -2. The last call uses the number 5 as its key, which becomes the text key
  // '5'.
  Run("write('two', 2.9) write('zero', 0) write('minus', -1.5) write('none') write(5, 7)");
  Run("writes('name', 'Ann') writes('empty', '') writes('number', 12)");
  PropertyStore loading;
  ASSERT_TRUE(loading.Parse(saving.Serialize()));
  // The maps are searched directly because read() answers 0 for an absent key too, so a script
  // could not tell a stored 0 from none.
  EXPECT_EQ(loading.Numbers().count("zero"), 0u);  // 0 is not stored
  EXPECT_EQ(loading.Numbers().count("none"), 0u);
  EXPECT_EQ(loading.Strings().count("empty"), 0u);
  SetScriptStore(&loading);

  struct Row {
    const char* expression;
    double number;
  };
  // With a store set, a key that was not written reads as 0, while nil is kept for a call without
  // a key or without a store. The last two rows reach the same entry, once by text and once by
  // number.
  const Row rows[] = {{"read('two')", 2},   {"read('minus')", -1}, {"read('zero')", 0},
                      {"read('never')", 0}, {"read('5')", 7},      {"read(5)", 7}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expression);
    EXPECT_EQ(Number(row.expression), row.number);
    // Whole results must still be Lua floats. Lua turns the float 2 into the text 2.0 and the
    // integer 2 into 2, so a change of subtype would show wherever a script joins a value to a
    // string.
    EXPECT_EQ(Text(std::string("math.type(") + row.expression + ")"), "float");
  }
  EXPECT_EQ(Text("reads('name')"), "Ann");
  EXPECT_EQ(Text("reads('number')"), "12");
  EXPECT_EQ(Text("reads('never')"), "");
  EXPECT_TRUE(IsNil("read()"));
  // Both stores are locals of this test, so the bridge must let go of the pointer before they are
  // destroyed.
  SetScriptStore(nullptr);
  EXPECT_TRUE(IsNil("read('two')"));
}

TEST_F(ScriptDataFunctions, StringTable) {
  // A key without a text must not raise an error and reads back as an empty string; a call without
  // a key is ignored. Compare getstring() below, where the missing key gives nil instead.
  Run("setstring('GREETING', 'Hello') setstring('EMPTY') setstring()");
  EXPECT_EQ(app->GetString("GREETING"), "Hello");
  EXPECT_EQ(Text("getstring('GREETING')"), "Hello");
  EXPECT_EQ(Text("getstring('greeting')"), "");  // keys are exact
  EXPECT_EQ(Text("getstring('EMPTY')"), "");
  EXPECT_TRUE(IsNil("getstring()"));
  Run("setstring('GREETING', 'Hi')");
  EXPECT_EQ(app->GetString("GREETING"), "Hi");
}

// The calls are stages of one walk and depend on their order: no document, a document without a
// position, on an element, past the last element, and closed. Moving a line changes the stage that
// the lines after it see.
TEST_F(ScriptDataFunctions, XmlWalk) {
  // The raw string starts right after the parenthesis because an XML declaration must be the first
  // thing in its file. The comments, the text inside a card, the capital V of one Value and the
  // empty name are each there for a check below.
  dir.Write("data/xml/cards.xml", R"(<?xml version="1.0"?>
<!-- the deck -->
<cards>
  <card name="ace" value="1"/>
  <!-- between -->
  <card name="king" Value="13">text</card>
  <joker name=""/>
</cards>
)");
  EXPECT_TRUE(IsNil("xmlfirst('cards')"));  // no document yet
  EXPECT_TRUE(IsNil("xmlclose()"));
  // Four backslashes here are two in the Lua source and one in the path itself. The mixed letter
  // case must still reach data/xml/cards.xml.
  EXPECT_EQ(Number("xmlopen('Data\\\\XML\\\\Cards.xml')"), 1);
  EXPECT_TRUE(IsNil("xmlvalue()"));  // not walking yet
  // The argument has to name the root element, in any letter case. A match places the walk on the
  // root's first child, so xmlvalue() gives card and not cards.
  EXPECT_TRUE(IsNil("xmlfirst('deck')"));
  EXPECT_EQ(Number("xmlfirst('CARDS')"), 1);
  EXPECT_EQ(Text("xmlvalue()"), "card");
  EXPECT_EQ(Text("xmlattribute('name')"), "ace");
  // Attribute names match without regard to case in both directions: VALUE finds value on the ace,
  // and value finds Value on the king.
  EXPECT_EQ(Text("xmlattribute('VALUE')"), "1");
  EXPECT_EQ(Number("xmlnext()"), 1);  // the comment is no element
  EXPECT_EQ(Text("xmlattribute('name')"), "king");
  EXPECT_EQ(Text("xmlattribute('value')"), "13");
  EXPECT_EQ(Number("xmlnext()"), 1);
  EXPECT_EQ(Text("xmlvalue()"), "joker");
  // An empty attribute answers nil just like a missing one, which lets scripts supply a default
  // with `or`, as the loop below does.
  EXPECT_TRUE(IsNil("xmlattribute('name')"));  // empty
  EXPECT_TRUE(IsNil("xmlattribute('missing')"));
  EXPECT_TRUE(IsNil("xmlnext()"));
  EXPECT_TRUE(IsNil("xmlvalue()"));  // past the last element
  EXPECT_TRUE(IsNil("xmlnext()"));
  EXPECT_EQ(Number("xmlfirst('cards')"), 1);  // again from the start
  EXPECT_EQ(Text("xmlattribute('name')"), "ace");

  // A walk in Lua, as the scripts write it.
  Run(R"(
    names = ''
    if xmlfirst('cards') then
      repeat names = names .. xmlvalue() .. ':' .. (xmlattribute('name') or '-') .. ' ' until not xmlnext()
    end)");
  // The loop body runs before xmlnext() moves on, so the first card is not skipped. The joker's
  // empty name comes out as nil and is replaced by the dash.
  EXPECT_EQ(Text("names"), "card:ace card:king joker:- ");

  EXPECT_EQ(Number("xmlclose()"), 1);
  EXPECT_TRUE(IsNil("xmlvalue()"));
  EXPECT_TRUE(IsNil("xmlclose()"));

  // The inner card is not closed before cards ends, so the text is not well-formed XML and the
  // parse has to fail.
  dir.Write("data/xml/broken.xml", "<cards><card></cards>");
  {
    EngineTest::ExpectLog log;
    EXPECT_TRUE(IsNil("xmlopen('data/xml/broken.xml')"));
    EXPECT_TRUE(log.Contains("data/xml/broken.xml"));
  }
  EXPECT_TRUE(IsNil("xmlfirst('cards')"));  // the empty document stays
  // The 1 is what tells an empty document from none at all, since xmlfirst gives nil in both
  // cases.
  EXPECT_EQ(Number("xmlclose()"), 1);
}

// `dir` is the game folder and `elsewhere` a second folder outside it. Copying must stay inside
// the game folder at both ends, while xmlopen may also read from outside.
TEST_F(ScriptDataFunctions, PathsOfCopyFileXmlOpenAndPrint) {
  dir.Write("save/slot.txt", "slot data");
  dir.Write("data/xml/tiny.xml", "<tiny/>");
  EngineTest::TempDir elsewhere;
  elsewhere.Write("outside.xml", "<tiny/>");
  struct Row {
    std::string call;
    // Spelled in lower case as it must appear on disk: a copy to save/Backup.TXT creates
    // save/backup.txt.
    std::string createdFile;  // empty: nothing may be created
    // A refused path or a failed write is reported, while a missing source or a missing argument
    // passes in silence.
    bool logged;
  };
  // Copying a file onto itself must keep its contents. Of the two climbing paths,
  // save/../../escaped.txt first returns to the game folder and then leaves it, so a check of just
  // the first part would let it through. The last row shows that a missing target folder is not
  // created.
  const Row rows[] = {
      {"copyfile('save/slot.txt', 'save/Backup.TXT')", "save/backup.txt", false},
      {"copyfile('Save\\\\Slot.txt', 'save/two.txt')", "save/two.txt", false},
      {"copyfile('save/slot.txt', 'save/slot.txt')", "save/slot.txt", false},
      {"copyfile('" + elsewhere.File("outside.xml") + "', 'save/abs.txt')", "", true},
      {"copyfile('save/slot.txt', '" + elsewhere.File("copied.txt") + "')", "", true},
      {"copyfile('save/slot.txt', '../escaped.txt')", "", true},
      {"copyfile('save/slot.txt', 'save/../../escaped.txt')", "", true},
      {"copyfile('save/slot.txt', 'c:\\\\escaped.txt')", "", true},
      {"copyfile('missing.txt', 'save/none.txt')", "", false},
      {"copyfile('save/slot.txt')", "", false},
      {"copyfile('save/slot.txt', 'no_folder/none.txt')", "", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    // A new log for each row keeps a message from one call from counting for the next.
    EngineTest::ExpectLog log;
    Run(row.call);
    EXPECT_EQ(!log.Messages().empty(), row.logged);
    if (!row.createdFile.empty()) {
      EXPECT_EQ(EngineTest::ReadFileBytes(dir.File(row.createdFile)), "slot data");
    }
  }
  EXPECT_FALSE(Exists(elsewhere.File("copied.txt")));
  EXPECT_FALSE(Exists(dir.File("save/abs.txt")));
  EXPECT_FALSE(Exists(dir.File("save/none.txt")));
  EXPECT_FALSE(Exists(std::filesystem::path(dir.Path()).parent_path() / "escaped.txt"));

  // The backslashes are doubled for Lua as well, because each path is pasted into a Lua string
  // literal.
  const char* const openable[] = {"data/xml/tiny.xml", "DATA/XML/TINY.XML", "data\\\\xml\\\\tiny.xml"};
  for (const char* path : openable) EXPECT_EQ(Number(std::string("xmlopen('") + path + "')"), 1) << path;
  // The same absolute path that copyfile refused as a source above is accepted here.
  EXPECT_EQ(Number("xmlopen('" + elsewhere.File("outside.xml") + "')"), 1);  // reading only
  EXPECT_TRUE(IsNil("xmlopen('data/xml/missing.xml')"));

  Run("print('first') print('Clear') print('CLEAR') print('100%d %s') print(12) print()");
  // The words Clear and CLEAR write no line and leave the earlier text in place. The percent signs
  // come out unchanged, so the text is not used as a format, and print() without a value adds no
  // empty line.
  EXPECT_EQ(EngineTest::ReadFileBytes(dir.File("stdout.txt")), "first\n100%d %s\n12\n");
}

TEST_F(ScriptDataFunctions, AFailedCopyLeavesTheOldFileWhole) {
  dir.Write("save/new.txt", "new contents");
  dir.Write("save/old.txt", "old contents");
  // The hook answers false at the Write step to make it fail and true to let the other steps go
  // on.
  SetAtomicWriteFaultHook([](AtomicWriteStep step) { return step != AtomicWriteStep::Write; });
  {
    EngineTest::ExpectLog log;
    Run("copyfile('save/new.txt', 'save/old.txt')");
    EXPECT_FALSE(log.Messages().empty());
  }
  // The hook outlasts a single call, so it is removed before the second copy. That copy then
  // succeeds with the same paths, which shows that the hook caused the failure.
  SetAtomicWriteFaultHook(nullptr);
  EXPECT_EQ(EngineTest::ReadFileBytes(dir.File("save/old.txt")), "old contents");
  Run("copyfile('save/new.txt', 'save/old.txt')");
  EXPECT_EQ(EngineTest::ReadFileBytes(dir.File("save/old.txt")), "new contents");
}

TEST_F(ScriptDataFunctions, PrintFallsBackToThePerUserFolder) {
  // Has to exist before the print, so that the fallback writes into a temporary folder and not
  // into the real user's.
  EngineTest::ScopedUserFolder home;
  app->productName = "Print Test";
  // A game folder where the log cannot be written.
  std::filesystem::create_directories(dir.File("stdout.txt"));
  // stdout.txt is a directory in the game folder here, so it cannot be opened as a file and print
  // has to go on to the user folder.
  Run("print('into the user folder')");
  const std::string folder = app->GetUserFolder();
  // Stops the test if the user folder is not the temporary one. The next line relies on the folder
  // ending in a separator, since the file name is appended directly.
  ASSERT_NE(folder.find(home.Path()), std::string::npos);
  EXPECT_EQ(EngineTest::ReadFileBytes(folder + "stdout.txt"), "into the user folder\n");
}

TEST_F(ScriptDataFunctions, DrawImageStretchesAndTints) {
  AddPicture("pics/white", 4, 4, 0xFFFFFFFFu);
  Run("drawimage('pics/white', 10, 20)");  // no drawing context: nothing
  EXPECT_EQ(PixelAt(11, 21), Color(0, 0, 0, 255));
  SetScriptGraphics(&graphics);
  // Starts from a mode other than 0, so that the check for 0 at the end can tell that it was put
  // back.
  graphics.SetDrawMode(1);
  Run("drawimage('pics/white', 10, 20)");
  // After the position come width, height and tint. The picture covers x 100 to 119 and y 100 to
  // 109, so (118, 108) lies inside and (121, 105) just beyond the right edge. White multiplied by
  // the tint gives the tint itself, hence pure green.
  Run("drawimage('pics/white', 100, 100, 20, 10, 0, 255, 0)");
  {
    // A picture a script names that is not there draws nothing, with a warning.
    EngineTest::ExpectLog log;
    Run("drawimage('nothing', 0, 0)");
    EXPECT_TRUE(log.Contains("picture nothing not found"));
  }
  graphics.EndFrame();
  EXPECT_EQ(PixelAt(11, 21), Color(255, 255, 255, 255));
  // Four pixels from (10, 20) end at (13, 23), so this is the last one covered and (14, 24) the
  // first one outside.
  EXPECT_EQ(PixelAt(13, 23), Color(255, 255, 255, 255));
  EXPECT_EQ(PixelAt(14, 24), Color(0, 0, 0, 255));  // its natural size
  EXPECT_EQ(PixelAt(118, 108), Color(0, 255, 0, 255));
  EXPECT_EQ(PixelAt(121, 105), Color(0, 0, 0, 255));
  EXPECT_EQ(graphics.GetDrawMode(), 0);
  EXPECT_FALSE(graphics.GetColorizeImages());
}

// Checks the geometry by itself, without a renderer. The corner arrays are named after the
// picture's own corners, so they show where each one lands after the turn.
TEST_F(ScriptDataFunctions, RotatedQuadCorners) {
  struct Row {
    // In degrees, counterclockwise as seen on the screen, where y grows downward. At 90 the
    // top-left offset (-20, -10) becomes (-10, 20), which is the point (190, 120).
    double angle;
    float x[4], y[4];  // top-left, top-right, bottom-right, bottom-left
  };
  // 40 by 20 around (200, 100).
  const Row rows[] = {
      {0, {180, 220, 220, 180}, {90, 90, 110, 110}},
      {90, {190, 190, 210, 210}, {120, 80, 80, 120}},  // top-left to (cx - H/2, cy + W/2)
      {180, {220, 180, 180, 220}, {110, 110, 90, 90}},
      {-90, {210, 210, 190, 190}, {80, 120, 120, 80}},
  };
  // Two triangles share the diagonal from top-left to bottom-right: corners 0, 1, 2 and then 0, 2,
  // 3.
  const int cornerOfVertex[6] = {0, 1, 2, 0, 2, 3};
  // Texture coordinates belong to the picture's corner and not to its place on the screen. If they
  // followed the position, the outline would turn but the image inside it would stay upright.
  const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.angle);
    TriangleVertex out[6];
    RotatedPictureQuad(40, 20, 200, 100, row.angle, 0x80112233u, out);
    for (int i = 0; i < 6; ++i) {
      const int corner = cornerOfVertex[i];
      // Positions need a tolerance because the sine and cosine of a right angle are not exact in
      // floating point. The other fields are passed through and can be compared exactly.
      EXPECT_NEAR(out[i].x, row.x[corner], 1e-4) << i;
      EXPECT_NEAR(out[i].y, row.y[corner], 1e-4) << i;
      EXPECT_EQ(out[i].u, u[corner]);
      EXPECT_EQ(out[i].v, v[corner]);
      EXPECT_EQ(out[i].z, 0);
      EXPECT_EQ(out[i].color, 0x80112233u);
    }
  }
}

TEST_F(ScriptDataFunctions, DrawImageFTurnsThePicture) {
  // Left half red, right half blue.
  MemoryImage* picture = AddPicture("pics/flag", 40, 20, 0xFFFF0000u);
  // Pixels lie row by row, 40 to a row, so y * 40 + x addresses the right half for x from 20 on.
  for (int y = 0; y < 20; ++y)
    for (int x = 20; x < 40; ++x) picture->GetPixels()[y * 40 + x] = 0xFF0000FFu;
  picture->CommitPixels();
  SetScriptGraphics(&graphics);
  // Set to the opposite of what drawimage leaves behind, so that the last check can tell whether
  // drawimagef restores it.
  graphics.SetColorizeImages(true);
  graphics.SetDrawMode(0);
  // The position is the picture's centre, followed by the scale in percent and the angle. Turned
  // by 90, the 40 by 20 picture covers x 290 to 310 and y 280 to 320, so (315, 300) is outside
  // although the unturned picture would cover it.
  Run("drawimagef('pics/flag', 300, 300, 100, 90)");
  // The last argument scales the height alone, in percent: 20 becomes 10, so the picture covers y
  // 295 to 305. (590, 307) is therefore black, though at full height it would be red.
  Run("drawimagef('pics/flag', 600, 300, 100, 0, 255, 255, 255, 255, 50)");  // half as high
  graphics.FlushBatch();
  EXPECT_EQ(PixelAt(300, 315), Color(255, 0, 0, 255));  // the left half now below
  EXPECT_EQ(PixelAt(300, 285), Color(0, 0, 255, 255));
  EXPECT_EQ(PixelAt(315, 300), Color(0, 0, 0, 255));  // 20 wide across now
  EXPECT_EQ(PixelAt(590, 303), Color(255, 0, 0, 255));
  EXPECT_EQ(PixelAt(610, 303), Color(0, 0, 255, 255));
  EXPECT_EQ(PixelAt(590, 307), Color(0, 0, 0, 255));
  EXPECT_TRUE(graphics.GetColorizeImages());  // left as it was
}

TEST_F(ScriptDataFunctions, ImageDataAndSize) {
  MemoryImage* picture = AddPicture("pics/dots", 3, 2, 0xFF000000u);
  // Index 0 is the pixel (0, 0) and index 5 is (2, 1), from 1 * 3 + 2. The bytes run alpha, red,
  // green, blue from the top, so this pixel reads as 0x80, 0x10, 0x20, 0x30.
  picture->GetPixels()[0] = 0x80102030u;
  picture->GetPixels()[5] = 0x7F405060u;
  struct Row {
    const char* call;
    bool found;
    int a = 0, r = 0, g = 0, b = 0;
  };
  // Left-out coordinates mean (0, 0), and 2.9, 1.2 is cut to (2, 1). In a picture of 3 by 2, x = 3
  // and y = 2 are the first values out of range, and they give nil instead of a neighbouring
  // pixel.
  const Row rows[] = {
      {"getimagedata('pics/dots')", true, 0x80, 0x10, 0x20, 0x30},
      {"getimagedata('PICS/DOTS', 0, 0)", true, 0x80, 0x10, 0x20, 0x30},
      {"getimagedata('pics/dots', 2, 1)", true, 0x7F, 0x40, 0x50, 0x60},
      {"getimagedata('pics/dots', 2.9, 1.2)", true, 0x7F, 0x40, 0x50, 0x60},
      {"getimagedata('pics/dots', 1, 0)", true, 0xFF, 0, 0, 0},
      {"getimagedata('pics/dots', 3, 0)", false},
      {"getimagedata('pics/dots', 0, 2)", false},
      {"getimagedata('pics/dots', -1, 0)", false},
      {"getimagedata('nothing')", false},
  };
  // Declared outside the loop so that it also catches the getimagesize call further down. Both
  // functions ask for 'nothing', yet one message is expected in all.
  EngineTest::ExpectLog missing;  // 'nothing' is not there
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    Run(std::string("d = ") + row.call);
    if (!row.found) {
      EXPECT_TRUE(IsNil("d"));
      continue;
    }
    EXPECT_EQ(Number("d.a"), row.a);
    EXPECT_EQ(Number("d.r"), row.r);
    EXPECT_EQ(Number("d.g"), row.g);
    EXPECT_EQ(Number("d.b"), row.b);
    EXPECT_EQ(Text("math.type(d.a)"), "integer");
  }
  Run("w, h = getimagesize('pics/dots')");
  EXPECT_EQ(Number("w"), 3);
  EXPECT_EQ(Number("h"), 2);
  EXPECT_EQ(Text("math.type(w)"), "integer");
  EXPECT_TRUE(IsNil("getimagesize('nothing')"));
  EXPECT_EQ(missing.Messages().size(), 1u);  // once for the name
}

// A picture that is there but does not decode measures 0 by 0, so that the
// scripts' arithmetic on its size goes on; one that is not there gives nothing.
TEST_F(ScriptDataFunctions, ImageSizeOfAPictureThatDoesNotDecodeIsZero) {
  dir.Write("pics/broken.jpg", "not a picture");
  {
    EngineTest::ExpectLog log;  // the broken file is reported
    // Scripts name a picture without its extension, and the .jpg is found from that.
    Run("w, h = getimagesize('pics/broken')");
  }
  EXPECT_EQ(Number("w"), 0);
  EXPECT_EQ(Number("h"), 0);
  EXPECT_EQ(Text("math.type(h)"), "integer");
  EngineTest::ExpectLog log;
  EXPECT_TRUE(IsNil("getimagesize('pics/missing')"));
  EXPECT_TRUE(log.Contains("picture pics/missing not found"));
}

TEST_F(ScriptDataFunctions, StringWidthTakesTheSmallFontWhenTheContextHasNone) {
  EngineTest::GlyphPictures pictures(renderer);
  pictures.Add("Data/fonts/white", 64, 16, 0xFFFFFFFF);
  std::string chars, widths;
  // Builds two lists of the same length, since each character takes its width from the same place
  // in the other list. With 10 for each letter, 'abc' measures 30.
  for (char c : std::string("abcdefghijklmnopqrstuvwxyz ")) {
    chars += std::string("'") + c + "' ";
    widths += "10 ";
  }
  dir.Write("small.txt", "CreateLayer Main; LayerSetImage Main 'white'; LayerSetAscent Main 8; Define Chars (" + chars +
                             "); LayerSetCharWidths Main Chars (" + widths + ");");
  ImageFont small(app.get(), dir.File("small.txt"));
  // Stops here if the font script did not load, because the widths below would then say nothing
  // about stringwidth.
  ASSERT_TRUE(small.GetFontData().loaded);
  // DefaultFont is global and `small` is a local, so the old pointer is kept and put back before
  // the test ends.
  ImageFont* previous = DefaultFont;
  DefaultFont = &small;
  EXPECT_TRUE(IsNil("stringwidth('abc')"));  // no drawing context
  SetScriptGraphics(&graphics);
  EXPECT_EQ(Number("stringwidth('abc')"), 30);
  EXPECT_EQ(Number("stringwidth(12)"), 0);  // no glyphs for digits
  DefaultFont = previous;
  EXPECT_EQ(graphics.GetFont(), &small);  // now the context's own font
  // Measuring left the context pointing at `small`, which is destroyed when this test returns, so
  // the pointer is cleared first.
  graphics.SetFont(nullptr);
}

TEST_F(ScriptDataFunctions, InventoryAndLocations) {
  EXPECT_TRUE(IsNil("getitem(0)"));  // no game
  EXPECT_TRUE(IsNil("getparam('location')"));
  StartGame();
  Player& player = *menu->player;
  ScreenSelect& screens = *player.mScreenSelect;
  screens.screens.Append(std::make_unique<ScreenRecord>("SHORE", ""));
  screens.screens.Append(std::make_unique<ScreenRecord>("CHEST", "SHORE"));
  // The parent of BOX is not in the list, which is the case where getparam('location') has no
  // screen to name.
  screens.screens.Append(std::make_unique<ScreenRecord>("BOX", "NOWHERE"));
  // The key has its fields filled in and the map keeps the defaults, so the two Lua tables below
  // show both outcomes of use, plus and ce.
  Player::Item key, map;
  key.name = "KEY";
  key.count = 1;
  key.maximum = 3;
  key.zoomScreen = 1;
  key.plus = true;
  key.variantCopy = true;
  map.name = "MAP";
  player.mItems.push_back(key);
  player.mItems.push_back(map);

  KelFile& scene = MakeScene("shore", {"a"});
  SetScriptContext(nullptr, nullptr);
  EXPECT_TRUE(IsNil("getitem(0)"));  // the table needs a current scene
  SetScriptContext(&scene, nullptr);
  // The index starts at 0 and loses its fraction, so 1.5 fetches the second item.
  Run("k = getitem(0) m = getitem(1.5)");
  EXPECT_EQ(Number("k.use"), 1);
  EXPECT_EQ(Number("k.max"), 3);
  EXPECT_EQ(Text("k.name"), "KEY");
  EXPECT_EQ(Number("k.plus"), 2);
  EXPECT_EQ(Number("k.ce"), 1);
  EXPECT_EQ(Text("m.name"), "MAP");
  EXPECT_EQ(Number("m.plus"), 0);  // no close-up of its own
  EXPECT_EQ(Number("m.use"), -1);
  EXPECT_EQ(Number("m.ce"), 0);
  EXPECT_TRUE(IsNil("getitem(2)"));
  EXPECT_TRUE(IsNil("getitem(-1)"));
  EXPECT_TRUE(IsNil("getitem()"));  // nothing held
  // Points into mItems, so no item may be added after this line: a growing vector moves its
  // elements and would leave the pointer dangling.
  screens.heldItem = &player.mItems[1];
  EXPECT_EQ(Text("getitem()"), "MAP");
  // An argument that is not a number counts as none, so the held item is given.
  EXPECT_EQ(Text("getitem('x')"), "MAP");

  EXPECT_TRUE(IsNil("getparam('location')"));  // no current screen
  // An index into the list of screens: 0 is SHORE, which has no parent and names itself, 1 is
  // CHEST and 2 is BOX.
  screens.currentScreen = 0;
  EXPECT_EQ(Text("getparam('Location')"), "SHORE");
  screens.currentScreen = 1;
  EXPECT_EQ(Text("getparam('location')"), "SHORE");  // a close-up tells its parent
  screens.currentScreen = 2;
  EXPECT_TRUE(IsNil("getparam('location')"));
  // 0 is a real answer for a known screen, whose name matches in any letter case. An unknown or
  // missing name gives nil.
  EXPECT_EQ(Number("getparam('hint', 'chest')"), 0);
  EXPECT_TRUE(IsNil("getparam('hint', 'cellar')"));
  EXPECT_TRUE(IsNil("getparam('hint')"));
  EXPECT_TRUE(IsNil("getparam('weather')"));
}
