// Dragging the objects of a close-up (PUZZLE word "Trash1"): any object but
// the fixed "CIRCLE_3" and "LOG" is taken by a click and moves with the
// pointer, keeping where it was held; while dragged it is drawn by the board
// over the scene, clipped to the 640 by 480 close-up. Any goal belongs to the
// scene's own scripts: the board reports nothing, cannot be skipped and has
// no instructions. Nothing is saved.
#pragma once

#include <memory>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CTrash1Puzzle : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1201;
  static constexpr int kBoardWidth = 640, kBoardHeight = 480;

  CTrash1Puzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;

  int pointerX = 0, pointerY = 0;
  Engine::KelObject* dragged = nullptr;
  // Whether the dragged object was invisible before it was taken.
  bool draggedWasInvisible = false;

 private:
  void LetGo();
};
