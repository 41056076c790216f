// What the videos and the sound scheme ask of the title screen and of the game
// in progress (the main menu, its Player and the Player's screen manager),
// which sit above them in the ownership tree. The game's side installs one
// link; without it there is no title screen and no game, so videos run no
// story actions and the scheme plays no title music. Main thread only.
#pragma once

#include <string>

namespace Engine {

class Intro;
class KelFile;
class ScreenSelect;

class GameLink {
 public:
  virtual ~GameLink() = default;

  // The Board shows its main menu and no game runs under it.
  virtual bool OnTitleScreen() { return false; }
  // The main menu has a Player.
  virtual bool GameInProgress() { return false; }
  // The Player's own video (INTRO, OVERLAY or restored), null when none.
  virtual Intro* PlayerVideo() { return nullptr; }
  // The running game's screen manager and the scene of its current screen.
  virtual ScreenSelect* GameScreens() { return nullptr; }
  virtual KelFile* CurrentScene() { return nullptr; }

  // Whether the scene is the scene of one of the manager's screens.
  virtual bool IsScreenScene(ScreenSelect&, KelFile&) { return false; }
  // Whether that screen has its "INIT" item.
  virtual bool HasInitItem(ScreenSelect&, KelFile&) { return false; }
  // Runs the action of that name of the screen's "INIT" item through the
  // Player's command runner, or of the global "INIT" item (the one bound to
  // no scene) when scene is null. False when the item or the action is missing.
  virtual bool RunInitAction(ScreenSelect&, KelFile* /*scene*/, const std::string& /*action*/) { return false; }
  // A video of one of the manager's screens has begun to finish: the manager
  // is marked dirty and, for a full-screen video, its fade request cleared.
  virtual void VideoFinishing(ScreenSelect&, bool /*embedded*/) {}
};

// The installed link, or one that answers "no game" to everything.
GameLink& TheGameLink();
// Installs the link (not owned); null goes back to "no game".
void SetGameLink(GameLink* link);

}  // namespace Engine
