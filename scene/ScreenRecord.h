// One screen of the story (a location, a close-up or a mini-game board) and
// the table of all screens. Screens are addressed by their index in the
// table, -1 meaning none; indexes stay valid for the whole game, since
// screens are only ever appended.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/Player.h"

namespace Engine {
class CEventListener;
class KelFile;
}  // namespace Engine

struct ScreenRecord {
  // The record owns its scene and its mini-game, so it moves but does not copy.
  ScreenRecord(const std::string& screenName, const std::string& parentName);
  ~ScreenRecord();
  ScreenRecord(ScreenRecord&&) noexcept;
  ScreenRecord& operator=(ScreenRecord&&) noexcept;
  ScreenRecord(const ScreenRecord&) = delete;
  ScreenRecord& operator=(const ScreenRecord&) = delete;

  bool visited = false;  // working mark of the hint search
  bool teleport = true;
  std::string name;    // upper case; the screen's key
  std::string parent;  // upper case; empty for a full screen, else this is a close-up of it
  std::string hiddenObjectItem;
  bool inheritedByte = false;
  int inheritedInt = -1;
  bool fade = true;
  std::unique_ptr<Engine::KelFile> scene;
  std::unique_ptr<Engine::CEventListener> puzzle;
  bool hiddenObjectScene = false;
  bool allFound = false;
  int memory = 0;
  int age = 0;
  Engine::Player::ItemList items;
  std::vector<int> hiddenObjects;
  bool itemScreen = false;

  bool IsCloseUp() const { return !parent.empty(); }
};

// The screen list. Records are held by pointer so that a record (and the
// items in it) keeps its address while screens are added.
class ScreenTable {
 public:
  // Index of the first record named exactly so (callers upper-case); -1 when none.
  int IndexOfName(const std::string& screenName) const;
  // Index of the first record whose scene is that scene; -1 when none.
  int IndexOfScene(const Engine::KelFile* scene) const;

  ScreenRecord& Append(std::unique_ptr<ScreenRecord> record);
  int Count() const { return static_cast<int>(records_.size()); }
  bool Empty() const { return records_.empty(); }
  // Null for an index outside the table.
  ScreenRecord* At(int index) const;

 private:
  std::vector<std::unique_ptr<ScreenRecord>> records_;
};
