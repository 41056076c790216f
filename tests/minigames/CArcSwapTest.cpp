// The arc rings: the seeded start sends every arc away from home without
// touching anything else on the board, a table of click pairs (same ring,
// other ring, an arc clicked twice, the last pair), and the skip.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>

#include "minigames/CArcSwap.h"
#include "scene/KelObject.h"
#include "scene/PuzzleFactory.h"
#include "tests/support/BoardTestSupport.h"

using namespace Engine;

namespace {

std::string PieceName(int slot, int ring) { return StrFormat("piece_%d_%d", slot, ring); }

class ArcSwapTest : public EngineTest::OpaqueBoardTest<CArcSwap> {
 protected:
  // Sixteen arcs, each a square of its own on a row of its ring (so a click
  // finds it however it is turned), with other things of the board among
  // them: one whose name looks like an arc's to a careless reader.
  void Build() {
    Add("wall", 683, 384, 1366, 768);
    for (int ring = 1; ring <= 2; ++ring)
      for (int slot = 1; slot <= 8; ++slot) {
        Add(PieceName(slot, ring), 100.0f * slot, 200.0f * ring, 40, 40);
        if (slot == 4) Add(StrFormat("pillar_x%d", ring), 50, 200.0f * ring, 20, 20);
      }
    Add("lamp", 1160, 56, 40, 40);
  }
  KelObject* Piece(int slot, int ring) { return Object(PieceName(slot, ring)); }
  // An arc's place on its ring, in degrees from its home's measure.
  static int Place(const KelObject* piece) {
    return ((CArcSwap::HomeAngle(piece) - static_cast<int>(piece->angle)) % 360 + 360) % 360;
  }
  void PutAt(int slot, int ring, int place) {
    KelObject* piece = Piece(slot, ring);
    piece->angle = static_cast<float>(((CArcSwap::HomeAngle(piece) - place) % 360 + 360) % 360);
  }
  void ClickPiece(int slot, int ring) { Click(Piece(slot, ring)->x, Piece(slot, ring)->y); }
};

}  // namespace

TEST_F(ArcSwapTest, TheSeededStartFillsEveryPlaceOnceAndLeavesOtherThingsAlone) {
  Build();
  std::unique_ptr<CEventListener> made = ConstructWithPuzzleSeed(
      [this]() -> std::unique_ptr<CEventListener> { return std::make_unique<CArcSwap>(board.get(), nullptr); });
  int atHome = 0;
  for (int ring = 1; ring <= 2; ++ring) {
    std::set<int> places;
    for (int slot = 1; slot <= 8; ++slot) {
      const KelObject* piece = Piece(slot, ring);
      EXPECT_GE(piece->angle, 0);
      EXPECT_LT(piece->angle, 360);
      EXPECT_EQ(static_cast<int>(piece->angle) % 45, 0) << piece->name;
      places.insert(Place(piece));
      atHome += piece->angle == 0;
      EXPECT_FALSE(piece->hidden || piece->IsDisabled()) << piece->name;
    }
    EXPECT_EQ(places, (std::set<int>{0, 45, 90, 135, 180, 225, 270, 315})) << "ring " << ring;
  }
  EXPECT_EQ(atHome, 0);
  for (const char* other : {"wall", "pillar_x1", "pillar_x2", "lamp"}) EXPECT_EQ(Object(other)->angle, 0) << other;

  // The same board in another game starts the same.
  std::map<std::string, float> first;
  for (const auto& object : board->objects) {
    first[object->name] = object->angle;
    object->angle = 0;
  }
  made = ConstructWithPuzzleSeed(
      [this]() -> std::unique_ptr<CEventListener> { return std::make_unique<CArcSwap>(board.get(), nullptr); });
  for (const auto& object : board->objects) EXPECT_EQ(object->angle, first[object->name]) << object->name;
}

namespace {

struct ClickPair {
  const char* name;
  int slotA, ringA, slotB, ringB;
  std::vector<std::string> locked;    // arcs locked by the pair
  std::map<std::string, int> places;  // places afterwards
};
void PrintTo(const ClickPair& row, std::ostream* out) { *out << row.name; }

class ArcSwapPairs : public ArcSwapTest, public ::testing::WithParamInterface<ClickPair> {};

// Ring 1: arc 1 at 90, 2 at home 45, 3 at 0, 4 at 180, 5 at 270, 6 at 135,
// 7 at 315, 8 at 225. Ring 2: arcs 1 and 2 trade their homes, the rest home.
INSTANTIATE_TEST_SUITE_P(
    Rows, ArcSwapPairs,
    ::testing::Values(ClickPair{"both_land_home", 1, 1, 3, 1, {"piece_1_1", "piece_3_1"}, {}},
                      ClickPair{"one_lands_home", 4, 1, 6, 1, {"piece_4_1"}, {{"piece_6_1", 180}}},
                      ClickPair{"neither_lands_home", 5, 1, 8, 1, {}, {{"piece_5_1", 225}, {"piece_8_1", 270}}},
                      ClickPair{"other_ring", 1, 1, 1, 2, {}, {{"piece_1_1", 90}, {"piece_1_2", 45}}},
                      ClickPair{"home_arc_twice", 2, 1, 2, 1, {"piece_2_1"}, {}},
                      ClickPair{"loose_arc_twice", 1, 1, 1, 1, {}, {{"piece_1_1", 90}}}),
    [](const ::testing::TestParamInfo<ClickPair>& info) { return std::string(info.param.name); });

TEST_P(ArcSwapPairs, TradesPlacesAndLocksArrivals) {
  const ClickPair& row = GetParam();
  Build();
  Make();
  const int ring1[8] = {90, 45, 0, 180, 270, 135, 315, 225};
  for (int slot = 1; slot <= 8; ++slot) {
    PutAt(slot, 1, ring1[slot - 1]);
    PutAt(slot, 2, (slot - 1) * 45);
  }
  PutAt(1, 2, 45);
  PutAt(2, 2, 0);

  ClickPiece(row.slotA, row.ringA);
  EXPECT_EQ(game->firstPick, Piece(row.slotA, row.ringA)->index);
  ClickPiece(row.slotB, row.ringB);
  EXPECT_EQ(game->firstPick, -1);
  EXPECT_EQ(host->sounds, (std::vector<std::string>{"wood_click", "wood_click"}));
  for (int ring = 1; ring <= 2; ++ring)
    for (int slot = 1; slot <= 8; ++slot) {
      const KelObject* piece = Piece(slot, ring);
      const bool locked = std::count(row.locked.begin(), row.locked.end(), piece->name) > 0;
      EXPECT_EQ(piece->IsDisabled(), locked) << piece->name;
      EXPECT_EQ(piece->hidden, locked) << piece->name;
      if (locked) {
        EXPECT_EQ(piece->angle, 0) << piece->name;
      }
      auto place = row.places.find(piece->name);
      if (place != row.places.end()) {
        EXPECT_EQ(Place(piece), place->second) << piece->name;
      }
    }
  EXPECT_FALSE(game->IsSolved());
  EXPECT_TRUE(host->actions.empty());
}

}  // namespace

TEST_F(ArcSwapTest, TheLastPairSolvesOnceAndLockedArcsAreNoLongerPicked) {
  Build();
  Make();
  for (int ring = 1; ring <= 2; ++ring)
    for (int slot = 1; slot <= 8; ++slot) {
      KelObject* piece = Piece(slot, ring);
      piece->angle = 0;
      if (ring == 2 && slot <= 2) continue;
      piece->Hide(false);
      piece->state |= KelObject::kDisabled;
    }
  PutAt(1, 2, 45);
  PutAt(2, 2, 0);
  EXPECT_EQ(game->GetHelpText(), "");  // the host knows no text
  ClickPiece(3, 1);                    // locked: not picked
  EXPECT_EQ(game->firstPick, -1);
  EXPECT_TRUE(host->sounds.empty());
  ClickPiece(1, 2);
  ClickPiece(2, 2);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  // Nothing is taken once solved.
  Add("piece_9_9", 1000, 600, 40, 40);
  Click(1000, 600);
  EXPECT_EQ(host->sounds.size(), 2u);
  EXPECT_EQ(host->actions.size(), 1u);
}

TEST_F(ArcSwapTest, OnlyArcsArePicked) {
  Build();
  Make();
  Click(50, 200);   // pillar_x1
  Click(683, 700);  // the wall
  Click(1160, 56);  // the lamp
  EXPECT_TRUE(host->sounds.empty());
  EXPECT_EQ(game->firstPick, -1);
}

// A skip puts the story on (the screen manager runs SOLVED and SKIP); the
// pick's glow goes out, no click is taken, and the loose arcs turn home.
TEST_F(ArcSwapTest, ASkipTakesNoMoreClicksAndTurnsTheLooseArcsHome) {
  strings["ARCSWAP_INSTRUCTIONS"] = "Put the rings together.";
  Build();
  Make();
  EXPECT_EQ(game->GetHelpText(), "Put the rings together.");
  ASSERT_TRUE(game->CanSkip());
  ClickPiece(1, 1);
  ASSERT_GE(game->firstPick, 0);
  EXPECT_FALSE(game->Skip());
  EXPECT_EQ(game->firstPick, -1);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  ClickPiece(1, 1);
  ClickPiece(2, 1);
  EXPECT_EQ(host->sounds.size(), 1u);
  // Half a degree a hundredth of a second: a whole turn within 7.2 seconds.
  Updates(460);
  for (int ring = 1; ring <= 2; ++ring)
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(Piece(slot, ring)->angle, 0) << PieceName(slot, ring);
  EXPECT_TRUE(host->actions.empty());
}
