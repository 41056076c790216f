// Stand-in body until the object drawing lands with the scene drawing.
#include "scene/KelObject.h"

namespace Engine {

void KelObject::Draw(Graphics&, Image*, KelFile*) {}

}  // namespace Engine
