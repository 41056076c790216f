// The resource list ("properties/resources.xml": pictures by id) and the
// loading of an image's picture files into its pixels and texture. Owned by
// the application; it owns the images of the resource list and the images it
// looked up by path for ids the list does not have.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Image;
class ImageFont;

class ResourceManager {
 public:
  ResourceManager();
  ~ResourceManager();
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // Adds an unloaded image for every "Image" entry of the file; false when
  // the file cannot be read as XML.
  bool LoadResourceList(const std::string& fileName);
  // The resource-list image with this id ("IMAGE_" + the list's id), else the
  // text looked up as a path; null when neither exists. The manager owns the result.
  Image* GetImageById(const std::string& id);
  // The font of this name; the default font for any other name.
  ImageFont* GetFont(const std::string& name);

  // Reads the picture files of an image (colour, then its alpha mask) and
  // makes its texture; false when no colour file decodes.
  bool LoadImagePixels(Image* image, const std::string& path);

  const std::vector<std::unique_ptr<Image>>& Images() const { return images_; }

 private:
  std::vector<std::unique_ptr<Image>> images_;
  std::map<std::string, std::unique_ptr<Image>> imagesByPath_;
};

}  // namespace Engine
