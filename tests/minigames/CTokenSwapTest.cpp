// The two token exchange puzzles on boards built in memory with a scene
// offset: the reversed start of the eight tokens on their circle and the
// seeded shuffle of the eleven, exchanges that glide, tints, SOLVED once
// after the last glide, the cover "No_Circle" that closes the circle, clicks
// during a glide, objects that only look like tokens, the glow of a picked
// token and the skip.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>

#include "framework/FileLayer.h"
#include "minigames/CTokenSwap.h"
#include "minigames/CTokenSwap2.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"

using namespace Engine;
using EngineTest::RecordingHost;

namespace {

constexpr int kOffsetX = 60, kOffsetY = 20;
const FrameRect kTokenFrame{0, 0, 40, 40};
constexpr float kPi = 3.14159265f;

// Token n's home: eight on a circle, or eleven in two rows.
float CircleX(int n) { return 400 + 200 * std::cos(n * kPi / 4); }
float CircleY(int n) { return 300 + 200 * std::sin(n * kPi / 4); }
float RowX(int n) { return 100 + 90.0f * ((n - 1) % 6); }
float RowY(int n) { return n <= 6 ? 200.0f : 320.0f; }

class TokenSwapTest : public EngineTest::DrawingTest {
 protected:
  void TearDown() override {
    game.reset();
    board.reset();
    DrawingTest::TearDown();
  }

  // Eight tokens on their circle, the cover "No_Circle" hidden or not, and
  // further objects (name, x, y) over the board.
  void MakeCircle(bool coverShown, const std::vector<std::pair<std::string, int>>& extra = {}) {
    NewBoard();
    for (int n = 1; n <= 8; ++n) EngineTest::AddObject(*board, StrFormat("%d", n), CircleX(n), CircleY(n), kTokenFrame);
    KelObject& cover = EngineTest::AddObject(*board, "no_circle", 400, 300, FrameRect{0, 0, 10, 10});
    if (!coverShown) cover.Hide(false);
    AddExtra(extra);
    auto made = std::make_unique<CTokenSwap>(board.get(), TakeHost());
    circle = made.get();
    game = std::move(made);
  }
  // Eleven tokens in two rows, made under the puzzle seed.
  void MakeRows(const std::vector<std::pair<std::string, int>>& extra = {}) {
    NewBoard();
    for (int n = 1; n <= 11; ++n) EngineTest::AddObject(*board, StrFormat("%d", n), RowX(n), RowY(n), kTokenFrame);
    AddExtra(extra);
    std::unique_ptr<MiniGameHost> recording = TakeHost();
    game = EngineTest::MakeSeeded<CTokenSwap2>(board.get(), std::move(recording));
  }

  KelObject* Token(int n) { return game->tokens[static_cast<size_t>(n - 1)]; }
  void Click(float x, float y) {
    game->MouseDown(static_cast<int>(x) + kOffsetX, static_cast<int>(y) + kOffsetY, 1);
    game->MouseUp(static_cast<int>(x) + kOffsetX, static_cast<int>(y) + kOffsetY, 1);
  }
  // A click on the token where it stands now.
  void ClickToken(int n) { Click(Token(n)->x, Token(n)->y); }
  // Frames until nothing glides any more; how many it took.
  int Glide() {
    int frames = 0;
    while (game->IsMoving() && frames < 500) {
      game->Update(1.6f);
      ++frames;
    }
    game->Update(1.6f);
    return frames;
  }
  // Token a's home holds token b: where b stands now, by its position.
  bool At(int token, float x, float y) { return Token(token)->x == x && Token(token)->y == y; }

  std::unique_ptr<KelFile> board;
  RecordingHost* host = nullptr;
  std::unique_ptr<TokenExchange> game;
  CTokenSwap* circle = nullptr;

 private:
  void NewBoard() {
    game.reset();
    circle = nullptr;
    board = MakeScene("board");
    board->offsetX = kOffsetX, board->offsetY = kOffsetY;
    board->selectByRect = true;
  }
  void AddExtra(const std::vector<std::pair<std::string, int>>& extra) {
    for (size_t i = 0; i < extra.size(); ++i)
      EngineTest::AddObject(*board, extra[i].first, 700, 100 + 50.0f * i, kTokenFrame);
  }
  std::unique_ptr<MiniGameHost> TakeHost() {
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    host->strings["CIRCLESWAP_INSTRUCTIONS"] = "Put the tokens back on their places.";
    return recording;
  }
};

}  // namespace

TEST_F(TokenSwapTest, TheCircleStartsReversedAndFourExchangesSolveItOnce) {
  MakeCircle(false);
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(At(n, CircleX(9 - n), CircleY(9 - n)));
    EXPECT_EQ(Token(n)->tint[0], 255);
    EXPECT_EQ(Token(n)->tint[1], 200);
    EXPECT_EQ(Token(n)->tint[2], 200);
  }
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Put the tokens back on their places.");
  for (int n = 1; n <= 4; ++n) {
    ClickToken(n);
    EXPECT_EQ(game->selected, n - 1);
    ClickToken(9 - n);
    EXPECT_EQ(game->selected, -1);
    EXPECT_GT(Glide(), 10) << "the two glide";
    EXPECT_TRUE(TokenExchange::IsHome(Token(n)));
    EXPECT_TRUE(TokenExchange::IsHome(Token(9 - n)));
    EXPECT_EQ(Token(n)->tint[1], 255) << "a token at home is drawn plain";
    if (n < 4) {
      EXPECT_TRUE(host->actions.empty());
    }
  }
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->Count(host->sounds, "metalbar_click"), 8);
  ClickToken(1);
  ClickToken(2);
  Glide();
  EXPECT_EQ(game->selected, -1);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->sounds.size(), 8u);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

// An exchange always finishes before the next one starts.
TEST_F(TokenSwapTest, ClicksDuringAGlideAreIgnored) {
  MakeCircle(false);
  ClickToken(1);
  ClickToken(8);
  game->Update(1.6f);
  ASSERT_TRUE(game->IsMoving());
  ClickToken(2);
  EXPECT_EQ(game->selected, -1);
  EXPECT_EQ(host->sounds.size(), 2u);
  Glide();
  ClickToken(2);
  EXPECT_EQ(game->selected, 1);
}

TEST_F(TokenSwapTest, ATokenClickedTwiceStaysAndTheSelectionEnds) {
  MakeCircle(false);
  ClickToken(3);
  ClickToken(3);
  EXPECT_EQ(game->selected, -1);
  EXPECT_FALSE(game->IsMoving());
  EXPECT_TRUE(At(3, CircleX(6), CircleY(6)));
}

// While the cover shows the circle takes no clicks, cannot be skipped and
// shows no instructions.
TEST_F(TokenSwapTest, TheCoverClosesTheCircle) {
  MakeCircle(true);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  ClickToken(1);
  EXPECT_EQ(game->selected, -1);
  EXPECT_TRUE(host->sounds.empty());
  circle->noCircle->Hide(false);
  EXPECT_TRUE(game->CanSkip());
  ClickToken(1);
  EXPECT_EQ(game->selected, 0);
}

struct NotATokenRow {
  bool circle;  // the eight tokens, else the eleven
  const char* name;
};
void PrintTo(const NotATokenRow& row, std::ostream* out) { *out << (row.circle ? "circle " : "rows ") << row.name; }
class TokenSwapNames : public TokenSwapTest, public ::testing::WithParamInterface<NotATokenRow> {};

// Objects whose names begin with a digit are no tokens unless they are one
// of the board's own: they neither sound nor change the selection.
TEST_P(TokenSwapNames, AnObjectThatIsNoTokenIsIgnored) {
  const NotATokenRow& row = GetParam();
  if (row.circle)
    MakeCircle(false, {{row.name, 0}});
  else
    MakeRows({{row.name, 0}});
  ClickToken(2);
  Click(700, 100);
  EXPECT_EQ(game->selected, 1);
  EXPECT_EQ(host->sounds.size(), 1u);
  EXPECT_FALSE(game->IsMoving());
}

INSTANTIATE_TEST_SUITE_P(Rows, TokenSwapNames,
                         ::testing::Values(NotATokenRow{true, "10"}, NotATokenRow{true, "9"}, NotATokenRow{true, "1_x"},
                                           NotATokenRow{false, "12"}, NotATokenRow{false, "1_x"},
                                           NotATokenRow{false, "0"}),
                         [](const ::testing::TestParamInfo<NotATokenRow>& info) {
                           return "Row" + std::to_string(info.index);
                         });

// The picked token is drawn once more, glowing; nothing else is drawn.
TEST_F(TokenSwapTest, ThePickedTokenGlows) {
  MakeCircle(false);
  board->atlas.reset(EngineTest::PictureImage(renderer, 40, 40, std::vector<uint32_t>(40 * 40, 0xFFFFFFFFu)));
  const int x = static_cast<int>(Token(5)->x) + kOffsetX, y = static_cast<int>(Token(5)->y) + kOffsetY;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  game->Draw(*g);
  g->EndFrame();
  EXPECT_EQ(PixelAt(x, y).green, 0) << "nothing picked, nothing drawn";
  ClickToken(5);
  game->Update(30);  // 0.3 seconds: the pulse near its top, 150
  game->Draw(*g);
  g->EndFrame();
  EXPECT_GT(PixelAt(x, y).green, 100);
  EXPECT_FALSE(Token(5)->additive);
  EXPECT_EQ(Token(5)->alpha, 255);
}

// A skip ends the selection and leaves the tokens; the screen manager runs
// SOLVED, and the board reports nothing later.
TEST_F(TokenSwapTest, ASkipLeavesTheTokensAndEndsTheSelection) {
  MakeCircle(false);
  ClickToken(1);
  EXPECT_FALSE(game->Skip());
  EXPECT_EQ(game->selected, -1);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_TRUE(At(1, CircleX(8), CircleY(8)));
  ClickToken(1);
  EXPECT_EQ(game->selected, -1);
  Glide();
  EXPECT_TRUE(host->actions.empty());
}

// Eleven exchanges under the puzzle seed leave tokens 1, 10 and 11 home,
// 2 and 9 on each other's places and the other six in one round.
TEST_F(TokenSwapTest, TheElevenStartShuffledUnderThePuzzleSeedAndSixExchangesSolveThem) {
  MakeRows();
  const int placeOf[12] = {0, 1, 9, 4, 7, 8, 3, 5, 6, 2, 10, 11};
  for (int n = 1; n <= 11; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(At(n, RowX(placeOf[n]), RowY(placeOf[n])));
    EXPECT_EQ(Token(n)->tint[1], placeOf[n] == n ? 255 : 200);
  }
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  // Each exchange sends one token home (both, the last of each round).
  const std::pair<int, int> exchanges[] = {{9, 2}, {6, 3}, {6, 4}, {7, 5}, {8, 6}, {8, 7}};
  for (const auto& exchange : exchanges) {
    ClickToken(exchange.first);
    ClickToken(exchange.second);
    Glide();
  }
  EXPECT_TRUE(game->AllHome());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->Count(host->sounds, "wood_click"), 12);
}
