// The chest's switch buttons: the links of every button, the start the
// factory's seed gives (and the two presses that open it), names too short
// to carry a number, and the chain that locks the buttons.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "minigames/COnOffLock.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

class OnOffLockTest : public EngineTest::PieceBoardTest<COnOffLock> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    SetAtlas(64, 64);
    board->offsetY = 40;
    // A 3 by 3 grid of buttons, 1 at the top left.
    for (int n = 1; n <= 9; ++n)
      Add(StrFormat("BUTTON_%d", n), 100 + 60 * ((n - 1) % 3), 100 + 60 * ((n - 1) / 3), FrameRect{0, 0, 40, 40});
    Add("Chain", 500, 300, FrameRect{0, 0, 20, 20});
    Add("B", 600, 100, FrameRect{0, 0, 20, 20});
    Add("Button_", 660, 100, FrameRect{0, 0, 20, 20});
    host->strings["CHESTBUTTONS"] = "Press all the buttons down.";
  }
  KelObject* Button(int n) { return board->FindObject(StrFormat("button_%d", n)); }
  void PressButton(int n) { Click(100 + 60 * ((n - 1) % 3), 140 + 60 * ((n - 1) / 3)); }
  std::set<int> Down() {
    std::set<int> down;
    for (int n = 1; n <= 9; ++n)
      if (Button(n)->invisible) down.insert(n);
    return down;
  }
  void AllUp() {
    for (int n = 1; n <= 9; ++n) Button(n)->invisible = false;
  }
};

struct LinkCase {
  int button;
  std::set<int> down;
};
void PrintTo(const LinkCase& row, std::ostream* out) { *out << "button " << row.button; }

class OnOffLockLinks : public OnOffLockTest, public ::testing::WithParamInterface<LinkCase> {};

}  // namespace

TEST_P(OnOffLockLinks, APressFlipsTheButtonAndItsLinks) {
  Make();
  AllUp();
  PressButton(GetParam().button);
  EXPECT_EQ(Down(), GetParam().down);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"BTN_PUSH"});
  PressButton(GetParam().button);
  EXPECT_TRUE(Down().empty()) << "twice is as before";
}

INSTANTIATE_TEST_SUITE_P(Rows, OnOffLockLinks,
                         ::testing::Values(LinkCase{1, {1, 2}}, LinkCase{2, {1, 2, 3, 9}}, LinkCase{3, {2, 3, 4}},
                                           LinkCase{4, {3, 4, 5, 9}}, LinkCase{5, {4, 5, 6, 9}}, LinkCase{6, {5, 6, 7}},
                                           LinkCase{7, {6, 7, 8}}, LinkCase{8, {7, 8, 9}},
                                           LinkCase{9, {2, 4, 5, 8, 9}}));

// The seed gives the presses 9, 4 and 6; pressing 2 and 3 opens the chest,
// at the release of 3.
TEST_F(OnOffLockTest, TheSeededStartOpensWithTwoPresses) {
  Make(true);
  EXPECT_EQ(Down(), (std::set<int>{2, 3, 5, 6, 7, 8}));
  PressButton(2);
  EXPECT_TRUE(host->actions.empty());
  game->MouseDown(100 + 120, 140, 1);
  EXPECT_EQ(Down().size(), 9u);
  EXPECT_TRUE(host->actions.empty()) << "the chest opens on the release";
  game->MouseUp(100 + 120, 140, 1);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(Button(n)->hidden) << n;
  EXPECT_FALSE(board->FindObject("chain")->hidden);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  PressButton(2);
  EXPECT_EQ(host->actions.size(), 1u);
  EXPECT_EQ(host->sounds.size(), 2u) << "no press after the chest is open";
}

// "B" and "Button_" carry no number: nothing is pressed, and an invisible
// "Button_" counts for no button.
TEST_F(OnOffLockTest, NamesWithoutANumberDoNothing) {
  Make();
  AllUp();
  Click(600, 140);
  Click(660, 140);
  EXPECT_TRUE(Down().empty());
  EXPECT_TRUE(host->sounds.empty());
  for (int n = 1; n <= 8; ++n) Button(n)->invisible = true;
  board->FindObject("button_")->invisible = true;
  game->MouseUp(0, 0, 1);
  EXPECT_TRUE(host->actions.empty());
}

TEST_F(OnOffLockTest, TheChainOffLocksTheButtons) {
  Make();
  AllUp();
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Press all the buttons down.");
  board->FindObject("chain")->hidden = true;
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  PressButton(1);
  EXPECT_TRUE(Down().empty());
  for (int n = 1; n <= 9; ++n) Button(n)->invisible = true;
  game->MouseUp(0, 0, 1);
  EXPECT_TRUE(host->actions.empty());
}
