// The fuse box (PUZZLE word "fuses"), a 640 by 480 close-up: sixteen
// sockets in four rows and four columns, some holding fuses, and a lamp
// over each column. The player carries fuses between sockets until every
// column holds the number of fuses its lamp wants; then all four lamps are
// lit and the board is solved. Until the missing fuse has been put into the
// box (the script flag FUSE_SET, set by the scene's own actions) the lamps
// flicker, the empty socket sparks and clicks only tell the player so.
//
// A socket holds a fuse while its object is not invisible. A fuse is picked
// up by a press and dropped by the next press or by the release of a drag.
#pragma once

#include <memory>
#include <string>

#include "minigames/CarryClick.h"
#include "minigames/ElectricSparks.h"
#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CFuses : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kRows = 4, kColumns = 4;
  // The box's close-up, from the scene's offset.
  static constexpr int kBoxWidth = 640, kBoxHeight = 480;
  // Fuses each column's lamp wants.
  static constexpr int kWanted[kColumns] = {2, 2, 1, 3};

  CFuses(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  bool Skip() override;
  std::string GetHelpText() override;

  // Lights the lamp of every column that holds its number of fuses and puts
  // out the others; all four lit solves the board.
  void UpdateLamps();
  // Fuses in a column, 0 to 3.
  int FusesInColumn(int column) const;
  static bool HoldsFuse(const Engine::KelObject* socket);

  int mouseX = 0, mouseY = 0;
  Engine::KelObject* held = nullptr;  // the socket whose fuse is carried
  Engine::KelObject* sparkSocket;
  float sparkTimer = 10000000;  // seconds; sparks fly while it is not negative
  ElectricSparks sparks;
  Engine::KelObject* sockets[kRows][kColumns];
  Engine::KelObject* lamps[kColumns];  // the covers: shown, the lamp is out
  Engine::KelObject* cursorFuse;

 private:
  bool FuseSet() { return IsFlagSet("FUSE_SET"); }
  // The carried fuse goes into that socket, with a spark and its sound.
  void PutFuse(Engine::KelObject* socket);

  CarryClick carry_;
};
