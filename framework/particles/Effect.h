// An effect: a named set of emitters. The effects library holds one of each
// name as read from the effects file; the program runs copies of them, each
// made for a particle manager, which then owns it. A finished copy (all its
// emitters done and its particles gone) stays valid until its manager is
// deleted, so holders of its pointer need not watch for the end.
#pragma once

#include <string>
#include <vector>

#include "framework/particles/Emitter.h"

namespace particles {

class ParticleManager;

class Effect {
 public:
  // A library effect.
  explicit Effect(const std::string& name) : name_(name) {}
  // A running copy of a library effect, owned by the manager (when given).
  Effect(const Effect& source, ParticleManager* manager);
  ~Effect();
  Effect(const Effect&) = delete;
  Effect& operator=(const Effect&) = delete;

  const std::string& GetName() const { return name_; }
  ParticleManager* GetManager() const { return manager_; }
  bool IsFinished() const { return finished_; }
  int GetLiveCount() const { return liveCount_; }

  std::vector<Emitter> emitters;
  float x = 0, y = 0;  // where the emitters sit, in the effect's space

 private:
  friend class ParticleManager;

  std::string name_;
  ParticleManager* manager_ = nullptr;
  bool finished_ = false;
  int liveCount_ = 0;
};

}  // namespace particles
