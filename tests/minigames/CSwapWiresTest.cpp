// The radar and its wiring panel on boards built in memory: the frequency,
// zoom and angle steps of the two handles and the one SOLVED2 of a tuned
// radar, all behind the story's flags; the wire pieces exchanged by drags,
// locking in place and solving once; only the nineteen pieces count as
// pieces; a release over anything else lets go; a skip with a piece held;
// the read-outs fading with the scene.
#include <gtest/gtest.h>

#include <ostream>

#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Random.h"
#include "minigames/CSwapWires.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/BoardTestSupport.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/FontTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"

using namespace Engine;

namespace {

constexpr float kOffsetX = -171;

float PieceX(int n) { return 80.0f + 60 * ((n - 1) % 5); }
float PieceY(int n) { return 240.0f + 60 * ((n - 1) / 5); }

class SwapWiresTest : public EngineTest::OpaqueBoardTest<CSwapWires> {
 protected:
  void MakeBoard() {
    board->offsetX = kOffsetX;
    Add("PANEL", 420, 420);
    Add("HANDLE_LEFT", 100, 100);
    Add("HANDLE_RIGHT", 520, 100);
    Add("MAP", 320, 120);
    Add("MAP_EMPTY", 320, 120);
    Add("EFFECT_GLOW", 320, 240);
    for (int n = 1; n <= CSwapWires::kPieces; ++n) Add(StrFormat("P%d", n), PieceX(n), PieceY(n));
    strings["SWAP_WIRES_INSTRUCTIONS"] = "Put the wires back.";
    SeedRand(101);
    Make();
  }

  void Add(const std::string& name, float x, float y) { OpaqueBoardTest::Add(name, x, y, 30, 30); }

  void Click(KelObject* object) {
    game->MouseMove(ScreenX(object->x), ScreenY(object->y));
    game->MouseDown(ScreenX(object->x), ScreenY(object->y), 1);
    game->MouseUp(ScreenX(object->x), ScreenY(object->y), 1);
  }
  // A press on one piece, released so that the held piece (drawn up and left
  // of the pointer) lies over the point.
  void Drag(KelObject* piece, float toX, float toY) {
    game->MouseMove(ScreenX(piece->x), ScreenY(piece->y));
    game->MouseDown(ScreenX(piece->x), ScreenY(piece->y), 1);
    const int x = ScreenX(toX) + CSwapWires::kHeldShift, y = ScreenY(toY) + CSwapWires::kHeldShift;
    game->MouseMove(x, y);
    game->MouseUp(x, y, 1);
  }
  KelObject* Piece(int n) { return game->pieces[n - 1]; }
  // The piece that stands where piece n belongs.
  KelObject* OnPlaceOf(int n) {
    for (KelObject* piece : game->pieces)
      if (piece->x == Piece(n)->loadX && piece->y == Piece(n)->loadY) return piece;
    return nullptr;
  }
  int InPlace() {
    int placed = 0;
    for (KelObject* piece : game->pieces) placed += CSwapWires::InPlace(piece);
    return placed;
  }
};

}  // namespace

// The left handle steps the frequency and the radar's zoom with it, the right
// one the angle; the radar, tuned at 16 and 120, reports SOLVED2 once.
TEST_F(SwapWiresTest, TheHandlesStepTheRadarAndATunedRadarReportsOnce) {
  MakeBoard();
  KelObject* left = board->FindObject("handle_left");
  KelObject* right = board->FindObject("handle_right");
  Click(left);
  Click(right);
  EXPECT_EQ(game->frequency, 32) << "locked before the story's flags";
  host->flags.insert("HAVE_FREQ");
  Click(left);
  EXPECT_EQ(game->frequency, 32);
  EXPECT_TRUE(host->sounds.empty());
  host->flags.insert("RADAR_FIXED");

  struct Step {
    int frequency, zoom;
  };
  const Step steps[] = {{64, 75}, {8, 85}, {16, 65}, {32, 100}, {64, 75}};
  game->UpdateEffect(*g);
  EXPECT_EQ(game->mapEmpty->scale, 100);
  for (const Step& step : steps) {
    Click(left);
    game->UpdateEffect(*g);
    EXPECT_EQ(game->frequency, step.frequency);
    EXPECT_EQ(game->mapEmpty->scale, step.zoom);
    EXPECT_TRUE(game->map->hidden);
  }
  EXPECT_EQ(left->angle, -36 * 5);
  const int angles[] = {90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 10, 20};
  for (int angle : angles) {
    Click(right);
    EXPECT_EQ(game->angleSetting, angle);
  }
  game->UpdateEffect(*g);
  EXPECT_EQ(game->mapEmpty->angle, 20 - 110);
  right->invisible = true;
  Click(right);
  EXPECT_EQ(game->angleSetting, 20) << "an invisible handle does not turn";
  right->invisible = false;
  for (int n = 0; n < 10; ++n) Click(right);
  ASSERT_EQ(game->angleSetting, 120);
  EXPECT_TRUE(host->actions.empty()) << "at 64, 120 is not the map";
  Click(left);  // 8
  EXPECT_TRUE(host->actions.empty());
  Click(left);  // 16
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED2"});
  game->UpdateEffect(*g);
  EXPECT_FALSE(game->map->hidden);
  EXPECT_TRUE(game->mapEmpty->hidden);
  EXPECT_EQ(game->map->angle, 10);
  EXPECT_EQ(game->map->scale, 65);
  // Tuned for good: the handles do nothing more.
  Click(left);
  Click(right);
  EXPECT_EQ(game->frequency, 16);
  EXPECT_EQ(game->angleSetting, 120);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED2"});
  EXPECT_FALSE(game->IsSolved()) << "the wires are a stage of their own";
}

TEST_F(SwapWiresTest, ExchangedIntoPlaceThePiecesLockAndSolveOnce) {
  MakeBoard();
  const int startPlaced = InPlace();
  ASSERT_LT(startPlaced, CSwapWires::kPieces);
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  Drag(Piece(1), Piece(1)->loadX, Piece(1)->loadY);
  EXPECT_EQ(InPlace(), startPlaced) << "nothing moves before the flag";
  host->flags.insert("PLAY_SWAP_WIRES");
  EXPECT_TRUE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "Put the wires back.");
  int swaps = 0;
  for (int n = 1; n <= CSwapWires::kPieces; ++n) {
    if (CSwapWires::InPlace(Piece(n))) continue;
    KelObject* there = OnPlaceOf(n);
    ASSERT_NE(there, nullptr) << n;
    EXPECT_FALSE(game->IsSolved());
    Drag(Piece(n), there->x, there->y);
    ++swaps;
    EXPECT_TRUE(CSwapWires::InPlace(Piece(n))) << n;
    EXPECT_TRUE(Piece(n)->IsDisabled()) << "locked at once";
    EXPECT_EQ(game->held, nullptr);
    EXPECT_FALSE(Piece(n)->hidden);
    if (swaps == 1) {
      for (KelObject* piece : game->pieces)
        EXPECT_EQ(piece->IsDisabled(), CSwapWires::InPlace(piece)) << "the first exchange locks every placed piece";
    }
  }
  EXPECT_EQ(InPlace(), CSwapWires::kPieces);
  EXPECT_EQ(host->Count(host->sounds, "SPARK"), swaps);
  EXPECT_GT(game->sparks.emitter.particles.size(), 0u);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
  EXPECT_FALSE(game->CanSkip());
  // Locked pieces are not found any more; clicks change nothing.
  Drag(Piece(1), Piece(2)->x, Piece(2)->y);
  EXPECT_EQ(InPlace(), CSwapWires::kPieces);
  EXPECT_EQ(host->actions, std::vector<std::string>{"SOLVED"});
}

// Only P1 to P19 are pieces: another name that begins with P is not picked
// up, and a piece released over it, or over nothing, is let go unmoved.
TEST_F(SwapWiresTest, OnlyTheNineteenPiecesArePiecesAndAReleaseElsewhereLetsGo) {
  MakeBoard();
  host->flags.insert("PLAY_SWAP_WIRES");
  KelObject* panel = board->FindObject("panel");
  Click(panel);
  EXPECT_EQ(game->held, nullptr);
  KelObject* piece = nullptr;
  for (KelObject* candidate : game->pieces)
    if (!CSwapWires::InPlace(candidate)) piece = candidate;
  ASSERT_NE(piece, nullptr);
  const float x = piece->x, y = piece->y;
  for (auto target : {std::pair<float, float>{panel->x, panel->y}, std::pair<float, float>{600, 60}}) {
    Drag(piece, target.first, target.second);
    EXPECT_EQ(game->held, nullptr);
    EXPECT_FALSE(piece->hidden);
    EXPECT_EQ(piece->x, x);
    EXPECT_EQ(piece->y, y);
  }
  EXPECT_TRUE(host->sounds.empty());
  // Held, the piece is drawn at the pointer and hidden from the scene.
  game->MouseMove(ScreenX(x), ScreenY(y));
  game->MouseDown(ScreenX(x), ScreenY(y), 1);
  EXPECT_EQ(game->held, piece);
  EXPECT_TRUE(piece->hidden);
  EXPECT_EQ(piece->alpha, 255);
  game->MouseMove(ScreenX(400), ScreenY(300));
  game->Draw(*g);
  g->EndFrame();
  EXPECT_EQ(piece->x, x) << "put back after its drawing at the pointer";
}

TEST_F(SwapWiresTest, ASkipWhileHoldingAPieceLetsGoAndPutsAllInPlace) {
  MakeBoard();
  host->flags.insert("PLAY_SWAP_WIRES");
  KelObject* piece = nullptr;
  for (KelObject* candidate : game->pieces)
    if (!CSwapWires::InPlace(candidate)) piece = candidate;
  ASSERT_NE(piece, nullptr);
  game->MouseMove(ScreenX(piece->x), ScreenY(piece->y));
  game->MouseDown(ScreenX(piece->x), ScreenY(piece->y), 1);
  ASSERT_EQ(game->held, piece);
  EXPECT_FALSE(game->Skip());  // the screen manager runs SOLVED and SKIP
  EXPECT_EQ(game->held, nullptr);
  EXPECT_FALSE(piece->hidden);
  EXPECT_EQ(InPlace(), CSwapWires::kPieces);
  EXPECT_TRUE(game->IsSolved());
  EXPECT_FALSE(game->CanSkip());
  EXPECT_EQ(game->GetHelpText(), "");
  game->MouseUp(ScreenX(600), ScreenY(300), 1);
  EXPECT_EQ(InPlace(), CSwapWires::kPieces);
  EXPECT_TRUE(host->actions.empty());
}

// The read-outs are a faint black over an opaque scene; while the scene
// fades they fade with it instead of flashing darker.
TEST_F(SwapWiresTest, TheReadOutsFadeWithTheScene) {
  EngineTest::GlyphPictures glyphs(renderer);
  glyphs.Add("Data/fonts/white", 64, 16, 0xFFFFFFFFu);
  EngineTest::RecordingFont font(&App(), EngineTest::WriteRecordingFontDescription(dir, "fixed.txt"));
  MediumFont = &font;
  struct Restore {
    ~Restore() { MediumFont = nullptr; }
  } restore;
  MakeBoard();
  struct Row {
    int sceneAlpha, textAlpha;
  };
  for (const Row& row : {Row{255, 126}, Row{170, 84}, Row{128, 63}, Row{0, 0}}) {
    SCOPED_TRACE(row.sceneAlpha);
    font.calls.clear();
    board->alpha = row.sceneAlpha;
    game->Draw(*g);
    g->EndFrame();
    ASSERT_EQ(font.calls.size(), 2u);
    EXPECT_EQ(font.calls[0].text, "32");
    EXPECT_EQ(font.calls[1].text, "80");
    // Centred on their points: two characters 10 wide.
    EXPECT_EQ(font.calls[0].x, static_cast<int>(kOffsetX) + 114 - 10);
    EXPECT_EQ(font.calls[1].x, static_cast<int>(kOffsetX) + 533 - 10);
    EXPECT_EQ(font.calls[0].color, Color(0, 0, 0, row.textAlpha));
  }
}
