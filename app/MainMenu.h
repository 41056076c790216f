// The title screen and owner of the game in progress. Minimal form until the
// main menu lands: the Board creates it and hands it frames and input; it
// shows nothing, and no game runs under it.
#pragma once

#include <string>

#include "app/CEventListener.h"

namespace Engine {

class GameApp;

class MainMenu : public CEventListener {
 public:
  explicit MainMenu(GameApp* application) : CEventListener(kMainMenu, nullptr), app(application) {}
  ~MainMenu() override = default;

  void SaveGame() {}
  // Whether the player of the game in progress holds an inventory item.
  virtual bool PlayerHoldsItem() const { return false; }

  GameApp* app;
  std::string playerName;  // the current profile's name
};

}  // namespace Engine
