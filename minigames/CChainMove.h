// The chain of a scene held up (PUZZLE word "ChainMove"): the scene's chain
// "CHAIN" hangs from above at a fixed height and is drawn back up whenever
// something has let it down. It has no goal, no drawing and no input.
#pragma once

#include <memory>

#include "minigames/MiniGame.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class CChainMove : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr float kTopY = -70;
  // Pixels per hundredth of a second.
  static constexpr float kRiseSpeed = 2;

  CChainMove(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;

 private:
  Engine::KelObject* chain_;
};
