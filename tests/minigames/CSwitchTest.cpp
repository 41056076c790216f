// The flip-tile switch board on a board built in memory with a scene
// offset: the start, how many tiles a flip turns, SOLVED once after tile 1
// from the start and the tiles dropping away, the first faces drawn while
// they turn and drop although they are invisible, the lock until
// MIRRORSIGNS (the clue, the magnifier), and a skip after which the tiles
// finish turning and drop without a second SOLVED.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <utility>

#include "framework/FileLayer.h"
#include "minigames/CSwitch.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

constexpr int kOffsetX = 35, kOffsetY = 25;
// The faces in the atlas: first red, second green, third blue, 60 square.
constexpr int kFace = 60;
FrameRect FaceFrame(int face) { return FrameRect{int16_t(kFace * face), 0, int16_t(kFace * face + kFace), kFace}; }
float TileX(int tile) { return 150 + 100.0f * (tile % 4); }
float TileY(int tile) { return 120 + 100.0f * (tile / 4); }

class SwitchTest : public EngineTest::PieceBoardTest<CSwitch> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    board->offsetX = kOffsetX, board->offsetY = kOffsetY;
    std::vector<uint32_t> atlas(size_t(3 * kFace) * kFace);
    for (int y = 0; y < kFace; ++y)
      for (int x = 0; x < 3 * kFace; ++x)
        atlas[size_t(y) * 3 * kFace + x] = x < kFace ? 0xFFFF0000u : x < 2 * kFace ? 0xFF00FF00u : 0xFF0000FFu;
    board->atlas.reset(EngineTest::PictureImage(renderer, 3 * kFace, kFace, atlas));
    for (int t = 0; t < 12; ++t)
      for (int face = 1; face <= 3; ++face)
        EngineTest::AddObject(*board, StrFormat("%d_%d", t + 1, face), TileX(t), TileY(t), FaceFrame(face - 1));
    host->flags.insert("MIRRORSIGNS");
    host->strings["MIRRORSIGNS_INSTRUCTIONS"] = "Turn every tile to its bright face.";
    Make(true);
  }

  void ClickTile(int tile) {
    game->MouseDown(static_cast<int>(TileX(tile)) + kOffsetX, static_cast<int>(TileY(tile)) + kOffsetY, 1);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) game->Update(1.6f);
  }
  // The tiles whose target is their second face.
  std::set<int> Dark() const {
    std::set<int> dark;
    for (int t = 0; t < 12; ++t)
      if (game->target[t] == 0) dark.insert(t + 1);
    return dark;
  }
  Color DrawnAt(int tile, int dx = 0, int dy = 0) {
    DrawAlone(*game);
    return PixelAt(static_cast<int>(TileX(tile)) + kOffsetX + dx, static_cast<int>(TileY(tile)) + kOffsetY + dy);
  }
};

struct FlipRow {
  int tile;  // 1 to 12
  std::set<int> turned;
};
void PrintTo(const FlipRow& row, std::ostream* out) { *out << "tile " << row.tile; }
class SwitchFlips : public SwitchTest, public ::testing::WithParamInterface<FlipRow> {};

}  // namespace

TEST_F(SwitchTest, TilesOneTwoAndFiveStartOnTheirSecondFace) {
  EXPECT_EQ(Dark(), (std::set<int>{1, 2, 5}));
  for (int t = 0; t < 12; ++t) {
    SCOPED_TRACE(t + 1);
    EXPECT_TRUE(game->faces[t][0]->invisible);
    EXPECT_FALSE(game->faces[t][0]->hidden);
    EXPECT_TRUE(game->faces[t][1]->hidden);
    EXPECT_TRUE(game->faces[t][2]->hidden);
  }
  // The two values drawn per tile: the second one's lowest bit.
  const bool flags[12] = {false, true, true, false, true, true, false, false, false, true, false, false};
  for (int t = 0; t < 12; ++t) EXPECT_EQ(game->flipFlag[t], flags[t]) << t + 1;
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Turn every tile to its bright face.");
}

// A corner turns three tiles, an edge four, an inner tile five.
TEST_P(SwitchFlips, AFlipTurnsTheTileAndItsNeighbours) {
  const FlipRow& row = GetParam();
  const std::set<int> before = Dark();
  ClickTile(row.tile - 1);
  std::set<int> turned;
  for (int t = 1; t <= 12; ++t)
    if (Dark().count(t) != before.count(t)) turned.insert(t);
  EXPECT_EQ(turned, row.turned);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"TILE_BTN"});
}

INSTANTIATE_TEST_SUITE_P(Tiles, SwitchFlips,
                         ::testing::Values(FlipRow{1, {1, 2, 5}}, FlipRow{4, {3, 4, 8}}, FlipRow{12, {8, 11, 12}},
                                           FlipRow{2, {1, 2, 3, 6}}, FlipRow{5, {1, 5, 6, 9}},
                                           FlipRow{10, {6, 9, 10, 11}}, FlipRow{6, {2, 5, 6, 7, 10}},
                                           FlipRow{7, {3, 6, 7, 8, 11}}),
                         [](const ::testing::TestParamInfo<FlipRow>& info) {
                           return "Tile" + std::to_string(info.param.tile);
                         });

// Tile 1 from the start solves the board once the tiles stand still; then
// the tiles drop away, spinning and fading, for a second.
TEST_F(SwitchTest, TileOneFromTheStartSolvesTheBoardOnceAndTheTilesDrop) {
  ClickTile(0);
  Frames(5);
  EXPECT_TRUE(host->actions.empty()) << "turning still";
  ClickTile(11);  // accepted while the others turn
  ClickTile(11);
  Frames(30);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_TRUE(game->dropping);
  const float y = game->faces[0][0]->y;
  Frames(31);
  EXPECT_GT(game->faces[0][0]->y, y + 150);
  EXPECT_NE(game->faces[0][0]->angle, 0);
  EXPECT_NE(game->faces[1][0]->angle, game->faces[0][0]->angle) << "tiles 1 and 2 spin apart";
  DrawnAt(0);
  EXPECT_NEAR(game->faces[0][0]->alpha, 255 * (1 - game->progress), 1);
  Frames(40);
  EXPECT_EQ(game->progress, 1);
  const float landed = game->faces[0][0]->y;
  Frames(20);
  EXPECT_EQ(game->faces[0][0]->y, landed);
  EXPECT_EQ(host->actions.size(), 1u);
  ClickTile(0);
  EXPECT_EQ(host->Count(host->sounds, "TILE_BTN"), 3);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
}

// The first faces are invisible, so that the board only hears their clicks;
// still they show while they turn and while they drop.
TEST_F(SwitchTest, ATurningFirstFaceIsDrawn) {
  // Tile 4 half turned: its first face at 45 degrees, its second (tile 4
  // turns to "4_3") at half alpha over it.
  game->shown[3] = 0.5f;
  const Color turning = DrawnAt(3);
  EXPECT_GT(turning.red, 60);
  EXPECT_GT(turning.blue, 60);
  EXPECT_TRUE(game->faces[3][0]->invisible);
  EXPECT_EQ(game->faces[3][0]->angle, 45);
  EXPECT_EQ(game->faces[3][2]->angle, -45);
  // Settled on its first face: drawn plainly.
  EXPECT_GT(DrawnAt(2).red, 200);
  // Dropping: turned and lower.
  ClickTile(0);
  Frames(30);
  ASSERT_TRUE(game->dropping);
  Frames(10);
  const float dy = game->faces[5][0]->y - TileY(5);
  const Color dropped = DrawnAt(5, 0, static_cast<int>(dy));
  EXPECT_GT(dropped.red, 100);
  EXPECT_TRUE(game->faces[5][0]->invisible);
}

// Until MIRRORSIGNS is set a click shows the clue and flips nothing, and
// the pointer turns into a magnifier over the board's objects.
TEST_F(SwitchTest, BeforeMirrorSignsAClickShowsTheClue) {
  host->flags.clear();
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  ClickTile(0);
  EXPECT_EQ(host->blackBar, "MIRRORSIGNS_CLUE");
  EXPECT_EQ(Dark(), (std::set<int>{1, 2, 5}));
  EXPECT_TRUE(host->sounds.empty());
  game->MouseMove(10, 10);
  DrawnAt(0);
  EXPECT_EQ(host->cursor, "");
  game->MouseMove(static_cast<int>(TileX(6)) + kOffsetX, static_cast<int>(TileY(6)) + kOffsetY);
  DrawnAt(0);
  EXPECT_EQ(host->cursor, "magnify");
  host->blackBar.clear();
  game->MouseDown(10, 10, 1);
  EXPECT_EQ(host->blackBar, "") << "a click on no object shows nothing";
  host->flags.insert("MIRRORSIGNS");
  ClickTile(0);
  EXPECT_EQ(Dark(), std::set<int>{});
}

// After a skip the tiles turn to their first faces and drop; clicks do
// nothing meanwhile, and SOLVED (the screen manager's) does not come again.
TEST_F(SwitchTest, AfterASkipTheTilesFinishTurningAndDropWithoutASecondSolved) {
  ClickTile(5);  // tiles 2, 5, 6, 7 and 10 turning
  Frames(3);
  EXPECT_FALSE(game->Skip());
  EXPECT_EQ(host->sounds, (std::vector<std::string>{"TILE_BTN", "TILE_BTN"}));
  EXPECT_EQ(Dark(), std::set<int>{});
  EXPECT_FALSE(game->CanSkip());
  ClickTile(0);
  EXPECT_EQ(Dark(), std::set<int>{});
  EXPECT_FALSE(game->dropping);
  Frames(5);
  EXPECT_FALSE(game->dropping) << "still turning";
  EXPECT_GT(game->shown[0], 0);
  EXPECT_LT(game->shown[0], 1);
  Frames(30);
  EXPECT_TRUE(game->dropping);
  Frames(70);
  EXPECT_EQ(game->progress, 1);
  EXPECT_TRUE(host->actions.empty());
  EXPECT_TRUE(game->Skip());
}
