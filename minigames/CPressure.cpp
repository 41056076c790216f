/*
 * Turns the movement of four wheels into movement of their needles and scores how near the needles
 * stand to their marks. The mouse methods work on a wheel through the grip and leave the needles
 * alone. Update compares each wheel with lastAngles and passes the difference on, so coupling,
 * limits and solving all happen there. UpdateEffect has to run before the scene draws and Draw
 * after it, because they swap the wobbling angles in and the true ones back.
 */
#include "minigames/CPressure.h"

#include <algorithm>
#include <cmath>

#include "framework/FileLayer.h"
#include "framework/Random.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

namespace {
// The float's travel, in the board's coordinates.
constexpr float kFloatStart = 250, kFloatTravel = 150, kFloatLeftmost = 260, kFloatEnd = 400;
constexpr float kSolvedPressure = 0.9f;
// Which needle and wheel each wheel turns as well: -1 for none.
constexpr int kCoupledNeedle[CPressure::kWheels] = {2, -1, 1, 0};
}  // namespace

CPressure::CPressure(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int k = 0; k < kWheels; ++k) {
    wheels[k] = Bind(Engine::StrFormat("WHEEL_%d", k + 1));
    wheels[k]->mark = true;
    needles[k] = Bind(Engine::StrFormat("ARROW_%d", k + 1));
  }
  floater = Bind("FLOATER");
  // Clicks pass through the needles to the wheels; each starts anywhere
  // from 0 down to -269 degrees (the remainder keeps the minus sign).
  if (scene)
    for (const std::unique_ptr<Engine::KelObject>& object : scene->objects)
      if (NameStartsWith(object.get(), "ARRO")) {
        object->mark = true;
        object->state |= Engine::KelObject::kDisabled;
        object->angle = static_cast<float>((-Engine::Rand()) % 270);
      }
  for (int k = 0; k < kWheels; ++k) {
    // Seeded so that a Draw before the first UpdateEffect puts back the starting angle; lastAngles
    // likewise lets the first update see no turn.
    savedAngles[k] = needles[k]->angle;
    lastAngles[k] = wheels[k]->angle;
  }
}

bool CPressure::Locked() const { return IsSolved() || wheels[2]->invisible; }

void CPressure::Clamp(Engine::KelObject* needle) {
  needle->angle = std::clamp(needle->angle, kNeedleLowest, kNeedleHighest);
}

float CPressure::Pressure() const {
  float distance = 0;
  // A total error of 480 degrees would count as 1. Four needles 10 degrees off give 40 / 480 =
  // 0.083 and a pressure of 0.917, which solves; the total has to stay under 48 degrees. The clamp
  // keeps the result between 0.1 and 0.95.
  for (int k = 0; k < kWheels; ++k) distance += std::fabs(needles[k]->angle - marks[k]) / 120 * 0.25f;
  return 1 - std::clamp(distance, 0.05f, 0.9f);
}

void CPressure::MouseDown(int x, int y, int) {
  if (Locked()) return;
  Engine::KelObject* wheel = ObjectAt(x, y, 0, 0);
  if (!wheel || std::find(std::begin(wheels), std::end(wheels), wheel) == std::end(wheels)) return;
  grip.Grab(wheel, x, y);
  if (!IsFlagSet("16_HOLD_ZI_4")) ShowTip("NEED_PRESSURE");
}

void CPressure::MouseMove(int x, int y) {
  if (IsSolved() || !grip.Turn(x, y)) return;
  if (soundPause <= 0) {
    Sound("valve");
    soundPause = 1;
  }
}

void CPressure::MouseUp(int, int, int) {
  if (!grip.Held()) return;
  Sound("steam");
  // Brought into one turn: a jump the needles do not follow.
  grip.Release();
}

void CPressure::Update(float dt) {
  const float s = dt * 0.01f;
  soundPause -= s;
  // Each wobble moves by the fraction s toward a fresh random value from -50 to 49, so it drifts
  // instead of leaping.
  for (float& jitter : needleJitter) jitter += (Engine::Rand() % 100 - 50 - jitter) * s;
  floaterJitter += (Engine::Rand() % 100 - 50 - floaterJitter) * s;

  const float pressure = Pressure();
  if (!IsSolved())
    floater->x = std::max(pressure * kFloatTravel + kFloatStart + floaterJitter, kFloatLeftmost);
  else
    floater->x = std::min(floater->x + dt * 0.5f, kFloatEnd);
  // A held wheel puts the solution off: sweeping past the marks does not count until the wheel is
  // let go there.
  if (!IsSolved() && !grip.Held() && pressure > kSolvedPressure) Solve();

  for (int k = 0; k < kWheels; ++k) {
    const float now = wheels[k]->angle;
    const float turn = now - lastAngles[k];
    if (turn != 0 && std::fabs(turn) < kLargestTurn) {
      needles[k]->angle += turn;
      const int coupled = kCoupledNeedle[k];
      if (coupled >= 0) {
        needles[coupled]->angle += turn;
        Clamp(needles[coupled]);
        // The coupled wheel turns along without passing its turn on again.
        wheels[coupled]->angle += turn;
        // Without this the turn would look like the coupled wheel's own. Wheel 1 turning by 5
        // moves needles 1 and 3, and would then go on to needle 2.
        lastAngles[coupled] = wheels[coupled]->angle;
      }
    }
    lastAngles[k] = now;
    // After the solution the needles climb by dt until Clamp stops them at 0.
    if (IsSolved()) needles[k]->angle += dt;
    Clamp(needles[k]);
  }
}

// The scene draws the needles wobbling; the board keeps their true angles.
void CPressure::UpdateEffect(Engine::Graphics&) {
  for (int k = 0; k < kWheels; ++k) {
    savedAngles[k] = needles[k]->angle;
    needles[k]->angle += needleJitter[k];
  }
}

void CPressure::Draw(Engine::Graphics&) {
  for (int k = 0; k < kWheels; ++k) needles[k]->angle = savedAngles[k];
}

void CPressure::DrawOverlay(Engine::Graphics& g) {
  if (!IsFlagSet("16_HOLD_ZI_4") || wheels[2]->invisible) return;
  DrawHintPicture(g, "Pressure_hint");
}

bool CPressure::SkipAllowed() { return !wheels[2]->invisible; }

std::string CPressure::GetHelpText() {
  return wheels[2]->invisible ? std::string() : HelpText("PRESSURE_INSTRUCTIONS");
}
