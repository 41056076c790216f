#include "minigames/CBarnDoor.h"

#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelObject;

CBarnDoor::CBarnDoor(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  target = Bind("BLOCK_1");
  okHighlight = Bind("OK_HIGHLIGHT");
  ok = Bind("OK");
  okPressedLook = Bind("OK_PRESSED");
  ResetBlocks();
}

bool CBarnDoor::Finished() const { return target->IsDisabled(); }

void CBarnDoor::ResetBlocks() {
  if (scene) ReturnToLoad(*scene, [](const KelObject& object) { return NameStartsWith(&object, "BLOCK"); });
  for (KelObject* look : {okHighlight, okPressedLook, ok}) look->Hide(false);
}

void CBarnDoor::MouseMove(int x, int y) {
  if (Finished()) return;
  if (!dragged) {
    overOk = Covers(ok, BoardX(x), BoardY(y));
    return;
  }
  if (SlidesHorizontally(*scene, *dragged)) {
    // Only the frame's own edge lets the target out, not a block ending there.
    if (SlideWithin(dragged->x, x - lastX, scene->GetFrameWidth(dragged->frame) / 2, range) && dragged == target &&
        range.upper == kRight)
      Solve();
  } else {
    SlideWithin(dragged->y, y - lastY, scene->GetFrameHeight(dragged->frame) / 2, range);
  }
  lastX = x;
  lastY = y;
}

void CBarnDoor::MouseDown(int x, int y, int) {
  if (Finished()) return;
  if (overOk) {
    Sound("BUTTON");
    okPressed = true;
    return;
  }
  KelObject* o = ObjectAt(x, y, 0, 0);
  if (!o || !o->mark) return;
  dragged = o;
  lastX = pressX = x;
  lastY = pressY = y;
  const bool horizontal = SlidesHorizontally(*scene, *o);
  range = LaneRange(*scene, *o, horizontal, horizontal ? SlideRange{kLeft, kRight} : SlideRange{kTop, kBottom});
}

// The button counts only for a press that began on it: a release over it
// after a press elsewhere leaves the board as it is.
void CBarnDoor::MouseUp(int x, int y, int) {
  if (Finished()) return;
  const bool pressedOnButton = okPressed;
  okPressed = false;
  if (pressedOnButton && overOk) {
    ResetBlocks();
    return;
  }
  if (!dragged) return;
  dragged = nullptr;
  if (DraggedFar(x, y, pressX, pressY)) Sound("slide");
}

bool CBarnDoor::SkipAllowed() { return !Finished(); }

// The instructions stay as long as the board takes input.
std::string CBarnDoor::GetHelpText() {
  return Finished() ? std::string() : Host().GetString("BARN_PUZZLE_INSTRUCTIONS");
}
