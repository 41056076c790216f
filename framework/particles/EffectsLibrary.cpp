/*
 * Reads effects through a loader, gives their emitters shared image objects and keeps the effects
 * for lookup by name. CreateLoader and CreateImage hand over ownership of what they return, so
 * overrides must return a new object or null. A null loader fails the load; a null image leaves
 * the emitter without a picture.
 */
#include "framework/particles/EffectsLibrary.h"

#include "framework/FileLayer.h"
#include "framework/particles/AnimImage.h"
#include "framework/particles/Effect.h"
#include "framework/particles/PugiXMLLoader.h"

namespace particles {

EffectsLibrary::EffectsLibrary() = default;

// Effects go before the pictures they point at.
EffectsLibrary::~EffectsLibrary() {
  effects_.clear();
  images_.clear();
}

PugiXMLLoader* EffectsLibrary::CreateLoader() { return new PugiXMLLoader; }

AnimImage* EffectsLibrary::CreateImage() { return new AnimImage; }

AnimImage* EffectsLibrary::ImageFor(const std::string& file, int width, int height, int frames) {
  // All four values must match, so one file cut into 4 frames and into 8 gives two images. The
  // getters are virtual: an override reporting a different size prevents the match.
  for (const auto& image : images_)
    if (image->GetFileName() == file && image->GetWidth() == width && image->GetHeight() == height &&
        image->GetFramesCount() == frames)
      return image.get();
  std::unique_ptr<AnimImage> image(CreateImage());
  if (!image) return nullptr;
  image->SetFileName(file);
  image->SetFrameSize(width, height);
  image->SetFramesCount(frames);
  // Name and frame data are set beforehand so that an override of Load can use them.
  image->Load(file);
  images_.push_back(std::move(image));
  return images_.back().get();
}

bool EffectsLibrary::Load(const std::string& path, bool compile) {
  std::unique_ptr<PugiXMLLoader> loader(CreateLoader());
  if (!loader) return false;
  std::vector<std::unique_ptr<Effect>> loaded;
  // Effects are collected in a local list, so a failed read adds nothing to the library.
  if (!loader->Read(path, loaded)) return false;
  for (auto& effect : loaded) {
    for (Emitter& e : effect->emitters) {
      if (!e.pictureFile.empty()) e.image = ImageFor(e.pictureFile, e.frameWidth, e.frameHeight, e.frames);
      if (compile) e.Compile();
    }
    effects_.push_back(std::move(effect));
  }
  return true;
}

Effect* EffectsLibrary::GetEffect(const std::string& name) const {
  for (const auto& effect : effects_)
    if (Engine::EqualsIgnoreCase(effect->GetName(), name) == 0) return effect.get();
  return nullptr;
}

}  // namespace particles
