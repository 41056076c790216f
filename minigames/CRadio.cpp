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
  if (scene)
    for (const std::unique_ptr<Engine::KelObject>& object : scene->objects) {
      const bool disk = NameStartsWith(object.get(), "DISK");
      if (disk) object->state |= Engine::KelObject::kDisabled;
      if (disk || NameIs(object.get(), "HANDLE")) {
        object->mark = true;
        dials.push_back(object.get());
      }
    }
  for (int d = 0; d < 3; ++d) disks[d] = Bind(Engine::StrFormat("DISK_%d", d + 1));
  // 36 to 324 degrees: no dial starts at 0.
  for (Engine::KelObject* dial : dials)
    while (dial->angle == 0) dial->angle = static_cast<float>(RandomBelow(10)) * kStep;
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
  bool arrived = false;
  for (Engine::KelObject* dial : dials) {
    dial->angle = WrapDegrees(dial->angle);
    arrived = SettleOnStep(dial->angle, kStep, kHalfStep, dt) || arrived;
  }
  if (arrived && soundPause.Take()) Sound("radio_tune");
}

void CRadio::DrawOverlay(Engine::Graphics& g) {
  if (IsSolved() || !IsFlagSet("12_CABIN_ZI_1")) return;
  DrawHintPicture(g, "Calendar_hint");
}
