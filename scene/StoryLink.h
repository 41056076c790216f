// The game link answered from the title screen, the game in progress and its
// screen manager: what the videos and the sound scheme ask of them (app/
// GameLink.h). The application installs one for the Board's main menu; tests
// install one for a main menu of their own.
#pragma once

#include "app/GameLink.h"

namespace Engine {

class MainMenu;
class Player;

class StoryLink : public GameLink {
 public:
  // The title screen the scripts see (the Board's), whenever asked.
  StoryLink() = default;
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
  MainMenu* Menu() const;
  Player* GamePlayer() const;

  MainMenu* mainMenu_ = nullptr;  // not owned
};

}  // namespace Engine
