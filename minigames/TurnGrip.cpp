#include "minigames/TurnGrip.h"

#include <cmath>
#include <memory>

#include "framework/Random.h"
#include "scene/FxHelpers.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

namespace {
// From the pointer to the piece's centre on the screen.
void PointerToCentre(const Engine::KelObject& piece, int x, int y, float& dx, float& dy) {
  dx = piece.x + (piece.scene ? piece.scene->offsetX : 0) - x;
  dy = piece.y + (piece.scene ? piece.scene->offsetY : 0) - y;
}
}  // namespace

void TurnGrip::Grab(Engine::KelObject* piece, int x, int y) {
  held_ = piece;
  aimed_ = false;
  if (!piece) return;
  float dx, dy;
  PointerToCentre(*piece, x, y, dx, dy);
  Aim(dx, dy);
}

// On the centre the pointer gives no direction: the piece stays as it is
// until the pointer has one (the direction's fallback, taken as an angle,
// would make the piece jump).
void TurnGrip::Aim(float dx, float dy) {
  if (dx == 0 && dy == 0) return;
  offset_ = -Engine::VectorToAngle(dx, dy, 0) - held_->angle;
  aimed_ = true;
}

bool TurnGrip::Turn(int x, int y) {
  if (!held_) return false;
  float dx, dy;
  PointerToCentre(*held_, x, y, dx, dy);
  if (!aimed_) {
    Aim(dx, dy);
    return true;
  }
  if (dx == 0 && dy == 0) return true;
  held_->angle = -Engine::VectorToAngle(dx, dy, 0) - offset_;
  return true;
}

Engine::KelObject* TurnGrip::Release() {
  Engine::KelObject* piece = held_;
  if (piece) piece->angle = WrapDegrees(piece->angle);
  held_ = nullptr;
  return piece;
}

float WrapDegrees(float angle) {
  if (!std::isfinite(angle)) return 0;
  // By the remainder, not by steps of 360: a far-out angle from damaged data
  // would take forever (or never change) one turn at a time.
  angle = std::fmod(angle, 360.0f);
  if (angle < 0) angle += 360;
  if (angle >= 360) angle -= 360;
  return angle;
}

bool SettleOnStep(float& angle, float step, float halfStep, float turn, bool home) {
  if (step <= 0) return false;
  const float below = home ? 0 : step * std::trunc(angle / step);
  // Sent home, a piece already there arrives again at every update: the
  // pieces' arrival sound goes on while the others turn home.
  if (home || (below < angle && angle <= below + halfStep)) {
    angle -= turn;
    if (angle >= below) return false;
    angle = WrapDegrees(below);
    return true;
  }
  if (below + halfStep < angle && angle < below + step) {
    angle += turn;
    if (angle < below + step) return false;
    // Landing on the step exactly passes nothing, so it is no arrival; but
    // a piece that lands on 360 is at 0, or it would never equal one there.
    const bool passed = angle > below + step;
    angle = WrapDegrees(below + step);
    return passed;
  }
  return false;
}

std::vector<Engine::KelObject*> CollectMarked(Engine::KelFile* board,
                                              const std::function<bool(const Engine::KelObject&)>& isPiece) {
  std::vector<Engine::KelObject*> pieces;
  if (!board) return pieces;
  for (const std::unique_ptr<Engine::KelObject>& object : board->objects)
    if (isPiece(*object)) {
      object->mark = true;
      pieces.push_back(object.get());
    }
  return pieces;
}

std::vector<Engine::KelObject*> CollectMarked(Engine::KelFile* board, const std::string& prefix) {
  return CollectMarked(
      board, [&prefix](const Engine::KelObject& object) { return Engine::HasPrefixIgnoreCase(object.name, prefix); });
}

void TurnAwayFromZero(const std::vector<Engine::KelObject*>& pieces, int steps, float step) {
  // With a single step every draw would be 0 again.
  for (Engine::KelObject* piece : pieces)
    while (piece->angle == 0 && steps > 1) piece->angle = static_cast<float>(Engine::Rand() % steps) * step;
}

void WrapAll(const std::vector<Engine::KelObject*>& pieces) {
  for (Engine::KelObject* piece : pieces) piece->angle = WrapDegrees(piece->angle);
}

bool SettleAll(const std::vector<Engine::KelObject*>& pieces, float step, float halfStep, float turn, SoundPause& pause,
               bool home) {
  bool arrived = false;
  for (Engine::KelObject* piece : pieces) arrived = SettleOnStep(piece->angle, step, halfStep, turn, home) || arrived;
  return arrived && pause.Take();
}
