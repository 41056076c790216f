// Trapping the mouse on a hexagonal board (PUZZLE word "Escape"): a mouse
// stands in the middle of 13 x 10 cells. Each turn the player blocks a free
// cell with a click, the block sinks into the board, and the mouse takes one
// step along the straight line that reaches the edge soonest past the fewest
// blocks. Off the board it has escaped: a message, and a second later the
// board starts over. With all six neighbours blocked it is trapped and the
// board is solved. The board, the mouse and its shadow are drawn by the
// puzzle, all from hidden objects of the scene: "TILE" (also the click mask
// of every cell), "SHADOW" and "MOUSE_<direction>_<frame>".
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

class CEscape : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1000;
  static constexpr int kColumns = 13, kRows = 10;
  // The cell tables are larger than the board in play.
  static constexpr int kTableColumns = 15, kTableRows = 11;
  static constexpr int kDirections = 6, kFrames = 7;
  static constexpr int kStartColumn = 6, kStartRow = 5;

  struct Cell {
    int column = 0, row = 0;
    bool operator==(const Cell& other) const { return column == other.column && row == other.row; }
    bool operator!=(const Cell& other) const { return !(*this == other); }
  };

  CEscape(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;
  // Every cell free, the mouse back in the middle, no turn waiting.
  bool Reset() override;

  // Directions 0 to 5: down-right, down, down-left, up-left, up, up-right.
  // Even columns stand half a row lower than odd ones.
  static Cell Neighbour(Cell cell, int direction);
  static bool OnBoard(Cell cell);
  // Where a cell's picture stands, and where the mouse stands on it (scene
  // coordinates).
  static int CellX(Cell cell);
  static int CellY(Cell cell);
  static int MouseX(Cell cell);
  static int MouseY(Cell cell);
  // The direction the mouse takes from its cell, -1 when it is trapped.
  int ChooseDirection() const;
  bool IsBlocked(Cell cell) const;
  bool IsStill() const { return mouse == target; }

  Engine::KelObject* mice[kDirections][kFrames];
  Engine::KelObject* tile;
  Engine::KelObject* shadow;
  int direction = 0;
  float animationTime = 0;  // pictures, ten a second
  float stepProgress = 0;   // 0 to 1 along a step
  bool turnPending = false;
  Cell mouse, target;
  float resetTimer = 0;  // seconds until an escaped mouse's board starts over
  float height[kTableColumns][kTableRows];
  bool blocked[kTableColumns][kTableRows];
};
