// The ground every mini-game stands on: SOLVED reported once however the
// board gets solved, skipping, help text, hint pictures, binding objects by
// name with a harmless stand-in, clicks with the scene offset, the board
// redrawn without its draw events, and random picks on empty boards.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "framework/Random.h"
#include "minigames/MiniGame.h"
#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"

using namespace Engine;
using EngineTest::RecordingHost;

namespace {

// The base's helpers made reachable, as a puzzle class reaches them.
class ProbeGame : public MiniGame {
 public:
  ProbeGame(KelFile* board, std::unique_ptr<MiniGameHost> host) : MiniGame(1001, board, std::move(host)) {}
  using MiniGame::Bind;
  using MiniGame::BindHidden;
  using MiniGame::Covers;
  using MiniGame::Difficulty;
  using MiniGame::DrawBoard;
  using MiniGame::DrawGlow;
  using MiniGame::HelpText;
  using MiniGame::HintPicture;
  using MiniGame::NameIs;
  using MiniGame::NameStartsWith;
  using MiniGame::ObjectAt;
  using MiniGame::PulseAlpha;
  using MiniGame::RandomBelow;
  using MiniGame::RunAction;
  using MiniGame::ShowTip;
  using MiniGame::Solve;
};

// A board that may be skipped, by the rule every such class follows.
class SkippableGame : public ProbeGame {
 public:
  using ProbeGame::ProbeGame;
  bool SkipAllowed() override { return leverPulled; }
  bool leverPulled = true;
};

class MiniGameTest : public EngineTest::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    board = MakeScene("board");
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    game = std::make_unique<ProbeGame>(board.get(), std::move(recording));
  }
  void TearDown() override {
    game.reset();
    board.reset();
    DrawingTest::TearDown();
  }

  std::unique_ptr<KelFile> board;
  RecordingHost* host = nullptr;
  std::unique_ptr<ProbeGame> game;
};

}  // namespace

TEST_F(MiniGameTest, ABoardIsNotSkippedUnlessItsClassAllowsIt) {
  EXPECT_FALSE(game->CanSkip());
  SkippableGame skippable(board.get(), nullptr);
  EXPECT_TRUE(skippable.CanSkip());
  skippable.leverPulled = false;
  EXPECT_FALSE(skippable.CanSkip());
  skippable.leverPulled = true;
  EXPECT_FALSE(skippable.Skip());
  EXPECT_FALSE(skippable.CanSkip()) << "a skipped board is solved";
}

TEST_F(MiniGameTest, SolvedByPlayReportsSolvedOnceAndCannotBeSkipped) {
  game->Solve();
  game->Solve();  // a goal test that passes again, a repeated event
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  // Asked anyway, the skip runs nothing more: true keeps the screen manager
  // from running SOLVED and SKIP.
  EXPECT_TRUE(game->Skip());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

TEST_F(MiniGameTest, ASkipCountsAsTheOneSolvedAndPlayAfterItReportsNothing) {
  EXPECT_FALSE(game->Skip());  // the screen manager runs SOLVED and SKIP
  EXPECT_TRUE(game->IsSolved());
  game->Solve();
  EXPECT_TRUE(host->actions.empty());
  EXPECT_TRUE(game->Skip());
}

TEST_F(MiniGameTest, OtherActionsAndARepeatedSolvedRunEveryTime) {
  EXPECT_TRUE(game->RunAction("ANG3"));
  EXPECT_TRUE(game->RunAction("ANG3"));
  // A board whose rules repeat SOLVED runs it itself.
  EXPECT_TRUE(game->RunAction("SOLVED"));
  EXPECT_TRUE(game->RunAction("solved"));
  EXPECT_EQ(host->actions, (std::vector<std::string>{"ANG3", "ANG3", "SOLVED", "SOLVED"}));
  EXPECT_FALSE(game->IsSolved());
  host->missingActions.insert("WRONG");
  EXPECT_FALSE(game->RunAction("WRONG"));
}

TEST_F(MiniGameTest, TipsAndTheDifficultyComeFromTheHost) {
  host->difficulty = 2;
  EXPECT_EQ(game->Difficulty(), 2);
  game->ShowTip("TEST_INSTRUCTIONS");
  EXPECT_EQ(host->tips, std::vector<std::string>{"TEST_INSTRUCTIONS"});
  ProbeGame alone(board.get(), nullptr);
  EXPECT_EQ(alone.Difficulty(), 0);
  alone.ShowTip("TEST_INSTRUCTIONS");
}

// Pieces the board draws itself stay hidden from the scene's drawing with
// their alpha whole; their pictures answer clicks from the atlas, or, in a
// scene without one, from their own picture.
TEST_F(MiniGameTest, PiecesDrawnByTheBoardAreHiddenYetAnswerClicks) {
  KelObject& piece = EngineTest::AddObject(*board, "piece_1", 100, 100, FrameRect{0, 0, 16, 16});
  std::vector<uint32_t> pixels(32 * 32, 0xFFFFFFFFu);
  for (int x = 0; x < 8; ++x) pixels[static_cast<size_t>(8 * 32 + x)] = 0;  // a clear corner row
  board->atlas.reset(EngineTest::PictureImage(renderer, 32, 32, pixels));
  KelObject* bound = game->BindHidden("PIECE_1");
  ASSERT_EQ(bound, &piece);
  EXPECT_TRUE(piece.hidden);
  EXPECT_EQ(piece.alpha, 255);
  EXPECT_TRUE(game->Covers(&piece, 100, 100));
  EXPECT_FALSE(game->Covers(&piece, 92, 100)) << "the clear pixel at the frame's left edge";
  EXPECT_FALSE(game->Covers(&piece, 140, 100)) << "outside the frame";
  EXPECT_FALSE(game->Covers(nullptr, 100, 100));

  board->atlas.reset();
  piece.ownImage.reset(EngineTest::PictureImage(renderer, 16, 16, std::vector<uint32_t>(16 * 16, 0xFF00FF00u)));
  EXPECT_TRUE(game->Covers(&piece, 100, 100));
  piece.ownImage.reset();
  EXPECT_FALSE(game->Covers(&piece, 100, 100)) << "no picture at all";
}

TEST_F(MiniGameTest, HelpTextUntilSolved) {
  host->strings["TEST_INSTRUCTIONS"] = "Do the thing.";
  EXPECT_EQ(game->HelpText("TEST_INSTRUCTIONS"), "Do the thing.");
  game->Solve();
  EXPECT_EQ(game->HelpText("TEST_INSTRUCTIONS"), "");
}

TEST_F(MiniGameTest, HintPicturesLoadOnceFromTheirFolder) {
  host->pictures.insert("Data/pics/Monkeys_hint");
  Image* hint = game->HintPicture("Monkeys_hint");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->path, "Data/pics/Monkeys_hint");
  EXPECT_EQ(game->HintPicture("Monkeys_hint"), hint);
  {
    EngineTest::ExpectLog log;
    EXPECT_EQ(game->HintPicture("Nothing_hint"), nullptr);
    EXPECT_EQ(game->HintPicture("Nothing_hint"), nullptr);
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_TRUE(log.Contains("Data/pics/Nothing_hint"));
  }
  EXPECT_EQ(host->loads, (std::vector<std::string>{"Data/pics/Monkeys_hint", "Data/pics/Nothing_hint"}));
}

TEST_F(MiniGameTest, AMissingObjectGetsAStandInThatNothingSharesOrHits) {
  KelObject& lever = EngineTest::AddObject(*board, "lever", 100, 100, FrameRect{0, 0, 20, 20});
  board->atlas.reset(EngineTest::PictureImage(renderer, 32, 32, std::vector<uint32_t>(32 * 32, 0xFFFFFFFFu)));
  EXPECT_EQ(game->Bind("LEVER"), &lever);

  KelObject* dummy = App().GetDummyObject();
  KelObject* standIn = nullptr;
  {
    EngineTest::ExpectLog log;
    standIn = game->Bind("Wheel");
    EXPECT_EQ(game->Bind("wheel"), standIn);
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_TRUE(log.Contains("wheel") || log.Contains("Wheel"));
  }
  ASSERT_NE(standIn, nullptr);
  EXPECT_NE(standIn, dummy);
  EXPECT_EQ(board->FindObject("wheel"), nullptr);
  // A puzzle writes to what it bound; none of it reaches the shared dummy,
  // and the stand-in is neither drawn nor hit where it is moved.
  standIn->x = 100;
  standIn->y = 100;
  standIn->alpha = 255;
  standIn->Show(false);
  standIn->Draw(*g, nullptr, nullptr);
  EXPECT_EQ(dummy->y, 10000);
  EXPECT_EQ(dummy->x, 0);
  EXPECT_FALSE(dummy->hidden);
  EXPECT_EQ(standIn->PixelAt(100, 100, board->atlas.get(), board.get(), false), 0u);
  EXPECT_EQ(game->ObjectAt(100, 100, 0, 0), &lever);
}

TEST_F(MiniGameTest, ClicksAndNamesFollowTheBoard) {
  KelObject& knob = EngineTest::AddObject(*board, "knob_2", 100, 100, FrameRect{0, 0, 20, 20});
  board->atlas.reset(EngineTest::PictureImage(renderer, 32, 32, std::vector<uint32_t>(32 * 32, 0xFFFFFFFFu)));
  // In the narrow screen the scene is drawn 171 pixels to the left.
  board->offsetX = -171;
  EXPECT_EQ(game->ObjectAt(100 - 171, 100, 0, 0), &knob);
  EXPECT_EQ(game->ObjectAt(100, 100, 0, 0), nullptr);
  EXPECT_TRUE(ProbeGame::NameIs(&knob, "KNOB_2"));
  EXPECT_TRUE(ProbeGame::NameStartsWith(&knob, "Knob"));
  EXPECT_FALSE(ProbeGame::NameStartsWith(&knob, "knob_23"));
  EXPECT_FALSE(ProbeGame::NameIs(nullptr, ""));
}

TEST_F(MiniGameTest, TheRedrawnBoardFiresNoDrawEvents) {
  WriteScript("board", "class_board = {}\nfunction class_board._draw() end\nfunction class_board._draw_lever() end\n");
  game.reset();
  board = MakeScene("board");
  game = std::make_unique<ProbeGame>(board.get(), nullptr);
  EngineTest::AddObject(*board, "lever", 100, 100, FrameRect{0, 0, 20, 20});
  board->atlas.reset(EngineTest::PictureImage(renderer, 32, 32, std::vector<uint32_t>(32 * 32, 0xFFFFFFFFu)));

  board->Draw(g.get(), 0);  // the screen manager's drawing
  const int sceneEvents = Asked("class_board", "_draw");
  const int objectEvents = Asked("class_board", "_draw_lever");
  const int endEvents = Asked("class_board", "_enddraw");
  EXPECT_EQ(sceneEvents, 1);
  EXPECT_EQ(objectEvents, 1);
  game->DrawBoard(*g);  // the board's own drawing over it
  EXPECT_EQ(Asked("class_board", "_draw"), sceneEvents);
  EXPECT_EQ(Asked("class_board", "_draw_lever"), objectEvents);
  EXPECT_EQ(Asked("class_board", "_enddraw"), endEvents);
  EXPECT_FALSE(board->drawEventsMuted);
  // Other events are not held back while the board draws.
  board->drawEventsMuted = true;
  board->CallEvent("_mousedown", nullptr, false, KelObject::kMemoNone);
  EXPECT_EQ(Asked("class_board", "_mousedown"), 1);
  board->drawEventsMuted = false;
  board->Draw(g.get(), 0);
  EXPECT_EQ(Asked("class_board", "_draw"), sceneEvents + 1);
}

TEST_F(MiniGameTest, RandomPicksOnAnEmptyBoardStillTakeTheirValue) {
  SeedRand(3);
  const int first = Rand();
  const int second = Rand();
  SeedRand(3);
  EXPECT_EQ(ProbeGame::RandomBelow(0), 0);
  EXPECT_EQ(Rand(), second);
  SeedRand(3);
  EXPECT_EQ(ProbeGame::RandomBelow(7), first % 7);
}

TEST_F(MiniGameTest, WithoutAHostNothingIsReported) {
  ProbeGame alone(board.get(), nullptr);
  EXPECT_FALSE(alone.RunAction("SOLVED"));
  alone.Solve();
  EXPECT_TRUE(alone.IsSolved());
  EXPECT_EQ(alone.HelpText("ANY"), "");
}

// A picked piece glows: drawn once more, additively, at the pulse's alpha,
// and then it is as it was, faded or not.
TEST_F(MiniGameTest, AGlowDrawsThePieceAgainAndLeavesItAsItWas) {
  KelObject& piece = EngineTest::AddObject(*board, "piece_1", 100, 100, FrameRect{0, 0, 16, 16});
  board->atlas.reset(EngineTest::PictureImage(renderer, 32, 32, std::vector<uint32_t>(32 * 32, 0xFF4080FFu)));
  piece.alpha = 90;  // fading out
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  ProbeGame::DrawGlow(*g, &piece, 255);
  g->EndFrame();
  EXPECT_EQ(piece.alpha, 90);
  EXPECT_FALSE(piece.additive);
  const Color glowing = PixelAt(100, 100);
  EXPECT_GT(glowing.blue, 200);
  EXPECT_GT(glowing.green, 100);
  ProbeGame::DrawGlow(*g, nullptr, 255);
  EXPECT_FLOAT_EQ(ProbeGame::PulseAlpha(0), 0);
  EXPECT_NEAR(ProbeGame::PulseAlpha(static_cast<float>(M_PI) / 10), 150, 1e-3);
}
