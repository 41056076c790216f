// The television panel with three dials (PUZZLE word "tvpanel"): each click
// turns a dial by 30 degrees; every click that leaves the three dials on the
// right setting runs SOLVED, again and again. Until the story has found the
// signs (script flag "TVSIGNS") each click also shows a hint in the message
// bar. The panel works only while the object "CLOSED" shows. No skip, no
// instructions, nothing saved.
#pragma once

#include <memory>

#include "minigames/MiniGame.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class CTVPanelPuzzle : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1201;
  static constexpr int kDials = 3;
  static constexpr int kSetting[kDials] = {180, 270, 90};

  CTVPanelPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void MouseDown(int x, int y, int button) override;

  bool OnSetting() const;

  Engine::KelObject* dials[kDials];
  Engine::KelObject* closed;
};
