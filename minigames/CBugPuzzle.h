// An insect on a leaf with six legs of two joints each (PUZZLE word "bug").
// A click swings a joint through -30, 0 and +30 degrees like a pendulum; a
// lower joint hangs from its upper one and is carried round with it. When
// every joint has come to rest at its prescribed angle, the insect and its
// leaf fly up off the board.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

class CBugPuzzle : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1000;
  static constexpr int kJoints = 12;
  // How far the insect rises once solved.
  static constexpr float kFlight = 265;

  CBugPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  // Joints 0 to 5 are the lower segments "Leg_1_1" to "Leg_1_6", hanging
  // from joints 6 to 11, the upper segments "Leg_2_1" to "Leg_2_6".
  static int Parent(int joint) { return joint < 6 ? joint + 6 : -1; }
  bool AllRight() const;

  int setAngle[kJoints];  // chosen by the player, relative to the parent
  int solution[kJoints];
  bool swingUp[kJoints];  // the next click swings up
  Engine::KelObject* joints[kJoints];
  Engine::KelObject* leaf;
  Engine::KelObject* bug;
  // The pointer, far off the board until it first moves.
  int mouseX = -10000, mouseY = -10000;
  float flight = 0;  // pixels risen

 private:
  // Turns the joints towards their angles; with judge, a board at rest with
  // every angle right is solved.
  void Turn(float dt, bool judge);
};
