// The telescope (PUZZLE word "telescope"): a large picture seen through a
// 640 by 480 view is panned by holding one of four direction buttons; the
// board is solved when the view reaches a given spot. Each button has a
// released and a pressed picture, shown and hidden by name prefix. The
// panned picture "WALL" is an object with a picture of its own, whose size
// keeps the view covered. No skip, no instructions, nothing saved.
#pragma once

#include <memory>

#include "minigames/MiniGame.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class CTelescope : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kViewWidth = 640, kViewHeight = 480;
  // Where the picture's centre stands when the view shows the spot.
  static constexpr int kSpotX = 958, kSpotY = 367;
  static constexpr int kSpotReachSquared = 10000;
  static constexpr float kSpeed = 1.5f;  // pixels per hundredth of a second

  // Directions: 0 up (the picture moves down), 1 down, 2 right (the picture
  // moves left), 3 left.
  CTelescope(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;

  int direction = -1;
  Engine::KelObject* wall;

 private:
  void KeepViewCovered();
};
