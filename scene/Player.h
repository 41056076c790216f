// The game in progress. The title screen creates one when a game starts and
// deletes it when the game returns to the menu; it owns the screen manager
// (and through it every screen and scene record), the playing video, the
// story's global items with the inventory behind them, the script flags and
// the commands waiting for a delay. It loads the story data and runs the
// story's command scripts.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/CEventListener.h"
#include "scene/ScriptCommand.h"

struct ScreenRecord;

namespace Engine {

struct ActionList;
class GameApp;
class Intro;
class KelFile;
class KelObject;
class MainMenu;
class ScreenSelect;

class Player : public CEventListener {
 public:
  // What happens on an event of an item: CLICK, APPLY or a free name.
  struct Action {
    int code = 0;  // command code of the name, 0 for a free name
    std::string name;
    std::string targetName;
    KelObject* targetObject = nullptr;  // not owned
    std::vector<ScriptCommand> commands;
  };

  // Something the player can interact with: a scene object, an inventory
  // thing, or the screen itself ("INIT"). The object pointers are links into
  // scenes, so a copy shares them.
  struct Item {
    bool plus = false;         // the held item's close-up has something to do
    bool variantCopy = false;  // the Player's game variant when the item entered the inventory
    int zoomScreen = -1;       // a global item's own close-up screen
    KelObject* sceneObject = nullptr;
    KelObject* heldObject = nullptr;
    KelObject* targetObject = nullptr;
    std::string name;
    std::vector<ScriptCommand> commands;  // run once, quietly, when the items are bound
    std::vector<Action> actions;
    int count = -1;  // -1 not in the inventory; below maximum held; equal to maximum used up
    bool mouseInside = false;
    int hotspotX = 0, hotspotY = 0;
    int maximum = 1;
    int group = 0;
    int alias = 0;  // not 0: never copied into the inventory
    float iconX = 0, iconY = 0;
    float iconTargetX = 0, iconTargetY = 0;
    bool tip = false;  // the first CLICK action shows a tip
    float applyTimer = 0;
    bool backNavigation = false;
    bool top = false;
    int ownerScreen = -1;  // -1 for a global item
    KelObject* cursorShape = nullptr;
    bool firstPickUp = true;

    bool IsHeld() const { return count >= 0 && count < maximum; }
    // First action whose name equals the name ignoring case; -1 when none.
    int FindActionByName(const std::string& actionName) const;
    // First action of the code whose name, unless empty, equals the name
    // exactly; -1 when none.
    int FindAction(int actionCode, const std::string& actionName) const;
    // First APPLY action bound to the object, else the first APPLY action
    // when the item's own target is the object; -1 when none.
    int FindApplyAction(const KelObject* object) const;
  };

  // Entries are only ever appended while a game runs, and a deque keeps the
  // address of every entry: a command list that belongs to an item can append
  // (ADD) while it runs, and the held item points into a list.
  using ItemList = std::deque<Item>;

  struct TimedCommand {
    ScriptCommand command;
    float timeLeft = 0;  // seconds
    int itemIndex = -1;
    int screenIndex = -1;
    bool ran = false;  // swept only once it has run
  };

  Player(GameApp* application, MainMenu* mainMenu);
  ~Player() override;

  void Update(float dt) override;
  void Draw(Graphics& g) override;
  void MouseMove(int x, int y) override;
  void KeyChar(int character) override;
  void KeyDown(int key) override;
  void KeyUp(int key) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseDrag(int x, int y) override;
  void OnScriptEvent(const char* eventName, const char* argument) override;
  // The saved game (scene/PlayerState.cpp). LoadState answers false for a
  // store that holds no game in progress.
  bool SaveState(PropertyStore& store) override;
  bool LoadState(PropertyStore& store) override;

  // Story data.
  void StartGame(bool loadEverythingNow, bool variant);
  int LoadNextScript();
  bool LoadItems(const std::string& itemsName, int screenIndex);
  void BindItems(int screenIndex);
  static bool ParseScript(const char* text, std::vector<ScriptCommand>& commands);
  void BindCommandTargets(std::vector<ScriptCommand>& commands, int screenIndex);

  // Finders; a null record means the global items.
  Item* FindItem(const std::string& itemName, ScreenRecord* record);
  int FindItemIndex(const std::string& itemName, const ItemList* items) const;
  int IndexOfItem(const Item* item, ScreenRecord* record);
  // The list that holds the items of a screen (-1: the global items); null
  // for a screen that does not exist.
  ItemList* ItemsOfScreen(int screenIndex);

  // Commands. Code 0 hands its text to the scripts or the string table: only
  // the game's own story data reaches it, never text read from a profile.
  static int CommandCode(const std::string& word);
  bool RunCommand(int code, const std::string& argument, KelObject* self, KelObject* target, Item* item, bool quiet);
  bool RunCommandList(const std::vector<ScriptCommand>& commands, Item* item, bool quiet);
  static float ParseTimeValue(const std::string& text);

  // Found items into the inventory.
  void CollectFoundItems();
  bool AddToInventory(const std::string& itemName);

  // The playing video when it is drawn over the whole screen; null otherwise.
  Intro* FullScreenVideo() const;

  std::string mDataFolder = "scripts";
  float fHint = 1.0f;
  std::unique_ptr<ScreenSelect> mScreenSelect;
  std::unique_ptr<Intro> mIntro;
  bool bNavigating = false;
  int mUsedHints = 0;
  int mUsedSkips = 0;
  bool bSparkles = true;
  float fShowHelp = 1.0f;
  int mFlyFromX = 0, mFlyFromY = 0;
  std::vector<std::string> mScriptNames;
  int mNextScript = 0;
  int mAlias = 0;
  ItemList mItems;
  // The section of a command list run by the script function console, kept
  // while it is the held item (CURSOR holds the section it runs in).
  std::unique_ptr<Item> mConsoleSection;
  std::vector<std::string> mSpawnLater;
  std::vector<std::string> SF;
  std::vector<TimedCommand> mTimedCommands;
  GameApp* mApp;
  MainMenu* mMainMenu;
  bool bCEGame = false;

 private:
  bool RunObjectCommand(int code, const std::string& argument, KelObject* self, KelObject* target, Item* item,
                        bool quiet, bool& handled);
  bool RunItemCommand(int code, const std::string& argument, KelObject* self, KelObject* target, Item* item, bool quiet,
                      bool& handled);
  bool RunScreenCommand(int code, const std::string& argument, KelObject* self, KelObject* target, Item* item,
                        bool quiet, bool& handled);
  void CreateObjectVideo(KelObject& object);
  void RunAnimationCommand(int code, const std::string& argument, KelObject* self, KelObject* target, Item* item);
  void RunScriptWord(const std::string& argument, KelObject* self);
  void RunAction(const std::string& argument, Item* item, bool quiet);
  void RunHint(const std::string& argument, KelObject* target);
  void RunCursor(const std::string& argument, KelObject* target, Item* item);
  void RunNav(const std::string& argument, Item* item, bool quiet);
  void RunFx(const std::string& argument, KelObject* self, Item* item);
  void RunCmd(const std::string& argument, KelObject* self, Item* item);
  void RunPuzzle(const std::string& argument, Item* item);
  void RunInitAction(const std::string& actionName, bool quiet);
  void ItemFromActions(const std::string& itemName, const ActionList& actions, int screenIndex, ItemList& into);
  void RetireVideo();

  KelFile* OwnerScene(const Item* item) const;
  ScreenRecord* OwnerRecord(const Item* item) const;
  ScreenRecord* CurrentRecord() const;
  KelFile* CursorScene() const;

  // Videos replaced while one of their own operations may still be running
  // (a video's finish actions can start the next video); deleted at the
  // start of the next update.
  std::vector<std::unique_ptr<Intro>> retiredVideos_;
  int listDepth_ = 0;
};

}  // namespace Engine
