/*
 * A click changes only target and starts the timer; Update counts it down and copies target into
 * shown, the digits that Draw paints and IsOpen tests. So the solution is judged by what the
 * player sees, at the end of a turn.
 */
#include "minigames/CSuitcasePuzzle.h"

#include <cmath>
#include <utility>

#include "framework/FileLayer.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {
// The turn's timer runs down from 0.5; at 0.25 the new digits show.
constexpr float kTurnSpeed = 0.02f;
constexpr float kShowAt = 0.25f;
constexpr float kBlinkGlow = 64;
constexpr float kTwoPi = 6.28318531f;
}  // namespace

CSuitcasePuzzle::CSuitcasePuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int d = 0; d < kDigits; ++d) digitPictures[d] = BindHidden(Engine::StrFormat("DIAL_%d", d));
  blur = BindHidden("DIAL_BLUR");
  for (int i = 0; i < kDials; ++i) shown[i] = target[i] = RandomBelow(kDigits);
  for (int i = 0; i < kDials; ++i)
    if (FixedDigit(i) >= 0) shown[i] = target[i] = FixedDigit(i);
}

// The fixed digits are the ones IsOpen asks of these dials (dial 3 needs 4), so the fixed dials
// never block the solution.
int CSuitcasePuzzle::FixedDigit(int dial) {
  switch (dial) {
    case 0:
      return 1;
    case 3:
      return 4;
    case 6:
      return 7;
    default:
      return -1;
  }
}

int CSuitcasePuzzle::DialAt(int boardX, int boardY) {
  if (boardY < kTop || boardY > kBottom) return -1;
  for (int i = 0; i < kDials; ++i)
    if (kDialX[i] - kHalfWidth < boardX && boardX < kDialX[i] + kHalfWidth) return i;
  return -1;
}

bool CSuitcasePuzzle::IsOpen() const {
  for (int i = 0; i < kDials; ++i)
    if (shown[i] != i + 1) return false;
  return true;
}

void CSuitcasePuzzle::MouseDown(int x, int y, int) {
  if (IsTurning()) return;
  const int dial = DialAt(BoardX(x), BoardY(y));
  if (dial < 0) return;  // beside every dial
  target[dial] = (target[dial] + 1) % kDigits;
  if (FixedDigit(dial) >= 0) {
    // A fixed dial still sounds and blurs, then shows its old digit again.
    target[dial] = FixedDigit(dial);
    Host().SetBlackBarText("CRYPTEX_FIXED");
  }
  Sound("SUITCASE_BUTTON");
  turning = dial;
  timer = kTurnTime;
}

void CSuitcasePuzzle::Update(float dt) {
  elapsed += dt * 0.01f;
  if (!IsTurning()) return;
  const float before = timer;
  timer -= dt * kTurnSpeed;
  // Testing the crossing, not a value, catches the moment even when a long frame jumps past 0.25.
  if (before > kShowAt && timer <= kShowAt) {
    timer = 0;
    for (int i = 0; i < kDials; ++i) shown[i] = target[i];
    // The story opens the case once; later right readings run nothing.
    if (IsOpen()) Solve();
  }
}

void CSuitcasePuzzle::Draw(Engine::Graphics& g) {
  const bool blinkOn = Engine::TruncateToInt(elapsed * 10) % 2 == 1;
  for (int i = 0; i < kDials; ++i) {
    const int digit = shown[i] >= 0 && shown[i] < kDigits ? shown[i] : 0;
    // Dials with the same digit share one picture, so it must be placed, drawn and given its glow
    // before the next dial moves it.
    Engine::KelObject* picture = digitPictures[digit];
    picture->x = static_cast<float>(kDialX[i]);
    picture->y = static_cast<float>(kDialY);
    picture->Draw(g, nullptr, nullptr);
    if (FixedDigit(i) >= 0 && blinkOn) DrawGlow(g, picture, kBlinkGlow);
  }
  if (IsTurning() && turning >= 0 && turning < kDials) {
    blur->x = static_cast<float>(kDialX[turning]);
    blur->y = static_cast<float>(kDialY);
    // The blur is clear at 0.5, where the sine is 0, and full at 0.25, where it is 1, so it covers
    // the change of digits.
    blur->alpha = std::sin(kTwoPi * timer) * 255;
    blur->Draw(g, nullptr, nullptr);
  }
}

bool CSuitcasePuzzle::SkipAllowed() { return true; }

std::string CSuitcasePuzzle::GetHelpText() { return HelpText("CRYPTEX_INSTRUCTIONS"); }
