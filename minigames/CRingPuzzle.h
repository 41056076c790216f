// The aligned rings (PUZZLE word "ring"): concentric rings "RING..." start
// turned by steps of 30 degrees; the player turns them with the pointer and
// released rings settle on the steps. When all stand at one angle they turn
// home together, and at 0 the board is solved. While "RING_2" is invisible
// the rings take no clicks, no skip and no help.
//
// A skip sends the rings home too, and the board reports SOLVED (and then
// SKIP) itself when they are there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/MiniGame.h"
#include "minigames/TurnGrip.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class CRingPuzzle : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1011;
  static constexpr float kStep = 30, kHalfStep = 15;

  CRingPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  bool Skip() override;
  std::string GetHelpText() override;

  std::vector<Engine::KelObject*> rings;  // in scene order
  Engine::KelObject* lockRing;            // "RING_2"
  TurnGrip grip;
  bool aligned = false;  // every ring has come home
  SoundPause soundPause;
  bool skipped = false;

 private:
  bool Locked() const;
};
