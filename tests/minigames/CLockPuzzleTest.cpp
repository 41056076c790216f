// The nested shell lock on boards built in memory: both variants solved by
// a fixed list of drags (also in the narrow screen's scene offset), SOLVED a
// second later and once, refused moves that glide back, the grid's edge,
// the OK button (also during a bounce and once nested), the grab kept over
// a release, skipping, and the lock that plays only while BULLET is enabled.
#include <gtest/gtest.h>

#include "framework/FileLayer.h"
#include "minigames/CLockPuzzle.h"
#include "scene/KelFile.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceAtlasSupport.h"

using namespace Engine;
using EngineTest::RecordingHost;

namespace {

constexpr int kOkX = 700, kOkY = 500;

class ShellLockTest : public EngineTest::DrawingTest {
 protected:
  void TearDown() override {
    game.reset();
    board.reset();
    DrawingTest::TearDown();
  }

  void MakeLock(int variant, bool bulletEnabled = true, float offsetX = 0) {
    game.reset();
    board = MakeScene("lock");
    board->offsetX = offsetX;
    EngineTest::PieceAtlas atlas;
    const FrameRect bulletFrame = atlas.Add(24, 24, 0xFFFFD040u), holeFrame = atlas.Add(24, 24, 0xFF202020u);
    const FrameRect smallFrame = atlas.Add(60, 60, 0xFF40C0C0u), bigFrame = atlas.Add(84, 84, 0xFF8040C0u);
    const FrameRect okFrame = atlas.Add(60, 30, 0xFF40FF40u);
    // The hole lies under the pieces, as a scene would have it.
    hole = &Add("bullet_hole", holeFrame);
    Add("bullet", bulletFrame).state |= bulletEnabled ? 0 : KelObject::kDisabled;
    Add("small_0", smallFrame);
    Add("big_0", bigFrame);
    if (variant == 1) Add("big_270", bigFrame);
    ok = &Add("ok", okFrame, kOkX, kOkY);
    board->atlas.reset(atlas.Build(renderer));
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    host->strings["LOCK_PUZZLE_INSTRUCTIONS"] = "Nest the pieces.";
    game = std::make_unique<CLockPuzzle>(board.get(), std::move(recording), variant);
  }
  KelObject& Add(const std::string& name, const FrameRect& frame, float x = 0, float y = 0) {
    return EngineTest::AddObject(*board, name, x, y, frame);
  }

  // As the screen does it: the scene (the gliding pieces), then the board.
  void Tick(float dt = 3.0f) {
    board->Update(dt);
    game->Update(dt);
  }
  bool Busy() const {
    if (game->bounceTimer > 0) return true;
    for (const CLockPuzzle::Piece& piece : game->pieces)
      if (game->Gliding(piece)) return true;
    return false;
  }
  void Settle() {
    for (int step = 0; step < 200 && Busy(); ++step) Tick();
  }
  int ScreenX(const KelObject* object) const { return static_cast<int>(object->x + board->offsetX); }
  int ScreenY(const KelObject* object) const { return static_cast<int>(object->y + board->offsetY); }
  // A press on the bullet, a drag of 40 pixels that way ("RDLU"), the release.
  void Drag(char direction, int distance = 40) {
    const int x = ScreenX(game->bullet), y = ScreenY(game->bullet);
    game->MouseMove(x, y);
    game->MouseDown(x, y, 1);
    const int dx = direction == 'R' ? distance : direction == 'L' ? -distance : 0;
    const int dy = direction == 'D' ? distance : direction == 'U' ? -distance : 0;
    game->MouseMove(x + dx, y + dy);
    game->MouseUp(x + dx, y + dy, 1);
  }
  void ClickOk() {
    const int x = kOkX + static_cast<int>(board->offsetX), y = kOkY;
    game->MouseMove(x, y);
    game->MouseDown(x, y, 1);
    game->MouseUp(x, y, 1);
  }
  std::string Cells() const {
    std::string cells;
    for (const CLockPuzzle::Piece& piece : game->pieces) cells += StrFormat("(%d,%d)", piece.column, piece.row);
    return cells;
  }
  bool AtItsCell(const CLockPuzzle::Piece& piece) const {
    return piece.object->x == CLockPuzzle::CellX(piece.column) && piece.object->y == CLockPuzzle::CellY(piece.row);
  }

  std::unique_ptr<KelFile> board;
  RecordingHost* host = nullptr;
  KelObject* hole = nullptr;
  KelObject* ok = nullptr;
  std::unique_ptr<CLockPuzzle> game;
};

struct SolutionCase {
  int variant;
  float offsetX;
  const char* drags;
};

class ShellLockSolutions : public ShellLockTest, public ::testing::WithParamInterface<SolutionCase> {};

// Found by a search over the rules: no shorter list opens the locks.
INSTANTIATE_TEST_SUITE_P(Variants, ShellLockSolutions,
                         ::testing::Values(SolutionCase{0, 0, "RULLDRRDULURDD"},
                                           SolutionCase{1, 0, "RDLURRDDLUULDRULDDRRUULD"},
                                           SolutionCase{0, -171, "RULLDRRDULURDD"}),
                         [](const ::testing::TestParamInfo<SolutionCase>& info) {
                           return StrFormat("lock%d", info.param.variant + 1) +
                                  (info.param.offsetX == 0 ? "" : "_narrow");
                         });

TEST_P(ShellLockSolutions, AFixedListOfDragsNestsTheKeysAndSolvesASecondLater) {
  const SolutionCase& row = GetParam();
  MakeLock(row.variant, true, row.offsetX);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Nest the pieces.");
  EXPECT_EQ(game->GetPanelOffset(), -20);
  const std::string drags = row.drags;
  for (size_t n = 0; n < drags.size(); ++n) {
    SCOPED_TRACE(testing::Message() << "drag " << n + 1 << " " << drags[n]);
    const std::string before = Cells();
    Drag(drags[n]);
    EXPECT_NE(Cells(), before);
    EXPECT_EQ(game->bounceTimer, 0) << "no move of the list is refused";
    Settle();
    ASSERT_EQ(game->nested, n + 1 == drags.size());
  }
  EXPECT_EQ(host->Count(host->sounds, "SAFE_BUTTON"), static_cast<int>(drags.size()));
  const CLockPuzzle::Piece& first = game->pieces[0];
  for (const CLockPuzzle::Piece& piece : game->pieces) {
    if (!piece.key) continue;
    EXPECT_TRUE(piece.column == first.column && piece.row == first.row) << piece.object->name;
  }
  // Nested: input is refused at once, SOLVED comes a second later.
  const std::string nestedCells = Cells();
  Drag('U');
  Drag('L');
  ClickOk();
  EXPECT_EQ(Cells(), nestedCells);
  EXPECT_EQ(host->Count(host->sounds, "SAFE_BUTTON"), static_cast<int>(drags.size()));
  EXPECT_EQ(host->Count(host->sounds, "BUTTON"), 0);
  float seconds = 0;
  while (host->actions.empty() && seconds < 3) {
    Tick(2.0f);
    seconds += 0.02f;
  }
  EXPECT_NEAR(seconds, 1.0f, 0.05f);
  for (int step = 0; step < 100; ++step) Tick();
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

}  // namespace

TEST_F(ShellLockTest, ThePiecesStartInTheirCellsAndTheBoardDrawsThem) {
  MakeLock(1);
  EXPECT_EQ(Cells(), "(0,0)(0,2)(1,1)(2,0)");
  for (const CLockPuzzle::Piece& piece : game->pieces) {
    EXPECT_TRUE(AtItsCell(piece)) << piece.object->name;
    EXPECT_TRUE(piece.object->hidden) << piece.object->name;
    EXPECT_EQ(piece.object->alpha, 255) << piece.object->name;
    EXPECT_EQ(piece.previousColumn, piece.column);
    EXPECT_EQ(piece.previousRow, piece.row);
  }
  // The button and the bullet's hole stay the scene's.
  EXPECT_FALSE(ok->hidden);
  EXPECT_FALSE(hole->hidden);
  EXPECT_EQ(hole->x, CLockPuzzle::CellX(0));
  EXPECT_EQ(hole->loadY, CLockPuzzle::CellY(0));
  EXPECT_EQ(game->pieces[3].opening, 270);
  EXPECT_FALSE(game->pieces[3].key);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  game->Draw(*g);
  g->EndFrame();
  EXPECT_EQ(PixelAt(CLockPuzzle::CellX(0), CLockPuzzle::CellY(0)).red, 0xFF);  // the bullet
  EXPECT_EQ(PixelAt(CLockPuzzle::CellX(1), CLockPuzzle::CellY(1)).red, 0x80);  // a big shell
}

// Into a shell only through its opening, and only a smaller nest: a refused
// move glides there and, a twentieth of a second later, back.
TEST_F(ShellLockTest, ARefusedMoveGlidesBack) {
  MakeLock(0);
  Drag('L');  // the big shell on the left opens upward
  EXPECT_EQ(host->Count(host->sounds, "SAFE_BUTTON"), 1);
  EXPECT_GT(game->bounceTimer, 0);
  EXPECT_EQ(Cells(), "(0,1)(2,1)(0,1)");
  EXPECT_TRUE(game->Gliding(game->pieces[0]));
  Tick(3.0f);
  Tick(3.0f);
  EXPECT_EQ(game->bounceTimer, 0);
  EXPECT_EQ(Cells(), "(1,1)(2,1)(0,1)");
  Settle();
  EXPECT_TRUE(AtItsCell(game->pieces[0]));
  EXPECT_FALSE(game->nested);
  // The small shell opens on its left: the bullet goes in from there.
  Drag('R');
  EXPECT_EQ(game->bounceTimer, 0);
  Settle();
  EXPECT_EQ(Cells(), "(2,1)(2,1)(0,1)");
}

// The pieces start with their own cells as the previous ones: a move
// refused before any update sends nothing to another cell.
TEST_F(ShellLockTest, ARefusalBeforeTheFirstUpdateKeepsEveryPieceItsCell) {
  MakeLock(0);
  Drag('L');
  Tick(6.0f);
  EXPECT_EQ(Cells(), "(1,1)(2,1)(0,1)");
}

TEST_F(ShellLockTest, TowardTheEdgeNothingMovesAndNothingSounds) {
  MakeLock(1);  // the bullet in the top left corner
  Drag('L');
  Drag('U');
  EXPECT_EQ(Cells(), "(0,0)(0,2)(1,1)(2,0)");
  EXPECT_TRUE(host->sounds.empty());
  // A small drag neither.
  Drag('R', 30);
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_TRUE(game->grabbed);
}

TEST_F(ShellLockTest, AGrabKeptOverAReleaseIsLetGoByTheNextPress) {
  MakeLock(0);
  const int x = ScreenX(game->bullet), y = ScreenY(game->bullet);
  game->MouseMove(x, y);
  game->MouseDown(x, y, 1);
  game->MouseUp(x, y, 1);
  EXPECT_TRUE(game->grabbed);
  game->MouseDown(x, y, 1);
  EXPECT_FALSE(game->grabbed);
  game->MouseMove(x + 50, y);
  EXPECT_EQ(Cells(), "(1,1)(2,1)(0,1)");
  // A press beside the bullet grabs nothing.
  game->MouseDown(x + 40, y + 40, 1);
  EXPECT_FALSE(game->grabbed);
}

TEST_F(ShellLockTest, OkPutsEveryPieceBackAndEndsABounce) {
  MakeLock(0);
  Drag('R');
  Settle();
  Drag('U');
  Settle();
  EXPECT_EQ(Cells(), "(2,0)(2,0)(0,1)");
  // A press on the button released elsewhere does nothing.
  game->MouseMove(kOkX, kOkY);
  game->MouseDown(kOkX, kOkY, 1);
  game->MouseMove(100, 100);
  game->MouseUp(100, 100, 1);
  EXPECT_EQ(Cells(), "(2,0)(2,0)(0,1)");
  EXPECT_EQ(host->Count(host->sounds, "BUTTON"), 1);
  Drag('L');  // out of the small shell: it stays
  Settle();
  Drag('R');  // back in from its open side
  Settle();
  Drag('D');  // into an empty cell
  ASSERT_EQ(game->bounceTimer, 0);
  Settle();
  Drag('L');  // out of the small shell again
  Settle();
  Drag('L');  // into the big shell from its side: refused
  ASSERT_GT(game->bounceTimer, 0);
  ClickOk();
  EXPECT_EQ(game->bounceTimer, 0);
  EXPECT_EQ(Cells(), "(1,1)(2,1)(0,1)");
  for (const CLockPuzzle::Piece& piece : game->pieces) EXPECT_TRUE(AtItsCell(piece)) << piece.object->name;
  for (int step = 0; step < 30; ++step) Tick();
  EXPECT_EQ(Cells(), "(1,1)(2,1)(0,1)");
}

TEST_F(ShellLockTest, ASkipCountsAsTheSolution) {
  MakeLock(1);
  EXPECT_FALSE(game->Skip());
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  Drag('R');
  EXPECT_TRUE(host->sounds.empty());
  for (int step = 0; step < 100; ++step) Tick();
  EXPECT_TRUE(host->actions.empty());
}

// While BULLET is disabled the lock is not there yet: the scene shows its
// pieces, and the board draws nothing and takes nothing; once it is enabled
// the board takes the pieces over.
TEST_F(ShellLockTest, TheLockPlaysOnlyWhileTheBulletIsEnabled) {
  MakeLock(0, false);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  for (const CLockPuzzle::Piece& piece : game->pieces) EXPECT_FALSE(piece.object->hidden) << piece.object->name;
  Drag('R');
  ClickOk();
  Tick();
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_EQ(Cells(), "(1,1)(2,1)(0,1)");
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  game->Draw(*g);
  g->EndFrame();
  EXPECT_EQ(PixelAt(CLockPuzzle::CellX(1), CLockPuzzle::CellY(1)).red, 0);

  game->bullet->state &= ~KelObject::kDisabled;
  Tick();
  for (const CLockPuzzle::Piece& piece : game->pieces) {
    EXPECT_TRUE(piece.object->hidden) << piece.object->name;
    EXPECT_EQ(piece.object->alpha, 255) << piece.object->name;
  }
  EXPECT_FALSE(ok->hidden);
  EXPECT_FALSE(hole->hidden);
  EXPECT_TRUE(game->CanSkip());
  Drag('R');
  EXPECT_EQ(host->Count(host->sounds, "SAFE_BUTTON"), 1);
}

TEST_F(ShellLockTest, TheBulletsHoleTakesTheBulletsPlaces) {
  MakeLock(0);
  Drag('U');
  // Where the bullet set out from, and where it goes.
  EXPECT_EQ(hole->x, CLockPuzzle::CellX(1));
  EXPECT_EQ(hole->y, CLockPuzzle::CellY(1));
  EXPECT_EQ(hole->loadX, CLockPuzzle::CellX(1));
  EXPECT_EQ(hole->loadY, CLockPuzzle::CellY(0));
}
