/*
 * Keeps one set of flags for the valves and one for the lamps, and lets Update ease the picture
 * toward them. A click finds its valve through ValveOf, and TurnValve flips that valve and its two
 * lamps; the lamp flags steer the gauges, the valve flags only the wheels. Update also decides the
 * win, once no lamp is lit and the shadows are back at 0.
 */
#include "minigames/CValves.h"

#include <utility>

#include "framework/FileLayer.h"
#include "framework/Random.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {
constexpr float kWheelSpeed = 10;  // degrees per hundredth of a second
constexpr float kFullTurn = 360;
constexpr float kDimmed = 128, kBright = 255;
constexpr int kSettleSteps = 6;
constexpr float kSettleStep = 100;
}  // namespace

CValves::CValves(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int n = 0; n < kValves; ++n) {
    // Only the valves' own areas: the board may hold other objects whose
    // names begin with v.
    areas[n] = Bind(Engine::StrFormat("v%d", n + 1));
    areas[n]->invisible = true;
    wheels[n] = Bind(Engine::StrFormat("VALVE_%d", n + 1));
  }
  for (int n = 0; n < kLamps; ++n) {
    lamps[n] = Bind(Engine::StrFormat("I_%d", n + 1));
    needles[n] = Bind(Engine::StrFormat("PG_%d", n + 1));
    shadows[n] = Bind(Engine::StrFormat("PG_%d_S", n + 1));
  }
}

bool CValves::IsActive() const { return !wheels[0]->hidden; }

int CValves::ValveOf(const Engine::KelObject* object) const {
  if (!object) return -1;
  for (int n = 0; n < kValves; ++n)
    if (areas[n] == object) return n;
  return -1;
}

void CValves::SwitchLamp(int lamp) {
  if (lamp < 0 || lamp >= kLamps) return;
  lampOn[lamp] = !lampOn[lamp];
  if (lampOn[lamp])
    lamps[lamp]->Show(false);
  else
    lamps[lamp]->Hide(false);
}

// A second turn undoes the first, and the order of turns does not matter. Each valve switches two
// different lamps, so the number lit stays even: it starts at four.
void CValves::TurnValve(int valve) {
  valveOn[valve] = !valveOn[valve];
  SwitchLamp(kFirstLamp[valve]);
  SwitchLamp(kSecondLamp[valve]);
}

void CValves::Update(float dt) {
  elapsed += dt * 0.01f;
  // Each brightness holds for a third of a second: elapsed 0.5 gives 1, which is odd, so bright.
  const float blink = Engine::TruncateToInt(elapsed * 3) % 2 == 0 ? kDimmed : kBright;
  bool allSettled = true;
  for (int n = 0; n < kLamps; ++n) {
    lamps[n]->alpha = blink;
    Engine::KelObject* needle = needles[n];
    Engine::KelObject* shadow = shadows[n];
    if (lampOn[n]) {
      allSettled = false;
      for (Engine::KelObject* pointer : {needle, shadow}) {
        // From 0 the bottom is reached after about 180 units of dt, 1.8 seconds; from then on each
        // frame picks a whole angle from -180 to -189.
        if (pointer->angle > kBottom)
          pointer->angle -= dt;
        else
          pointer->angle = -(180 + static_cast<float>(Engine::Rand() % 10));  // trembling at the bottom
      }
      continue;
    }
    // Climbing back; at rest (or past it) it stands at 0.
    shadow->angle += dt;
    if (shadow->angle >= 0)
      shadow->angle = 0;
    else
      allSettled = false;
    needle->angle += dt;
    if (needle->angle > 0) needle->angle = 0;
    lamps[n]->Hide(false);
  }
  for (int n = 0; n < kValves; ++n) {
    Engine::KelObject* wheel = wheels[n];
    if (valveOn[n]) {
      wheel->angle -= kWheelSpeed * dt;
      if (wheel->angle < 0) wheel->angle = 0;
    } else {
      wheel->angle += kWheelSpeed * dt;
      if (wheel->angle > kFullTurn) wheel->angle = kFullTurn;
    }
  }
  if (!IsSolved() && allSettled) Solve();
}

void CValves::MouseDown(int x, int y, int) {
  if (!IsActive() || IsSolved()) return;
  const int valve = ValveOf(ObjectAt(x, y, 0, 0));
  if (valve < 0) return;
  TurnValve(valve);
  Sound("VALVE");
}

void CValves::OnEnter() {
  // 600 units of dt in all: a lit lamp's needles go from 0 to -100, then -200, then tremble; a
  // wheel is at its stop after the first step.
  for (int n = 0; n < kSettleSteps; ++n) Update(kSettleStep);
}

bool CValves::SkipAllowed() { return IsActive(); }

bool CValves::Skip() {
  for (bool& on : valveOn) on = false;
  return MiniGame::Skip();
}

std::string CValves::GetHelpText() { return IsActive() ? HelpText("VALVES_INSTRUCTIONS") : std::string(); }
