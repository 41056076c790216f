/*
 * Builds a maze from picture pixels, walks a figure through it and draws it under fog.
 * BuildMazeMap runs from Draw whenever rebuild is set; before the first build there are no cells
 * and figureCell is -1. Draw records where the cells stand on the screen, Step uses those places
 * to turn a press into a direction, and Update advances the walk and calls SetWalkerCell on
 * arrival. The open array doubles as a lock, since starting a walk closes all four ways.
 */
#include "minigames/CMaze.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/FileLayer.h"
#include "framework/Graphics.h"
#include "framework/Log.h"
#include "minigames/IsoGrid.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;

namespace {

// Above this blue value a plan pixel is a wall.
constexpr uint32_t kWallThreshold = 128;
// A step lasts 1 / 0.03 hundredths of a second, and so does a held repeat.
constexpr float kStepSpeed = 0.03f;
// How far above its floor point a cell is aimed at, and how near (squared).
constexpr int kAimLift = 35;
constexpr int kAimReach = 64 * 64;
// The fog clears within this many cells of the figure.
constexpr float kClearRadius = 5;

}  // namespace

CMaze::CMaze(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  map = BindHidden("MAP");
  front = BindHidden("FRONT");
  bush = BindHidden("BUSH_1");
  smoke = BindHidden("SMOKE");
  for (int frame = 0; frame < 3; ++frame)
    for (int f = 0; f < 4; ++f) walk[frame][f] = BindHidden(Engine::StrFormat("WALK%d_%d", frame, f));
  okButton = Bind("OK");
}

int CMaze::Neighbour(int cell, int direction) const { return IsoNeighbour(cell, direction, columns, rows); }

int CMaze::CellScreenX(int cell) const {
  return columns < 1 ? originX : IsoCellX(cell % columns, cell / columns, tileWidth, originX);
}
int CMaze::CellScreenY(int cell) const {
  return columns < 1 ? originY : IsoCellY(cell % columns, cell / columns, tileHeight, originY);
}

void CMaze::BuildMazeMap() {
  rebuild = false;
  // A step of the old maze does not finish on the new one.
  walkTimer = 0;
  sourceCell = targetCell = -1;
  facing = 2;
  figureCell = -1;
  cells.clear();
  columns = rows = 0;
  drawingOrder_.clear();
  if (!scene) return;
  scene->LoadImages();
  const int width = scene->GetFrameWidth(map->frame), height = scene->GetFrameHeight(map->frame);
  const long long count = static_cast<long long>(std::max(width, 0)) * std::max(height, 0);
  // The old maze was emptied above, so a rejected plan leaves a board without cells or figure. The
  // lower limit makes kStartCell a valid index and also rules out a width of zero, by which
  // SetWalkerCell would divide.
  if (count < kMinCells || count > kMaxCells) {
    if (!badPlanReported_)
      LogWarning("maze on scene %s: the plan MAP gives %dx%d cells, it needs %d to %d with the start cell %d",
                 scene->name.c_str(), width, height, kMinCells, kMaxCells, kStartCell);
    badPlanReported_ = true;
    return;
  }
  columns = width;
  rows = height;
  drawingOrder_ = BackToFrontOrder(columns, rows);
  cells.resize(static_cast<size_t>(count));
  Engine::Image* atlas = scene->atlas.get();
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      Cell& cell = cells[static_cast<size_t>(row) * columns + column];
      cell.wall = (scene->GetFramePixel(map->frame, column, row, atlas, true) & 0xFF) > kWallThreshold;
      cell.fogAngle = static_cast<float>(RandomBelow(360));
      cell.fogSpin = RandomBelow(255) / 255.0f * 7 + 2;
      if (RandomBelow(100) > 50) cell.fogSpin = -cell.fogSpin;
      cell.fog = 1;
      cell.occupied = false;
    }
  SetWalkerCell(kStartCell);
}

int CMaze::SetWalkerCell(int n) {
  if (n < 0 || n >= static_cast<int>(cells.size())) return 0;
  figureCell = n;
  figureRow = n / columns;
  figureColumn = n % columns;
  // A walk marks two cells as occupied, so the whole grid is cleared before one is set.
  for (Cell& cell : cells) cell.occupied = false;
  cells[n].occupied = true;
  int count = 0;
  for (int d = 0; d < 4; ++d) {
    const int next = Neighbour(n, d);
    open[d] = next >= 0 && !cells[next].wall;
    count += open[d];
  }
  return count;
}

void CMaze::MouseDown(int x, int y, int) {
  if (okHovered) {
    Sound("BUTTON");
    okPressed = true;
  }
  Step(x, y);
}

void CMaze::Step(int x, int y) {
  if (Host().IsInputLocked() || IsBelowPanel(y)) return;
  pressX = x;
  pressY = y;
  repeatTimer = 1;
  int figure = -1;
  for (int n = static_cast<int>(cells.size()) - 1; n >= 0 && figure < 0; --n)
    if (cells[n].occupied) figure = n;
  if (figure >= 0) {
    const int px = BoardX(x), py = BoardY(y);
    int aim = -1;
    long long nearest = kAimReach;
    for (int n = 0; n < static_cast<int>(cells.size()); ++n) {
      // The cell's place dates from the last Draw. The nearest cell wins, provided its aiming
      // point is less than 64 pixels from the press.
      const long long dx = cells[n].screenX - px, dy = cells[n].screenY - kAimLift - py;
      if (dx * dx + dy * dy < nearest) {
        nearest = dx * dx + dy * dy;
        aim = n;
      }
    }
    if (aim >= 0) {
      const int dc = aim % columns - figure % columns, dr = aim / columns - figure / columns;
      // The longer distance picks the axis and a tie goes to the row: two columns up and one row
      // down in number gives direction 2. Facing is 3 minus direction, so 3 - facing gives the
      // last direction back. If that way is closed, no other is tried.
      int direction;
      if (aim == figure)
        direction = 3 - facing;  // straight ahead
      else if (std::abs(dc) > std::abs(dr))
        direction = dc > 0 ? 2 : 0;
      else
        direction = dr > 0 ? 3 : 1;
      if (direction >= 0 && direction < 4 && open[direction]) {
        facing = 3 - direction;
        // Steps repeated while the button is held are silent.
        if (!held) Sound("WG");
        sourceCell = figureCell;
        targetCell = Neighbour(figureCell, direction);
        // The target is marked too, so that Draw calls DrawFigure for both cells.
        if (targetCell >= 0) cells[targetCell].occupied = true;
        walkTimer = 1;
        // No further step can begin until SetWalkerCell works out the ways again.
        for (bool& way : open) way = false;
      }
    }
  }
  held = true;
}

void CMaze::MouseMove(int x, int y) {
  pressX = x;
  pressY = y;
  okHovered = Covers(okButton, BoardX(x), BoardY(y));
}

void CMaze::MouseUp(int, int, int) {
  held = false;
  // Only a flag: Draw rebuilds the maze before it draws anything from it.
  if (okPressed && okHovered) rebuild = true;
  okHovered = okPressed = false;
}

void CMaze::Update(float dt) {
  const float s = dt * kStepSpeed;
  if (held) {
    repeatTimer -= s;
    if (repeatTimer < 0) {
      // As a press there, but the button is not pressed again.
      Step(pressX, pressY);
      // Step sets the timer itself, but not when it returns early for locked input or a point
      // below the panel; without this line it would then be called again in every update.
      repeatTimer = 1;
    }
  }
  if (walkTimer > 0) {
    walkTimer -= s;
    if (walkTimer <= 0) {
      walkTimer = 0;
      const int count = static_cast<int>(cells.size());
      if (sourceCell >= 0 && sourceCell < count) cells[sourceCell].occupied = false;
      SetWalkerCell(targetCell);
      if (targetCell == kExitCell) Solve();
      sourceCell = targetCell = -1;
    }
  }
  for (Cell& cell : cells) cell.fogAngle += cell.fogSpin * dt * 0.01f;
  if (figureCell < 0) return;
  for (int n = 0; n < static_cast<int>(cells.size()); ++n) {
    const float dc = static_cast<float>(n % columns - figureColumn), dr = static_cast<float>(n / columns - figureRow);
    const float distance = std::sqrt(dc * dc + dr * dr);
    // Fog goes at a rate of 1 a second on the figure's own cell and 0.2 at four cells' distance,
    // where full fog takes five seconds to clear.
    if (distance < kClearRadius)
      cells[n].fog = std::max(0.0f, cells[n].fog - (1 - distance / kClearRadius) * dt * 0.01f);
  }
}

void CMaze::DrawFigure(Engine::Graphics& g, int cell) {
  const int f = std::clamp(facing, 0, 3);
  if (!Walking()) {
    KelObject* standing = walk[2][f];
    standing->alpha = 255;
    DrawAt(g, standing, cells[cell].screenX, cells[cell].screenY - HalfFrameHeight(standing) - 10);
    return;
  }
  const float a = walkTimer;
  // The cell being left draws the figure in the first half of a step and the target cell in the
  // second, so it takes its turn among the bushes and is not drawn twice.
  if (!((cell == sourceCell && a > 0.5f) || (cell == targetCell && a <= 0.5f))) return;
  const int from = sourceCell >= 0 ? sourceCell : targetCell, to = targetCell >= 0 ? targetCell : sourceCell;
  const float xs = CellScreenX(from), ys = CellScreenY(from);
  const float x = xs + (CellScreenX(to) - xs) * (1 - a), y = ys + (CellScreenY(to) - ys) * (1 - a);
  KelObject* stride = walk[0][f];
  KelObject* step = walk[1][f];
  KelObject* standing = walk[2][f];
  // stride fades in while step fades out, and the factor 1.2 makes them overlap: at a = 0.5 the
  // values are 153 and about 122.
  stride->alpha = a == 1 ? 0 : std::min(255.0f, 1.2f * (255 - 255 * a));
  step->alpha = std::min(255.0f, 1.2f * (255 - stride->alpha));
  DrawAt(g, stride, x, y - HalfFrameHeight(stride) - 10);
  DrawAt(g, step, x, y - HalfFrameHeight(step) - 10);
  // With the button up, the standing picture fades in over the last fifth of the step, from about
  // 153 to 255.
  if (!held && a < 0.2f) {
    standing->alpha = 255 - a * 510;
    DrawAt(g, standing, x, y - HalfFrameHeight(standing) - 10);
  }
}

void CMaze::Draw(Engine::Graphics& g) {
  if (rebuild) BuildMazeMap();
  DrawBoard(g);
  if (figureCell < 0 || !scene) return;
  const int X = CellScreenX(figureCell), Y = CellScreenY(figureCell);
  // The window stays on the cell being left until the step ends, since figureCell changes only on
  // arrival.
  g.SetClipRect(Engine::TruncateToInt(X - 40 + scene->offsetX), Engine::TruncateToInt(Y - 100 + scene->offsetY), 80,
                100);
  for (int n : drawingOrder_) {
    Cell& cell = cells[n];
    const int x = CellScreenX(n), y = CellScreenY(n);
    if (x < X - 90 || x > X + 130 || y < Y - 150 || y > Y + 100) continue;
    cell.screenX = x;
    cell.screenY = y;
    if (cell.wall) DrawAt(g, bush, x - 10, y - HalfFrameHeight(bush));
    if (cell.occupied) DrawFigure(g, n);
  }
  front->Draw(g, nullptr, nullptr);
  // The fog covers the whole maze, so the small window must be lifted first.
  ClipToScreen(g);
  for (int n : drawingOrder_) {
    Cell& cell = cells[n];
    // Recorded before the fog test, because Step also needs the cells whose fog is gone, such as
    // those beside the figure.
    cell.screenX = CellScreenX(n);
    cell.screenY = CellScreenY(n);
    if (cell.fog <= 0) continue;
    smoke->angle = cell.fogAngle;
    smoke->scale = 100.01f;
    smoke->alpha = cell.fog * 100;
    DrawAt(g, smoke, cell.screenX, cell.screenY - HalfFrameHeight(smoke) - 50);
  }
}

bool CMaze::SkipAllowed() { return true; }

std::string CMaze::GetHelpText() { return Host().GetString("MAZE_PUZZLE_INSTRUCTIONS"); }
