// Stand-in until the visual effects land: no name makes an effect yet.
#include "scene/KelFx.h"

namespace Engine {

std::unique_ptr<KelFx> CreateFx(KelObject*, const std::string&) { return nullptr; }

}  // namespace Engine
