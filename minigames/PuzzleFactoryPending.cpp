// Stand-in until the mini-games land: no word makes a mini-game yet.
#include "app/CEventListener.h"
#include "scene/PuzzleFactory.h"

namespace Engine {

std::unique_ptr<CEventListener> CreatePuzzle(const std::string&, KelFile*) { return nullptr; }

}  // namespace Engine
