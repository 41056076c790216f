// The program entry: data paths are relative to the executable's folder, so
// that folder becomes the working folder before the game starts.
#include <SDL.h>
#include <unistd.h>

#include <memory>

#include "app/GameApp.h"
#include "framework/FrameLoop.h"

int main(int argc, char** argv) {
  if (char* base = SDL_GetBasePath()) {
    if (chdir(base) != 0) SDL_Log("Could not enter the program folder %s", base);
    SDL_free(base);
  }
  SDL_SetMainReady();
  return Engine::RunGame(argc, argv, [] { return std::unique_ptr<Engine::AppBase>(new Engine::GameApp); });
}
