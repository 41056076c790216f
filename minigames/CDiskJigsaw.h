// Turning disks (PUZZLE word "diskjigsaw"): concentric rings start turned by
// random multiples of 30 degrees; the player turns them with the pointer
// and they settle on 30-degree steps. Once all stand at one angle they turn
// home together, and the board is solved when they are all at 0. The scene
// draws the rings itself, each at its angle.
#pragma once

#include <memory>
#include <string>

#include "minigames/DiskRings.h"
#include "minigames/MiniGame.h"

class CDiskJigsaw : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr float kStep = 30, kHalfStep = 15;

  CDiskJigsaw(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  // The rings turn home, and their arrival there reports nothing more.
  bool Skip() override;
  std::string GetHelpText() override;

  DiskRings rings;
  bool aligned = false;   // all agreed: input ends, they turn home
  bool snapHome = false;  // skipped: every ring turns home
  bool home = false;      // all stood at 0: nothing moves any more
};
