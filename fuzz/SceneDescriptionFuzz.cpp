// Any text given to the scene loader as a scene's description: no crash, no
// read outside a buffer, and the objects, frames and animations it builds can
// be linked and updated.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/Log.h"
#include "scene/KelFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::SetLogListener([](Engine::LogLevel, const std::string&) {});
  // The loader reads data/xml/<scene>.xml from the game folder: a folder of
  // the target's own (without data/lua_auto, so no listing is written).
  char folder[] = "/tmp/fuzz-scene-XXXXXX";
  if (!mkdtemp(folder) || chdir(folder) != 0) return 1;
  if (mkdir("data", 0700) != 0 || mkdir("data/xml", 0700) != 0) return 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = std::fopen("data/xml/fuzzed.xml", "wb");
  if (!file) return 0;
  const bool written = std::fwrite(data, 1, size, file) == size;
  if (std::fclose(file) != 0 || !written) return 0;
  Engine::KelFile scene(nullptr, "fuzzed", false);
  for (int frame = 0; frame < 3; ++frame) scene.Update(3.0f);
  return 0;
}
