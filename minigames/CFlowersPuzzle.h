// The flower dials (PUZZLE word "flowers"): twenty dials in four rows of
// five, each showing a three-digit code as three flowers around a pot, one
// flower picture per digit. The player clicks two dials whose codes hold the
// same three digits in any order; the pair shrinks away and a new round is
// dealt from a larger set of digits. The third matched pair solves the board.
// The flowers and the pot are drawn by the puzzle, many times a frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CFlowersPuzzle : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1008;
  static constexpr int kRows = 4, kColumns = 5, kDials = kRows * kColumns;
  static constexpr int kLastRound = 3;
  // A dial is hit within this radius of its centre (strictly inside).
  static constexpr int kHitRadius = 40;

  struct Dial {
    int code = 0;   // 000 to 999
    int twist = 0;  // -20 to 19 degrees added to the flowers' 120-degree steps
  };

  CFlowersPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  // Equal, or the same three decimal digits in another order.
  static bool CodesMatch(int a, int b);
  // The digits a round's codes are drawn from: 0 to DigitBase - 1.
  static int DigitBase(int round);
  // A dial's centre on the board.
  static int CellX(int index) { return 212 + 160 * (index % kColumns); }
  static int CellY(int index) { return 149 + 140 * (index / kColumns); }

  // The next round: twenty new dials with a few planted pairs.
  void NewRound();
  // One dial at its centre, its flowers at size percent and tint.
  void DrawDial(Engine::Graphics& g, int x, int y, int code, int twist, float size, int tint);

  std::vector<Dial> dials;
  int round = 0;
  int firstPick = -1, secondPick = -1;
  float timer = 0;  // seconds
  bool closing = false;
  Engine::KelObject* flowers[10];  // by digit
  Engine::KelObject* pot;

 private:
  // The dial under a board point, other than the first pick; -1 for none.
  int DialAt(int boardX, int boardY) const;
};
