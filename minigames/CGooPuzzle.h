// Two-sided piece sorting (PUZZLE word "Goo"): twelve pieces "F1" to "F12"
// are carried onto twelve slots "STATIC_T1" to "STATIC_T12" so that pieces 1
// to 6 end right of the line x = 225, pieces 8 to 12 left of it, and piece 7
// on either side. With all twelve on slots on their sides the pieces lock
// and the board is solved. The slots are hidden: never drawn, never picked,
// still found under the pointer by their pictures. A piece is picked up by a
// press and dropped by the next press or by the release of a drag; it is
// carried 30 pixels up and left of the pointer, drawn half as large again.
// The board has no instructions of its own and cannot be skipped.
#pragma once

#include <memory>

#include "minigames/CarryClick.h"
#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CGooPuzzle : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1201;
  static constexpr int kPieces = 12;
  // The line between the two sides, on the board.
  static constexpr float kDivide = 225;
  // Where a carried piece is drawn from the pointer.
  static constexpr int kCarryShift = 30;

  CGooPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;

  // Pieces on slots on their own sides.
  int PlacedRight() const;

  int startX = 0, startY = 0;  // where the carried piece was picked up
  Engine::KelObject* carried = nullptr;
  Engine::KelObject* pieces[kPieces];
  Engine::KelObject* slots[kPieces];

 private:
  void Drop(int x, int y);

  CarryClick carry_;
};
