#include "minigames/CColorSpiders.h"

#include <algorithm>
#include <cmath>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelObject;

namespace {

struct PlaceLayout {
  int angle;
  int neighbours[3];
};
// The lines are 0-3, 0-5, 0-7, 1-4, 1-6, 2-3, 2-6, 3-4, 4-7 and 5-7.
constexpr PlaceLayout kLayout[CColorSpiders::kPlaces] = {
    {270, {7, 5, 3}}, {0, {4, 6, -1}},   {45, {3, 6, -1}},  {90, {2, 0, 4}},
    {135, {3, 1, 7}}, {180, {7, 0, -1}}, {225, {1, 2, -1}}, {315, {0, 4, 5}},
};
// The walks that scramble the spiders from home, leaving the gap on place 0.
constexpr int kScramble[] = {3, 2, 6, 1, 4, 7, 5, 0};

// A second a walk, 200 degrees a second of spin once solved.
constexpr float kMoveSpeed = 0.01f;
constexpr float kSpinSpeed = 2;
constexpr float kFullTurn = 360;

}  // namespace

CColorSpiders::CColorSpiders(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int i = 0; i < kPlaces; ++i) {
    Place& place = places_[i];
    place.occupant = i;
    place.angle = kLayout[i].angle;
    std::copy(std::begin(kLayout[i].neighbours), std::end(kLayout[i].neighbours), place.neighbours);
    if (i != kEmpty) place.spider = Bind(Engine::StrFormat("S%d", i));
    place.highlight = Bind(Engine::StrFormat("F%d", i));
    // A highlight lies over its place and must not take its clicks.
    place.highlight->state |= KelObject::kDisabled;
    place.marker = Bind(Engine::StrFormat("B%d", i));
  }
  for (int source : kScramble) MoveAtOnce(source);
}

bool CColorSpiders::MoveAtOnce(int source) {
  Place& from = places_[source];
  for (int n : from.neighbours) {
    if (n < 0 || places_[n].occupant != kEmpty) continue;
    places_[n].occupant = from.occupant;
    from.occupant = kEmpty;
    break;
  }
  for (int i = 0; i < kPlaces; ++i)
    if (places_[i].occupant != i) return false;
  return true;
}

void CColorSpiders::StartMove(int source) {
  for (int n : places_[source].neighbours) {
    if (n < 0 || places_[n].occupant != kEmpty) continue;
    moveSource_ = source;
    moveTarget_ = n;
    moveProgress_ = 0;
  }
}

void CColorSpiders::MouseDown(int x, int y, int) {
  if (IsSolved() || MoveRunning()) return;
  KelObject* clicked = ObjectAt(x, y, 0, 0);
  if (!clicked) return;
  for (int i = 0; i < kPlaces; ++i) {
    if (clicked == places_[i].marker) {
      // The click sounds even when the spider cannot walk.
      Sound("glass_click");
      StartMove(i);
      return;
    }
    if (clicked != places_[i].spider) continue;
    for (int j = 0; j < kPlaces; ++j) {
      if (places_[j].occupant != i) continue;
      Sound("glass_click");
      StartMove(j);
      return;
    }
  }
}

void CColorSpiders::Update(float dt) {
  elapsed_ += dt * 0.01f;
  if (IsSolved()) spin_ = std::min(kFullTurn, spin_ + dt * kSpinSpeed);
  const float pulse = IsSolved() ? 20.0f : 4.0f;
  for (int i = 0; i < kPlaces; ++i) {
    Place& place = places_[i];
    if (place.occupant == i)
      place.highlight->alpha = std::fabs(std::sin(pulse * elapsed_) * 128) + 128;
    else
      place.highlight->alpha = std::max(0.0f, place.highlight->alpha - dt * 4);
    if (place.occupant == kEmpty) continue;
    KelObject* spider = places_[place.occupant].spider;
    spider->angle = kFullTurn - place.angle + spin_;
    spider->x = place.marker->x;
    spider->y = place.marker->y;
  }
  if (!MoveRunning()) return;
  moveProgress_ += dt * kMoveSpeed;
  const Place& from = places_[moveSource_];
  const Place& to = places_[moveTarget_];
  if (moveProgress_ >= 1) {
    const int target = moveTarget_;
    const bool home = MoveAtOnce(moveSource_);
    moveSource_ = moveTarget_ = -1;
    KelObject* spider = places_[places_[target].occupant].spider;
    spider->angle = kFullTurn - places_[target].angle;
    spider->x = places_[target].marker->x;
    spider->y = places_[target].marker->y;
    // Only a finished walk solves the board, and nothing takes that back: a
    // skip during the walk has counted as solved already.
    if (home) Solve();
    return;
  }
  KelObject* spider = places_[from.occupant].spider;
  const float p = moveProgress_;
  spider->x = from.marker->x + (to.marker->x - from.marker->x) * p;
  spider->y = from.marker->y + (to.marker->y - from.marker->y) * p;
  // Turned through the numbers between the two angles, not the shorter way.
  spider->angle = kFullTurn - (from.angle + (to.angle - from.angle) * p);
}

bool CColorSpiders::SkipAllowed() { return true; }

std::string CColorSpiders::GetHelpText() { return HelpText("COLOR_SPIDERS"); }
