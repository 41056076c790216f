// The fire that lights up in the skeleton's hand (PUZZLE word
// "MechanismFX"): no puzzle, an animation hosted in the puzzle slot. A glow
// fades in over eight seconds, and from the second second a flickering
// flame grows over it. It takes no input, cannot be skipped and reports
// nothing: the scene's own actions decide when it has been seen.
#pragma once

#include <memory>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CMechanismFX : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;

  CMechanismFX(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;

  // One unit every two seconds.
  float clock = 0;
  Engine::KelObject* glow;
  Engine::KelObject* flame;
};
