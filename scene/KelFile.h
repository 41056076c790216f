// A scene: an ordered list of objects over a background. Minimal form until
// the scene loader lands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/KelObject.h"

namespace Engine {

class GameApp;

class KelFile {
 public:
  KelFile(GameApp* application, const std::string& sceneName, bool loadImagesNow);
  virtual ~KelFile();

  GameApp* app;
  float offsetX = 0, offsetY = 0;
  std::vector<std::unique_ptr<KelObject>> objects;
  bool loaded = false;
  std::string name;
};

}  // namespace Engine
