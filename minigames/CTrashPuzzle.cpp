#include "minigames/CTrashPuzzle.h"

#include <cmath>
#include <utility>

#include "scene/KelFile.h"
#include "scene/KelObject.h"

CTrashPuzzle::CTrashPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {}

void CTrashPuzzle::MouseDown(int x, int y, int) {
  if (dragged) {
    dragged = nullptr;
    return;
  }
  dragged = ObjectAt(x, y, 0, 0);
}

void CTrashPuzzle::MouseMove(int x, int y) {
  if (!dragged) return;
  dragged->x = static_cast<float>(BoardX(x));
  dragged->y = static_cast<float>(BoardY(y));
  // Outside the circle the object stays on its edge, in the pointer's direction.
  const float dx = dragged->x - kCircleX, dy = dragged->y - kCircleY;
  const float squared = dx * dx + dy * dy;
  if (squared > kCircleRadius * kCircleRadius) {
    const float distance = std::sqrt(squared);
    dragged->x = kCircleX + dx * kCircleRadius / distance;
    dragged->y = kCircleY + dy * kCircleRadius / distance;
  }
  // An object that starts to fade (hidden by the scene) is let go.
  if (dragged->alpha < 255) dragged = nullptr;
}

void CTrashPuzzle::MouseUp(int, int, int) { dragged = nullptr; }

void CTrashPuzzle::Draw(Engine::Graphics& g) {
  if (dragged) dragged->Draw(g, nullptr, nullptr);
}
