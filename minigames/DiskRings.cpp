/*
 * Collect fills the ring list that Agree and Settle work on, so it comes first; holding and
 * turning go through the grip.
 */
#include "minigames/DiskRings.h"

#include "scene/KelObject.h"

void DiskRings::Collect(Engine::KelFile* board, int steps, float step) {
  rings_ = CollectMarked(board, "RING");
  TurnAwayFromZero(rings_, steps, step);
}

bool DiskRings::Grab(Engine::KelObject* object, int x, int y) {
  if (!object || !object->mark) return false;
  grip_.Grab(object, x, y);
  return true;
}

bool DiskRings::Agree(float& common) const {
  if (rings_.empty()) return false;
  // Written before the others are compared, so `common` means something only on true.
  common = rings_.front()->angle;
  for (const Engine::KelObject* ring : rings_)
    if (ring->angle != common) return false;
  return true;
}

bool DiskRings::Settle(float dt, float step, float halfStep, bool home) {
  return SettleAll(rings_, step, halfStep, dt, pause, home);
}
