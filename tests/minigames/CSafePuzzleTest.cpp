// The safe with six digit wheels on a board built in memory with a scene
// offset: the seeded start, the buttons by name (which wheel, which way,
// the wrap), SOLVED or UNSOLVED after every press, objects that only look
// like buttons (left visible and inert), pressed buttons that show until
// the release, and the digits printed over the board.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "minigames/CSafePuzzle.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/FontTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kOffsetX = 30, kOffsetY = 40;
const FrameRect kButtonFrame{0, 0, 30, 24};
// Further objects (labels, look-alikes) stand in a row of their own.
constexpr float kOthersY = 400;

class SafeTest : public EngineTest::PieceBoardTest<CSafePuzzle> {
 protected:
  // Each wheel's two buttons above and below its digit, then the others.
  void MakeBoard(const std::vector<std::string>& others = {}) {
    board->offsetX = kOffsetX, board->offsetY = kOffsetY;
    board->selectByRect = true;
    for (int n = 1; n <= 6; ++n) {
      EngineTest::AddObject(*board, StrFormat("%d_up", n), X(n), 150, kButtonFrame);
      EngineTest::AddObject(*board, StrFormat("%d_down", n), X(n), 240, kButtonFrame);
    }
    for (size_t i = 0; i < others.size(); ++i)
      EngineTest::AddObject(*board, others[i], X(static_cast<int>(i) + 1), kOthersY, kButtonFrame);
    Make(true);
  }
  static float X(int wheel) { return static_cast<float>(CSafePuzzle::kFirstX + CSafePuzzle::kPitch * (wheel - 1)); }
  void Press(float x, float y) { game->MouseDown(static_cast<int>(x) + kOffsetX, static_cast<int>(y) + kOffsetY, 1); }
  void Release() { game->MouseUp(0, 0, 1); }
  // The button of that name: a press and its release.
  void Click(const std::string& name) {
    KelObject* button = board->FindObject(name);
    ASSERT_NE(button, nullptr) << name;
    Press(button->x, button->y);
    Release();
  }
  std::string Digits() const {
    std::string digits;
    for (const int digit : game->digits) digits += static_cast<char>('0' + digit);
    return digits;
  }
  void SetDigits(const std::string& digits) {
    for (int n = 0; n < 6; ++n) game->digits[n] = digits[n] - '0';
  }
};

struct PressRow {
  const char* before;
  const char* button;
  const char* after;
  const char* action;
};
void PrintTo(const PressRow& row, std::ostream* out) { *out << row.before << " " << row.button; }
class SafePresses : public SafeTest, public ::testing::WithParamInterface<PressRow> {};

}  // namespace

TEST_F(SafeTest, TheWheelsStartAtRandomUnderThePuzzleSeedWithTheButtonsUnseen) {
  MakeBoard();
  EXPECT_EQ(Digits(), "849911");
  EXPECT_EQ(game->buttons.size(), 12u);
  for (const KelObject* button : game->buttons) EXPECT_TRUE(button->invisible) << button->name;
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

TEST_P(SafePresses, APressTurnsItsWheelAndTheSceneHearsWhetherItIsOpen) {
  const PressRow& row = GetParam();
  MakeBoard();
  SetDigits(row.before);
  Click(row.button);
  EXPECT_EQ(Digits(), row.after);
  EXPECT_EQ(host->actions, std::vector<std::string>{row.action});
  EXPECT_EQ(host->sounds, std::vector<std::string>{"SAFE_BUTTON"});
}

INSTANTIATE_TEST_SUITE_P(Presses, SafePresses,
                         ::testing::Values(PressRow{"083445", "1_up", "183445", "SOLVED"},
                                           PressRow{"183446", "6_down", "183445", "SOLVED"},
                                           PressRow{"183445", "1_up", "283445", "UNSOLVED"},
                                           PressRow{"183445", "4_down", "183345", "UNSOLVED"},
                                           PressRow{"193445", "2_down", "183445", "SOLVED"},
                                           PressRow{"999999", "3_up", "990999", "UNSOLVED"},
                                           PressRow{"000000", "5_down", "000090", "UNSOLVED"},
                                           PressRow{"183435", "5_UP", "183445", "SOLVED"}),
                         [](const ::testing::TestParamInfo<PressRow>& info) {
                           return "Press" + std::to_string(info.index);
                         });

// The wheels stay usable: every press reports, SOLVED as often as the
// wheels come back to the combination.
TEST_F(SafeTest, EveryPressReportsAndTheWheelsStayUsable) {
  MakeBoard();
  SetDigits("183445");
  Click("1_up");
  Click("1_down");
  Click("1_down");
  Click("1_up");
  EXPECT_EQ(host->actions, (std::vector<std::string>{"UNSOLVED", "SOLVED", "UNSOLVED", "SOLVED"}));
}

// Objects whose names do not begin with a wheel's digit are no buttons:
// a label, a digit past the wheels, a letter. They stay visible and a
// press on them does nothing at all.
TEST_F(SafeTest, ObjectsThatAreNoButtonsStayVisibleAndInert) {
  const std::vector<std::string> others = {"7_up", "_x", "0_up", "#1", "a_up", "9"};
  MakeBoard(others);
  const std::string before = Digits();
  for (size_t i = 0; i < others.size(); ++i) {
    SCOPED_TRACE(others[i]);
    EXPECT_FALSE(board->FindObject(others[i])->invisible);
    if (others[i][0] != '#') Press(X(static_cast<int>(i) + 1), kOthersY);
    Release();
    EXPECT_FALSE(board->FindObject(others[i])->invisible);
  }
  EXPECT_EQ(Digits(), before);
  EXPECT_TRUE(host->actions.empty());
  EXPECT_TRUE(host->sounds.empty());
}

// A pressed button shows until the release; a press beside the buttons
// does nothing.
TEST_F(SafeTest, APressedButtonShowsUntilTheRelease) {
  MakeBoard();
  KelObject* button = board->FindObject("3_down");
  Press(button->x, button->y);
  EXPECT_FALSE(button->invisible);
  EXPECT_TRUE(board->FindObject("3_up")->invisible);
  Release();
  EXPECT_TRUE(button->invisible);
  Press(700, 600);
  EXPECT_EQ(host->actions.size(), 1u);
}

// The digits are printed in the big font, black at the scene's alpha,
// each centred on its wheel.
TEST_F(SafeTest, TheDigitsArePrintedOverTheBoard) {
  EngineTest::GlyphPictures glyphs(renderer);
  glyphs.Add("Data/fonts/white", 64, 16, 0xFFFFFFFFu);
  EngineTest::RecordingFont big(&App(), EngineTest::WriteRecordingFontDescription(dir, "fixed.txt"));
  BigFont = &big;
  struct Restore {
    ~Restore() { BigFont = nullptr; }
  } restore;
  MakeBoard();
  board->alpha = 200;
  game->Draw(*g);
  ASSERT_EQ(big.calls.size(), 6u);
  for (int n = 0; n < 6; ++n) {
    SCOPED_TRACE(n);
    const EngineTest::RecordingFont::Call& call = big.calls[static_cast<size_t>(n)];
    EXPECT_EQ(call.text, std::string(1, Digits()[static_cast<size_t>(n)]));
    // One character is 10 wide: centred, it starts 5 left of the middle.
    EXPECT_EQ(call.x, kOffsetX + 187 + 52 * n - 5);
    EXPECT_EQ(call.y, kOffsetY + 195 + 5);
    EXPECT_EQ(call.color, Color(0, 0, 0, 200));
  }
  // Without a big font nothing is printed.
  BigFont = nullptr;
  game->Draw(*g);
  EXPECT_EQ(big.calls.size(), 6u);
}
