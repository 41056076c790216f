// The turning picture pieces (PUZZLE word "PictureTurn"): round pieces
// "PIC..." start turned by steps of 30 degrees; the player turns them about
// their centres with the pointer, and a released piece settles on the
// nearest step. When every piece stands upright the board is solved and
// "PIC_2" rises by 50 pixels. No help text, no skip.
#pragma once

#include <memory>
#include <vector>

#include "minigames/MiniGame.h"
#include "minigames/TurnGrip.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class CPictureTurn : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr float kStep = 30, kHalfStep = 15;
  static constexpr float kLiftPixels = 50;

  CPictureTurn(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;

  std::vector<Engine::KelObject*> pieces;  // in scene order
  Engine::KelObject* risingPiece;          // "PIC_2"
  TurnGrip grip;
  SoundPause soundPause;
  float lift = 0;  // pixels
};
