// The vertical scroll (PUZZLE word "VScroll"): holds its scene's vertical
// offset, which eases toward the bottom of a tall scene and stays there. The
// offset is set before the scene is drawn and again after it, and from the
// start, so that the drawing and the hit tests between frames use the same
// one. Draws nothing itself, takes no input, cannot be skipped.
#pragma once

#include <memory>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
}  // namespace Engine

class CVScroll : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr float kBottom = 800;

  CVScroll(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void UpdateEffect(Engine::Graphics& g) override;
  void Draw(Engine::Graphics& g) override;

  float value = kBottom;
  float speed = 0;

 private:
  void PlaceScene();
};
