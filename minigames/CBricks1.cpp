/*
 * Slides one brick at a time and locks it in its hole. MouseDown fixes the range for the whole
 * drag and notes in holeLimit which end of it belongs to the hole; MouseMove clamps the brick to
 * that range and calls Drop at the hole's end. Drop disables the brick, which is what AllLocked
 * looks for, and ends the drag while the button is still down.
 */
#include "minigames/CBricks1.h"

#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;
using Engine::TruncateToInt;

namespace {
// Bricks are named "BLOCK" and one more character.
constexpr size_t kBrickNameLength = 7;
}  // namespace

CBricks1::CBricks1(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  lid = Bind("Krishka");
  ResetBricks();
}

bool CBricks1::Active() const { return lid->hidden; }

void CBricks1::ResetBricks() {
  if (!scene) return;
  // The exact length keeps an object such as "BLOCK_1_HOLE" from being marked as a brick.
  ReturnToLoad(*scene, [](const KelObject& object) {
    return object.name.size() == kBrickNameLength && NameStartsWith(&object, "BLOCK");
  });
}

KelObject* CBricks1::UsableHole(const KelObject* brick) const {
  KelObject* hole = scene ? scene->FindObject(brick->name + "_HOLE") : nullptr;
  if (!hole) return nullptr;
  // Measured from the load position, so sliding the brick does not change the answer.
  if (SlidesHorizontally(*scene, *brick) ? hole->x == brick->loadX : hole->y == brick->loadY) return nullptr;
  return hole;
}

bool CBricks1::AllLocked() const {
  // A board without a single usable hole must not count as solved.
  bool any = false;
  for (const std::unique_ptr<KelObject>& brick : scene->objects) {
    if (!brick->mark || !UsableHole(brick.get())) continue;
    if (!brick->IsDisabled()) return false;
    any = true;
  }
  return any;
}

void CBricks1::MouseDown(int x, int y, int) {
  if (!Active() || IsSolved()) return;
  KelObject* o = ObjectAt(x, y, 0, 0);
  if (!o || !o->mark) return;
  dragged = o;
  lastX = pressX = x;
  lastY = pressY = y;
  // A limit left over from the last brick could make this one drop.
  holeLimit = -1;
  const bool horizontal = SlidesHorizontally(*scene, *o);
  range = horizontal ? SlideRange{kLeft, kRight} : SlideRange{kTop, kBottom};
  if (KelObject* hole = scene->FindObject(o->name + "_HOLE")) {
    // The brick drops in with its near edge at the hole's centre.
    const float start = horizontal ? o->loadX : o->loadY;
    const float at = horizontal ? hole->x : hole->y;
    const int size = horizontal ? scene->GetObjectWidth(o->index) : scene->GetObjectHeight(o->index);
    if (start > at)
      holeLimit = range.lower = TruncateToInt(at - size);
    else if (at > start)
      holeLimit = range.upper = TruncateToInt(size + at);
  }
  // This comes last because a brick in the lane may cut short the end set by the hole. That end
  // then no longer equals holeLimit, and the dragged brick cannot drop there.
  range = LaneRange(*scene, *o, horizontal, range);
}

void CBricks1::MouseMove(int x, int y) {
  if (!dragged) return;
  const bool horizontal = SlidesHorizontally(*scene, *dragged);
  const int half = (horizontal ? scene->GetFrameWidth(dragged->frame) : scene->GetFrameHeight(dragged->frame)) / 2;
  float& along = horizontal ? dragged->x : dragged->y;
  along += horizontal ? x - lastX : y - lastY;
  // With a start at 200, the hole at 300 and a size of 80, the upper limit is 380 and high is 370:
  // once the centre passes 330 the brick snaps to 340 and drops.
  const int low = range.lower == holeLimit ? range.lower + kDropDistance : range.lower;
  const int high = range.upper == holeLimit ? range.upper - kDropDistance : range.upper;
  if (along - half < low) {
    along = static_cast<float>(range.lower + half);
    if (range.lower == holeLimit) Drop();
  } else if (along + half > high) {
    along = static_cast<float>(range.upper - half);
    if (range.upper == holeLimit) Drop();
  }
  lastX = x;
  lastY = y;
  if (AllLocked()) Solve();
}

void CBricks1::Drop() {
  Sound("metalslide2");
  dragged->state |= KelObject::kDisabled;
  dragged = nullptr;
}

void CBricks1::MouseUp(int x, int y, int) {
  if (!dragged) return;
  dragged = nullptr;
  if (DraggedFar(x, y, pressX, pressY)) Sound("metalslide1");
}

bool CBricks1::SkipAllowed() { return Active(); }

std::string CBricks1::GetHelpText() { return Active() ? HelpText("BRICKS1_INSTRUCTIONS") : std::string(); }
