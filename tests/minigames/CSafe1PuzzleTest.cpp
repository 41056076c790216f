// The safe with five letter wheels on a board built in memory with a scene
// offset: the seeded start, the buttons by name (which wheel, which way,
// the wrap), SOLVED or UNSOLVED after every press, objects that only look
// like buttons, pressed buttons hidden until the release, and the letters
// printed on the door as faint as the door is.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "minigames/CSafe1Puzzle.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/FontTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kOffsetX = -20, kOffsetY = 35;
const FrameRect kButtonFrame{0, 0, 28, 20};
constexpr float kOthersY = 450;

class Safe1Test : public EngineTest::PieceBoardTest<CSafe1Puzzle> {
 protected:
  // The door, then each letter's two buttons (digit 5 for the first
  // letter), then the others.
  void MakeBoard(const std::vector<std::string>& others = {}) {
    board->offsetX = kOffsetX, board->offsetY = kOffsetY;
    board->selectByRect = true;
    EngineTest::AddObject(*board, "door_closed", 460, 230, FrameRect{0, 0, 10, 10});
    for (int d = 1; d <= 5; ++d) {
      const float x = static_cast<float>(CSafe1Puzzle::kLetterX[5 - d]);
      EngineTest::AddObject(*board, StrFormat("button_%d_1", d), x, 170, kButtonFrame);
      EngineTest::AddObject(*board, StrFormat("button_%d_0", d), x, 290, kButtonFrame);
    }
    for (size_t i = 0; i < others.size(); ++i)
      EngineTest::AddObject(*board, others[i], 100 + 40.0f * i, kOthersY, kButtonFrame);
    Make(true);
  }
  void Press(float x, float y) { game->MouseDown(static_cast<int>(x) + kOffsetX, static_cast<int>(y) + kOffsetY, 1); }
  void Release() { game->MouseUp(0, 0, 1); }
  void Click(const std::string& name) {
    KelObject* button = board->FindObject(name);
    ASSERT_NE(button, nullptr) << name;
    Press(button->x, button->y);
    Release();
  }
  std::string Letters() const {
    std::string letters;
    for (const int letter : game->letters) letters += static_cast<char>(letter);
    return letters;
  }
  void SetLetters(const std::string& letters) {
    for (int n = 0; n < 5; ++n) game->letters[n] = letters[static_cast<size_t>(n)];
  }
};

struct PressRow {
  const char* before;
  const char* button;
  const char* after;
  const char* action;
};
void PrintTo(const PressRow& row, std::ostream* out) { *out << row.before << " " << row.button; }
class Safe1Presses : public Safe1Test, public ::testing::WithParamInterface<PressRow> {};

}  // namespace

TEST_F(Safe1Test, TheLettersStartAtRandomUnderThePuzzleSeed) {
  MakeBoard();
  EXPECT_EQ(Letters(), "SOEYB");
  EXPECT_EQ(game->buttons.size(), 10u);
  for (const KelObject* button : game->buttons) EXPECT_FALSE(button->hidden) << button->name;
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

// Digit d turns letter 5 - d: button 1 the last letter, button 5 the first.
TEST_P(Safe1Presses, APressTurnsItsLetterAndTheSceneHearsWhetherItIsOpen) {
  const PressRow& row = GetParam();
  MakeBoard();
  SetLetters(row.before);
  Click(row.button);
  EXPECT_EQ(Letters(), row.after);
  EXPECT_EQ(host->actions, std::vector<std::string>{row.action});
  EXPECT_EQ(host->sounds, std::vector<std::string>{"SAFE_BUTTON"});
}

INSTANTIATE_TEST_SUITE_P(Presses, Safe1Presses,
                         ::testing::Values(PressRow{"CESAQ", "button_1_1", "CESAR", "SOLVED"},
                                           PressRow{"DESAR", "button_5_0", "CESAR", "SOLVED"},
                                           PressRow{"CESAR", "button_3_1", "CETAR", "UNSOLVED"},
                                           PressRow{"CESAZ", "button_1_1", "CESAA", "UNSOLVED"},
                                           PressRow{"AESAR", "button_5_0", "ZESAR", "UNSOLVED"},
                                           PressRow{"CEZAR", "button_3_0", "CEYAR", "UNSOLVED"},
                                           PressRow{"CESBR", "button_2_0", "CESAR", "SOLVED"}),
                         [](const ::testing::TestParamInfo<PressRow>& info) {
                           return "Press" + std::to_string(info.index);
                         });

// Names too short to say a direction, or with a digit past the letters,
// belong to other objects: a press on them does nothing, and the release
// does not show them.
TEST_F(Safe1Test, ObjectsThatAreNoButtonsAreInert) {
  const std::vector<std::string> others = {"button_6_1", "button_0_1", "button_1", "button_1_", "buttons", "btn_1_1_1"};
  MakeBoard(others);
  board->FindObject("button_1")->Hide(false);
  const std::string before = Letters();
  for (size_t i = 0; i < others.size(); ++i) Press(100 + 40.0f * i, kOthersY);
  Release();
  EXPECT_EQ(Letters(), before);
  EXPECT_TRUE(host->actions.empty());
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_TRUE(board->FindObject("button_1")->hidden);
  EXPECT_FALSE(board->FindObject("button_6_1")->hidden);
}

TEST_F(Safe1Test, APressedButtonHidesUntilTheRelease) {
  MakeBoard();
  KelObject* button = board->FindObject("button_4_1");
  Press(button->x, button->y);
  EXPECT_TRUE(button->hidden);
  EXPECT_FALSE(board->FindObject("button_4_0")->hidden);
  Release();
  EXPECT_FALSE(button->hidden);
  EXPECT_EQ(button->alpha, 255);
}

// The letters stand on a slight slant, at half the door's alpha times the
// scene's; with the door gone they vanish.
TEST_F(Safe1Test, TheLettersArePrintedOnTheDoor) {
  EngineTest::GlyphPictures glyphs(renderer);
  glyphs.Add("Data/fonts/white", 64, 16, 0xFFFFFFFFu);
  EngineTest::RecordingFont medium(&App(), EngineTest::WriteRecordingFontDescription(dir, "fixed.txt"));
  MediumFont = &medium;
  struct Restore {
    ~Restore() { MediumFont = nullptr; }
  } restore;
  MakeBoard();
  game->Draw(*g);
  ASSERT_EQ(medium.calls.size(), 5u);
  const int xs[5] = {392, 424, 462, 498, 538};
  for (int n = 0; n < 5; ++n) {
    SCOPED_TRACE(n);
    const EngineTest::RecordingFont::Call& call = medium.calls[static_cast<size_t>(n)];
    EXPECT_EQ(call.text, std::string(1, Letters()[static_cast<size_t>(n)]));
    EXPECT_EQ(call.x, kOffsetX + xs[n] - 5);
    EXPECT_EQ(call.y, kOffsetY + 212 + 5 * n + 5);
    EXPECT_EQ(call.color, Color(0, 0, 0, 255 * 255 / 2 / 256));
  }
  board->alpha = 128;
  game->door->alpha = 100;
  game->Draw(*g);
  EXPECT_EQ(medium.calls.back().color.alpha, 128 * 100 / 2 / 256);
}
