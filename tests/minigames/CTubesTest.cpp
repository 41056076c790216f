// The tubes scene's skip and instructions over the story's two flags, and
// the skip that counts as the one solution.
#include <gtest/gtest.h>

#include <ostream>

#include "minigames/CTubes.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

class TubesTest : public EngineTest::OpaqueBoardTest<CTubes> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    Add("TUBE_1", 400, 300, 60, 200);
    strings["TUBES"] = "Pour the liquids in the right order.";
  }
};

struct FlagCase {
  bool virusFound, correctSequence;
  bool canSkip;
};
void PrintTo(const FlagCase& row, std::ostream* out) {
  *out << (row.virusFound ? "virus" : "novirus") << (row.correctSequence ? "_sequence" : "");
}

class TubesFlags : public TubesTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(TubesFlags, TheBoardIsSkippedOnceTheVirusIsFoundAndUntilTheSequenceIsIn) {
  const FlagCase& row = GetParam();
  if (row.virusFound) flags.insert("VIRUS_FOUND");
  if (row.correctSequence) flags.insert("CORRECTSEQUENCE");
  Make();
  EXPECT_EQ(game->CanSkip(), row.canSkip);
  EXPECT_EQ(game->GetHelpText(), row.canSkip ? "Pour the liquids in the right order." : "");
}

INSTANTIATE_TEST_SUITE_P(Flags, TubesFlags,
                         ::testing::Values(FlagCase{false, false, false}, FlagCase{true, false, true},
                                           FlagCase{true, true, false}, FlagCase{false, true, false}),
                         [](const ::testing::TestParamInfo<FlagCase>& info) {
                           std::string name = info.param.virusFound ? "virus_found" : "no_virus";
                           return name + (info.param.correctSequence ? "_sequence_in" : "");
                         });

// Skipped, the board is solved: the help button no longer skips it and the
// instructions are gone, though the flags still say it could be.
TEST_F(TubesTest, ASkippedBoardIsNotSkippedAgain) {
  flags.insert("VIRUS_FOUND");
  Make();
  EXPECT_FALSE(game->Skip());
  EXPECT_TRUE(host->actions.empty()) << "the screen manager runs SOLVED";
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_TRUE(game->Skip()) << "nothing more runs";
}

}  // namespace
