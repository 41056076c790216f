// What the lever gate boxes share: levers that slide through gates cut as 3
// by 3 grids of positions. The player presses, and a drag past a threshold
// in one of four directions moves the lever under the pointer one position
// that way when its gate allows it (each step needs a new press); the
// lever's handle stretches first, then the lever slides, then the handle
// relaxes. The board is solved when every lever rests on its goal.
//
// A box class says which levers move with a step (MoveLever), whether the
// box takes presses yet, what follows an accepted step, what a lever at
// rest shows, and draws the levers, choosing the active lever by hovering.
#pragma once

#include <memory>
#include <vector>

#include "minigames/MiniGame.h"

class LeverGateBoard : public Engine::MiniGame {
 public:
  // Directions of a step, as bits of a gate cell's allowed moves.
  enum Direction { kRight = 1, kDown = 2, kLeft = 4, kUp = 8 };

  // One lever, in gate units: column x 0 to 2, row y 0 to 2.
  struct Lever {
    int originX = 0, originY = 0;  // pixels of gate position (0, 0)
    float currentX = 0, currentY = 0;
    float targetX = 0, targetY = 0;  // whole numbers
    float stretch = 0;               // 0 to 1: how far the handle is pulled
    int lastMove = 0;                // the direction of the last accepted step
    int goalX = 0, goalY = 0;
    int allowedMoves[9] = {};  // by 3 x column + row

    bool Sliding() const { return currentX != targetX || currentY != targetY; }
    bool AtRest() const { return !Sliding() && stretch == 0; }
    // The allowed moves of the position the lever is at (truncated).
    int Allowed() const;
  };

  // A lever as the tables write it: its gate's nine cells in the order
  // (0, 0), (0, 1), (0, 2), (1, 0), ..., each the letters of its moves
  // ("R" x + 1, "D" y + 1, "L" x - 1, "U" y - 1).
  struct LeverSpec {
    int originX, originY;
    int startX, startY;
    int goalX, goalY;
    const char* gate[9];
  };
  static Lever MakeLever(const LeverSpec& spec);

  void Update(float dt) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;

  // One step of lever a; false when refused (the drag that asked for it
  // is over either way).
  virtual bool MoveLever(int a, int direction) = 0;
  bool AnySliding() const;
  // The direction of a drag of (dx, dy), horizontal first; 0 within the
  // threshold.
  static int DragDirection(int dx, int dy, int threshold);

  int activeLever = -1;  // under the pointer, -1 for none
  std::vector<Lever> levers;
  int mouseX = 0, mouseY = 0;
  int dragStartX = 0, dragStartY = 0;
  bool dragging = false;

 protected:
  LeverGateBoard(int kind, Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host, int dragThreshold);

  // The target one position that way, when the gate allows it; the step
  // becomes the last move.
  static bool StepTarget(Lever& lever, int direction);
  static void UndoStep(Lever& lever, int direction);
  // Presses are taken only while this answers true.
  virtual bool TakesPresses() { return true; }
  // After an accepted step of lever a (its sound has played).
  virtual void AfterStep(int, int) {}
  // Each update of a lever at rest, on its goal or not.
  virtual void LeverRests(int, bool) {}

 private:
  int dragThreshold_;
};
