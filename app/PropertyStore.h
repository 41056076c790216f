// The program's persistence format: a small binary file of named strings and
// named numbers in the per-user folder. It holds the settings, the player
// profiles with their saved games, and the state every screen, scene and
// mini-game writes. Loading fills two read maps; the Set calls fill two write
// lists that Save writes out. Loaded values are not written back: a writer
// builds a fresh store, sets every value and saves it.
//
// File layout, little-endian, no header and no gaps:
//   uint32 N, then N times: uint8 K, uint8 V, K key bytes, V value bytes
//   uint32 M, then M times: uint8 K, K key bytes, float32 value
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

class PropertyStore {
 public:
  // The longest key or value a record can hold.
  static constexpr size_t kMaxTextLength = 254;

  // With a name, loads that file at once.
  explicit PropertyStore(const char* fileName = nullptr);
  explicit PropertyStore(const std::string& fileName);
  ~PropertyStore();

  // The file of a name: the per-user folder + name, or the name itself
  // while no application exists (tools and tests).
  static std::string PathOf(const std::string& fileName);

  // Reads the per-user folder's file of that name into the read maps, after
  // emptying everything. False for a missing or empty file. A damaged file
  // keeps the records that are complete, with a log line. No name at all
  // answers false and changes nothing.
  bool Load(const std::string& fileName);
  // Replaces the file with the write lists, so that a crash or a full disk
  // during the save leaves the previous file whole. False, with a log line,
  // when the file could not be written.
  bool Save(const std::string& fileName) const;
  void Clear();

  // The loaded value, or "" / 0 when absent. The reference stays valid until
  // the store changes.
  const std::string& GetString(const std::string& key) const;
  float GetNumber(const std::string& key) const;

  // Absent and empty, false or 0 mean the same to every reader, so those are
  // not written at all. A key set twice is written twice; on loading, the
  // later record wins.
  void SetString(const std::string& key, const std::string& value);
  void SetBool(const std::string& key, bool value);
  void SetFloat(const std::string& key, float value);
  void SetInt(const std::string& key, int value);

  // The bytes Save writes.
  std::string Serialize() const;
  // Fills the read maps from bytes in the file format; false when the bytes
  // end inside a record (the complete records before it are kept).
  bool Parse(const std::string& bytes);

  const std::map<std::string, std::string>& Strings() const { return strings_; }
  const std::map<std::string, float>& Numbers() const { return numbers_; }

 private:
  std::map<std::string, std::string> strings_;
  std::map<std::string, float> numbers_;
  std::vector<std::pair<std::string, std::string>> stringWrites_;
  std::vector<std::pair<std::string, float>> numberWrites_;
};
