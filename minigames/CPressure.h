// The steam valves (PUZZLE word "Pressure"): four hand wheels "WHEEL_1" to
// "WHEEL_4" each drive a gauge needle "ARROW_1" to "ARROW_4", and three of
// them are coupled to a second wheel and needle (1 with 3, 3 with 2, 4 with
// 1). The float "FLOATER" rides right as the needles near their marks;
// close enough, the board is solved, the needles swing back and the float
// runs out, as they do after a skip. While "WHEEL_3" is invisible the valves take no input, no skip
// and no help. Until the story has shown how ("16_HOLD_ZI_4") every grab
// shows a tip; after that a hint note shows the marks.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"
#include "minigames/TurnGrip.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CPressure : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kWheels = 4;
  // A needle stands between these, in degrees.
  static constexpr float kNeedleLowest = -270, kNeedleHighest = 0;
  // A turn of this much or more between two updates (the pointer's angle
  // wrapping round) is not passed on to the needles.
  static constexpr float kLargestTurn = 90;

  CPressure(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void UpdateEffect(Engine::Graphics& g) override;
  void DrawOverlay(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  // 1 minus the needles' distance from their marks: above 0.9 solves.
  float Pressure() const;

  int marks[kWheels] = {-62, -170, -30, -213};
  Engine::KelObject* wheels[kWheels];
  Engine::KelObject* needles[kWheels];
  Engine::KelObject* floater;
  TurnGrip grip;
  float lastAngles[kWheels];
  float soundPause = 0;  // seconds
  // The wobble of each needle's drawn angle and of the float's place, and
  // each needle's true angle while the scene draws it wobbling.
  float needleJitter[kWheels] = {0, 0, 0, 0};
  float savedAngles[kWheels] = {0, 0, 0, 0};
  float floaterJitter = 0;

 private:
  bool Locked() const;
  static void Clamp(Engine::KelObject* needle);
};
