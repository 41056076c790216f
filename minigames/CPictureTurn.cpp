#include "minigames/CPictureTurn.h"

#include <algorithm>

#include "scene/KelFile.h"
#include "scene/KelObject.h"

CPictureTurn::CPictureTurn(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  if (scene)
    for (const std::unique_ptr<Engine::KelObject>& object : scene->objects)
      if (NameStartsWith(object.get(), "PIC")) {
        object->mark = true;
        pieces.push_back(object.get());
      }
  risingPiece = Bind("PIC_2");
  // A piece that starts upright is turned away; 30 to 330 degrees.
  for (Engine::KelObject* piece : pieces)
    while (piece->angle == 0) piece->angle = static_cast<float>(RandomBelow(12)) * kStep;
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
  bool arrived = false;
  for (Engine::KelObject* piece : pieces) {
    // A full turn (from the data, or landed on exactly) is upright as well.
    piece->angle = WrapDegrees(piece->angle);
    arrived = SettleOnStep(piece->angle, kStep, kHalfStep, dt) || arrived;
  }
  if (arrived && soundPause.Take()) Sound("slide");
}
