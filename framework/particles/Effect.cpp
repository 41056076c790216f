/*
 * Makes running copies of library effects, with the emission state of every emitter reset.
 */
#include "framework/particles/Effect.h"

#include "framework/particles/ParticleManager.h"

namespace particles {

Effect::Effect(const Effect& source, ParticleManager* manager)
    : emitters(source.emitters), x(source.x), y(source.y), name_(source.name_), manager_(manager) {
  for (Emitter& e : emitters) {
    e.age = 0;
    e.pending = 0;
  }
  // The manager keeps the pointer in a unique_ptr, so a copy given a manager must be created with
  // new.
  if (manager_) manager_->Adopt(this);
}

Effect::~Effect() = default;

}  // namespace particles
