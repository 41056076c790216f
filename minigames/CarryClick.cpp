/*
 * Remembers the press that picked a piece up and matches one release at most against it.
 */
#include "minigames/CarryClick.h"

#include <cstdlib>

void CarryClick::PickedUp(int x, int y) {
  armed_ = true;
  x_ = x;
  y_ = y;
}

bool CarryClick::KeepsCarrying(int x, int y) {
  const bool sameClick = armed_ && std::abs(x - x_) <= kClickSlack && std::abs(y - y_) <= kClickSlack;
  armed_ = false;
  return sameClick;
}
