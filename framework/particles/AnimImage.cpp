/*
 * The base Load reports success without changing the frame size or count.
 */
#include "framework/particles/AnimImage.h"

namespace particles {

bool AnimImage::Load(const std::string&) { return true; }

}  // namespace particles
