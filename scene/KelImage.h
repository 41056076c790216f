// A picture of the particle effects, loaded by the game's image lookup from
// "data/particles/". Created by the effects library, one per picture of the
// effects file, and owned by it.
#pragma once

#include <memory>
#include <string>

#include "framework/particles/AnimImage.h"

namespace Engine {

class Image;

class KelImage : public particles::AnimImage {
 public:
  KelImage();
  ~KelImage() override;

  bool Load(const std::string& fileName) override;

  // "data/particles/" + the file name without its folders and extension:
  // effects files name pictures as they lay on their author's disk.
  static std::string PicturePath(const std::string& fileName);

  std::unique_ptr<Image> picture;  // none when the lookup found nothing
};

}  // namespace Engine
