#include "minigames/CArcSwap.h"

#include "framework/FileLayer.h"
#include "minigames/TurnGrip.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;

namespace {

// "piece_<slot>_<ring>": the slot is the seventh character, the ring the ninth.
constexpr size_t kSlotCharacter = 6, kRingCharacter = 8;
constexpr int kShuffleDraws = 10;
// Degrees a loose arc turns home per hundredth of a second once solved.
constexpr float kHomeTurn = 0.5f;

}  // namespace

CArcSwap::CArcSwap(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int ring = 1; ring <= kRings; ++ring)
    for (int slot = 1; slot <= kSlots; ++slot) Bind(Engine::StrFormat("PIECE_%d_%d", slot, ring));
  const int count = scene ? static_cast<int>(scene->objects.size()) : 0;
  // Every pair is drawn, so that the start stays the same whatever else the
  // board holds; only pairs of arcs are swapped.
  for (int n = 0; n < kShuffleDraws; ++n) {
    const int i = RandomBelow(count);
    const int j = RandomBelow(count);
    if (i != j) SwapPieces(i, j, false);
  }
  // Arcs still at home are sent travelling round their ring, each swap kept
  // only when it leaves neither arc at home.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < count; ++i) {
      KelObject* a = ObjectAtIndex(i);
      if (!IsPiece(a) || a->angle != 0) continue;
      for (int j = 0; j < count; ++j) {
        KelObject* b = ObjectAtIndex(j);
        if (j == i || !IsPiece(b) || b->name[kRingCharacter] != a->name[kRingCharacter]) continue;
        SwapPieces(i, j, false);
        if (a->angle == 0 || b->angle == 0) SwapPieces(i, j, false);
      }
    }
}

bool CArcSwap::IsPiece(const KelObject* object) {
  if (!object || object->name.size() != 9 || !NameStartsWith(object, "piece_") || object->name[7] != '_') return false;
  const char slot = object->name[kSlotCharacter], ring = object->name[kRingCharacter];
  return slot >= '1' && slot <= '0' + kSlots && ring >= '1' && ring <= '0' + kRings;
}

int CArcSwap::HomeAngle(const KelObject* piece) { return (piece->name[kSlotCharacter] - '1') * 45; }

KelObject* CArcSwap::Piece(int slot, int ring) const {
  return scene ? scene->FindObject(Engine::StrFormat("PIECE_%d_%d", slot, ring)) : nullptr;
}

bool CArcSwap::SwapPieces(int ia, int ib, bool lockArrivals) {
  KelObject* a = ObjectAtIndex(ia);
  KelObject* b = ObjectAtIndex(ib);
  if (IsPiece(a) && IsPiece(b) && a->name[kRingCharacter] == b->name[kRingCharacter]) {
    // An arc's place is its home angle less its angle.
    const int placeA = Engine::TruncateToInt(HomeAngle(a) - a->angle);
    const int placeB = Engine::TruncateToInt(HomeAngle(b) - b->angle);
    int c = placeB - placeA;
    if (c < 0) c += 360;
    if (c >= 360) c -= 360;
    a->angle -= c;
    b->angle += c;
    a->angle = WrapDegrees(a->angle);
    b->angle = WrapDegrees(b->angle);
    if (lockArrivals)
      for (KelObject* arrived : {b, a})
        if (arrived->angle == 0) {
          arrived->Hide(false);
          arrived->state |= KelObject::kDisabled;
        }
  }
  for (int ring = 1; ring <= kRings; ++ring)
    for (int slot = 1; slot <= kSlots; ++slot) {
      const KelObject* piece = Piece(slot, ring);
      if (!piece || !piece->IsDisabled()) return false;
    }
  return true;
}

void CArcSwap::Update(float dt) {
  clock += dt * 0.01f;
  if (!IsSolved()) return;
  // After a skip the loose arcs turn home; a solved board has none.
  for (int ring = 1; ring <= kRings; ++ring)
    for (int slot = 1; slot <= kSlots; ++slot) {
      KelObject* piece = Piece(slot, ring);
      if (!piece || piece->angle <= 0) continue;
      piece->angle -= dt * kHomeTurn;
      if (piece->angle < 0) piece->angle = 0;
    }
}

void CArcSwap::Draw(Engine::Graphics& g) {
  if (KelObject* picked = ObjectAtIndex(firstPick)) DrawGlow(g, picked, PulseAlpha(clock));
}

void CArcSwap::MouseDown(int x, int y, int) {
  if (IsSolved()) return;
  KelObject* o = ObjectAt(x, y, 0, 32);
  if (!IsPiece(o)) return;
  Sound("wood_click");
  if (firstPick < 0) {
    firstPick = o->index;
    return;
  }
  const bool done = SwapPieces(o->index, firstPick, true);
  firstPick = -1;
  if (done) Solve();
}

bool CArcSwap::SkipAllowed() { return true; }

// The pick's glow goes out; the arcs then turn home by themselves.
bool CArcSwap::Skip() {
  firstPick = -1;
  return MiniGame::Skip();
}

std::string CArcSwap::GetHelpText() { return HelpText("ARCSWAP_INSTRUCTIONS"); }
