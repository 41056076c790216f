// The colour spiders on boards built in memory at a scene offset: the
// scrambled start, walks into the gap along the lines (by a spider's place
// or its picture), a second a walk, the highlights, the solving walk order
// with SOLVED once, and a skip during a walk.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/FileLayer.h"
#include "minigames/CColorSpiders.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;
using EngineTest::RecordingHost;

namespace {

constexpr float kOffsetX = 30, kOffsetY = -8;
const FrameRect kMarkerFrame{0, 0, 40, 40};
const FrameRect kSpiderFrame{0, 0, 24, 24};
const int kAngles[8] = {270, 0, 45, 90, 135, 180, 225, 315};

class ColorSpidersTest : public EngineTest::PieceBoardTest<CColorSpiders> {
 protected:
  void SetUp() override {
    PieceBoardTest::SetUp();
    board->offsetX = kOffsetX;
    board->offsetY = kOffsetY;
    board->atlas.reset(EngineTest::PictureImage(renderer, 64, 64, std::vector<uint32_t>(64 * 64, 0xFFFFFFFFu)));
    // The places on a ring, each in the direction of its angle; the spiders
    // start somewhere else, the board puts them on their places.
    for (int i = 1; i < 8; ++i) EngineTest::AddObject(*board, StrFormat("s%d", i), 50, 50, kSpiderFrame);
    for (int i = 0; i < 8; ++i) {
      const float a = kAngles[i] * 3.14159265f / 180;
      const float x = 600 + std::round(200 * std::cos(a)), y = 350 + std::round(200 * std::sin(a));
      EngineTest::AddObject(*board, StrFormat("f%d", i), x, y, kMarkerFrame);
      // Markers last: over their spiders, they take the clicks at the place.
      markers[i] = &EngineTest::AddObject(*board, StrFormat("b%d", i), x, y, kMarkerFrame);
    }
    host->strings["COLOR_SPIDERS"] = "Lead every spider home.";
    Make();
    game->Update(1);
  }

  std::vector<int> Occupants() const {
    std::vector<int> occupants;
    for (int i = 0; i < 8; ++i) occupants.push_back(game->PlaceAt(i).occupant);
    return occupants;
  }
  void ClickMarker(int place) {
    const int x = int(markers[place]->x + kOffsetX) + 15, y = int(markers[place]->y + kOffsetY) + 15;
    game->MouseDown(x, y, 1);
    game->MouseUp(x, y, 1);
  }
  // Frames of 16 ms for so many seconds.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.016f) game->Update(1.6f);
  }
  KelObject* Spider(int n) { return board->FindObject(StrFormat("s%d", n)); }

  KelObject* markers[8] = {};
};

}  // namespace

TEST_F(ColorSpidersTest, TheSpidersStartScrambledOnTheirPlaces) {
  EXPECT_EQ(Occupants(), (std::vector<int>{0, 4, 6, 2, 7, 3, 1, 5}));
  EXPECT_EQ(game->PlaceAt(0).spider, nullptr) << "no spider belongs to the gap";
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Lead every spider home.");
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(board->FindObject(StrFormat("f%d", i))->IsDisabled()) << "a highlight is never clicked";
    const int occupant = game->PlaceAt(i).occupant;
    if (occupant == 0) continue;
    EXPECT_EQ(Spider(occupant)->x, markers[i]->x);
    EXPECT_EQ(Spider(occupant)->y, markers[i]->y);
    EXPECT_EQ(Spider(occupant)->angle, 360 - kAngles[i]);
  }
  // The gap's own place glows from the start: it holds its "spider" 0.
  EXPECT_GE(board->FindObject("f0")->alpha, 128);
  EXPECT_LT(board->FindObject("f1")->alpha, 255);
}

TEST_F(ColorSpidersTest, ASpiderWalksIntoTheGapInASecondAndOnlyThere) {
  // Place 1 holds spider 4; its neighbours 4 and 6 are taken: a click only.
  ClickMarker(1);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"glass_click"});
  EXPECT_FALSE(game->MoveRunning());
  ClickMarker(0);  // the gap itself has no empty neighbour
  EXPECT_FALSE(game->MoveRunning());
  EXPECT_EQ(host->sounds.size(), 2u);

  // Spider 3, on place 5 beside the gap, by a click on its picture.
  KelObject* spider = Spider(3);
  for (int i = 0; i < 8; ++i) markers[i]->state |= KelObject::kDisabled;
  game->MouseDown(int(spider->x + kOffsetX), int(spider->y + kOffsetY), 1);
  for (int i = 0; i < 8; ++i) markers[i]->state &= ~KelObject::kDisabled;
  ASSERT_TRUE(game->MoveRunning());
  ClickMarker(7);  // ignored while a walk runs
  EXPECT_EQ(host->sounds.size(), 3u);
  game->Update(50);
  EXPECT_FLOAT_EQ(spider->x, (markers[5]->x + markers[0]->x) / 2);
  EXPECT_FLOAT_EQ(spider->y, (markers[5]->y + markers[0]->y) / 2);
  // Turned through the numbers between the angles: 180 to 270 gives 225.
  EXPECT_FLOAT_EQ(spider->angle, 360 - 225);
  game->Update(49);
  EXPECT_TRUE(game->MoveRunning());
  game->Update(1);
  EXPECT_FALSE(game->MoveRunning());
  EXPECT_EQ(Occupants(), (std::vector<int>{3, 4, 6, 2, 7, 0, 1, 5}));
  EXPECT_EQ(spider->x, markers[0]->x);
  EXPECT_EQ(spider->angle, 360 - 270);
  EXPECT_TRUE(host->actions.empty());
  // Place 0 lost its glow; a highlight fades by 4 a hundredth of a second.
  const float before = board->FindObject("f0")->alpha;
  game->Update(2);
  EXPECT_FLOAT_EQ(board->FindObject("f0")->alpha, std::max(0.0f, before - 8));
}

TEST_F(ColorSpidersTest, WalkingEverySpiderHomeSolvesItOnce) {
  for (int place : {5, 7, 4, 1, 6, 2, 3, 0}) {
    SCOPED_TRACE(place);
    ClickMarker(place);
    ASSERT_TRUE(game->MoveRunning());
    Run(1.0f);
  }
  EXPECT_EQ(Occupants(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(game->GetHelpText(), "");
  EXPECT_FALSE(game->CanSkip());
  // The spiders spin once, 200 degrees a second, and stop upright again.
  game->Update(90);
  EXPECT_FLOAT_EQ(game->Spin(), 180);
  EXPECT_FLOAT_EQ(Spider(1)->angle, 360 - 0 + 180);
  Run(3);
  EXPECT_FLOAT_EQ(game->Spin(), 360);
  ClickMarker(3);
  EXPECT_FALSE(game->MoveRunning());
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_EQ(host->sounds.size(), 8u);
}

// Skipped during the walk that would solve it, the board is solved by the
// skip alone: the walk's end reports nothing and takes nothing back.
TEST_F(ColorSpidersTest, ASkipDuringAWalkStaysTheOneSolved) {
  for (int place : {5, 7, 4, 1, 6, 2, 3}) {
    ClickMarker(place);
    Run(1.0f);
  }
  ClickMarker(0);
  game->Update(30);
  EXPECT_FALSE(game->Skip());
  EXPECT_TRUE(game->IsSolved());
  Run(2);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_TRUE(host->actions.empty());
  EXPECT_EQ(Occupants(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(game->CanSkip());

  // A skip from the start leaves the spiders where they are.
  auto recording = std::make_unique<RecordingHost>();
  RecordingHost* fresh = recording.get();
  game = std::make_unique<CColorSpiders>(board.get(), std::move(recording));
  ClickMarker(5);
  game->Update(20);
  EXPECT_FALSE(game->Skip());
  Run(2);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_EQ(Occupants(), (std::vector<int>{3, 4, 6, 2, 7, 0, 1, 5}));
  ClickMarker(7);
  EXPECT_FALSE(game->MoveRunning());
  EXPECT_TRUE(fresh->actions.empty());
}
