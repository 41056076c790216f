// The plate stacks on a board drawn at an offset, hit on the pixels of the
// plate picture: the seeded start, the curtain that waits for its flag, an
// empty stack that only takes drops, a full stack, a stack of four that
// never counts, a plate carried by drag and drop or by two clicks, clicks
// during a drop, and a skip that lays the stacks out.
#include <gtest/gtest.h>

#include <vector>

#include "minigames/CPlates.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kOffsetX = 100, kOffsetY = 60;
using Plates = std::vector<int>;
constexpr int G = CPlates::kGreen, R = CPlates::kRed, B = CPlates::kBlue;

class PlatesTest : public EngineTest::PieceBoardTest<CPlates> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    // The plates are 80 by 20 with clear corners, the curtain 100 by 100.
    std::vector<uint32_t> atlas(256 * 128, 0xFFFFFFFFu);
    for (int frame = 0; frame < 3; ++frame) {
      atlas[size_t(frame) * 80] = 0;
      atlas[size_t(frame) * 80 + 79] = 0;
    }
    SetAtlas(256, 128, atlas);
    board->offsetX = kOffsetX;
    board->offsetY = kOffsetY;
    Add("PLATE_GREEN", 0, 0, FrameRect{0, 0, 80, 20});
    Add("PLATE_RED", 0, 0, FrameRect{80, 0, 160, 20});
    Add("PLATE_BLUE", 0, 0, FrameRect{160, 0, 240, 20});
    Add("CLOTH", 80, 240, FrameRect{0, 28, 100, 128});
    Add("STATIC_2", 600, 20, FrameRect{0, 28, 10, 38});
    host->strings["PLATES_INSTRUCTIONS"] = "Sort the plates.";
    host->flags.insert("CURTAIN_OPEN");
  }
  void Lay(const std::vector<Plates>& stacks) {
    for (int s = 0; s < CPlates::kStacks; ++s) game->stacks[s].plates = stacks[size_t(s)];
  }
  void SetTargets() {
    for (int s = 0; s < CPlates::kStacks; ++s) game->stacks[s].plates.assign(game->Target(s), game->Target(s) + 3);
  }
  // The screen point on the stack's top plate (its bottom place when empty).
  int TopX(int s) { return game->stacks[s].x + kOffsetX; }
  int TopY(int s) {
    const int top = std::max(static_cast<int>(game->stacks[s].plates.size()) - 1, 0);
    return game->stacks[s].y - 15 * top + kOffsetY;
  }
  // Dragged onto the other stack (the plate rides 50 pixels up and left of
  // the pointer), then the drop.
  void Move(int from, int to) {
    Drag(TopX(from), TopY(from), TopX(to) + 50, TopY(to) + 50, 3);
    Run(0.5f);
  }
  Plates Stack(int s) { return game->stacks[s].plates; }
};

}  // namespace

TEST_F(PlatesTest, TheSeededStartIsTheStorysOwn) {
  Make(true);
  const std::vector<Plates> start = {{G, B, R}, {R, G, B}, {G, B, G}, {G, B, B}, {R, R, B}, {R, R, G}};
  for (int s = 0; s < CPlates::kStacks; ++s) EXPECT_EQ(Stack(s), start[size_t(s)]) << s;
  for (const char* name : {"plate_green", "plate_red", "plate_blue"}) {
    EXPECT_TRUE(board->FindObject(name)->hidden) << "the board draws the plates";
    EXPECT_EQ(board->FindObject(name)->alpha, 255);
  }
}

TEST_F(PlatesTest, TheCurtainWaitsForItsFlagThenDrawsAside) {
  host->flags.clear();
  Make();
  const Plates first = Stack(0);
  Move(0, 1);
  EXPECT_EQ(Stack(0), first);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_FLOAT_EQ(board->FindObject("cloth")->scale, 100);
  host->flags.insert("CURTAIN_OPEN");
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Sort the plates.");
  Run(3);
  KelObject* cloth = board->FindObject("cloth");
  EXPECT_FLOAT_EQ(cloth->scale, 10);
  EXPECT_FLOAT_EQ(cloth->verticalScale, 100) << "only its width narrows";
  EXPECT_FLOAT_EQ(cloth->x - 100 * cloth->scale / 200, 30) << "its left edge stays";
}

// An empty stack is hit at its bottom place; it has nothing to lift, and
// takes a plate dropped onto it.
TEST_F(PlatesTest, AnEmptyStackOnlyTakesDrops) {
  Make();
  Lay({{G, R, B}, {R, B, G}, {}, {G, B, R, B}, {R, G, B}, {B, G, R, R}});
  Click(TopX(2), TopY(2));
  EXPECT_FALSE(game->Holding());
  Run(0.5f);
  EXPECT_TRUE(host->sounds.empty());
  Move(3, 2);
  EXPECT_EQ(Stack(2), Plates{B});
  EXPECT_EQ(Stack(3), (Plates{G, B, R}));
  EXPECT_EQ(host->sounds, std::vector<std::string>{"plate"});
}

TEST_F(PlatesTest, AFullStackSendsThePlateBack) {
  Make();
  Lay({{G, R, B, B, B}, {R, B, G}, {B, R}, {G, B, R}, {R, G, B}, {B, G, R}});
  Move(2, 0);
  EXPECT_EQ(host->blackBar, "PLATES_TOOMUCH");
  EXPECT_EQ(Stack(0).size(), 5u);
  EXPECT_EQ(Stack(2), (Plates{B, R}));
  EXPECT_FALSE(game->Holding());
}

TEST_F(PlatesTest, AStackOfFourNeverCountsAndTheLastDropSolves) {
  Make();
  Lay({{G, R, B, G}, {R, B, G}, {B, R, G}, {G, B, R}, {R, G, B}, {B, G}});
  EXPECT_EQ(game->PlatesInPlace(), 12) << "its lowest three are right, yet it holds four";
  Move(1, 0);
  Move(0, 1);  // back: a drop that solves nothing
  EXPECT_TRUE(host->actions.empty());
  game->stacks[0].plates.back() = R;
  Move(0, 5);
  EXPECT_EQ(game->PlatesInPlace(), 18);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  Move(0, 1);
  EXPECT_EQ(host->actions.size(), 1u);
}

// A click lifts the plate and keeps it in hand; the next click puts it
// onto a stack, or back onto its own.
TEST_F(PlatesTest, APlateGoesByTwoClicksToo) {
  Make();
  Lay({{G, R, B}, {R, B, G}, {B, R, G}, {G, B, R}, {R, G}, {B, G, R, B}});
  Click(TopX(5), TopY(5));
  EXPECT_TRUE(game->Holding());
  Run(0.5f);
  EXPECT_TRUE(game->Holding()) << "still in hand";
  game->MouseMove(400, 100);
  Frame();
  Click(TopX(4) + 50, TopY(4) + 50);
  EXPECT_TRUE(game->dropping);
  // Clicks during the drop are ignored.
  Click(TopX(1), TopY(1));
  Run(0.5f);
  EXPECT_FALSE(game->Holding());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->sounds, std::vector<std::string>{"plate"});
}

TEST_F(PlatesTest, TheSecondClickOnItsOwnStackPutsThePlateBack) {
  Make();
  Lay({{G, R, B}, {R, B, G}, {B, R, G}, {G, B, R}, {R, G}, {B, G, R, B}});
  Click(TopX(5), TopY(5));
  Click(TopX(5) + 50, TopY(5) + 50);
  EXPECT_TRUE(game->dropping);
  Run(0.5f);
  EXPECT_FALSE(game->Holding());
  EXPECT_EQ(Stack(5).size(), 4u);
  Click(600, 700);  // lifts nothing
  EXPECT_FALSE(game->Holding());
}

TEST_F(PlatesTest, ASkipLaysTheStacksOut) {
  Make();
  Click(TopX(0), TopY(0));
  EXPECT_FALSE(game->Skip());
  for (int s = 0; s < CPlates::kStacks; ++s) EXPECT_EQ(Stack(s), Plates(game->Target(s), game->Target(s) + 3)) << s;
  EXPECT_FALSE(game->Holding());
  EXPECT_FALSE(game->CanSkip());
  Frame();
  Run(1);
  EXPECT_TRUE(host->actions.empty()) << "the screen manager ran SOLVED for the skip";
}
