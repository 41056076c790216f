/*
 * Turns clicks on scene objects into a peeling order. The constructor marks the ropes, and later
 * steps go by that mark and the object's index. A click either starts a fade or sets pulsingRope
 * and pulseTimer; UpdateEffect makes a tint of these while Update counts the time down and watches
 * for the last rope to vanish.
 */
#include "minigames/CNet.h"

#include <cmath>

#include "scene/KelFile.h"
#include "scene/KelObject.h"

namespace {
// How long a covered rope pulses, in seconds.
constexpr float kPulseSeconds = 0.5f;
}  // namespace

CNet::CNet(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  if (!scene) return;
  for (const std::unique_ptr<Engine::KelObject>& object : scene->objects)
    if (NameStartsWith(object.get(), "ROPE")) object->mark = true;
}

Engine::KelObject* CNet::Rope(int index) const {
  Engine::KelObject* object = ObjectAtIndex(index);
  return object && object->mark ? object : nullptr;
}

void CNet::ResetTint(int index) {
  if (Engine::KelObject* rope = Rope(index)) rope->tint[0] = rope->tint[1] = rope->tint[2] = 255;
}

// A rope that is fading out still lies there until its fade has hidden it.
bool CNet::IsCovered(int index) const {
  // Position plays no part: any later rope not yet hidden covers this one, so the ropes come off
  // strictly from last to first.
  for (int later = index + 1; scene && later < static_cast<int>(scene->objects.size()); ++later)
    if (Engine::KelObject* rope = Rope(later))
      if (!rope->hidden) return true;
  return false;
}

void CNet::MouseDown(int x, int y, int) {
  if (IsSolved() || !scene) return;
  const int index = scene->FindObjectAt(x, y, 0, 0);
  Engine::KelObject* rope = Rope(index);
  if (!rope) return;
  if (IsCovered(index)) {
    // Another rope cut short in its pulse would stay dimmed.
    if (pulsingRope != index) ResetTint(pulsingRope);
    pulsingRope = index;
    pulseTimer = kPulseSeconds;
    return;
  }
  Sound("rope");
  rope->Hide(true);
}

void CNet::UpdateEffect(Engine::Graphics&) {
  if (IsSolved() || pulseTimer <= 0) return;
  if (Engine::KelObject* rope = Rope(pulsingRope)) {
    // The shade stays within 205 to 255: at 0.5 seconds sin(5) is about -0.96, giving 207, and it
    // nears 255 as the timer runs out.
    const int shade = static_cast<int>(255 - std::fabs(std::sin(pulseTimer * 10)) * 50);
    rope->tint[0] = rope->tint[1] = rope->tint[2] = shade;
  }
}

void CNet::Update(float dt) {
  if (IsSolved() || !scene) return;
  if (pulseTimer > 0) {
    pulseTimer -= dt * 0.01f;
    if (pulseTimer <= 0) ResetTint(pulsingRope);
  }
  for (const std::unique_ptr<Engine::KelObject>& object : scene->objects)
    if (object->mark && !object->hidden) return;
  Solve();
}

bool CNet::SkipAllowed() { return true; }

bool CNet::Skip() {
  if (scene && !IsSolved())
    for (const std::unique_ptr<Engine::KelObject>& object : scene->objects)
      if (object->mark) object->Hide(false);
  // Update no longer resets tints once the board is solved, so a pulse cut short is cleared here.
  ResetTint(pulsingRope);
  return MiniGame::Skip();
}

std::string CNet::GetHelpText() { return HelpText("NET_INSTRUCTIONS"); }
