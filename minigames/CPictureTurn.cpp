#include "minigames/CPictureTurn.h"

#include <algorithm>

#include "scene/KelFile.h"
#include "scene/KelObject.h"

CPictureTurn::CPictureTurn(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  pieces = CollectMarked(scene, "PIC");
  risingPiece = Bind("PIC_2");
  // A piece that starts upright is turned away; 30 to 330 degrees.
  TurnAwayFromZero(pieces, 12, kStep);
}

void CPictureTurn::MouseDown(int x, int y, int) {
  if (IsSolved()) return;
  Engine::KelObject* piece = ObjectAt(x, y, 0, 0);
  if (piece && piece->mark) grip.Grab(piece, x, y);
}

void CPictureTurn::MouseMove(int x, int y) {
  if (!IsSolved()) grip.Turn(x, y);
}

void CPictureTurn::MouseUp(int, int, int) { grip.Release(); }

void CPictureTurn::Update(float dt) {
  soundPause.Update(dt * 0.01f);
  if (IsSolved()) {
    // Not scaled: 100 pixels a second.
    lift = std::min(lift + dt, kLiftPixels);
    risingPiece->y = risingPiece->loadY - lift;
    return;
  }
  if (grip.Held()) return;
  if (std::all_of(pieces.begin(), pieces.end(), [](const Engine::KelObject* piece) { return piece->angle == 0; })) {
    Solve();
    return;
  }
  // A full turn (from the data, or landed on exactly) is upright as well.
  WrapAll(pieces);
  if (SettleAll(pieces, kStep, kHalfStep, dt, soundPause)) Sound("slide");
}
