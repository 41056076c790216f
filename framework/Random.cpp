/*
 * Steps one 32-bit state modulo 2^32; from state 1 Rand first gives 41.
 */
#include "framework/Random.h"

namespace Engine {

namespace {
uint32_t randomState = 1;
}

int Rand() {
  randomState = randomState * 214013u + 2531011u;
  return static_cast<int>((randomState >> 16) & 0x7FFF);
}

void SeedRand(uint32_t seed) { randomState = seed; }

}  // namespace Engine
