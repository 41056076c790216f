// Any text given to the font description parser as a font's file: no crash,
// no read outside a buffer, nesting and defines of any depth refused safely.
// Glyph pictures are small pictures of the target's own.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/FontData.h"
#include "framework/Log.h"
#include "framework/MemoryImage.h"

namespace {
std::string descriptionPath;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::SetLogListener([](Engine::LogLevel, const std::string&) {});
  char folder[] = "/tmp/fuzz-font-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  descriptionPath = std::string(folder) + "/font.txt";
  Engine::FontData::imageLoader = [](const std::string&) -> Engine::Image* {
    auto* picture = new Engine::MemoryImage(64, 32);
    picture->GetPixels();
    return picture;
  };
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = std::fopen(descriptionPath.c_str(), "wb");
  if (!file) return 0;
  const bool written = std::fwrite(data, 1, size, file) == size;
  if (std::fclose(file) != 0 || !written) return 0;
  Engine::FontData font;
  font.Load(nullptr, descriptionPath);
  return 0;
}
