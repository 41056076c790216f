/*
 * Maps a picture name from an effects file to the game's particle folder and keeps the image found
 * there.
 */
#include "scene/KelImage.h"

#include "framework/AppBase.h"
#include "framework/Globals.h"
#include "framework/Image.h"
#include "framework/Log.h"

namespace Engine {

KelImage::KelImage() = default;

// Defined here, where Image is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete the picture.
KelImage::~KelImage() = default;

std::string KelImage::PicturePath(const std::string& fileName) {
  // Either kind of slash ends a folder, so "art\fire/spark.png" becomes "data/particles/spark".
  size_t slash = fileName.find_last_of("/\\");
  std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  // Up to the first '.', so "spark.big.png" is "spark": the lookup adds the extension.
  size_t dot = base.find('.');
  if (dot != std::string::npos) base.erase(dot);
  return "data/particles/" + base;
}

bool KelImage::Load(const std::string& fileName) {
  std::string path = PicturePath(fileName);
  picture.reset(TheApp ? TheApp->GetImage(path) : nullptr);
  if (!picture) LogWarning("particle picture %s (%s) not found", path.c_str(), fileName.c_str());
  return picture != nullptr;
}

}  // namespace Engine
