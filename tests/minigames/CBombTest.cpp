// The bomb pad: key sequences (digits scrolling in, clearing keys, eight
// digits checked with and without the story's flag), the countdown and its
// display, drawn although the scene leaves every piece out, and the race
// with its beeps after disarming.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "minigames/BombCode.h"
#include "minigames/CBomb.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

// Plays the bomb pad through mouse clicks on a board of small opaque pieces and reads the result
// from the game's fields, the host's recorded sounds and actions, and the drawn pixels. Typed
// digits fill an eight-place code, and the eighth triggers the check; success disarms the pad,
// reports SOLVED and stops input. Update moves the countdown and the clock that times the display
// after disarming, while a drawn frame places the shared digit pieces. Flags are set before the
// game is made, so they hold for its whole life.
constexpr float kCodeX = 400, kCodeY = 100, kTimerX = 700, kTimerY = 100;

class BombTest : public EngineTest::OpaqueBoardTest<CBomb> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    strings["BOMBCODE"] = "The code is somewhere in the newspaper.";
    // Positions are centres, so the key for 2 lies at x = 100 + 60 * 2 = 220, the point the tests
    // press by number.
    for (int d = 0; d < 10; ++d) Add(StrFormat("%d", d), 100.0f + 60 * d, 600, 40, 40);
    Add("enter", 800, 680, 60, 40);
    Add("reset", 900, 680, 60, 40);
    Add("code", kCodeX, kCodeY, 10, 10);
    // One piece serves for each digit value, and drawing moves it to where it is needed. The start
    // at 0, 0 therefore doesn't matter, and after a frame a piece's x and y tell where it was last
    // drawn.
    for (int d = 0; d < 10; ++d) Add(StrFormat("sm_digit_%d", d), 0, 0, 8, 12);
    Add("sm_digit_under", 0, 0, 8, 2);
    Add("timer", kTimerX, kTimerY, 10, 10);
    for (int d = 0; d < 10; ++d) Add(StrFormat("digit_%d", d), 0, 0, 16, 24);
    Add("digit_divider", 0, 0, 4, 16);
    // Both messages share one spot, so a lit pixel at 400, 300 shows that a message is drawn but
    // not which one.
    Add("WELLDONE", 400, 300, 100, 40);
    Add("HAHAHAHA", 400, 300, 100, 40);
    Add("NEWSPAPER", 1100, 400, 100, 100);
  }
  // Clicks the centre of the piece, so a key is named by its object and the tests need no
  // coordinates.
  void Press(const std::string& key) {
    const KelObject* object = Object(key);
    Click(object->x, object->y);
  }
  void Type(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) Press(key);
  }
  void Frame() { DrawAlone(*game); }
};

}  // namespace

TEST_F(BombTest, TheSceneDrawsNoneOfTheBoardAndAPressedKeyShows) {
  // The scene must skip every piece because the puzzle draws them itself; a pressed key is the
  // exception until the button is released.
  Make();
  for (const auto& object : board->objects) EXPECT_TRUE(object->invisible) << object->name;
  game->MouseMove(ScreenX(220), ScreenY(600));
  game->MouseDown(ScreenX(220), ScreenY(600), 1);
  EXPECT_FALSE(Object("2")->invisible);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"BTN_PUSH"});
  game->MouseUp(ScreenX(220), ScreenY(600), 1);
  EXPECT_TRUE(Object("2")->invisible);
  // Not a key: the code's display.
  Click(kCodeX, kCodeY);
  // A point where no piece lies, so neither this click nor the one on the display may add a sound.
  Click(683, 20);
  EXPECT_EQ(host->sounds.size(), 1u);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

namespace {

struct KeyRow {
  const char* name;
  bool flag;  // BOMB_PASS
  std::vector<std::string> keys;
  // Places run from left to right, with -1 for an empty one. After 1, 2, 3 the first five are -1
  // and the last three hold 1, 2, 3.
  std::array<int, 8> code;  // afterwards
  int wrong;                // "computer_wrong" sounds
  bool disarmed;
};
// Lets the test framework print a row by its name in a failure message.
void PrintTo(const KeyRow& row, std::ostream* out) { *out << row.name; }

class BombKeys : public BombTest, public ::testing::WithParamInterface<KeyRow> {};

constexpr std::array<int, 8> kEmpty = {-1, -1, -1, -1, -1, -1, -1, -1};
// The digits of kBombCode again, as names of keys to press.
const std::vector<std::string> kCodeKeys = {"0", "1", "8", "3", "9", "1", "6", "5"};

// A rejected code is cleared, so the next digit starts from an empty display: in the row with
// sixteen keys the eight 1s cost one wrong sound and the following eight digits still disarm. An
// accepted code stays in place. Without the flag even the right digits are rejected.
INSTANTIATE_TEST_SUITE_P(
    Rows, BombKeys,
    ::testing::Values(
        KeyRow{"digits_scroll_in_from_the_right", true, {"1", "2", "3"}, {-1, -1, -1, -1, -1, 1, 2, 3}, 0, false},
        KeyRow{"seven_digits_wait", true, {"0", "1", "8", "3", "9", "1", "6"}, {-1, 0, 1, 8, 3, 9, 1, 6}, 0, false},
        KeyRow{"enter_clears", true, {"4", "2", "enter"}, kEmpty, 0, false},
        KeyRow{"reset_clears", true, {"4", "2", "reset", "7"}, {-1, -1, -1, -1, -1, -1, -1, 7}, 0, false},
        KeyRow{"the_code_without_the_flag", false, kCodeKeys, kEmpty, 1, false},
        KeyRow{"eight_wrong_digits", true, {"7", "0", "0", "7", "6", "6", "5", "1"}, kEmpty, 1, false},
        KeyRow{"the_code_after_a_wrong_one",
               true,
               {"1", "1", "1", "1", "1", "1", "1", "1", "0", "1", "8", "3", "9", "1", "6", "5"},
               {0, 1, 8, 3, 9, 1, 6, 5},
               1,
               true},
        KeyRow{"the_code", true, kCodeKeys, {0, 1, 8, 3, 9, 1, 6, 5}, 0, true}),
    [](const ::testing::TestParamInfo<KeyRow>& info) { return std::string(info.param.name); });

TEST_P(BombKeys, EnterAtTheRightAndCheckTheEighth) {
  const KeyRow& row = GetParam();
  if (row.flag) flags.insert("BOMB_PASS");
  Make();
  Type(row.keys);
  EXPECT_EQ(game->code, row.code);
  EXPECT_EQ(host->Count(host->sounds, "computer_wrong"), row.wrong);
  // Every key sounds when pressed, also enter, reset and the eighth digit, whose check adds its
  // own sound after it.
  EXPECT_EQ(host->Count(host->sounds, "BTN_PUSH"), static_cast<int>(row.keys.size()));
  EXPECT_EQ(game->disarmed, row.disarmed);
  // The hint depends on the missing flag and not on the mistake: eight wrong digits with the flag
  // set leave the bar empty.
  EXPECT_EQ(host->blackBar, row.flag ? "" : "The code is somewhere in the newspaper.");
  if (!row.disarmed) {
    EXPECT_TRUE(host->actions.empty());
    EXPECT_EQ(host->Count(host->sounds, "computer_ok"), 0);
    return;
  }
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->sounds.back(), "computer_ok");
  EXPECT_TRUE(game->IsSolved());
  // Every piece is hidden from the scene, and still drawn by the puzzle.
  for (const auto& object : board->objects) {
    EXPECT_TRUE(object->hidden) << object->name;
    EXPECT_EQ(object->alpha, 255) << object->name;
  }
  // No more input.
  const size_t sounds = host->sounds.size();
  // Typing the right code again must neither sound nor report SOLVED a second time.
  Type(kCodeKeys);
  EXPECT_EQ(host->sounds.size(), sounds);
  EXPECT_EQ(host->actions.size(), 1u);
}

}  // namespace

// The key rows spell the code out on their own, so a change to the constant fails here and calls
// for the same change in kCodeKeys.
TEST_F(BombTest, TheCodeIsTheOneOfTheComputerPanel) {
  EXPECT_EQ(kBombCode, (std::array<int, 8>{0, 1, 8, 3, 9, 1, 6, 5}));
}

TEST_F(BombTest, TheCountdownShowsSixtyMinutesAtTheStartAndAfterZero) {
  Make();
  EXPECT_EQ(game->CountdownText(), "60:00");
  // A hundred ticks are one second.
  game->Update(100);
  EXPECT_EQ(game->CountdownText(), "59:59");
  // Fractions are dropped: 61.5 seconds count as 61, one minute and one second.
  game->countdown = 61.5f;
  EXPECT_EQ(game->CountdownText(), "01:01");
  game->countdown = 0.5f;
  EXPECT_EQ(game->CountdownText(), "00:00");
  // Taking a second from 0.5 passes zero, and the countdown starts again at exactly the full hour,
  // without carrying the missing half second over.
  game->Update(100);
  EXPECT_EQ(game->countdown, CBomb::kFullCountdown);
  EXPECT_EQ(game->CountdownText(), "60:00");
}

// The pieces are drawn where the displays put them, also those the scene
// would turn or scale (and so skip while they are invisible); they stay
// invisible to the scene.
TEST_F(BombTest, TheDisplaysAreDrawnAlthoughTheSceneLeavesThemOut) {
  flags.insert("BOMB_PASS");
  Make();
  // A scale other than the normal one makes these digits the kind the scene would skip, so the
  // pixel check below proves that the puzzle draws them.
  for (int d = 0; d < 10; ++d) Object(StrFormat("digit_%d", d))->scale = 150;
  Type({"4", "2"});
  game->countdown = 754.2f;  // 12:34, the colon shown
  Frame();
  // The eight places are 11 pixels apart, starting 40 left of the display's centre. The last digit
  // typed is in place 7, at 360 + 77 = 437.
  EXPECT_EQ(Object("sm_digit_2")->x, kCodeX - 40 + 11 * 7);
  EXPECT_EQ(Object("sm_digit_2")->y, kCodeY);
  EXPECT_EQ(Object("sm_digit_4")->x, kCodeX - 40 + 11 * 6);
  // Places 0 to 5 are empty and share the one underscore, so its position is that of the last one
  // drawn, place 5.
  EXPECT_EQ(Object("sm_digit_under")->x, kCodeX - 40 + 11 * 5);
  EXPECT_EQ(Object("sm_digit_under")->y, kCodeY + 10);
  // "12:34": the pen starts at 652 and moves 26, 20, 20, 26.
  EXPECT_EQ(Object("digit_1")->x, 652);
  EXPECT_EQ(Object("digit_2")->x, 678);
  EXPECT_EQ(Object("digit_divider")->x, 698);
  EXPECT_EQ(Object("digit_3")->x, 718);
  EXPECT_EQ(Object("digit_4")->x, 744);
  EXPECT_GT(PixelAt(ScreenX(744), ScreenY(kTimerY)).red, 200) << "a scaled digit is drawn";
  EXPECT_EQ(PixelAt(ScreenX(kCodeX - 40 + 77), ScreenY(kCodeY)).red, 255);
  EXPECT_EQ(PixelAt(1100, 400).red, 255) << "the newspaper";
  for (const auto& object : board->objects) EXPECT_TRUE(object->invisible) << object->name;
  // The colon blinks every half second.
  game->countdown = 754.7f;
  // Moved away first: a colon that was drawn would be put back at 698, so staying at 0 proves it
  // was left out.
  Object("digit_divider")->x = 0;
  Frame();
  EXPECT_EQ(Object("digit_divider")->x, 0);
}

TEST_F(BombTest, DisarmedTheDisplayBlinksThenTheTimerRacesWithABeepEvery04Seconds) {
  flags.insert("BOMB_PASS");
  Make();
  Type(kCodeKeys);
  ASSERT_TRUE(game->disarmed);
  const float stopped = game->countdown;
  const size_t sounds = host->sounds.size();
  game->Update(13);  // clock 0.13: trunc(0.52) is even, no message
  Frame();
  EXPECT_EQ(PixelAt(400, 300).red, 0);
  game->Update(13);  // 0.26: odd, "WELLDONE"
  Object("WELLDONE")->y = 300;
  Frame();
  EXPECT_EQ(PixelAt(400, 300).red, 255);
  // These 460 ticks bring the clock to about 4.86, just short of the race at 5, so the time stands
  // still and nothing beeps.
  for (int i = 0; i < 460; ++i) game->Update(1);
  EXPECT_EQ(game->countdown, stopped);
  EXPECT_EQ(host->sounds.size(), sounds);

  // Jumps straight to the start of the race, with a round countdown to make the fall easy to
  // check.
  game->clock = 5;
  game->countdown = 3600;
  std::vector<int> beeps;
  for (int i = 0; i < 400; ++i) {
    const size_t before = host->sounds.size();
    game->Update(1);
    if (host->sounds.size() > before) beeps.push_back(i);
  }
  // 400 ticks are 4 seconds, which at one beep per 0.4 seconds gives ten beeps, 40 ticks apart.
  ASSERT_EQ(beeps.size(), 10u);
  for (size_t i = 1; i < beeps.size(); ++i) EXPECT_EQ(beeps[i] - beeps[i - 1], 40);
  EXPECT_EQ(host->Count(host->sounds, "computer_beep"), 10);
  // The race takes 5 seconds off per tick: 3600 - 400 * 5 = 1600.
  EXPECT_EQ(game->countdown, 1600);
}
