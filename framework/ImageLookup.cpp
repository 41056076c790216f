// Finding pictures by path: the language's folder first, then the plain path;
// a ".jpg" or ".gif" file must exist (a ".tga" alone is never found here).
#include "framework/AppBase.h"
#include "framework/FileLayer.h"
#include "framework/Image.h"
#include "framework/Log.h"

namespace Engine {

namespace {
bool FileExists(const std::string& path) {
  SDL_RWops* stream = OpenFile(path, "rb");
  if (!stream) return false;
  SDL_RWclose(stream);
  return true;
}
}  // namespace

Image* AppBase::GetImage(const std::string& path) {
  Image* image = FindImage(path);
  if (!image && missingImagesLogged_.insert(NormalizeImagePath(path)).second)
    LogWarning("picture %s not found (as .jpg, or .gif%s)", NormalizeImagePath(path).c_str(),
               language.empty() ? "" : StrFormat(", also under %s/", language.c_str()).c_str());
  return image;
}

Image* AppBase::FindImage(const std::string& path) {
  std::string found;
  // Without a language the folder would be the file system's root.
  std::string localised = NormalizeImagePath(language + "/" + path);
  if (!language.empty() && FileExists(localised + ".jpg")) {
    found = localised;
  } else {
    std::string plain = NormalizeImagePath(path);
    if (FileExists(plain + ".jpg") || FileExists(plain + ".gif")) found = plain;
  }
  if (found.empty()) return nullptr;
  auto* image = new Image;
  image->path = found;
  imageList.push_back(image);
  return image;
}

}  // namespace Engine
