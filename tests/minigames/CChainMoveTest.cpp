// The chain held up: drawn back up to its height whenever it was let down,
// and a scene without it.
#include <gtest/gtest.h>

#include "minigames/CChainMove.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"

using namespace Engine;

namespace {

class ChainMoveTest : public EngineTest::DrawingTest {
 protected:
  void TearDown() override {
    game.reset();
    board.reset();
    DrawingTest::TearDown();
  }
  std::unique_ptr<KelFile> board;
  std::unique_ptr<CChainMove> game;
};

}  // namespace

TEST_F(ChainMoveTest, TheChainIsDrawnBackUpAndStaysThere) {
  board = MakeScene("board");
  KelObject& chain = EngineTest::AddObject(*board, "chain", 300, 400, FrameRect{0, 0, 20, 300});
  game = std::make_unique<CChainMove>(board.get(), nullptr);
  EXPECT_EQ(chain.y, -70) << "held up from the start";
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  // Let down to 130, it rises 2 pixels a hundredth of a second.
  chain.y = 130;
  game->Update(50);
  EXPECT_EQ(chain.y, 30);
  game->Update(40);
  EXPECT_EQ(chain.y, -50);
  game->Update(40);
  EXPECT_EQ(chain.y, -70);
  for (int frame = 0; frame < 10; ++frame) game->Update(3);
  EXPECT_EQ(chain.y, -70);
  EXPECT_EQ(chain.x, 300);
}

TEST_F(ChainMoveTest, ASceneWithoutTheChainIsToldAndLeftAlone) {
  board = MakeScene("board");
  EngineTest::AddObject(*board, "rope", 300, 400, FrameRect{0, 0, 20, 300});
  {
    EngineTest::ExpectLog log;
    game = std::make_unique<CChainMove>(board.get(), nullptr);
    EXPECT_TRUE(log.Contains("CHAIN"));
  }
  game->Update(3);
  EXPECT_EQ(board->objects[0]->y, 400);
}
