#include "minigames/CWheel.h"

#include <cmath>

#include "framework/Graphics.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {

// The wheel's centre in the board, left of the pieces' half width.
constexpr int kCentreX = 311, kCentreY = 244;
// A pulled-in piece stands this part of a pushed-out one's distance.
constexpr float kInnerReach = 0.61f, kTravel = 0.39f;
// A piece moves in or out in about a third of a second.
constexpr float kSlideSpeed = 0.032f;

constexpr float kPi = 3.14159265358979f;

}  // namespace

CWheel::CWheel(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  bigPiece = BindHidden("PBIG");
  smallPiece = BindHidden("PSMALL");
  centre = BindHidden("CENTRAL_PART");
  handle = BindHidden("R");
  handle->invisible = true;
  cover = BindHidden("STATIC_1");

  const bool big[kSlots] = {true, true, false, true, true, false, false, false};
  const float out[kSlots] = {1, 0, 1, 0, 1, 1, 0, 0};
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = slots[i];
    slot.big = big[i];
    slot.value = slot.target = slot.home = out[i];
  }
  const int turns = RandomBelow(4) + 2;
  for (int n = 0; n < turns; ++n) Turn(true);
}

void CWheel::WrapAngles() {
  while (targetAngle > 360) {
    targetAngle -= 360;
    angle -= 360;
  }
}

void CWheel::Turn(bool atOnce) {
  targetAngle += kStep;
  if (atOnce) {
    angle = targetAngle;
    WrapAngles();
  }
  const float last = slots[kSlots - 1].target;
  for (int i = kSlots - 1; i > 0; --i) slots[i].target = slots[i - 1].target;
  slots[0].target = last;
  if (atOnce)
    for (Slot& slot : slots) slot.value = slot.target;
}

bool CWheel::AtHome() const {
  for (const Slot& slot : slots)
    if (slot.value != slot.home) return false;
  return true;
}

void CWheel::Update(float dt) {
  if (targetAngle > angle) {
    angle += dt;
    if (angle > targetAngle) {
      angle = targetAngle;
      WrapAngles();
    }
  }
  for (Slot& slot : slots) {
    if (slot.value < slot.target)
      slot.value = std::fmin(slot.value + dt * kSlideSpeed, slot.target);
    else if (slot.value > slot.target)
      slot.value = std::fmax(slot.value - dt * kSlideSpeed, slot.target);
  }
  if (HasSolution() && !IsSolved() && AtHome()) Solve();
}

void CWheel::Draw(Engine::Graphics& g) {
  for (int i = 0; i < kSlots; ++i) {
    Engine::KelObject* piece = slots[i].big ? bigPiece : smallPiece;
    piece->scale = 100;
    piece->angle = -kStep * i;
    const int w = scene ? scene->GetFrameWidth(piece->frame) : 0;
    const int h = scene ? scene->GetFrameHeight(piece->frame) : 0;
    const int r = Engine::TruncateToInt((slots[i].value * kTravel + kInnerReach) * -(h / 2));
    const float theta = -kStep * i * kPi / 180;
    piece->x = kCentreX + w / 2 + r * std::sin(theta);
    piece->y = kCentreY + r * std::cos(theta);
    piece->Draw(g, nullptr, nullptr);
  }
  centre->angle = -angle;
  centre->Draw(g, nullptr, nullptr);
  handle->angle = -angle;
  if (handle->invisible) {
    // A turned picture is drawn as a quad, which leaves out invisible
    // objects: the handle would never show. Off the pointer it is drawn all
    // the same, and stays invisible for the hit test.
    DrawEvenIfInvisible(g, handle);
  }
  cover->Draw(g, nullptr, nullptr);
}

void CWheel::DrawOverlay(Engine::Graphics& g) {
  if (!IsSolved() && HasSolution()) DrawHintPicture(g, "WHEELSOLUTION_HINT");
}

void CWheel::MouseMove(int x, int y) { handle->invisible = !Covers(handle, BoardX(x), BoardY(y)); }

void CWheel::MouseDown(int, int, int) {
  if (IsSolved() || Turning()) return;
  if (!HasSolution()) Host().SetBlackBarText("NEED_WHEELSOLUTION");
  if (handle->invisible) return;
  Sound("gear_click");
  Turn(false);
}

bool CWheel::SkipAllowed() { return HasSolution(); }

std::string CWheel::GetHelpText() { return HasSolution() ? HelpText("WHEEL_INSTRUCTIONS") : std::string(); }
