// The box-pushing puzzle on an isometric grid (PUZZLE word "sokoban"). A
// figure walks one cell at a time by the arrows shown next to it and pushes
// numbered boxes; the board is solved when every box stands on the place of
// its number. The level is not stored here: the grid, the walls, the boxes
// and the places are read from the pixels of marker pictures in the scene's
// atlas, one pixel per cell, so a level is drawn as a handful of tiny
// pictures. The scene's "OK" button rebuilds the level from the markers.
#pragma once

#include <memory>
#include <vector>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CSokoban : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1005;
  // The figure's start: a fixed cell of every level (row-major index).
  static constexpr int kStartCell = 26;
  // Largest grid read from the markers; a bigger marker is damaged data.
  static constexpr int kMaxCells = 64 * 64;

  // Directions: 0 left (column - 1), 1 up (row - 1), 2 right (column + 1),
  // 3 down (row + 1).
  struct Cell {
    bool box[4] = {false, false, false, false};
    bool place[4] = {false, false, false, false};
    bool wall = false;
    // Marked in "MAP_BLOCK", "MAP_STATUE_1", "MAP_STATUE_2", "MAP_CHEST".
    bool obstacle[4] = {false, false, false, false};
    bool figure = false;
    int arrow = -1;
    int screenX = 0, screenY = 0;  // written at every draw

    bool HasBox() const { return box[0] || box[1] || box[2] || box[3]; }
  };

  CSokoban(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  bool Skip() override;
  std::string GetHelpText() override;
  int GetPanelOffset() override;
  bool IsBelowPanel(int y) override;

  // Rebuilds the grid from the markers (the start of a draw does it when a
  // rebuild is needed): figure on the start cell, arrows around it.
  void BuildGrid();
  // Figure on cell p, and the arrows of the moves it can make from there.
  void ComputeArrows(int p);
  // The neighbour of a cell in a direction; -1 outside the grid.
  int Neighbour(int cell, int direction) const;
  // Screen position of a cell's floor centre, in the board's coordinates.
  int CellScreenX(int cell) const;
  int CellScreenY(int cell) const;
  // Where the arrow of a cell stands (its object's centre).
  int ArrowY(int cell, int direction) const;
  // Every cell, diagonal by diagonal from the back, each diagonal by row.
  std::vector<int> DrawingOrder() const;
  bool MoveRunning() const { return progress > 0; }

  float elapsed = 0;  // seconds
  int boxTarget = -1, figureTarget = -1, boxSource = -1, figureSource = -1;
  int walkSet = 0;
  bool rebuildNeeded = true;
  float progress = 0;  // 1.0 when a move starts, counted down to 0
  int gridWidth = 0, gridHeight = 0;
  int tileWidth = 106, tileHeight = 75;
  int originX = 514, originY = 120;
  std::vector<Cell> cells;
  int figureCell = -1;

  // Markers, read only and never drawn.
  Engine::KelObject* mapBlock;
  Engine::KelObject* mapStatue1;
  Engine::KelObject* mapStatue2;
  Engine::KelObject* mapChest;
  Engine::KelObject* mapBoxes[4];
  Engine::KelObject* mapPlaces[4];
  Engine::KelObject* arrows[4];  // by direction
  Engine::KelObject* front;
  Engine::KelObject* front1;
  // Drawn for obstacle flags 0 to 3: "STATUE_1", "CHEST", "BLOCK", "STATUE_2".
  Engine::KelObject* obstacles[4];
  Engine::KelObject* boxes[4];
  Engine::KelObject* boxFrames[4];
  Engine::KelObject* places[4];
  Engine::KelObject* walk[3][4];  // picture 0 to 2, walk set 0 to 3
  Engine::KelObject* okButton;

  bool buttonHovered = false, buttonPressed = false;

 private:
  void StartMove(int cell, int direction);
  void EndMove();
  bool AllPlaced() const;
  void ClearArrows();
  void DrawCell(Engine::Graphics& g, int index);
  void DrawFigure(Engine::Graphics& g, int index);

  bool smallGridReported_ = false;
  // DrawingOrder of the grid as built: it keeps its shape until it is built
  // again.
  std::vector<int> drawingOrder_;
};
