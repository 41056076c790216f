// Bricks to be slid each into its own hole (PUZZLE word "bricks1"): a brick
// "BLOCK?" moves along its long side between the frame and the bricks in
// its lane, and its hole "<name>_HOLE", when it lies along that axis from
// the brick's start, sets the limit at that end. Pushed to within a few
// pixels of that limit the brick drops in and locks. The board takes input
// only while the lid "Krishka" is off (hidden).
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"
#include "minigames/SlidingBlocks.h"

class CBricks1 : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1010;
  // The frame in scene coordinates.
  static constexpr int kLeft = 78, kRight = 558, kTop = 97, kBottom = 377;
  // How near its hole's limit a brick drops in.
  static constexpr int kDropDistance = 10;

  CBricks1(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  // Every object back at its load position; the bricks marked.
  void ResetBricks();
  bool Active() const;
  // The brick's hole when it lies along the brick's axis from its load
  // position, so that the brick can drop into it; null otherwise.
  Engine::KelObject* UsableHole(const Engine::KelObject* brick) const;
  // Solved once every brick that has a usable hole has dropped in; bricks
  // without one stay where they are.
  bool AllLocked() const;

  Engine::KelObject* dragged = nullptr;
  int lastX = 0, lastY = 0, pressX = 0, pressY = 0;
  SlideRange range;
  int holeLimit = -1;  // -1 when the dragged brick's hole is not on its axis
  Engine::KelObject* lid;

 private:
  void Drop();
};
