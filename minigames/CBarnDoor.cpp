#include "minigames/CBarnDoor.h"

#include <cstdlib>

#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelObject;

namespace {
// A drag longer than this along either axis sounds when the block is let go.
constexpr int kSlideSoundDistance = 20;
}  // namespace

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
  if (scene)
    for (const std::unique_ptr<KelObject>& object : scene->objects) {
      object->x = object->loadX;
      object->y = object->loadY;
      object->mark = NameStartsWith(object.get(), "BLOCK");
    }
  for (KelObject* look : {okHighlight, okPressedLook, ok}) look->Hide(false);
}

void CBarnDoor::MouseMove(int x, int y) {
  if (Finished()) return;
  if (!dragged) {
    overOk = Covers(ok, BoardX(x), BoardY(y));
    return;
  }
  const int w = scene->GetFrameWidth(dragged->frame), h = scene->GetFrameHeight(dragged->frame);
  if (w > h) {
    const int half = w / 2;
    dragged->x += x - lastX;
    if (range.lower > dragged->x - half) dragged->x = range.lower + half;
    if (dragged->x + half > range.upper) {
      dragged->x = range.upper - half;
      // Only the frame's own edge lets the target out, not a block ending there.
      if (dragged == target && range.upper == kRight) Solve();
    }
  } else {
    const int half = h / 2;
    dragged->y += y - lastY;
    if (range.lower > dragged->y - half) dragged->y = range.lower + half;
    if (dragged->y + half > range.upper) dragged->y = range.upper - half;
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
  const SlideBox box = SlideBoxOf(*scene, *o);
  const bool horizontal = box.width > box.height;
  range = horizontal ? SlideRange{kLeft, kRight} : SlideRange{kTop, kBottom};
  for (const std::unique_ptr<KelObject>& other : scene->objects)
    if (other.get() != o && other->mark) LimitSlide(box, SlideBoxOf(*scene, *other), horizontal, range);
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
  if (std::abs(x - pressX) > kSlideSoundDistance || std::abs(y - pressY) > kSlideSoundDistance) Sound("slide");
}

bool CBarnDoor::SkipAllowed() { return !Finished(); }

// The instructions stay as long as the board takes input.
std::string CBarnDoor::GetHelpText() {
  return Finished() ? std::string() : Host().GetString("BARN_PUZZLE_INSTRUCTIONS");
}
