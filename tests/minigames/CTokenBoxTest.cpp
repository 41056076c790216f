// The token ring and bar box on boards built in memory: the scattered
// numbers, the box waiting for its missing token, turning the ring and
// sliding the bar (a slide past either end undone whole), settling on the
// slots, presses while tokens still glide, solving once, skipping and the
// locks sliding down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/FileLayer.h"
#include "framework/Random.h"
#include "minigames/CTokenBox.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

using Token = CTokenBox::Token;

class TokenBoxTest : public EngineTest::OpaqueBoardTest<CTokenBox> {
 protected:
  void MakeBoard(bool targetShown = false) {
    board->offsetX = -171;
    for (int n = 1; n <= 5; ++n) Add(StrFormat("T%d", n), 0, 0);
    Add("TARGET_TOKEN", 0, 0).hidden = !targetShown;
    for (int n = 1; n <= 4; ++n) Add(StrFormat("LOCK_%d", n), 100.0f * n, 500);
    strings["TOKENBOX_INSTRUCTIONS"] = "Bring the tokens home.";
    SeedRand(101);
    Make();
    game->Draw(*g);
    g->EndFrame();
  }

  KelObject& Add(const std::string& name, float x, float y) { return OpaqueBoardTest::Add(name, x, y, 32, 32); }

  void Press(float x, float y) {
    game->MouseMove(ScreenX(x), static_cast<int>(y));
    game->MouseDown(ScreenX(x), static_cast<int>(y), 1);
  }
  // Pointer moves from the press on, each followed by a frame.
  void DragBy(float dx, float dy, float x, float y, int steps = 10) {
    for (int step = 1; step <= steps; ++step) {
      game->MouseMove(ScreenX(x + dx * step / steps), static_cast<int>(y + dy * step / steps));
      game->Update(1.0f);
    }
  }
  void Release() { game->MouseUp(0, 0, 1); }
  void Settle() {
    for (int frame = 0; frame < 200 && !game->Settled(); ++frame) game->Update(3.0f);
    game->Update(3.0f);
    game->Draw(*g);
    g->EndFrame();
  }

  // The tokens on the bar, by their places -4 to 4 (the junction is 0): the
  // token's index, or -1.
  std::vector<int> Bar() const {
    std::vector<int> bar(9, -1);
    for (int i = 0; i < CTokenBox::kTokens; ++i) {
      const Token& token = game->tokens[i];
      if (token.angle == 0) bar[static_cast<size_t>(std::lround(token.bar) + 4)] = i;
    }
    return bar;
  }
};

constexpr float kJunctionX = 318, kBarY = 300;

}  // namespace

TEST_F(TokenBoxTest, TheNumbersAreScatteredWhileEveryTokenKeepsItsPlace) {
  MakeBoard();
  int numbered = 0, onBar = 0;
  for (int i = 0; i < CTokenBox::kTokens; ++i) {
    const Token& token = game->tokens[i];
    EXPECT_EQ(token.angle, i < 14 ? 24 * i : 0) << i;
    EXPECT_EQ(token.bar, i < 14 ? 0 : i - 13) << i;
    if (token.id > 0) ++numbered;
    if (token.angle == 0 && token.bar != 0) ++onBar;
  }
  EXPECT_EQ(numbered, 4);
  EXPECT_EQ(onBar, 4);
  EXPECT_FALSE(game->AllHome());
  // Drawn where the ring and the bar put them.
  EXPECT_EQ(game->tokens[0].screenX, 318) << "at the junction";
  EXPECT_EQ(game->tokens[1].screenX, static_cast<int>(459 + 138 * std::sin((24 - 90) * 3.14159265f / 180)));
  EXPECT_EQ(game->tokens[15].screenX, 318 - 99);
  EXPECT_EQ(game->tokens[15].screenY, 300);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(board->FindObject(StrFormat("lock_%d", n))->y, 500 - 22);
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(board->FindObject(StrFormat("t%d", n))->hidden);
}

TEST_F(TokenBoxTest, WhileTheMissingTokenShowsTheBoxDoesNothing) {
  MakeBoard(true);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  // The missing token stands where numbered token 1 is drawn.
  for (const Token& token : game->tokens)
    if (token.id == 1) {
      EXPECT_NEAR(game->target->x, static_cast<float>(token.screenX), 1);
      EXPECT_NEAR(game->target->y, static_cast<float>(token.screenY), 1);
    }
  Press(kJunctionX, kBarY);
  EXPECT_FALSE(game->dragging);
  game->target->hidden = true;
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Bring the tokens home.");
  Press(kJunctionX, kBarY);
  EXPECT_TRUE(game->dragging);
  EXPECT_FALSE(game->ringMode);
}

// The bar starts full to its left end: a slide out of the ring would push a
// token past place 4 and is undone whole; a slide into the ring goes.
TEST_F(TokenBoxTest, ASlidePastTheBarsEndIsUndoneWhole) {
  MakeBoard();
  const std::vector<int> start = Bar();
  Press(kJunctionX, kBarY);
  DragBy(-30, 0, kJunctionX, kBarY);
  EXPECT_EQ(Bar(), start);
  for (const Token& token : game->tokens) EXPECT_EQ(token.bar, std::round(token.bar)) << "not a bit of it";
  DragBy(67, 0, kJunctionX - 30, kBarY);  // one place to the right
  Release();
  Settle();
  const std::vector<int> slid = Bar();
  for (int place = -3; place <= 4; ++place) EXPECT_EQ(slid[place + 3], start[place + 4]) << place;
  EXPECT_EQ(slid[8], -1);
  // The ring did not turn: its tokens are where they were.
  for (int i = 1; i < 14; ++i) EXPECT_EQ(game->tokens[i].angle, 24 * i);
  EXPECT_GE(host->Count(host->sounds, "gear_click"), 1);
}

// Turning moves the ring's tokens only, the one at the junction with them;
// released half way, every token glides to the nearer slot, and the one that
// arrives at the junction belongs to the bar.
TEST_F(TokenBoxTest, TurningTheRingLeavesTheBarAndSettlesOnTheSlots) {
  MakeBoard();
  const float x = 459 + 138 * std::sin((96 - 90) * 3.14159265f / 180);
  const float y = 302 + 138 * std::cos((96 - 90) * 3.14159265f / 180);
  Press(x, y);  // the token at 96 degrees
  ASSERT_TRUE(game->dragging);
  ASSERT_TRUE(game->ringMode);
  // Along the ring by about 30 degrees the other way: 96 becomes about 66.
  const float a = (66 - 90) * 3.14159265f / 180;
  DragBy(459 + 138 * std::sin(a) - x, 302 + 138 * std::cos(a) - y, x, y);
  Release();
  EXPECT_NEAR(game->tokens[4].angle, 66, 1);
  for (int i = 14; i < 18; ++i) EXPECT_EQ(game->tokens[i].bar, i - 13) << "the bar stays";
  Settle();
  EXPECT_EQ(game->tokens[4].angle, 72);
  // Every ring token moved on by one slot the other way round.
  EXPECT_EQ(game->tokens[1].angle, 0);
  EXPECT_EQ(game->tokens[1].bar, 0);
  EXPECT_EQ(game->tokens[0].angle, 336);
  EXPECT_EQ(Bar()[4], 1) << "arrived at the junction";
}

// A press while a token still glides toward the junction would start a
// slide that ends with two tokens on one place: it is not taken.
TEST_F(TokenBoxTest, APressWhileTokensSettleIsIgnored) {
  MakeBoard();
  const float a = (24 - 90) * 3.14159265f / 180;
  const float x = 459 + 138 * std::sin(a), y = 302 + 138 * std::cos(a);
  Press(x, y);
  const float b = (10 - 90) * 3.14159265f / 180;
  DragBy(459 + 138 * std::sin(b) - x, 302 + 138 * std::cos(b) - y, x, y);
  Release();
  game->Update(1.0f);
  ASSERT_FALSE(game->Settled());
  game->Draw(*g);
  g->EndFrame();
  // The junction is empty for the moment: a slide would bring a bar token
  // there while the ring token glides onto it.
  Press(kJunctionX - 100, kBarY);
  EXPECT_FALSE(game->dragging);
  DragBy(67, 0, kJunctionX - 100, kBarY);
  Release();
  Settle();
  std::vector<int> places;
  for (const Token& token : game->tokens)
    if (token.angle == 0) places.push_back(static_cast<int>(token.bar));
  std::sort(places.begin(), places.end());
  EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end()) << "one token a place";
  Press(kJunctionX - 99, kBarY);
  EXPECT_TRUE(game->dragging) << "settled, the box takes presses again";
}

TEST_F(TokenBoxTest, TokensAtHomeSolveItOnceAndTheLocksSlideDown) {
  MakeBoard();
  EXPECT_TRUE(game->CanSkip());
  // Every numbered token home (as a player would have brought them).
  game->LayOutHome();
  game->tokens[1].angle = 30;  // one plain token still gliding
  game->Update(1.0f);
  EXPECT_TRUE(host->actions.empty()) << "the test waits until all have settled";
  Settle();
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  for (int frame = 0; frame < 100; ++frame) game->Update(3.0f);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(board->FindObject(StrFormat("lock_%d", n))->y, 500) << n;
  EXPECT_FALSE(game->CanSkip());
  Press(kJunctionX, kBarY);
  EXPECT_FALSE(game->dragging);
}

TEST_F(TokenBoxTest, ASkipLaysTheTokensHomeAndReportsNothingItself) {
  MakeBoard();
  Press(kJunctionX, kBarY);
  DragBy(40, 0, kJunctionX, kBarY);
  EXPECT_FALSE(game->Skip());  // the screen manager runs SOLVED and SKIP
  EXPECT_FALSE(game->dragging);
  EXPECT_TRUE(game->AllHome());
  EXPECT_TRUE(game->IsSolved());
  game->Update(50.0f);
  game->Update(0.0f);
  EXPECT_EQ(board->FindObject("lock_1")->y, 500 - 11) << "half way down after half a second";
  for (int frame = 0; frame < 100; ++frame) game->Update(3.0f);
  EXPECT_EQ(board->FindObject("lock_1")->y, 500);
  EXPECT_TRUE(host->actions.empty());
}
