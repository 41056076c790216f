// Fish pairs (PUZZLE word "HooksPair"): nine pairs of fish, "Fish_<n>-1" and
// "Fish_<n>-2" as the scene description writes them, lie on the board, each
// with its shadow. The player clicks the two fish of a pair and both go,
// shadows and all; the picked fish glows until the next click. The ninth
// pair gone solves the board.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CHooksPair : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kPairs = 9;

  CHooksPair(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  bool Skip() override;
  std::string GetHelpText() override;

  // Pairs whose two fish are both gone.
  int PairsGone() const;
  // The scene's name of a pair's fish: the loader writes '-' as '_'.
  static std::string MemberName(int pair, int member);

  Engine::KelObject* firstPick = nullptr;
  float clock = 0;                        // seconds
  Engine::KelObject* members[kPairs][2];  // pair 1 to 9, fish 1 and 2

 private:
  // The fish and its shadow, at once; a fish without a shadow goes alone.
  static void Remove(Engine::KelObject* fish);
};
