#include "scene/KelFile.h"

#include "framework/FileLayer.h"

namespace Engine {

KelFile::KelFile(GameApp* application, const std::string& sceneName, bool)
    : app(application), name(ToLower(sceneName)) {}

KelFile::~KelFile() = default;

}  // namespace Engine
