/*
 * Answers questions about the game by walking one chain of pointers afresh on each call: main
 * menu, player, then the video or the screen manager, and from there the current record's scene. A
 * missing link ends the walk with null or false. The functions that are handed a screen manager
 * use that one and its player instead of the chain.
 */
#include "scene/StoryLink.h"

#include "app/Intro.h"
#include "app/MainMenu.h"
#include "app/ScriptFunctions.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenRecord.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {

Player::Item* InitItemOf(ScreenSelect& screens, KelFile& scene) {
  // Without the record check, a scene on no screen would be looked up with a null record, which is
  // how RunInitAction asks when it has no scene.
  ScreenRecord* record = screens.screens.At(screens.screens.IndexOfScene(&scene));
  return record && screens.player ? screens.player->FindItem("INIT", record) : nullptr;
}

}  // namespace

MainMenu* StoryLink::Menu() const { return mainMenu_ ? mainMenu_ : ScriptMainMenu(); }

Player* StoryLink::GamePlayer() const {
  MainMenu* menu = Menu();
  return menu ? menu->player.get() : nullptr;
}

// Without a menu this is false, and so is GameInProgress, so the two are not opposites.
bool StoryLink::OnTitleScreen() {
  MainMenu* menu = Menu();
  return menu && !menu->player;
}

bool StoryLink::GameInProgress() { return GamePlayer() != nullptr; }

Intro* StoryLink::PlayerVideo() {
  Player* player = GamePlayer();
  return player ? player->mIntro.get() : nullptr;
}

ScreenSelect* StoryLink::GameScreens() {
  Player* player = GamePlayer();
  return player ? player->mScreenSelect.get() : nullptr;
}

KelFile* StoryLink::CurrentScene() {
  ScreenSelect* screens = GameScreens();
  ScreenRecord* current = screens ? screens->CurrentRecord() : nullptr;
  return current ? current->scene.get() : nullptr;
}

bool StoryLink::IsScreenScene(ScreenSelect& screens, KelFile& scene) {
  return screens.screens.IndexOfScene(&scene) != -1;
}

bool StoryLink::HasInitItem(ScreenSelect& screens, KelFile& scene) { return InitItemOf(screens, scene) != nullptr; }

bool StoryLink::RunInitAction(ScreenSelect& screens, KelFile* scene, const std::string& action) {
  if (!screens.player) return false;
  Player::Item* item = scene ? InitItemOf(screens, *scene) : screens.player->FindItem("INIT", nullptr);
  if (!item) return false;
  const int index = item->FindActionByName(action);
  if (index < 0) return false;
  // The true that follows means that the action was found and its commands handed over; it says
  // nothing of their outcome.
  screens.player->RunCommandList(item->actions[static_cast<size_t>(index)].commands, item, false);
  return true;
}

void StoryLink::VideoFinishing(ScreenSelect& screens, bool embedded) {
  screens.dirty = true;
  if (!embedded) screens.fadeRequested = false;
}

}  // namespace Engine
