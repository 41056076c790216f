// The particle library's own random numbers. Effects must not draw from the
// engine's shared generator: puzzle layouts and story choices depend on its
// exact sequence. Each particle manager owns one, seeded to a fixed value, so
// an effect plays the same way every time and tests can replay it.
#pragma once

#include <cstdint>

namespace particles {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint32_t seed = 1) { Seed(seed); }

  void Seed(uint32_t seed);
  uint32_t Next();
  // Uniform in [0, 1).
  float Unit();
  // Uniform in [-half, half).
  float Spread(float half) { return (Unit() * 2.0f - 1.0f) * half; }

 private:
  uint64_t state_ = 0;
};

}  // namespace particles
