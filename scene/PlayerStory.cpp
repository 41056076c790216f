// The story data: the story list, the items of every screen and the global
// items, the parsing of command scripts and the binding of names to objects.
#include "app/GameApp.h"
#include "framework/FileLayer.h"
#include "framework/Log.h"
#include "framework/Xml.h"
#include "scene/KelFile.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {
// The root element of a story file, or null after a warning that says why.
const TiXmlElement* LoadStoryFile(XmlDocument& document, const std::string& path, const char* rootName) {
  const std::string shown = NormalizeDataPath(path);
  if (!document.LoadFile(path)) {
    if (document.ErrorId() == TiXmlBase::TIXML_ERROR_OPENING_FILE || !document.Error())
      LogWarning("%s cannot be read", shown.c_str());
    else
      LogWarning("%s does not parse: %s (line %d)", shown.c_str(), document.ErrorDesc(), document.ErrorRow());
    return nullptr;
  }
  // The element belongs to the document, so callers keep the document alive while they walk the
  // tree.
  const TiXmlElement* root = document.FirstChildElement(rootName);
  if (!root) LogWarning("%s has no root element \"%s\"", shown.c_str(), rootName);
  return root;
}
}  // namespace

// Drops the old game's screens, builds an empty screen table and reads the story list. The screens
// themselves load one per LoadNextScript call, so the work can be spread out, or all at once when
// loadEverythingNow is set.
void Player::StartGame(bool loadEverythingNow, bool variant) {
  if (mApp && mApp->GetString("CEBUILD") == "TRUE")
    RunCommand(21, "CEBUILD", nullptr, nullptr, nullptr, false);
  else
    RunCommand(22, "CEBUILD", nullptr, nullptr, nullptr, false);
  bCEGame = variant;
  mDataFolder = "scripts";
  // Waiting commands may point at objects of the old screens, so they go before those screens are
  // destroyed.
  mTimedCommands.clear();
  fHint = 1.0f;

  // The explicit reset destroys the old screens first; the assignment alone would build the new
  // ScreenSelect while the old one is still alive.
  mScreenSelect.reset();
  mItems.clear();
  mScreenSelect = std::make_unique<ScreenSelect>(mApp, this);
  if (mApp) mScreenSelect->inventoryScene = mApp->GetScene("items");

  mDataFolder = "xml";
  const std::string storyList = "data/" + mDataFolder + "/res.xml";
  XmlDocument document;
  if (const TiXmlElement* root = LoadStoryFile(document, storyList, "scripts")) {
    mScriptNames.clear();
    mNextScript = 0;
    for (const TiXmlElement* e = root->FirstChildElement("script"); e; e = e->NextSiblingElement("script")) {
      std::string scriptName = XmlAttribute(e, "name");
      if (EqualsIgnoreCase(scriptName, "main") != 0) mScriptNames.push_back(scriptName);
    }
  }

  if (loadEverythingNow)
    while (LoadNextScript() < 100) {
    }
}

// Loads one screen per call and returns the percentage done: 33, 66, 100 for three names. The
// division rounds down, so 100 comes only with the last name, which ends StartGame's loop. With no
// names or no ScreenSelect it returns 100 at once and "main" is not loaded.
int Player::LoadNextScript() {
  if (mScriptNames.empty() || !mScreenSelect) return 100;
  const int count = static_cast<int>(mScriptNames.size());
  if (mNextScript < count) {
    const std::string screenName = mScriptNames[static_cast<size_t>(mNextScript)];
    if (mScreenSelect->AddScreen(screenName, ""))
      LoadItems(screenName, mScreenSelect->screens.Count() - 1);
    else
      LogWarning("story screen %s: its scene does not load; the screen is left out", screenName.c_str());
    // Counted for a failed screen too; otherwise the same name would be tried again forever.
    ++mNextScript;
    if (mNextScript == count) {
      // The global items come last because their close-ups are looked up in the finished table:
      // item "lens" gets the index of "LENS_ZOOM", or -1 when no screen has that name.
      LoadItems("main", -1);
      for (Item& item : mItems) item.zoomScreen = mScreenSelect->screens.IndexOfName(ToUpper(item.name + "_zoom"));
    }
  }
  return mNextScript * 100 / count;
}

// The list's own text becomes the item's commands and each entry one action. Pointers to the
// scene's objects are left for BindItems.
void Player::ItemFromActions(const std::string& itemName, const ActionList& actions, int screenIndex, ItemList& into) {
  Item item;
  item.name = itemName;
  item.ownerScreen = screenIndex;
  ParseScript(actions.text.c_str(), item.commands);
  for (const ActionEntry& entry : actions.entries) {
    // Names with '_' are the scene's script events, not story actions.
    if (!entry.name.empty() && entry.name[0] == '_') continue;
    Action action;
    action.code = CommandCode(entry.name);
    action.name = entry.name;
    action.targetName = entry.target;
    ParseScript(entry.script.c_str(), action.commands);
    item.actions.push_back(std::move(action));
  }
  if (item.name == "nav_back") {
    item.backNavigation = true;
    if (KelFile* cursors = CursorScene()) item.cursorShape = cursors->FindObject("DOWN");
  }
  into.push_back(std::move(item));
}

// Fills the list of one screen, or the global list for -1. For a screen with a loaded scene the
// scene's actions are the only source and the items file is not opened. The global list takes its
// items from the inventory scene and then only INIT from the file. Without a loaded scene the file
// gives everything. False means that there is no list or that the file did not load.
bool Player::LoadItems(const std::string& itemsName, int screenIndex) {
  ItemList* items = ItemsOfScreen(screenIndex);
  if (!items) return false;
  KelFile* source = nullptr;
  if (screenIndex != -1)
    source = mScreenSelect->screens.At(screenIndex)->scene.get();
  else if (mScreenSelect)
    source = mScreenSelect->inventoryScene;
  if (source && !source->loaded) source = nullptr;

  if (source) {
    if (source->sceneActions) ItemFromActions("INIT", *source->sceneActions, screenIndex, *items);
    for (const std::unique_ptr<KelObject>& object : source->objects) {
      if (object->actions) {
        ItemFromActions(object->name, *object->actions, screenIndex, *items);
      } else if (screenIndex == -1 && !(object->name.size() > 0 && object->name[0] == '_')) {
        // An inventory object without actions still gets a global item, with just its name; on a
        // screen such an object gets none.
        Item plain;
        plain.name = object->name;
        items->push_back(std::move(plain));
      }
    }
    if (screenIndex != -1) {
      BindItems(screenIndex);
      return true;
    }
  }

  const std::string path = "data/" + mDataFolder + "/" + itemsName + ".xml";
  XmlDocument document;
  const TiXmlElement* root = LoadStoryFile(document, path, "items");
  if (!root) return false;
  for (const TiXmlElement* e = root->FirstChildElement("item"); e; e = e->NextSiblingElement("item")) {
    Item item;
    item.name = XmlAttribute(e, "name");
    if (item.name == "NAV_BACK") item.backNavigation = true;
    // A scene description gives the items; its items file adds only the screen itself.
    if (source && item.name != "INIT") continue;
    item.ownerScreen = screenIndex;
    ParseScript(XmlAttribute(e, "script").c_str(), item.commands);
    for (const TiXmlElement* a = e->FirstChildElement("action"); a; a = a->NextSiblingElement("action")) {
      Action action;
      action.name = XmlAttribute(a, "name");
      action.code = CommandCode(action.name);
      action.targetName = XmlAttribute(a, "target");
      ParseScript(XmlAttribute(a, "script").c_str(), action.commands);
      item.actions.push_back(std::move(action));
    }
    items->push_back(std::move(item));
  }
  BindItems(screenIndex);
  return true;
}

// The second half of loading. The pointers of the whole list are set before the first script runs,
// since a script may act on items further down.
void Player::BindItems(int screenIndex) {
  if (!mScreenSelect) return;
  ItemList* items = ItemsOfScreen(screenIndex);
  if (!items) return;
  KelFile* scene = screenIndex != -1 ? mScreenSelect->screens.At(screenIndex)->scene.get() : nullptr;
  if (screenIndex != -1)
    for (Item& item : *items) item.sceneObject = scene ? scene->FindObject(item.name) : nullptr;

  for (Item& item : *items) {
    BindCommandTargets(item.commands, screenIndex);
    for (Action& action : item.actions) {
      BindCommandTargets(action.commands, screenIndex);
      if (screenIndex != -1 && !action.targetName.empty())
        action.targetObject = scene ? scene->FindObject(action.targetName) : nullptr;
    }
    // One command 27 anywhere in that action is enough to set the tip flag.
    int click = item.FindAction(7, "");
    if (click >= 0)
      for (const ScriptCommand& command : item.actions[static_cast<size_t>(click)].commands)
        if (command.code == 27) item.tip = true;
  }

  // The items' own scripts set up the screen's first state. They may append
  // to the list (inventory copies); those are not set up again.
  const size_t count = items->size();
  for (size_t i = 0; i < count; ++i) {
    Item& item = (*items)[i];
    RunCommandList(item.commands, &item, true);
  }
}

void Player::BindCommandTargets(std::vector<ScriptCommand>& commands, int screenIndex) {
  if (commands.empty() || screenIndex == -1 || !mScreenSelect) return;
  ScreenRecord* record = mScreenSelect->screens.At(screenIndex);
  KelFile* scene = record ? record->scene.get() : nullptr;
  // Cleared first, so that a command skipped below ends up with null and not with an earlier
  // pointer.
  for (ScriptCommand& command : commands) command.target = nullptr;
  for (ScriptCommand& command : commands) {
    if (command.argument.empty() || !scene) continue;
    // Works on a copy: "old-key" looks for the object "old_key", while the command keeps its
    // argument as written.
    std::string objectName = command.argument;
    for (char& c : objectName)
      if (c == ' ' || c == '-') c = '_';
    command.target = scene->FindObject(objectName);
  }
}

// Replaces the commands with those of the text: words parted by spaces or semicolons, each a name
// with an optional "=argument", and a leading '#' that sets the stop mark. Null text returns false
// and leaves the list as it was; empty text gives an empty list and true.
bool Player::ParseScript(const char* text, std::vector<ScriptCommand>& commands) {
  if (!text) return false;
  commands.clear();
  const std::string script(text);
  size_t position = 0;
  while (position < script.size()) {
    // Runs of separators are skipped here, so a word has at least one character and word[0]
    // exists.
    if (script[position] == ' ' || script[position] == ';') {
      ++position;
      continue;
    }
    size_t end = script.find_first_of(" ;", position);
    if (end == std::string::npos) end = script.size();
    std::string word = script.substr(position, end - position);
    position = end;

    ScriptCommand command;
    if (word[0] == '#') {
      command.stop = true;
      word.erase(0, 1);
    }
    // Only the first '=' splits: "a=b=c" is the name "a" with the argument "b=c".
    size_t equals = word.find('=');
    std::string commandWord = word.substr(0, equals);
    command.code = CommandCode(commandWord);
    // Code 0 marks a word that is no command: "foo" gets the argument "foo=(null)", and "foo=3"
    // keeps "foo=3".
    if (command.code != 0)
      command.argument = equals == std::string::npos ? std::string() : word.substr(equals + 1);
    else
      // The whole word goes to the scripts; a missing argument reads "(null)",
      // as the story data has always had it.
      command.argument = commandWord + "=" + (equals == std::string::npos ? "(null)" : word.substr(equals + 1));
    commands.push_back(std::move(command));
  }
  return true;
}

}  // namespace Engine
