#include "minigames/CPicklock.h"

#include <algorithm>
#include <cmath>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

namespace {
constexpr int kLevelStep = 30;
// Where a bar's centre stands at level 0, less its half height.
constexpr int kLevelBase = 225;
// How far above the bar's bottom the pick's top rides.
constexpr int kPickLift = 95;
}  // namespace

CPicklock::CPicklock(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int bar = 0; bar < kBars; ++bar) bars[bar] = Bind(Engine::StrFormat("BAR%d", bar + 1));
  pick = Bind("picklock");
  pick->x = kPickRestX;
  pick->y = kPickRestY;
}

// Whole steps of 30 pixels, counted toward zero: 29 pixels lift nothing.
float CPicklock::LevelOfLift(int lift) {
  return std::clamp(static_cast<float>(-lift / kLevelStep) + kRestLevel, kTopLevel, kRestLevel);
}

int CPicklock::StateOfLevel(float level) { return level == kRestLevel ? -1 : static_cast<int>(std::floor(level)); }

void CPicklock::MouseDown(int x, int y, int) {
  // With every bar set there is no bar to lift.
  if (IsSolved() || current < 0 || current >= kBars) return;
  if (ObjectAt(x, y, 0, 0) != bars[current]) return;
  Sound("metalbar_click");
  held = current;
  level[held] = kRestLevel;
  pressY = y;
  fallSpeed = 0;
}

void CPicklock::MouseMove(int, int y) {
  if (held >= 0) {
    const float lifted = LevelOfLift(pressY - y);
    if (lifted != level[held] && slidePause < 0) {
      Sound("metalbar_slide");
      slidePause = 1;
    }
    level[held] = lifted;
  }
  fallSpeed = 0;
}

void CPicklock::MouseUp(int, int, int) {
  if (held >= 0) {
    state[held] = StateOfLevel(level[held]);
    if (state[held] == code[held]) {
      Sound("metalbar_click");
      ++current;
    } else {
      Sound("metalbar_fall");
      current = 0;
      std::fill(std::begin(state), std::end(state), -1);
    }
  }
  held = -1;
  fallSpeed = 0;
}

void CPicklock::Update(float dt) {
  if (IsSolved()) return;
  slidePause -= dt * 0.01f;
  // One speed for every falling bar, growing with each of them until the
  // next mouse event: so the bars were tuned.
  for (int bar = 0; bar < kBars; ++bar) {
    if (bar == held || state[bar] == code[bar]) continue;
    fallSpeed += dt * 0.1f;
    Engine::KelObject* object = bars[bar];
    object->y = std::min(object->y + fallSpeed, static_cast<float>(bottomLimit - HalfFrameHeight(object)));
  }
  if (std::equal(std::begin(state), std::end(state), std::begin(code))) Solve();
  if (held >= 0) {
    Engine::KelObject* object = bars[held];
    const float target = level[held] * kLevelStep + kLevelBase - HalfFrameHeight(object);
    object->y += (target - object->y) * dt * 0.1f;
  }
  float targetX = kPickRestX, targetY = kPickRestY;
  if (held >= 0) {
    const Engine::KelObject* bar = bars[held];
    targetX = bar->x - HalfFrameWidth(pick);
    targetY = HalfFrameHeight(pick) + bar->y + HalfFrameHeight(bar) - kPickLift;
  }
  pick->x += (targetX - pick->x) * dt * 0.1f;
  pick->y += (targetY - pick->y) * dt * 0.1f;
}

// The scene draws the bars; the one to lift now is lit.
void CPicklock::Draw(Engine::Graphics&) {
  for (int bar = 0; bar < kBars; ++bar) {
    const int shade = bar == current ? 255 : 128;
    bars[bar]->tint[0] = bars[bar]->tint[1] = bars[bar]->tint[2] = shade;
  }
}

bool CPicklock::SkipAllowed() { return true; }

std::string CPicklock::GetHelpText() { return HelpText("PICKLOCK_INSTRUCTIONS"); }
