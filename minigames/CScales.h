// The balance scales with five weights (PUZZLE word "scales"): five weights
// that look alike have different hidden masses. The player weighs them in
// pairs on the two pans, the beam tipping toward the heavier side, and sets
// them out on five marked places from the heaviest to the lightest. While the
// object TARGET_MAGNET shows (the story hides it when the missing piece is
// brought) the board does nothing and draws no weights. Solved, the balance
// rises out of the way. Nothing is saved.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CScales : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kWeights = 5;
  // Places 0 to 4 where the weights start, 5 to 9 the marked places, 10 the
  // left pan, 11 the right pan.
  static constexpr int kPlaces = 12;
  static constexpr int kFirstTarget = 5, kLeftPan = 10, kRightPan = 11;
  static constexpr float kTilt = 15;  // degrees, toward the heavier pan

  struct Place {
    int weight = -1;  // -1: empty
    int x = 0, y = 0;
  };

  CScales(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  // Sets the weights out in their order, drops a held one and reports the
  // solution once; the balance then rises.
  bool Skip() override;
  std::string GetHelpText() override;

  // Where the beam wants to go: toward the heavier pan, or level.
  float TargetTilt() const;
  bool InOrder() const;

  float dropTimer = 0;  // seconds
  int heldWeight = -1, heldFrom = -1;
  Place places[kPlaces];
  Engine::KelObject* weights[kWeights];
  Engine::KelObject* targets[kWeights];
  Engine::KelObject* leftPan;
  Engine::KelObject* rightPan;
  Engine::KelObject* bar;
  Engine::KelObject* lowPart;
  Engine::KelObject* upPart;
  Engine::KelObject* magnet;
  int masses[kWeights] = {2, 0, 3, 1, 4};
  float tilt = 0, swing = 0, rise = 0, lastTarget = 0;

 private:
  bool Active() const;
  void FollowPans();
};
