// The monkeys' companion: help and skip while the scene's own puzzle is open
// ("B_1_2" visible), the hint note only with both clues, where the story's
// notes lie on a board drawn at an offset, and nothing more once skipped.
#include <gtest/gtest.h>

#include "minigames/CMonkeys.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

class MonkeysTest : public EngineTest::PieceBoardTest<CMonkeys> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    SetAtlas(32, 32);
    board->offsetX = 100;
    board->offsetY = 50;
    Add("B_1_2", 500, 300, FrameRect{0, 0, 16, 16});
    host->strings["MONKEYS_INSTRUCTIONS"] = "Help the monkeys.";
    host->pictures.insert("Data/pics/Monkeys_hint");
    Make();
  }
  // The note is 40 by 20: its corner at (offset x - 20 + 20, offset y - 10 + 480).
  bool NoteShown() {
    Frame();
    return PixelAt(100, 520).red > 200 && PixelAt(139, 539).red > 200 && PixelAt(99, 520).red < 50 &&
           PixelAt(100, 519).red < 50;
  }
};

}  // namespace

TEST_F(MonkeysTest, TheHintNeedsBothClues) {
  EXPECT_FALSE(NoteShown());
  host->flags.insert("MONKEYS");
  EXPECT_FALSE(NoteShown());
  host->flags = {"MONKEY_HAND"};
  EXPECT_FALSE(NoteShown());
  EXPECT_TRUE(host->loads.empty());
  host->flags.insert("MONKEYS");
  EXPECT_TRUE(NoteShown());
  EXPECT_TRUE(NoteShown());
  EXPECT_EQ(host->loads, std::vector<std::string>{"Data/pics/Monkeys_hint"});
}

TEST_F(MonkeysTest, TheScenesPuzzleSolvedEndsHelpAndSkipButNotTheNote) {
  host->flags = {"MONKEYS", "MONKEY_HAND"};
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Help the monkeys.");
  board->FindObject("b_1_2")->invisible = true;
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_TRUE(NoteShown());
  EXPECT_TRUE(host->actions.empty()) << "the scene reports its own puzzle";
}

TEST_F(MonkeysTest, ASkipLeavesNoHelpNoNoteAndNoSecondSkip) {
  host->flags = {"MONKEYS", "MONKEY_HAND"};
  EXPECT_TRUE(NoteShown());
  EXPECT_FALSE(game->Skip()) << "the screen manager runs SOLVED and SKIP";
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_FALSE(NoteShown());
  EXPECT_TRUE(host->actions.empty());
}
