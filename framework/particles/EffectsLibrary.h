// The effects read from effects files, found by name, and the pictures they
// use. The program derives from it to supply the reader and its own picture
// class. The library must outlive every running copy of its effects: the
// copies share its pictures.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace particles {

class AnimImage;
class Effect;
class PugiXMLLoader;

class EffectsLibrary {
 public:
  EffectsLibrary();
  virtual ~EffectsLibrary();
  EffectsLibrary(const EffectsLibrary&) = delete;
  EffectsLibrary& operator=(const EffectsLibrary&) = delete;

  // Adds the effects of a file; each distinct picture gets one image object,
  // loaded with its file name as written. With compile the over-life curves
  // are sampled into tables. False when the file cannot be used.
  bool Load(const std::string& path, bool compile = true);
  // The library's effect of that name (letter case ignored; the first loaded
  // wins), or null.
  Effect* GetEffect(const std::string& name) const;
  int GetEffectCount() const { return static_cast<int>(effects_.size()); }

  virtual PugiXMLLoader* CreateLoader();
  virtual AnimImage* CreateImage();

 private:
  AnimImage* ImageFor(const std::string& file, int width, int height, int frames);

  std::vector<std::unique_ptr<Effect>> effects_;
  std::vector<std::unique_ptr<AnimImage>> images_;
};

}  // namespace particles
