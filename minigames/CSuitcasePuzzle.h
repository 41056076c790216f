// A suitcase lock of seven dials (PUZZLE word "suitcase"), each showing a
// digit 0 to 7; a click turns a dial to the next digit with a short blur.
// Dials 1, 4 and 7 are fixed (at 1, 4 and 7) and blink; a click on one only
// shows a message. The lock opens when the dials read 1 2 3 4 5 6 7. The
// puzzle draws the dials itself from the hidden pictures "DIAL_0" to
// "DIAL_7" and "DIAL_BLUR". The dials stay usable once it is open, but the
// story hears SOLVED only the first time.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

class CSuitcasePuzzle : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kDials = 7, kDigits = 8;
  static constexpr int kDialX[kDials] = {160, 213, 264, 315, 368, 420, 471};
  static constexpr int kDialY = 274;
  // Clicks count between these heights, within 20 of a dial's middle.
  static constexpr int kTop = 192, kBottom = 350, kHalfWidth = 20;
  static constexpr float kTurnTime = 0.5f;

  CSuitcasePuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  // The dial (0 to 6) under a board point, -1 when none.
  static int DialAt(int boardX, int boardY);
  // The fixed digit of a dial, -1 for a dial that turns.
  static int FixedDigit(int dial);
  bool IsOpen() const;
  bool IsTurning() const { return timer > 0; }

  int shown[kDials] = {};
  int target[kDials] = {};
  float timer = 0;
  int turning = -1;
  float elapsed = 0;  // seconds
  Engine::KelObject* digitPictures[kDigits];
  Engine::KelObject* blur;
};
