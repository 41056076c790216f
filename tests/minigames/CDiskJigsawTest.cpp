// The two turning-disk puzzles on boards built in memory, drawn 171 pixels
// to the left as the narrow screen draws them: the random start under the
// puzzle seed, turning a ring with the pointer, settling on 30- and
// 45-degree steps (never at 360), SOLVED once by play or by a skip whose
// rings still turn home, the ANG actions of the picture disks, the pieces
// riding on their rings, and boards without rings.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>

#include "framework/FileLayer.h"
#include "minigames/CDiskJigsaw.h"
#include "minigames/CDiskJigsaw1.h"
#include "scene/KelFile.h"
#include "scene/PuzzleFactory.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"

using namespace Engine;
using EngineTest::RecordingHost;

namespace {

// The narrow layout's offset.
constexpr int kOffsetX = -171;
constexpr float kCentreX = 600, kCentreY = 330;
// Discs of three sizes in the atlas, and a small square for the pieces.
const FrameRect kDiscFrames[3] = {{0, 0, 200, 200}, {200, 0, 320, 120}, {200, 120, 260, 180}};
const FrameRect kPieceFrame{260, 120, 280, 140};
// Where each ring can be taken: inside it, outside the ones above it.
const float kGripRadius[3] = {80, 45, 15};

class DiskTest : public EngineTest::DrawingTest {
 protected:
  void TearDown() override {
    puzzle.reset();
    board.reset();
    DrawingTest::TearDown();
  }

  // The rings "RING_1" (largest) to "RING_<count>" at the given angles (0:
  // a random start), after the pieces that ride on them so that a ring is
  // found under the pointer before a piece.
  void MakeBoard(int count, std::vector<float> angles = {}, const std::vector<std::string>& extra = {}) {
    puzzle.reset();
    const int atlasWidth = 320, atlasHeight = 200;
    std::vector<uint32_t> atlas(size_t(atlasWidth) * atlasHeight, 0);
    for (const FrameRect& disc : kDiscFrames) {
      const float r = (disc.x2 - disc.x1) / 2.0f;
      for (int y = disc.y1; y < disc.y2; ++y)
        for (int x = disc.x1; x < disc.x2; ++x)
          if (std::hypot(x + 0.5f - disc.x1 - r, y + 0.5f - disc.y1 - r) < r)
            atlas[size_t(y) * atlasWidth + x] = 0xFFFFFFFFu;
    }
    for (int y = kPieceFrame.y1; y < kPieceFrame.y2; ++y)
      for (int x = kPieceFrame.x1; x < kPieceFrame.x2; ++x) atlas[size_t(y) * atlasWidth + x] = 0xFF00FF00u;
    board = MakeScene("board");
    board->offsetX = kOffsetX;
    board->atlas.reset(EngineTest::PictureImage(renderer, atlasWidth, atlasHeight, atlas));
    for (const std::string& name : extra) EngineTest::AddObject(*board, ToLower(name), 1000, 600, kPieceFrame);
    angles.resize(static_cast<size_t>(count), 0);
    for (int k = 0; k < count; ++k)
      EngineTest::AddObject(*board, StrFormat("ring_%d", k + 1), kCentreX, kCentreY, kDiscFrames[k]).angle =
          angles[static_cast<size_t>(k)];
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    host->strings["DISKJIGSAW"] = "Turn the disks.";
    host->strings["DISKJIGSAW1"] = "Put the picture together.";
    recording_ = std::move(recording);
  }

  template <class Puzzle>
  Puzzle& Make() {
    auto made = std::make_unique<Puzzle>(board.get(), std::move(recording_));
    Puzzle& result = *made;
    puzzle = std::move(made);
    return result;
  }

  KelObject* Ring(int k) { return board->FindObject(StrFormat("ring_%d", k)); }

  // The pointer takes ring k on its right and goes round its centre by
  // `degrees` (a positive ring angle is a turn against the clock, so the
  // pointer goes the other way), in steps of 5 degrees, then lets go.
  void TurnRing(int k, float degrees, bool release = true) {
    const float cx = kCentreX + kOffsetX, cy = kCentreY, r = kGripRadius[k - 1];
    auto at = [&](float beta, int& x, int& y) {
      x = static_cast<int>(std::lround(cx + r * std::cos(beta * M_PI / 180)));
      y = static_cast<int>(std::lround(cy + r * std::sin(beta * M_PI / 180)));
    };
    int x, y;
    at(0, x, y);
    puzzle->MouseMove(x, y);
    puzzle->MouseDown(x, y, 1);
    const int steps = static_cast<int>(std::ceil(std::fabs(degrees) / 5));
    for (int i = 1; i <= steps; ++i) {
      at(-degrees * i / steps, x, y);
      puzzle->MouseMove(x, y);
    }
    if (release) puzzle->MouseUp(x, y, 1);
  }

  void Updates(int count, float dt = 1.0f) {
    for (int i = 0; i < count; ++i) puzzle->Update(dt);
  }

  std::unique_ptr<KelFile> board;
  RecordingHost* host = nullptr;
  std::unique_ptr<MiniGame> puzzle;

 private:
  std::unique_ptr<RecordingHost> recording_;
};

}  // namespace

// The puzzle seed gives every game the same start: a value per ring in
// scene order, drawn again while it comes out 0, so no ring starts home.
TEST_F(DiskTest, TheStartUnderThePuzzleSeedIsTheSameAndNotInLine) {
  MakeBoard(3);
  ConstructWithPuzzleSeed([this]() -> std::unique_ptr<CEventListener> {
    Make<CDiskJigsaw>();
    return nullptr;
  });
  EXPECT_EQ(Ring(1)->angle, 240);
  EXPECT_EQ(Ring(2)->angle, 330) << "its first value gave 0 and was drawn again";
  EXPECT_EQ(Ring(3)->angle, 210);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Ring(k)->mark);

  MakeBoard(3, {0, 90, 0}, {"separator"});  // a ring the scene turned keeps its angle
  ConstructWithPuzzleSeed([this]() -> std::unique_ptr<CEventListener> {
    Make<CDiskJigsaw1>();
    return nullptr;
  });
  EXPECT_EQ(Ring(1)->angle, 180);
  EXPECT_EQ(Ring(2)->angle, 90);
  EXPECT_EQ(Ring(3)->angle, 315);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Ring(k)->invisible) << "the pieces show the picture";
}

namespace {
struct SettleRow {
  bool pictureDisks;  // CDiskJigsaw1: steps of 45, half step 22
  float released, settled;
  int sounds;  // a ring that lands on its step exactly passes nothing
};
void PrintTo(const SettleRow& row, std::ostream* out) {
  *out << (row.pictureDisks ? "diskjigsaw1 " : "diskjigsaw ") << row.released;
}
class DiskSettling : public DiskTest, public ::testing::WithParamInterface<SettleRow> {};
}  // namespace

// A released ring settles on the nearer step, by 1 degree an update, and
// ends on it exactly; the other rings stand on a step of their own, so
// nothing lines up.
TEST_P(DiskSettling, AReleasedRingSettlesOnTheNearerStep) {
  const SettleRow& row = GetParam();
  MakeBoard(3, {row.released, 180, 180}, {"separator"});
  if (row.pictureDisks)
    Make<CDiskJigsaw1>();
  else
    Make<CDiskJigsaw>();
  Updates(60);
  EXPECT_EQ(Ring(1)->angle, row.settled);
  EXPECT_EQ(Ring(2)->angle, 180);
  EXPECT_TRUE(host->actions.empty());
  EXPECT_EQ(host->Count(host->sounds, row.pictureDisks ? "stone_click" : "wood_slide"), row.sounds);
  EXPECT_EQ(host->sounds.size(), static_cast<size_t>(row.sounds));
}

INSTANTIATE_TEST_SUITE_P(Rows, DiskSettling,
                         ::testing::Values(SettleRow{false, 30, 30, 0},     // on a step: stays
                                           SettleRow{false, 45, 30, 0},     // half a step past: back
                                           SettleRow{false, 45.5f, 60, 1},  // just beyond: on
                                           SettleRow{false, 350, 0, 0},     // on to a full turn: 0, never 360
                                           SettleRow{true, 67, 45, 0},      // e + 22 turns down
                                           SettleRow{true, 67.5f, 90, 1},   // e + 22.5 turns up
                                           SettleRow{true, 350, 0, 0}, SettleRow{true, 359, 0, 0}));

TEST_F(DiskTest, RingsTurnedIntoLineTurnHomeAndSolveItOnce) {
  MakeBoard(2, {90, 150});
  auto& game = Make<CDiskJigsaw>();
  EXPECT_EQ(game.GetHelpText(), "Turn the disks.");
  EXPECT_TRUE(game.CanSkip());
  TurnRing(2, -60);
  Updates(1);
  ASSERT_EQ(Ring(2)->angle, 90) << "turned by 60 degrees, it settled on its step";
  EXPECT_FALSE(game.aligned);
  // In line, they turn home together at 100 degrees a second and take no
  // more input: 90 degrees in 30 updates of 3.
  game.Update(3);
  ASSERT_TRUE(game.aligned);
  TurnRing(1, 45);
  for (int i = 0; i < 28; ++i) game.Update(3);
  EXPECT_EQ(Ring(1)->angle, 3);
  EXPECT_EQ(Ring(2)->angle, 3);
  game.Update(3);
  EXPECT_TRUE(host->actions.empty()) << "solved on the update that finds them home";
  game.Update(3);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  Updates(50);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game.CanSkip());
  EXPECT_EQ(game.GetHelpText(), "");
}

// The skip's SOLVED is the screen manager's; the rings still turn home
// and their arrival reports nothing more.
TEST_F(DiskTest, ASkipTurnsTheRingsHomeWithoutASecondSolved) {
  MakeBoard(3, {240, 330, 60});
  auto& game = Make<CDiskJigsaw>();
  EXPECT_FALSE(game.Skip());
  EXPECT_FALSE(game.CanSkip());
  EXPECT_EQ(game.GetHelpText(), "");
  TurnRing(3, 90);
  EXPECT_EQ(Ring(3)->angle, 60) << "a skipped board takes no input";
  Updates(200, 2);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Ring(k)->angle, 0);
  EXPECT_TRUE(game.home);
  EXPECT_TRUE(host->actions.empty());
  EXPECT_TRUE(game.Skip()) << "nothing more runs";
}

// A ring picked and held does not settle.
TEST_F(DiskTest, NothingSettlesWhileARingIsHeld) {
  MakeBoard(3, {100, 200, 315}, {"separator"});
  auto& game = Make<CDiskJigsaw1>();
  TurnRing(2, 0, false);
  ASSERT_EQ(game.rings.Held(), Ring(2));
  Updates(30);
  EXPECT_EQ(Ring(1)->angle, 100) << "the other ring waits as well";
  EXPECT_EQ(Ring(2)->angle, 200);
  game.MouseUp(0, 0, 1);
  Updates(30);
  EXPECT_EQ(Ring(1)->angle, 90);
  EXPECT_EQ(Ring(2)->angle, 180);
  EXPECT_EQ(Ring(3)->angle, 315);
}

TEST_F(DiskTest, APictureLinedUpRunsItsAngleAgainAfterTurningAwayAndBack) {
  MakeBoard(3, {315, 315, 270}, {"1_a", "2_a", "3_a", "separator"});
  auto& game = Make<CDiskJigsaw1>();
  EXPECT_EQ(game.GetHelpText(), "Put the picture together.");
  TurnRing(3, 45);
  Updates(30);
  EXPECT_EQ(host->actions, std::vector<std::string>{"ANG315"});
  Updates(30);
  EXPECT_EQ(host->actions, std::vector<std::string>{"ANG315"}) << "once per lining up";
  TurnRing(1, -90);
  Updates(60);
  EXPECT_EQ(Ring(1)->angle, 225);
  TurnRing(1, 90);
  Updates(60);
  EXPECT_EQ(host->actions, (std::vector<std::string>{"ANG315", "ANG315"}));
  EXPECT_FALSE(game.IsSolved()) << "the scene decides what solves it";
  EXPECT_TRUE(game.CanSkip());
}

// The skip sends the rings home, where they agree on ANG0; the board takes
// no input after it and cannot be skipped again.
TEST_F(DiskTest, ASkipOfThePictureDisksRunsAngZero) {
  MakeBoard(3, {180, 315, 45}, {"1_a", "2_a", "3_a", "separator"});
  auto& game = Make<CDiskJigsaw1>();
  EXPECT_FALSE(game.Skip());
  EXPECT_FALSE(game.CanSkip());
  TurnRing(2, 45);
  EXPECT_EQ(Ring(2)->angle, 315);
  Updates(200, 2);
  EXPECT_EQ(host->actions, std::vector<std::string>{"ANG0"});
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Ring(k)->angle, 0);
}

// Ring k carries the objects whose names begin with k, placed from their
// load positions by the ring's angle: at 0 the load offset mirrored across
// the diagonal, as the boards were laid out, and always on the same circle.
TEST_F(DiskTest, PiecesRideOnTheirRingFromTheirLoadPositions) {
  MakeBoard(3, {90, 180, 270}, {"1_a", "2_a", "2_b", "3_a", "separator"});
  KelObject* outer = board->FindObject("1_a");
  KelObject* middle = board->FindObject("2_b");
  outer->x = outer->loadX = kCentreX + 70, outer->y = outer->loadY = kCentreY;  // 70 to the right
  middle->x = middle->loadX = kCentreX, middle->y = middle->loadY = kCentreY + 50;
  auto& game = Make<CDiskJigsaw1>();
  Ring(1)->angle = 0;
  Ring(2)->angle = 0;
  game.PlaceRiders();
  EXPECT_NEAR(outer->x, kCentreX, 1e-3);
  EXPECT_NEAR(outer->y, kCentreY + 70, 1e-3) << "right of the centre rides below it";
  EXPECT_NEAR(middle->x, kCentreX + 50, 1e-3);
  EXPECT_NEAR(middle->y, kCentreY, 1e-3);
  // Turned, the piece goes round with its ring, against the clock as the
  // ring's picture would; a whole turn brings it back exactly.
  TurnRing(1, 90, false);
  EXPECT_NEAR(outer->x, kCentreX + 70, 1);
  EXPECT_NEAR(outer->y, kCentreY, 1);
  game.MouseUp(0, 0, 1);
  TurnRing(1, 270);
  game.PlaceRiders();
  EXPECT_NEAR(outer->x, kCentreX, 1.5f);
  EXPECT_NEAR(outer->y, kCentreY + 70, 1.5f);
  EXPECT_NEAR(std::hypot(middle->x - kCentreX, middle->y - kCentreY), 50, 1e-3);
}

// Eight separators a ring, at the sector borders of its angle, near its rim.
TEST_F(DiskTest, SeparatorsAreDrawnBetweenTheSectorsOfEveryRing) {
  MakeBoard(3, {45, 90, 135}, {"separator"});
  auto& game = Make<CDiskJigsaw1>();
  Ring(1)->angle = 67.5f;
  EXPECT_TRUE(game.separator->hidden);
  EXPECT_EQ(game.separator->alpha, 255);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  game.Draw(*g);
  g->EndFrame();
  // The last one drawn: ring 3 (60 wide, so 10 from its centre), sector 7.
  const float theta = static_cast<float>((45 * 7 - (135 + 22.5)) * M_PI / 180);
  EXPECT_NEAR(game.separator->x, kCentreX + std::cos(theta) * 10, 1e-3);
  EXPECT_NEAR(game.separator->y, kCentreY + std::sin(theta) * 10, 1e-3);
  // Ring 1 is 200 wide: its separators stand 80 from the centre, one of
  // them (the fifth) straight below it, in the narrow layout.
  const Color below = PixelAt(static_cast<int>(kCentreX) + kOffsetX, static_cast<int>(kCentreY) + 80);
  EXPECT_EQ(below.green, 255);
}

// Without rings nothing can be lined up: neither board solves by itself.
TEST_F(DiskTest, ABoardWithoutRingsNeverSolves) {
  MakeBoard(0, {}, {"separator", "1_a"});
  auto& plain = Make<CDiskJigsaw>();
  Updates(100, 3);
  EXPECT_FALSE(plain.IsSolved());
  EXPECT_TRUE(host->actions.empty());

  MakeBoard(0, {}, {"separator"});
  {
    EngineTest::ExpectLog log;
    Make<CDiskJigsaw1>();
    EXPECT_TRUE(log.Contains("RING_1"));
  }
  Updates(100, 3);
  EXPECT_TRUE(host->actions.empty()) << "no ANG0 for rings that are not there";
  SDL_RenderClear(renderer);
  puzzle->Draw(*g);
  g->EndFrame();
}
