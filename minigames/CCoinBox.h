// The coin box (PUZZLE word "CoinBox"): the player drags coins through the
// corridors of a box, drawn as the mask "path", to the slot at a fixed point.
// A coin is whatever piece of the board the pointer takes; one that reaches
// the slot runs its own action, SOLVED_ and its name, and is let go. Several
// coins may be brought in one after the other, so the box itself is never
// solved: the scene's actions decide what an arrived coin does.
#pragma once

#include <memory>

#include "minigames/MazeSlide.h"
#include "minigames/MiniGame.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class CCoinBox : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1201;
  // The slot, in board coordinates, and how near a coin must come to it.
  static constexpr int kGoalX = 275, kGoalY = 275, kGoalRadius = 20;

  CCoinBox(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;

  Engine::KelObject* HeldCoin() const { return heldCoin_; }

 private:
  Engine::KelObject* path_;
  Engine::MazeSlide slide_;
  Engine::KelObject* heldCoin_ = nullptr;
};
