/*
 * Carries a mini-game's requests to the running game. Flags and tips go through the Player as
 * script commands, and named actions are looked up in the INIT item of the board's own screen.
 * Sounds, texts, the cursor and pictures go to the application instead. Each method tests the
 * links it needs at every call, so a missing one gives false, zero, an empty result or no effect.
 */
#include "minigames/PlayerMiniGameHost.h"

#include <vector>

#include "app/Board.h"
#include "app/GameApp.h"
#include "app/MainMenu.h"
#include "framework/Image.h"
#include "scene/Player.h"
#include "scene/ScreenRecord.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {
// Command codes of the flag words.
constexpr int kIfSet = 18;
constexpr int kSet = 21;
constexpr int kClear = 22;
constexpr int kTip = 27;
}  // namespace

// A record returned here also proves that game_ is set, which RunInitAction relies on when it uses
// game_ without a test.
ScreenRecord* PlayerMiniGameHost::BoardRecord() const {
  if (!game_ || !game_->mScreenSelect) return nullptr;
  ScreenTable& screens = game_->mScreenSelect->screens;
  if (ScreenRecord* own = screens.At(screens.IndexOfScene(board_))) return own;
  return game_->mScreenSelect->CurrentRecord();
}

// Without a Player or its application link this falls back to the global game, so sounds, texts,
// the cursor and pictures do not depend on game_.
GameApp* PlayerMiniGameHost::Application() const {
  if (game_ && game_->mApp) return game_->mApp;
  return TheGame();
}

// True means the action was found and its commands were handed over, not that each command
// succeeded.
bool PlayerMiniGameHost::RunInitAction(const std::string& actionName) {
  ScreenRecord* record = BoardRecord();
  if (!record) return false;
  Player::Item* init = game_->FindItem("INIT", record);
  if (!init) return false;
  const int index = init->FindActionByName(actionName);
  if (index < 0) return false;
  // A copy: the commands may change the item's actions while they run.
  const std::vector<ScriptCommand> commands = init->actions[static_cast<size_t>(index)].commands;
  game_->RunCommandList(commands, init, false);
  return true;
}

// The condition command's own result is the answer; without a Player the flag reads as not set.
bool PlayerMiniGameHost::IsFlagSet(const std::string& flag) {
  return game_ && game_->RunCommand(kIfSet, flag, nullptr, nullptr, nullptr, false);
}

void PlayerMiniGameHost::SetFlag(const std::string& flag) {
  if (game_) game_->RunCommand(kSet, flag, nullptr, nullptr, nullptr, false);
}

void PlayerMiniGameHost::ClearFlag(const std::string& flag) {
  if (game_) game_->RunCommand(kClear, flag, nullptr, nullptr, nullptr, false);
}

bool PlayerMiniGameHost::PlaySound(const std::string& name, float lowest, float highest, bool stop, bool loop) {
  GameApp* application = Application();
  return application && application->PlaySound(name, lowest, highest, stop, loop);
}

std::string PlayerMiniGameHost::GetString(const std::string& key) {
  GameApp* application = Application();
  return application ? application->GetString(key) : std::string();
}

void PlayerMiniGameHost::SetBlackBarText(const std::string& text) {
  if (game_ && game_->mScreenSelect) game_->mScreenSelect->SetBlackBarText(text);
}

// The tip command still runs when no record or INIT item is found, with a null item.
void PlayerMiniGameHost::ShowTip(const std::string& key) {
  if (!game_) return;
  // The INIT item has no CLICK action, so the tip shows at every difficulty.
  ScreenRecord* record = BoardRecord();
  Player::Item* init = record ? game_->FindItem("INIT", record) : nullptr;
  game_->RunCommand(kTip, key, nullptr, nullptr, init, false);
}

// Read from the profile at each call, so a change of profile shows at once.
int PlayerMiniGameHost::Difficulty() {
  return game_ && game_->mMainMenu ? game_->mMainMenu->currentProfile.mDifficulty : 0;
}

void PlayerMiniGameHost::SetCursor(const std::string& name) {
  GameApp* application = Application();
  if (application && application->board) application->board->SetCursor(name);
}

std::unique_ptr<Image> PlayerMiniGameHost::LoadPicture(const std::string& path) {
  // The plain lookup, not the application's cache: the caller deletes it.
  AppBase* application = Application();
  // The unique_ptr takes over the raw pointer; a null one becomes an empty result, which
  // HintPicture remembers as missing.
  return std::unique_ptr<Image>(application ? application->GetImage(path) : nullptr);
}

// A missing Player or screen selector counts as unlocked.
bool PlayerMiniGameHost::IsInputLocked() { return game_ && game_->mScreenSelect && game_->mScreenSelect->inputLocked; }

}  // namespace Engine
