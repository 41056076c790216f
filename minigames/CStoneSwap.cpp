/*
 * A click only chooses an action, and Update carries it out over the following frames. MouseDown
 * sets turning for a quarter turn of the gear, or moving for a stone going onto or off it, and
 * ignores clicks until that flag clears. It writes places at once, before the stone has moved, and
 * that value tells Update which radius to steer for. The solution is tested when a stone comes to
 * rest.
 */
#include "minigames/CStoneSwap.h"

#include <cmath>
#include <utility>

#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;

namespace {

constexpr float kRadians = 3.14159265358979f / 180;
// A quarter turn, in the gear's angle values.
constexpr float kQuarter = -90;

}  // namespace

CStoneSwap::CStoneSwap(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  gear = Bind("GEAR");
  pin = Bind("PIN");
  stones[0] = Bind("ORANGE");
  stones[1] = Bind("GREEN");
  stones[2] = Bind("BLUE");
  // The gear turns where the scene put it; the stones start on places 3, 2
  // and 0 around it.
  centreX = gear->x;
  centreY = gear->y;
  // Place n lies at angle -90 * n: place 3 is at -270, where the sine is 1 and the cosine 0, so
  // that stone starts 160 to the right of the centre.
  const int startPlace[kStones] = {3, 2, 0};
  const float startAngle[kStones] = {-180, -180, -90};
  for (int n = 0; n < kStones; ++n) {
    places[n] = static_cast<float>(startPlace[n]);
    stones[n]->x = static_cast<float>(PointX(kQuarter * startPlace[n], kPlaceRadius));
    stones[n]->y = static_cast<float>(PointY(kQuarter * startPlace[n], kPlaceRadius));
    stones[n]->angle = startAngle[n];
  }
}

int CStoneSwap::PointX(float angle, float radius) const {
  return Engine::TruncateToInt(centreX + radius * std::sin(angle * kRadians));
}

int CStoneSwap::PointY(float angle, float radius) const {
  return Engine::TruncateToInt(centreY + radius * std::cos(angle * kRadians));
}

int CStoneSwap::StoneOnPlace(int place) const {
  for (int n = 0; n < kStones; ++n)
    if (places[n] == static_cast<float>(place)) return n;
  return -1;
}

bool CStoneSwap::AllHome() const {
  for (int n = 0; n < kStones; ++n)
    if (places[n] != static_cast<float>(kHome[n])) return false;
  return true;
}

void CStoneSwap::MouseDown(int x, int y, int) {
  if (gear->invisible || Busy() || IsSolved()) return;
  KelObject* clicked = ObjectAt(x, y, 0, 0);
  if (!clicked) return;
  if (clicked == gear || clicked == pin) {
    Sound("gear_click");
    turning = true;
    return;
  }
  for (int n = 0; n < kStones; ++n) {
    if (clicked != stones[n]) continue;
    // Lifting needs an empty gear and a stone on the very place it points at.
    const bool lift = carried == -1 && places[n] == static_cast<float>(gearPosition);
    // The carried stone's own entry is -1, so only another stone can block the place.
    const bool setDown = carried == n && StoneOnPlace(gearPosition) == -1;
    if (!lift && !setDown) return;
    Sound("stonegear_click");
    moving = true;
    if (carried == -1) carried = n;
    // From here on -1 means radius 100, on the gear, and a place number means radius 160. carried
    // keeps naming the stone until it arrives.
    places[n] = setDown ? static_cast<float>(gearPosition) : -1.0f;
    return;
  }
}

void CStoneSwap::Update(float dt) {
  if (turning) {
    const float target = kQuarter * (gearPosition + 1);
    gear->angle -= dt;
    if (carried >= 0) stones[carried]->angle -= dt;
    const bool turned = gear->angle <= target;
    if (turned) {
      // The stone keeps its turn relative to the gear.
      if (carried >= 0) stones[carried]->angle += target - gear->angle;
      gear->angle = target;
      // The fourth turn ends at -360, which becomes 0 again. Left at -360, the gear would already
      // be past the next target of -90 and that turn would end at once.
      if (++gearPosition == 4) {
        gearPosition = 0;
        gear->angle = 0;
      }
    }
    // A carried stone rides on the gear.
    if (carried >= 0 && !moving) MoveCarriedStone(dt, true);
    if (turned) turning = false;
  }
  if (!moving || carried < 0) return;
  MoveCarriedStone(dt, false);
  KelObject* stone = stones[carried];
  const float radius = places[carried] == -1 ? kCarryRadius : kPlaceRadius;
  if (Engine::TruncateToInt(stone->x) != PointX(gear->angle, radius) ||
      Engine::TruncateToInt(stone->y) != PointY(gear->angle, radius))
    return;
  // It stops on its point.
  stone->x = static_cast<float>(PointX(gear->angle, radius));
  stone->y = static_cast<float>(PointY(gear->angle, radius));
  // A stone set down frees the gear, while a lifted one stays carried.
  if (places[carried] != -1) carried = -1;
  moving = false;
  // A lift cannot solve the board, as the carried stone's -1 matches no home.
  if (AllHome()) Solve();
}

// Toward the point at the gear's angle, on the gear or on a place, by dt in
// x and in y; at once onto it while riding on a turning gear.
void CStoneSwap::MoveCarriedStone(float dt, bool atOnce) {
  KelObject* stone = stones[carried];
  const float radius = places[carried] == -1 ? kCarryRadius : kPlaceRadius;
  const float goalX = static_cast<float>(PointX(gear->angle, radius));
  const float goalY = static_cast<float>(PointY(gear->angle, radius));
  stone->x = atOnce ? goalX : Approach(stone->x, goalX, dt);
  stone->y = atOnce ? goalY : Approach(stone->y, goalY, dt);
}

bool CStoneSwap::SkipAllowed() { return !gear->invisible; }

std::string CStoneSwap::GetHelpText() { return gear->invisible ? std::string() : HelpText("STONE_SWAP_INSTRUCTIONS"); }
