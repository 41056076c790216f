#include "minigames/CTVPanelPuzzle.h"

#include <utility>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;

namespace {
constexpr int kStep = 30;
}  // namespace

CTVPanelPuzzle::CTVPanelPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int n = 0; n < kDials; ++n) {
    dials[n] = Bind(Engine::StrFormat("DIAL_%d", n + 1));
    dials[n]->angle = static_cast<float>(RandomBelow(12) * kStep);
  }
  closed = Bind("CLOSED");
}

bool CTVPanelPuzzle::OnSetting() const {
  for (int n = 0; n < kDials; ++n)
    if (Engine::TruncateToInt(dials[n]->angle) != kSetting[n]) return false;
  return true;
}

// A dial runs 30, 60, ... 330, 360, 30: it shows 360, never 0, once turned.
void CTVPanelPuzzle::MouseDown(int x, int y, int) {
  if (closed->hidden) return;
  // The bar is given the key; the panel's script looks its text up.
  if (!IsFlagSet("TVSIGNS")) Host().SetBlackBarText("TVSIGNS_COMBINATION");
  KelObject* clicked = ObjectAt(x, y, 0, 0);
  if (!NameStartsWith(clicked, "DIAL")) return;
  Sound("TVCLICK");
  clicked->angle += kStep;
  while (clicked->angle > 360) clicked->angle -= 360;
  if (!OnSetting()) return;
  // The first time counts as the board's solution; later ones repeat it.
  SolveEveryTime();
}
