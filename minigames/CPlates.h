// The plate stacks behind the curtain (PUZZLE word "Plates"): six stacks of
// green, red and blue plates in two rows of three; the player moves the top
// plate of a stack onto another (five at most) until every stack holds its
// own three colours in its own order. Play waits for the script flag
// "CURTAIN_OPEN"; then the curtain "CLOTH" draws aside. The plates are
// drawn by the board from one picture per colour, "PLATE_GREEN",
// "PLATE_RED" and "PLATE_BLUE", under the front frame "STATIC_2".
//
// A plate goes by drag and drop or by two clicks: a release that finds no
// other stack under the plate keeps it in hand, and the next press puts it
// down on a stack or back where it came from.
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

class CPlates : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  enum Colour { kGreen = 0, kRed = 1, kBlue = 2 };
  static constexpr int kStacks = 6;
  static constexpr int kMostPlates = 5;
  // How far apart the plates of a stack lie, upward.
  static constexpr int kPlateStep = 15;
  // A held plate is drawn, and tested, this far up and left of the pointer.
  static constexpr int kHeldOffset = 50;

  struct Stack {
    int x, y;                 // the bottom plate's place
    std::vector<int> plates;  // colours, bottom first
  };

  CPlates(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  bool Skip() override;
  std::string GetHelpText() override;

  // The stack whose top plate (its bottom place when empty) covers the
  // screen point; -1 for none.
  int StackAt(int x, int y);
  // The three colours stack s must show, bottom first.
  const int* Target(int s) const { return &target[s * 3]; }
  bool Holding() const { return heldStack >= 0; }
  // Three for every stack of exactly three plates in its own order.
  int PlatesInPlace() const;

  Stack stacks[kStacks] = {{136, 156, {}}, {327, 156, {}}, {521, 156, {}},
                           {136, 372, {}}, {327, 372, {}}, {521, 372, {}}};
  Engine::KelObject* plates[3];  // the pictures, by colour
  Engine::KelObject* cloth;
  Engine::KelObject* front;
  int target[kStacks * 3] = {0, 1, 2, 1, 2, 0, 2, 1, 0, 0, 2, 1, 1, 0, 2, 2, 0, 1};
  int heldStack = -1, heldPlate = -1;
  int mouseX = 0, mouseY = 0;
  bool dropping = false;
  float dropTimer = 0;

 private:
  bool Playing();
  // A press, or with `release` the release of a drag.
  void Take(int x, int y, bool release);
  void PutDown();
  void DrawPlate(Engine::Graphics& g, int colour, float x, float y);
};
