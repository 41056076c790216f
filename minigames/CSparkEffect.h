// The sparks of an open fuse box (PUZZLE word "02_corridor_spark"): about ten
// sparks a second fly from the box's broken socket and fall. They are made
// all the time but shown only while the fuse is missing (script flag
// "FUSE_SET" clear) and the box stands open ("STATIC_FuseBoxe_Closed"
// hidden). Takes no input, cannot be skipped, has no instructions.
#pragma once

#include <memory>

#include "minigames/ElectricSparks.h"
#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CSparkEffect : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  // Where the sparks leave from, in the board's coordinates.
  static constexpr float kSocketX = 790, kSocketY = 235;
  static constexpr float kInterval = 0.1f;  // seconds between sparks

  CSparkEffect(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;

  // Whether the sparks are drawn now.
  bool Showing();

  ElectricSparks sparks;
  float sparkTimer = 0;  // seconds
  Engine::KelObject* closedBox;
};
