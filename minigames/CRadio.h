// The radio's three tuning disks (PUZZLE word "radio"): whatever turns the
// disks "DISK..." and the handle "HANDLE" (the scene's own actions) finds
// them settled on steps of 36 degrees, with a tuning click on each arrival;
// the board reports SOLVED when "DISK_1", "DISK_2" and "DISK_3" show 180,
// 252 and 108. A hint note shows the combination once the story has given it
// ("12_CABIN_ZI_1"). The board itself takes no input; no help, no skip.
#pragma once

#include <memory>
#include <vector>

#include "minigames/MiniGame.h"
#include "minigames/TurnGrip.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CRadio : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr float kStep = 36, kHalfStep = 18;

  CRadio(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void DrawOverlay(Engine::Graphics& g) override;

  // Whether the disks show the combination, by whole degrees.
  bool ShowsCombination() const;

  std::vector<Engine::KelObject*> dials;  // the disks and the handle, in scene order
  Engine::KelObject* disks[3];
  SoundPause soundPause;
};
