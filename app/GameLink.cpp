/*
 * Keeps the one installed link and answers with a default GameLink when none is.
 */
#include "app/GameLink.h"

namespace Engine {

namespace {
GameLink* installedLink = nullptr;
}  // namespace

GameLink& TheGameLink() {
  static GameLink noGame;
  return installedLink ? *installedLink : noGame;
}

void SetGameLink(GameLink* link) { installedLink = link; }

}  // namespace Engine
