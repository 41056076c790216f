/*
 * Exercises PropertyStore from outside: values are set, written with Save or Serialize, and read
 * back with Load or Parse. Values that were set wait separately from values that were loaded, so
 * most tests write with one store and check with a second. The byte layout the tests rely on is a
 * four-byte string count and its records, then a four-byte number count and its records. Some
 * tests build damaged files by hand and check which records survive and what is logged. Others
 * break a save through the fault hook, a kill or a file size limit, and require the previous file
 * to stay byte for byte.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/PropertyStore.h"
#include "framework/AtomicFile.h"
#include "framework/FrameLoop.h"
#include "framework/Log.h"
#include "tests/support/TestSupport.h"

namespace {

// Replaces the file with exactly these bytes, zero bytes included, since the string is written by
// its length and binary mode translates nothing. The stream closes on return, so a Load right
// after sees the whole content.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Builds the file's count and float fields with the lowest byte first, whatever the host's byte
// order: 2 becomes 02 00 00 00.
std::string Uint32Bytes(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

std::string Hex(const std::string& bytes) {
  std::ostringstream out;
  // Looping as unsigned char keeps a byte such as 0xFF from being sign-extended and printed as
  // ffffffff. The cast to int prints a number instead of a character, and values below 16 get a
  // leading zero, so 3 becomes "03".
  for (unsigned char c : bytes) out << std::hex << (c < 16 ? "0" : "") << static_cast<int>(c) << ' ';
  return out.str();
}

}  // namespace

// Pins the file format against a stored file, in both directions. A change that still round-trips
// but lays out the bytes differently fails here.
TEST(PropertyStore, GoldenBytes) {
  PropertyStore store;
  store.SetString("NAME", "Bob");
  store.SetInt("LEVEL", 3);
  store.SetBool("DONE", false);
  store.SetFloat("X", 0.0f);
  const std::string golden = EngineTest::ReadFileBytes(std::string(TEST_DATA_DIR) + "/property_store_golden.bin");
  // The false bool and the 0.0 float take no space. The string part is 4 + (2 + 4 + 3) = 13 bytes
  // for NAME=Bob, the number part is 4 + (1 + 5 + 4) = 14 bytes for LEVEL, 27 together.
  ASSERT_EQ(golden.size(), 27u);
  EXPECT_EQ(Hex(store.Serialize()), Hex(golden));

  EngineTest::TempDir dir;
  ASSERT_TRUE(store.Save(dir.File("golden")));
  EXPECT_EQ(EngineTest::ReadFileBytes(dir.File("golden")), golden);

  PropertyStore loaded;
  ASSERT_TRUE(loaded.Load(std::string(TEST_DATA_DIR) + "/property_store_golden.bin"));
  EXPECT_EQ(loaded.GetString("NAME"), "Bob");
  EXPECT_EQ(loaded.GetNumber("LEVEL"), 3.0f);
  // DONE and X are not in the file; they read as 0 because a missing number does. The size checks
  // below confirm that only NAME and LEVEL were stored.
  EXPECT_EQ(loaded.GetNumber("DONE"), 0.0f);
  EXPECT_EQ(loaded.GetNumber("X"), 0.0f);
  EXPECT_EQ(loaded.Strings().size(), 1u);
  EXPECT_EQ(loaded.Numbers().size(), 1u);
}

TEST(PropertyStore, EmptyStoreIsTwoZeroCounts) {
  EngineTest::TempDir dir;
  PropertyStore empty;
  ASSERT_TRUE(empty.Save(dir.File("empty")));
  EXPECT_EQ(EngineTest::ReadFileBytes(dir.File("empty")), std::string(8, '\0'));
  // The constructor already loads the path, so the Load below reads the same file a second time. A
  // store with no records is a valid file and loads with true, unlike the zero-length file in the
  // next test.
  PropertyStore loaded(dir.File("empty"));
  EXPECT_TRUE(loaded.Load(dir.File("empty")));
  EXPECT_TRUE(loaded.Strings().empty());
  EXPECT_TRUE(loaded.Numbers().empty());
}

TEST(PropertyStore, MissingOrEmptyFileLoadsNothing) {
  EngineTest::TempDir dir;
  dir.Write("zero", "");
  PropertyStore store;
  EXPECT_FALSE(store.Load(dir.File("missing")));
  // A file of no bytes counts as nothing to load, just like a missing one, and getters then fall
  // back to "" and 0.
  EXPECT_FALSE(store.Load(dir.File("zero")));
  EXPECT_FALSE(store.Load(""));
  EXPECT_FALSE(store.Save(""));
  EXPECT_EQ(store.GetString("anything"), "");
  EXPECT_EQ(store.GetNumber("anything"), 0.0f);
}

// Loading without a name changes nothing: what was loaded and what waits to
// be saved both stay.
TEST(PropertyStore, LoadingWithoutANameKeepsTheStore) {
  PropertyStore store(std::string(TEST_DATA_DIR) + "/property_store_golden.bin");
  ASSERT_FALSE(store.Strings().empty());
  const auto strings = store.Strings();
  const auto numbers = store.Numbers();
  // A set value does not show up in Strings(), which holds loaded values only; that is why the
  // snapshot taken before this call must still match after the failed Load. The value can be seen
  // only by parsing what Serialize writes.
  store.SetString("LATER", "kept");
  EXPECT_FALSE(store.Load(""));
  EXPECT_EQ(store.Strings(), strings);
  EXPECT_EQ(store.Numbers(), numbers);
  PropertyStore copy;
  ASSERT_TRUE(copy.Parse(store.Serialize()));
  EXPECT_EQ(copy.GetString("LATER"), "kept");
}

// Each row lists what is set, by setter type, and the two maps expected after a save and a load.
// Integers and bools come back as floats because the file has a single number type.
TEST(PropertyStore, RoundTripTable) {
  struct Row {
    const char* name;
    std::vector<std::pair<std::string, std::string>> setStrings;
    std::vector<std::pair<std::string, float>> setFloats;
    std::vector<std::pair<std::string, int>> setInts;
    std::vector<std::pair<std::string, bool>> setBools;
    std::map<std::string, std::string> strings;
    std::map<std::string, float> numbers;
  };
  const std::string max(254, 'v');
  // Setters run in the order strings, floats, ints, bools, so in "later record wins" N is first
  // 1.5 and then 7. Dropping empty and zero values loses nothing, since getters return the same
  // for a missing key. 16777216 is 2^24, up to which a float holds each integer exactly. The
  // longest record uses 254 bytes each for key and value, the most a save writes.
  const std::vector<Row> rows = {
      {"plain",
       {{"NAME", "Bob"}},
       {{"VOLUME", 0.75f}},
       {{"LEVEL", 12}},
       {{"FULLSCREEN", true}},
       {{"NAME", "Bob"}},
       {{"VOLUME", 0.75f}, {"LEVEL", 12.0f}, {"FULLSCREEN", 1.0f}}},
      {"absent values are not written", {{"EMPTY", ""}}, {{"ZERO", 0.0f}}, {{"NONE", 0}}, {{"OFF", false}}, {}, {}},
      {"later record wins",
       {{"K", "first"}, {"K", "second"}},
       {{"N", 1.5f}},
       {{"N", 7}},
       {},
       {{"K", "second"}},
       {{"N", 7.0f}}},
      {"same key in both maps", {{"SLOT", "text"}}, {{"SLOT", -2.5f}}, {}, {}, {{"SLOT", "text"}}, {{"SLOT", -2.5f}}},
      {"keys are case-sensitive", {{"a", "1"}, {"A", "2"}}, {}, {}, {}, {{"a", "1"}, {"A", "2"}}, {}},
      {"UTF-8 and punctuation", {{"ИМЯ", "Борис \"the\" 100%"}}, {}, {}, {}, {{"ИМЯ", "Борис \"the\" 100%"}}, {}},
      {"longest record", {{std::string(254, 'k'), max}}, {}, {}, {}, {{std::string(254, 'k'), max}}, {}},
      {"integers are exact to 2^24",
       {},
       {},
       {{"BIG", 16777216}, {"NEG", -5}},
       {},
       {},
       {{"BIG", 16777216.0f}, {"NEG", -5.0f}}},
      {"empty key", {{"", "value"}}, {}, {{"", 4}}, {}, {{"", "value"}}, {{"", 4.0f}}},
  };
  EngineTest::TempDir dir;
  for (const Row& row : rows) {
    PropertyStore store;
    for (const auto& s : row.setStrings) store.SetString(s.first, s.second);
    for (const auto& f : row.setFloats) store.SetFloat(f.first, f.second);
    for (const auto& i : row.setInts) store.SetInt(i.first, i.second);
    for (const auto& b : row.setBools) store.SetBool(b.first, b.second);
    // The rows share one file name, so each save also has to replace the previous row's content
    // completely.
    ASSERT_TRUE(store.Save(dir.File("store"))) << row.name;
    PropertyStore loaded;
    ASSERT_TRUE(loaded.Load(dir.File("store"))) << row.name;
    EXPECT_EQ(loaded.Strings(), row.strings) << row.name;
    EXPECT_EQ(loaded.Numbers(), row.numbers) << row.name;
  }
}

// Save writes only what was set on this store, not what it loaded. Whoever wants to keep loaded
// values must set them again before saving, otherwise the result is the eight zero bytes of an
// empty store.
TEST(PropertyStore, LoadedValuesAreNotWrittenBack) {
  EngineTest::TempDir dir;
  PropertyStore store(std::string(TEST_DATA_DIR) + "/property_store_golden.bin");
  ASSERT_EQ(store.GetString("NAME"), "Bob");
  ASSERT_TRUE(store.Save(dir.File("copy")));
  EXPECT_EQ(EngineTest::ReadFileBytes(dir.File("copy")), std::string(8, '\0'));
  store.Clear();
  EXPECT_EQ(store.GetString("NAME"), "");
}

namespace {
// A valid file and, for every record, the offset where it ends.
struct Layout {
  std::string bytes;
  std::vector<std::pair<size_t, std::string>> stringEnds;  // end offset, key
  std::vector<std::pair<size_t, std::string>> numberEnds;
  size_t numberCountEnd = 0;
};

// Computes the offsets by hand instead of asking the store, so they check the format
// independently. The keys are given in sorted order, so the sequence is the same whether records
// are written in sorted or in insertion order.
Layout MakeLayout() {
  PropertyStore store;
  Layout layout;
  const char* keys[] = {"A", "BB", "CCC"};
  for (const char* k : keys) store.SetString(k, std::string(k) + "-value");
  for (const char* k : keys) store.SetInt(k, 7);
  layout.bytes = store.Serialize();
  size_t pos = 4;
  for (const char* k : keys) {
    // Two length bytes, the key, then the value, which is the key plus the six characters of
    // "-value". After the 4-byte count, A ends at 4 + 2 + 1 + 7 = 14, BB at 26 and CCC at 40.
    pos += 2 + std::strlen(k) * 2 + 6;
    layout.stringEnds.emplace_back(pos, k);
  }
  pos += 4;
  layout.numberCountEnd = pos;
  for (const char* k : keys) {
    // One length byte, the key and a 4-byte float. The number count ends at 44, so the records end
    // at 50, 57 and 65.
    pos += 1 + std::strlen(k) + 4;
    layout.numberEnds.emplace_back(pos, k);
  }
  // Guards the arithmetic above against a change of format. It is EXPECT because ASSERT may only
  // be used in functions returning void.
  EXPECT_EQ(pos, layout.bytes.size());
  return layout;
}
}  // namespace

// Tries each prefix of a 65-byte file, from nothing to the whole. A record counts only if its last
// byte is present: at length 25 only A loads, at 26 BB joins it.
TEST(PropertyStore, FileCutAtEveryLengthKeepsTheCompleteRecords) {
  const Layout layout = MakeLayout();
  EngineTest::TempDir dir;
  for (size_t length = 0; length <= layout.bytes.size(); ++length) {
    WriteBytes(dir.File("cut"), layout.bytes.substr(0, length));
    PropertyStore store;
    EngineTest::ExpectLog log;
    bool loaded = store.Load(dir.File("cut"));
    // Load reports true for a damaged file as long as it has at least one byte; the damage shows
    // in the log, which must name the file. Length 0 is the exception, with false and no message.
    EXPECT_EQ(loaded, length > 0) << length;
    bool complete = length == layout.bytes.size();
    EXPECT_EQ(log.Messages().empty(), complete || length == 0) << length;
    if (!log.Messages().empty()) {
      EXPECT_TRUE(log.Contains(dir.File("cut"))) << length;
    }
    std::map<std::string, std::string> strings;
    std::map<std::string, float> numbers;
    for (const auto& end : layout.stringEnds)
      if (end.first <= length) strings[end.second] = end.second + "-value";
    for (const auto& end : layout.numberEnds)
      if (end.first <= length) numbers[end.second] = 7.0f;
    EXPECT_EQ(store.Strings(), strings) << length;
    EXPECT_EQ(store.Numbers(), numbers) << length;
  }
}

// The counts claim about four billion records. The reader must be bounded by the bytes it really
// has, and must not loop or reserve memory by the count.
TEST(PropertyStore, HugeCountsStopAtTheEndOfTheFile) {
  EngineTest::TempDir dir;
  // Two complete records, K=ab and L=c, then one that promises 5 + 5 bytes where only 5 follow, so
  // it is dropped. Splitting the literals ends each hex escape before the text, because an escape
  // takes in any hex digits that follow it.
  std::string strings = Uint32Bytes(0xFFFFFFFFu) +
                        "\x01\x02"
                        "Kab" +
                        "\x01\x01"
                        "Lc" +
                        "\x05\x05"
                        "short";
  WriteBytes(dir.File("strings"), strings);
  // No strings, then N with the bits 0x40400000, which is 3.0 as a float, then a key said to be 3
  // bytes long with only 2 left.
  std::string numbers = Uint32Bytes(0) + Uint32Bytes(0xFFFFFFFFu) +
                        "\x01"
                        "N" +
                        Uint32Bytes(0x40400000u) +
                        "\x03"
                        "XY";
  WriteBytes(dir.File("numbers"), numbers);
  EngineTest::ExpectLog log;
  PropertyStore store;
  ASSERT_TRUE(store.Load(dir.File("strings")));
  EXPECT_EQ(store.Strings(), (std::map<std::string, std::string>{{"K", "ab"}, {"L", "c"}}));
  ASSERT_TRUE(store.Load(dir.File("numbers")));
  // A load replaces what was loaded before: K and L from the first file are gone.
  EXPECT_TRUE(store.Strings().empty());
  EXPECT_EQ(store.Numbers(), (std::map<std::string, float>{{"N", 3.0f}}));
  EXPECT_EQ(log.Messages().size(), 2u);
}

// Saving stops at 254 bytes per text, but a file may hold a length of 255, and the reader must
// take it as an ordinary length.
TEST(PropertyStore, LengthByte255ReadsThatManyBytes) {
  EngineTest::TempDir dir;
  std::string value(255, 'x');
  // A different last byte shows whether byte 255 was really read. The record A=B behind it would
  // come out wrong if the reader stopped one byte early or late.
  value[254] = 'z';
  WriteBytes(dir.File("long"), Uint32Bytes(2) +
                                   "\x03\xFF"
                                   "KEY" +
                                   value +
                                   "\x01\x01"
                                   "AB" +
                                   Uint32Bytes(0));
  PropertyStore store;
  ASSERT_TRUE(store.Load(dir.File("long")));
  EXPECT_EQ(store.GetString("KEY"), value);
  EXPECT_EQ(store.GetString("A"), "B");
}

TEST(PropertyStore, TextsEndAtTheirFirstZeroByte) {
  EngineTest::TempDir dir;
  // The explicit size 8 is needed because a string built from the bare literal would end at its
  // first zero. Key "K\0X" reads as K and value "v\0w" as v, yet the reader still moves on by the
  // full 3 + 3 bytes.
  WriteBytes(dir.File("zeros"), Uint32Bytes(1) +
                                    std::string("\x03\x03"
                                                "K\0Xv\0w",
                                                8) +
                                    Uint32Bytes(0));
  PropertyStore store;
  ASSERT_TRUE(store.Load(dir.File("zeros")));
  EXPECT_EQ(store.Strings(), (std::map<std::string, std::string>{{"K", "v"}}));
}

// Texts over 254 bytes are shortened when saving, without splitting a UTF-8 character. With 253
// letters and a two-byte character, byte 254 would be half a character, so the cut moves back to
// 253. With 251 letters the three-byte character ends exactly at 254 and stays.
TEST(PropertyStore, OverlongTextsAreCutAtACharacterBoundary) {
  const std::string cyrillic = "\xD0\x96";  // one two-byte character
  const std::string euro = "\xE2\x82\xAC";  // one three-byte character
  struct Row {
    std::string value;
    std::string expected;
  } rows[] = {
      {std::string(300, 'a'), std::string(254, 'a')},
      {std::string(255, 'a'), std::string(254, 'a')},
      {std::string(253, 'a') + cyrillic + "tail", std::string(253, 'a')},  // 254th byte starts a character
      {std::string(252, 'a') + euro + "tail", std::string(252, 'a')},
      {std::string(251, 'a') + euro + "tail", std::string(251, 'a') + euro},
      {std::string(300, '\x80'), std::string(254, '\x80')},  // not UTF-8: cut at the limit
  };
  EngineTest::TempDir dir;
  for (const Row& row : rows) {
    PropertyStore store;
    store.SetString("V", row.value);
    store.SetString(std::string(300, 'k'), "x");
    store.SetInt(std::string(260, 'n'), 2);
    EngineTest::ExpectLog log;
    ASSERT_TRUE(store.Save(dir.File("cut")));
    // One message for each shortened text: the value of V, the string key and the number key. The
    // log is captured only after the setters, so the messages come from Save.
    EXPECT_EQ(log.Messages().size(), 3u);
    const std::string bytes = EngineTest::ReadFileBytes(dir.File("cut"));
    PropertyStore loaded;
    ASSERT_TRUE(loaded.Parse(bytes));  // every record complete, nothing left over
    EXPECT_EQ(loaded.GetString("V"), row.expected);
    EXPECT_EQ(loaded.GetString(std::string(254, 'k')), "x");
    EXPECT_EQ(loaded.GetNumber(std::string(254, 'n')), 2.0f);
    EXPECT_EQ(loaded.Strings().size() + loaded.Numbers().size(), 3u);
  }
}

// Makes each step of the atomic write fail in turn and requires false, a log line, the old bytes
// and no leftover temporary file.
TEST(PropertyStore, FailedSaveLeavesTheOldFileWhole) {
  EngineTest::TempDir dir;
  const std::string path = dir.File("settings");
  PropertyStore old;
  old.SetString("NAME", "old");
  ASSERT_TRUE(old.Save(path));
  const std::string oldBytes = EngineTest::ReadFileBytes(path);

  PropertyStore fresh;
  fresh.SetString("NAME", std::string(200, 'n'));
  // The values start at 1 because a zero would not be written.
  for (int i = 0; i < 100; ++i) fresh.SetInt("K" + std::to_string(i), i + 1);
  for (Engine::AtomicWriteStep failing :
       {Engine::AtomicWriteStep::Create, Engine::AtomicWriteStep::Write, Engine::AtomicWriteStep::Sync,
        Engine::AtomicWriteStep::Close, Engine::AtomicWriteStep::Rename}) {
    // Returning false from the hook makes that step fail, true lets it run. The hook stays set
    // until it is replaced, so it is removed before the next save that has to succeed.
    Engine::SetAtomicWriteFaultHook([failing](Engine::AtomicWriteStep step) { return step != failing; });
    EngineTest::ExpectLog log;
    EXPECT_FALSE(fresh.Save(path)) << static_cast<int>(failing);
    Engine::SetAtomicWriteFaultHook(nullptr);
    EXPECT_TRUE(log.Contains("Could not save " + path)) << static_cast<int>(failing);
    EXPECT_EQ(EngineTest::ReadFileBytes(path), oldBytes) << static_cast<int>(failing);
    // Only the settings file may remain; a temporary file left in the folder would show up in this
    // list.
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"settings"}) << static_cast<int>(failing);
  }
  EXPECT_TRUE(fresh.Save(path));
  EXPECT_EQ(EngineTest::ReadFileBytes(path), fresh.Serialize());
}

TEST(PropertyStore, SaveIntoAMissingFolderFails) {
  EngineTest::TempDir dir;
  PropertyStore store;
  store.SetInt("A", 1);
  EngineTest::ExpectLog log;
  EXPECT_FALSE(store.Save(dir.File("no/such/folder/settings")));
  EXPECT_EQ(log.Messages().size(), 1u);
}

TEST(PropertyStore, ReadOnlyFileLoads) {
  EngineTest::TempDir dir;
  const std::string path = dir.File("readonly");
  WriteBytes(path, EngineTest::ReadFileBytes(std::string(TEST_DATA_DIR) + "/property_store_golden.bin"));
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  if (geteuid() != 0) {
    PropertyStore store;
    ASSERT_TRUE(store.Load(path));
    EXPECT_EQ(store.GetString("NAME"), "Bob");
    return;
  }
  // The superuser may write any file, so the load runs as an ordinary user.
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  // A child gives up its rights so that the test program keeps its own. The folder was opened to
  // 0755 first, since the ordinary user has to be able to enter it.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, because after setuid the process may no longer change it. The exit
    // codes tell the cases apart: 2 rights not dropped, 3 file still writable, 1 load failed, 0
    // success. _exit skips the destructors and exit handlers inherited from the parent.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    if (access(path.c_str(), W_OK) == 0) _exit(3);
    PropertyStore store;
    _exit(store.Load(path) && store.GetString("NAME") == "Bob" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

namespace {
// Two stores of different sizes, so that a mixture of both or a cut file
// cannot pass for either; large enough that writing one takes a while.
void MakeKillTestStores(PropertyStore& a, PropertyStore& b) {
  for (int i = 0; i < 2000; ++i) {
    std::string n = std::to_string(i);
    // The key reaches 250 + 4 = 254 bytes at i = 1999, just within the limit, so no text is
    // shortened. Store a serializes to about 1.01 MB and b to about 0.79 MB.
    a.SetString(std::string(250, 'a') + n, std::string(250, static_cast<char>('a' + i % 26)));
    b.SetString(std::string(200, 'b') + n, std::string(180, static_cast<char>('A' + i % 26)));
    // i + 1 keeps N0 from being zero, which would be left out of the file.
    b.SetInt("N" + n, i + 1);
  }
}

// Reaps the child and checks that the signal ended it, so a child that had already exited by
// itself fails the test. A failed ASSERT here leaves only this helper; the calling test goes on.
void KillAndWait(pid_t child) {
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
}
}  // namespace

// A child rewrites the file without pause and is killed at a different moment each round. Whatever
// the moment, the file must equal one of the two stores completely.
TEST(PropertyStore, FileSurvivesAKillDuringSave) {
  PropertyStore a, b;
  MakeKillTestStores(a, b);
  const std::string aBytes = a.Serialize(), bBytes = b.Serialize();
  EngineTest::TempDir dir;
  const std::string path = dir.File("settings");
  // How long one save takes here, so that the kills spread over a whole save.
  auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(b.Save(path));
  ASSERT_TRUE(a.Save(path));
  const auto saveMicroseconds =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count() / 2;

  const int rounds = 64;
  for (int round = 0; round < rounds; ++round) {
    int ticks[2];
    ASSERT_EQ(pipe(ticks), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ticks[0]);
      // Starts with b and then alternates, so consecutive saves always change the content. The
      // loop has no end of its own: it stops by the kill, or when the tick can no longer be
      // written because the parent is gone.
      for (int i = 0;; ++i) {
        (i % 2 ? a : b).Save(path);
        char tick = 1;
        if (write(ticks[1], &tick, 1) != 1) _exit(1);
      }
    }
    // Without the parent's copy of the write end, the read below returns 0 if the child dies
    // early, instead of blocking.
    close(ticks[1]);
    // Let the child finish a save, then kill it a little later each round,
    // so that the kill lands at every stage of the next save.
    char tick;
    ASSERT_EQ(read(ticks[0], &tick, 1), 1);
    // The delay grows by a sixtieth of a save each round: none in round 0, a whole save in round
    // 60 and slightly more in round 63, which covers the end of a slow save too.
    usleep(static_cast<useconds_t>(saveMicroseconds * round / (rounds - 4)));
    KillAndWait(child);
    close(ticks[0]);
    const std::string bytes = EngineTest::ReadFileBytes(path);
    EXPECT_TRUE(bytes == aBytes || bytes == bBytes) << "round " << round << ": " << bytes.size() << " bytes";
    PropertyStore loaded;
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_EQ(loaded.Strings().size(), 2000u);
  }
}

// Where the previous test depends on timing, this one stops the child at a chosen step, so each
// step is certain to be hit once.
TEST(PropertyStore, KillBeforeAnyStepOfASaveKeepsTheOldFile) {
  PropertyStore a, b;
  MakeKillTestStores(a, b);
  EngineTest::TempDir dir;
  const std::string path = dir.File("settings");
  for (Engine::AtomicWriteStep killAt :
       {Engine::AtomicWriteStep::Create, Engine::AtomicWriteStep::Write, Engine::AtomicWriteStep::Sync,
        Engine::AtomicWriteStep::Close, Engine::AtomicWriteStep::Rename}) {
    // Each pass ends with b in the file, so a has to be put back as the old content.
    ASSERT_TRUE(a.Save(path));
    // The child reports through "reached" that it has arrived at the step, then blocks reading
    // "never", to which nothing is written, until it is killed.
    int reached[2], never[2];
    ASSERT_EQ(pipe(reached), 0);
    ASSERT_EQ(pipe(never), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Stops before the step and waits to be killed.
      Engine::SetAtomicWriteFaultHook([&](Engine::AtomicWriteStep step) {
        if (step != killAt) return true;
        char c = 1;
        if (write(reached[1], &c, 1) != 1) _exit(1);
        if (read(never[0], &c, 1) < 0) _exit(1);
        _exit(1);
      });
      b.Save(path);
      // Runs only if the save came back without stopping at the step; the parent then reads end of
      // file and the test fails.
      _exit(1);
    }
    close(reached[1]);
    close(never[0]);
    char c;
    ASSERT_EQ(read(reached[0], &c, 1), 1);  // 0 when the child ended without reaching the step
    KillAndWait(child);
    close(reached[0]);
    close(never[1]);
    EXPECT_EQ(EngineTest::ReadFileBytes(path), a.Serialize()) << static_cast<int>(killAt);
    // The temporary file the killed save left behind does not disturb the next one.
    ASSERT_TRUE(b.Save(path));
    EXPECT_EQ(EngineTest::ReadFileBytes(path), b.Serialize());
  }
}

// Extra bytes do not cost the records before them: Load still returns true and the values are
// there. LoadedWhole and the log tell of the damage, and a later load of a good file resets
// LoadedWhole.
TEST(PropertyStore, BytesAfterTheLastRecordMarkTheFileDamaged) {
  EngineTest::TempDir dir;
  const std::string golden = EngineTest::ReadFileBytes(std::string(TEST_DATA_DIR) + "/property_store_golden.bin");
  WriteBytes(dir.File("longer"), golden + "xyz");
  PropertyStore store;
  EngineTest::ExpectLog log;
  ASSERT_TRUE(store.Load(dir.File("longer")));
  EXPECT_FALSE(store.LoadedWhole());
  EXPECT_TRUE(log.Contains(dir.File("longer")));
  EXPECT_EQ(store.GetString("NAME"), "Bob");
  EXPECT_EQ(store.GetNumber("LEVEL"), 3.0f);
  ASSERT_TRUE(store.Load(std::string(TEST_DATA_DIR) + "/property_store_golden.bin"));
  EXPECT_TRUE(store.LoadedWhole());
}

// With SetChecked the file carries a check over its content, and Parse returns false for a damaged
// one. The loop also changes the counts, the length bytes and the check record itself.
TEST(PropertyStore, CheckedFileTellsEveryChangedByte) {
  PropertyStore written;
  written.SetChecked(true);
  written.SetString("PROFILE_NAME", "Bob");
  written.SetString("SF_0", "door_open");
  written.SetFloat("fGlobalTime", 7265.5f);
  written.SetInt("mScreenSelect->mID", 4);
  written.SetInt("COINS", 12);
  const std::string bytes = written.Serialize();

  PropertyStore loaded;
  ASSERT_TRUE(loaded.Parse(bytes));
  EXPECT_TRUE(loaded.LoadedWhole());
  // The check is the file's own: readers see only the values.
  EXPECT_EQ(loaded.Strings(), (std::map<std::string, std::string>{{"PROFILE_NAME", "Bob"}, {"SF_0", "door_open"}}));
  EXPECT_EQ(loaded.Numbers().size(), 3u);

  // Every byte, changed in any of these ways, makes the file read as damaged.
  const std::function<unsigned char(unsigned char)> changes[] = {
      [](unsigned char b) { return static_cast<unsigned char>(b ^ 0x01); },
      [](unsigned char b) { return static_cast<unsigned char>(b ^ 0x80); },
      [](unsigned char b) { return static_cast<unsigned char>(b ^ 0xFF); },
      [](unsigned char) { return static_cast<unsigned char>(255); },
      [](unsigned char) { return static_cast<unsigned char>(0); },
  };
  for (size_t at = 0; at < bytes.size(); ++at) {
    for (const auto& change : changes) {
      std::string damaged = bytes;
      damaged[at] = static_cast<char>(change(static_cast<unsigned char>(bytes[at])));
      // Some changes leave a byte as it was, such as setting one of the zero bytes of a count to
      // 0; such a file is still whole and must not be tested as damaged.
      if (damaged == bytes) continue;
      PropertyStore store;
      EXPECT_FALSE(store.Parse(damaged)) << "byte " << at << " as " << int(static_cast<unsigned char>(damaged[at]));
      EXPECT_FALSE(store.LoadedWhole()) << at;
    }
  }
  // Without the check (a file of an earlier writer) the same bytes stay whole.
  written.SetChecked(false);
  ASSERT_TRUE(loaded.Parse(written.Serialize()));
  EXPECT_EQ(loaded.Strings().size(), 2u);
}

TEST(PropertyStore, AFifoIsNeitherReadNorWaitedFor) {
  EngineTest::TempDir dir;
  const std::string path = dir.File("settings");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // A load that waited for a writer would hang here; the alarm ends the test instead.
  alarm(20);
  PropertyStore store;
  EngineTest::ExpectLog log;
  EXPECT_FALSE(store.Load(path));
  alarm(0);
  EXPECT_TRUE(log.Contains(path));
  EXPECT_TRUE(log.Contains("not a regular file"));
  // A save puts a regular file in its place.
  store.SetString("NAME", "Bob");
  ASSERT_TRUE(store.Save(path));
  ASSERT_TRUE(store.Load(path));
  EXPECT_EQ(store.GetString("NAME"), "Bob");
}

TEST(PropertyStore, SavePastTheFileSizeLimitFailsAndTheProgramGoesOn) {
  // In a child process under a 4 KB limit (ulimit -f): with the program's
  // signal set-up, the save fails with a log line and the old file stays;
  // without it the first large write ends the process.
  struct Row {
    bool prepared;
  } rows[] = {{true}, {false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.prepared ? "signals prepared" : "default signals");
    EngineTest::TempDir dir;
    const std::string path = dir.File("0.profile");
    PropertyStore old;
    old.SetString("PROFILE_NAME", "Bob");
    ASSERT_TRUE(old.Save(path));
    const std::string oldBytes = EngineTest::ReadFileBytes(path);
    PropertyStore large;
    // About 20 KB, well past the 4096-byte limit, while the old file was saved earlier and without
    // a limit.
    for (int i = 0; i < 100; ++i) large.SetString("KEY" + std::to_string(i), std::string(200, 'v'));
    int logPipe[2];
    ASSERT_EQ(pipe(logPipe), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(logPipe[0]);
      if (row.prepared) Engine::PrepareProcessSignals();
      // Set in the child because the limit applies to the whole process, and a lowered hard limit
      // cannot be raised again without privileges.
      struct rlimit limit = {4096, 4096};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
      // The child's memory is its own after fork, so its log lines reach the parent through the
      // pipe, which the file size limit does not affect.
      Engine::SetLogListener([&](Engine::LogLevel, const std::string& message) {
        if (write(logPipe[1], message.data(), message.size()) < 0) _exit(4);
      });
      const bool saved = large.Save(path);
      _exit(saved ? 1 : 0);
    }
    close(logPipe[1]);
    std::string logged;
    char buffer[512];
    // Reads until the child's end closes, and does so before waitpid; waiting first could block
    // both sides if the child filled the pipe.
    for (ssize_t got; (got = read(logPipe[0], buffer, sizeof buffer)) > 0;) logged.append(buffer, size_t(got));
    close(logPipe[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (row.prepared) {
      ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
      EXPECT_EQ(WEXITSTATUS(status), 0);
      EXPECT_NE(logged.find("Could not save " + path), std::string::npos) << logged;
      // A write past the limit raises SIGXFSZ. When that signal does not end the process, the
      // write fails with EFBIG, and its text must reach the log.
      EXPECT_NE(logged.find(std::strerror(EFBIG)), std::string::npos) << logged;
    } else {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    }
    EXPECT_EQ(EngineTest::ReadFileBytes(path), oldBytes);
  }
}

// The counterpart to CheckedFileTellsEveryChangedByte: there a check record with one changed byte
// must read as damage, here an ordinary value with the same or nearly the same key must not. A
// change to how the check is recognized has to satisfy both.
TEST(PropertyStore, AValueThatLooksLikeTheCheckStaysAValue) {
  // Stores without a check whose first record is, or is one byte from, the
  // check record: they save and load back whole, with every value.
  const std::string key = PropertyStore::kCheckKey;
  std::string nearKey = key;
  nearKey.back() = 'X';
  struct Row {
    std::string key, value;
  } rows[] = {{key, "0123abcd"}, {nearKey, "0123abcd"}, {key, "not eight digits"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key + "=" + row.value);
    PropertyStore store;
    store.SetString(row.key, row.value);
    store.SetString("PROFILE_NAME", "Bob");
    store.SetInt("COINS", 3);
    PropertyStore loaded;
    EXPECT_TRUE(loaded.Parse(store.Serialize()));
    EXPECT_TRUE(loaded.LoadedWhole());
    EXPECT_EQ(loaded.GetString(row.key), row.value);
    EXPECT_EQ(loaded.GetString("PROFILE_NAME"), "Bob");
    EXPECT_EQ(loaded.GetNumber("COINS"), 3.0f);
  }
}
