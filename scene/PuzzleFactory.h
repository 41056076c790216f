// The mini-game factory: a mini-game created by its PUZZLE word (case
// ignored) on the scene of its screen, for the game in progress. Defined with
// the mini-games, so the scenes include no mini-game header.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class CEventListener;
class KelFile;
class Player;

// Null for a word that names no mini-game. Draws one value from the random
// generator, builds the mini-game with the generator seeded 101, and seeds it
// with the drawn value afterwards, so that every game starts a puzzle in the
// same layout while the rest of the game's randomness goes on. An unknown
// word uses up its value as well.
std::unique_ptr<CEventListener> CreatePuzzle(const std::string& word, KelFile* board, Player* game);

// The seeding of CreatePuzzle around any construction.
std::unique_ptr<CEventListener> ConstructWithPuzzleSeed(
    const std::function<std::unique_ptr<CEventListener>()>& construct);

}  // namespace Engine
