// samplegen <game folder> <sample data folder>: runs every registered
// generator and writes every registered board, side by side, into the game
// folder. The gallery's descriptions (data/xml/gallery_*.xml and
// puzzle_gallery.xml) are written here too, completed with their boards'
// pieces; the build copies the rest of the sample's data itself.
#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "sample/generator/BoardSheet.h"
#include "sample/generator/Generator.h"

namespace SampleGen {
namespace {
std::map<std::string, GeneratorFunction>& Registry() {
  static std::map<std::string, GeneratorFunction> registry;
  return registry;
}
std::map<std::string, BoardFunction>& Boards() {
  static std::map<std::string, BoardFunction> boards;
  return boards;
}

// The descriptions samplegen writes, by their file name.
bool IsGalleryDescription(const std::string& file) {
  return file == "puzzle_gallery.xml" ||
         (file.rfind("gallery_", 0) == 0 && file.size() > 12 && file.compare(file.size() - 4, 4, ".xml") == 0);
}
}  // namespace

bool RegisterGenerator(const char* name, GeneratorFunction function) {
  Registry()[name] = std::move(function);
  return true;
}

bool RegisterBoard(const char* scene, BoardFunction function) {
  Boards()[scene] = std::move(function);
  return true;
}
}  // namespace SampleGen

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: samplegen <game folder> <sample data folder>\n");
    return 2;
  }
  const std::string game = argv[1], source = argv[2];
  namespace fs = std::filesystem;
  std::map<std::string, std::future<bool>> running;
  for (const auto& entry : SampleGen::Registry())
    running[entry.first] = std::async(std::launch::async, entry.second, game);
  for (const auto& entry : SampleGen::Boards())
    running["board " + entry.first] = std::async(std::launch::async, [&game, &source, &entry] {
      // A board is registered under its scene's name, which names its files.
      SampleGen::BoardSheet sheet = entry.second();
      sheet.scene = entry.first;
      return SampleGen::WriteBoardSheet(game, source, sheet);
    });

  int failures = 0;
  // A gallery description without a board is copied as it stands.
  std::error_code error;
  for (const fs::directory_entry& file : fs::directory_iterator(source + "/data/xml", error)) {
    const std::string name = file.path().filename().string();
    if (!SampleGen::IsGalleryDescription(name) || SampleGen::Boards().count(name.substr(0, name.size() - 4))) continue;
    fs::create_directories(game + "/data/xml");
    fs::copy_file(file.path(), game + "/data/xml/" + name, fs::copy_options::overwrite_existing, error);
    if (error) {
      std::fprintf(stderr, "samplegen: cannot copy %s: %s\n", name.c_str(), error.message().c_str());
      ++failures;
    }
  }
  for (auto& entry : running)
    if (!entry.second.get()) {
      std::fprintf(stderr, "samplegen: %s failed\n", entry.first.c_str());
      ++failures;
    }
  return failures == 0 ? 0 : 1;
}
