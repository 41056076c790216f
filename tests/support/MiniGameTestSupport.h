// A host for mini-games under test: it records what the mini-game asks of the
// story (actions run, flags, sounds, message bar and tips, cursor, pictures)
// and answers from tables the test fills in.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/FileLayer.h"
#include "framework/Image.h"
#include "minigames/MiniGameHost.h"
#include "scene/KelFile.h"
#include "scene/PuzzleFactory.h"

namespace EngineTest {

class RecordingHost : public Engine::MiniGameHost {
 public:
  bool RunInitAction(const std::string& actionName) override {
    const std::string name = Engine::ToUpper(actionName);
    if (missingActions.count(name)) return false;
    actions.push_back(name);
    return true;
  }
  bool IsFlagSet(const std::string& flag) override { return flags.count(flag) > 0; }
  void SetFlag(const std::string& flag) override { flags.insert(flag); }
  void ClearFlag(const std::string& flag) override { flags.erase(flag); }
  bool PlaySound(const std::string& name, float, float, bool stop, bool) override {
    if (!stop) sounds.push_back(name);
    return true;
  }
  std::string GetString(const std::string& key) override {
    auto found = strings.find(key);
    return found == strings.end() ? std::string() : found->second;
  }
  void SetBlackBarText(const std::string& text) override { blackBar = text; }
  void ShowTip(const std::string& key) override { tips.push_back(key); }
  int Difficulty() override { return difficulty; }
  void SetCursor(const std::string& name) override { cursor = name; }
  std::unique_ptr<Engine::Image> LoadPicture(const std::string& path) override {
    loads.push_back(path);
    if (!pictures.count(path)) return nullptr;
    auto image = std::make_unique<Engine::Image>();
    image->path = path;
    return image;
  }
  bool IsInputLocked() override { return inputLocked; }

  int Count(const std::vector<std::string>& list, const std::string& entry) const {
    return static_cast<int>(std::count(list.begin(), list.end(), entry));
  }

  // What the mini-game did.
  std::vector<std::string> actions;  // upper case, in order
  std::vector<std::string> sounds;
  std::vector<std::string> loads;
  std::vector<std::string> tips;  // string-table keys, in order
  std::string blackBar, cursor;
  // What the story answers.
  std::set<std::string> flags;
  std::set<std::string> missingActions;  // upper case
  std::map<std::string, std::string> strings;
  std::set<std::string> pictures;  // paths that exist
  bool inputLocked = false;
  int difficulty = 0;
};

// The mini-game made as PUZZLE makes it, under the factory's fixed seed, so
// that a test sees the start the story gets.
template <class Game>
std::unique_ptr<Game> MakeSeeded(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host) {
  std::unique_ptr<Engine::CEventListener> made = Engine::ConstructWithPuzzleSeed(
      [&]() -> std::unique_ptr<Engine::CEventListener> { return std::make_unique<Game>(board, std::move(host)); });
  return std::unique_ptr<Game>(static_cast<Game*>(made.release()));
}

// Every object the box-pushing puzzle looks up, as the scene names them.
inline std::vector<std::string> SokobanObjectNames() {
  std::vector<std::string> names = {"MAP_BLOCK", "MAP_STATUE_1", "MAP_STATUE_2", "MAP_CHEST", "ARROW_LEFT",
                                    "ARROW_UP",  "ARROW_RIGHT",  "ARROW_DOWN",   "FRONT",     "FRONT_1",
                                    "STATUE_1",  "CHEST",        "BLOCK",        "STATUE_2",  "OK"};
  for (int n = 1; n <= 4; ++n) {
    for (const char* format : {"MAP_BOX_%d", "MAP_PLACE_%d", "BOX_%d", "BOX_%d_FRAME", "PLACE_%d"})
      names.push_back(Engine::StrFormat(format, n));
  }
  for (int picture = 0; picture < 3; ++picture)
    for (int set = 0; set < 4; ++set) names.push_back(Engine::StrFormat("WALK%d_%d", picture, set));
  return names;
}

// The sixteen arcs of the arc-swap rings, "PIECE_<slot>_<ring>".
inline std::vector<std::string> ArcSwapObjectNames() {
  std::vector<std::string> names;
  for (int ring = 1; ring <= 2; ++ring)
    for (int slot = 1; slot <= 8; ++slot) names.push_back(Engine::StrFormat("PIECE_%d_%d", slot, ring));
  return names;
}

// Every object the bomb pad looks up, and its twelve keys.
inline std::vector<std::string> BombObjectNames() {
  std::vector<std::string> names = {"code",     "sm_digit_under", "timer", "digit_divider", "WELLDONE",
                                    "HAHAHAHA", "NEWSPAPER",      "enter", "reset"};
  for (int d = 0; d < 10; ++d) {
    names.push_back(Engine::StrFormat("sm_digit_%d", d));
    names.push_back(Engine::StrFormat("digit_%d", d));
    names.push_back(Engine::StrFormat("%d", d));
  }
  return names;
}

// The insect's twelve joints, its leaf and its body.
inline std::vector<std::string> BugObjectNames() {
  std::vector<std::string> names = {"LEAF", "BUG"};
  for (int segment = 1; segment <= 2; ++segment)
    for (int leg = 1; leg <= 6; ++leg) names.push_back(Engine::StrFormat("Leg_%d_%d", segment, leg));
  return names;
}

}  // namespace EngineTest
