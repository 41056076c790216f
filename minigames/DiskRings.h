// The concentric disks of the two disk puzzles: every object of the board
// whose name begins with "RING" is a ring, marked as one, started at a
// random step, turned with the pointer and settled on the puzzle's angle
// steps. What the rings stand for once they agree is each puzzle's own.
// Owned by its puzzle; the rings are the board's.
#pragma once

#include <vector>

#include "minigames/TurnGrip.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class DiskRings {
 public:
  // Marks the rings of the board, in scene order, and turns every one that
  // stands at 0 by a random number of steps below `steps`, drawn again while
  // it comes out 0, so that no ring starts home.
  void Collect(Engine::KelFile* board, int steps, float step);

  // Takes hold of the object when it is a ring; false otherwise.
  bool Grab(Engine::KelObject* object, int x, int y);
  bool Turn(int x, int y) { return grip_.Turn(x, y); }
  void Release() { grip_.Release(); }
  Engine::KelObject* Held() const { return grip_.Held(); }

  // Whether every ring stands at exactly one angle, which goes to `common`.
  // A board without rings never agrees: nothing could have been lined up.
  bool Agree(float& common) const;
  // One update of every ring settling on its step (or turning home); true
  // when one arrived and the arrival sound may play (one a second).
  bool Settle(float dt, float step, float halfStep, bool home);

  const std::vector<Engine::KelObject*>& All() const { return rings_; }
  SoundPause pause;

 private:
  std::vector<Engine::KelObject*> rings_;
  TurnGrip grip_;
};
