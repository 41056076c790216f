// Finding pictures by path. Minimal form until the image loaders land.
#include "framework/AppBase.h"

namespace Engine {

Image* AppBase::GetImage(const std::string&) { return nullptr; }

}  // namespace Engine
