// Turning disks with a picture on them (PUZZLE word "diskjigsaw1"): three
// rings, "RING_1" outermost to "RING_3", start turned by random multiples of
// 45 degrees and settle on 45-degree steps. The ring pictures are not drawn;
// the pieces of the picture ride on them instead (every object whose name
// begins with the digit k rides on ring k), and a separator is drawn between
// the eight sectors of every ring. Whenever all rings come to stand at one
// angle, the scene's action "ANG<angle>" runs: the scene says which angle
// solves it, so the board never reports SOLVED itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/DiskRings.h"
#include "minigames/MiniGame.h"

class CDiskJigsaw1 : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr float kStep = 45, kHalfStep = 22;
  static constexpr int kRings = 3, kSectors = 8;

  CDiskJigsaw1(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  // The rings turn home, where they agree on ANG0.
  bool Skip() override;
  std::string GetHelpText() override;

  // Every riding piece where the angle of its ring puts it.
  void PlaceRiders();

  DiskRings rings;
  Engine::KelObject* ring[kRings];
  std::vector<Engine::KelObject*> riders[kRings];
  Engine::KelObject* separator;
  bool aligned = false;  // the rings' ANG action ran; turning one away clears it
  bool snapHome = false;
};
