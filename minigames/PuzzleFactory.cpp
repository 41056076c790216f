// The words of PUZZLE and the mini-game each one builds. The story data names
// every word below.
#include "scene/PuzzleFactory.h"

#include <cassert>
#include <cstdint>

#include "framework/FileLayer.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "minigames/CArcSwap.h"
#include "minigames/CBarnDoor.h"
#include "minigames/CBomb.h"
#include "minigames/CBookSwap.h"
#include "minigames/CBricks.h"
#include "minigames/CBricks1.h"
#include "minigames/CBugPuzzle.h"
#include "minigames/CChain.h"
#include "minigames/CChainMove.h"
#include "minigames/CCoinBox.h"
#include "minigames/CColorSpiders.h"
#include "minigames/CColorSwap.h"
#include "minigames/CComputer.h"
#include "minigames/CDiskJigsaw.h"
#include "minigames/CDiskJigsaw1.h"
#include "minigames/CELock.h"
#include "minigames/CEscape.h"
#include "minigames/CFireBox.h"
#include "minigames/CFishOpen.h"
#include "minigames/CFlowersPuzzle.h"
#include "minigames/CFuses.h"
#include "minigames/CGears.h"
#include "minigames/CGooPuzzle.h"
#include "minigames/CHooksPair.h"
#include "minigames/CKeypadlock.h"
#include "minigames/CLeverBox.h"
#include "minigames/CLeverBox1.h"
#include "minigames/CLockPuzzle.h"
#include "minigames/CMaze.h"
#include "minigames/CMechanismFX.h"
#include "minigames/CMonkeys.h"
#include "minigames/CNet.h"
#include "minigames/COnOffLock.h"
#include "minigames/CPiano.h"
#include "minigames/CPicklock.h"
#include "minigames/CPictureTurn.h"
#include "minigames/CPlates.h"
#include "minigames/CPressure.h"
#include "minigames/CRadio.h"
#include "minigames/CRingPuzzle.h"
#include "minigames/CSafe1Puzzle.h"
#include "minigames/CSafePuzzle.h"
#include "minigames/CScales.h"
#include "minigames/CSokoban.h"
#include "minigames/CSparkEffect.h"
#include "minigames/CSpider.h"
#include "minigames/CStoneSwap.h"
#include "minigames/CStonesPair.h"
#include "minigames/CSuitcasePuzzle.h"
#include "minigames/CSwapWires.h"
#include "minigames/CSwitch.h"
#include "minigames/CTVPanelPuzzle.h"
#include "minigames/CTelescope.h"
#include "minigames/CTiles.h"
#include "minigames/CTokenBox.h"
#include "minigames/CTokenSwap.h"
#include "minigames/CTokenSwap1.h"
#include "minigames/CTokenSwap2.h"
#include "minigames/CTrash1Puzzle.h"
#include "minigames/CTrashPuzzle.h"
#include "minigames/CTubes.h"
#include "minigames/CVScroll.h"
#include "minigames/CValves.h"
#include "minigames/CVirus.h"
#include "minigames/CWeightsPuzzle.h"
#include "minigames/CWheel.h"
#include "minigames/PlayerMiniGameHost.h"
#include "scene/KelFile.h"

namespace Engine {

namespace {

using Constructor = std::unique_ptr<CEventListener> (*)(KelFile* board, std::unique_ptr<MiniGameHost> host);

template <class Puzzle>
std::unique_ptr<CEventListener> Construct(KelFile* board, std::unique_ptr<MiniGameHost> host) {
  return std::make_unique<Puzzle>(board, std::move(host));
}

// "empty" holds the screen's mini-game slot without playing anything.
std::unique_ptr<CEventListener> ConstructBare(KelFile* board, std::unique_ptr<MiniGameHost>) {
  return std::make_unique<CEventListener>(CEventListener::kBare, board);
}

// By a name of its own, so that the longest word's row keeps to the table's columns.
constexpr Constructor ConstructSparks = Construct<CSparkEffect>;

struct PuzzleWord {
  const char* word;  // as the story data writes it; compared whole, case ignored
  int kind;          // the kind the class gives itself
  Constructor construct;
};

// The two lock variants take their number as well.
template <int variant>
std::unique_ptr<CEventListener> ConstructLock(KelFile* board, std::unique_ptr<MiniGameHost> host) {
  return std::make_unique<CLockPuzzle>(board, std::move(host), variant);
}

const PuzzleWord kPuzzleWords[] = {
    {"bug", 1000, Construct<CBugPuzzle>},               // CBugPuzzle
    {"tubes", 1000, Construct<CTubes>},                 // CTubes
    {"safe", 1001, Construct<CSafePuzzle>},             // CSafePuzzle
    {"safe1", 1002, Construct<CSafe1Puzzle>},           // CSafe1Puzzle
    {"lock1", 1004, ConstructLock<0>},                  // CLockPuzzle, variant 0
    {"lock2", 1004, ConstructLock<1>},                  // CLockPuzzle, variant 1
    {"sokoban", CSokoban::kKind, Construct<CSokoban>},  // CSokoban
    {"maze", 1006, Construct<CMaze>},                   // CMaze
    {"gears", 1007, Construct<CGears>},                 // CGears
    {"flowers", 1008, Construct<CFlowersPuzzle>},       // CFlowersPuzzle
    {"barndoor", 1010, Construct<CBarnDoor>},           // CBarnDoor
    {"ring", 1011, Construct<CRingPuzzle>},             // CRingPuzzle
    {"suitcase", 1001, Construct<CSuitcasePuzzle>},     // CSuitcasePuzzle
    {"tvpanel", 1201, Construct<CTVPanelPuzzle>},       // CTVPanelPuzzle
    {"keypadlock", 1001, Construct<CKeypadlock>},       // CKeypadlock
    {"onofflock", 1001, Construct<COnOffLock>},         // COnOffLock
    {"bomb", 1001, Construct<CBomb>},                   // CBomb
    {"switch", 1001, Construct<CSwitch>},               // CSwitch
    {"valves", 1001, Construct<CValves>},               // CValves
    {"fuses", 1001, Construct<CFuses>},                 // CFuses
    {"02_corridor_spark", 1001, ConstructSparks},       // CSparkEffect
    {"picklock", 1001, Construct<CPicklock>},           // CPicklock
    {"elock", 1001, Construct<CELock>},                 // CELock
    {"scales", 1001, Construct<CScales>},               // CScales
    {"colorswap", 1001, Construct<CColorSwap>},         // CColorSwap
    {"colorspiders", 1001, Construct<CColorSpiders>},   // CColorSpiders
    {"tiles", 1001, Construct<CTiles>},                 // CTiles
    {"diskjigsaw", 1001, Construct<CDiskJigsaw>},       // CDiskJigsaw
    {"diskjigsaw1", 1001, Construct<CDiskJigsaw1>},     // CDiskJigsaw1
    {"radio", 1001, Construct<CRadio>},                 // CRadio
    {"telescope", 1001, Construct<CTelescope>},         // CTelescope
    {"spider", 1001, Construct<CSpider>},               // CSpider
    {"piano", 1001, Construct<CPiano>},                 // CPiano
    {"computer", 1001, Construct<CComputer>},           // CComputer
    {"bricks", 1010, Construct<CBricks>},               // CBricks
    {"bricks1", 1010, Construct<CBricks1>},             // CBricks1
    {"chain", 1010, Construct<CChain>},                 // CChain
    {"MechanismFX", 1001, Construct<CMechanismFX>},     // CMechanismFX
    {"PictureTurn", 1001, Construct<CPictureTurn>},     // CPictureTurn
    {"BookSwap", 1001, Construct<CBookSwap>},           // CBookSwap
    {"Virus", 1001, Construct<CVirus>},                 // CVirus
    {"VScroll", 1001, Construct<CVScroll>},             // CVScroll
    {"ChainMove", 1001, Construct<CChainMove>},         // CChainMove
    {"LeverBox", 1001, Construct<CLeverBox>},           // CLeverBox
    {"LeverBox1", 1001, Construct<CLeverBox1>},         // CLeverBox1
    {"SwapWires", 1001, Construct<CSwapWires>},         // CSwapWires
    {"FireBox", 1001, Construct<CFireBox>},             // CFireBox
    {"Net", 1001, Construct<CNet>},                     // CNet
    {"Pressure", 1001, Construct<CPressure>},           // CPressure
    {"Plates", 1001, Construct<CPlates>},               // CPlates
    {"StoneSwap", 1001, Construct<CStoneSwap>},         // CStoneSwap
    {"Monkeys", 1001, Construct<CMonkeys>},             // CMonkeys
    {"Trash", 1201, Construct<CTrashPuzzle>},           // CTrashPuzzle
    {"Trash1", 1201, Construct<CTrash1Puzzle>},         // CTrash1Puzzle
    {"Fishopen", 1201, Construct<CFishOpen>},           // CFishOpen
    {"Goo", 1201, Construct<CGooPuzzle>},               // CGooPuzzle
    {"StonesPair", 1001, Construct<CStonesPair>},       // CStonesPair
    {"HooksPair", 1001, Construct<CHooksPair>},         // CHooksPair
    {"ArcSwap", 1001, Construct<CArcSwap>},             // CArcSwap
    {"TokenSwap", 1001, Construct<CTokenSwap>},         // CTokenSwap
    {"TokenSwap1", 1001, Construct<CTokenSwap1>},       // CTokenSwap1
    {"TokenSwap2", 1001, Construct<CTokenSwap2>},       // CTokenSwap2
    {"Weights", 1201, Construct<CWeightsPuzzle>},       // CWeightsPuzzle
    {"TokenBox", 1001, Construct<CTokenBox>},           // CTokenBox
    {"Wheel", 1000, Construct<CWheel>},                 // CWheel
    {"Escape", 1000, Construct<CEscape>},               // CEscape
    {"CoinBox", 1201, Construct<CCoinBox>},             // CCoinBox
    {"empty", CEventListener::kBare, ConstructBare},    // a bare listener
};

// One row for each of the words the story data may name.
static_assert(sizeof(kPuzzleWords) / sizeof(kPuzzleWords[0]) == 68, "one row per PUZZLE word");

const PuzzleWord* FindWord(const std::string& word) {
  for (const PuzzleWord& row : kPuzzleWords)
    if (EqualsIgnoreCase(word, row.word) == 0) return &row;
  return nullptr;
}

}  // namespace

std::unique_ptr<CEventListener> ConstructWithPuzzleSeed(
    const std::function<std::unique_ptr<CEventListener>()>& construct) {
  const int seed = Rand();
  SeedRand(101);
  std::unique_ptr<CEventListener> made = construct();
  SeedRand(static_cast<uint32_t>(seed));
  return made;
}

std::unique_ptr<CEventListener> CreatePuzzle(const std::string& word, KelFile* board, Player* game) {
  return ConstructWithPuzzleSeed([&]() -> std::unique_ptr<CEventListener> {
    const PuzzleWord* row = FindWord(word);
    if (!row) {
      LogWarning("PUZZLE %s: no mini-game of that name", word.c_str());
      return nullptr;
    }
    // A scene that did not load stands in as the empty scene "null"; every
    // board needs its objects, and some draw a random one of them.
    if (row->construct != ConstructBare && (!board || board->objects.empty())) {
      LogWarning("PUZZLE %s: the scene %s has no objects to play on", word.c_str(),
                 board ? board->name.c_str() : "(none)");
      return nullptr;
    }
    std::unique_ptr<CEventListener> made = row->construct(board, std::make_unique<PlayerMiniGameHost>(game, board));
    assert(made->kind == row->kind && "the word table and the class agree on the kind");
    return made;
  });
}

}  // namespace Engine
