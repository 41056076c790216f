// The gear train on boards built in memory: when two gears mesh, the random
// start on the rods, the chain from the red gear to the green one, the
// message part after a second of turning and the board frozen after three,
// carrying gears by clicks (which rod wins, a gear that finds none), the
// closed panel, and the saved game's keys.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "app/PropertyStore.h"
#include "framework/FileLayer.h"
#include "minigames/CGears.h"
#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"

using namespace Engine;
using EngineTest::RecordingHost;

namespace {

const FrameRect kRodFrame{0, 0, 10, 10};
const FrameRect kBigFrame{0, 0, 88, 88};
const FrameRect kSmallFrame{0, 0, 52, 52};

// The red gear at (100, 300), the green one at (420, 300); rods 0 to 2
// between them 80 apart, the thirteen others in a row far below, 100 apart.
constexpr int kRedX = 100, kGreenX = 420, kChainY = 300, kSpareY = 550;
int RodX(int index) { return index < 3 ? 180 + 80 * index : 100 * (index - 2); }
int RodY(int index) { return index < 3 ? kChainY : kSpareY; }

class GearsTest : public EngineTest::DrawingTest {
 protected:
  void TearDown() override {
    game.reset();
    board.reset();
    DrawingTest::TearDown();
  }

  void MakeBoard(float offsetX = 0) {
    board = MakeScene("train");
    board->atlas.reset(EngineTest::PictureImage(renderer, 96, 96, std::vector<uint32_t>(96 * 96, 0xFFFFFFFFu)));
    board->offsetX = offsetX;
    int index = 0;
    for (int n = 1; n <= 17; ++n)
      if (n != 13) EngineTest::AddObject(*board, StrFormat("rod_%d", n), RodX(index), RodY(index), kRodFrame), ++index;
    Gear("gear_red", kRedX, kChainY, kBigFrame);
    Gear("gear_green", kGreenX, kChainY, kBigFrame);
    for (int n = 1; n <= 3; ++n) Gear(StrFormat("gear_big_%d", n), 0, 0, kBigFrame);
    for (int n = 1; n <= 4; ++n) Gear(StrFormat("gear_small_%d", n), 0, 0, kSmallFrame);
    EngineTest::AddObject(*board, "static", 683, 384, kRodFrame);
    EngineTest::AddObject(*board, "panel", 683, 384, kRodFrame).alpha = 0;  // opened
    EngineTest::AddObject(*board, "message_part", kGreenX, kChainY, kRodFrame).invisible = true;
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    host->strings["GEARS_PUZZLE_INSTRUCTIONS"] = "Drive the green gear.";
    game = EngineTest::MakeSeeded<CGears>(board.get(), std::move(recording));
  }
  void Gear(const std::string& name, int x, int y, const FrameRect& frame) {
    EngineTest::AddObject(*board, name, x, y, frame).selectByRect = true;
  }

  CGears::Gear* G(const std::string& name) { return game->FindGear(name); }
  // Every loose gear on the rod given, the big ones first: rods 0 to 2 make
  // the chain.
  void Arrange(const std::vector<int>& rodOfGear) {
    for (CGears::Rod& rod : game->rods) rod.gear = nullptr;
    const char* const names[7] = {"gear_big_1",   "gear_big_2",   "gear_big_3",  "gear_small_1",
                                  "gear_small_2", "gear_small_3", "gear_small_4"};
    for (int i = 0; i < 7; ++i) game->PutGearOnRod(names[i], game->rods[rodOfGear[i]].object->name);
    game->UpdateChain();
  }
  void Click(int x, int y) {
    game->MouseMove(x, y);
    game->MouseDown(x, y, 1);
    game->MouseUp(x, y, 1);
  }
  // A click on the gear's middle, then one on the rod's.
  void Carry(const std::string& gear, int rod) {
    const KelObject* object = G(gear)->object;
    Click(static_cast<int>(object->x + board->offsetX), static_cast<int>(object->y));
    Click(static_cast<int>(RodX(rod) + board->offsetX), RodY(rod));
  }
  void Seconds(float seconds) {
    for (float t = 0; t < seconds - 0.001f; t += 0.02f) game->Update(2.0f);
  }

  std::unique_ptr<KelFile> board;
  RecordingHost* host = nullptr;
  std::unique_ptr<CGears> game;
};

}  // namespace

TEST(GearsMesh, TeethMeetWithinFifteenPixelsShortOfTheRadii) {
  struct Row {
    float radiusA, radiusB, distance;
    bool meshes;
  };
  const Row rows[] = {
      {44, 44, 71, false}, {44, 44, 72, true},  {44, 44, 85, true},  {44, 44, 86, false},  {44, 26, 53, false},
      {44, 26, 54, true},  {26, 44, 67, true},  {44, 26, 68, false}, {26, 26, 35, false},  {26, 26, 36, true},
      {26, 26, 49, true},  {26, 26, 50, false}, {26, 26, 0, false},  {44, 44, 200, false},
  };
  for (const Row& row : rows) {
    KelObject a(nullptr), b(nullptr);
    a.x = 300;
    a.y = 200;
    b.x = a.x + row.distance;
    b.y = a.y;
    CGears::Gear ga, gb;
    ga.radius = row.radiusA;
    gb.radius = row.radiusB;
    ga.object = &a;
    gb.object = &b;
    EXPECT_EQ(CGears::Meshes(ga, gb), row.meshes) << row.radiusA << "/" << row.radiusB << " at " << row.distance;
    EXPECT_EQ(CGears::Meshes(gb, ga), row.meshes);
  }
}

TEST_F(GearsTest, TheLooseGearsStartOnRodsOfTheirOwnTheSameInEveryGame) {
  MakeBoard();
  std::vector<int> first;
  std::set<int> used;
  for (const auto& gear : game->gears) {
    const int rod = game->RodIndexOf(gear.get());
    if (gear->fixed) {
      EXPECT_EQ(rod, -1);
      continue;
    }
    ASSERT_GE(rod, 0) << gear->object->name;
    EXPECT_TRUE(used.insert(rod).second) << "two gears on rod " << rod;
    EXPECT_EQ(gear->object->x, RodX(rod));
    EXPECT_EQ(gear->object->loadY, RodY(rod));
    first.push_back(rod);
  }
  EXPECT_EQ(first.size(), 7u);
  EXPECT_EQ(G("gear_red")->object->x, kRedX);
  EXPECT_EQ(G("gear_red")->spin, 1);
  for (const auto& object : board->objects)
    EXPECT_EQ(object->hidden, object->name != "panel" && object->name != "message_part") << object->name;
  MakeBoard();
  std::vector<int> again;
  for (const auto& gear : game->gears)
    if (!gear->fixed) again.push_back(game->RodIndexOf(gear.get()));
  EXPECT_EQ(again, first);
}

TEST_F(GearsTest, AChainShowsTheMessageAfterASecondAndFreezesAfterThree) {
  MakeBoard();
  Arrange({0, 1, 2, 3, 4, 5, 6});
  EXPECT_EQ(G("gear_big_1")->spin, -1);
  EXPECT_EQ(G("gear_big_2")->spin, 1);
  EXPECT_EQ(G("gear_big_3")->spin, -1);
  EXPECT_EQ(G("gear_green")->spin, 1);
  EXPECT_EQ(G("gear_small_1")->spin, 0);
  for (const auto& gear : game->gears) {
    EXPECT_GE(gear->phase, 0);
    EXPECT_LT(gear->phase, 10);
  }
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Drive the green gear.");
  Seconds(0.9f);
  EXPECT_TRUE(game->messagePart->invisible);
  Seconds(0.2f);
  EXPECT_FALSE(game->messagePart->invisible);
  EXPECT_FALSE(game->messagePart->IsDisabled());
  const float angle = game->messagePart->angle;
  Seconds(0.5f);
  EXPECT_NEAR(game->messagePart->angle - angle, 15, 1) << "30 degrees a second";
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_TRUE(host->actions.empty()) << "the scene reacts to the message, the board reports nothing";
  // Still playable for a while, then frozen.
  Click(RodX(3), RodY(3));
  EXPECT_EQ(host->Count(host->sounds, "GEAR"), 1);
  Click(RodX(3), RodY(3));
  Seconds(1.5f);
  Click(RodX(4), RodY(4));
  EXPECT_EQ(game->held, -1);
  EXPECT_EQ(host->Count(host->sounds, "GEAR"), 2);
}

// In the narrow screen: a click picks the gear up and the chain breaks at
// once; the next click puts it on the free rod in reach, and from then on
// the gear is drawn and tested last. A gear that finds no rod goes back.
TEST_F(GearsTest, ClicksCarryAGearToAFreeRodInTheNarrowScreen) {
  MakeBoard(-171);
  Arrange({0, 1, 2, 3, 4, 5, 6});
  ASSERT_EQ(G("gear_green")->spin, 1);
  Click(341, 301);  // where big 3 would be without the offset
  EXPECT_EQ(game->held, -1);
  EXPECT_TRUE(host->sounds.empty()) << "clicking empty space plays nothing";

  Click(341 - 171, 301);
  ASSERT_GE(game->held, 0);
  EXPECT_EQ(game->gears[game->held]->object->name, "gear_big_3");
  EXPECT_EQ(G("gear_green")->spin, 0) << "the held gear drives nothing";
  EXPECT_EQ(G("gear_big_3")->spin, 0);
  EXPECT_EQ(host->Count(host->sounds, "GEAR"), 1);
  Click(RodX(7) - 171, RodY(7));
  EXPECT_EQ(game->held, -1);
  EXPECT_EQ(game->RodIndexOf(G("gear_big_3")), 7);
  EXPECT_EQ(game->rods[2].gear, nullptr);
  EXPECT_EQ(G("gear_big_3")->object->x, RodX(7));
  EXPECT_EQ(G("gear_big_3")->object->loadY, RodY(7));
  EXPECT_EQ(game->gears.back()->object->name, "gear_big_3");
  EXPECT_EQ(host->Count(host->sounds, "GEAR"), 2);

  Click(261 - 171, 301);  // big 2
  Click(700, 100);        // far from every rod
  EXPECT_EQ(G("gear_big_2")->object->x, 261);
  EXPECT_EQ(G("gear_big_2")->object->y, 301);
  EXPECT_EQ(game->RodIndexOf(G("gear_big_2")), 1);
  EXPECT_EQ(G("gear_big_2")->spin, 1);

  Carry("gear_big_3", 2);
  EXPECT_EQ(G("gear_green")->spin, 1);
}

TEST_F(GearsTest, OfTwoFreeRodsInReachTheLaterOneWinsAndTheGearsOwnIsNone) {
  MakeBoard();
  Arrange({0, 1, 2, 3, 4, 5, 6});
  game->rods[9].object->x = RodX(8) + 30;
  Click(181, 301);
  Click(RodX(8) + 5, RodY(8));  // nearer to rod 8
  EXPECT_EQ(game->RodIndexOf(G("gear_big_1")), 9);
  EXPECT_EQ(G("gear_big_1")->object->x, RodX(8) + 30);

  const std::string lastBefore = game->gears.back()->object->name;
  Click(RodX(3) + 1, RodY(3) + 1);  // small 1, put down where it lies
  Click(RodX(3) + 1, RodY(3) + 1);
  EXPECT_EQ(game->RodIndexOf(G("gear_small_1")), 3);
  EXPECT_EQ(G("gear_small_1")->object->x, RodX(3) + 1);
  EXPECT_EQ(game->gears.back()->object->name, lastBefore) << "no rod took it: the list stays";
}

// A small gear turns 44/26 times as fast as a big one, and faster again by
// 1.14, its phase as well.
TEST_F(GearsTest, SmallGearsTurnFasterThanTheirRadiusSays) {
  MakeBoard();
  Arrange({0, 1, 2, 3, 4, 5, 6});
  KelObject* small = G("gear_small_1")->object;
  small->x = kRedX;
  small->y = kChainY - 60;
  game->UpdateChain();
  ASSERT_EQ(G("gear_small_1")->spin, -1);
  game->Update(100.0f);  // a second
  game->Draw(*g);
  const float phase = G("gear_small_1")->phase;
  EXPECT_NEAR(small->angle, (-30.0f * 44 / 26 + phase) * 1.14f, 0.01);
  EXPECT_NEAR(G("gear_big_1")->object->angle, -30.0f + G("gear_big_1")->phase, 0.01);
  EXPECT_NEAR(G("gear_red")->object->angle, 30.0f, 0.01);
}

TEST_F(GearsTest, AClosedPanelShowsNothingAndTakesNothing) {
  MakeBoard();
  Arrange({0, 1, 2, 3, 4, 5, 6});
  KelObject* panel = board->FindObject("panel");
  panel->alpha = 255;
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  game->Draw(*g);
  g->EndFrame();
  EXPECT_EQ(PixelAt(kRedX, kChainY).red, 0);
  panel->alpha = 100;  // opening: still no clicks
  Click(181, 301);
  EXPECT_EQ(game->held, -1);
  panel->alpha = 0;
  game->Draw(*g);
  g->EndFrame();
  EXPECT_EQ(PixelAt(kRedX, kChainY).red, 255);
  Click(181, 301);
  EXPECT_GE(game->held, 0);
}

TEST_F(GearsTest, TheSavedGameKeepsEachGearOnItsRodUnderItsKeys) {
  MakeBoard();
  Arrange({0, 1, 2, 3, 4, 5, 6});
  Carry("gear_big_3", 7);
  PropertyStore written;
  ASSERT_TRUE(game->SaveState(written));
  // As the saved game comes back from its file.
  PropertyStore store;
  ASSERT_TRUE(store.Parse(written.Serialize()));
  const std::map<std::string, std::string> names = {
      {"gear_name__0", "gear_red"},     {"gear_name__1", "gear_green"},   {"gear_name__2", "gear_big_1"},
      {"gear_name__3", "gear_big_2"},   {"gear_name__4", "gear_small_1"}, {"gear_name__5", "gear_small_2"},
      {"gear_name__6", "gear_small_3"}, {"gear_name__7", "gear_small_4"}, {"gear_name__8", "gear_big_3"},
  };
  EXPECT_EQ(store.Strings(), names);
  // Rod 0 is left out: a missing number reads as 0.
  const std::map<std::string, float> rods = {{"gear_rod_id__0", -1}, {"gear_rod_id__1", -1}, {"gear_rod_id__3", 1},
                                             {"gear_rod_id__4", 3},  {"gear_rod_id__5", 4},  {"gear_rod_id__6", 5},
                                             {"gear_rod_id__7", 6},  {"gear_rod_id__8", 7}};
  EXPECT_EQ(store.Numbers(), rods);

  MakeBoard();  // a new game, its own start
  ASSERT_TRUE(game->LoadState(store));
  const int expected[] = {0, 1, 7, 3, 4, 5, 6};
  const char* const loose[] = {"gear_big_1",   "gear_big_2",   "gear_big_3",  "gear_small_1",
                               "gear_small_2", "gear_small_3", "gear_small_4"};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(loose[i]);
    EXPECT_EQ(game->RodIndexOf(G(loose[i])), expected[i]);
    EXPECT_EQ(G(loose[i])->object->x, RodX(expected[i]) + 1);
    EXPECT_EQ(G(loose[i])->object->loadY, RodY(expected[i]) + 1);
  }
  EXPECT_EQ(G("gear_big_1")->spin, -1);
  EXPECT_EQ(G("gear_green")->spin, 0);
}

TEST_F(GearsTest, DamagedEntriesOfTheSavedGameAreSkipped) {
  MakeBoard();
  Arrange({0, 1, 2, 3, 4, 5, 6});
  PropertyStore written;
  written.SetString("gear_name__2", "gear_nothing");
  written.SetInt("gear_rod_id__2", 9);
  written.SetString("gear_name__3", "gear_big_2");
  written.SetInt("gear_rod_id__3", 16);
  written.SetString("gear_name__4", "gear_red");
  written.SetInt("gear_rod_id__4", 9);
  written.SetString("gear_name__5", "gear_small_2");
  written.SetInt("gear_rod_id__5", -7);
  PropertyStore store;
  ASSERT_TRUE(store.Parse(written.Serialize()));
  ASSERT_TRUE(game->LoadState(store));
  EXPECT_EQ(game->RodIndexOf(G("gear_big_2")), 1);
  EXPECT_EQ(game->RodIndexOf(G("gear_red")), -1);
  EXPECT_EQ(G("gear_red")->object->x, kRedX);
  EXPECT_EQ(game->RodIndexOf(G("gear_small_2")), 4);
  EXPECT_EQ(game->rods[9].gear, nullptr);
  EXPECT_EQ(G("gear_green")->spin, 1);
}
