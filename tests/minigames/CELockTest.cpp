// The lock of six sliding bars on a board built in memory with a scene
// offset: the reversed start, picking and exchanging bars, SOLVED once, the
// door that closes it off, only the bars "1" to "6" taken as bars, and a
// skip that leaves no bar lit.
#include <gtest/gtest.h>

#include "framework/FileLayer.h"
#include "minigames/CELock.h"
#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kOffsetX = 40, kOffsetY = 12;
const FrameRect kBarFrame{0, 0, 40, 200};
const FrameRect kKnobFrame{0, 0, 20, 20};
// The bars' own heights: every one differs.
const float kHomeY[6] = {300, 320, 340, 360, 380, 400};
float BarX(int n) { return 200 + 60.0f * n; }

class ELockTest : public EngineTest::PieceBoardTest<CELock> {
 protected:
  void MakeBoard(bool withDoor, bool doorShown, const std::vector<std::string>& extra = {}) {
    board->offsetX = kOffsetX, board->offsetY = kOffsetY;
    board->atlas.reset(EngineTest::PictureImage(renderer, 40, 200, std::vector<uint32_t>(40 * 200, 0xFFFFFFFFu)));
    for (int n = 0; n < 6; ++n) EngineTest::AddObject(*board, StrFormat("%d", n + 1), BarX(n), kHomeY[n], kBarFrame);
    if (withDoor) {
      KelObject& door = EngineTest::AddObject(*board, "door_closed", 900, 300, kBarFrame);
      if (!doorShown) door.Hide(false);
    }
    // Others over the bars' row, taking the clicks there.
    for (size_t i = 0; i < extra.size(); ++i)
      EngineTest::AddObject(*board, ToLower(extra[i]), BarX(static_cast<int>(i)), 150, kKnobFrame);
    host->strings["ELOCK_INSTRUCTIONS"] = "Put the bars in order.";
    Make();
  }

  KelObject* Bar(int n) { return game->bars[n - 1]; }
  // A click on the bar where it stands now, on its upper end.
  void ClickBar(int n) {
    const int x = static_cast<int>(Bar(n)->x) + kOffsetX, y = static_cast<int>(Bar(n)->y) - 60 + kOffsetY;
    game->MouseDown(x, y, 1);
    game->MouseUp(x, y, 1);
  }
  // Which bars are lit, as digits; the others must be dimmed.
  std::string Lit() {
    std::string lit;
    for (int n = 1; n <= 6; ++n) {
      const int* tint = Bar(n)->tint;
      EXPECT_TRUE(tint[0] == tint[1] && tint[1] == tint[2]);
      if (tint[0] == 255)
        lit += static_cast<char>('0' + n);
      else
        EXPECT_EQ(tint[0], 128);
    }
    return lit;
  }
};

}  // namespace

TEST_F(ELockTest, TheBarsStartReversedAndThreeExchangesOpenTheLockOnce) {
  MakeBoard(true, false);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(Bar(n)->y, kHomeY[6 - n]) << n;
  EXPECT_EQ(Lit(), "");
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Put the bars in order.");
  ClickBar(1);
  EXPECT_EQ(Lit(), "1");
  ClickBar(6);
  EXPECT_EQ(Lit(), "");
  EXPECT_EQ(Bar(1)->y, kHomeY[0]);
  EXPECT_EQ(Bar(6)->y, kHomeY[5]);
  ClickBar(5);
  EXPECT_EQ(Lit(), "5");
  ClickBar(2);
  ClickBar(3);
  EXPECT_TRUE(host->actions.empty());
  ClickBar(4);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->Count(host->sounds, "metalbar_click"), 6);
  // Solved, the lock takes no more clicks.
  ClickBar(1);
  ClickBar(2);
  EXPECT_EQ(Bar(1)->y, kHomeY[0]);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->sounds.size(), 6u);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

// Picked twice, a bar is exchanged with itself: nothing moves, the light
// goes out.
TEST_F(ELockTest, ABarClickedTwiceStaysAndGoesOut) {
  MakeBoard(false, false);
  const float before = Bar(3)->y;
  ClickBar(3);
  EXPECT_EQ(Lit(), "3");
  ClickBar(3);
  EXPECT_EQ(Lit(), "");
  EXPECT_EQ(Bar(3)->y, before);
  EXPECT_EQ(game->selected, nullptr);
  EXPECT_TRUE(host->actions.empty());
}

// Only the six bars are bars: other objects whose names begin with a digit
// neither sound nor change the selection.
TEST_F(ELockTest, OnlyTheBarsOneToSixAreTakenAsBars) {
  MakeBoard(false, false, {"1_handle", "12", "7", "6b"});
  EXPECT_EQ(CELock::BarNumber(board->FindObject("6")), 5);
  ClickBar(2);
  for (int i = 0; i < 4; ++i) {
    game->MouseDown(static_cast<int>(BarX(i)) + kOffsetX, 150 + kOffsetY, 1);
    SCOPED_TRACE(i);
    EXPECT_EQ(game->selected, Bar(2));
    EXPECT_EQ(Lit(), "2");
  }
  EXPECT_EQ(host->sounds.size(), 1u);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(Bar(n)->y, kHomeY[6 - n]);
}

// While the door shows, the lock is closed off: no clicks, no skip, no help.
TEST_F(ELockTest, WhileTheDoorShowsTheLockIsClosedOff) {
  MakeBoard(true, true);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  ClickBar(1);
  EXPECT_EQ(Lit(), "");
  EXPECT_TRUE(host->sounds.empty());
  board->FindObject("door_closed")->Hide(false);
  EXPECT_TRUE(game->CanSkip());
  ClickBar(1);
  EXPECT_EQ(Lit(), "1");
}

TEST_F(ELockTest, ASkipPutsTheLightOutAndLeavesTheBars) {
  MakeBoard(true, false);
  ClickBar(4);
  ASSERT_EQ(Lit(), "4");
  EXPECT_FALSE(game->Skip());
  EXPECT_EQ(Lit(), "");
  EXPECT_EQ(game->selected, nullptr);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_TRUE(host->actions.empty()) << "the screen manager runs SOLVED";
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(Bar(n)->y, kHomeY[6 - n]);
  ClickBar(2);
  EXPECT_EQ(Lit(), "");
  EXPECT_TRUE(game->Skip());
}

// Bars the scene lacks are stand-ins: reported, never hit, harmless.
TEST_F(ELockTest, AMissingBarIsReportedAndTheLockStillRuns) {
  game.reset();
  board = MakeScene("board");
  for (int n = 0; n < 5; ++n) EngineTest::AddObject(*board, StrFormat("%d", n + 1), BarX(n), kHomeY[n], kBarFrame);
  EngineTest::ExpectLog log;
  CELock lock(board.get(), nullptr);
  EXPECT_TRUE(log.Contains("6"));
  EXPECT_TRUE(lock.CanSkip());
}
