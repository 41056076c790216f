// What a mini-game may ask of the game around it: the named actions of its
// screen's INIT item, the script flags, sounds, string-table texts, the
// message bar and its tips, the player's difficulty, the cursor, pictures and
// the input lock. Nothing else of the
// story is reachable from a mini-game, so each one can be played headless
// against a fake. The game's own host is PlayerMiniGameHost; a mini-game owns
// the host it was made with.
#pragma once

#include <memory>
#include <string>

namespace Engine {

class Image;

class MiniGameHost {
 public:
  virtual ~MiniGameHost() = default;

  // Runs the action of that name (case ignored) of the INIT item of the
  // board's screen, not quietly. False, with nothing run, when the screen,
  // its INIT item or the action does not exist.
  virtual bool RunInitAction(const std::string& actionName) = 0;
  virtual bool IsFlagSet(const std::string& flag) = 0;
  virtual void SetFlag(const std::string& flag) = 0;
  virtual void ClearFlag(const std::string& flag) = 0;
  // A random volume between the bounds; with stop, the sound stops instead.
  virtual bool PlaySound(const std::string& name, float lowest, float highest, bool stop, bool loop) = 0;
  virtual std::string GetString(const std::string& key) = 0;
  // The message bar's text; it stays until replaced.
  virtual void SetBlackBarText(const std::string& text) = 0;
  // The command TIP with that string-table key, run for the INIT item of the
  // board's screen: the message bar shows it.
  virtual void ShowTip(const std::string& key) = 0;
  // The difficulty of the current player's profile (0 without one), as the
  // screen manager reads it.
  virtual int Difficulty() = 0;
  // The cursor shape for the next frame, by object name of the cursors scene.
  virtual void SetCursor(const std::string& name) = 0;
  // A picture by path, owned by the caller and not cached; null when there is none.
  virtual std::unique_ptr<Image> LoadPicture(const std::string& path) = 0;
  // The screen manager's input lock (the scripts' "lock" and "unlock").
  virtual bool IsInputLocked() = 0;
};

}  // namespace Engine
