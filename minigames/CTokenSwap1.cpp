/*
 * Runs a click-to-swap grid in which, after the constructor's shuffle, each cell keeps its array
 * slot and picture while its position changes. MouseDown exchanges the targets of two cells, and
 * Update glides their positions toward them. Clicks are refused while anything glides, so
 * positions are whole numbers whenever a click is taken or the grid is tested. Solve is called
 * from Update, on the first frame after a glide has ended.
 */
#include "minigames/CTokenSwap1.h"

#include <cmath>
#include <utility>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {
constexpr int kShuffles = 20;
constexpr float kGlideShare = 0.2f;  // of the remaining way, each frame
constexpr float kArrived = 0.01f;    // in cells
}  // namespace

CTokenSwap1::CTokenSwap1(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int n = 0; n < kSize; ++n) pictures[n] = BindHidden(Engine::StrFormat("Item_%d", n + 1));
  selection = BindHidden("SELECTION");
  for (int k = 0; k < kSize; ++k)
    for (int i = 0; i < kSize; ++i) {
      Cell& cell = cells[i + kSize * k];
      cell.column = cell.targetColumn = static_cast<float>(k);
      cell.row = cell.targetRow = static_cast<float>(i);
      cell.picture = i;
    }
  // Exchanges keep five of each picture, so a solution stays possible; a cell drawn twice just
  // swaps with itself.
  for (int n = 0; n < kShuffles; ++n) {
    const int a = RandomBelow(kSize);
    const int b = RandomBelow(kSize);
    const int c = RandomBelow(kSize);
    const int d = RandomBelow(kSize);
    std::swap(cells[a + b * kSize].picture, cells[c + d * kSize].picture);
  }
}

bool CTokenSwap1::IsMoving() const {
  for (const Cell& cell : cells)
    if (cell.column != cell.targetColumn || cell.row != cell.targetRow) return true;
  return false;
}

bool CTokenSwap1::IsLatinSquare() const {
  // The picture at each place of the grid, by where the cells stand now.
  int grid[kSize][kSize];
  for (auto& row : grid)
    for (int& picture : row) picture = -1;
  for (const Cell& cell : cells) {
    const int column = Engine::TruncateToInt(cell.column), row = Engine::TruncateToInt(cell.row);
    if (column >= 0 && column < kSize && row >= 0 && row < kSize) grid[row][column] = cell.picture;
  }
  for (int line = 0; line < kSize; ++line) {
    bool inRow[kSize] = {}, inColumn[kSize] = {};
    for (int n = 0; n < kSize; ++n) {
      const int across = grid[line][n], down = grid[n][line];
      // A place that no cell filled still holds -1 and is refused before it can index inRow.
      if (across < 0 || across >= kSize || inRow[across]) return false;
      if (down < 0 || down >= kSize || inColumn[down]) return false;
      inRow[across] = inColumn[down] = true;
    }
  }
  return true;
}

int CTokenSwap1::CellAt(int boardX, int boardY) const {
  for (int i = 0; i < kSize; ++i)
    for (int k = 0; k < kSize; ++k) {
      const Cell& cell = cells[i + kSize * k];
      const float dx = CellX(cell) - boardX, dy = CellY(cell) - boardY;
      // 35 pixels is under half the pitch of 71, so at rest no point is within reach of two cells.
      if (dx * dx + dy * dy < kReachSquared) return i + kSize * k;
    }
  return -1;
}

void CTokenSwap1::Update(float) {
  if (IsSolved()) return;
  // Read before the step, so the frame that lands the last cell still counts as moving and the
  // next one tests the grid.
  const bool moving = IsMoving();
  for (Cell& cell : cells) {
    cell.column += (cell.targetColumn - cell.column) * kGlideShare;
    cell.row += (cell.targetRow - cell.row) * kGlideShare;
    // IsMoving compares exactly, so the last bit is snapped. A distance of one cell shrinks to 0.8
    // of itself each frame and snaps on the 21st.
    if (std::fabs(cell.targetColumn - cell.column) < kArrived) cell.column = cell.targetColumn;
    if (std::fabs(cell.targetRow - cell.row) < kArrived) cell.row = cell.targetRow;
  }
  // Tested once an exchange has come to rest, never before the first one.
  const bool settled = movedLastFrame && !moving;
  movedLastFrame = moving;
  if (settled && IsLatinSquare()) Solve();
}

void CTokenSwap1::Draw(Engine::Graphics& g) {
  for (int i = 0; i < kSize; ++i)
    for (int k = 0; k < kSize; ++k) {
      const Cell& cell = cells[i + kSize * k];
      const int picture = cell.picture >= 0 && cell.picture < kSize ? cell.picture : 0;
      Engine::KelObject* shown = pictures[picture];
      // Cells share five picture objects, so the position is set right before each drawing.
      shown->x = CellX(cell);
      shown->y = CellY(cell);
      shown->Draw(g, nullptr, nullptr);
      if (i == selectedRow && k == selectedColumn) {
        selection->x = shown->x;
        selection->y = shown->y;
        selection->Draw(g, nullptr, nullptr);
      }
    }
}

void CTokenSwap1::MouseDown(int x, int y, int) {
  if (IsSolved() || IsMoving()) return;
  const int index = CellAt(BoardX(x), BoardY(y));
  if (index < 0) return;
  Sound("wood_click");
  // The array slot, not the place on screen: index 13 is row 3, column 2, wherever that cell has
  // glided to.
  const int row = index % kSize, column = index / kSize;
  if (selectedRow < 0) {
    selectedRow = row;
    selectedColumn = column;
    return;
  }
  Cell& first = cells[selectedRow + kSize * selectedColumn];
  Cell& second = cells[index];
  // Picking the same cell twice swaps its targets with themselves: nothing moves and the selection
  // ends.
  std::swap(first.targetColumn, second.targetColumn);
  std::swap(first.targetRow, second.targetRow);
  selectedRow = selectedColumn = -1;
}

bool CTokenSwap1::SkipAllowed() { return true; }

bool CTokenSwap1::Skip() {
  selectedRow = selectedColumn = -1;
  return MiniGame::Skip();
}

std::string CTokenSwap1::GetHelpText() { return HelpText("TOKENSWAP_INSTRUCTIONS"); }
