/*
 * Runs a box-pushing puzzle on a slanted grid read from marker pictures, one pixel for each cell.
 * BuildGrid fills the cells and ComputeArrows marks the moves open to the figure; a click on an
 * arrow starts a move, Update counts it down and EndMove settles it and tests for the solution.
 * While a move runs, the source and target indices name the cells involved and the moving pieces
 * are flagged on both; the drawing code uses progress to choose between them. A reset just sets a
 * flag, and the next Draw rebuilds the grid.
 */
#include "minigames/CSokoban.h"

#include <algorithm>
#include <cmath>

#include "framework/FileLayer.h"
#include "framework/Image.h"
#include "framework/Log.h"
#include "minigames/IsoGrid.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;

namespace {

// Above this blue value a marker pixel marks its cell.
constexpr uint32_t kMarkerThreshold = 128;

// How far above the floor centre the pieces stand, in pixels.
constexpr int kPlaceLift = 20;
constexpr int kFigureLift = 10;
constexpr int kArrowLift = 30;
// The pushed box is drawn this far right of its path while it slides.
constexpr int kSlidingBoxShift = 3;

// A move lasts 1 / 0.03 hundredths of a second: about a third of a second.
constexpr float kMoveSpeed = 0.03f;

}  // namespace

CSokoban::CSokoban(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  // The puzzle draws every piece but the button itself.
  mapBlock = BindHidden("MAP_BLOCK");
  mapStatue1 = BindHidden("MAP_STATUE_1");
  mapStatue2 = BindHidden("MAP_STATUE_2");
  mapChest = BindHidden("MAP_CHEST");
  for (int n = 0; n < 4; ++n) mapBoxes[n] = BindHidden(Engine::StrFormat("MAP_BOX_%d", n + 1));
  for (int n = 0; n < 4; ++n) mapPlaces[n] = BindHidden(Engine::StrFormat("MAP_PLACE_%d", n + 1));
  // The index is the direction number used with Neighbour, so opposite directions are two apart,
  // as ComputeArrows relies on.
  arrows[0] = BindHidden("ARROW_LEFT");
  arrows[1] = BindHidden("ARROW_UP");
  arrows[2] = BindHidden("ARROW_RIGHT");
  arrows[3] = BindHidden("ARROW_DOWN");
  front = BindHidden("FRONT");
  front1 = BindHidden("FRONT_1");
  obstacles[0] = BindHidden("STATUE_1");
  obstacles[1] = BindHidden("CHEST");
  obstacles[2] = BindHidden("BLOCK");
  obstacles[3] = BindHidden("STATUE_2");
  for (int n = 0; n < 4; ++n) {
    boxes[n] = BindHidden(Engine::StrFormat("BOX_%d", n + 1));
    boxFrames[n] = BindHidden(Engine::StrFormat("BOX_%d_FRAME", n + 1));
    places[n] = BindHidden(Engine::StrFormat("PLACE_%d", n + 1));
  }
  // Picture 0 is the stride, 1 the step and 2 the standing figure; the set is chosen by walkSet.
  for (int picture = 0; picture < 3; ++picture)
    for (int set = 0; set < 4; ++set) walk[picture][set] = BindHidden(Engine::StrFormat("WALK%d_%d", picture, set));
  okButton = Bind("OK");
}

int CSokoban::Neighbour(int cell, int direction) const { return IsoNeighbour(cell, direction, gridWidth, gridHeight); }

int CSokoban::CellScreenX(int cell) const {
  // Without a grid the remainder and division below would be by zero.
  if (gridWidth < 1) return originX;
  return IsoCellX(cell % gridWidth, cell / gridWidth, tileWidth, originX);
}

int CSokoban::CellScreenY(int cell) const {
  if (gridWidth < 1) return originY;
  return IsoCellY(cell % gridWidth, cell / gridWidth, tileHeight, originY);
}

// Shared by Draw and MouseDown, so an arrow is clicked at the height where it is drawn.
int CSokoban::ArrowY(int cell, int direction) const {
  return CellScreenY(cell) - HalfFrameHeight(arrows[direction]) - kArrowLift;
}

std::vector<int> CSokoban::DrawingOrder() const { return BackToFrontOrder(gridWidth, gridHeight); }

void CSokoban::BuildGrid() {
  // Cleared before anything can fail, so a bad marker is not read again at every draw.
  rebuildNeeded = false;
  progress = 0;
  boxTarget = figureTarget = boxSource = figureSource = -1;
  figureCell = -1;
  cells.clear();
  gridWidth = gridHeight = 0;
  drawingOrder_.clear();
  if (!scene) return;
  scene->LoadImages();
  Engine::Image* atlas = scene->atlas.get();
  // MAP_BLOCK alone sets the grid's size; the other markers are read at the same columns and rows.
  const int width = scene->GetFrameWidth(mapBlock->frame), height = scene->GetFrameHeight(mapBlock->frame);
  // The product is taken in long long, as two large int sizes could overflow. On this return the
  // grid stays empty and the drawing loops have nothing to visit.
  if (width < 1 || height < 1 || static_cast<long long>(width) * height > kMaxCells) {
    LogWarning("sokoban on scene %s: the marker MAP_BLOCK gives a grid of %dx%d cells", scene->name.c_str(), width,
               height);
    return;
  }
  gridWidth = width;
  gridHeight = height;
  drawingOrder_ = DrawingOrder();
  cells.resize(static_cast<size_t>(width) * height);
  KelObject* const obstacleMarkers[4] = {mapBlock, mapStatue1, mapStatue2, mapChest};
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      auto marked = [&](const KelObject* marker) {
        // The low byte is blue, and 128 itself does not mark a cell.
        return (scene->GetFramePixel(marker->frame, column, row, atlas, true) & 0xFF) > kMarkerThreshold;
      };
      // Cells lie row by row: in a grid 10 wide, column 3 of row 2 is cell 23.
      Cell& cell = cells[static_cast<size_t>(row) * width + column];
      for (int n = 0; n < 4; ++n) {
        cell.box[n] = marked(mapBoxes[n]);
        cell.place[n] = marked(mapPlaces[n]);
        cell.obstacle[n] = marked(obstacleMarkers[n]);
      }
      cell.wall = cell.obstacle[0] || cell.obstacle[1] || cell.obstacle[2] || cell.obstacle[3];
    }
  // ComputeArrows needs the start cell to exist. A reset reads the same markers again, so the flag
  // keeps the warning to one.
  if (static_cast<int>(cells.size()) <= kStartCell) {
    if (!smallGridReported_)
      LogWarning("sokoban on scene %s: a grid of %dx%d cells has no start cell %d", scene->name.c_str(), width, height,
                 kStartCell);
    smallGridReported_ = true;
    return;
  }
  ComputeArrows(kStartCell);
}

// Puts the figure on cell p and works out its moves afresh. A p outside the grid leaves the board
// with no figure and no arrows.
void CSokoban::ComputeArrows(int p) {
  for (Cell& cell : cells) {
    cell.figure = false;
    cell.arrow = -1;
  }
  if (p < 0 || p >= static_cast<int>(cells.size())) return;
  cells[p].figure = true;
  figureCell = p;
  // A cell beyond the board's edge counts as closed, so no box can be pushed off.
  auto open = [this](int cell) { return cell >= 0 && !cells[cell].wall && !cells[cell].HasBox(); };
  for (int d = 0; d < 4; ++d) {
    const int n = Neighbour(p, d);
    if (n < 0 || cells[n].wall) continue;
    // A free neighbour can be entered at once. One with a box needs an open cell beyond it and an
    // open one on the opposite side, so two boxes in a row cannot be pushed together.
    if (!cells[n].HasBox() || (open(Neighbour(n, d)) && open(Neighbour(n, (d + 2) % 4)))) cells[n].arrow = d;
  }
}

void CSokoban::ClearArrows() {
  for (Cell& cell : cells) cell.arrow = -1;
}

// Boxes and places are matched by number: box 2 on place 1 does not fill it. Boxes left over do
// not matter.
bool CSokoban::AllPlaced() const {
  for (const Cell& cell : cells)
    for (int n = 0; n < 4; ++n)
      if (cell.place[n] && !cell.box[n]) return false;
  return true;
}

void CSokoban::Update(float dt) {
  // Counts on between moves too, because the arrows' pulse in Draw runs on it.
  elapsed += dt * 0.01f;
  if (progress <= 0) return;
  progress -= dt * kMoveSpeed;
  if (progress <= 0) EndMove();
}

void CSokoban::StartMove(int cell, int direction) {
  // The picture sets are numbered against the directions: left, 0, uses set 3, and down, 3, uses
  // set 0.
  walkSet = 3 - direction;
  for (int n = 0; n < 4; ++n) {
    if (!cells[cell].box[n]) continue;
    // The box stands on both cells until the move ends.
    boxSource = cell;
    // The arrow was offered because this cell is open, so the box does not land on another one.
    boxTarget = Neighbour(cell, direction);
    if (boxTarget >= 0) cells[boxTarget].box[n] = true;
    Sound("SLIDE");
    break;
  }
  Sound("WW");
  figureSource = figureCell;
  figureTarget = cell;
  // The cell the figure leaves keeps its flag until EndMove, so DrawFigure is called for both
  // cells and picks one.
  cells[cell].figure = true;
  progress = 1.0f;
  // With no arrows on the board, no click can start a second move during this one.
  ClearArrows();
}

void CSokoban::EndMove() {
  progress = 0;
  const int count = static_cast<int>(cells.size());
  if (figureSource >= 0 && figureSource < count) cells[figureSource].figure = false;
  if (boxSource >= 0 && boxSource < count) {
    // The box has to leave its old cell before ComputeArrows and AllPlaced look at the grid;
    // otherwise it would still block that cell and could fill a place it has left.
    for (bool& box : cells[boxSource].box) box = false;
    if (boxTarget >= 0 && boxTarget < count) {
      const Cell& target = cells[boxTarget];
      // The sound marks a box arriving on the place with its own number.
      for (int n = 0; n < 4; ++n)
        if (target.box[n] && target.place[n]) {
          Sound("FOUND");
          break;
        }
    }
  }
  // Has to come before the indices are reset, since figureTarget is the figure's new cell.
  ComputeArrows(figureTarget);
  boxTarget = figureTarget = boxSource = figureSource = -1;
  if (AllPlaced()) Solve();
  // Also after a skip while the move ran: a solved board offers no moves.
  if (IsSolved()) ClearArrows();
}

void CSokoban::DrawCell(Engine::Graphics& g, int index) {
  Cell& cell = cells[index];
  const int x = cell.screenX, y = cell.screenY;
  for (int n = 0; n < 4; ++n)
    if (cell.place[n] && !cell.box[n]) DrawAt(g, places[n], x, y - HalfFrameHeight(places[n]) - kPlaceLift);
  const float along = 1 - progress;
  for (int n = 0; n < 4; ++n) {
    if (cell.box[n]) {
      // The frame goes under a box that is not on its own place, and disappears once it is.
      if (!cell.place[n]) DrawAt(g, boxFrames[n], x, y - HalfFrameHeight(places[n]) - kPlaceLift);
      if (!MoveRunning() || (index != boxSource && index != boxTarget)) {
        // A box at rest, or one the move does not touch, stands on its cell.
        DrawAt(g, boxes[n], x, y - HalfFrameHeight(boxes[n]));
      } else if ((index == boxSource && progress > 0.5f) || (index == boxTarget && progress <= 0.5f)) {
        // A sliding box is drawn once, with its old cell for the first half and its new one for
        // the second, so it overlaps its neighbours properly. At progress 0.75 it is a quarter of
        // the way along and still belongs to the old cell.
        const int to = boxTarget >= 0 ? boxTarget : boxSource;
        const float xs = CellScreenX(boxSource), ys = CellScreenY(boxSource);
        const float xt = CellScreenX(to), yt = CellScreenY(to);
        DrawAt(g, boxes[n], xs + (xt - xs) * along + kSlidingBoxShift,
               ys + (yt - ys) * along - HalfFrameHeight(boxes[n]));
      }
    }
    if (cell.obstacle[n]) DrawAt(g, obstacles[n], x, y - HalfFrameHeight(obstacles[n]));
  }
  if (cell.figure) DrawFigure(g, index);
}

void CSokoban::DrawFigure(Engine::Graphics& g, int index) {
  const int set = std::clamp(walkSet, 0, 3);
  KelObject* stride = walk[0][set];
  KelObject* step = walk[1][set];
  KelObject* standing = walk[2][set];
  // The stride's height serves all three pictures, so the figure does not jump as they change.
  const int lift = HalfFrameHeight(stride) + kFigureLift;
  const Cell& cell = cells[index];
  if (!MoveRunning()) {
    // Set back to opaque, because the end of a move leaves it partly faded.
    standing->alpha = 255;
    DrawAt(g, standing, cell.screenX, cell.screenY - lift);
    return;
  }
  // The same halves as for the box, so the figure too appears once.
  if (!((index == figureSource && progress > 0.5f) || (index == figureTarget && progress <= 0.5f))) return;
  const int from = figureSource >= 0 ? figureSource : figureTarget;
  const float along = 1 - progress;
  const float xs = CellScreenX(from), ys = CellScreenY(from);
  const float xt = CellScreenX(figureTarget), yt = CellScreenY(figureTarget);
  const float x = xs + (xt - xs) * along, y = ys + (yt - ys) * along - lift;
  // The step fades out while the stride fades in. Halfway along, the stride is at 306 * 0.5 = 153
  // and the step at 1.2 * 102, about 122.
  const float strideAlpha = std::min(255.0f, 1.2f * 255 * along);
  stride->alpha = strideAlpha;
  DrawAt(g, stride, x, y);
  step->alpha = std::min(255.0f, 1.2f * (255 - strideAlpha));
  DrawAt(g, step, x, y);
  if (progress < 0.2f) {
    // The standing figure fades in over the last fifth, from 153 at progress 0.2 to 255 at the
    // end.
    standing->alpha = 255 - 510 * progress;
    DrawAt(g, standing, x, y);
  }
}

void CSokoban::Draw(Engine::Graphics& g) {
  if (rebuildNeeded) BuildGrid();
  DrawBoard(g);
  for (int index : drawingOrder_) {
    // Stored before DrawCell, which reads the place from the cell; the arrow loop below uses the
    // same x.
    cells[index].screenX = CellScreenX(index);
    cells[index].screenY = CellScreenY(index);
    DrawCell(g, index);
  }
  // The front pictures cover the cells, and the arrows come after them so that they stay visible.
  front->Draw(g, nullptr, nullptr);
  front1->Draw(g, nullptr, nullptr);
  // One pulse takes 2 pi / 8 seconds, about 0.8.
  const int pulse = Engine::TruncateToInt(std::sin(8 * elapsed) * 50 + 205);
  for (int index : drawingOrder_) {
    const int d = cells[index].arrow;
    if (d < 0 || d > 3) continue;
    DrawAt(g, arrows[d], cells[index].screenX, ArrowY(index, d));
    // Seen from the next frame on: the arrows pulse between 155 and 255.
    arrows[d]->tint[0] = pulse;
    arrows[d]->tint[1] = 0;
    arrows[d]->tint[2] = pulse;
  }
}

void CSokoban::MouseMove(int x, int y) { buttonHovered = Covers(okButton, BoardX(x), BoardY(y)); }

void CSokoban::MouseDown(int x, int y, int) {
  // A solved board takes no reset either, since the button's press is refused here.
  if (IsSolved()) return;
  if (buttonHovered) {
    Sound("BUTTON");
    buttonPressed = true;
  }
  for (int index : drawingOrder_) {
    const int d = cells[index].arrow;
    if (d < 0 || d > 3) continue;
    KelObject* arrow = arrows[d];
    // The arrow object is moved to this cell before the test, so that Covers checks it where it is
    // shown.
    arrow->x = CellScreenX(index);
    arrow->y = ArrowY(index, d);
    if (Covers(arrow, BoardX(x), BoardY(y))) {
      StartMove(index, d);
      return;
    }
  }
}

// A reset cancels a running move: the level starts again from its markers
// at the next draw, with nothing of the move left to finish.
void CSokoban::MouseUp(int, int, int) {
  // Press and release both have to be over the button; sliding off it before letting go cancels
  // the reset.
  if (buttonPressed && buttonHovered) {
    progress = 0;
    boxTarget = figureTarget = boxSource = figureSource = -1;
    ClearArrows();
    rebuildNeeded = true;
  }
  buttonPressed = false;
  // The pointer has to move over the button again before another press counts.
  buttonHovered = false;
}

bool CSokoban::SkipAllowed() { return true; }

bool CSokoban::Skip() {
  const bool ranItself = MiniGame::Skip();
  // A move still running is not cut off: Update carries it to EndMove, which clears the arrows
  // again.
  ClearArrows();
  return ranItself;
}

std::string CSokoban::GetHelpText() { return HelpText("SOKOBAN_PUZZLE_INSTRUCTIONS"); }

int CSokoban::GetPanelOffset() { return IsSolved() ? 0 : -20; }

// The limit shifts by the same 20 pixels as the panel: y 640 is below it during play but not after
// the solution.
bool CSokoban::IsBelowPanel(int y) { return IsSolved() ? y > 650 : y > 630; }
