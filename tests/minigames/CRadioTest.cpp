// The radio's disks: where a disk settles on the steps of 36 degrees (17
// past a step turns back, 19 turns on, a full turn is 0), the combination
// read on whole degrees before the settling, no settling once solved, the
// seeded start that never stands at 0, the hint note, and a board that takes
// no input, no skip and no help.
#include <gtest/gtest.h>

#include <ostream>

#include "minigames/CRadio.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

class RadioTest : public EngineTest::PieceBoardTest<CRadio> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    SetAtlas(64, 64);
    // The scene offset lifts everything 30 pixels, so objects placed at y 300 are met by the
    // pointer at screen y 270.
    board->offsetY = -30;
    for (int d = 1; d <= 3; ++d) Add(StrFormat("DISK_%d", d), 150 * d, 300, FrameRect{0, 0, 60, 60});
    Add("HANDLE", 600, 300, FrameRect{0, 0, 20, 60});
    // Added fifth, so its index on the board is 4, which the lookup by point expects.
    Add("knob", 150, 300, FrameRect{0, 0, 10, 10});  // under disk 1
    host->pictures.insert("Data/pics/Calendar_hint");
  }
  KelObject* Disk(int d) { return game->disks[d - 1]; }
  void SetDisks(float a, float b, float c) {
    Disk(1)->angle = a;
    Disk(2)->angle = b;
    Disk(3)->angle = c;
  }
  void Settle() {
    for (int frame = 0; frame < 200; ++frame) Tick();
  }
};

struct SettleCase {
  float set;
  float settled;
};
// GoogleTest finds this by argument-dependent lookup and prints the row by its angle when a case
// fails.
void PrintTo(const SettleCase& row, std::ostream* out) { *out << "set to " << row.set; }

class RadioSettling : public RadioTest, public ::testing::WithParamInterface<SettleCase> {};

}  // namespace

TEST_P(RadioSettling, ADiskSettlesOnTheNearerStep) {
  Make();
  // With the other two disks at 36 the combination cannot come up, even in the rows where disk 1
  // ends at 180.
  SetDisks(GetParam().set, 36, 36);
  game->dials.back()->angle = GetParam().set;  // the handle settles alike
  Settle();
  EXPECT_FLOAT_EQ(Disk(1)->angle, GetParam().settled);
  EXPECT_FLOAT_EQ(game->dials.back()->angle, GetParam().settled);
  EXPECT_TRUE(host->actions.empty());
}

// Steps are multiples of 36: 197 is 17 past 180 and goes back, 199 is 19 past and goes on to 216,
// and 198, exactly halfway, goes back. 359 is nearest to 360, which is stored as 0; -30 counts as
// 330, 6 past 324.
INSTANTIATE_TEST_SUITE_P(Rows, RadioSettling,
                         ::testing::Values(SettleCase{197, 180}, SettleCase{199, 216}, SettleCase{198, 180},
                                           SettleCase{360, 0}, SettleCase{359, 0}, SettleCase{-30, 324},
                                           SettleCase{72, 72}));

TEST_F(RadioTest, TheCombinationCountsOnWholeDegreesBeforeTheSettling) {
  Make();
  // 180.9 is read as 180, cut down and not rounded to 181, so the first update already solves it
  // and leaves the fraction standing.
  SetDisks(180.9f, 252, 108);
  Tick();
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FLOAT_EQ(Disk(1)->angle, 180.9f);
  // Unsolved, 260 would settle back to 252, being only 8 past it.
  Disk(2)->angle = 260;
  Settle();
  EXPECT_FLOAT_EQ(Disk(2)->angle, 260) << "no settling once solved";
  EXPECT_EQ(host->actions.size(), 1u);
}

TEST_F(RadioTest, ArrivalsClickOnceASecond) {
  Make();
  // The disks stand 4, 3 and 2 degrees past their steps, so three arrivals fall within the 0.3
  // seconds, yet one sound is heard.
  SetDisks(40, 75, 110);
  Run(0.3f);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"radio_tune"});
  Run(1);
  // Only disk 1 has a way to go; after the second's wait its arrival sounds again.
  SetDisks(40, 36, 36);
  Run(0.3f);
  EXPECT_EQ(host->sounds.size(), 2u);
}

TEST_F(RadioTest, TheSeededStartNeverStandsAtZero) {
  Make(true);
  // These exact multiples of 36 depend on the seed and on the order in which the dials draw their
  // numbers.
  EXPECT_EQ(Disk(1)->angle, 288);
  EXPECT_EQ(Disk(2)->angle, 144);
  EXPECT_EQ(Disk(3)->angle, 324);
  EXPECT_EQ(game->dials.back()->angle, 324);
  // Three disks and the handle, which comes last; the knob is not among them.
  EXPECT_EQ(game->dials.size(), 4u);
  EXPECT_TRUE(Disk(1)->IsDisabled()) << "clicks go through to the scene's controls";
  EXPECT_FALSE(game->dials.back()->IsDisabled());
  EXPECT_FALSE(board->FindObject("knob")->mark);
}

TEST_F(RadioTest, TheBoardTakesNoInputNoSkipNoHelp) {
  Make();
  // All three already stand on steps, so settling moves nothing and a changed angle could only
  // come from the click or the move.
  SetDisks(36, 72, 108);
  Click(150, 270);
  game->MouseMove(200, 200);
  Settle();
  EXPECT_FLOAT_EQ(Disk(1)->angle, 36);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_EQ(board->FindObjectAt(150, 270, 0, 0), 4) << "the knob under the disk";
}

TEST_F(RadioTest, TheHintNoteShowsOnceTheStoryGaveItUntilSolved) {
  Make();
  Frame();
  EXPECT_TRUE(host->loads.empty());
  host->flags.insert("12_CABIN_ZI_1");
  Frame();
  EXPECT_GT(PixelAt(0, 440).red, 200);
  SetDisks(180, 252, 108);
  // The update has to come before the frame, since it is what finds the combination and so takes
  // the note away.
  Tick();
  Frame();
  EXPECT_LT(PixelAt(0, 440).red, 50);
}
