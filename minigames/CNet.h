// The rope net (PUZZLE word "Net"): ropes lie over one another, the later in
// the scene over the earlier, and the player takes them off one by one. A
// rope with any rope still lying over it only pulses for half a second when
// clicked. SOLVED runs once the last rope has faded away.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CNet : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;

  // Every object named ROPE... is a rope; the mark tells them apart later.
  CNet(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void UpdateEffect(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  bool Skip() override;
  std::string GetHelpText() override;

  // Whether a rope not yet hidden lies over the scene's object `index`.
  bool IsCovered(int index) const;

  float pulseTimer = 0;
  int pulsingRope = -1;  // scene object index

 private:
  Engine::KelObject* Rope(int index) const;
  void ResetTint(int index);
};
