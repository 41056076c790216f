#include "minigames/CGooPuzzle.h"

#include <algorithm>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;

namespace {

// Search square for anything already lying where the piece is dropped.
constexpr int kDropSearch = 15;
// Where a carried piece may go on the board.
constexpr float kLeft = 93, kRight = 453, kTop = 81, kBottom = 460;
// Drawn larger while carried, in percent.
constexpr float kCarriedScale = 150;

}  // namespace

CGooPuzzle::CGooPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int k = 0; k < kPieces; ++k) {
    pieces[k] = Bind(Engine::StrFormat("F%d", k + 1));
    slots[k] = BindHidden(Engine::StrFormat("STATIC_T%d", k + 1));
  }
}

int CGooPuzzle::PlacedRight() const {
  int count = 0;
  for (int k = 1; k <= kPieces; ++k) {
    const KelObject* piece = pieces[k - 1];
    if (!piece->mark) continue;
    if ((k <= 6 && piece->x > kDivide) || (k >= 8 && piece->x < kDivide) || (k == 7 && piece->x != kDivide)) ++count;
  }
  return count;
}

void CGooPuzzle::MouseDown(int x, int y, int) {
  if (carried) {
    Drop(x, y);
    return;
  }
  KelObject* object = ObjectAt(x, y, 0, 0);
  if (!object || NameStartsWith(object, "_")) return;
  Sound("wood_slide");
  carried = object;
  startX = Engine::TruncateToInt(object->x);
  startY = Engine::TruncateToInt(object->y);
  object->mark = false;
  carry_.PickedUp(x, y);
}

void CGooPuzzle::Drop(int x, int y) {
  KelObject* piece = carried;
  const int px = x - kCarryShift, py = y - kCarryShift;
  // The piece itself is out of the way of the test.
  const bool hiddenBefore = piece->hidden;
  piece->hidden = true;
  if (ObjectAt(px, py, kDropSearch, 0)) {
    piece->x = static_cast<float>(startX);
    piece->y = static_cast<float>(startY);
  } else {
    for (KelObject* slot : slots) {
      if (!Covers(slot, BoardX(px), BoardY(py))) continue;
      piece->x = slot->x;
      piece->y = slot->y;
      piece->mark = true;
      break;
    }
  }
  Sound("wood_slide");
  piece->hidden = hiddenBefore;
  carried = nullptr;
  carry_.Forget();
  if (PlacedRight() < kPieces) return;
  for (KelObject* each : pieces) each->state |= KelObject::kDisabled;
  // Any later drop finds the twelve in place again: the story hears it once.
  Solve();
}

void CGooPuzzle::MouseUp(int x, int y, int button) {
  if (!carried || carry_.KeepsCarrying(x, y)) return;
  MouseDown(x, y, button);
}

void CGooPuzzle::MouseMove(int x, int y) {
  if (!carried) return;
  carried->x = std::clamp(static_cast<float>(BoardX(x) - kCarryShift), kLeft, kRight);
  carried->y = std::clamp(static_cast<float>(BoardY(y) - kCarryShift), kTop, kBottom);
  // A piece that fades away (the story took it) is let go where it is.
  if (carried->alpha < 255) {
    carried = nullptr;
    carry_.Forget();
  }
}

void CGooPuzzle::Draw(Engine::Graphics& g) {
  if (!carried) return;
  carried->scale = kCarriedScale;
  carried->Draw(g, nullptr, nullptr);
  carried->scale = 100;
}
