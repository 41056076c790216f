// The bookshelf: the reversed start, a book lit by the first click and
// traded by the second, the solving swap, a book clicked twice, things on
// the shelf that are not books, and the skip.
#include <gtest/gtest.h>

#include "minigames/CBookSwap.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

// Books 1 to 5 from the left, each of its own height, standing on y 500.
constexpr float kShelfY = 500;
float HomeX(int n) { return 300.0f + 100 * n; }
int BookHeight(int n) { return 100 + 20 * n; }

class BookSwapTest : public EngineTest::OpaqueBoardTest<CBookSwap> {
 protected:
  void SetUp() override {
    OpaqueBoardTest::SetUp();
    strings["CE_BOOK_SWAP_INSTRUCTIONS"] = "Put the books in order.";
    Add("shelf", 683, 520, 900, 40);
    for (int n = 1; n <= 5; ++n) Add(StrFormat("%d", n), HomeX(n), kShelfY - BookHeight(n) / 2, 60, BookHeight(n));
    Add("12", 1200, 300, 40, 40);
    Add("1_note", 1200, 400, 40, 40);
    Make();
  }
  KelObject* Book(int n) { return game->books[n - 1]; }
  // A click on whatever book stands at home place n.
  void ClickPlace(int n) { Click(HomeX(n), kShelfY - 20); }
  std::vector<int> Tints() {
    std::vector<int> tints;
    for (int n = 1; n <= 5; ++n) tints.push_back(Book(n)->tint[0]);
    return tints;
  }
  std::vector<int> Order() {
    std::vector<int> order;
    for (int place = 1; place <= 5; ++place)
      for (int n = 1; n <= 5; ++n)
        if (Book(n)->x == HomeX(place)) order.push_back(n);
    return order;
  }
};

}  // namespace

TEST_F(BookSwapTest, TheShelfStartsReversedWithBookThreeHome) {
  EXPECT_EQ(Order(), (std::vector<int>{5, 4, 3, 2, 1}));
  EXPECT_EQ(Tints(), (std::vector<int>{128, 128, 128, 128, 128}));
  EXPECT_EQ(Book(2)->tint[1], 128);
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Put the books in order.");
}

TEST_F(BookSwapTest, TwoSwapsSolveOnceAndTheBooksKeepStandingOnTheShelf) {
  ClickPlace(1);
  EXPECT_EQ(Tints(), (std::vector<int>{128, 128, 128, 128, 255})) << "book 5 stands at place 1";
  ClickPlace(5);
  EXPECT_EQ(Order(), (std::vector<int>{1, 4, 3, 2, 5}));
  EXPECT_EQ(Tints(), (std::vector<int>{128, 128, 128, 128, 128}));
  EXPECT_FALSE(game->IsSolved());
  ClickPlace(4);
  ClickPlace(2);
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->Count(host->sounds, "book"), 4);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(Book(n)->y, kShelfY - BookHeight(n) / 2) << n;
  // Nothing more is taken.
  ClickPlace(1);
  ClickPlace(2);
  EXPECT_EQ(host->Count(host->sounds, "book"), 4);
  EXPECT_EQ(host->actions.size(), 1u);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

TEST_F(BookSwapTest, ABookClickedTwiceGoesOutAndStays) {
  ClickPlace(2);
  EXPECT_EQ(game->selected, Book(4));
  ClickPlace(2);
  EXPECT_EQ(game->selected, nullptr);
  EXPECT_EQ(Order(), (std::vector<int>{5, 4, 3, 2, 1}));
  EXPECT_EQ(Tints(), (std::vector<int>{128, 128, 128, 128, 128}));
  EXPECT_EQ(host->Count(host->sounds, "book"), 2);
}

TEST_F(BookSwapTest, OnlyTheFiveBooksArePicked) {
  Click(1200, 300);
  Click(1200, 400);
  Click(683, 520);
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_EQ(game->selected, nullptr);
}

TEST_F(BookSwapTest, ASkipPutsEveryBookHomeWithNoneLit) {
  ClickPlace(3);
  ASSERT_EQ(Tints()[2], 255);
  EXPECT_FALSE(game->Skip());
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Tints(), (std::vector<int>{128, 128, 128, 128, 128}));
  EXPECT_EQ(game->selected, nullptr);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_FALSE(game->CanSkip());
  EXPECT_TRUE(host->actions.empty());  // the screen manager runs SOLVED and SKIP
  ClickPlace(1);
  EXPECT_EQ(host->Count(host->sounds, "book"), 1);
}
