// The program entry: data paths are relative to the executable's folder, so
// that folder becomes the working folder before the game starts.
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "framework/FrameLoop.h"
#include "framework/Log.h"

int main(int argc, char** argv) {
  if (char* base = SDL_GetBasePath()) {
    if (chdir(base) != 0) SDL_Log("Could not enter the program folder %s", base);
    SDL_free(base);
  }
  // Without its game the program would open a black full screen with nothing
  // to click: it says where it looked and what is missing, before any window.
  const std::vector<std::string> missing = Engine::GameApp::MissingStartFiles();
  if (!missing.empty()) {
    std::string files;
    for (const std::string& file : missing) files += (files.empty() ? "" : ", ") + file;
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    LogError("no game in %s: %s not found there; the program plays the game whose data lies in its own folder",
             folder.c_str(), files.c_str());
    return 1;
  }
  SDL_SetMainReady();
  return Engine::RunGame(argc, argv, [] { return std::unique_ptr<Engine::AppBase>(new Engine::GameApp); });
}
