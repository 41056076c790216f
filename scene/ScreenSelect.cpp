#include "scene/ScreenSelect.h"

#include "framework/FileLayer.h"
#include "scene/KelFile.h"

namespace Engine {

ScreenRecord* ScreenSelect::AddScreen(const std::string& screenName, const std::string& parentName) {
  auto scene = std::make_unique<KelFile>(app, screenName, false);
  if (!scene->loaded) return nullptr;
  auto record = std::make_unique<ScreenRecord>(ToUpper(screenName), parentName);
  record->scene = std::move(scene);
  return &screens.Append(std::move(record));
}

}  // namespace Engine
