// The box-pushing puzzle on boards built in memory: the level read from its
// marker pixels, which arrows are offered, pushing, FOUND and solving, the
// scene offset of the narrow screen, the reset button (also during a move),
// skipping, the drawing order over any grid shape, and a grid too small for
// the fixed start cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <utility>

#include "framework/FileLayer.h"
#include "minigames/CSokoban.h"
#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"

using namespace Engine;
using EngineTest::RecordingHost;

namespace {

// Where the pieces are cut from the test atlas: markers in 32-pixel steps
// along the top, then plain pictures; boxes 1 to 4 in their own colours.
constexpr int kMarkerStep = 32;
// White is shared by the pieces, figure and button; the four boxes have colours of their own, so a
// pixel read back from the screen can tell a box from the rest.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
const uint32_t kBoxColours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};
// The right and bottom edges of a frame are exclusive, as the fill loop in MakeBoard treats them:
// 64 to 84 is 20 rows of pixels.
const FrameRect kPieceFrame{0, 64, 20, 84};  // 20 by 20, white
const FrameRect kFigureFrame{32, 64, 52, 104};
const FrameRect kButtonFrame{64, 64, 104, 84};
// The number counts from 0, one less than in the object's name: BoxFrame(1) spans x 160 to 180 and
// is used for BOX_2.
FrameRect BoxFrame(int n) { return FrameRect{int16_t(128 + 32 * n), 64, int16_t(148 + 32 * n), 84}; }

// The order matters: MakeBoard takes indices 0 to 3 as obstacles, 4 to 7 as boxes and 8 to 11 as
// places, and the index also selects the 32-pixel slot in the atlas.
const char* const kMarkers[12] = {"MAP_BLOCK",   "MAP_STATUE_1", "MAP_STATUE_2", "MAP_CHEST",
                                  "MAP_BOX_1",   "MAP_BOX_2",    "MAP_BOX_3",    "MAP_BOX_4",
                                  "MAP_PLACE_1", "MAP_PLACE_2",  "MAP_PLACE_3",  "MAP_PLACE_4"};

// Holds one scene and the puzzle running on it. A test calls MakeBoard first, then works through
// the click helpers and reads the puzzle's own fields; host points into the puzzle and is valid
// only while game lives.
class SokobanTest : public EngineTest::DrawingTest {
 protected:
  // The puzzle was given a bare pointer to the board, so it goes first, and both go before the
  // base class tears down the drawing set-up.
  void TearDown() override {
    game.reset();
    board.reset();
    DrawingTest::TearDown();
  }

  // pieces: '.' floor, 'F' floor where the figure starts (cell 26), '#'
  // MAP_BLOCK, 'S' MAP_STATUE_1, 'T' MAP_STATUE_2, 'C' MAP_CHEST, '1'-'4' a
  // box; places: '1'-'4' a place, anything else none. Then the first draw.
  void MakeBoard(const std::vector<std::string>& pieces, const std::vector<std::string>& places) {
    // The first row sets the width, so every row of pieces must be at least that long. The list of
    // places may have fewer rows, even none, but a row that is given needs the full width too.
    const int rows = static_cast<int>(pieces.size()), columns = static_cast<int>(pieces[0].size());
    // A wider board would run into the next marker's slot, and the height limit keeps the markers
    // above the pictures that start at y 64. A failed assertion leaves only this helper; the test
    // that called it goes on.
    ASSERT_LE(columns, kMarkerStep);
    ASSERT_LE(rows, kMarkerStep);
    const int atlasWidth = 12 * kMarkerStep, atlasHeight = 128;
    std::vector<uint32_t> atlas(size_t(atlasWidth) * atlasHeight, 0);
    auto fill = [&](const FrameRect& r, uint32_t argb) {
      for (int y = r.y1; y < r.y2; ++y)
        for (int x = r.x1; x < r.x2; ++x) atlas[size_t(y) * atlasWidth + x] = argb;
    };
    fill(kPieceFrame, kWhite);
    fill(kFigureFrame, kWhite);
    fill(kButtonFrame, kWhite);
    for (int n = 0; n < 4; ++n) fill(BoxFrame(n), kBoxColours[n]);
    for (int k = 0; k < 12; ++k)
      for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
          // Twelve passes go over the same text, one for each marker. A '2' at column 3 of row 2
          // is set only in pass 5, as '1' + (5 - 4) is '2', and lands on atlas pixel x 32 * 5 + 3
          // = 163, y 2.
          const char piece = pieces[row][column];
          const char place = row < static_cast<int>(places.size()) ? places[row][column] : '.';
          bool set;
          if (k < 4)
            set = piece == "#STC"[k];
          else if (k < 8)
            set = piece == '1' + (k - 4);
          else
            set = place == '1' + (k - 8);
          // Blue above 128 marks; the other channels are not looked at.
          atlas[size_t(row) * atlasWidth + kMarkerStep * k + column] = set ? 0xFF0000FFu : 0xFFFFFF00u;
        }

    // An earlier puzzle must be gone before its board is replaced, since it still points to it.
    game.reset();
    board = MakeScene("board");
    board->atlas.reset(EngineTest::PictureImage(renderer, atlasWidth, atlasHeight, atlas));
    // Each marker frame is cut to exactly columns by rows, not to the whole 32-pixel slot. The
    // size of the frame carries the size of the grid: a 12 by 5 text gives frames of 12 by 5
    // pixels.
    for (int k = 0; k < 12; ++k)
      Add(kMarkers[k], FrameRect{int16_t(kMarkerStep * k), 0, int16_t(kMarkerStep * k + columns), int16_t(rows)});
    for (const char* name :
         {"ARROW_LEFT", "ARROW_UP", "ARROW_RIGHT", "ARROW_DOWN", "STATUE_1", "CHEST", "BLOCK", "STATUE_2"})
      Add(name, kPieceFrame);
    Add("FRONT", kPieceFrame, 30, 740);
    Add("FRONT_1", kPieceFrame, 1330, 740);
    for (int n = 0; n < 4; ++n) {
      Add(StrFormat("BOX_%d", n + 1), BoxFrame(n));
      Add(StrFormat("BOX_%d_FRAME", n + 1), kPieceFrame);
      Add(StrFormat("PLACE_%d", n + 1), kPieceFrame);
    }
    for (int picture = 0; picture < 3; ++picture)
      for (int set = 0; set < 4; ++set) Add(StrFormat("WALK%d_%d", picture, set), kFigureFrame);
    Add("OK", kButtonFrame, 1200, 600);

    // The puzzle takes ownership of the host, so the plain pointer is kept before the move for the
    // tests to read sounds and actions from. The help string is put in before the puzzle is
    // constructed.
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    host->strings["SOKOBAN_PUZZLE_INSTRUCTIONS"] = "Push the boxes home.";
    game = std::make_unique<CSokoban>(board.get(), std::move(recording));
    // The level is built while drawing, so without this first frame the tests would find no cells
    // and no figure to look at.
    Frame();
  }

  // Names are stored in lower case, which is why a test compares an object's name with "ok"
  // although it was added as "OK".
  void Add(const std::string& name, const FrameRect& frame, float x = 0, float y = 0) {
    EngineTest::AddObject(*board, ToLower(name), x, y, frame);
  }

  void Frame() { DrawAlone(*game); }

  // Cells are numbered row by row: on a 12-wide board column 3 of row 2 is 2 * 12 + 3 = 27.
  int Cell(int column, int row) const { return row * game->gridWidth + column; }

  // The arrows next to the figure, by direction "LURD", '-' for none; every
  // other cell must have none.
  std::string ArrowsAround() const {
    // Goes over the whole grid rather than the four neighbours, so that a stray arrow is noticed:
    // each one adds a "!", which makes the result longer than four characters and unequal to any
    // expected string.
    std::string result = "----";
    const int p = game->figureCell;
    for (int index = 0; index < static_cast<int>(game->cells.size()); ++index) {
      const int d = game->cells[index].arrow;
      if (d < 0) continue;
      // The check for a figure comes first, so that Neighbour is not asked about cell -1 on a
      // board without one.
      if (p >= 0 && game->Neighbour(p, d) == index)
        result[d] = "LURD"[d];
      else
        result += "!";  // an arrow away from the figure
    }
    return result;
  }

  // A press and release on the middle of the arrow shown on the cell.
  void ClickArrow(int cell, int direction) {
    // The cell and arrow positions are in scene coordinates; the scene's offset is added to get
    // the point on the screen that the mouse calls take.
    const int x = static_cast<int>(game->CellScreenX(cell) + board->offsetX);
    const int y = static_cast<int>(game->ArrowY(cell, direction) + board->offsetY);
    Click(x, y);
  }
  // Sends the whole sequence at one point, which the button needs: it sounds on the press but asks
  // for the reset only on the release.
  void Click(int x, int y) {
    game->MouseMove(x, y);
    game->MouseDown(x, y, 1);
    game->MouseUp(x, y, 1);
  }
  void PressButton() { Click(1200 + static_cast<int>(board->offsetX), 600); }
  // Stops after 100 updates, so a move that never ends makes the following checks fail instead of
  // hanging the test. The closing draw brings the board up to date before a test looks at it.
  void FinishMove() {
    for (int step = 0; step < 100 && game->MoveRunning(); ++step) game->Update(3.0f);
    Frame();
  }

  std::unique_ptr<KelFile> board;
  RecordingHost* host = nullptr;
  std::unique_ptr<CSokoban> game;
};

// The figure is on cell 26 with box 1 directly to its right on 27, and 28 is free, so a click on
// the box's cell with direction 2 pushes it to column 4 of row 2.
const std::vector<std::string> kOneBox = {
    "............", "............", "..F1........", "............", "............",
};

}  // namespace

TEST_F(SokobanTest, ReadsTheLevelFromTheMarkersAndHidesItsPieces) {
  MakeBoard({"#...S.......", "............", "..F1..2.....", "T...........", "..........C3"},
            {"............", ".....1......", "............", "....2......4", "..3........."});
  ASSERT_EQ(game->gridWidth, 12);
  ASSERT_EQ(game->gridHeight, 5);
  ASSERT_EQ(game->cells.size(), 60u);
  const CSokoban::Cell& corner = game->cells[Cell(0, 0)];
  EXPECT_TRUE(corner.obstacle[0] && corner.wall);
  EXPECT_TRUE(game->cells[Cell(4, 0)].obstacle[1]);
  EXPECT_TRUE(game->cells[Cell(0, 3)].obstacle[2]);
  EXPECT_TRUE(game->cells[Cell(10, 4)].obstacle[3]);
  EXPECT_TRUE(game->cells[Cell(10, 4)].wall);
  EXPECT_TRUE(game->cells[Cell(3, 2)].box[0]);
  EXPECT_TRUE(game->cells[Cell(6, 2)].box[1]);
  EXPECT_TRUE(game->cells[Cell(11, 4)].box[2]);
  EXPECT_TRUE(game->cells[Cell(5, 1)].place[0]);
  EXPECT_TRUE(game->cells[Cell(4, 3)].place[1]);
  EXPECT_TRUE(game->cells[Cell(2, 4)].place[2]);
  EXPECT_TRUE(game->cells[Cell(11, 3)].place[3]);
  // Seven pieces (one of each obstacle and boxes 1 to 3) and four places make 11. The total shows
  // that no cell carries a mark besides those checked one by one; the figure's 'F' sets no marker.
  int marked = 0;
  for (const CSokoban::Cell& cell : game->cells)
    for (int n = 0; n < 4; ++n) marked += cell.box[n] + cell.place[n] + cell.obstacle[n];
  EXPECT_EQ(marked, 11);
  EXPECT_EQ(game->figureCell, CSokoban::kStartCell);
  EXPECT_TRUE(game->cells[CSokoban::kStartCell].figure);
  EXPECT_FALSE(game->rebuildNeeded);
  // The puzzle draws every piece itself; only the button is the scene's.
  for (const auto& object : board->objects) EXPECT_EQ(object->hidden, object->name != "ok") << object->name;
  EXPECT_EQ(game->walk[2][0]->alpha, 255);
  // The grid lies diagonally on the screen: a column adds 53 to x and a row takes 53 off, so this
  // cell is at 159 - 106 + 514 = 567.
  EXPECT_EQ(game->CellScreenX(Cell(3, 2)), 3 * 53 - 2 * 53 + 514);
  EXPECT_EQ(game->CellScreenY(Cell(3, 2)), 112 + 75 + 120);
}

namespace {

struct ArrowCase {
  const char* name;
  std::vector<std::string> pieces;
  const char* arrows;  // "LURD" order, '-' for none
};
// GoogleTest finds this function by the argument's type and prints the row's name in a failure
// message instead of its raw bytes.
void PrintTo(const ArrowCase& row, std::ostream* out) { *out << row.name; }

class SokobanArrows : public SokobanTest, public ::testing::WithParamInterface<ArrowCase> {};

// The figure stands on cell 26: column 2 of row 2 on a 12-wide board.
INSTANTIATE_TEST_SUITE_P(
    Rows, SokobanArrows,
    ::testing::Values(ArrowCase{"open floor",
                                {"............", "............", "..F.........", "............", "............"},
                                "LURD"},
                      ArrowCase{"a wall of every marker",
                                {"............", "..S.........", ".#FT........", "..C.........", "............"},
                                "----"},
                      ArrowCase{"boxes with room behind",
                                {"............", "..2.........", ".1F3........", "..4.........", "............"},
                                "LURD"},
                      ArrowCase{"boxes against walls",
                                {"..#.........", "..2.........", "#1F3T.......", "..4.........", "..C........."},
                                "----"},
                      ArrowCase{"boxes against boxes",
                                {"..1.........", "..2.........", "31F34.......", "..4.........", "..2........."},
                                "----"},
                      ArrowCase{"boxes at the top edge and free to the right",
                                {"1.........................", "F2........................"},
                                "--R-"},
                      ArrowCase{"a box at the right edge, one with room above",
                                {"....", "....", "....", "....", "....", "..1.", "..F2"},
                                "LU--"}),
    [](const ::testing::TestParamInfo<ArrowCase>& info) {
      // GoogleTest does not accept spaces in a parameter's name, so "open floor" becomes
      // "open_floor". The cast is there because isalnum is undefined for negative char values.
      std::string name;
      for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST_P(SokobanArrows, OffersOnlyTheLegalMoves) {
  const ArrowCase& row = GetParam();
  // The start cell is fixed, so the board's shape decides where the figure is. At 26 columns, cell
  // 26 is column 0 of row 1, and cell 25, the end of the row above, must not count as its left
  // neighbour. At 4 columns it is column 2 of row 6, the bottom row, so no arrow points down.
  MakeBoard(row.pieces, {});
  ASSERT_EQ(game->figureCell, CSokoban::kStartCell);
  EXPECT_EQ(ArrowsAround(), row.arrows);
}

}  // namespace

TEST_F(SokobanTest, APushSlidesTheBoxAndTheFigureWalksAfterIt) {
  // The place for box 1 is far from the push, so the board stays unsolved and the arrows come back
  // for the second step.
  MakeBoard(kOneBox, {"............", "............", "............", "............", "..........1."});
  const int start = Cell(2, 2), box = Cell(3, 2), far = Cell(4, 2);
  ASSERT_EQ(game->cells[box].arrow, 2);
  ClickArrow(box, 2);
  EXPECT_EQ(host->sounds, (std::vector<std::string>{"SLIDE", "WW"}));
  EXPECT_TRUE(game->MoveRunning());
  EXPECT_EQ(game->walkSet, 1);
  // While it slides the box stands on both cells, and no arrow is offered.
  EXPECT_TRUE(game->cells[box].box[0]);
  EXPECT_TRUE(game->cells[far].box[0]);
  EXPECT_EQ(ArrowsAround(), "----");
  // A click in the middle of the move must change nothing: the sound count stays at two, where a
  // second push would have added to it.
  game->Update(3.0f);
  Frame();
  ClickArrow(box, 2);
  EXPECT_EQ(host->sounds.size(), 2u);

  FinishMove();
  EXPECT_FALSE(game->MoveRunning());
  EXPECT_FALSE(game->cells[box].box[0]);
  EXPECT_TRUE(game->cells[far].box[0]);
  EXPECT_EQ(game->figureCell, box);
  EXPECT_FALSE(game->cells[start].figure);
  // The box is again right of the figure with a free cell behind it, so it can be pushed on, and
  // the cell the figure left is open on the other side.
  EXPECT_EQ(ArrowsAround(), "LURD");
  EXPECT_EQ(host->Count(host->sounds, "FOUND"), 0);
  EXPECT_FALSE(game->IsSolved());

  // A plain step: no slide.
  ClickArrow(start, 0);
  FinishMove();
  // The step back adds only the walking sound. The set of walking pictures follows the direction:
  // 1 for the step to the right, 3 for the one to the left.
  EXPECT_EQ(host->sounds, (std::vector<std::string>{"SLIDE", "WW", "WW"}));
  EXPECT_EQ(game->figureCell, start);
  EXPECT_EQ(game->walkSet, 3);
}

TEST_F(SokobanTest, ABoxOnThePlaceOfAnotherNumberIsNotFound) {
  // Place 2 is exactly where box 1 will land, so the test fails if a place accepts a box of any
  // number.
  MakeBoard(kOneBox, {"............", "............", "....2.......", "............", "............"});
  ClickArrow(Cell(3, 2), 2);
  FinishMove();
  EXPECT_TRUE(game->cells[Cell(4, 2)].box[0]);
  EXPECT_EQ(host->Count(host->sounds, "FOUND"), 0);
  EXPECT_FALSE(game->IsSolved());
  EXPECT_TRUE(host->actions.empty());
}

TEST_F(SokobanTest, TheLastBoxOnItsPlaceSolvesTheBoardOnce) {
  MakeBoard(kOneBox, {"............", "............", "....1.......", "............", "............"});
  EXPECT_EQ(game->GetHelpText(), "Push the boxes home.");
  // An unsolved board shifts the panel by -20, and once solved the shift is 0. The heights probed
  // with IsBelowPanel follow this: 631 already counts as below while unsolved, but 640 no longer
  // does when solved.
  EXPECT_EQ(game->GetPanelOffset(), -20);
  EXPECT_TRUE(game->IsBelowPanel(631));
  EXPECT_TRUE(game->CanSkip());
  ClickArrow(Cell(3, 2), 2);
  game->Update(3.0f);
  EXPECT_TRUE(host->actions.empty()) << "solved only when the move ends";
  FinishMove();
  EXPECT_EQ(host->Count(host->sounds, "FOUND"), 1);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(ArrowsAround(), "----");
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_FALSE(game->CanSkip());
  // Skip answers true on a board that is already solved and false on an unsolved one.
  EXPECT_TRUE(game->Skip());
  EXPECT_EQ(game->GetPanelOffset(), 0);
  EXPECT_FALSE(game->IsBelowPanel(640));
  EXPECT_TRUE(game->IsBelowPanel(651));
  // A solved board takes no presses, the button's neither.
  PressButton();
  EXPECT_FALSE(game->rebuildNeeded);
  // Further updates after the end must not report again; the list of actions still holds a single
  // SOLVED.
  for (int step = 0; step < 20; ++step) game->Update(3.0f);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

TEST_F(SokobanTest, InTheNarrowScreenArrowsAreHitWhereTheyAreDrawn) {
  MakeBoard(kOneBox, {"............", "............", "..........1.", "............", "............"});
  board->offsetX = -171;  // the scene drawn centred in a 1024-wide screen
  Frame();
  const int box = Cell(3, 2);
  // The box's cell is at scene x 567 but drawn at 567 - 171 = 396, so this click falls 171 pixels
  // to the right of the arrow and must start nothing.
  Click(game->CellScreenX(box), game->ArrowY(box, 2));  // where it would be without the offset
  EXPECT_FALSE(game->MoveRunning());
  ClickArrow(box, 2);
  EXPECT_TRUE(game->MoveRunning());
}

TEST_F(SokobanTest, TheButtonResetsOnlyWhenReleasedOnIt) {
  MakeBoard(kOneBox, {"............", "............", "..........1.", "............", "............"});
  // The box is moved first, as otherwise a board that was reset and one that was not would look
  // the same.
  ClickArrow(Cell(3, 2), 2);
  FinishMove();
  game->MouseMove(1200, 600);
  game->MouseDown(1200, 600, 1);
  EXPECT_EQ(host->Count(host->sounds, "BUTTON"), 1);
  // The press was on the button, but the release is far from it, which gives the reset up. The box
  // is still on column 4 after the next draw.
  game->MouseMove(700, 300);
  game->MouseUp(700, 300, 1);
  EXPECT_FALSE(game->rebuildNeeded);
  Frame();
  EXPECT_TRUE(game->cells[Cell(4, 2)].box[0]);

  PressButton();
  // The release only raises the flag; the level itself is read again by the draw that follows.
  EXPECT_TRUE(game->rebuildNeeded);
  Frame();
  EXPECT_TRUE(game->cells[Cell(3, 2)].box[0]);
  EXPECT_FALSE(game->cells[Cell(4, 2)].box[0]);
  EXPECT_EQ(game->figureCell, CSokoban::kStartCell);
  EXPECT_EQ(ArrowsAround(), "LURD");
}

// A reset cancels the running move: nothing of it finishes on the rebuilt
// level, and the level is exactly as it started.
TEST_F(SokobanTest, AResetDuringAMoveCancelsTheMove) {
  // The place is the cell the box is sliding to, so a move that went on after the reset would show
  // itself by a FOUND sound and a solved board.
  MakeBoard(kOneBox, {"............", "............", "....1.......", "............", "............"});
  ClickArrow(Cell(3, 2), 2);
  game->Update(3.0f);
  ASSERT_TRUE(game->MoveRunning());
  PressButton();
  EXPECT_FALSE(game->MoveRunning());
  for (int step = 0; step < 40; ++step) game->Update(3.0f);
  EXPECT_EQ(host->Count(host->sounds, "FOUND"), 0);
  EXPECT_FALSE(game->IsSolved());
  Frame();
  EXPECT_TRUE(game->cells[Cell(3, 2)].box[0]);
  EXPECT_FALSE(game->cells[Cell(4, 2)].box[0]);
  EXPECT_EQ(game->figureCell, CSokoban::kStartCell);
  // Counts over all cells, because a leftover of the cancelled step could leave a second figure on
  // the cell it was walking to while figureCell looks right.
  int figures = 0;
  for (const CSokoban::Cell& cell : game->cells) figures += cell.figure;
  EXPECT_EQ(figures, 1);
  // -1 stands for no cell; a box or target left over here would belong to the level before the
  // reset.
  EXPECT_EQ(game->boxSource, -1);
  EXPECT_EQ(game->figureTarget, -1);
  EXPECT_EQ(ArrowsAround(), "LURD");
  // The same push again, this time to its end, shows that the rebuilt level can be played and
  // solved.
  ClickArrow(Cell(3, 2), 2);
  FinishMove();
  EXPECT_TRUE(game->IsSolved());
}

TEST_F(SokobanTest, ASkipLeavesNoArrowAndRunsNothingItself) {
  MakeBoard(kOneBox, {"............", "............", "....1.......", "............", "............"});
  EXPECT_FALSE(game->Skip());  // the screen manager runs SOLVED and SKIP
  EXPECT_EQ(ArrowsAround(), "----");
  EXPECT_TRUE(game->cells[Cell(3, 2)].box[0]);  // the boxes stay where they are
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_FALSE(game->CanSkip());
  // The draw must not bring the arrows back, so the press that follows is aimed at where the right
  // arrow was before the skip.
  Frame();
  game->MouseMove(game->CellScreenX(Cell(3, 2)), game->ArrowY(Cell(3, 2), 2));
  game->MouseDown(game->CellScreenX(Cell(3, 2)), game->ArrowY(Cell(3, 2), 2), 1);
  EXPECT_FALSE(game->MoveRunning());
  EXPECT_TRUE(host->actions.empty());
}

TEST_F(SokobanTest, ASkipDuringTheLastMoveReportsNothingMore) {
  MakeBoard(kOneBox, {"............", "............", "....1.......", "............", "............"});
  ClickArrow(Cell(3, 2), 2);
  // The running move still finishes and the box reaches its place, but the skip has already ended
  // the puzzle, so no SOLVED may follow.
  EXPECT_FALSE(game->Skip());
  FinishMove();
  EXPECT_TRUE(game->cells[Cell(4, 2)].box[0]);
  EXPECT_TRUE(host->actions.empty());
  EXPECT_EQ(ArrowsAround(), "----");
}

TEST_F(SokobanTest, TheDrawingOrderCoversEveryCellOfAnyShape) {
  MakeBoard(kOneBox, {});
  const std::vector<std::pair<int, int>> shapes = {{12, 5}, {2, 14}, {6, 5}, {1, 27}, {27, 1}, {7, 7}};
  for (auto [width, height] : shapes) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    // Width, height and cell list are replaced together to fit each other, without building a real
    // board for each shape. Nothing is drawn afterwards, as the other fields still belong to the
    // first board.
    game->gridWidth = width;
    game->gridHeight = height;
    game->cells.assign(size_t(width) * height, CSokoban::Cell());
    const std::vector<int> order = game->DrawingOrder();
    std::vector<int> sorted = order;
    // Sorted, the order must read 0, 1, 2 and so on, which shows that every cell occurs exactly
    // once.
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted.size(), size_t(width) * height);
    for (int i = 0; i < width * height; ++i) ASSERT_EQ(sorted[i], i);
    // Back to front: by diagonal, and down the rows within one.
    for (size_t i = 1; i < order.size(); ++i) {
      const int a = order[i - 1], b = order[i];
      // Column plus row is the diagonal. On a 12-wide grid cells 1 and 12 both lie on diagonal 1,
      // and 1 comes first because its row is 0.
      const int da = a % width + a / width, db = b % width + b / width;
      EXPECT_TRUE(da < db || (da == db && a / width < b / width)) << a << " then " << b;
    }
  }
}

TEST_F(SokobanTest, PiecesFarRightOfAWideBoardAreDrawn) {
  // Column 11 of row 0 lies on a diagonal past twice the height.
  MakeBoard({"...........2", "............", "..F.........", "............", "............"},
            {"............", "............", "............", "............", ".......2...."});
  const int corner = Cell(11, 0);
  const int x = game->CellScreenX(corner), y = game->CellScreenY(corner) - 10;  // the box's middle
  Color drawn = PixelAt(x, y);
  EXPECT_EQ(drawn.green, 255);
  // Full green alone would also fit a white piece such as a place or frame; zero red leaves box 2.
  EXPECT_EQ(drawn.red, 0);
  EXPECT_EQ(game->cells[corner].screenX, x);
}

TEST_F(SokobanTest, AGridWithoutTheStartCellHasNoFigure) {
  // Set up before the board, because the message is expected while MakeBoard runs. Five by five
  // cells end at index 24, short of the start cell 26.
  EngineTest::ExpectLog log;
  MakeBoard({".....", "..1..", ".....", ".....", "....."}, {});
  EXPECT_TRUE(log.Contains("start cell"));
  EXPECT_EQ(game->cells.size(), 25u);
  EXPECT_EQ(game->figureCell, -1);
  EXPECT_EQ(ArrowsAround(), "----");
  // Cell 7 is column 2 of row 1, where the box is; without a figure there is no arrow to hit.
  Click(game->CellScreenX(7), game->ArrowY(7, 1));
  game->Update(3.0f);
  Frame();
  EXPECT_FALSE(game->MoveRunning());
  PressButton();
  Frame();  // rebuilt, and not reported again
  EXPECT_EQ(log.Messages().size(), 1u);
}

TEST_F(SokobanTest, TheRedrawOfTheBoardFiresNoDrawEvent) {
  WriteScript("board", "class_board = {}\nfunction class_board._draw() end\n");
  MakeBoard(kOneBox, {});
  // Taken after the draw inside MakeBoard, so only events fired by the two frames below would
  // change the count.
  const int before = Asked("class_board", "_draw");
  Frame();
  Frame();
  EXPECT_EQ(Asked("class_board", "_draw"), before);
  EXPECT_FALSE(board->drawEventsMuted);
}

TEST_F(SokobanTest, ABoardWithoutItsPiecesPlaysNothing) {
  game.reset();
  board = MakeScene("bare");
  Add("OK", kButtonFrame, 1200, 600);
  // The shared dummy object is watched because the puzzle hides and places its pieces: if a
  // missing piece were replaced by the dummy, those changes would reach it and show up in the last
  // two checks.
  KelObject* dummy = App().GetDummyObject();
  {
    EngineTest::ExpectLog log;
    // There is no host either, so the clicks, updates and draws below must get along without one.
    game = std::make_unique<CSokoban>(board.get(), nullptr);
    EXPECT_TRUE(log.Contains("map_block") || log.Contains("MAP_BLOCK"));
    Frame();
    Click(600, 300);
    game->Update(3.0f);
    Frame();
  }
  EXPECT_TRUE(game->cells.empty());
  EXPECT_FALSE(dummy->hidden);
  EXPECT_EQ(dummy->y, 10000);
}
