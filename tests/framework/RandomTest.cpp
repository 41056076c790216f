/*
 * Engine::Rand must give a fixed sequence for seed 1, repeat itself for an equal seed, and stay
 * between 0 and kRandMax.
 */
#include <gtest/gtest.h>

#include "framework/Random.h"

using namespace Engine;

TEST(Random, SequenceOfTheOriginalPlatform) {
  SeedRand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
  for (int e : expected) EXPECT_EQ(Rand(), e);
  SeedRand(101);
  int first = Rand();
  SeedRand(101);
  EXPECT_EQ(Rand(), first);
  for (int i = 0; i < 10000; ++i) {
    int r = Rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, kRandMax);
  }
}
