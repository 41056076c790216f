// Sliding tiles on a board of 3 columns and 4 rows (PUZZLE word "tiles"):
// eleven tiles and a gap. A tile beside the gap slides into it; the picture
// is whole when every tile lies on its own cell and the gap is the second
// cell of the top row, the place of the missing tile "2". Whenever the
// story shows "2", the board lays itself out whole at once (no SOLVED from
// the board: the story that fitted the tile goes on by itself).
//
// Half of all shuffles of a sliding board cannot be solved; the start is
// kept solvable by exchanging two tiles when the shuffle came out wrong.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

class CTiles : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kColumns = 3, kRows = 4;
  static constexpr int kCells = kColumns * kRows;
  static constexpr int kGapHome = 1;  // the cell of the missing tile "2"
  static constexpr int kGap = -1;

  // Cells are numbered row by row; tile t belongs on cell t and is the
  // object "t + 1".
  struct Cell {
    int home = 0;     // the tile that belongs here, kGap for the gap's cell
    int content = 0;  // the tile that lies here now, kGap for the gap
    float x = 0, y = 0;
    int left = -1, right = -1, up = -1, down = -1;
    Engine::KelObject* tile = nullptr;  // the object of tile number (cell number)
  };

  CTiles(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  // Every tile back on its own cell at once, the move stopped.
  bool Skip() override;
  std::string GetHelpText() override;

  // Whether the arrangement can be brought home by slides: the parity of
  // the cells' permutation (the gap counted as the missing tile) matches
  // the parity of the gap's distance from its own cell.
  bool IsSolvable() const;
  bool IsHome() const;
  bool IsMoving() const { return movingCell >= 0; }

  Cell cells[kCells];
  int movingCell = -1, targetCell = -1;
  float progress = 0;  // 0 to 1 along a slide

 private:
  void StartMove(int cell);
  void FinishMove();
  void PlaceTiles();
};
