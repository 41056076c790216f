// PUZZLE and the mini-game factory: words in any case, unknown words, the
// "empty" placeholder, global items, empty boards, the fixed seed around
// construction, and the game's host of a mini-game.
#include <gtest/gtest.h>

#include <ostream>

#include "framework/Random.h"
#include "minigames/CSokoban.h"
#include "minigames/PlayerMiniGameHost.h"
#include "scene/PuzzleFactory.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PlayerTestSupport.h"

using namespace Engine;
using EngineTest::PlayerTest;

namespace {

struct WordCase {
  const char* word;
  int kind;  // -1: no mini-game
};
void PrintTo(const WordCase& row, std::ostream* out) { *out << "PUZZLE=" << row.word; }

class PuzzleWordTable : public PlayerTest, public ::testing::WithParamInterface<WordCase> {};

}  // namespace

TEST_P(PuzzleWordTable, MakesTheClassOfTheWord) {
  const WordCase& row = GetParam();
  int board = AddScreen("board", {"anything"});
  for (const std::string& name : EngineTest::SokobanObjectNames()) AddObject(*SceneOf(board), name);
  Player::Item& init = AddItem(board, "INIT");
  {
    EngineTest::ExpectLog log;
    Run(std::string("PUZZLE=") + row.word, &init, board);
    EXPECT_EQ(log.Contains("no mini-game"), row.kind < 0);
  }
  CEventListener* made = Screens().screens.At(board)->puzzle.get();
  if (row.kind < 0) {
    EXPECT_EQ(made, nullptr);
    return;
  }
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->kind, row.kind);
  EXPECT_EQ(made->name, row.word);  // as written
  EXPECT_EQ(made->scene, SceneOf(board));
  EXPECT_EQ(dynamic_cast<CSokoban*>(made) != nullptr, row.kind == CSokoban::kKind);
}

// Words are compared whole and ignoring case; the classes this build does not
// have yet answer as unknown words do.
INSTANTIATE_TEST_SUITE_P(Rows, PuzzleWordTable,
                         ::testing::Values(WordCase{"sokoban", 1005}, WordCase{"SoKoBaN", 1005},
                                           WordCase{"SOKOBAN", 1005}, WordCase{"empty", 0}, WordCase{"EMPTY", 0},
                                           WordCase{"soko", -1}, WordCase{"sokoban1", -1}, WordCase{"", -1},
                                           WordCase{"nothing", -1}, WordCase{"BookSwap", -1}, WordCase{"safe1", -1},
                                           WordCase{"lock2", -1}));

TEST_F(PlayerTest, AnUnknownWordLeavesTheScreenFreeForALaterPuzzle) {
  int board = AddScreen("board", {"anything"});
  for (const std::string& name : EngineTest::SokobanObjectNames()) AddObject(*SceneOf(board), name);
  Player::Item& init = AddItem(board, "INIT");
  {
    EngineTest::ExpectLog log;
    Run("PUZZLE=sokobann", &init, board);
  }
  EXPECT_EQ(Screens().screens.At(board)->puzzle, nullptr);
  Run("PUZZLE=sokoban", &init, board);
  ASSERT_NE(Screens().screens.At(board)->puzzle, nullptr);
  EXPECT_EQ(Screens().screens.At(board)->puzzle->kind, 1005);
}

TEST_F(PlayerTest, EmptyHoldsTheSlotAgainstLaterPuzzles) {
  int board = AddScreen("board", {"anything"});
  for (const std::string& name : EngineTest::SokobanObjectNames()) AddObject(*SceneOf(board), name);
  Player::Item& init = AddItem(board, "INIT");
  Run("PUZZLE=empty", &init, board);
  CEventListener* placeholder = Screens().screens.At(board)->puzzle.get();
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->kind, 0);
  EXPECT_FALSE(placeholder->CanSkip());
  SeedRand(8);
  Run("PUZZLE=sokoban", &init, board);
  EXPECT_EQ(Screens().screens.At(board)->puzzle.get(), placeholder);
  const int next = Rand();
  SeedRand(8);
  EXPECT_EQ(next, Rand()) << "a PUZZLE that makes nothing draws no value";
}

TEST_F(PlayerTest, AGlobalItemMakesNoPuzzle) {
  int board = AddScreen("board", {"anything"});
  Player::Item& key = AddItem(-1, "KEY");
  SeedRand(8);
  Run("PUZZLE=empty", &key, -1);
  EXPECT_EQ(Screens().screens.At(board)->puzzle, nullptr);
  const int next = Rand();
  SeedRand(8);
  EXPECT_EQ(next, Rand());
  Run("PUZZLE=empty", nullptr, board);  // no item at all
  EXPECT_EQ(Screens().screens.At(board)->puzzle, nullptr);
}

// A scene that did not load is the empty "null" scene; a board without
// objects gets no mini-game (nothing to bind, nothing to pick at random).
TEST_F(PlayerTest, ABoardWithoutObjectsGetsNoMiniGame) {
  int bare = AddScreen("bare", {});
  Player::Item& init = AddItem(bare, "INIT");
  {
    EngineTest::ExpectLog log;
    Run("PUZZLE=sokoban", &init, bare);
    EXPECT_TRUE(log.Contains("no objects"));
  }
  EXPECT_EQ(Screens().screens.At(bare)->puzzle, nullptr);
  {
    EngineTest::ExpectLog log;
    EXPECT_EQ(CreatePuzzle("sokoban", app->GetNullScene(), player.get()), nullptr);
    EXPECT_EQ(CreatePuzzle("sokoban", nullptr, player.get()), nullptr);
    EXPECT_EQ(log.Messages().size(), 2u);
  }
  // The placeholder needs no objects.
  Run("PUZZLE=empty", &init, bare);
  ASSERT_NE(Screens().screens.At(bare)->puzzle, nullptr);
}

namespace {
// Three values drawn inside the construction, as a puzzle's random start would.
std::vector<int> SeededDraws() {
  std::vector<int> seen;
  ConstructWithPuzzleSeed([&seen]() -> std::unique_ptr<CEventListener> {
    for (int i = 0; i < 3; ++i) seen.push_back(Rand());
    return nullptr;
  });
  return seen;
}
}  // namespace

TEST(PuzzleSeed, StartLayoutsRepeatWhateverCameBefore) {
  SeedRand(101);
  const std::vector<int> expected = {Rand(), Rand(), Rand()};
  for (int earlier : {0, 1, 5, 40}) {
    SCOPED_TRACE(earlier);
    SeedRand(1);
    for (int i = 0; i < earlier; ++i) Rand();
    // The value the construction takes is the one the game's sequence had
    // next; afterwards the sequence goes on from it.
    SeedRand(1);
    for (int i = 0; i < earlier; ++i) Rand();
    const int taken = Rand();
    SeedRand(static_cast<uint32_t>(taken));
    const int after = Rand();

    SeedRand(1);
    for (int i = 0; i < earlier; ++i) Rand();
    EXPECT_EQ(SeededDraws(), expected);
    EXPECT_EQ(Rand(), after);
  }
}

TEST_F(PlayerTest, AnUnknownWordUsesUpItsRandomValue) {
  int board = AddScreen("board", {"anything"});
  Player::Item& init = AddItem(board, "INIT");
  SeedRand(5);
  const int taken = Rand();
  SeedRand(static_cast<uint32_t>(taken));
  const int expected = Rand();
  SeedRand(5);
  {
    EngineTest::ExpectLog log;
    Run("PUZZLE=nosuchgame", &init, board);
  }
  EXPECT_EQ(Rand(), expected);
}

TEST_F(PlayerTest, TheGamesHostActsForTheBoardsOwnScreen) {
  int board = AddScreen("board", {"anything"});
  int hall = AddScreen("hall", {});
  Player::Item& boardInit = AddItem(board, "INIT");
  AddAction(boardInit, "SOLVED", "SET=BOARD_SOLVED");
  Player::Item& hallInit = AddItem(hall, "INIT");
  AddAction(hallInit, "SOLVED", "SET=HALL_SOLVED");
  Player::Item& global = AddItem(-1, "INIT");
  AddAction(global, "WRONG", "SET=GLOBAL_WRONG");
  Screens().ChangeScreen(hall);

  PlayerMiniGameHost host(player.get(), SceneOf(board));
  EXPECT_TRUE(host.RunInitAction("solved"));
  EXPECT_TRUE(HasFlag("BOARD_SOLVED"));
  EXPECT_FALSE(HasFlag("HALL_SOLVED"));
  EXPECT_FALSE(host.RunInitAction("WRONG"));  // never the global INIT item
  EXPECT_FALSE(HasFlag("GLOBAL_WRONG"));

  EXPECT_FALSE(host.IsFlagSet("LEVER_PULLED"));
  host.SetFlag("LEVER_PULLED");
  EXPECT_TRUE(host.IsFlagSet("LEVER_PULLED"));
  EXPECT_TRUE(HasFlag("LEVER_PULLED"));
  host.ClearFlag("LEVER_PULLED");
  EXPECT_FALSE(HasFlag("LEVER_PULLED"));

  app->SetString("BOARD_INSTRUCTIONS", "Turn the wheels.");
  EXPECT_EQ(host.GetString("BOARD_INSTRUCTIONS"), "Turn the wheels.");
  host.SetBlackBarText("BOARD_LOCKED");
  EXPECT_EQ(app->GetString("BLACKBARTEXT"), "BOARD_LOCKED");
  EXPECT_FALSE(host.IsInputLocked());
  Screens().inputLocked = true;
  EXPECT_TRUE(host.IsInputLocked());

  // A board that is no screen's acts for the current screen.
  KelFile loose(app.get(), "loose", false);
  PlayerMiniGameHost looseHost(player.get(), &loose);
  EXPECT_TRUE(looseHost.RunInitAction("SOLVED"));
  EXPECT_TRUE(HasFlag("HALL_SOLVED"));

  PlayerMiniGameHost without(nullptr, nullptr);
  EXPECT_FALSE(without.RunInitAction("SOLVED"));
  EXPECT_FALSE(without.IsFlagSet("LEVER_PULLED"));
}
