/*
 * Turns resource entries and paths into images, and picture files into textures. LoadResourceList
 * only records ids and paths; the decoding happens in LoadImagePixels, which takes the first
 * colour file that decodes, puts the first mask that decodes into its alpha and uploads the result
 * through MainRenderer. GetImageById searches the list before it asks the application. Colour and
 * mask files both go through ReadFirst, which gathers the problems so that they are logged
 * together.
 */
#include "framework/ResourceManager.h"

#include <SDL.h>

#include <optional>

#include "framework/AppBase.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Image.h"
#include "framework/ImageReaders.h"
#include "framework/Log.h"
#include "framework/Xml.h"

namespace Engine {

// Constructor and destructor are defined here because unique_ptr needs the complete Image type,
// which the header only declares.
ResourceManager::ResourceManager() = default;
ResourceManager::~ResourceManager() = default;

bool ResourceManager::LoadResourceList(const std::string& fileName) {
  XmlDocument document;
  if (!document.LoadFile(fileName)) {
    LogWarning("Cannot read the resource list %s: %s", fileName.c_str(), document.ErrorDesc());
    return false;
  }
  const TiXmlElement* root = document.FirstChildElement("variables");
  // Readable XML without this root counts as an empty list, not as a failure.
  if (!root) return true;
  for (const TiXmlElement* entry = root->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
    std::string id = XmlAttribute(entry, "id");
    if (std::string(entry->Value()) != "Image") continue;
    auto image = std::make_unique<Image>();
    // An entry with id "door" and path "ui/door" becomes "IMAGE_door" at "data/images/ui/door".
    image->path = "data/images/" + XmlAttribute(entry, "path");
    image->id = "IMAGE_" + id;
    images_.push_back(std::move(image));
  }
  return true;
}

Image* ResourceManager::GetImageById(const std::string& id) {
  // With duplicate ids the entry listed first wins.
  for (const auto& image : images_)
    if (image->id == id) return image.get();
  auto cached = imagesByPath_.find(id);
  if (cached != imagesByPath_.end()) return cached->second.get();
  if (!TheApp) return nullptr;
  // Kept here so that every caller gets the same image, owned like the list's.
  Image* image = TheApp->GetImage(id);
  // A failed lookup is not remembered, so the next call for that id searches the files again.
  if (image) imagesByPath_[id].reset(image);
  return image;
}

ImageFont* ResourceManager::GetFont(const std::string&) {
  // The game registers no fonts by name, so every name gives the default font.
  return DefaultFont;
}

namespace {

template <typename Result>
struct Candidate {
  const char* suffix;
  std::optional<Result> (*reader)(const std::string&, std::string*);
};

std::optional<AlphaMask> ReadGifMask(const std::string& path, std::string* problem) {
  std::optional<DecodedImage> image = ReadGifImage(path, problem);
  if (!image) return std::nullopt;
  return MaskOfImage(*image);
}

// The order is the priority: a GIF is tried only when neither the JPEG nor the TGA decodes.
const Candidate<DecodedImage> kColourFiles[] = {
    {".jpg", ReadJpegImage}, {".tga", ReadTgaImage}, {".gif", ReadGifImage}};
// The first two name the same file once the path is lower-cased. A mask is
// read as its alpha levels only: the blue channel of every pixel.
const Candidate<AlphaMask> kMaskFiles[] = {{"_.JPG", ReadJpegMask}, {"_.jpg", ReadJpegMask}, {"_.gif", ReadGifMask}};

// The first candidate file that decodes; what was wrong with the others goes into problems.
template <typename Result, size_t N>
std::optional<Result> ReadFirst(const std::string& base, const Candidate<Result> (&candidates)[N],
                                std::vector<std::string>& problems) {
  std::string previous;
  for (const Candidate<Result>& candidate : candidates) {
    std::string file = NormalizeImagePath(base + candidate.suffix);
    if (file == previous) continue;
    previous = file;
    std::string problem;
    std::optional<Result> image = candidate.reader(file, &problem);
    // Recorded even when the file decodes, since a reader can return a picture together with a
    // warning, as for a JPEG cut short.
    if (!problem.empty()) problems.push_back(file + ": " + problem);
    if (image) return image;
  }
  return std::nullopt;
}

}  // namespace

bool ResourceManager::LoadImagePixels(Image* image, const std::string& path) {
  if (!image) return false;
  std::vector<std::string> problems;
  std::optional<DecodedImage> colour = ReadFirst(path, kColourFiles, problems);
  bool loaded = false;
  if (!colour) {
    problems.push_back(NormalizeImagePath(path) + ": no picture file could be read");
  } else {
    std::optional<AlphaMask> mask = ReadFirst(path, kMaskFiles, problems);
    // A mask of another size is reported but does not fail the load; the area both pictures share
    // has been merged by then.
    if (mask && !MergeAlphaMask(*colour, *mask))
      problems.push_back(StrFormat("%s: the mask is %dx%d, the picture %dx%d", NormalizeImagePath(path).c_str(),
                                   mask->width, mask->height, colour->width, colour->height));
    // The surface borrows the pixel memory instead of copying it, so the vector must stay in place
    // until the surface is freed; it is moved into the image only after that.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(colour->pixels.data(), colour->width, colour->height, 32,
                                                              colour->width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = surface && MainRenderer ? SDL_CreateTextureFromSurface(MainRenderer, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
      problems.push_back(StrFormat("%s: no texture of %dx%d: %s", NormalizeImagePath(path).c_str(), colour->width,
                                   colour->height, MainRenderer ? SDL_GetError() : "no renderer"));
    } else {
      // The old texture goes only once its replacement exists, so a failed reload leaves the
      // image's texture, size and pixels as they were.
      if (image->texture) SDL_DestroyTexture(image->texture);
      image->texture = texture;
      image->width = colour->width;
      image->height = colour->height;
      image->pixels = std::move(colour->pixels);
      loaded = true;
    }
  }
  // Reported once per image, so loading the same faulty picture again does not repeat the
  // warnings.
  if (!problems.empty() && !image->problemsReported) {
    for (const std::string& problem : problems) LogWarning("Picture %s", problem.c_str());
    image->problemsReported = true;
  }
  return loaded;
}

}  // namespace Engine
