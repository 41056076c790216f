#include "minigames/DiskRings.h"

#include <memory>

#include "framework/FileLayer.h"
#include "framework/Random.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

namespace {
bool IsRing(const Engine::KelObject& object) {
  return object.name.size() >= 4 && Engine::EqualsIgnoreCase(object.name.substr(0, 4), "RING") == 0;
}
}  // namespace

void DiskRings::Collect(Engine::KelFile* board, int steps, float step) {
  rings_.clear();
  if (!board) return;
  for (const std::unique_ptr<Engine::KelObject>& object : board->objects)
    if (IsRing(*object)) {
      object->mark = true;
      rings_.push_back(object.get());
    }
  for (Engine::KelObject* ring : rings_)
    while (ring->angle == 0 && steps > 1) ring->angle = static_cast<float>(Engine::Rand() % steps) * step;
}

bool DiskRings::Grab(Engine::KelObject* object, int x, int y) {
  if (!object || !object->mark) return false;
  grip_.Grab(object, x, y);
  return true;
}

bool DiskRings::Agree(float& common) const {
  if (rings_.empty()) return false;
  common = rings_.front()->angle;
  for (const Engine::KelObject* ring : rings_)
    if (ring->angle != common) return false;
  return true;
}

bool DiskRings::Settle(float dt, float step, float halfStep, bool home) {
  bool sound = false;
  for (Engine::KelObject* ring : rings_)
    if (SettleOnStep(ring->angle, step, halfStep, dt, home) && pause.Take()) sound = true;
  return sound;
}
