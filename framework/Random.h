// The engine's random generator. Puzzle start layouts and every random choice of
// the story depend on the exact sequence, so it is the linear congruential
// generator the game was tuned on, the same on every platform and C library.
// Lua's math.random draws from it too. Never use std::rand.
#pragma once

#include <cstdint>

namespace Engine {

constexpr int kRandMax = 32767;

// Next value, 0 to kRandMax.
int Rand();
// Restarts the sequence from a seed (the state is 1 before any call).
void SeedRand(uint32_t seed);

}  // namespace Engine
