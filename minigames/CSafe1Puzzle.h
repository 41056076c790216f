// A safe with five letter wheels (PUZZLE word "safe1"), opened by the word
// "CESAR". The buttons are the objects named "button?<d>?<s>": the digit d
// (1 to 5) turns the letter 5 - d (so 1 turns the last one), and s "1"
// steps it forward, anything else back. A pressed button hides until the
// release. The letters are printed on the closed door ("DOOR_CLOSED"), as
// faint as the door is. After every press the scene hears "SOLVED" when the
// wheels spell the word and "UNSOLVED" otherwise; the wheels stay usable.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/MiniGame.h"

class CSafe1Puzzle : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1002;
  static constexpr int kWheels = 5;
  // Where the letters stand; each one 5 lower than the one before.
  static constexpr int kLetterX[kWheels] = {392, 424, 462, 498, 538};
  static constexpr int kFirstY = 212, kSlant = 5;

  CSafe1Puzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Draw(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;

  // The wheel (0 to 4) a button turns, -1 for an object that is no button;
  // `forward` says which way.
  static int WheelOf(const Engine::KelObject* object, bool& forward);
  bool SpellsAnswer() const;

  int letters[kWheels] = {};  // 'A' to 'Z'
  std::string answer = "CESAR";
  Engine::KelObject* door;
  std::vector<Engine::KelObject*> buttons;
};
