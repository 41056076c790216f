#include "minigames/CDiskJigsaw1.h"

#include <cmath>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {
constexpr float kRadians = static_cast<float>(M_PI) / 180;
}  // namespace

CDiskJigsaw1::CDiskJigsaw1(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  rings.Collect(scene, 8, kStep);
  // The pieces show the picture; the rings stay pickable all the same.
  for (Engine::KelObject* disk : rings.All()) disk->invisible = true;
  for (int k = 0; k < kRings; ++k) ring[k] = Bind(Engine::StrFormat("RING_%d", k + 1));
  if (scene)
    for (const std::unique_ptr<Engine::KelObject>& object : scene->objects) {
      const char first = object->name.empty() ? '\0' : object->name[0];
      if (first >= '1' && first < '1' + kRings) riders[first - '1'].push_back(object.get());
    }
  separator = BindHidden("SEPARATOR");
  PlaceRiders();
}

// Placed from the load positions by the ring's angle alone, so they never
// drift. At angle 0 a piece sits at its load offset mirrored across the
// diagonal (dx and dy exchanged); the boards' pictures and the angles their
// ANG actions count as right were laid out against that, so it stays.
void CDiskJigsaw1::PlaceRiders() {
  for (int k = 0; k < kRings; ++k) {
    const Engine::KelObject& disk = *ring[k];
    for (Engine::KelObject* piece : riders[k]) {
      const float dx = piece->loadX - disk.loadX, dy = piece->loadY - disk.loadY;
      const float radius = std::sqrt(dx * dx + dy * dy);
      const float e = WrapDegrees(-Engine::VectorToAngle(dx, dy, 0) - disk.angle) * kRadians;
      piece->x = disk.loadX + std::cos(e) * radius;
      piece->y = disk.loadY + std::sin(e) * radius;
    }
  }
}

void CDiskJigsaw1::Update(float dt) {
  rings.pause.Update(dt * 0.01f);
  PlaceRiders();
  // A skip solves the board but does not stop it: the rings turn home.
  if (rings.Held()) return;
  float common = 0;
  if (!rings.Agree(common)) {
    aligned = false;
    if (rings.Settle(dt, kStep, kHalfStep, snapHome)) Sound("stone_click");
    return;
  }
  if (aligned) return;
  aligned = true;
  RunAction(Engine::StrFormat("ANG%d", Engine::TruncateToInt(common)));
}

void CDiskJigsaw1::Draw(Engine::Graphics& g) {
  if (!scene) return;
  for (int k = 0; k < kRings; ++k) {
    const Engine::KelObject& disk = *ring[k];
    if (disk.number < 0) continue;  // a stand-in: no ring to divide
    const float radius = static_cast<float>(scene->GetObjectWidth(disk.index) / 2 - 20);
    for (int i = 0; i < kSectors; ++i) {
      const float theta = (45.0f * i - (disk.angle + 22.5f)) * kRadians;
      separator->x = disk.loadX + std::cos(theta) * radius;
      separator->y = disk.loadY + std::sin(theta) * radius;
      separator->Draw(g, nullptr, nullptr);
    }
  }
}

void CDiskJigsaw1::MouseMove(int x, int y) {
  if (IsSolved()) return;
  if (rings.Turn(x, y)) PlaceRiders();
}

// After a skip the board takes no more input: the rings are on their way
// home, where a turned ring would only be sent back.
void CDiskJigsaw1::MouseDown(int x, int y, int) {
  if (IsSolved()) return;
  rings.Grab(ObjectAt(x, y, 0, 0), x, y);
}

void CDiskJigsaw1::MouseUp(int, int, int) { rings.Release(); }

bool CDiskJigsaw1::SkipAllowed() { return true; }

bool CDiskJigsaw1::Skip() {
  if (!IsSolved()) snapHome = true;
  return MiniGame::Skip();
}

std::string CDiskJigsaw1::GetHelpText() { return HelpText("DISKJIGSAW1"); }
