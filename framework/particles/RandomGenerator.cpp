#include "framework/particles/RandomGenerator.h"

namespace particles {

void RandomGenerator::Seed(uint32_t seed) { state_ = 0x853C49E6748FEA9BULL ^ seed; }

// SplitMix64: small, fast and well spread, which is all effects need.
uint32_t RandomGenerator::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

float RandomGenerator::Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

}  // namespace particles
