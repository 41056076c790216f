/*
 * Moves five weights between twelve places by clicks and tips a beam by what lies on the two pans.
 * The places array is the shared state: MouseDown changes which weight stands where, TargetTilt
 * and InOrder read it, and Draw moves the weight objects to it. A weight is either on one place or
 * held, not both. Update eases the beam toward its target and checks the order a while after a
 * drop; once solved it just lifts the balance.
 */
#include "minigames/CScales.h"

#include <cmath>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {

constexpr float kPi = 3.14159265358979f;
// A press takes the first place within 60 pixels.
constexpr int kReach = 3600;
// A weight on a pan stands this far above the pan's centre.
constexpr float kPanLift = 60;
// How far the pans swing at the beam's ends, and how far the balance rises.
constexpr float kPanSwing = 75;
// Negative is upward, since y grows down the screen.
constexpr float kRise = -71;
// Multiplied by 0.1 in Update, so the beam turns by at most 0.4 degrees for each unit of dt.
constexpr float kMaxSwing = 4;
// The weights the marked places want, heaviest first.
constexpr int kOrder[CScales::kWeights] = {4, 2, 0, 3, 1};

}  // namespace

CScales::CScales(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int n = 0; n < kWeights; ++n) weights[n] = BindHidden(Engine::StrFormat("S%d", n + 1));
  for (int n = 0; n < kWeights; ++n) targets[n] = BindHidden(Engine::StrFormat("T%d", n + 1));
  leftPan = Bind("LEFT");
  rightPan = Bind("RIGHT");
  bar = Bind("BAR");
  lowPart = Bind("SCALES_LOW");
  upPart = Bind("SCALES_UP");
  magnet = Bind("TARGET_MAGNET");
  for (int n = 0; n < kWeights; ++n) {
    // Weight n starts on place n, so the first five places are taken and the rest empty.
    places[n] = {n, Engine::TruncateToInt(weights[n]->x), Engine::TruncateToInt(weights[n]->y)};
    places[kFirstTarget + n] = {-1, Engine::TruncateToInt(targets[n]->x), Engine::TruncateToInt(targets[n]->y)};
  }
  places[kLeftPan].x = Engine::TruncateToInt(leftPan->x);
  places[kRightPan].x = Engine::TruncateToInt(rightPan->x);
  FollowPans();
}

bool CScales::Active() const { return magnet->hidden; }

void CScales::FollowPans() {
  // The pans' places keep their x and follow only in height, so a weight on a pan rides with it.
  places[kLeftPan].y = Engine::TruncateToInt(leftPan->y - kPanLift);
  places[kRightPan].y = Engine::TruncateToInt(rightPan->y - kPanLift);
}

float CScales::TargetTilt() const {
  const int left = places[kLeftPan].weight, right = places[kRightPan].weight;
  // No two masses are equal, so a tie needs no case. The tilt is full whatever the difference, and
  // positive means the left pan is lower.
  if (left >= 0 && right >= 0) return masses[left] > masses[right] ? kTilt : -kTilt;
  if (left >= 0) return kTilt;
  if (right >= 0) return -kTilt;
  return 0;
}

bool CScales::InOrder() const {
  // kOrder has to agree with masses: weights 4, 2, 0, 3, 1 have masses 4, 3, 2, 1, 0. Changing one
  // means changing the other.
  for (int n = 0; n < kWeights; ++n)
    if (places[kFirstTarget + n].weight != kOrder[n]) return false;
  return true;
}

void CScales::Update(float dt) {
  if (IsSolved()) {
    rise = std::fmax(rise - dt, kRise);
    for (Engine::KelObject* part : {bar, lowPart, upPart, leftPan, rightPan}) part->y = part->loadY + rise;
    return;
  }
  if (dropTimer > 0) {
    // dt is in hundredths of a second. A weight lifted while the timer runs leaves its place
    // empty, so InOrder fails until it is set down and the timer starts anew.
    dropTimer -= dt * 0.01f;
    // Only a second after the last drop: the arrangement has been looked at.
    if (dropTimer <= 0 && InOrder()) {
      Solve();
      return;
    }
  }
  FollowPans();
  const float a = TargetTilt();
  if (a != lastTarget) {
    lastTarget = a;
    Sound("scales_squeak");
  }
  if (a > tilt) {
    // The swing keeps its value when the target changes, so the beam may run on the old way until
    // the swing turns round. The limit at -kTilt stops it at the beam's end meanwhile, and the
    // next line stops it at the target.
    swing = std::fmin(swing + dt, kMaxSwing);
    tilt = std::fmax(tilt + swing * 0.1f * dt, -kTilt);
    if (tilt > a) tilt = a;
  } else if (a < tilt) {
    swing = std::fmax(swing - dt, -kMaxSwing);
    tilt = std::fmin(tilt + swing * 0.1f * dt, kTilt);
    if (tilt < a) tilt = a;
  }
  bar->angle = tilt;
  // At the full 15 degrees the sine is 0.259, so one pan sinks about 19 pixels and the other rises
  // as much.
  const float drop = std::sin(tilt * kPi / 180) * kPanSwing;
  leftPan->y = leftPan->loadY + drop;
  rightPan->y = rightPan->loadY - drop;
}

void CScales::Draw(Engine::Graphics& g) {
  if (!Active()) return;
  for (const Place& place : places) {
    if (place.weight < 0 || place.weight >= kWeights) continue;
    Engine::KelObject* weight = weights[place.weight];
    weight->x = static_cast<float>(place.x);
    weight->y = static_cast<float>(place.y);
    weight->Draw(g, nullptr, nullptr);
  }
  // Drawn last, so the held weight passes over the others.
  if (heldWeight >= 0) weights[heldWeight]->Draw(g, nullptr, nullptr);
}

void CScales::MouseMove(int x, int y) {
  if (heldWeight < 0) return;
  weights[heldWeight]->x = static_cast<float>(BoardX(x));
  weights[heldWeight]->y = static_cast<float>(BoardY(y));
}

void CScales::MouseDown(int x, int y, int) {
  if (!Active() || IsSolved()) return;
  const int px = BoardX(x), py = BoardY(y);
  int found = -1;
  for (int n = 0; n < kPlaces && found < 0; ++n) {
    const int dx = places[n].x - px, dy = places[n].y - py;
    // Compares squares to avoid a root; a distance of exactly 60 is already out of reach.
    if (dx * dx + dy * dy < kReach) found = n;
  }
  if (heldWeight >= 0) {
    // An occupied place or a miss sends the weight back where it came from. That place is still
    // free, because no second weight can be lifted meanwhile.
    const int to = found >= 0 && places[found].weight < 0 ? found : heldFrom;
    places[to].weight = heldWeight;
    Sound("skull");
    dropTimer = 1;
    heldWeight = heldFrom = -1;
    return;
  }
  if (found >= 0 && places[found].weight >= 0) {
    heldWeight = places[found].weight;
    heldFrom = found;
    places[found].weight = -1;
  }
}

bool CScales::SkipAllowed() { return Active(); }

bool CScales::Skip() {
  // The held weight is forgotten before the places are filled, or it would be both held and set
  // out.
  heldWeight = heldFrom = -1;
  for (Place& place : places) place.weight = -1;
  for (int n = 0; n < kWeights; ++n) places[kFirstTarget + n].weight = kOrder[n];
  dropTimer = 1;
  return MiniGame::Skip();
}

std::string CScales::GetHelpText() { return Active() ? HelpText("SCALES_INSTRUCTIONS") : std::string(); }
