// The spider with eight movable legs (PUZZLE word "spider"): four legs on
// each side turn by 30 degrees a click, up or down. A leg never passes its
// neighbours on its side nor its side's outer limits; at a limit it swings
// back and turns the other way from then on. The legs must be brought into
// one pose. The scene draws the legs (their angles); nothing is saved, and
// the board cannot be skipped.
#pragma once

#include <memory>

#include "minigames/MiniGame.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class CSpider : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kLegs = 8;
  static constexpr int kStep = 30;
  // The pose that solves the board, legs 0 to 7.
  static constexpr int kPose[kLegs] = {-60, -30, 0, 30, 30, 30, -30, -30};
  // How often the start is stirred.
  static constexpr int kScrambleMoves = 20;

  CSpider(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void MouseDown(int x, int y, int button) override;

  // Leg i (0 to 7) as a click moves it; true when its angle changed. The
  // pose is not tested here.
  bool MoveLeg(int i);
  // The highest and the lowest angle leg i may have now.
  int UpLimit(int i) const;
  int DownLimit(int i) const;
  int Angle(int i) const;
  bool InPose() const;

  Engine::KelObject* legs[kLegs];
  bool up[kLegs] = {false, false, false, false, false, false, false, false};  // the next turn's way

 private:
  // One turn of 30 degrees; at a limit the leg stops there and turns the
  // other way, once more when `bounce`.
  void Turn(int i, bool bounce);
};
