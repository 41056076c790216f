// The game link answered from the title screen, the game in progress and its
// screen manager: what the videos and the sound scheme ask of them (app/
// GameLink.h). Whoever owns the main menu installs one for as long as the
// main menu lives (SetGameLink) and removes it before the menu goes.
#pragma once

#include "app/GameLink.h"

namespace Engine {

class MainMenu;
class Player;

class StoryLink : public GameLink {
 public:
  explicit StoryLink(MainMenu* mainMenu) : mainMenu_(mainMenu) {}

  bool OnTitleScreen() override;
  bool GameInProgress() override;
  Intro* PlayerVideo() override;
  ScreenSelect* GameScreens() override;
  KelFile* CurrentScene() override;
  bool IsScreenScene(ScreenSelect& screens, KelFile& scene) override;
  bool HasInitItem(ScreenSelect& screens, KelFile& scene) override;
  bool RunInitAction(ScreenSelect& screens, KelFile* scene, const std::string& action) override;
  void VideoFinishing(ScreenSelect& screens, bool embedded) override;

 private:
  Player* GamePlayer() const;

  MainMenu* mainMenu_;  // not owned
};

}  // namespace Engine
