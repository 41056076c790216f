// Colours. Two packed forms meet in the engine and must never be confused:
//  - the Color word: alpha << 24 | blue << 16 | green << 8 | red (ABGR), and
//  - the ARGB word of triangle vertices and text colours: alpha << 24 | red << 16 |
//    green << 8 | blue (0xAARRGGBB).
// Only the named helpers below pack and unpack them.
#pragma once

#include <cstdint>

namespace Engine {

struct Color {
  uint8_t red = 255, green = 255, blue = 255, alpha = 255;

  constexpr Color() = default;
  constexpr Color(int r, int g, int b, int a = 255)
      : red(static_cast<uint8_t>(r)), green(static_cast<uint8_t>(g)), blue(static_cast<uint8_t>(b)),
        alpha(static_cast<uint8_t>(a)) {}

  // The Color word (ABGR).
  constexpr uint32_t Packed() const {
    return static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(blue) << 16 |
           static_cast<uint32_t>(green) << 8 | red;
  }
  // The vertex / text word (0xAARRGGBB).
  constexpr uint32_t ToArgb() const {
    return static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 |
           static_cast<uint32_t>(green) << 8 | blue;
  }
  static constexpr Color FromArgb(uint32_t argb) {
    return Color((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24);
  }
  static constexpr Color FromPacked(uint32_t abgr) {
    return Color(abgr & 0xFF, (abgr >> 8) & 0xFF, (abgr >> 16) & 0xFF, abgr >> 24);
  }

  constexpr bool operator==(const Color& o) const {
    return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
  }
  constexpr bool operator!=(const Color& o) const { return !(*this == o); }
};

constexpr uint32_t PackArgb(int r, int g, int b, int a) { return Color(r, g, b, a).ToArgb(); }

}  // namespace Engine
