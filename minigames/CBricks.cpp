#include "minigames/CBricks.h"

#include <cmath>
#include <cstdlib>

#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;
using Engine::TruncateToInt;

namespace {
// The pointer must leave the press point by this much before a drag picks its axis.
constexpr int kAxisDistance = 2;
// A quick move (more than this in one step) sounds, at most once a second.
constexpr int kQuickStep = 10;
}  // namespace

CBricks::CBricks(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  target = Bind("BLOCK_1");
  ResetBricks();
  if (!scene) return;
  for (const std::unique_ptr<KelObject>& brick : scene->objects)
    if (brick->mark)
      if (KelObject* companion = scene->FindObject("_" + brick->name)) companions_.emplace_back(brick.get(), companion);
  glow_ = scene->FindObject("_BLOCK_1");
}

void CBricks::ResetBricks() {
  if (!scene) return;
  ReturnToLoad(*scene, [](const KelObject& object) { return NameStartsWith(&object, "BLOCK"); });
  for (const std::unique_ptr<KelObject>& object : scene->objects)
    if (object->mark) object->invisible = true;
}

void CBricks::MouseDown(int x, int y, int) {
  if (gliding || IsSolved() || !Active()) return;
  KelObject* o = ObjectAt(x, y, 0, 0);
  if (!o || !o->mark) return;
  vertical = axisChosen = false;
  dragged = o;
  lastX = pressX = x;
  lastY = pressY = y;
}

void CBricks::MouseMove(int x, int y) {
  if (!dragged || IsSolved()) return;
  if (!axisChosen && std::abs(x - pressX) < kAxisDistance && std::abs(y - pressY) < kAxisDistance) return;
  const int stepX = lastX - x, stepY = lastY - y;
  if ((std::abs(stepX) > kQuickStep || std::abs(stepY) > kQuickStep) && slideSoundTimer < 0) {
    slideSoundTimer = 1.0f;
    Sound("wood_slide1");
  }
  if (!axisChosen) {
    vertical = !(std::abs(stepX) > std::abs(stepY));
    // Part-way into the exit the target can only go on down or back up.
    if (dragged == target && target->y + scene->GetFrameHeight(target->frame) / 2 > kBottom) vertical = true;
    axisChosen = true;
  }
  Slide(x, y);
  lastX = x;
  lastY = y;
}

void CBricks::Slide(int x, int y) {
  const SlideBox box = SlideBoxOf(*scene, *dragged);
  if (vertical) {
    range = {kTop, kBottom};
    if (dragged == target && dragged->x < kExitColumnX) range.upper = kExitBottom;
  } else {
    range = {kLeft, kRight};
  }
  range = LaneRange(*scene, *dragged, !vertical, range);
  if (!vertical) {
    SlideWithin(dragged->x, x - lastX, box.width / 2, range);
    return;
  }
  if (SlideWithin(dragged->y, y - lastY, box.height / 2, range) && dragged == target && range.upper == kExitBottom)
    Solve();
}

void CBricks::MouseUp(int x, int y, int) {
  if (!dragged) return;
  if (axisChosen && !IsSolved()) gliding = dragged;
  dragged = nullptr;
  if (DraggedFar(x, y, pressX, pressY)) Sound("slide");
}

// The grid lines are counted from the lower limit for the low edge and back
// from the upper limit for the high edge. A brick whose edge is on a line
// already has arrived at that line; only between lines does it travel.
bool CBricks::GlideStep(float& along, int half, const SlideRange& range, float dt) {
  const float low = along - half, high = along + half;
  float behind = static_cast<float>(range.lower);
  if (low > range.lower) behind += std::floor((low - range.lower) / kCell) * kCell;
  float ahead = static_cast<float>(range.upper);
  if (high < range.upper) ahead -= std::floor((range.upper - high) / kCell) * kCell;
  if (ahead - high > low - behind) {
    along -= dt;
    if (along - half >= behind) return false;
    along = behind + half;
    return true;
  }
  along += dt;
  if (along + half <= ahead) return false;
  along = ahead - half;
  return true;
}

void CBricks::Glide(float dt) {
  KelObject* brick = gliding;
  const SlideBox box = SlideBoxOf(*scene, *brick);
  const int half = (vertical ? box.height : box.width) / 2;
  float& along = vertical ? brick->y : brick->x;
  if (!GlideStep(along, half, range, dt)) return;
  gliding = nullptr;
  // Gliding out through the exit frees the target as a drag does.
  if (brick == target && vertical && range.upper == kExitBottom && along + half == kExitBottom) Solve();
}

void CBricks::Update(float dt) {
  clock += dt * 0.01f;
  slideSoundTimer -= dt * 0.01f;
  if (gliding && scene) Glide(dt);
  for (const auto& [brick, companion] : companions_) {
    companion->x = TruncateToInt(brick->x - brick->loadX) + companion->loadX;
    companion->y = TruncateToInt(brick->y - brick->loadY) + companion->loadY;
  }
}

void CBricks::Draw(Engine::Graphics& g) {
  if (Active() && glow_) DrawGlow(g, glow_, std::sin(clock * 5) * 127 + 128);
}

bool CBricks::SkipAllowed() { return Active(); }

std::string CBricks::GetHelpText() { return Active() ? HelpText("BRICKS_INSTRUCTIONS") : std::string(); }
