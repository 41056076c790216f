// Pictures on a 5 x 5 grid (PUZZLE word "TokenSwap1"): every row starts as
// five equal pictures, then the pictures are shuffled by random exchanges.
// The player clicks a cell and then another, and the two glide to each
// other's place; the board is solved when every row and every column holds
// each of the five pictures once. The grid is tested once after every
// finished exchange. The cells are drawn by the puzzle from the hidden
// pictures "Item_1" to "Item_5"; "SELECTION" marks the picked cell.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

class CTokenSwap1 : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kSize = 5;
  static constexpr int kCells = kSize * kSize;
  // Where column 0, row 0 is drawn and how far apart the cells stand.
  static constexpr int kLeft = 175, kTop = 100, kPitch = 71;
  // A click takes the first cell closer than this (35 pixels), squared.
  static constexpr int kReachSquared = 1225;

  // Cell (row i, column k) is cells[i + 5 * k].
  struct Cell {
    float column = 0, row = 0;              // where it is drawn now
    float targetColumn = 0, targetRow = 0;  // where it is going
    int picture = 0;                        // 0 to 4
  };

  CTokenSwap1(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  // The grid stays as it is; the selection ends.
  bool Skip() override;
  std::string GetHelpText() override;

  // Where a cell is drawn (board coordinates), from its current place.
  static float CellX(const Cell& cell) { return cell.column * kPitch + kLeft; }
  static float CellY(const Cell& cell) { return cell.row * kPitch + kTop; }
  bool IsMoving() const;
  // Every row and every column holds five different pictures.
  bool IsLatinSquare() const;
  // The cell under a board point, -1 when the point is near none.
  int CellAt(int boardX, int boardY) const;

  Cell cells[kCells];
  int selectedRow = -1, selectedColumn = -1;
  bool movedLastFrame = false;
  Engine::KelObject* pictures[kSize];
  Engine::KelObject* selection;
};
