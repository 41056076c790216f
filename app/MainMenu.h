// The title screen and owner of the game in progress. Minimal form until the
// main menu lands: the profile values, the requests the Player uses, and what
// the Board asks of it (it draws nothing and takes no input yet).
#pragma once

#include <memory>
#include <string>

#include "app/CEventListener.h"

namespace Engine {

class GameApp;
class Player;

// One player's progress values.
struct ProfileRecord {
  std::string playerName;
  float fGlobalTime = 0;  // seconds played
  int mDifficulty = 0;
  bool bRestart = false;  // the game was played to its end
};

class MainMenu : public CEventListener {
 public:
  explicit MainMenu(GameApp* application);
  ~MainMenu() override;

  bool SaveProfile(const std::string& profileName, bool rescan);
  void SaveGame();
  // Whether the player of the game in progress holds an inventory item.
  virtual bool PlayerHoldsItem() const;

  GameApp* app;
  std::unique_ptr<Player> player;
  bool returnRequest = false;
  std::string playerName;  // the current profile's name
  ProfileRecord currentProfile;
};

}  // namespace Engine
