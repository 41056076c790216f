// The switch buttons on the chained chest (PUZZLE word "onofflock"): nine
// buttons "BUTTON_1" to "BUTTON_9", each up or down (down is its object's
// invisible flag). Pressing one flips it and the buttons linked to it; the
// chest opens when all nine are down at a release. Three random presses make
// the start. While the scene's "Chain" is hidden the chest takes no input,
// no skip and no help.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class COnOffLock : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;

  COnOffLock(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  // Button n (1 to 9) and the buttons linked to it flip; a missing one is
  // passed over.
  void Press(int n);
  // The number 1 to 9 that a button's name carries at its eighth character
  // after the given prefix; 0 for any other object.
  static int ButtonNumber(const Engine::KelObject* object, const std::string& prefix);

  Engine::KelObject* chain;

 private:
  bool Locked() const;
};
