// The viruses and the antidote bubbles on boards built in memory: what two
// bodies do when they touch, by their kinds; bubbles grown and dropped by
// clicks; viruses that can no longer move are caught, gather and report
// SOLVED once; the player's skip is the one report; the difficulty from the
// profile, also out of range; the shared picture drawn as a still frame.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <ostream>

#include "app/Intro.h"
#include "framework/Random.h"
#include "minigames/CVirus.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

using Body = CVirus::Body;

Body MakeBody(int kind, float x, float y, float vx, float vy, float size, bool resting = false) {
  Body body;
  body.kind = kind;
  body.x = x;
  body.y = y;
  body.vx = vx;
  body.vy = vy;
  body.size = size;
  body.radiusFactor = kind == CVirus::kVirus ? 0.8f : kind == CVirus::kDropped ? 0.9f : 1.0f;
  body.resting = resting;
  return body;
}
// A virus far from everything, so that the board keeps playing.
Body Bystander() { return MakeBody(CVirus::kVirus, 595, 35, 0, 0, 50); }

float Reach(const Body& a, const Body& b) { return (a.size * a.radiusFactor + b.size * b.radiusFactor) * 0.5f; }
float Distance(const Body& a, const Body& b) { return std::hypot(a.x - b.x, a.y - b.y); }

class VirusTest : public EngineTest::PieceBoardTest<CVirus> {
 protected:
  void MakeBoard(int difficulty = 0) {
    board->offsetX = -171;
    const int width = 32, height = 32;
    board->atlas.reset(
        EngineTest::PictureImage(renderer, width, height, std::vector<uint32_t>(size_t(width) * height, 0xFFFFFFFFu)));
    for (const char* name : {"VIDEO_VIRUS_3", "VIDEO_BACILA", "SELECTION"})
      EngineTest::AddObject(*board, ToLower(name), 320, 240, FrameRect{0, 0, 32, 32});
    host->difficulty = difficulty;
    host->strings["VIRUS_INSTRUCTIONS"] = "Trap the viruses.";
    Make();
  }

  // The pointer over a point of the board.
  void PointAt(float x, float y) {
    game->MouseMove(static_cast<int>(x + board->offsetX), static_cast<int>(y + board->offsetY));
  }
  void Press(float x, float y) {
    PointAt(x, y);
    game->MouseDown(static_cast<int>(x + board->offsetX), static_cast<int>(y + board->offsetY), 1);
  }

  void Frame() {
    game->Draw(*g);
    g->EndFrame();
  }

  int Count(int kind) const {
    int n = 0;
    for (const Body& body : game->bodies) n += body.kind == kind;
    return n;
  }
};

// Two bodies touching (a bystander virus far off), and what is left of them
// after one short frame.
struct ContactCase {
  const char* name;
  Body first, second;
  int viruses, dropped, growing;  // the bystander counted
  const char* sound;              // played, or ""
  bool bothStay;                  // neither was taken away: positions are checked
  float firstX;                   // where the first one stands then, if they stay
};
void PrintTo(const ContactCase& row, std::ostream* out) { *out << row.name; }

const ContactCase kContacts[] = {
    {"a virus bursts a growing bubble", MakeBody(CVirus::kVirus, 300, 200, 100, 0, 50),
     MakeBody(CVirus::kGrowing, 325, 200, 0, 0, 20), 2, 0, 0, "", false, 0},
    {"a growing bubble bursts on a virus", MakeBody(CVirus::kGrowing, 300, 200, 0, 0, 20),
     MakeBody(CVirus::kVirus, 325, 200, -100, 0, 50), 2, 0, 0, "", false, 0},
    {"a growing bubble touching a dropped one drops", MakeBody(CVirus::kDropped, 300, 300, 0, 0, 100, true),
     MakeBody(CVirus::kGrowing, 360, 300, 0, 0, 40), 1, 2, 0, "ANTIDOT_FINISH", true, 300},
    {"a small bubble that drops vanishes", MakeBody(CVirus::kDropped, 300, 300, 0, 0, 100, true),
     MakeBody(CVirus::kGrowing, 345, 300, 0, 0, 10), 1, 1, 0, "ANTIDOT_FINISH", false, 0},
    {"a dropped bubble passes over a virus, which bounces off it", MakeBody(CVirus::kDropped, 300, 300, 0, 0, 100),
     MakeBody(CVirus::kVirus, 340, 300, -100, 0, 50), 2, 1, 0, "COLLISION", true, 300},
    {"a virus bounces off a resting bubble", MakeBody(CVirus::kDropped, 300, 300, 0, 0, 100, true),
     MakeBody(CVirus::kVirus, 340, 300, -100, 0, 50), 2, 1, 0, "COLLISION", true, 300},
    {"two viruses bounce apart", MakeBody(CVirus::kVirus, 300, 200, 100, 0, 50),
     MakeBody(CVirus::kVirus, 335, 200, -100, 0, 50), 3, 0, 0, "COLLISION", true, 295},
    {"two viruses on one centre part", MakeBody(CVirus::kVirus, 300, 300, 0, 0, 50),
     MakeBody(CVirus::kVirus, 300, 300, 0, 0, 50), 3, 0, 0, "COLLISION", true, 300},
};

class VirusContacts : public VirusTest, public ::testing::WithParamInterface<ContactCase> {};

}  // namespace

TEST_P(VirusContacts, TouchingBodiesActByTheirKinds) {
  const ContactCase& row = GetParam();
  MakeBoard();
  game->bodies = {row.first, row.second, Bystander()};
  // A growing bubble follows the pointer.
  for (const Body& body : game->bodies)
    if (body.kind == CVirus::kGrowing) PointAt(body.x, body.y);
  game->Update(1.0f);
  EXPECT_FALSE(game->finished);
  EXPECT_EQ(Count(CVirus::kVirus), row.viruses);
  EXPECT_EQ(Count(CVirus::kDropped), row.dropped);
  EXPECT_EQ(Count(CVirus::kGrowing), row.growing);
  if (*row.sound)
    EXPECT_EQ(host->sounds, std::vector<std::string>{row.sound});
  else
    EXPECT_TRUE(host->sounds.empty());
  if (!row.bothStay) return;
  ASSERT_EQ(game->bodies.size(), 3u);
  const Body& first = game->bodies[0];
  const Body& second = game->bodies[1];
  EXPECT_TRUE(std::isfinite(first.x) && std::isfinite(first.y) && std::isfinite(second.x) && std::isfinite(second.y));
  EXPECT_FLOAT_EQ(first.x, row.firstX);
  // Whatever bounced stands at touching distance, its speed turned away.
  if (row.second.kind == CVirus::kVirus) {
    EXPECT_NEAR(Distance(first, second), Reach(first, second), 0.01f);
    EXPECT_GE(second.vx, row.second.vx);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, VirusContacts, ::testing::ValuesIn(kContacts),
                         [](const ::testing::TestParamInfo<ContactCase>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST_F(VirusTest, ClicksStartAndDropBubbles) {
  MakeBoard();
  game->bodies = {Bystander()};
  Press(200, 300);
  ASSERT_EQ(game->bodies.size(), 2u);
  EXPECT_EQ(game->bodies[1].kind, CVirus::kGrowing);
  EXPECT_EQ(game->bodies[1].x, 200);
  EXPECT_EQ(game->bodies[1].size, 0);
  for (int frame = 0; frame < 10; ++frame) game->Update(1.0f);
  EXPECT_FLOAT_EQ(game->bodies[1].size, 20);
  Press(250, 300);  // too small to stay
  EXPECT_EQ(game->bodies.size(), 1u);
  EXPECT_EQ(host->sounds, (std::vector<std::string>{"ANTIDOT", "ANTIDOT_FINISH"}));

  // A large one falls to the floor and comes to rest there.
  Press(200, 200);
  for (int frame = 0; frame < 20; ++frame) game->Update(3.0f);
  Press(200, 200);
  ASSERT_EQ(game->bodies.size(), 2u);
  const Body& bubble = game->bodies[1];
  EXPECT_EQ(bubble.kind, CVirus::kDropped);
  EXPECT_FLOAT_EQ(bubble.size, 120);
  for (int frame = 0; frame < 300 && !bubble.resting; ++frame) game->Update(3.0f);
  EXPECT_TRUE(bubble.resting);
  EXPECT_NEAR(bubble.y, 460 - 60, 2);

  // One that grows to the largest size drops by itself.
  game->bodies = {Bystander()};
  Press(320, 240);
  for (int frame = 0; frame < 100; ++frame) game->Update(3.0f);
  ASSERT_EQ(game->bodies.size(), 2u);
  EXPECT_EQ(game->bodies[1].kind, CVirus::kDropped);
  EXPECT_EQ(game->bodies[1].size, 450);
}

// Viruses that cannot move are caught; once all are, the bubbles go, the
// viruses gather in the middle, and SOLVED runs once.
TEST_F(VirusTest, CaughtVirusesGatherAndReportSolvedOnce) {
  MakeBoard();
  for (Body& body : game->bodies) body.vx = body.vy = 0;
  game->bodies.push_back(MakeBody(CVirus::kDropped, 320, 400, 0, 0, 100, true));
  EXPECT_EQ(game->GetHelpText(), "Trap the viruses.");
  int frames = 0;
  for (; frames < 1000 && !game->finished; ++frames) {
    game->Update(3.0f);
    if (frames == 300) {
      Frame();
      EXPECT_EQ(game->pictures[CVirus::kVirus]->tint[1], 0) << "not caught yet: red";
    }
  }
  ASSERT_TRUE(game->finished);
  EXPECT_GT(frames, 300) << "a virus is caught after more than 20 checks in half a second";
  EXPECT_EQ(host->Count(host->sounds, "virus"), 1);
  EXPECT_EQ(Count(CVirus::kDropped), 0);
  EXPECT_TRUE(host->actions.empty()) << "the viruses gather first";
  EXPECT_FALSE(game->CanSkip());
  EXPECT_FALSE(game->IsReady());
  EXPECT_EQ(game->GetHelpText(), "");
  for (int frame = 0; frame < 1000 && game->bodies.size() > 1; ++frame) game->Update(3.0f);
  ASSERT_EQ(game->bodies.size(), 1u);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  for (int frame = 0; frame < 200; ++frame) game->Update(3.0f);
  EXPECT_EQ(game->bodies[0].size, 480);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  Press(100, 100);
  EXPECT_EQ(game->bodies.size(), 1u) << "finished, clicks start nothing";
}

TEST_F(VirusTest, AfterThePlayersSkipNothingMoreIsReported) {
  MakeBoard();
  game->bodies.push_back(MakeBody(CVirus::kDropped, 320, 400, 0, 0, 100, true));
  EXPECT_TRUE(game->CanSkip());
  EXPECT_FALSE(game->Skip());  // the screen manager runs SOLVED and SKIP
  EXPECT_TRUE(game->finished);
  EXPECT_EQ(Count(CVirus::kDropped), 0);
  EXPECT_EQ(host->sounds, std::vector<std::string>{"virus"});
  EXPECT_FALSE(game->CanSkip());
  for (int frame = 0; frame < 1000 && game->bodies.size() > 1; ++frame) game->Update(3.0f);
  EXPECT_EQ(game->bodies.size(), 1u);
  for (int frame = 0; frame < 100; ++frame) game->Update(3.0f);
  EXPECT_TRUE(host->actions.empty());
}

namespace {
struct DifficultyCase {
  int difficulty;
  int viruses;
};
class VirusDifficulty : public VirusTest, public ::testing::WithParamInterface<DifficultyCase> {};
}  // namespace

// The difficulty comes from the profile file: below 0 it counts as 0 (fewer
// than five viruses would never all be caught), and a huge one as the cap.
TEST_P(VirusDifficulty, TheProfilesDifficultyAddsViruses) {
  MakeBoard(GetParam().difficulty);
  EXPECT_EQ(game->VirusCount(), GetParam().viruses);
  EXPECT_EQ(game->bodies.size(), static_cast<size_t>(GetParam().viruses));
  for (const Body& body : game->bodies) {
    EXPECT_GE(body.x, 50);
    EXPECT_LT(body.x, 600);
    EXPECT_GE(body.y, 50);
    EXPECT_LT(body.y, 450);
    EXPECT_NEAR(std::hypot(body.vx, body.vy), 100, 0.01);
    EXPECT_EQ(body.size, 50);
  }
  game->bodies.clear();
  EXPECT_TRUE(game->Reset());
  EXPECT_EQ(game->VirusCount(), GetParam().viruses);
}

INSTANTIATE_TEST_SUITE_P(Profiles, VirusDifficulty,
                         ::testing::Values(DifficultyCase{-9, 5}, DifficultyCase{0, 5}, DifficultyCase{2, 7},
                                           DifficultyCase{INT_MAX, 5 + CVirus::kMaxDifficulty}));

// Both random numbers of a direction can come out 0.
TEST_F(VirusTest, AVirusWithoutADirectionStillFlies) {
  uint32_t seed = 1;
  for (;; ++seed) {
    SeedRand(seed);
    Rand();
    Rand();
    if (Rand() % 255 == 128 && Rand() % 255 == 128) break;
  }
  SeedRand(seed);
  MakeBoard();
  const Body& first = game->bodies[0];
  EXPECT_TRUE(std::isfinite(first.vx) && std::isfinite(first.vy));
  EXPECT_NEAR(std::hypot(first.vx, first.vy), 100, 0.01);
}

TEST_F(VirusTest, ManyBodiesShareThePictureAsAStillFrame) {
  MakeBoard();
  KelObject* picture = game->pictures[CVirus::kVirus];
  picture->videoFlag = 1;  // as every VIDEO_ object of a loaded scene
  game->bodies[0].caught = true;
  game->Draw(*g);
  EXPECT_EQ(picture->video, nullptr);
  EXPECT_EQ(picture->videoFlag, 1);
  EXPECT_EQ(picture->tint[0], 255) << "the last one drawn is not caught";
  game->bodies.resize(1);
  game->Draw(*g);
  EXPECT_EQ(picture->tint[1], 255) << "a caught virus is green";
  EXPECT_NE(picture->video, nullptr) << "the last one plays the picture's video";
}
