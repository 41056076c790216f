#pragma once

namespace Engine {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(int x_, int y_, int w, int h) : x(x_), y(y_), width(w), height(h) {}

  // Both edges inclusive. The far edges are summed in 64 bits: a rectangle
  // made from damaged data may start near the end of the int range.
  constexpr bool Contains(int px, int py) const {
    return x <= px && px <= static_cast<long long>(x) + width && y <= py && py <= static_cast<long long>(y) + height;
  }
  constexpr bool operator==(const Rect& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
};

}  // namespace Engine
