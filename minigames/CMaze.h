// The foggy maze walk (PUZZLE word "maze"): a maze seen from above on an
// isometric grid, its plan read from the pixels of the picture "MAP" (one
// pixel a cell, blue above 128 a wall). A small figure starts on cell 375;
// a click next to it (or the held button, pointing) walks it a cell at a
// time, a third of a second a step. Only a small window around the figure
// shows the bushes of the walls and the figure itself, and drifting fog
// over the whole maze thins out within five cells of it. Arriving on cell
// 14 solves the board; the walk goes on afterwards. "OK" rebuilds the maze
// and puts the figure back at the start.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CMaze : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1006;
  static constexpr int kStartCell = 375;
  static constexpr int kExitCell = 14;
  // A plan smaller than this has no start cell; one larger is damaged data.
  static constexpr int kMinCells = kStartCell + 1;
  static constexpr int kMaxCells = 128 * 128;

  struct Cell {
    bool wall = false;
    float fogAngle = 0;            // degrees
    float fogSpin = 0;             // degrees a second
    float fog = 1;                 // 0 to 1
    bool occupied = false;         // the figure stands here or walks into it
    int screenX = 0, screenY = 0;  // recorded while drawing, in the board's coordinates
  };

  CMaze(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;
  int GetPanelOffset() override { return -20; }
  bool IsBelowPanel(int y) override { return y > 630; }

  // The cells from the plan, the fog afresh, the figure on the start cell.
  void BuildMazeMap();
  // The figure on cell n, and its open directions; answers how many are open.
  int SetWalkerCell(int n);
  // Directions: 0 column - 1, 1 row - 1, 2 column + 1, 3 row + 1.
  int Neighbour(int cell, int direction) const;
  int CellScreenX(int cell) const;
  int CellScreenY(int cell) const;
  bool Walking() const { return walkTimer > 0; }

  int targetCell = -1, sourceCell = -1;
  int figureColumn = 0, figureRow = 0;
  bool open[4] = {false, false, false, false};
  int facing = 2;
  bool rebuild = true;
  float walkTimer = 0;  // 1 to 0 during a step
  bool held = false;
  float repeatTimer = 0;
  int columns = 0, rows = 0;
  int tileWidth = 45, tileHeight = 35;
  int originX = 504, originY = 60;
  std::vector<Cell> cells;
  int figureCell = -1;
  int pressX = 0, pressY = 0;

  Engine::KelObject* map;
  Engine::KelObject* front;
  Engine::KelObject* bush;
  Engine::KelObject* smoke;
  Engine::KelObject* walk[3][4];  // frame 0 to 2, facing 0 to 3
  Engine::KelObject* okButton;
  bool okHovered = false, okPressed = false;

 private:
  // What a press does besides the button: a step toward the point, and the
  // button counts as held.
  void Step(int x, int y);
  void DrawFigure(Engine::Graphics& g, int cell);

  bool badPlanReported_ = false;
  // The cells back to front (BackToFrontOrder), worked out with the cells:
  // the grid keeps its shape until it is built again.
  std::vector<int> drawingOrder_;
};
