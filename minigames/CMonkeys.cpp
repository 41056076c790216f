#include "minigames/CMonkeys.h"

#include "scene/KelObject.h"

CMonkeys::CMonkeys(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  solvedMark = Bind("B_1_2");
}

bool CMonkeys::SkipAllowed() { return !skipped && !solvedMark->invisible; }

bool CMonkeys::Skip() {
  skipped = true;
  return MiniGame::Skip();
}

std::string CMonkeys::GetHelpText() {
  if (skipped || solvedMark->invisible) return std::string();
  return HelpText("MONKEYS_INSTRUCTIONS");
}

// Drawn on after the scene's puzzle is solved: the note is the story's, not
// the puzzle's.
void CMonkeys::DrawOverlay(Engine::Graphics& g) {
  if (skipped) return;
  const bool monkeys = IsFlagSet("MONKEYS");
  const bool hand = IsFlagSet("MONKEY_HAND");
  if (!monkeys || !hand) return;
  DrawHintPicture(g, "Monkeys_hint");
}
