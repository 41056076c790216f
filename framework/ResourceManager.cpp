#include "framework/ResourceManager.h"

namespace Engine {

bool ResourceManager::LoadImagePixels(Image*, const std::string&) { return false; }

}  // namespace Engine
