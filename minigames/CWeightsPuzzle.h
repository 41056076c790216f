// The sliding weights (PUZZLE word "Weights"): numbered weights slide up and
// down their rods, dragged by the pointer; when the four weights stand in
// their bands as the player lets go, SOLVED runs, at every such release.
// While "T14" is hidden the board can be skipped and shows its instructions.
// Nothing is saved.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class CWeightsPuzzle : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1201;
  static constexpr int kWeights = 4;
  // How far a dragged object goes, in the board's coordinates.
  static constexpr float kTop = -85, kBottom = 237;

  CWeightsPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  // Every weight strictly inside its band.
  bool InBands() const;

  int pointerY = 0;
  Engine::KelObject* dragged = nullptr;
  float soundPause = 0;  // seconds until the next click sound may play
  // "14", "23", "28", "31".
  Engine::KelObject* weights[kWeights];
  Engine::KelObject* t14;
};
