// Number conversions shared by the scene code. Scene data and scripts may
// hand over any float (huge, NaN); these give the results the game's data was
// made with, without the undefined behaviour of a plain C++ cast.
#pragma once

#include <climits>
#include <cstdint>

namespace Engine {

// The whole part, as the x86 conversion gives it: NaN and values outside the
// int range become INT_MIN.
inline int TruncateToInt(double value) {
  if (!(value > static_cast<double>(INT_MIN) - 1.0 && value < static_cast<double>(INT_MAX) + 1.0)) return INT_MIN;
  return static_cast<int>(value);
}

// The whole part kept in 16 bits (the low half of the 32-bit conversion).
inline int16_t TruncateTo16(double value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(TruncateToInt(value))));
}

// n mod count in 0 .. count - 1, for negative n too; 0 for a count below 1.
inline int PositiveModulo(int n, int count) {
  if (count < 1) return 0;
  int r = static_cast<int>(static_cast<long long>(n) % count);
  return r < 0 ? r + count : r;
}

}  // namespace Engine
