#include "minigames/CTokenBox.h"

#include <cmath>
#include <utility>

#include "framework/FileLayer.h"
#include "minigames/TurnGrip.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {

constexpr float kPi = 3.14159265358979f;
// The ring: its centre and radius in the board, its slots 24 degrees apart.
constexpr float kRingX = 459, kRingY = 302, kRingRadius = 138;
constexpr float kSlot = 24;
// The bar: its height, the junction's x, and the spacing of its places out of
// the ring (to the left) and into it (to the right).
constexpr float kBarY = 300, kJunctionX = 318, kOutStep = 49.5f, kInStep = 60;
constexpr float kBarEnd = 4;
// A press grabs a token within 25 pixels of its centre.
constexpr int kGrabDistance = 625;
constexpr float kLockDrop = 22;
// A pointer move of one pixel slides the bar by this many places.
constexpr float kSlide = -0.015f;

float Degrees(float radians) { return radians * 180 / kPi; }

// The pointer's direction from the ring's centre, as a ring token's angle - 90.
float PointerTurn(int x, int y) { return Degrees(std::atan2(x - kRingX, y - kRingY)); }

}  // namespace

CTokenBox::CTokenBox(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int n = 0; n < 5; ++n) pictures[n] = BindHidden(Engine::StrFormat("T%d", n + 1));
  target = Bind("TARGET_TOKEN");
  for (int n = 0; n < kLocks; ++n) locks[n] = Bind(Engine::StrFormat("LOCK_%d", n + 1));
  LayOutHome();
  // The numbers travel with their homes; every token stays where it lies.
  for (int n = 0; n < 20; ++n) {
    Token& b = tokens[RandomBelow(kTokens)];
    Token& c = tokens[RandomBelow(kTokens)];
    std::swap(b.id, c.id);
    std::swap(b.homeAngle, c.homeAngle);
    std::swap(b.homeBar, c.homeBar);
  }
  for (Engine::KelObject* lock : locks) lock->y -= kLockDrop;
}

void CTokenBox::LayOutHome() {
  for (int i = 0; i < kTokens; ++i) {
    Token& token = tokens[i];
    if (i < 14) {
      token.angle = static_cast<float>(token.homeAngle = static_cast<int>(kSlot) * i);
      token.bar = static_cast<float>(token.homeBar = 0);
      token.id = 0;
    } else {
      token.angle = static_cast<float>(token.homeAngle = 0);
      token.bar = static_cast<float>(token.homeBar = i - 13);
      token.id = 18 - i;
    }
    token.savedAngle = token.angle;
    token.savedBar = token.bar;
  }
}

bool CTokenBox::Active() const { return target->hidden; }

void CTokenBox::TokenPosition(const Token& token, float& x, float& y) {
  if (token.angle != 0) {
    const float theta = (token.angle - 90) * kPi / 180;
    x = kRingX + kRingRadius * std::sin(theta);
    y = kRingY + kRingRadius * std::cos(theta);
  } else {
    y = kBarY;
    x = kJunctionX - token.bar * (token.bar > 0 ? kOutStep : kInStep);
  }
}

bool CTokenBox::Settled() const {
  for (const Token& token : tokens) {
    if (token.angle != std::trunc(token.angle / kSlot) * kSlot) return false;
    const float m = std::fabs(token.bar);
    if (m != std::trunc(m)) return false;
  }
  return true;
}

bool CTokenBox::AllHome() const {
  for (const Token& token : tokens)
    if (token.id > 0 &&
        (Engine::TruncateToInt(token.angle) != token.homeAngle || Engine::TruncateToInt(token.bar) != token.homeBar))
      return false;
  return true;
}

void CTokenBox::Draw(Engine::Graphics& g) {
  for (Token& token : tokens) {
    float x, y;
    TokenPosition(token, x, y);
    token.screenX = Engine::TruncateToInt(x);
    token.screenY = Engine::TruncateToInt(y);
    if (token.id == 1 && !target->hidden) {
      // The missing token stands in the numbered one's place.
      target->x = x;
      target->y = y;
      continue;
    }
    Engine::KelObject* picture = pictures[token.id >= 0 && token.id < 5 ? token.id : 0];
    picture->x = static_cast<float>(token.screenX);
    picture->y = static_cast<float>(token.screenY);
    picture->Draw(g, nullptr, nullptr);
  }
}

void CTokenBox::MouseMove(int x, int y) {
  if (IsSolved()) return;
  pointerX = BoardX(x);
  pointerY = BoardY(y);
}

void CTokenBox::MouseDown(int x, int y, int) {
  if (!Active() || IsSolved()) return;
  // A drag that starts while tokens still glide to their slots would leave
  // two of them on one place: the box waits until all have settled.
  if (!Settled()) return;
  const int px = BoardX(x), py = BoardY(y);
  for (const Token& token : tokens) {
    const int dx = token.screenX - px, dy = token.screenY - py;
    if (dx * dx + dy * dy < kGrabDistance) {
      dragging = true;
      ringMode = token.angle != 0;
      break;
    }
  }
  dragX = px;
  dragY = py;
}

void CTokenBox::MouseUp(int, int, int) { dragging = false; }

void CTokenBox::DragStep() {
  float turn = PointerTurn(pointerX, pointerY) - PointerTurn(dragX, dragY);
  while (turn < -360) turn += 360;
  while (turn > 360) turn -= 360;
  float slide = (pointerX - dragX) * kSlide;
  dragX = pointerX;
  dragY = pointerY;
  if (ringMode)
    slide = 0;
  else
    turn = 0;
  if (clickPause < 0 && (turn != 0 || slide != 0)) {
    Sound("gear_click");
    clickPause = 1;
  }
  bool blocked = false;
  for (Token& token : tokens) {
    token.savedAngle = token.angle;
    token.savedBar = token.bar;
    if (token.bar == 0) {
      token.angle = WrapDegrees(token.angle + turn);
    }
    if (token.angle == 0) {
      token.bar += slide;
      if (token.bar > kBarEnd || token.bar < -kBarEnd) blocked = true;
    }
  }
  // The bar never loses a token: a slide past its end is undone whole.
  if (blocked)
    for (Token& token : tokens) {
      token.angle = token.savedAngle;
      token.bar = token.savedBar;
    }
}

void CTokenBox::Settle(float dt) {
  bool moving = false;
  for (Token& token : tokens) {
    const float b = std::trunc(token.angle / kSlot) * kSlot;
    if (b < token.angle && token.angle <= b + kSlot / 2) {
      token.angle = std::fmax(token.angle - dt, b);
      moving = true;
    } else if (b + kSlot / 2 < token.angle && token.angle < b + kSlot) {
      token.angle = std::fmin(token.angle + dt, b + kSlot);
      if (token.angle >= 360) token.angle = 0;
      moving = true;
    }
    const float sign = token.bar < 0 ? -1.0f : 1.0f;
    float m = std::fabs(token.bar);
    const float f = std::trunc(m);
    if (m - f > 0.5f) {
      m = std::fmin(m + dt * 0.1f, f + 1);
      moving = true;
    } else if (m > f) {
      m = std::fmax(m - dt * 0.1f, f);
      moving = true;
    }
    token.bar = sign * m;
  }
  if (!moving && AllHome()) Solve();
}

void CTokenBox::Update(float dt) {
  clickPause -= dt * 0.01f;
  if (IsSolved()) {
    for (Engine::KelObject* lock : locks)
      lock->y = lock->loadY + Engine::TruncateToInt(lockProgress * kLockDrop - kLockDrop);
    lockProgress = std::fmin(lockProgress + dt * 0.01f, 1.0f);
    return;
  }
  if (dragging)
    DragStep();
  else
    Settle(dt);
}

bool CTokenBox::SkipAllowed() { return Active(); }

bool CTokenBox::Skip() {
  dragging = false;
  LayOutHome();
  return MiniGame::Skip();
}

std::string CTokenBox::GetHelpText() { return Active() ? HelpText("TOKENBOX_INSTRUCTIONS") : std::string(); }
