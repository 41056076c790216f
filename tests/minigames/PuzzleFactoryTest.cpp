// PUZZLE and the mini-game factory: words in any case, unknown words, the
// "empty" placeholder, global items, empty boards, the fixed seed around
// construction, and the game's host of a mini-game.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>

#include "app/MainMenu.h"
#include "framework/Random.h"
#include "minigames/PlayerMiniGameHost.h"
#include "scene/PuzzleFactory.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PlayerTestSupport.h"

using namespace Engine;
using EngineTest::PlayerTest;

namespace {

// The board a built class is made on in the word table: the objects it binds
// (so that nothing is logged), the script flags it waits for.
struct PuzzleBoard {
  std::vector<std::string> objects;
  std::vector<std::string> flags;
  std::vector<std::string> hidden = {};  // objects hidden before PUZZLE runs
};

PuzzleBoard SokobanBoard() { return {EngineTest::SokobanObjectNames(), {}}; }
PuzzleBoard KeypadlockBoard() { return {{"Static_Chest_Closed"}, {}}; }
PuzzleBoard LeverBoxBoard() {
  return {{"HANDLER0", "HANDLER90", "HANDLER180", "HANDLER270", "LEVER", "LEVER_ACTIVE", "Lamp_1_Glow", "Lamp_2_Glow",
           "Lamp_3_Glow", "TARGET_LEVER"},
          {}};
}
PuzzleBoard LeverBox1Board() { return {{"LEVER_RED", "LEVER_GREEN", "LEVER_BLUE", "LEVER_YELLOW"}, {}}; }
PuzzleBoard Lock1Board() { return {{"BULLET", "SMALL_0", "BIG_0", "OK"}, {}}; }
PuzzleBoard Lock2Board() { return {{"BULLET", "SMALL_0", "BIG_0", "BIG_270", "OK"}, {}}; }
PuzzleBoard MazeBoard() {
  std::vector<std::string> names = {"MAP", "FRONT", "BUSH_1", "SMOKE", "OK"};
  for (int frame = 0; frame < 3; ++frame)
    for (int facing = 0; facing < 4; ++facing) names.push_back(StrFormat("WALK%d_%d", frame, facing));
  return {names, {}};
}
PuzzleBoard ArcSwapBoard() { return {EngineTest::ArcSwapObjectNames(), {}}; }
PuzzleBoard BarnDoorBoard() { return {{"BLOCK_1", "BLOCK_2", "OK", "OK_HIGHLIGHT", "OK_PRESSED"}, {}}; }
PuzzleBoard BombBoard() { return {EngineTest::BombObjectNames(), {"BOMB_PASS"}}; }
PuzzleBoard BookSwapBoard() { return {{"1", "2", "3", "4", "5"}, {}}; }
// The bricks wait for the spring: without it the board cannot be skipped.
PuzzleBoard BricksBoard() { return {{"BLOCK_1", "_BLOCK_1", "BLOCK_2"}, {}}; }
PuzzleBoard Bricks1Board() { return {{"BLOCK_1", "BLOCK_1_HOLE", "Krishka"}, {}, {"Krishka"}}; }
PuzzleBoard BugBoard() { return {EngineTest::BugObjectNames(), {}}; }
// The lock's door is left out: without one the lock is open to play.
PuzzleBoard ELockBoard() { return {{"1", "2", "3", "4", "5", "6"}, {}}; }
PuzzleBoard DiskJigsawBoard() { return {{"RING_1", "RING_2"}, {}}; }
PuzzleBoard DiskJigsaw1Board() { return {{"RING_1", "RING_2", "RING_3", "SEPARATOR", "1_A", "2_A", "3_A"}, {}}; }
PuzzleBoard FireBoxBoard() { return {{"BOX"}, {}}; }
PuzzleBoard ScalesBoard() {
  PuzzleBoard board{{"LEFT", "RIGHT", "BAR", "SCALES_LOW", "SCALES_UP", "TARGET_MAGNET"}, {}};
  for (int n = 1; n <= 5; ++n) {
    board.objects.push_back(StrFormat("S%d", n));
    board.objects.push_back(StrFormat("T%d", n));
  }
  return board;
}
PuzzleBoard VirusBoard() { return {{"VIDEO_VIRUS_3", "VIDEO_BACILA", "SELECTION"}, {}}; }
PuzzleBoard SwapWiresBoard() {
  PuzzleBoard board{{"HANDLE_RIGHT", "HANDLE_LEFT", "MAP", "MAP_EMPTY", "EFFECT_GLOW"}, {}};
  for (int n = 1; n <= 19; ++n) board.objects.push_back(StrFormat("P%d", n));
  return board;
}
PuzzleBoard TokenBoxBoard() {
  PuzzleBoard board{{"TARGET_TOKEN", "LOCK_1", "LOCK_2", "LOCK_3", "LOCK_4"}, {}};
  for (int n = 1; n <= 5; ++n) board.objects.push_back(StrFormat("T%d", n));
  return board;
}
PuzzleBoard WheelBoard() { return {{"PBIG", "PSMALL", "CENTRAL_PART", "R", "STATIC_1"}, {}}; }
PuzzleBoard EscapeBoard() {
  PuzzleBoard board{{"TILE", "SHADOW"}, {}};
  for (int d = 0; d < 6; ++d)
    for (int f = 0; f < 7; ++f) board.objects.push_back(StrFormat("MOUSE_%d_%d", d, f));
  return board;
}
PuzzleBoard ChainBoard() { return {{"KEY_TOP", "KEY_BOTTOM"}, {}}; }
PuzzleBoard ChainMoveBoard() { return {{"CHAIN"}, {}}; }
PuzzleBoard CoinBoxBoard() { return {{"path", "coin"}, {}}; }
PuzzleBoard FishOpenBoard() { return {{"path", "knob"}, {}}; }
PuzzleBoard ColorSpidersBoard() {
  PuzzleBoard board;
  for (int place = 0; place < 8; ++place) {
    if (place > 0) board.objects.push_back(StrFormat("S%d", place));
    board.objects.push_back(StrFormat("F%d", place));
    board.objects.push_back(StrFormat("B%d", place));
  }
  return board;
}
PuzzleBoard ColorSwapBoard() {
  PuzzleBoard board{{"GLASS"}, {}};
  for (int pane = 1; pane <= 18; ++pane) board.objects.push_back(StrFormat("%d", pane));
  return board;
}
PuzzleBoard ComputerBoard() {
  PuzzleBoard board{{"R", "E", "N1", "N2", "N3", "BADGE", "CURSOR", "AG", "AD", "NO_PANEL", "TARGET_PATTERN", "OFF"},
                    {}};
  for (int digit = 0; digit < 10; ++digit) {
    board.objects.push_back(StrFormat("D%d", digit));
    board.objects.push_back(StrFormat("%d", digit));
  }
  return board;
}

// The flower dials, the fuse box, the gear train, the two-sided sorting and
// the fish pairs: every object each one binds.
PuzzleBoard FlowersBoard() {
  PuzzleBoard board{{"POT"}, {}};
  for (int n = 1; n <= 10; ++n) board.objects.push_back(StrFormat("FLOWER_%d", n));
  return board;
}
PuzzleBoard FusesBoard() {
  PuzzleBoard board{{"CURSOR_FUSE"}, {}};
  for (int row = 1; row <= 4; ++row)
    for (int column = 1; column <= 4; ++column) board.objects.push_back(StrFormat("STATIC_%d_%d", row, column));
  for (int column = 1; column <= 4; ++column) board.objects.push_back(StrFormat("Lamp_1_%d", column));
  return board;
}
PuzzleBoard GearsBoard() {
  PuzzleBoard board{{"GEAR_RED", "GEAR_GREEN", "STATIC", "PANEL", "MESSAGE_PART"}, {}};
  for (int n = 1; n <= 17; ++n)
    if (n != 13) board.objects.push_back(StrFormat("ROD_%d", n));
  for (int n = 1; n <= 3; ++n) board.objects.push_back(StrFormat("GEAR_BIG_%d", n));
  for (int n = 1; n <= 4; ++n) board.objects.push_back(StrFormat("GEAR_SMALL_%d", n));
  return board;
}
PuzzleBoard GooBoard() {
  PuzzleBoard board;
  for (int n = 1; n <= 12; ++n) {
    board.objects.push_back(StrFormat("F%d", n));
    board.objects.push_back(StrFormat("STATIC_T%d", n));
  }
  return board;
}
PuzzleBoard HooksPairBoard() {
  PuzzleBoard board;
  for (int n = 1; n <= 9; ++n)
    for (int member = 1; member <= 2; ++member) board.objects.push_back(StrFormat("fish_%d_%d", n, member));
  return board;
}
// The tokens take clicks once the cover "No_Circle" is hidden.
PuzzleBoard TokenSwapBoard() {
  PuzzleBoard board{{"No_Circle"}, {}, {"No_Circle"}};
  for (int n = 1; n <= 8; ++n) board.objects.push_back(StrFormat("%d", n));
  return board;
}
PuzzleBoard TokenSwap1Board() { return {{"Item_1", "Item_2", "Item_3", "Item_4", "Item_5", "SELECTION"}, {}}; }
PuzzleBoard TokenSwap2Board() {
  PuzzleBoard board;
  for (int n = 1; n <= 11; ++n) board.objects.push_back(StrFormat("%d", n));
  return board;
}
// The missing tile "2" is hidden: shown, the board would lay itself out.
PuzzleBoard TilesBoard() {
  PuzzleBoard board{{}, {}, {"2"}};
  for (int n = 1; n <= 12; ++n) board.objects.push_back(StrFormat("%d", n));
  return board;
}
PuzzleBoard ValvesBoard() {
  PuzzleBoard board;
  for (int n = 1; n <= 7; ++n)
    for (const char* format : {"v%d", "VALVE_%d", "I_%d", "PG_%d", "PG_%d_S"})
      board.objects.push_back(StrFormat(format, n));
  return board;
}
PuzzleBoard SafeBoard() { return {{"1_up", "1_down", "6_up", "6_down"}, {}}; }
PuzzleBoard Safe1Board() { return {{"DOOR_CLOSED", "button_1_1", "button_5_0"}, {}}; }
// Without MIRRORSIGNS the board takes no flips and cannot be skipped.
PuzzleBoard SwitchBoard() {
  PuzzleBoard board;
  for (int n = 1; n <= 12; ++n)
    for (const char* format : {"%d_1", "%d_2", "%d_3"}) board.objects.push_back(StrFormat(format, n));
  return board;
}
PuzzleBoard SuitcaseBoard() {
  PuzzleBoard board{{"DIAL_BLUR"}, {}};
  for (int n = 0; n <= 7; ++n) board.objects.push_back(StrFormat("DIAL_%d", n));
  return board;
}
// Wing F: each board holds the objects its class binds; none waits for a
// flag but the plates, which wait for the curtain.
PuzzleBoard Numbered(const std::string& format, int count, std::vector<std::string> more) {
  for (int n = 1; n <= count; ++n) more.push_back(StrFormat(format.c_str(), n));
  return {more, {}};
}
PuzzleBoard RingBoard() { return Numbered("RING_%d", 3, {}); }
PuzzleBoard OnOffLockBoard() { return Numbered("BUTTON_%d", 9, {"Chain"}); }
PuzzleBoard PicklockBoard() { return Numbered("BAR%d", 5, {"picklock"}); }
PuzzleBoard RadioBoard() { return Numbered("DISK_%d", 3, {"HANDLE"}); }
PuzzleBoard PianoBoard() { return Numbered("%d", 8, {"Wind_Rose"}); }
PuzzleBoard MechanismFXBoard() { return {{"SKELETON_HAND_FIRE", "SKELETON_HAND_FIRE_FX"}, {}}; }
PuzzleBoard PictureTurnBoard() { return Numbered("PIC_%d", 3, {}); }
PuzzleBoard NetBoard() { return Numbered("ROPE_%d", 2, {}); }
PuzzleBoard PressureBoard() {
  PuzzleBoard board = Numbered("WHEEL_%d", 4, {"FLOATER"});
  for (int n = 1; n <= 4; ++n) board.objects.push_back(StrFormat("ARROW_%d", n));
  return board;
}
PuzzleBoard PlatesBoard() { return {{"PLATE_GREEN", "PLATE_RED", "PLATE_BLUE", "CLOTH", "STATIC_2"}, {}}; }
PuzzleBoard MonkeysBoard() { return {{"B_1_2"}, {}}; }

PuzzleBoard StoneSwapBoard() { return {{"GEAR", "PIN", "ORANGE", "GREEN", "BLUE"}, {}}; }
PuzzleBoard StonesPairBoard() {
  PuzzleBoard board{{"NORASP"}, {}};
  for (int pair = 1; pair <= 17; ++pair) {
    board.objects.push_back(StrFormat("Stone_%d_1", pair));
    board.objects.push_back(StrFormat("Stone_%d_2", pair));
  }
  return board;
}
PuzzleBoard SpiderBoard() {
  PuzzleBoard board;
  for (int leg = 1; leg <= 8; ++leg) board.objects.push_back(StrFormat("LEG_%d", leg));
  return board;
}
PuzzleBoard TelescopeBoard() { return {{"UU", "UP", "DU", "DP", "RU", "RP", "LU", "LP", "WALL"}, {}}; }
PuzzleBoard TVPanelBoard() { return {{"DIAL_1", "DIAL_2", "DIAL_3", "CLOSED"}, {"TVSIGNS"}}; }
// The dragging boards bind nothing: any object of theirs may be taken.
PuzzleBoard TrashBoard() { return {{"CAN"}, {}}; }
PuzzleBoard Trash1Board() { return {{"CIRCLE_3", "LOG", "CAN"}, {}}; }
// Without the tag the weights can be skipped.
PuzzleBoard WeightsBoard() { return {{"14", "23", "28", "31", "T14"}, {}, {"T14"}}; }
// The tubes wait for the virus: without it they cannot be skipped.
PuzzleBoard TubesBoard() { return {{"TUBE"}, {}}; }
PuzzleBoard VScrollBoard() { return {{"SCROLL"}, {}}; }
PuzzleBoard SparkBoard() { return {{"STATIC_FuseBoxe_Closed"}, {}}; }

// Every word of PUZZLE: the kind its class gives itself, whether this build
// has the class, and whether a new board can be skipped at once. A word whose
// class is not built yet answers as an unknown word does.
struct PuzzleRow {
  const char* word;
  int kind;
  bool built;
  bool canSkipAtStart;
  PuzzleBoard (*board)();  // for a built class
};
void PrintTo(const PuzzleRow& row, std::ostream* out) { *out << "PUZZLE=" << row.word; }

const PuzzleRow kPuzzleRows[] = {
    {"bug", 1000, true, true, BugBoard},
    {"tubes", 1000, true, false, TubesBoard},
    {"safe", 1001, true, false, SafeBoard},
    {"safe1", 1002, true, false, Safe1Board},
    {"lock1", 1004, true, true, Lock1Board},
    {"lock2", 1004, true, true, Lock2Board},
    {"sokoban", 1005, true, true, SokobanBoard},
    {"maze", 1006, true, true, MazeBoard},
    {"gears", 1007, true, false, GearsBoard},
    {"flowers", 1008, true, true, FlowersBoard},
    {"barndoor", 1010, true, true, BarnDoorBoard},
    {"ring", 1011, true, true, RingBoard},
    {"suitcase", 1001, true, true, SuitcaseBoard},
    {"tvpanel", 1201, true, false, TVPanelBoard},
    {"keypadlock", 1001, true, false, KeypadlockBoard},
    {"onofflock", 1001, true, true, OnOffLockBoard},
    {"bomb", 1001, true, false, BombBoard},
    {"switch", 1001, true, false, SwitchBoard},
    {"valves", 1001, true, true, ValvesBoard},
    {"fuses", 1001, true, false, FusesBoard},
    {"02_corridor_spark", 1001, true, false, SparkBoard},
    {"picklock", 1001, true, true, PicklockBoard},
    {"elock", 1001, true, true, ELockBoard},
    {"scales", 1001, true, false, ScalesBoard},
    {"colorswap", 1001, true, true, ColorSwapBoard},
    {"colorspiders", 1001, true, true, ColorSpidersBoard},
    {"tiles", 1001, true, true, TilesBoard},
    {"diskjigsaw", 1001, true, true, DiskJigsawBoard},
    {"diskjigsaw1", 1001, true, true, DiskJigsaw1Board},
    {"radio", 1001, true, false, RadioBoard},
    {"telescope", 1001, true, false, TelescopeBoard},
    {"spider", 1001, true, false, SpiderBoard},
    {"piano", 1001, true, true, PianoBoard},
    {"computer", 1001, true, false, ComputerBoard},
    {"bricks", 1010, true, false, BricksBoard},
    {"bricks1", 1010, true, true, Bricks1Board},
    {"chain", 1010, true, true, ChainBoard},
    {"MechanismFX", 1001, true, false, MechanismFXBoard},
    {"PictureTurn", 1001, true, false, PictureTurnBoard},
    {"BookSwap", 1001, true, true, BookSwapBoard},
    {"Virus", 1001, true, true, VirusBoard},
    {"VScroll", 1001, true, false, VScrollBoard},
    {"ChainMove", 1001, true, false, ChainMoveBoard},
    {"LeverBox", 1001, true, false, LeverBoxBoard},
    {"LeverBox1", 1001, true, false, LeverBox1Board},
    {"SwapWires", 1001, true, false, SwapWiresBoard},
    {"FireBox", 1001, true, true, FireBoxBoard},
    {"Net", 1001, true, true, NetBoard},
    {"Pressure", 1001, true, true, PressureBoard},
    {"Plates", 1001, true, false, PlatesBoard},
    {"StoneSwap", 1001, true, true, StoneSwapBoard},
    {"Monkeys", 1001, true, true, MonkeysBoard},
    {"Trash", 1201, true, false, TrashBoard},
    {"Trash1", 1201, true, false, Trash1Board},
    {"Fishopen", 1201, true, false, FishOpenBoard},
    {"Goo", 1201, true, false, GooBoard},
    {"StonesPair", 1001, true, true, StonesPairBoard},
    {"HooksPair", 1001, true, true, HooksPairBoard},
    {"ArcSwap", 1001, true, true, ArcSwapBoard},
    {"TokenSwap", 1001, true, true, TokenSwapBoard},
    {"TokenSwap1", 1001, true, true, TokenSwap1Board},
    {"TokenSwap2", 1001, true, false, TokenSwap2Board},
    {"Weights", 1201, true, true, WeightsBoard},
    {"TokenBox", 1001, true, false, TokenBoxBoard},
    {"Wheel", 1000, true, false, WheelBoard},
    {"Escape", 1000, true, true, EscapeBoard},
    {"CoinBox", 1201, true, false, CoinBoxBoard},
    {"empty", 0, true, false, nullptr},
};

class PuzzleWordTable : public PlayerTest, public ::testing::WithParamInterface<PuzzleRow> {};

}  // namespace

TEST(PuzzleWords, TheTableHoldsEveryWordOnce) {
  std::set<std::string> words;
  for (const PuzzleRow& row : kPuzzleRows) EXPECT_TRUE(words.insert(ToLower(row.word)).second) << row.word;
  EXPECT_EQ(words.size(), 68u);
}

TEST_P(PuzzleWordTable, MakesTheClassOfTheWord) {
  const PuzzleRow& row = GetParam();
  int board = AddScreen("board", {});
  const PuzzleBoard objects = row.board ? row.board() : PuzzleBoard{{"anything"}, {}};
  for (const std::string& name : objects.objects) AddObject(*SceneOf(board), name);
  for (const std::string& flag : objects.flags) Run("SET=" + flag, nullptr, board);
  for (const std::string& name : objects.hidden) Object(board, name)->Hide(false);
  for (const std::string& name : objects.hidden) SceneOf(board)->FindObject(name)->Hide(false);
  Player::Item& init = AddItem(board, "INIT");
  // As the story data writes the word, and in other cases: the same class.
  for (const std::string& word : {std::string(row.word), ToUpper(row.word), ToLower(row.word)}) {
    SCOPED_TRACE(word);
    Screens().screens.At(board)->puzzle.reset();
    {
      EngineTest::ExpectLog log;
      Run("PUZZLE=" + word, &init, board);
      if (row.built)
        EXPECT_TRUE(log.Messages().empty()) << log.Messages().front();
      else
        EXPECT_TRUE(log.Contains("no mini-game"));
    }
    CEventListener* made = Screens().screens.At(board)->puzzle.get();
    if (!row.built) {
      EXPECT_EQ(made, nullptr);
      continue;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->kind, row.kind);
    EXPECT_EQ(made->name, word);  // as written
    EXPECT_EQ(made->scene, SceneOf(board));
    EXPECT_EQ(made->CanSkip(), row.canSkipAtStart);
  }
}

INSTANTIATE_TEST_SUITE_P(Words, PuzzleWordTable, ::testing::ValuesIn(kPuzzleRows),
                         [](const ::testing::TestParamInfo<PuzzleRow>& info) {
                           std::string name = info.param.word;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// Words are compared whole: near misses make nothing.
TEST_F(PlayerTest, NearMissesOfAWordMakeNoMiniGame) {
  int board = AddScreen("board", {});
  for (const std::string& name : EngineTest::SokobanObjectNames()) AddObject(*SceneOf(board), name);
  Player::Item& init = AddItem(board, "INIT");
  for (const char* word : {"soko", "sokoban1", "", "nothing", "safe12"}) {
    EngineTest::ExpectLog log;
    Run(std::string("PUZZLE=") + word, &init, board);
    EXPECT_TRUE(log.Contains("no mini-game")) << word;
    EXPECT_EQ(Screens().screens.At(board)->puzzle, nullptr) << word;
  }
}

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
  without.ShowTip("BOARD_LOCKED");
  EXPECT_EQ(without.Difficulty(), 0);
}

// A board's own tip shows at every difficulty (its screen's INIT item is no
// tip item), and the difficulty is the current profile's.
TEST_F(PlayerTest, TheGamesHostShowsTipsAndTellsTheDifficulty) {
  int board = AddScreen("board", {"anything"});
  AddItem(board, "INIT");
  PlayerMiniGameHost host(player.get(), SceneOf(board));
  EXPECT_EQ(host.Difficulty(), 0);  // no title screen, no profile
  MainMenu menu(app.get());
  player->mMainMenu = &menu;
  for (int difficulty : {0, 1, 2}) {
    menu.currentProfile.mDifficulty = difficulty;
    app->SetString("BLACKBARTEXT", "");
    host.ShowTip("BOARD_INSTRUCTIONS");
    EXPECT_EQ(app->GetString("BLACKBARTEXT"), "BOARD_INSTRUCTIONS") << difficulty;
    EXPECT_EQ(host.Difficulty(), difficulty);
  }
  player->mMainMenu = nullptr;
}
