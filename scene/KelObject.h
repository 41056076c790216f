// One object of a scene. Minimal form until the scene loader lands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/ObjectAnimation.h"

namespace Engine {

class KelFile;

class KelObject {
 public:
  explicit KelObject(KelFile* owner) : scene(owner) {}

  std::vector<ObjectAnimation> animations;
  KelFile* scene;
  int index = 0;
  std::string name;
};

}  // namespace Engine
