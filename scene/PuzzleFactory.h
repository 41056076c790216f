// The mini-game factory: a mini-game created by its PUZZLE word (case
// ignored) on the scene of its screen. Defined with the mini-games.
#pragma once

#include <memory>
#include <string>

namespace Engine {

class CEventListener;
class KelFile;

// Null for a word that names no mini-game.
std::unique_ptr<CEventListener> CreatePuzzle(const std::string& word, KelFile* board);

}  // namespace Engine
