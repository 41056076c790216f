// The pin-tumbler lock (PUZZLE word "picklock"): five bars "BAR1" to
// "BAR5" are lifted one after the other, in order, each by dragging it up
// to its own height, with the pick "picklock" following the bar in hand. A
// bar released at its height stays there and the next one is up; a wrong
// height drops every bar. When all five stand at their heights the lock
// opens.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CPicklock : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kBars = 5;
  // A level is a height in steps of 30 pixels, 4.5 at rest, 0.5 at the top.
  static constexpr float kRestLevel = 4.5f;
  static constexpr float kTopLevel = 0.5f;
  // Where the pick waits while no bar is held.
  static constexpr int kPickRestX = -43, kPickRestY = 305;

  CPicklock(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  // The level of a bar lifted by that many pixels from where it was
  // pressed (negative: pulled down).
  static float LevelOfLift(int lift);
  // What a release at the level leaves the bar at: -1 at rest.
  static int StateOfLevel(float level);

  int pressY = 0;
  int bottomLimit = 360;  // the lowest bar bottom
  float fallSpeed = 0;
  int code[kBars] = {3, 1, 2, 0, 2};
  int state[kBars] = {-1, -1, -1, -1, -1};
  // The level of each bar while it is held; kept here, not in the bar's
  // object, whose load position the scene owns.
  float level[kBars] = {kRestLevel, kRestLevel, kRestLevel, kRestLevel, kRestLevel};
  Engine::KelObject* bars[kBars];
  Engine::KelObject* pick;
  int held = -1;
  // kBars once every bar has been set: no bar is up.
  int current = 0;
  float slidePause = 0;
};
