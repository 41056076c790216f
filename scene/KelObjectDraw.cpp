// Object drawing. Minimal form until the scene drawing lands: nothing is drawn.
#include "scene/KelObject.h"

namespace Engine {

void KelObject::Draw(Graphics&, Image*, KelFile*) {}

}  // namespace Engine
