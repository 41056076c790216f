// The fire box and the animal box: the eagle's presence, not its showing,
// picks the instructions; a skip solves the board once and ends skipping.
#include <gtest/gtest.h>

#include <ostream>

#include "minigames/CFireBox.h"
#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"

using namespace Engine;
using EngineTest::RecordingHost;

namespace {

struct BoxRow {
  bool eagle, eagleShown;
  // Read only when eagle is true, so three rows cover every distinct board.
  const char* help;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in BoxRow's namespace;
// otherwise a failing row prints as raw bytes.
void PrintTo(const BoxRow& row, std::ostream* out) {
  *out << (row.eagle ? (row.eagleShown ? "eagle shown" : "eagle hidden") : "no eagle");
}

class FireBoxTest : public EngineTest::DrawingTest, public ::testing::WithParamInterface<BoxRow> {
 protected:
  void TearDown() override {
    // Members are destroyed only after TearDown, so without this reset the board would outlive
    // what the base fixture releases.
    board.reset();
    DrawingTest::TearDown();
  }
  std::unique_ptr<KelFile> board;
};

}  // namespace

TEST_P(FireBoxTest, TheEagleTellsTheBoxesApartAndASkipSolvesItOnce) {
  const BoxRow& row = GetParam();
  board = MakeScene("box");
  EngineTest::AddObject(*board, "lid", 300, 300, FrameRect{0, 0, 10, 10});
  if (row.eagle) {
    KelObject& eagle = EngineTest::AddObject(*board, "eagle", 400, 300, FrameRect{0, 0, 10, 10});
    // The hidden eagle stays on the board, so the third row still expects the animal text.
    if (!row.eagleShown) eagle.Hide(false);
  }
  auto recording = std::make_unique<RecordingHost>();
  // Taken before the move below empties the pointer; the reference stays valid only while the host
  // lives.
  RecordingHost& host = *recording;
  // Both texts are set in every row, so a wrong choice shows up as the other box's text.
  host.strings["FIREBOX_INSTRUCTIONS"] = "Light the fire.";
  host.strings["ANIMALBOX_INSTRUCTIONS"] = "Set the animals free.";
  CFireBox box(board.get(), std::move(recording));
  EXPECT_EQ(box.GetHelpText(), row.help);
  EXPECT_TRUE(box.CanSkip());
  EXPECT_FALSE(box.Skip()) << "the screen manager runs SOLVED and SKIP";
  EXPECT_FALSE(box.CanSkip());
  EXPECT_EQ(box.GetHelpText(), "");
  EXPECT_TRUE(box.Skip()) << "nothing runs a second time";
  EXPECT_TRUE(host.actions.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, FireBoxTest,
                         ::testing::Values(BoxRow{false, false, "Light the fire."},
                                           BoxRow{true, true, "Set the animals free."},
                                           BoxRow{true, false, "Set the animals free."}));
