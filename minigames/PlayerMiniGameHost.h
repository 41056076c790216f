// The game's host of a mini-game: the Player that runs the story, and the
// board the mini-game plays on, which tells which screen's INIT item holds
// its actions. The factory makes one for every mini-game; the Player outlives
// every mini-game (its screen records go first), so the link stays valid.
#pragma once

#include "minigames/MiniGameHost.h"

struct ScreenRecord;

namespace Engine {

class GameApp;
class KelFile;
class Player;

class PlayerMiniGameHost : public MiniGameHost {
 public:
  // Either may be null: the host then does nothing and answers false or "".
  PlayerMiniGameHost(Player* game, KelFile* board) : game_(game), board_(board) {}

  bool RunInitAction(const std::string& actionName) override;
  bool IsFlagSet(const std::string& flag) override;
  void SetFlag(const std::string& flag) override;
  void ClearFlag(const std::string& flag) override;
  bool PlaySound(const std::string& name, float lowest, float highest, bool stop, bool loop) override;
  std::string GetString(const std::string& key) override;
  void SetBlackBarText(const std::string& text) override;
  void ShowTip(const std::string& key) override;
  int Difficulty() override;
  void SetCursor(const std::string& name) override;
  std::unique_ptr<Image> LoadPicture(const std::string& path) override;
  bool IsInputLocked() override;

 private:
  // The record whose scene is the board, else the current screen's.
  ScreenRecord* BoardRecord() const;
  GameApp* Application() const;

  Player* game_;
  KelFile* board_;
};

}  // namespace Engine
