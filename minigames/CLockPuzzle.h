// The nested shell lock (PUZZLE words "lock1" and "lock2", variants 0 and
// 1): a bullet and open shells of two sizes lie on a 3 by 3 grid, each
// shell open on one side. The player drags the bullet a cell at a time; the
// nest in its cell travels with it, except that the outermost shell stays
// behind when the bullet leaves through its opening, and a nest enters a
// cell only through the opening of a larger shell lying there (a refused
// move glides there and back). The lock opens when the key pieces lie
// nested in one cell; SOLVED follows a second later. "OK" puts every piece
// back. The board plays only while "BULLET" is enabled.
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

class CLockPuzzle : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1004;

  struct Piece {
    Engine::KelObject* object = nullptr;
    int column = 0, row = 0;
    int previousColumn = 0, previousRow = 0;  // before the last move
    int opening = -1;                         // degrees: 0 top, 90 right, 180 bottom, 270 left; -1 the bullet
    int size = 0;                             // 0 bullet, 1 small shell, 2 big shell
    bool key = false;                         // must end in the common cell
  };

  CLockPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host, int variant);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;
  int GetPanelOffset() override { return -20; }

  // The pieces of the variant at their start cells.
  void ResetBullets();
  // Every piece object to its cell: at once with snap, else gliding there.
  void PlaceBullets(bool snap);
  // The first piece in list order in the cell; with `after`, the first one
  // there larger than it. -1 for none.
  int FindEntry(int column, int row, int after = -1) const;

  bool Active() const;
  bool Gliding(const Piece& piece) const;
  // The centre of a cell, in the board's coordinates.
  static int CellX(int column) { return 92 * column + 228; }
  static int CellY(int row) { return 91 * row + 139; }

  int pressX = -1, pressY = -1;
  // The key pieces are nested: input is refused from then on.
  bool nested = false;
  int variant;
  float solvedClock = 0;  // seconds since the pieces were nested
  float bounceTimer = 0;
  bool grabbed = false;
  std::vector<Piece> pieces;
  Engine::KelObject* bullet;
  Engine::KelObject* okButton;
  Engine::KelObject* bulletHole;  // optional
  bool okHovered = false, okPressed = false;

 private:
  // The board draws the pieces itself once it plays; the scene's other
  // objects (the button, the bullet's hole) stay the scene's.
  void HidePiecesOnceActive();
  bool piecesHidden_ = false;
};
