/*
 * Keeps a sliding-tile board as a table of cells, each knowing its position, its neighbours and
 * the tile that lies on it, and places the tile objects from that table. A click starts a slide,
 * Update advances it, and its end updates the table and tests for the finished picture. One slide
 * runs at a time; clicks are ignored until it ends.
 */
#include "minigames/CTiles.h"

#include <cstdlib>
#include <utility>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

namespace {
constexpr int kShuffles = 12;
// A slide lasts 1 / 0.03 hundredths of a second.
constexpr float kSlideSpeed = 0.03f;
}  // namespace

CTiles::CTiles(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int c = 0; c < kCells; ++c) {
    Cell& cell = cells[c];
    const int column = c % kColumns, row = c / kColumns;
    cell.tile = Bind(Engine::StrFormat("%d", c + 1));
    cell.home = cell.content = c == kGapHome ? kGap : c;
    // Read before any tile has moved, so these stay the cells' fixed places whatever lies on them
    // later.
    cell.x = cell.tile->x;
    cell.y = cell.tile->y;
    cell.left = column > 0 ? c - 1 : -1;
    cell.right = column < kColumns - 1 ? c + 1 : -1;
    cell.up = row > 0 ? c - kColumns : -1;
    cell.down = row < kRows - 1 ? c + kColumns : -1;
  }
  for (int n = 0; n < kShuffles; ++n) {
    const int a = RandomBelow(kCells);
    const int b = RandomBelow(kCells);
    std::swap(cells[a].content, cells[b].content);
  }
  // Two tiles exchanged turn an unsolvable arrangement into a solvable one
  // without moving the gap.
  if (!IsSolvable()) {
    int first = -1;
    for (int c = 0; c < kCells; ++c) {
      if (cells[c].content == kGap) continue;
      if (first < 0) {
        first = c;
        continue;
      }
      std::swap(cells[first].content, cells[c].content);
      break;
    }
  }
}

// Each slide exchanges the gap with one tile and moves it one step, so both parities flip
// together. With the gap on cell 0 and tile 0 on cell 1 there is 1 exchange at distance 1:
// solvable. Two swapped tiles with the gap at home give 1 and 0: not solvable.
bool CTiles::IsSolvable() const {
  int where[kCells];  // the tile on each cell, the gap as its own tile
  for (int c = 0; c < kCells; ++c) where[c] = cells[c].content == kGap ? kGapHome : cells[c].content;
  bool seen[kCells] = {};
  int exchanges = 0, gap = kGapHome;
  for (int c = 0; c < kCells; ++c) {
    if (cells[c].content == kGap) gap = c;
    int length = 0;
    for (int at = c; !seen[at]; at = where[at]) {
      seen[at] = true;
      ++length;
    }
    // A cycle of n cells takes n - 1 exchanges to undo; a cell already seen starts no new cycle
    // and adds nothing.
    if (length > 0) exchanges += length - 1;
  }
  const int distance = std::abs(gap % kColumns - kGapHome % kColumns) + std::abs(gap / kColumns - kGapHome / kColumns);
  return exchanges % 2 == distance % 2;
}

bool CTiles::IsHome() const {
  for (const Cell& cell : cells)
    if (cell.content != cell.home) return false;
  return true;
}

void CTiles::StartMove(int cell) {
  const Cell& from = cells[cell];
  for (const int neighbour : {from.left, from.right, from.up, from.down}) {
    if (neighbour < 0 || cells[neighbour].content != kGap) continue;
    movingCell = cell;
    targetCell = neighbour;
    progress = 0;
    return;
  }
}

void CTiles::FinishMove() {
  cells[targetCell].content = cells[movingCell].content;
  cells[movingCell].content = kGap;
  movingCell = targetCell = -1;
  if (IsHome()) Solve();
}

void CTiles::PlaceTiles() {
  for (const Cell& cell : cells) {
    if (cell.content < 0 || cell.content >= kCells) continue;
    Engine::KelObject* tile = cells[cell.content].tile;
    tile->x = cell.x;
    tile->y = cell.y;
  }
}

void CTiles::Update(float dt) {
  if (IsSolved()) return;
  // The story fitted the missing tile: the picture is whole.
  if (!cells[kGapHome].tile->hidden) {
    Skip();
    return;
  }
  // Contents stay unchanged during a slide, so this puts the moving tile back on its start cell,
  // and the end of this method then sets it along the way.
  PlaceTiles();
  if (!IsMoving()) return;
  progress += dt * kSlideSpeed;
  if (progress >= 1) {
    FinishMove();
    PlaceTiles();
    return;
  }
  const Cell &from = cells[movingCell], &to = cells[targetCell];
  Engine::KelObject* tile = cells[from.content].tile;
  tile->x = from.x + (to.x - from.x) * progress;
  tile->y = from.y + (to.y - from.y) * progress;
}

void CTiles::MouseDown(int x, int y, int) {
  if (IsSolved() || IsMoving()) return;
  Engine::KelObject* clicked = ObjectAt(x, y, 0, 0);
  if (!clicked) return;
  for (int c = 0; c < kCells; ++c) {
    const int tile = cells[c].content;
    // The gap is tested first because kGap is -1 and would index before the array.
    if (tile == kGap || cells[tile].tile != clicked) continue;
    StartMove(c);
    if (IsMoving()) Sound("tile_click");
    return;
  }
}

bool CTiles::SkipAllowed() { return true; }

bool CTiles::Skip() {
  movingCell = targetCell = -1;
  progress = 0;
  // PlaceTiles passes over the gap, so the objects are set directly here, that of the missing tile
  // included.
  for (Cell& cell : cells) {
    cell.content = cell.home;
    cell.tile->x = cell.tile->loadX;
    cell.tile->y = cell.tile->loadY;
  }
  return MiniGame::Skip();
}

std::string CTiles::GetHelpText() { return HelpText("TILES"); }
