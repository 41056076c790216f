#include "minigames/CEscape.h"

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {

// Column and row steps by direction, for even and odd columns.
constexpr int kEvenSteps[CEscape::kDirections][2] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, 0}};
constexpr int kOddSteps[CEscape::kDirections][2] = {{1, 0}, {0, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
// How far the mouse's picture and its shadow stand apart, by direction.
constexpr int kSpriteX[CEscape::kDirections] = {10, 0, -10, -10, 0, 10};
constexpr int kSpriteY[CEscape::kDirections] = {5, 5, 5, -5, -10, -10};

// A click counts on a cell where the tile's alpha is above this.
constexpr int kTileThreshold = 5;
// The furthest a line is followed; the board is far smaller.
constexpr int kLongestLine = 100;

// 1 for even columns, which stand lower.
int Lower(int column) { return (column - 1) & 1; }

}  // namespace

CEscape::CEscape(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int d = 0; d < kDirections; ++d)
    for (int f = 0; f < kFrames; ++f) mice[d][f] = BindHidden(Engine::StrFormat("MOUSE_%d_%d", d, f));
  tile = BindHidden("TILE");
  shadow = BindHidden("SHADOW");
  Reset();
}

bool CEscape::Reset() {
  for (int c = 0; c < kTableColumns; ++c)
    for (int r = 0; r < kTableRows; ++r) {
      height[c][r] = 1.0f;
      blocked[c][r] = false;
    }
  mouse = target = Cell{kStartColumn, kStartRow};
  direction = 0;
  stepProgress = 0;
  // A turn still waiting from the old board would move the mouse on the new one.
  turnPending = false;
  return true;
}

CEscape::Cell CEscape::Neighbour(Cell cell, int d) {
  const int(&steps)[kDirections][2] = (cell.column & 1) == 0 ? kEvenSteps : kOddSteps;
  return Cell{cell.column + steps[d][0], cell.row + steps[d][1]};
}

bool CEscape::OnBoard(Cell cell) {
  return cell.column >= 0 && cell.column < kColumns && cell.row >= 0 && cell.row < kRows;
}

int CEscape::CellX(Cell cell) { return 42 * cell.column + 65; }
int CEscape::CellY(Cell cell) { return 40 * cell.row + 20 * Lower(cell.column) + 55; }
int CEscape::MouseX(Cell cell) { return 42 * cell.column + 60; }
int CEscape::MouseY(Cell cell) { return 40 * cell.row + 20 * Lower(cell.column) + 40; }

bool CEscape::IsBlocked(Cell cell) const { return OnBoard(cell) && blocked[cell.column][cell.row]; }

// Each line is followed to the edge: a step counts 1 and every block beside
// it 2; a block right next to the mouse closes the line, blocks further on
// only make it dearer. A line whose first step leaves the board costs 0.
int CEscape::ChooseDirection() const {
  int best = 1000, chosen = -1;
  for (int d = 0; d < kDirections; ++d) {
    Cell p = mouse;
    int count = 0;
    bool closed = false;
    for (int step = 0; step < kLongestLine; ++step) {
      const Cell q = Neighbour(p, d);
      if (!OnBoard(q)) break;
      p = q;
      if (step == 0 && IsBlocked(p)) {
        closed = true;
        break;
      }
      ++count;
      for (int e = 0; e < kDirections; ++e)
        if (IsBlocked(Neighbour(p, e))) count += 2;
    }
    if (!closed && count < best) {
      chosen = d;
      best = count;
    }
  }
  return chosen;
}

// Only while the mouse stands still on the board: not while it steps, and
// not from its escape until the board starts over.
void CEscape::MouseDown(int x, int y, int) {
  if (IsSolved() || !IsStill() || resetTimer > 0) return;
  const int boardX = BoardX(x), boardY = BoardY(y);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const Cell cell{c, r};
      if (blocked[c][r] || cell == mouse) continue;
      tile->x = static_cast<float>(CellX(cell));
      tile->y = static_cast<float>(CellY(cell));
      if (!Covers(tile, boardX, boardY, kTileThreshold)) continue;
      Sound("BUTTON");
      blocked[c][r] = true;
      turnPending = true;
      return;
    }
}

void CEscape::Update(float dt) {
  if (resetTimer > 0) {
    resetTimer -= dt * 0.01f;
    if (resetTimer <= 0) {
      resetTimer = 0;
      Reset();
    }
  }
  animationTime += dt * 0.1f;
  if (mouse != target) {
    stepProgress += dt * 0.02f;
    if (stepProgress >= 1) mouse = target;
  }
  if (!turnPending) return;
  turnPending = false;
  // The mouse waits until every block has sunk.
  bool sinking = false;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      if (!blocked[c][r] || height[c][r] <= 0) continue;
      height[c][r] -= dt * 0.05f;
      if (height[c][r] < 0) height[c][r] = 0;
      if (height[c][r] > 0) sinking = true;
    }
  if (sinking) {
    turnPending = true;
    return;
  }
  // Trapped or skipped, the mouse takes no more turns.
  if (IsSolved()) return;
  stepProgress = 0;
  const int d = ChooseDirection();
  if (d < 0) {
    Sound("FISH");
    Solve();
    return;
  }
  target = Neighbour(mouse, d);
  if (!OnBoard(target)) {
    Host().SetBlackBarText("ESCAPE_FAILED");
    resetTimer = 1.0f;
  }
  direction = d;
}

void CEscape::Draw(Engine::Graphics& g) {
  const int d = direction;
  const float x0 = static_cast<float>(MouseX(mouse) - kSpriteX[d]),
              x1 = static_cast<float>(MouseX(target) - kSpriteX[d]);
  const float y0 = static_cast<float>(MouseY(mouse) - kSpriteY[d]),
              y1 = static_cast<float>(MouseY(target) - kSpriteY[d]);
  const int sx = Engine::TruncateToInt((x1 - x0) * stepProgress + x0);
  const int sy = Engine::TruncateToInt((y1 - y0) * stepProgress + y0);
  shadow->x = static_cast<float>(sx + kSpriteX[d]);
  shadow->y = static_cast<float>(sy + kSpriteY[d]);
  shadow->Draw(g, nullptr, nullptr);
  int frame = Engine::TruncateToInt(animationTime) % kFrames;
  if (frame < 0) frame = 0;
  Engine::KelObject* runner = mice[d][frame];
  runner->x = static_cast<float>(sx);
  runner->y = static_cast<float>(sy);
  runner->Draw(g, nullptr, nullptr);
  // Odd columns first: the lower, even ones stand in front of them, and
  // every cell in front of the mouse.
  for (int r = 0; r < kRows; ++r)
    for (int pass = 0; pass < 2; ++pass)
      for (int c = pass == 0 ? 1 : 0; c < kColumns; c += 2) {
        const float h = height[c][r];
        tile->x = static_cast<float>(CellX(Cell{c, r}));
        tile->y = static_cast<float>(Engine::TruncateToInt(40 * r + 20 * Lower(c) + 55 - 5 * h));
        tile->tint[0] = tile->tint[1] = Engine::TruncateToInt(h * 128) + 127;
        tile->Draw(g, nullptr, nullptr);
      }
}

bool CEscape::SkipAllowed() { return true; }

std::string CEscape::GetHelpText() { return HelpText("ESCAPE_INSTRUCTIONS"); }
