// Dragging the objects of a scene (PUZZLE word "Trash"): any object is taken
// by a click and follows the pointer, its centre kept inside a circle, until
// the button is let go; the dragged object is drawn over everything. Any
// goal belongs to the scene's own scripts: the board reports nothing, cannot
// be skipped and has no instructions. Nothing is saved.
#pragma once

#include <memory>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CTrashPuzzle : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1201;
  // Where the dragged object's centre may go, in the board's coordinates.
  static constexpr float kCircleX = 275, kCircleY = 275, kCircleRadius = 205;

  CTrashPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;

  Engine::KelObject* dragged = nullptr;
};
