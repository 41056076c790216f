#include "minigames/CFireBox.h"

#include "scene/KelFile.h"

CFireBox::CFireBox(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {}

bool CFireBox::SkipAllowed() { return true; }

// Whether the eagle is there at all, shown or not, tells the two boxes apart.
std::string CFireBox::GetHelpText() {
  const bool animalBox = scene && scene->FindObject("EAGLE");
  return HelpText(animalBox ? "ANIMALBOX_INSTRUCTIONS" : "FIREBOX_INSTRUCTIONS");
}
