// samplegen <game folder>: runs every registered generator.
#include <cstdio>
#include <map>
#include <string>

#include "sample/generator/Generator.h"

namespace SampleGen {
namespace {
std::map<std::string, GeneratorFunction>& Registry() {
  static std::map<std::string, GeneratorFunction> registry;
  return registry;
}
}  // namespace

bool RegisterGenerator(const char* name, GeneratorFunction function) {
  Registry()[name] = std::move(function);
  return true;
}
}  // namespace SampleGen

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: samplegen <game folder>\n");
    return 2;
  }
  int failures = 0;
  for (const auto& entry : SampleGen::Registry()) {
    if (!entry.second(argv[1])) {
      std::fprintf(stderr, "samplegen: %s failed\n", entry.first.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
