/*
 * Compiles all five over-life curves, so that drawing reads their tables.
 */
#include "framework/particles/Emitter.h"

namespace particles {

void Emitter::Compile() {
  scale.Compile();
  alpha.Compile();
  red.Compile();
  green.Compile();
  blue.Compile();
}

}  // namespace particles
