// The matching stone pairs (PUZZLE word "StonesPair"): seventeen pairs of
// stones lie on the board; the player clicks two stones, and when they are a
// pair both go. Solved when every pair is gone, whoever took them away (the
// scene's scripts may hide pairs too). The selected stone glows. While
// "NORASP" is hidden the board cannot be skipped and shows no instructions.
// Nothing is saved.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CStonesPair : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kPairs = 17;

  CStonesPair(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  // Every stone goes and nothing stays selected.
  bool Skip() override;
  std::string GetHelpText() override;

  // Pairs whose two stones are both gone (hidden, or fading out).
  int PairsGone() const;

  Engine::KelObject* selected = nullptr;
  float elapsed = 0;  // seconds
  Engine::KelObject* pairs[kPairs][2];
  Engine::KelObject* norasp;
};
