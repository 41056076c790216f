#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/FileLayer.h"
#include "framework/Xml.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

TEST(FileLayer, DataPathsAreLowerCasedWithForwardSlashes) {
  EngineTest::TempDir dir;
  dir.Write("data/images/splash.jpg", "x");
  EngineTest::ScopedChdir in(dir.Path());
  for (const char* path : {"Data/Images/Splash.jpg", "DATA\\images\\SPLASH.JPG", "data/images/splash.jpg"}) {
    SDL_RWops* f = OpenFile(path, "rb");
    EXPECT_NE(f, nullptr) << path;
    if (f) SDL_RWclose(f);
  }
  EXPECT_EQ(OpenFile("data/images/missing.jpg", "rb"), nullptr);
}

TEST(FileLayer, AbsolutePathsKeepTheirLetterCase) {
  // The per-user folder has capitals on Linux ("Brisk Heron Works").
  EngineTest::TempDir dir;
  dir.Write("Per User/Settings", "x");
  SDL_RWops* f = OpenFile(dir.Path() + "/Per User/Settings", "rb");
  ASSERT_NE(f, nullptr);
  SDL_RWclose(f);
  EXPECT_EQ(NormalizeDataPath("/Home\\Me/X"), "/Home/Me/X");
  EXPECT_EQ(NormalizeDataPath("Data\\Fonts\\A.TXT"), "data/fonts/a.txt");
}

TEST(FileLayer, CaseHelpers) {
  EXPECT_EQ(ToLower("AbC-\xC3\x84z"), "abc-\xC3\x84z");  // UTF-8 bytes unchanged
  EXPECT_EQ(ToUpper("abc\xC3\xA4"), "ABC\xC3\xA4");
  struct Row {
    const char *a, *b;
    int expected;
  } rows[] = {{"Cursor", "cursor", 0}, {"a", "B", -1}, {"b", "A", 1}, {"ab", "abc", -1}, {"", "", 0}, {"\xC3", "a", 1}};
  for (const Row& r : rows) EXPECT_EQ(EqualsIgnoreCase(r.a, r.b), r.expected) << r.a << " vs " << r.b;
}

TEST(FileLayer, StrFormatReturnsTheWholeText) {
  std::string long_(2000, 'x');
  EXPECT_EQ(StrFormat("%s!", long_.c_str()).size(), 2001u);
  EXPECT_EQ(StrFormat("%d.profile", 3), "3.profile");
}

TEST(FileLayer, FormatDataTextSubstitutesOnlyTheExpectedConversion) {
  struct Row {
    const char* format;
    const char* expected;
  } names[] = {
      {"Hello, %s!", "Hello, Bob!"}, {"%s and %s", "Bob and %s"},  {"100%% of %s", "100% of Bob"},
      {"%n%x%d %s", "%n%x%d Bob"},   {"trailing %", "trailing %"}, {"no value", "no value"},
  };
  for (const Row& r : names) EXPECT_EQ(FormatDataText(r.format, std::string("Bob")), r.expected) << r.format;
  EXPECT_EQ(FormatDataText("ROUND %d of %s", 3), "ROUND 3 of %s");
}

// Every XML file, font, script, saved store and copied file is read whole. A
// path that names a folder or a pipe, or a file too large to hold, is a
// logged failure, never an abort or a wait.
TEST(FileLayer, OnlyRegularFilesOfABoundedSizeAreReadWhole) {
  EngineTest::TempDir dir;
  dir.Write("data/xml/room.xml", "<resource/>");
  dir.Write("data/xml/empty.xml", "");
  ASSERT_EQ(mkdir(dir.File("data/xml/folder.xml").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo(dir.File("data/xml/pipe.xml").c_str(), 0644), 0);
  // A writer keeps the pipe open, so that a reader that opens it does not
  // wait for ever.
  const int writer = open(dir.File("data/xml/pipe.xml").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  dir.Write("data/xml/huge.xml", "");
  ASSERT_EQ(truncate(dir.File("data/xml/huge.xml").c_str(), 1LL << 30), 0);  // sparse
  EngineTest::ScopedChdir in(dir.Path());

  struct Row {
    const char* path;
    bool read;
    const char* contents;
    bool parses;
    bool refused;  // told in the log
  } rows[] = {
      {"Data/XML/Room.xml", true, "<resource/>", true, false}, {"data/xml/empty.xml", true, "", false, false},
      {"data/xml/missing.xml", false, "", false, false},       {"data/xml/folder.xml", false, "", false, true},
      {"data/xml/pipe.xml", false, "", false, true},           {"data/xml/huge.xml", false, "", false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    EngineTest::ExpectLog log;
    std::string contents = "left over";
    EXPECT_EQ(ReadWholeFile(row.path, contents), row.read);
    EXPECT_EQ(contents, row.contents);
    XmlDocument document;
    EXPECT_EQ(document.LoadFile(row.path), row.parses);
    // Refusals are told at every read; a missing file is an ordinary fallback.
    EXPECT_EQ(log.Messages().size(), row.refused ? 2u : 0u);
    if (row.refused) {
      EXPECT_TRUE(log.Contains(row.path));
    }
  }
  close(writer);
}
