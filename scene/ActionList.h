// Named actions of a scene or an object, as the scene description gives them.
#pragma once

#include <string>
#include <vector>

namespace Engine {

struct ActionEntry {
  std::string name;  // lower-cased
  std::string secondName;
  std::string script;
  std::string scriptCopy;
  std::string target;
  int value = 0;
};

struct ActionList {
  std::string text;
  std::vector<ActionEntry> entries;

  // The first entry whose name equals the name exactly, or null.
  const ActionEntry* Find(const std::string& name) const {
    for (const ActionEntry& e : entries)
      if (e.name == name) return &e;
    return nullptr;
  }
  ActionEntry* Find(const std::string& name) {
    return const_cast<ActionEntry*>(static_cast<const ActionList*>(this)->Find(name));
  }
};

}  // namespace Engine
