// The bricks with holes: a brick pushed to within ten pixels of its hole's
// limit drops in and locks, its other end never locks it, a brick in the
// way or a hole off the brick's axis gives no lock, the last lock solves
// once (bricks that cannot lock do not count), and the lid the board waits for.
#include <gtest/gtest.h>

#include "minigames/CBricks1.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

class Bricks1Test : public EngineTest::OpaqueBoardTest<CBricks1> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    strings["BRICKS1_INSTRUCTIONS"] = "Slide every brick into its hole.";
    Add("Krishka", 318, 237, 480, 280).Hide(false);
  }
  // The holes first, so that the bricks lie over them.
  void AddHole(const std::string& brick, float x, float y) { Add(brick + "_HOLE", x, y, 20, 20); }
  // Brick 1 lies across, 160 by 70, from x 78; its hole at 398 takes it with
  // its left edge there, at the right end of the frame. Brick 2 stands, 80
  // by 140, from y 97; its hole at 237 takes it at the bottom.
  void StandardBoard() {
    AddHole("BLOCK_1", 398, 132);
    AddHole("BLOCK_2", 598, 237);
    Add("BLOCK_1", 158, 132, 160, 70);
    Add("BLOCK_2", 598, 167, 80, 140);
  }
  void Push(const std::string& name, float dx, float dy) {
    const KelObject* brick = Object(name);
    Drag(brick->x, brick->y, brick->x + dx, brick->y + dy, 3);
  }
};

}  // namespace

TEST_F(Bricks1Test, ABrickWithinTenPixelsOfItsHoleDropsInAndLocks) {
  StandardBoard();
  Make();
  ASSERT_TRUE(game->Active());
  Push("BLOCK_1", 310, 0);  // its right edge at 548: not yet
  EXPECT_EQ(Object("BLOCK_1")->x, 468);
  EXPECT_FALSE(Object("BLOCK_1")->IsDisabled());
  EXPECT_EQ(host->Count(host->sounds, "metalslide1"), 1);
  Push("BLOCK_1", 1, 0);
  EXPECT_EQ(Object("BLOCK_1")->x, 478);
  EXPECT_TRUE(Object("BLOCK_1")->IsDisabled());
  EXPECT_EQ(host->Count(host->sounds, "metalslide2"), 1);
  EXPECT_EQ(game->dragged, nullptr);
  EXPECT_FALSE(game->IsSolved());
  // Locked, it is not picked again.
  Push("BLOCK_1", -200, 0);
  EXPECT_EQ(Object("BLOCK_1")->x, 478);

  Push("BLOCK_2", 0, 200);
  EXPECT_EQ(Object("BLOCK_2")->y, 307);
  EXPECT_TRUE(Object("BLOCK_2")->IsDisabled());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

TEST_F(Bricks1Test, TheOtherEndNeverLocks) {
  StandardBoard();
  Make();
  Push("BLOCK_1", 100, 0);
  Push("BLOCK_1", -300, 0);
  EXPECT_EQ(Object("BLOCK_1")->x, 158);
  EXPECT_FALSE(Object("BLOCK_1")->IsDisabled());
  Push("BLOCK_2", 0, -50);
  EXPECT_EQ(Object("BLOCK_2")->y, 167);
  EXPECT_FALSE(Object("BLOCK_2")->IsDisabled());
}

TEST_F(Bricks1Test, AHoleToTheLeftTakesTheBrickWithItsRightEdgeThere) {
  AddHole("BLOCK_3", 238, 272);
  Add("BLOCK_3", 398, 272, 160, 70);
  Make();
  Push("BLOCK_3", -300, 0);
  EXPECT_EQ(Object("BLOCK_3")->x, 158);
  EXPECT_TRUE(Object("BLOCK_3")->IsDisabled());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

TEST_F(Bricks1Test, ABrickInTheWayKeepsTheHoleOutOfReach) {
  StandardBoard();
  Add("BLOCK_4", 438, 150, 80, 70);  // in brick 1's lane, short of its hole
  Make();
  Push("BLOCK_1", 400, 0);
  EXPECT_EQ(Object("BLOCK_1")->x, 318);
  EXPECT_FALSE(Object("BLOCK_1")->IsDisabled());
}

// A hole level with the brick's start along its axis, a missing hole, or a
// name that is no brick's: nothing to lock into. Such bricks do not keep the
// board from being solved.
TEST_F(Bricks1Test, BricksThatCannotLockDoNotCount) {
  AddHole("BLOCK_1", 398, 132);
  AddHole("BLOCK_5", 700, 200);  // brick 5 lies across at x 700
  Add("BLOCK_1", 158, 132, 160, 70);
  Add("BLOCK_5", 700, 400, 160, 70);
  Add("BLOCK_6", 900, 400, 80, 140);
  Add("BLOCK_10", 1100, 400, 80, 140);
  Make();
  EXPECT_EQ(game->UsableHole(Object("BLOCK_5")), nullptr);
  EXPECT_FALSE(Object("block_10")->mark);
  Push("BLOCK_5", 300, 0);
  Push("BLOCK_5", -600, 0);
  EXPECT_FALSE(Object("BLOCK_5")->IsDisabled());
  Push("BLOCK_6", 0, 300);
  EXPECT_FALSE(Object("BLOCK_6")->IsDisabled());
  EXPECT_TRUE(host->actions.empty());
  Push("BLOCK_1", 400, 0);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

TEST_F(Bricks1Test, WhileTheLidIsOnTheBoardTakesNothing) {
  StandardBoard();
  Object("Krishka")->Show(false);
  Make();
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  Push("BLOCK_1", 400, 0);
  EXPECT_EQ(Object("BLOCK_1")->x, 158);
  EXPECT_TRUE(host->sounds.empty());
  Object("Krishka")->Hide(false);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Slide every brick into its hole.");
}

TEST_F(Bricks1Test, ASkipSolvesAndLeavesTheBricksWhereTheyAre) {
  StandardBoard();
  Make();
  Push("BLOCK_1", 50, 0);
  EXPECT_FALSE(game->Skip());
  EXPECT_TRUE(host->actions.empty());  // the screen manager runs SOLVED and SKIP
  EXPECT_EQ(Object("BLOCK_1")->x, 208);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  Push("BLOCK_1", 400, 0);
  EXPECT_EQ(Object("BLOCK_1")->x, 208);
}
