#include "scene/KelFile.h"

#include "app/GameApp.h"
#include "app/Intro.h"
#include "framework/FileLayer.h"
#include "framework/Image.h"
#include "scene/KelFx.h"
#include "scene/KelParticleManager.h"
#include "scene/SparkleEmitter.h"

namespace Engine {

// Minimal form until the scene loader lands: a named scene with no objects.
KelFile::KelFile(GameApp* application, const std::string& sceneName, bool)
    : app(application),
      glintEmitter(new SparkleEmitter),
      hintEmitter(new SparkleEmitter),
      name(ToLower(sceneName)) {}

KelFile::~KelFile() = default;

KelObject::KelObject(KelFile* owner) : scene(owner) {}

KelObject::~KelObject() = default;

}  // namespace Engine
