// One vertex of the triangle batch. Scripts and effects fill arrays of these
// directly, six to a textured quad, so the layout is fixed at 24 bytes.
#pragma once

#include <cstdint>

namespace Engine {

struct TriangleVertex {
  float x, y, z;
  uint32_t color;  // 0xAARRGGBB (see Color.h)
  float u, v;      // 0..1 across the whole texture
};
static_assert(sizeof(TriangleVertex) == 24, "TriangleVertex is shared with scripts and effects");

}  // namespace Engine
