#include "minigames/CTrash1Puzzle.h"

#include <utility>

#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelObject;

CTrash1Puzzle::CTrash1Puzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {}

// The scene left the dragged object out while it was invisible; let go, it
// gets back the flag it had before it was taken.
void CTrash1Puzzle::LetGo() {
  dragged->invisible = draggedWasInvisible;
  dragged = nullptr;
  Sound("wood_click");
}

void CTrash1Puzzle::MouseDown(int x, int y, int) {
  pointerX = x;
  pointerY = y;
  if (dragged) {
    LetGo();
    return;
  }
  KelObject* taken = ObjectAt(x, y, 0, 0);
  if (!taken || NameIs(taken, "CIRCLE_3") || NameIs(taken, "LOG")) return;
  dragged = taken;
  draggedWasInvisible = taken->invisible;
  // The board draws it from now on, clipped to the close-up.
  taken->invisible = true;
  Sound("wood_click");
}

void CTrash1Puzzle::MouseMove(int x, int y) {
  if (dragged) {
    dragged->x += static_cast<float>(x - pointerX);
    dragged->y += static_cast<float>(y - pointerY);
  }
  pointerX = x;
  pointerY = y;
}

void CTrash1Puzzle::MouseUp(int, int, int) {
  if (dragged) LetGo();
}

void CTrash1Puzzle::Draw(Engine::Graphics& g) {
  if (!dragged) return;
  ClipToBoard(g, kBoardWidth, kBoardHeight);
  // A turned or scaled object is drawn as a quad, which leaves invisible
  // objects out: the flag is off for this drawing only.
  dragged->invisible = false;
  dragged->Draw(g, nullptr, nullptr);
  dragged->invisible = true;
  ClipToScreen(g);
}
