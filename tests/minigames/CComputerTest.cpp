// The computer's code panel on boards built in memory at a scene offset:
// key sequences accepted or refused with their sounds, the code's two
// seconds of acceptance before SOLVED (once), the cover that switches it
// off, what the panel draws where, and the table revealed to its last entry
// with the planted digits.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "framework/FileLayer.h"
#include "framework/Random.h"
#include "minigames/CComputer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

// Clicks and pixel probes add this offset to a board position, while object positions read back
// from the board stay without it. As it is not zero, a test that mixes the two misses its key or
// pixel.
constexpr float kOffsetX = 25, kOffsetY = 15;
const FrameRect kKeyFrame{0, 0, 40, 40};
const FrameRect kDigitFrame{0, 0, 12, 20};
const FrameRect kBadgeFrame{0, 0, 60, 20};
const FrameRect kCoverFrame{0, 0, 30, 30};

// Input goes through Press and Type, drawing through Frame and time through Run. Typing advances
// no time by itself, so a light started by one key still burns when the next is pressed.
class ComputerTest : public EngineTest::PieceBoardTest<CComputer> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    board->offsetX = kOffsetX;
    board->offsetY = kOffsetY;
    board->atlas.reset(EngineTest::PictureImage(renderer, 64, 64, std::vector<uint32_t>(64 * 64, 0xFFFFFFFFu)));
    // There is one object per digit value, and the panel moves it to wherever that digit is drawn.
    // After a frame its position tells where the digit was last drawn.
    for (int d = 0; d < 10; ++d) EngineTest::AddObject(*board, StrFormat("d%d", d), 0, 0, kDigitFrame);
    for (int n = 1; n <= 3; ++n) EngineTest::AddObject(*board, StrFormat("n%d", n), 900, 100, kDigitFrame);
    for (char key : std::string("0123456789re"))
      EngineTest::AddObject(*board, std::string(1, key), KeyX(key), KeyY(key), kKeyFrame);
    for (const char* name : {"cursor", "ag", "ad", "no_panel"})
      EngineTest::AddObject(*board, name, 800, 300, kDigitFrame);
    EngineTest::AddObject(*board, "badge", 700, 200, kBadgeFrame);
    EngineTest::AddObject(*board, "target_pattern", 1000, 600, kCoverFrame);
    cover = &EngineTest::AddObject(*board, "off", 1100, 600, kCoverFrame);
    // A visible cover switches the computer off, so it starts hidden and every test begins with
    // the keys working.
    cover->hidden = true;
    Make(true);
  }

  // A keypad of three columns: 1 to 9, then R, 0, E.
  static int KeyIndex(char key) {
    // Lower case is used for the lookup because the key objects are named "r" and "e" while the
    // tests type R and E. Callers pass only these twelve keys; any other has no place on the pad.
    const std::string order = "123456789r0e";
    return static_cast<int>(order.find(static_cast<char>(std::tolower(static_cast<unsigned char>(key)))));
  }
  // Index 4, the key 5, falls in column 1 of row 1, so its centre is at (250, 350). Keys 40 wide
  // stand 50 apart, which leaves gaps of 10 pixels.
  static float KeyX(char key) { return 200.0f + 50 * (KeyIndex(key) % 3); }
  static float KeyY(char key) { return 300.0f + 50 * (KeyIndex(key) / 3); }
  void Press(char key) {
    const int x = int(KeyX(key) + kOffsetX), y = int(KeyY(key) + kOffsetY);
    game->MouseDown(x, y, 1);
    game->MouseUp(x, y, 1);
  }
  void Type(const std::string& keys) {
    for (char key : keys) Press(key);
  }
  void Frame() { DrawAlone(*game); }
  void Run(float seconds) {
    // Update counts in hundredths of a second, so a 16 ms frame is 1.6. The time is rounded up to
    // whole frames: 1.9 seconds take 119 frames, or 1.904 seconds.
    for (float t = 0; t < seconds; t += 0.016f) game->Update(1.6f);
  }
  KelObject* Object(const std::string& name) { return board->FindObject(name); }

  KelObject* cover = nullptr;
};

struct EntryCase {
  const char* name;
  const char* keys;
  bool accepted;
  bool refused;  // the denied light blinks
  // An accepted code stays in the entry with its four digits, whereas a refusal empties it. A
  // fifth digit is a refusal too and is not kept itself.
  int count;     // digits left in the entry
};
// gtest finds this by argument type and prints the row's name in failure messages instead of its
// raw bytes.
void PrintTo(const EntryCase& row, std::ostream* out) { *out << row.name; }

class ComputerEntry : public ComputerTest, public ::testing::WithParamInterface<EntryCase> {};

INSTANTIATE_TEST_SUITE_P(Keys, ComputerEntry,
                         ::testing::Values(EntryCase{"TheCode", "8497E", true, false, 4},
                                           EntryCase{"TheCodeAfterAClear", "12R8497E", true, true, 4},
                                           EntryCase{"FourDigitsNotEntered", "1234", false, false, 4},
                                           EntryCase{"ThreeDigitsEntered", "849E", false, true, 0},
                                           EntryCase{"FourWrongDigitsEntered", "8479E", false, true, 0},
                                           EntryCase{"AFifthDigit", "84970", false, true, 0},
                                           EntryCase{"EnterAlone", "E", false, true, 0},
                                           EntryCase{"AClear", "84R", false, true, 0},
                                           EntryCase{"AFreshStartAfterARefusal", "849E84", false, true, 2}),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

// Every key beeps first; a refusal (the clear key is one) adds its own sound.
TEST_P(ComputerEntry, KeysAreAcceptedOrRefused) {
  const EntryCase& row = GetParam();
  // No update runs between the keys or after them. In "12R8497E" the light started by the clear is
  // therefore still on when the code is accepted, and that row expects both results.
  Type(row.keys);
  const int keys = static_cast<int>(std::string(row.keys).size());
  EXPECT_EQ(host->Count(host->sounds, "computer_beep"), keys);
  EXPECT_EQ(host->Count(host->sounds, "computer_ok"), row.accepted ? 1 : 0);
  EXPECT_EQ(host->Count(host->sounds, "computer_wrong") > 0, row.refused);
  EXPECT_EQ(game->AcceptedTimer() > 0, row.accepted);
  EXPECT_EQ(game->DeniedTimer() > 0, row.refused);
  EXPECT_EQ(game->EnteredCount(), row.count);
  EXPECT_TRUE(host->actions.empty()) << "solved only after the accepted light";
}

}  // namespace

TEST_F(ComputerTest, TheCodeSolvesItTwoSecondsLaterOnce) {
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  Type("8497E");
  // This stops at 1.904 seconds, just short of the two; the 13 frames of the later 0.2 seconds
  // bring the total to 2.112.
  Run(1.9f);
  EXPECT_TRUE(host->actions.empty());
  // While the accepted light blinks the keys do nothing.
  Type("1R");
  // Five beeps and one acceptance sound came from the code, so the two keys typed since added
  // nothing.
  EXPECT_EQ(host->sounds.size(), 6u);
  Run(0.2f);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  Run(3);
  Type("8497E");
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->sounds.size(), 6u);
  EXPECT_FALSE(game->CanSkip());
}

TEST_F(ComputerTest, APressedKeyShowsUntilTheButtonIsReleased) {
  for (char key : std::string("0123456789re")) EXPECT_TRUE(Object(std::string(1, key))->invisible) << key;
  const int x = int(KeyX('5') + kOffsetX), y = int(KeyY('5') + kOffsetY);
  game->MouseDown(x, y, 1);
  EXPECT_FALSE(Object("5")->invisible);
  game->MouseUp(0, 0, 1);
  EXPECT_TRUE(Object("5")->invisible);
  // A click beside the keys is no key.
  game->MouseDown(int(KeyX('5') + kOffsetX) + 25, y, 1);
  // The one beep is from the first press. The second click, 25 pixels right of the centre, is past
  // the key's half width of 20 and short of the next key, which begins at 30.
  EXPECT_EQ(host->sounds, std::vector<std::string>{"computer_beep"});
}

TEST_F(ComputerTest, WhileItsCoverShowsTheComputerIsOff) {
  cover->hidden = false;
  EXPECT_TRUE(game->IsOff());
  Type("8497E");
  EXPECT_TRUE(host->sounds.empty());
  Frame();
  // Drawing a working panel sets this flag, so finding it clear shows that the frame stopped
  // before reaching the pattern.
  EXPECT_FALSE(Object("target_pattern")->hidden) << "nothing drawn, the pattern neither";
  cover->hidden = true;
  Type("8");
  // A count of one also shows that the keys typed under the cover were not stored for later.
  EXPECT_EQ(game->EnteredCount(), 1);
  // Switched off while accepting, it waits with the light.
  Type("497E");
  cover->hidden = false;
  Run(5);
  EXPECT_TRUE(host->actions.empty());
  cover->hidden = true;
  // The five seconds under the cover did not count, and no time had passed before them, so the
  // full two seconds are still to run.
  Run(2.1f);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

TEST_F(ComputerTest, TheEntryIsDrawnRightOfTheBadgeAndThePatternOverAll) {
  Type("84");
  Frame();
  // Half the badge's width right of its centre, then 15 pixels on.
  const int x = 30 + 700 + 15;
  // Positions are in board coordinates: the 8 at 745, the 4 at 759 and the cursor in the next free
  // slot at 773, ten pixels lower than the digits.
  EXPECT_EQ(Object("d8")->x, x);
  EXPECT_EQ(Object("d8")->y, 200);
  EXPECT_EQ(Object("d4")->x, x + 14);
  EXPECT_EQ(Object("cursor")->x, x + 28);
  EXPECT_EQ(Object("cursor")->y, 210);
  KelObject* pattern = Object("target_pattern");
  EXPECT_TRUE(pattern->hidden) << "left out of the scene's drawing";
  EXPECT_EQ(pattern->alpha, 255);
  const Color drawn = PixelAt(int(1000 + kOffsetX), int(600 + kOffsetY));
  EXPECT_EQ(drawn.red, 255) << "the board still draws it";
  Frame();
  // This frame starts with the pattern already hidden by the first one, so the board must draw it
  // in spite of the flag it set itself.
  EXPECT_EQ(PixelAt(int(1000 + kOffsetX), int(600 + kOffsetY)).red, 255);
}

// Solved, the screen fills with the table a digit a hundredth of a second,
// and stops at its last entry however long it stays open.
TEST_F(ComputerTest, TheTableIsRevealedToItsLastEntryWithThePlantedCode) {
  // The expected table repeats the game's draws from the same seed, one per entry in order. The
  // planted digits overwrite entries only after all the draws, so planted entries use up a draw as
  // well; skipping it would shift every later digit.
  SeedRand(101);
  std::vector<int> expected;
  for (int entry = 0; entry < CComputer::kEntries; ++entry) expected.push_back(Rand() % 10);
  for (int k = 0; k < CComputer::kPlantedCount; ++k)
    expected[CComputer::kPlantedEntries[k]] = kBombCode[static_cast<size_t>(k)];
  for (int entry = 0; entry < CComputer::kEntries; ++entry)
    ASSERT_EQ(game->TableDigit(entry), expected[entry]) << entry;
  std::string planted;
  for (int entry : CComputer::kPlantedEntries) planted += std::to_string(game->TableDigit(entry));
  EXPECT_EQ(planted, "01839165") << "the bomb's code, in reading order";

  Type("8497E");
  // The loop ends on the very update that solves it, because any further frame would reveal more
  // than the one entry expected below. The limit of 200 frames is 3.2 seconds, enough for the
  // two-second light.
  for (int frame = 0; frame < 200 && !game->IsSolved(); ++frame) game->Update(1.6f);
  ASSERT_TRUE(game->IsSolved());
  EXPECT_EQ(game->RevealedEntries(), 1);
  Frame();
  KelObject* first = Object(StrFormat("d%d", game->TableDigit(0)));
  EXPECT_EQ(first->x, 70);
  EXPECT_EQ(first->y, 70);
  game->Update(100);
  EXPECT_EQ(game->RevealedEntries(), 101);
  // This is 60000 hundredths of a second, far more than the table has entries, so the count must
  // stop by itself.
  Run(600);
  EXPECT_EQ(game->RevealedEntries(), CComputer::kEntries);
  Frame();
  KelObject* last = Object(StrFormat("d%d", game->TableDigit(CComputer::kEntries - 1)));
  // Columns are 17 pixels apart and rows 27, starting from 70. The last entry is in column 29 of
  // row 13, counted from 0, which gives (563, 421).
  EXPECT_EQ(last->x, 70 + 17 * 29);
  EXPECT_EQ(last->y, 70 + 27 * 13);
}
