// Stand-in bodies until the main menu lands.
#include "app/MainMenu.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"

namespace Engine {

MainMenu::MainMenu(GameApp* application) : CEventListener(kMainMenu, nullptr), app(application) {}
MainMenu::~MainMenu() = default;
bool MainMenu::SaveProfile(const std::string&, bool) { return false; }
void MainMenu::SaveGame() {}

// No game or no mScreenSelect counts as an empty hand; the tests run left to right, so heldItem is
// never read through a null pointer.
bool MainMenu::PlayerHoldsItem() const {
  return player && player->mScreenSelect && player->mScreenSelect->heldItem != nullptr;
}

}  // namespace Engine
