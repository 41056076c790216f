// The stone-carrying gear (PUZZLE word "StoneSwap"): a gear turns in quarter
// turns around its centre and carries one of three coloured stones at a
// time. Four places lie around it, one for each quarter; the player lifts
// the stone lying where the gear points onto the gear, turns it, and sets
// the stone down on a free place. Each stone has its own place to end on.
// While the gear is invisible (not yet fitted by the story) the board does
// nothing. Nothing is saved.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class CStoneSwap : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kStones = 3;  // "ORANGE", "GREEN", "BLUE"
  static constexpr float kPlaceRadius = 160, kCarryRadius = 100;
  // Where each stone must end.
  static constexpr int kHome[kStones] = {1, 0, 3};

  CStoneSwap(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  // The board point at the gear's angle (degrees) and the radius: angle 0
  // is straight below the centre, -90 left of it, -180 above.
  int PointX(float angle, float radius) const;
  int PointY(float angle, float radius) const;
  // The stone lying on a place (0 to 3), -1 for none.
  int StoneOnPlace(int place) const;
  bool Busy() const { return turning || moving; }
  bool AllHome() const;

  int gearPosition = 0;  // 0 to 3
  bool turning = false;
  Engine::KelObject* gear;
  Engine::KelObject* pin;
  int carried = -1;  // the stone on the gear, or the one being set down
  Engine::KelObject* stones[kStones];
  bool moving = false;
  // Each stone's place, 0 to 3, or -1 while it rides on the gear.
  float places[kStones] = {0, 0, 0};
  float centreX = 0, centreY = 0;

 private:
  void MoveCarriedStone(float dt, bool atOnce);
};
