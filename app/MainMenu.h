// The title screen and the owner of the game in progress. It is the scene
// "MainMenu", whose script builds the visible menu and talks to the engine
// through script commands (OnScriptEvent), and the listener the Board hands
// every frame and input to. It keeps the player profiles (up to five files
// "%d.profile" in the per-user folder, with the marker "last.profile"), the
// current player's name and record, starts a game behind a fade and a loading
// bar, forwards frames and input to the Player while a game runs, saves the
// game into the profile and returns to the title when the Player asks. It
// also hosts the dialog stack: it updates the top dialog, draws them all and
// gives the top one the mouse. Owned by the Board; it owns the Player.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/CEventListener.h"
#include "app/ProfileRecord.h"
#include "scene/KelFile.h"

namespace Engine {

class GameApp;
class Graphics;
class Player;

class MainMenu : public CEventListener, public KelFile {
 public:
  // Only the profile files numbered below this are listed, used or written.
  static constexpr int kMaxProfiles = 5;

  explicit MainMenu(GameApp* application);
  ~MainMenu() override;

  // The title screen that exists, registered by its constructor before its
  // first "_enter" (so that the menu script's commands reach it while the
  // Board is still waiting for the constructor to return); null when none.
  static MainMenu* Instance();

  // Frame time in hundredths of a second.
  void Update(float frameTime) override;
  void Draw(Graphics& g) override;
  // Input goes to one receiver: the game's playing full-screen video, else
  // the top dialog (presses only while it is not closing), else the Player,
  // else the menu scene. Keys go to the Player only.
  void MouseMove(int x, int y) override;
  void KeyChar(int character) override;
  void KeyDown(int key) override;
  void KeyUp(int key) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseDrag(int x, int y) override;
  // The menu's commands (canplay, playgame, playgamece, restartgame,
  // savegame, deleteprofile, selectprofile, newprofile, difficulty), offered
  // first to the game's playing video and last to the Player.
  void OnScriptEvent(const char* command, const char* argument) override;

  // Lists the profiles 0 .. 4 and publishes them to the scripts; the current
  // record becomes a copy of the player's profile when it is listed. Answers
  // the player's 1-based position, -1 when not listed.
  int ScanProfiles();
  // The listed profile of that name (case ignored; a whole one before a
  // damaged one) becomes current and its file is handed to the running game's
  // LoadState, whose answer is returned; without a game, whether the file
  // loaded whole. A damaged profile hands over nothing: its game is not
  // restored. False when none has the name.
  bool LoadProfile(const std::string& profileName);
  // Writes the name, the current record and the running game's state into
  // the profile of that name (case ignored) or into the first free number
  // the menu lists; false when there is none, when the name is empty, while
  // the game is being loaded, or when the file could not be written.
  bool SaveProfile(const std::string& profileName, bool rescan);
  void SaveLastProfile(const std::string& profileName);
  // Replaces the name with the marker's "LASTPROFILE" when the marker loads.
  void ReadLastProfile(std::string& profileName);
  // Saves the running game into the current profile and writes the marker
  // (the command "savegame" and the application's shutdown).
  void SaveGame();
  void ResetCurrentProfile();
  void DrawLoading(Graphics& g);
  // The body of "newprofile": the typed name, cut to what a profile record
  // holds. A name with a zero byte in it is refused (false).
  bool NewProfile(const std::string& typedName);

  // Whether the game in progress has an inventory item in the player's hand
  // (the Board then shows the plain cursor).
  virtual bool PlayerHoldsItem() const;

  // Saving is held while the Player restores a saved game: an automatic save
  // in the middle of it would write a half-restored game over the profile.
  class SaveHold {
   public:
    explicit SaveHold(MainMenu* menu) : menu_(menu) {
      if (menu_) ++menu_->saveHolds_;
    }
    ~SaveHold() {
      if (menu_) --menu_->saveHolds_;
    }
    SaveHold(const SaveHold&) = delete;
    SaveHold& operator=(const SaveHold&) = delete;

   private:
    MainMenu* menu_;
  };

  KelFile* loadingScene = nullptr;  // the cached scene "loading"
  bool startRequest = false;
  bool ceFlag = false;   // the game is started as the variant ("playgamece")
  float startTimer = 0;  // seconds since the start request, 0 .. 1
  int loadingPercent = 0;
  std::string playerName;  // the current profile's name
  std::unique_ptr<Player> player;
  bool returnRequest = false;  // set by the game's QUIT
  float fadeIn = 1;            // the title's fade from black, 1 down to 0
  ProfileRecord currentProfile;
  std::vector<ProfileRecord> profiles;  // in scan order
  bool disableRate = false;             // read from "last.profile" and written back

 private:
  // The listed profile of a name (case ignored), one that loaded whole before
  // a damaged one; -1 when none has it.
  int FindProfile(const std::string& profileName) const;
  // The profile file of a name: the listed one (case ignored) that is not
  // damaged, else the first free listed number; empty when there is none.
  std::string ProfileFileFor(const std::string& profileName) const;
  // The game's full-screen video while it plays; it takes the input first.
  CEventListener* PlayingVideo() const;
  void SetLoadingBar(int percent);
  void RestoreLoadingBar();
  std::string DefaultPlayerName() const;

  int saveHolds_ = 0;
  // The loading bar's own frame width and position, taken when it is first
  // cropped (the loading scene is shared through the cache).
  KelObject* loadingBar_ = nullptr;
  int loadingBarFrameWidth_ = 0;
  float loadingBarX_ = 0;
};

}  // namespace Engine
