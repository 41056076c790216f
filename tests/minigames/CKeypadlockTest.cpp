// The chest keypad on boards built in memory: key sequences with and
// without the code known, the message of a locked chest, keys without caps
// and caps past the five keys, the open chest, and the code's note under
// the chest; also in the narrow screen's scene offset.
#include <gtest/gtest.h>

#include <ostream>

#include "framework/FileLayer.h"
#include "minigames/CKeypadlock.h"
#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;
using EngineTest::NoteHost;

namespace {

constexpr int kKeyY = 400;
int KeyX(int digit) { return 400 + 70 * digit; }
const FrameRect kKeyFrame{0, 0, 40, 40};

class ChestKeypadTest : public EngineTest::DrawingTest {
 protected:
  void TearDown() override {
    game.reset();
    board.reset();
    DrawingTest::TearDown();
  }

  // Keys 1 to 5 with their caps, plus the extra keys ("6_key" has no cap,
  // "9_key" has the cap "button_9") and the extra caps named.
  void MakeBoard(bool codeKnown, std::initializer_list<const char*> extraCaps = {}, float offsetX = 0) {
    game.reset();
    board = MakeScene("chest");
    board->selectByRect = true;
    board->offsetX = offsetX;
    EngineTest::AddObject(*board, "static_chest_closed", 683, 400, FrameRect{0, 0, 800, 400});
    for (int digit = 1; digit <= 6; ++digit)
      EngineTest::AddObject(*board, StrFormat("%d_key", digit), KeyX(digit), kKeyY, kKeyFrame);
    EngineTest::AddObject(*board, "9_key", KeyX(9), kKeyY, kKeyFrame);
    // The caps lie over the keys; the clicks go through them to the keys.
    for (int digit = 1; digit <= 5; ++digit) Cap(StrFormat("button_%d", digit), KeyX(digit));
    for (const char* cap : extraCaps) Cap(cap, KeyX(9));
    lid = &EngineTest::AddObject(*board, "lid", 683, 200, kKeyFrame);
    lid->invisible = true;
    // The note is a real picture here, so that where it lands can be seen.
    auto recording = std::make_unique<NoteHost>(renderer);
    host = recording.get();
    host->noteWidth = 40;
    host->noteHeight = 100;
    host->noteColour = 0xFF00FF00u;
    if (codeKnown) host->flags.insert("124FOUND");
    game = std::make_unique<CKeypadlock>(board.get(), std::move(recording));
  }
  void Cap(const std::string& name, int x) {
    EngineTest::AddObject(*board, name, x, kKeyY, kKeyFrame).state |= KelObject::kDisabled;
  }

  void Press(int digit) {
    const int x = KeyX(digit) + static_cast<int>(board->offsetX), y = kKeyY + static_cast<int>(board->offsetY);
    game->MouseMove(x, y);
    game->MouseDown(x, y, 1);
    game->MouseUp(x, y, 1);
  }
  bool Down(int digit) const { return board->FindObject(StrFormat("button_%d", digit))->hidden; }
  std::string DownKeys() const {
    std::string down;
    for (int digit = 1; digit <= 5; ++digit)
      if (Down(digit)) down += static_cast<char>('0' + digit);
    return down;
  }

  std::unique_ptr<KelFile> board;
  NoteHost* host = nullptr;
  KelObject* lid = nullptr;
  std::unique_ptr<CKeypadlock> game;
};

struct KeyCase {
  const char* keys;  // pressed one after another, each with its release
  bool codeKnown;
  const char* downAfter;  // the keys down after each press, '|' between presses
  int solvedAt;           // the press that opens the chest, 0 for none
  bool message;           // "OLDCHEST" shown
};
void PrintTo(const KeyCase& row, std::ostream* out) {
  *out << row.keys << (row.codeKnown ? " with the code" : " without the code");
}

class ChestKeypadSequences : public ChestKeypadTest, public ::testing::WithParamInterface<KeyCase> {};

INSTANTIATE_TEST_SUITE_P(
    Rows, ChestKeypadSequences,
    ::testing::Values(KeyCase{"124", true, "1|12|124", 3, false}, KeyCase{"421", true, "4|24|124", 3, false},
                      KeyCase{"241", true, "2|24|124", 3, false}, KeyCase{"1224", true, "1|12|12|124", 4, false},
                      KeyCase{"123", true, "1|12|", 0, false}, KeyCase{"1253", true, "1|12||", 0, false},
                      KeyCase{"5", true, "", 0, false}, KeyCase{"1", false, "", 0, true},
                      KeyCase{"124", false, "||", 0, true}, KeyCase{"1245", true, "1|12|124|124", 3, false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) {
      return std::string("keys") + info.param.keys + (info.param.codeKnown ? "_code" : "_noCode");
    });

TEST_P(ChestKeypadSequences, OpensOnlyOnOneTwoFourWithTheCode) {
  const KeyCase& row = GetParam();
  MakeBoard(row.codeKnown);
  std::string seen;
  for (const char* key = row.keys; *key; ++key) {
    Press(*key - '0');
    if (key != row.keys) seen += "|";
    seen += DownKeys();
  }
  EXPECT_EQ(seen, row.downAfter);
  EXPECT_EQ(game->IsSolved(), row.solvedAt > 0);
  EXPECT_EQ(host->Count(host->actions, "SOLVED"), row.solvedAt > 0 ? 1 : 0);
  EXPECT_EQ(host->blackBar, row.message ? "OLDCHEST" : "");
  // Every press of a key sounds until the chest opens; every release that
  // leaves no key down sprang them back.
  const size_t presses = std::string(row.keys).size();
  const int pushes = static_cast<int>(row.solvedAt > 0 ? row.solvedAt : presses);
  int pops = 0;
  std::string entry;
  for (const char* c = row.downAfter;; ++c) {
    if (*c == '|' || *c == '\0') {
      pops += entry.empty();
      entry.clear();
      if (*c == '\0') break;
    } else {
      entry += *c;
    }
  }
  EXPECT_EQ(host->Count(host->sounds, "BTN_PUSH"), pushes);
  EXPECT_EQ(host->Count(host->sounds, "BTN_POP"), pops);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

}  // namespace

TEST_F(ChestKeypadTest, TheOpenedChestHidesWhatIsInvisibleAndTakesNoMoreKeys) {
  MakeBoard(true);
  Press(1);
  Press(2);
  EXPECT_FALSE(lid->hidden);
  Press(4);
  EXPECT_TRUE(lid->hidden);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  Press(3);
  EXPECT_EQ(DownKeys(), "124");
  EXPECT_EQ(host->Count(host->sounds, "BTN_POP"), 0);
  EXPECT_EQ(host->actions.size(), 1u);
}

// A key with no cap cannot go down; caps named past the five keys are no
// keys: neither changes what 1, 2 and 4 do.
TEST_F(ChestKeypadTest, KeysWithoutCapsAndCapsPastTheFiveKeysChangeNothing) {
  MakeBoard(true, {"button_", "button_9"});
  board->FindObject("button_")->hidden = true;
  Press(6);
  EXPECT_TRUE(host->sounds.empty());
  Press(9);
  EXPECT_TRUE(board->FindObject("button_9")->hidden);
  EXPECT_EQ(host->Count(host->sounds, "BTN_POP"), 0) << "key 9 is no wrong key";
  Press(1);
  Press(2);
  Press(4);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->Count(host->actions, "SOLVED"), 1);
}

TEST_F(ChestKeypadTest, ObjectsThatAreNoKeysDoNothing) {
  MakeBoard(true);
  game->MouseDown(683, 250, 1);  // the chest itself
  game->MouseUp(683, 250, 1);
  game->MouseDown(20, 20, 1);  // nothing at all
  game->MouseUp(20, 20, 1);
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_EQ(DownKeys(), "");
}

TEST_F(ChestKeypadTest, AnOpenChestIgnoresTheKeys) {
  MakeBoard(false);
  board->FindObject("static_chest_closed")->hidden = true;
  Press(1);
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_EQ(DownKeys(), "");
  EXPECT_EQ(host->blackBar, "");
}

TEST_F(ChestKeypadTest, InTheNarrowScreenKeysAreHitWhereTheyAreDrawn) {
  MakeBoard(true, {}, -171);
  game->MouseDown(KeyX(1), kKeyY, 1);  // where key 1 would be without the offset
  EXPECT_EQ(DownKeys(), "");
  Press(1);
  Press(2);
  Press(4);
  EXPECT_EQ(host->Count(host->actions, "SOLVED"), 1);
}

// The note is shown once the code is known, while the chest is closed and
// locked: centred 20 pixels right of the scene's left edge, 480 below its top.
TEST_F(ChestKeypadTest, TheNoteShowsUnderTheChestOnceTheCodeIsKnown) {
  auto overlay = [this]() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    game->DrawOverlay(*g);
    g->EndFrame();
  };
  MakeBoard(false);
  host->pictures.insert("Data/pics/124");
  overlay();
  EXPECT_TRUE(host->loads.empty()) << "not looked for before the code is known";
  host->flags.insert("124FOUND");
  overlay();
  EXPECT_EQ(host->loads, std::vector<std::string>{"Data/pics/124"});
  EXPECT_EQ(PixelAt(5, 435).green, 255);  // from (0, 430) to (40, 530)
  EXPECT_EQ(PixelAt(39, 529).green, 255);
  EXPECT_EQ(PixelAt(41, 480).green, 0);
  EXPECT_EQ(PixelAt(20, 428).green, 0);
  overlay();
  EXPECT_EQ(host->loads.size(), 1u) << "loaded once and kept";
  Press(1);
  Press(2);
  Press(4);
  overlay();
  EXPECT_EQ(PixelAt(5, 435).green, 0) << "gone once the chest is open";
}

TEST_F(ChestKeypadTest, AMissingNoteIsReportedOnceAndDrawsNothing) {
  MakeBoard(true);
  EngineTest::ExpectLog log;
  game->DrawOverlay(*g);
  game->DrawOverlay(*g);
  EXPECT_EQ(log.Messages().size(), 1u);
  EXPECT_TRUE(log.Contains("pics/124"));
}
