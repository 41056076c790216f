#include "minigames/CStonesPair.h"

#include <utility>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelObject;

namespace {

bool Gone(const KelObject* stone) { return stone->hidden || (stone->state & KelObject::kFadingOut) != 0; }

}  // namespace

CStonesPair::CStonesPair(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  // The descriptions write "Stone_1-1"; the loader turns '-' into '_' and a
  // lookup does not, so the names are asked for as the scene holds them.
  for (int n = 0; n < kPairs; ++n) {
    pairs[n][0] = Bind(Engine::StrFormat("Stone_%d_1", n + 1));
    pairs[n][1] = Bind(Engine::StrFormat("Stone_%d_2", n + 1));
  }
  norasp = Bind("NORASP");
}

void CStonesPair::Update(float dt) { elapsed += dt * 0.01f; }

int CStonesPair::PairsGone() const {
  int gone = 0;
  for (const auto& pair : pairs)
    if (Gone(pair[0]) && Gone(pair[1])) ++gone;
  return gone;
}

void CStonesPair::MouseDown(int x, int y, int) {
  if (IsSolved()) return;
  KelObject* clicked = ObjectAt(x, y, 0, 0);
  if (!NameStartsWith(clicked, "S")) return;
  Sound("stone_click");
  if (!selected) {
    selected = clicked;
    return;
  }
  bool matched = false;
  for (auto& pair : pairs) {
    if ((pair[0] == selected && pair[1] == clicked) || (pair[1] == selected && pair[0] == clicked)) {
      pair[0]->Hide(true);
      pair[1]->Hide(true);
      matched = true;
    }
  }
  selected = matched ? nullptr : clicked;
  if (PairsGone() == kPairs) {
    selected = nullptr;
    Solve();
  }
}

// Only a stone still there glows, and the glow gives the stone its own alpha
// back: a stone the scene fades out while it is selected goes all the same.
void CStonesPair::Draw(Engine::Graphics& g) {
  if (selected && !Gone(selected) && selected->alpha > 0) DrawGlow(g, selected, PulseAlpha(elapsed));
}

bool CStonesPair::SkipAllowed() { return !norasp->hidden; }

bool CStonesPair::Skip() {
  selected = nullptr;
  for (auto& pair : pairs) {
    pair[0]->Hide(true);
    pair[1]->Hide(true);
  }
  return MiniGame::Skip();
}

std::string CStonesPair::GetHelpText() { return norasp->hidden ? std::string() : HelpText("STONESPAIR_INSTRUCTIONS"); }
