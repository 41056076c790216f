// Bricks in a frame on a grid of 67-pixel cells (PUZZLE word "bricks"). A
// brick is dragged along the axis of the pointer's first move, stopped by
// the frame and the bricks in its lane, and glides onto the grid when let
// go; "BLOCK_1" has to leave through the exit below the left-hand column.
// The bricks themselves are invisible hit areas: each one's picture is its
// companion "_" + name, which follows it. The board takes input only once
// the story set "SPRINGUSED".
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigames/MiniGame.h"
#include "minigames/SlidingBlocks.h"

class CBricks : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1010;
  static constexpr int kCell = 67;
  // The frame in scene coordinates, and the exit's far end.
  static constexpr int kLeft = 123, kRight = 458, kTop = 95, kBottom = 374, kExitBottom = 494;
  // A brick whose centre lies left of this stands in the exit's column.
  static constexpr int kExitColumnX = 164;

  CBricks(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  // Every object back at its load position; the bricks marked and made invisible.
  void ResetBricks();
  bool Active() { return IsFlagSet("SPRINGUSED"); }

  // One step of a released brick gliding onto the grid along an axis: its
  // centre `along`, half its size, the range of its last drag, dt pixels.
  // It heads for the grid line at or behind its lower edge or the one at or
  // ahead of its upper edge, whichever is nearer, a tie going ahead; true
  // when it has arrived.
  static bool GlideStep(float& along, int half, const SlideRange& range, float dt);

  float clock = 0;  // seconds
  Engine::KelObject* dragged = nullptr;
  int lastX = 0, lastY = 0, pressX = 0, pressY = 0;
  SlideRange range;
  Engine::KelObject* target;
  float slideSoundTimer = 0;  // seconds
  bool vertical = false, axisChosen = false;
  Engine::KelObject* gliding = nullptr;

 private:
  // The part of the drag along the chosen axis: limits from the present
  // positions, the move, the clamps.
  void Slide(int x, int y);
  void Glide(float dt);

  // Found once: a loaded board's objects and names stay as they are.
  std::vector<std::pair<Engine::KelObject*, Engine::KelObject*>> companions_;  // brick, its picture
  Engine::KelObject* glow_ = nullptr;                                          // "_BLOCK_1"
};
