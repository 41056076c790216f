// The two-sided piece sorting on boards built in memory: what a drop does
// (onto a piece, onto a slot, off every slot), which pieces count on which
// side, carrying by drags and by clicks in the narrow screen, the carried
// piece held to the board, and SOLVED once with the twelve placed.
#include <gtest/gtest.h>

#include <ostream>

#include "framework/FileLayer.h"
#include "minigames/CGooPuzzle.h"
#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

const FrameRect kPieceFrame{0, 0, 36, 36};

// Slots 1 to 6 right of the line, 7 to 12 left of it; the pieces in a tray
// further right, four to a row.
int SlotX(int n) { return n <= 6 ? 300 + 80 * ((n - 1) % 2) : 198; }
int SlotY(int n) { return n <= 6 ? 150 + 100 * ((n - 1) / 2) : 110 + 60 * (n - 7); }
int TrayX(int n) { return 600 + 80 * ((n - 1) % 4); }
int TrayY(int n) { return 150 + 80 * ((n - 1) / 4); }

class GooTest : public EngineTest::PieceBoardTest<CGooPuzzle> {
 protected:
  void MakeBoard(float offsetX = 0) {
    board->atlas.reset(EngineTest::PictureImage(renderer, 64, 64, std::vector<uint32_t>(64 * 64, 0xFFFFFFFFu)));
    board->offsetX = offsetX;
    for (int n = 1; n <= 12; ++n)
      EngineTest::AddObject(*board, StrFormat("static_t%d", n), SlotX(n), SlotY(n), kPieceFrame).selectByRect = true;
    for (int n = 1; n <= 12; ++n)
      EngineTest::AddObject(*board, StrFormat("f%d", n), TrayX(n), TrayY(n), kPieceFrame).selectByRect = true;
    EngineTest::AddObject(*board, "_frame", 1000, 500, kPieceFrame).selectByRect = true;
    EngineTest::AddObject(*board, "pebble", 1100, 500, kPieceFrame).selectByRect = true;
    Make();
  }

  KelObject* Piece(int n) { return game->pieces[n - 1]; }
  int ScreenX(float boardX) { return static_cast<int>(boardX + board->offsetX); }
  // Pressed on the piece, let go where the piece is to lie: the piece is
  // carried 30 pixels up and left of the pointer.
  void Drag(KelObject* piece, int toX, int toY) {
    const int x1 = ScreenX(piece->x), y1 = static_cast<int>(piece->y);
    const int x2 = ScreenX(static_cast<float>(toX)) + 30, y2 = toY + 30;
    game->MouseMove(x1, y1);
    game->MouseDown(x1, y1, 1);
    for (int i = 1; i <= 5; ++i) game->MouseMove(x1 + (x2 - x1) * i / 5, y1 + (y2 - y1) * i / 5);
    game->MouseUp(x2, y2, 1);
  }
  void Click(int x, int y) {
    game->MouseMove(x, y);
    game->MouseDown(x, y, 1);
    game->MouseUp(x, y + 1, 1);
  }
};

struct DropCase {
  const char* name;
  int piece;
  int toX, toY;          // where the piece is let go, on the board
  int expectX, expectY;  // where it lies then
  bool placed;
};
void PrintTo(const DropCase& row, std::ostream* out) { *out << row.name; }

class GooDrop : public GooTest, public ::testing::WithParamInterface<DropCase> {};

// Piece 1 already lies on slot 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, GooDrop,
    ::testing::Values(DropCase{"onto_another_piece", 2, SlotX(1) + 5, SlotY(1) - 4, TrayX(2), TrayY(2), false},
                      DropCase{"onto_a_free_slot", 2, SlotX(2) + 10, SlotY(2) - 12, SlotX(2), SlotY(2), true},
                      DropCase{"onto_a_slot_of_the_other_side", 9, SlotX(3), SlotY(3), SlotX(3), SlotY(3), true},
                      DropCase{"off_every_slot", 3, 400, 420, 400, 420, false},
                      DropCase{"past_the_board_held_to_its_edge", 4, 700, 600, 453, 460, false},
                      DropCase{"onto_an_object_that_is_no_piece", 5, 1100, 500, TrayX(5), TrayY(5), false}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_P(GooDrop, LandsWhereTheRulesSay) {
  const DropCase& row = GetParam();
  MakeBoard();
  Drag(Piece(1), SlotX(1), SlotY(1));
  ASSERT_TRUE(Piece(1)->mark);
  host->sounds.clear();
  KelObject* piece = Piece(row.piece);
  Drag(piece, row.toX, row.toY);
  EXPECT_EQ(game->carried, nullptr);
  EXPECT_EQ(piece->x, row.expectX);
  EXPECT_EQ(piece->y, row.expectY);
  EXPECT_EQ(piece->mark, row.placed);
  EXPECT_FALSE(piece->hidden);
  EXPECT_EQ(host->sounds, (std::vector<std::string>{"wood_slide", "wood_slide"}));
  EXPECT_TRUE(Piece(1)->mark);
}

}  // namespace

TEST_F(GooTest, PiecesCountOnTheirOwnSidesOnly) {
  MakeBoard();
  struct Row {
    int piece;
    float x;
    bool counts;
  };
  const Row rows[] = {{1, 226, true},   {6, 300, true}, {3, 224, false}, {8, 224, true},  {12, 198, true},
                      {10, 226, false}, {7, 100, true}, {7, 300, true},  {7, 225, false}, {2, 225, false}};
  for (const Row& row : rows) {
    KelObject* piece = Piece(row.piece);
    piece->x = row.x;
    piece->mark = true;
    EXPECT_EQ(game->PlacedRight(), row.counts ? 1 : 0) << "piece " << row.piece << " at " << row.x;
    piece->mark = false;
  }
  Piece(4)->x = 400;
  EXPECT_EQ(game->PlacedRight(), 0) << "not on a slot";
}

TEST_F(GooTest, TheSlotsAreHiddenAndPiecesAreNotPickedUpThroughThem) {
  MakeBoard();
  for (const KelObject* slot : game->slots) EXPECT_TRUE(slot->hidden);
  Click(SlotX(1), SlotY(1));
  EXPECT_EQ(game->carried, nullptr);
  Click(1000, 500);  // "_frame"
  EXPECT_EQ(game->carried, nullptr);
  EXPECT_TRUE(host->sounds.empty());
}

// Click, move, click; also in the narrow screen. Twelve on their slots lock
// and solve the board, once, whatever is dropped later.
TEST_F(GooTest, TwelvePlacedSolveTheBoardOnceInTheNarrowScreen) {
  MakeBoard(-171);
  const int order[12][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 4},   {5, 5},   {6, 6},
                            {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}};
  for (const auto& step : order) {
    KelObject* piece = Piece(step[0]);
    Click(ScreenX(piece->x), static_cast<int>(piece->y));
    ASSERT_EQ(game->carried, piece) << "carried on through the click's release";
    game->MouseMove(ScreenX(300) + 30, 400);
    EXPECT_EQ(piece->x, 300);
    EXPECT_EQ(piece->y, 370);
    Click(ScreenX(SlotX(step[1])) + 30, SlotY(step[1]) + 30);
    ASSERT_EQ(game->carried, nullptr);
    ASSERT_TRUE(piece->mark) << step[0];
  }
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  for (const KelObject* piece : game->pieces) EXPECT_TRUE(piece->IsDisabled());
  Click(ScreenX(SlotX(12)), SlotY(12));
  EXPECT_EQ(game->carried, nullptr) << "locked";
  // Anything else that may be picked up, dropped later: no second SOLVED.
  KelObject* pebble = board->FindObject("pebble");
  Drag(pebble, 400, 420);
  EXPECT_EQ(pebble->x, 400);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

TEST_F(GooTest, TheCarriedPieceIsHeldToTheBoardAndLetGoWhenItFades) {
  MakeBoard();
  KelObject* piece = Piece(5);
  Click(TrayX(5), TrayY(5));
  game->MouseMove(10, 10);
  EXPECT_EQ(piece->x, 93);
  EXPECT_EQ(piece->y, 81);
  game->MouseMove(1300, 700);
  EXPECT_EQ(piece->x, 453);
  EXPECT_EQ(piece->y, 460);
  piece->alpha = 200;
  game->MouseMove(400, 300);
  EXPECT_EQ(game->carried, nullptr);
  EXPECT_EQ(piece->x, 370);
  EXPECT_FALSE(piece->mark);
}
