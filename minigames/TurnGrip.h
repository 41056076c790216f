// Turning a piece about its centre with the pointer, and letting it settle
// on fixed angle steps: the rotation puzzles (disks, picture pieces, valve
// wheels, radio dials, rings) all do it alike.
//
// A grip takes hold of a piece at the pointer and keeps the angle between
// the pointer's direction and the piece's own, so the piece follows the
// pointer's turn around its centre without jumping; directions come from
// VectorToAngle, measured from the pointer to the piece's centre on the
// screen (the piece's position plus its scene's offset).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class TurnGrip {
 public:
  // Takes hold of the piece with the pointer at (x, y).
  void Grab(Engine::KelObject* piece, int x, int y);
  // While held, the piece turns with the pointer (its present angle stays
  // when the pointer is exactly on its centre). False when nothing is held.
  bool Turn(int x, int y);
  // Lets go: the piece's angle brought into 0 to 360. The piece let go, or null.
  Engine::KelObject* Release();

  Engine::KelObject* Held() const { return held_; }

 private:
  void Aim(float dx, float dy);

  Engine::KelObject* held_ = nullptr;
  float offset_ = 0;
  bool aimed_ = false;  // the pointer has given a direction since the grab
};

// The angle brought into one turn, 0 up to (never) 360, by whole turns: a
// piece at 360 and one at 0 stand alike and must compare equal.
float WrapDegrees(float angle);

// One update of settling on steps of `step` degrees: with b the step at or
// below the angle (or 0 when `home`), an angle up to half a step past b
// turns back to b, one further on turns on to the next step, by `turn`
// degrees (the frame step dt gives 100 degrees a second). An angle that
// passes its step is set to the step exactly, brought into one turn, and the
// answer is true; one that lands on it exactly is brought into one turn as
// well (360 becomes 0). An angle already on a step does not move; sent home,
// one at 0 arrives again.
bool SettleOnStep(float& angle, float step, float halfStep, float turn, bool home = false);

// The board's objects that isPiece accepts, in scene order, each marked as
// a piece; none without a board.
std::vector<Engine::KelObject*> CollectMarked(Engine::KelFile* board,
                                              const std::function<bool(const Engine::KelObject&)>& isPiece);
// Those whose names begin with the prefix, letter case ignored.
std::vector<Engine::KelObject*> CollectMarked(Engine::KelFile* board, const std::string& prefix);

// Every piece that stands at 0, in order, turned by a random number of
// steps below `steps`, drawn again (one draw of the engine's generator each
// time) while it comes out 0, so that no piece starts home.
void TurnAwayFromZero(const std::vector<Engine::KelObject*>& pieces, int steps, float step);

// Every piece's angle brought into one turn (WrapDegrees).
void WrapAll(const std::vector<Engine::KelObject*>& pieces);

// At most one sound a second for a group of settling pieces.
class SoundPause {
 public:
  void Update(float seconds) { pause_ -= seconds; }
  // True, and the pause starts again, when a sound may play now.
  bool Take() {
    if (pause_ >= 0) return false;
    pause_ = 1;
    return true;
  }

 private:
  float pause_ = 0;
};

// One update of every piece settling on its step (or turning home, see
// SettleOnStep); true when one arrived and the group's pause lets the
// arrival sound play.
bool SettleAll(const std::vector<Engine::KelObject*>& pieces, float step, float halfStep, float turn, SoundPause& pause,
               bool home = false);
