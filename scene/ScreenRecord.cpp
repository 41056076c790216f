/*
 * Keeps the screens in the order they were appended and finds them by a linear search on name or
 * scene, the first match winning. Failed searches give -1, which At turns into null, so results
 * can be passed on unchecked.
 */
#include "scene/ScreenRecord.h"

#include "app/CEventListener.h"
#include "scene/KelFile.h"

ScreenRecord::ScreenRecord(const std::string& screenName, const std::string& parentName)
    : name(screenName), parent(parentName) {}

// The mini-game may look at its board while it goes, so it goes first.
ScreenRecord::~ScreenRecord() {
  puzzle.reset();
  scene.reset();
}

// Defaulted here because the header only forward-declares the scene and mini-game classes, which
// the owning pointers need complete.
ScreenRecord::ScreenRecord(ScreenRecord&&) noexcept = default;
ScreenRecord& ScreenRecord::operator=(ScreenRecord&&) noexcept = default;

int ScreenTable::IndexOfName(const std::string& screenName) const {
  for (size_t i = 0; i < records_.size(); ++i)
    if (records_[i]->name == screenName) return static_cast<int>(i);
  return -1;
}

int ScreenTable::IndexOfScene(const Engine::KelFile* scene) const {
  for (size_t i = 0; i < records_.size(); ++i)
    if (records_[i]->scene.get() == scene) return static_cast<int>(i);
  return -1;
}

ScreenRecord& ScreenTable::Append(std::unique_ptr<ScreenRecord> record) {
  records_.push_back(std::move(record));
  return *records_.back();
}

ScreenRecord* ScreenTable::At(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return records_[static_cast<size_t>(index)].get();
}
