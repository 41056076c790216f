// The sample game's binary data is made at build time by small generators,
// each registered here and run by the samplegen tool into the game folder.
#pragma once

#include <functional>
#include <string>

namespace SampleGen {

// A generator writes its files below the game folder; false on failure.
using GeneratorFunction = std::function<bool(const std::string& gameFolder)>;

bool RegisterGenerator(const char* name, GeneratorFunction function);

#define SAMPLE_GENERATOR(name)                                                      \
  static bool name(const std::string& gameFolder);                                  \
  static const bool name##Registered = ::SampleGen::RegisterGenerator(#name, name); \
  static bool name(const std::string& gameFolder)

}  // namespace SampleGen
