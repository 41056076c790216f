// Reads an effects file (see EffectsFormat.md beside this file) into effect
// definitions, through the engine's file layer so that data paths are found
// whatever their letter case. The effects library asks for one per load.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace particles {

class Effect;

class PugiXMLLoader {
 public:
  PugiXMLLoader() = default;
  virtual ~PugiXMLLoader() = default;
  PugiXMLLoader(const PugiXMLLoader&) = delete;
  PugiXMLLoader& operator=(const PugiXMLLoader&) = delete;

  // Appends the file's effects. False, with a warning naming the file, when
  // it cannot be read or parsed or has no "effects" root; a broken effect or
  // emitter inside a good file is skipped with a warning of its own.
  virtual bool Read(const std::string& path, std::vector<std::unique_ptr<Effect>>& effects);
  // The same for text held in memory; path only names it in warnings.
  bool ReadText(const std::string& text, const std::string& path, std::vector<std::unique_ptr<Effect>>& effects);
};

}  // namespace particles
