// The fish pairs on a board loaded from a description that writes the fish
// as "Fish_<n>-1" and "Fish_<n>-2", each with its shadow: pairs formed by
// clicks, the selection moving, the ninth pair solving the board once, a
// fish without a shadow, skipping, and the narrow screen's offset.
#include <gtest/gtest.h>

#include <string>

#include "framework/FileLayer.h"
#include "framework/MemoryImage.h"
#include "minigames/CHooksPair.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/SceneTestSupport.h"

using namespace Engine;
using EngineTest::RecordingHost;

namespace {

// Fish n's first member at (100 n, 200), its second at (100 n, 400); each
// shadow a little below and right of its fish. Pair 9's second fish has none.
int FishX(int pair) { return 100 * pair; }
int FishY(int member) { return member == 1 ? 200 : 400; }

class HooksPairTest : public EngineTest::SceneTest {
 protected:
  void MakeBoard(float offsetX = 0) {
    std::string body;
    for (int pair = 1; pair <= 9; ++pair)
      for (int member = 1; member <= 2; ++member) {
        const std::string name = StrFormat("Fish_%d-%d", pair, member);
        const int x = FishX(pair), y = FishY(member);
        if (pair != 9 || member != 2)
          body += StrFormat(
              R"(<object><properties name="%s_Shadow" x="%d" y="%d"/><frame x="0" y="0" w="40" h="20"/></object>)",
              name.c_str(), x + 8, y + 8);
        body += StrFormat(R"(<object><properties name="%s" x="%d" y="%d"/><frame x="0" y="0" w="40" h="20"/></object>)",
                          name.c_str(), x, y);
      }
    WriteScene("pond", body);
    board = Load("pond");
    auto atlas = std::make_unique<MemoryImage>(64, 32);
    for (int i = 0; i < 64 * 32; ++i) atlas->GetPixels()[i] = 0xFF3070C0u;
    board->atlas = std::move(atlas);
    board->offsetX = offsetX;
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    host->strings["FISHPAIR_INSTRUCTIONS"] = "Find the pairs.";
    game = std::make_unique<CHooksPair>(board.get(), std::move(recording));
  }

  KelObject* Fish(int pair, int member) { return board->FindObject(StrFormat("fish_%d_%d", pair, member)); }
  void Click(int pair, int member) {
    game->MouseDown(static_cast<int>(FishX(pair) + board->offsetX), FishY(member), 1);
    game->MouseUp(static_cast<int>(FishX(pair) + board->offsetX), FishY(member), 1);
  }
  bool Gone(int pair, int member) {
    KelObject* fish = Fish(pair, member);
    return fish->hidden && (!fish->shadow || fish->shadow->hidden);
  }

  std::unique_ptr<KelFile> board;
  RecordingHost* host = nullptr;
  std::unique_ptr<CHooksPair> game;
};

}  // namespace

TEST_F(HooksPairTest, TheFishOfTheDescriptionAreFoundAndClicksFormPairs) {
  {
    EngineTest::ExpectLog log;  // nothing may be missing
    MakeBoard();
    EXPECT_TRUE(log.Messages().empty()) << log.Messages().front();
  }
  for (int pair = 1; pair <= 9; ++pair)
    for (int member = 1; member <= 2; ++member) ASSERT_EQ(game->members[pair - 1][member - 1], Fish(pair, member));
  ASSERT_NE(Fish(1, 1)->shadow, nullptr);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Find the pairs.");

  Click(1, 1);
  EXPECT_EQ(game->firstPick, Fish(1, 1));
  Click(1, 1);  // itself: still picked
  EXPECT_EQ(game->firstPick, Fish(1, 1));
  Click(2, 2);  // another pair's fish: the pick moves
  EXPECT_EQ(game->firstPick, Fish(2, 2));
  EXPECT_FALSE(Fish(1, 1)->hidden);
  Click(2, 1);  // its partner, the second clicked first
  EXPECT_EQ(game->firstPick, nullptr);
  EXPECT_TRUE(Gone(2, 1));
  EXPECT_TRUE(Gone(2, 2));
  EXPECT_EQ(game->PairsGone(), 1);
  EXPECT_EQ(host->Count(host->sounds, "wood_click"), 4);
  // A fish that is gone cannot be clicked again.
  Click(2, 1);
  EXPECT_EQ(game->firstPick, nullptr);
  EXPECT_EQ(host->sounds.size(), 4u);
  EXPECT_TRUE(host->actions.empty());
}

TEST_F(HooksPairTest, TheNinthPairSolvesTheBoardOnceInTheNarrowScreen) {
  MakeBoard(-171);
  game->MouseDown(FishX(3), FishY(1), 1);  // where fish 3 would be without the offset
  EXPECT_EQ(game->firstPick, nullptr);
  EXPECT_TRUE(host->sounds.empty());
  for (int pair = 1; pair <= 9; ++pair) {
    Click(pair, 1);
    Click(pair, 2);
  }
  EXPECT_EQ(game->PairsGone(), 9);
  EXPECT_TRUE(Gone(9, 2)) << "a fish without a shadow goes alone";
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(game->firstPick, nullptr);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_TRUE(game->Skip());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

TEST_F(HooksPairTest, ASkipTakesEveryFishAndShadowAway) {
  MakeBoard();
  Click(4, 1);
  Click(4, 2);
  Click(5, 1);
  EXPECT_FALSE(game->Skip());  // the screen manager runs SOLVED and SKIP
  EXPECT_EQ(game->firstPick, nullptr);
  for (int pair = 1; pair <= 9; ++pair)
    for (int member = 1; member <= 2; ++member) EXPECT_TRUE(Gone(pair, member)) << pair << "-" << member;
  EXPECT_FALSE(game->CanSkip());
  EXPECT_TRUE(host->actions.empty());
  host->sounds.clear();
  Click(6, 1);
  EXPECT_TRUE(host->sounds.empty());
}
