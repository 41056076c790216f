// Stand-in bodies until the scenes' saved state lands: nothing is written
// and nothing is read.
#include "scene/KelFile.h"

namespace Engine {

bool KelFile::SaveState(PropertyStore&, int) { return false; }
bool KelFile::LoadState(PropertyStore&, int) { return true; }

}  // namespace Engine
