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
//
// A store may carry a check of its own bytes (the player profiles do): the
// first string record, under kCheckKey, holds the CRC-32 of the whole file
// taken with its own 8 hex digits as '0's. Readers that do not know it see one
// more string; Load uses it to tell a file that changed since it was written.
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
  // The key of the check record; it never shows among the loaded strings.
  static constexpr const char* kCheckKey = "CHECKSUM";

  // With a name, loads that file at once.
  explicit PropertyStore(const char* fileName = nullptr);
  explicit PropertyStore(const std::string& fileName);
  ~PropertyStore();

  // The file of a name: the per-user folder + name, or the name itself
  // while no application exists (tools and tests). "" when the application
  // has no per-user folder: nothing is then read or written anywhere else.
  static std::string PathOf(const std::string& fileName);

  // Reads the per-user folder's file of that name into the read maps, after
  // emptying everything. False for a missing or empty file, and for anything
  // that is not a regular file (a FIFO there must not block the program). A
  // damaged file keeps the records that are complete, with a log line, and
  // answers true; LoadedWhole then tells it apart. No name at all answers
  // false and changes nothing.
  bool Load(const std::string& fileName);
  // False after a load that found the file cut short, with bytes after its
  // last record, or changed since its check was written.
  bool LoadedWhole() const { return whole_; }
  // Replaces the file with the write lists, so that a crash or a full disk
  // during the save leaves the previous file whole. False, with a log line,
  // when the file could not be written.
  bool Save(const std::string& fileName) const;
  // Empties the maps and lists; the check setting stays.
  void Clear();

  // Whether Serialize (and so Save) puts the check record first.
  void SetChecked(bool checked) { checked_ = checked; }

  // The loaded value, or "" / 0 when absent. The reference stays valid until
  // the store changes.
  const std::string& GetString(const std::string& key) const;
  float GetNumber(const std::string& key) const;
  // The loaded number as a count or counter: its whole part, from 0 (also
  // for NaN) to kMaxCount, the last whole number a float holds exactly, so
  // that one more never overflows whatever the file says.
  int GetCount(const std::string& key) const;
  static constexpr int kMaxCount = 1 << 24;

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
  // end inside a record (the complete records before it are kept), go on
  // after the last one, or do not match their check.
  bool Parse(const std::string& bytes);

  const std::map<std::string, std::string>& Strings() const { return strings_; }
  const std::map<std::string, float>& Numbers() const { return numbers_; }

 private:
  bool ParseRecords(const std::string& bytes);

  std::map<std::string, std::string> strings_;
  std::map<std::string, float> numbers_;
  std::vector<std::pair<std::string, std::string>> stringWrites_;
  std::vector<std::pair<std::string, float>> numberWrites_;
  bool whole_ = true;
  bool checked_ = false;
};
