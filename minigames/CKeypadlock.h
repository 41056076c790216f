// The five-key keypad on a closed chest (PUZZLE word "keypadlock"). A press
// on a key pushes its cap down; at every release the keys that are down are
// checked: keys 1, 2 and 4 down together open the chest once the story has
// found the code (flag "124FOUND"), any other key, or any key before the
// code is known, makes every key spring back. Once the code is known, its
// note is shown under the chest. The scene draws the keys; a key is any
// object whose name begins with a digit, its raised cap "button_<digit>".
#pragma once

#include <memory>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CKeypadlock : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;

  CKeypadlock(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void DrawOverlay(Engine::Graphics& g) override;

  // Hidden: the chest is open, and the keypad is done with.
  Engine::KelObject* chestClosed;

 private:
  bool Playing() const;
  // Which of keys 1 to 5 are down: their caps are hidden.
  void KeysDown(bool down[5]) const;
  void PopAllKeys();
};
