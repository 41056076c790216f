// The fuse box on boards built in memory: the box the story leaves, the
// wait for the missing fuse (the message bar, the flickering lamps, the
// sparks at the empty socket, the magnifier), carrying fuses by drags and by
// clicks, fuses that go home, the lamps, SOLVED once, and a skip with a fuse
// on the pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/FileLayer.h"
#include "minigames/CFuses.h"
#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"
#include "tests/support/PieceBoardSupport.h"

using namespace Engine;

namespace {

const FrameRect kFuseFrame{0, 0, 40, 20};
const FrameRect kLampFrame{0, 0, 30, 30};

class FusesTest : public EngineTest::PieceBoardTest<CFuses> {
 protected:
  // Sockets 90 apart in columns and 80 in rows, lamps above the columns.
  static int SocketX(int column) { return 160 + 90 * (column - 1); }
  static int SocketY(int row) { return 130 + 80 * (row - 1); }

  void MakeBoard(float offsetX = 0, bool fuseSet = true) {
    board->atlas.reset(EngineTest::PictureImage(renderer, 64, 64, std::vector<uint32_t>(64 * 64, 0xFFFFFFFFu)));
    board->offsetX = offsetX;
    for (int row = 1; row <= 4; ++row)
      for (int column = 1; column <= 4; ++column)
        EngineTest::AddObject(*board, StrFormat("static_%d_%d", row, column), SocketX(column), SocketY(row), kFuseFrame)
            .selectByRect = true;
    for (int column = 1; column <= 4; ++column)
      EngineTest::AddObject(*board, StrFormat("lamp_1_%d", column), SocketX(column), 50, kLampFrame);
    EngineTest::AddObject(*board, "cursor_fuse", 0, 0, kFuseFrame);
    KelObject& knob = EngineTest::AddObject(*board, "knob", 600, 400, kLampFrame);
    knob.state |= KelObject::kDisabled;
    if (fuseSet) host->flags.insert("FUSE_SET");
    host->strings["FUSES_INSTRUCTIONS"] = "Light the lamps.";
    Make();
  }

  KelObject* Socket(int row, int column) { return game->sockets[row - 1][column - 1]; }
  int ScreenX(int column) { return static_cast<int>(SocketX(column) + board->offsetX); }

  // What each socket holds, row by row: '#' a fuse, '.' none.
  std::string Box() {
    std::string box;
    for (int row = 1; row <= 4; ++row) {
      for (int column = 1; column <= 4; ++column) box += CFuses::HoldsFuse(Socket(row, column)) ? '#' : '.';
      if (row < 4) box += '/';
    }
    return box;
  }
  // A press, pointer moves and a release somewhere else.
  void Drag(int fromRow, int fromColumn, int toRow, int toColumn) {
    const int x1 = ScreenX(fromColumn), y1 = SocketY(fromRow), x2 = ScreenX(toColumn), y2 = SocketY(toRow);
    game->MouseMove(x1, y1);
    game->MouseDown(x1, y1, 1);
    for (int i = 1; i <= 4; ++i) game->MouseMove(x1 + (x2 - x1) * i / 4, y1 + (y2 - y1) * i / 4);
    game->MouseUp(x2, y2, 1);
  }
  void Click(int x, int y) {
    game->MouseMove(x, y);
    game->MouseDown(x, y, 1);
    game->MouseUp(x + 2, y - 1, 1);  // a hand that shakes a little
  }
  void ClickSocket(int row, int column) { Click(ScreenX(column), SocketY(row)); }
  void Frame() { game->Draw(*g); }
  // A lamp is lit while its cover fades or has faded.
  bool Lit(int column) {
    const KelObject* cover = game->lamps[column - 1];
    return cover->hidden || (cover->state & KelObject::kFadingOut) != 0;
  }
};

}  // namespace

TEST_F(FusesTest, TheBoxStartsWithSevenFusesAndTheMissingSocketEmpty) {
  MakeBoard();
  EXPECT_EQ(Box(), "..../.#../.###/.###");
  EXPECT_EQ(game->FusesInColumn(0) + game->FusesInColumn(1) + game->FusesInColumn(2) + game->FusesInColumn(3), 7);
  EXPECT_EQ(game->sparkSocket, Socket(2, 3));
  EXPECT_TRUE(game->cursorFuse->hidden);
  EXPECT_FALSE(board->FindObject("knob")->IsDisabled()) << "every object is enabled";
}

TEST_F(FusesTest, BeforeTheMissingFuseIsSetClicksOnlyTellThePlayer) {
  MakeBoard(0, false);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  const std::string before = Box();
  Drag(3, 2, 1, 1);
  ClickSocket(4, 4);
  EXPECT_EQ(Box(), before);
  EXPECT_EQ(game->held, nullptr);
  EXPECT_EQ(host->blackBar, "FUSE_MISSED");
  EXPECT_TRUE(host->sounds.empty());
  // The lamps flicker, the empty socket sparks from its two ends.
  for (int frame = 0; frame < 60; ++frame) game->Update(2.0f);
  int changed = 0;
  for (KelObject* lamp : game->lamps) changed += lamp->alpha != 255 || lamp->state != 0 ? 1 : 0;
  EXPECT_GT(changed, 0);
  ASSERT_FALSE(game->sparks.emitter.particles.empty());
  for (const SparkleParticle& spark : game->sparks.emitter.particles) {
    if (spark.age > 0) continue;
    EXPECT_TRUE(spark.x == SocketX(3) + 40 || spark.x == SocketX(3) - 40) << spark.x;
    EXPECT_EQ(spark.y, SocketY(2));
    EXPECT_EQ(spark.blue, 255);
    EXPECT_NEAR(std::hypot(spark.velocityX, spark.velocityY), 15, 0.01);
  }
  // Over the box the pointer is the magnifier; not beside it.
  game->MouseMove(620, 200);
  Frame();
  EXPECT_EQ(host->cursor, "");
  game->MouseMove(600, 200);
  Frame();
  EXPECT_EQ(host->cursor, "magnify");
}

// The missing fuse went in (the story shows its socket): the lamps are
// looked at, then three fuses carried by drags light all four.
TEST_F(FusesTest, DragsLightTheLampsAndSolveTheBoardOnce) {
  MakeBoard();
  Socket(2, 3)->invisible = false;
  game->Update(2.0f);
  for (int column = 1; column <= 4; ++column) EXPECT_FALSE(Lit(column)) << column;
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Light the lamps.");
  Drag(2, 2, 1, 1);
  EXPECT_EQ(host->Count(host->sounds, "SPARK"), 1);
  EXPECT_TRUE(Lit(2));
  Drag(2, 3, 2, 1);
  EXPECT_TRUE(Lit(1));
  EXPECT_FALSE(Lit(3)) << "three fuses left in column 3";
  EXPECT_TRUE(host->actions.empty());
  Drag(3, 3, 1, 4);
  EXPECT_EQ(Box(), "#..#/#.../.#.#/.###");
  for (int column = 1; column <= 4; ++column) EXPECT_TRUE(Lit(column)) << column;
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  // A solved box takes no more fuses.
  Drag(1, 1, 1, 2);
  EXPECT_EQ(Box(), "#..#/#.../.#.#/.###");
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

// A click picks a fuse up and it stays on the pointer through the click's
// release; the next click puts it in. In the narrow screen, too.
TEST_F(FusesTest, ClicksCarryFusesInTheNarrowScreen) {
  MakeBoard(-171);
  Socket(2, 3)->invisible = false;
  game->Update(2.0f);
  ClickSocket(2, 2);
  ASSERT_EQ(game->held, Socket(2, 2));
  EXPECT_FALSE(CFuses::HoldsFuse(Socket(2, 2)));
  game->MouseMove(100, 300);
  Frame();
  EXPECT_EQ(game->cursorFuse->x, 271) << "drawn under the pointer";
  ClickSocket(1, 1);
  EXPECT_EQ(game->held, nullptr);
  ClickSocket(2, 3);
  ClickSocket(2, 1);
  ClickSocket(3, 3);
  ClickSocket(1, 4);
  EXPECT_EQ(Box(), "#..#/#.../.#.#/.###");
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

TEST_F(FusesTest, AFuseDroppedOntoAFullSocketOrBesideTheBoxGoesHome) {
  MakeBoard();
  game->Update(2.0f);
  const std::string before = Box();
  ClickSocket(3, 2);
  EXPECT_EQ(game->FusesInColumn(1), 2) << "taken out at once";
  EXPECT_TRUE(Lit(2)) << "the lamps are looked at when a fuse is picked up";
  board->Update(2.0f);  // the lamp's cover begins to fade
  ClickSocket(4, 4);
  EXPECT_EQ(Box(), before);
  EXPECT_EQ(game->sparkSocket, Socket(3, 2));
  EXPECT_EQ(host->Count(host->sounds, "SPARK"), 1);
  EXPECT_FALSE(Lit(2));
  Drag(3, 2, 1, 1);
  game->MouseMove(0, 0);
  Drag(1, 1, 1, 1);  // picked up and released where it was: carried on
  ASSERT_EQ(game->held, Socket(1, 1));
  Click(600, 460);  // beside every socket
  EXPECT_EQ(game->held, nullptr);
  EXPECT_TRUE(CFuses::HoldsFuse(Socket(1, 1)));
  EXPECT_EQ(host->Count(host->sounds, "SPARK"), 3);
  EXPECT_GE(game->sparkTimer, 0.0f);
  for (int frame = 0; frame < 10; ++frame) game->Update(2.0f);
  EXPECT_LT(game->sparkTimer, 0.0f) << "a tenth of a second of sparks";
}

TEST_F(FusesTest, ASkipPutsTheCarriedFuseBackFirst) {
  MakeBoard();
  game->Update(2.0f);
  const std::string before = Box();
  ClickSocket(4, 2);
  ASSERT_NE(game->held, nullptr);
  EXPECT_FALSE(game->Skip());  // the screen manager runs SOLVED and SKIP
  EXPECT_EQ(game->held, nullptr);
  EXPECT_EQ(Box(), before);
  EXPECT_FALSE(game->CanSkip());
  ClickSocket(4, 4);
  EXPECT_EQ(Box(), before);
  EXPECT_TRUE(host->actions.empty());
}
