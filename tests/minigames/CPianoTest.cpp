// The piano's melody: four parts repeated right, then the whole twelve-note
// melody and SOLVED; a wrong key answered two seconds later with a restart
// at five notes; a skip in that wait, which must not cut the melody short;
// keys ignored while the piano plays; the wind rose that hides the piano.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/CPiano.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kKeyY = 300;
int KeyX(int key) { return 200 + 50 * key; }  // key 0 to 7

class PianoTest : public EngineTest::PieceBoardTest<CPiano> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    SetAtlas(64, 64);
    board->offsetX = -171;
    for (int key = 0; key < 8; ++key) Add(StrFormat("%d", key + 1), KeyX(key), kKeyY, FrameRect{0, 0, 40, 100});
    Add("Wind_Rose", 700, 100, FrameRect{0, 0, 20, 20});
    host->strings["PIANO_PUZZLE"] = "Play the melody back.";
    Make();
  }
  void PressKey(int key) { Click(KeyX(key) - 171, kKeyY); }
  // The keys the piano played while it replayed, as numbers 1 to 8.
  std::string Replayed() {
    const size_t before = host->sounds.size();
    for (int frame = 0; frame < 2000 && game->replaying; ++frame) Tick();
    EXPECT_FALSE(game->replaying);
    std::string keys;
    for (size_t i = before; i < host->sounds.size(); ++i)
      if (host->sounds[i].rfind("piano_", 0) == 0) keys += host->sounds[i].substr(6);
    return keys;
  }
  void PlayNotes(int count) {
    for (int note = 0; note < count; ++note) PressKey(CPiano::MelodyKey(note));
  }
};

const char* const kWholeMelody = "744755567677";

}  // namespace

TEST_F(PianoTest, FourRightPartsThenTheWholeMelodyAndSolved) {
  EXPECT_TRUE(game->replaying);
  // The first note comes 1.33 seconds after the start.
  Run(1.3f);
  EXPECT_TRUE(host->sounds.empty());
  Run(0.1f);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"piano_7"});
  EXPECT_TRUE(game->keys[6]->invisible) << "the played key is shown pressed";
  Run(0.45f);  // 0.2 at half speed, as every piano timer
  EXPECT_FALSE(game->keys[6]->invisible);
  EXPECT_EQ("7" + Replayed(), "74475");
  for (int notes = 5; notes <= 8; ++notes) {
    SCOPED_TRACE(notes);
    PlayNotes(notes);
    EXPECT_TRUE(game->replaying);
    const std::string next = Replayed();
    if (notes < 8) {
      EXPECT_EQ(next, std::string(kWholeMelody).substr(0, size_t(notes) + 1));
      EXPECT_TRUE(host->actions.empty());
    } else {
      EXPECT_EQ(next, kWholeMelody);
    }
  }
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_TRUE(game->IsSolved());
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  const size_t sounds = host->sounds.size();
  PressKey(6);
  Run(3);
  EXPECT_EQ(host->sounds.size(), sounds) << "the keys are closed";
  EXPECT_EQ(host->actions.size(), 1u);
}

TEST_F(PianoTest, KeysAreIgnoredWhileThePianoPlays) {
  Run(1.4f);
  const size_t sounds = host->sounds.size();
  PressKey(0);
  EXPECT_EQ(host->sounds.size(), sounds);
  EXPECT_EQ(game->wrongTimer, 0);
}

TEST_F(PianoTest, AWrongKeyRestartsAtFiveNotesTwoSecondsLater) {
  Replayed();
  PlayNotes(2);
  PressKey(0);  // the third note is key 4, not 1
  EXPECT_EQ(host->sounds.back(), "piano_1");
  PlayNotes(1);  // still open during the wait
  Run(1.9f);
  EXPECT_EQ(host->blackBar, "");
  Run(0.2f);
  EXPECT_EQ(host->blackBar, "WRONG");
  EXPECT_EQ(host->sounds.back(), "piano_wrong");
  EXPECT_EQ(game->partLength, CPiano::kFirstPart);
  EXPECT_EQ(Replayed(), "74475");
  EXPECT_TRUE(host->actions.empty());
}

// Skipped while a wrong key's timer runs: the whole melody still plays to
// its end, then SOLVED once and SKIP.
TEST_F(PianoTest, ASkipDuringTheWrongWaitPlaysTheWholeMelody) {
  Replayed();
  PressKey(0);
  Run(0.5f);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_TRUE(game->Skip()) << "the board reports itself";
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_TRUE(host->actions.empty());
  EXPECT_EQ(Replayed(), kWholeMelody);
  EXPECT_EQ(host->actions, (std::vector<std::string>{"SOLVED", "SKIP"}));
  EXPECT_EQ(host->blackBar, "");
  Run(3);
  EXPECT_EQ(host->actions.size(), 2u);
  EXPECT_TRUE(game->Skip());
}

TEST_F(PianoTest, WithoutTheWindRoseThePianoIsNotThere) {
  EXPECT_EQ(game->GetHelpText(), "Play the melody back.");
  board->FindObject("wind_rose")->hidden = true;
  Run(3);
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}
