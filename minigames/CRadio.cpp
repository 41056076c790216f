#include "minigames/CRadio.h"

#include <cmath>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

namespace {
const int kCombination[3] = {180, 252, 108};
}  // namespace

CRadio::CRadio(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  // The scene turns the disks; clicks pass through them to its controls.
  dials = CollectMarked(scene, [](const Engine::KelObject& object) {
    return NameStartsWith(&object, "DISK") || NameIs(&object, "HANDLE");
  });
  for (Engine::KelObject* dial : dials)
    if (NameStartsWith(dial, "DISK")) dial->state |= Engine::KelObject::kDisabled;
  for (int d = 0; d < 3; ++d) disks[d] = Bind(Engine::StrFormat("DISK_%d", d + 1));
  // 36 to 324 degrees: no dial starts at 0.
  TurnAwayFromZero(dials, 10, kStep);
}

bool CRadio::ShowsCombination() const {
  for (int d = 0; d < 3; ++d)
    if (static_cast<int>(std::trunc(disks[d]->angle)) != kCombination[d]) return false;
  return true;
}

void CRadio::Update(float dt) {
  soundPause.Update(dt * 0.01f);
  if (IsSolved()) return;
  // Tested before this update's settling, on whole degrees.
  if (ShowsCombination()) {
    Solve();
    return;
  }
  WrapAll(dials);
  if (SettleAll(dials, kStep, kHalfStep, dt, soundPause)) Sound("radio_tune");
}

void CRadio::DrawOverlay(Engine::Graphics& g) {
  if (IsSolved() || !IsFlagSet("12_CABIN_ZI_1")) return;
  DrawHintPicture(g, "Calendar_hint");
}
