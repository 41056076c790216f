// A safe with six digit wheels (PUZZLE word "safe"): each wheel has a button
// that counts it up ("<wheel>_up", wheel 1 to 6) and one that counts it down
// (any other name beginning with the wheel's digit). The buttons show only
// while pressed; the digits are printed over the board. After every press
// the scene hears "SOLVED" when the wheels read 1 8 3 4 4 5 and "UNSOLVED"
// otherwise, so its script decides what opens: the wheels stay usable.
#pragma once

#include <memory>
#include <vector>

#include "minigames/MiniGame.h"

class CSafePuzzle : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kWheels = 6;
  static constexpr int kCombination[kWheels] = {1, 8, 3, 4, 4, 5};
  // Where the digits stand: the first centred on x 187, then every 52.
  static constexpr int kFirstX = 187, kPitch = 52, kDigitY = 195;

  CSafePuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Draw(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;

  // The wheel (0 to 5) a button turns, -1 for an object that is no button;
  // `up` says which way.
  static int WheelOf(const Engine::KelObject* object, bool& up);
  bool ShowsCombination() const;

  int digits[kWheels] = {};
  std::vector<Engine::KelObject*> buttons;
};
