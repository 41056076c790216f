#include "app/PropertyStore.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "framework/AppBase.h"
#include "framework/AtomicFile.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Log.h"

namespace {

const std::string kEmpty;

void PutUint32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint32_t GetUint32(const std::string& bytes, size_t pos) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
  return value;
}

// A record's length is one byte, and 255 is not a valid length, so longer texts
// are cut, at the start of a UTF-8 sequence so that no character is split.
// The key names the record in the log line; what says which text was cut.
std::string FitRecord(const std::string& text, const char* what, const std::string& key) {
  if (text.size() <= PropertyStore::kMaxTextLength) return text;
  size_t cut = PropertyStore::kMaxTextLength;
  auto continuation = [&](size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
  // A UTF-8 character has at most three continuation bytes; a text that is
  // not UTF-8 is cut at the limit.
  for (int back = 0; back < 3 && cut > 1 && continuation(cut); ++back) --cut;
  if (continuation(cut)) cut = PropertyStore::kMaxTextLength;
  LogWarning("Saved %s \"%.40s\" is %zu bytes long, more than a record holds; cut to %zu", what, key.c_str(),
             text.size(), cut);
  return text.substr(0, cut);
}

uint32_t Crc32(const std::string& bytes) {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

constexpr size_t kCheckDigits = 8;

std::string CheckKey() { return PropertyStore::kCheckKey; }

// Where the check record's digits sit: it is always the first string record.
size_t CheckDigitsAt() { return 4 + 2 + CheckKey().size(); }

std::string CheckDigitsOf(std::string bytes) {
  bytes.replace(CheckDigitsAt(), kCheckDigits, kCheckDigits, '0');
  return Engine::StrFormat("%08x", Crc32(bytes));
}

enum class Check { None, Good, Bad };

// The first string record's header and key, compared byte by byte with the
// check record's. One changed byte there still counts as the check (a damaged
// one): otherwise a file whose check key lost a letter would pass for a file
// without a check.
Check ReadCheck(const std::string& bytes) {
  const std::string key = CheckKey();
  std::string expected;
  expected += static_cast<char>(key.size());
  expected += static_cast<char>(kCheckDigits);
  expected += key;
  if (bytes.size() < 4 + expected.size()) return Check::None;
  int differing = 0;
  for (size_t i = 0; i < expected.size(); ++i)
    if (bytes[4 + i] != expected[i]) ++differing;
  if (differing > 1) return Check::None;
  if (differing == 1 || bytes.size() < CheckDigitsAt() + kCheckDigits) return Check::Bad;
  return bytes.compare(CheckDigitsAt(), kCheckDigits, CheckDigitsOf(bytes)) == 0 ? Check::Good : Check::Bad;
}

// Texts end at their first zero byte: the format's texts hold none, and a file
// with zeros inside a record still reads as its writer meant.
std::string TextOf(const std::string& bytes, size_t pos, size_t length) {
  std::string text = bytes.substr(pos, length);
  size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return text;
}

}  // namespace

PropertyStore::PropertyStore(const char* fileName) {
  if (fileName) Load(fileName);
}

PropertyStore::PropertyStore(const std::string& fileName) { Load(fileName); }

PropertyStore::~PropertyStore() = default;

std::string PropertyStore::PathOf(const std::string& fileName) {
  if (!Engine::TheApp) return fileName;
  // Without its folder the name alone would land in the game's folder.
  const std::string folder = Engine::TheApp->GetUserFolder();
  return folder.empty() ? std::string() : folder + fileName;
}

void PropertyStore::Clear() {
  strings_.clear();
  numbers_.clear();
  stringWrites_.clear();
  numberWrites_.clear();
  whole_ = true;
}

bool PropertyStore::Load(const std::string& fileName) {
  // No name changes nothing: the store keeps what it holds.
  if (fileName.empty()) return false;
  Clear();
  std::string path = PathOf(fileName);
  if (path.empty()) return false;
  std::string bytes;
  // What is not a regular file (a FIFO there must not block the program) is
  // refused with a log line.
  if (!Engine::ReadWholeFile(path, bytes) || bytes.empty()) return false;
  if (!Parse(bytes)) {
    LogWarning("Saved data %s is damaged or cut short: kept its %zu complete strings and %zu numbers", path.c_str(),
               strings_.size(), numbers_.size());
  }
  return true;
}

bool PropertyStore::Parse(const std::string& bytes) {
  const bool complete = ParseRecords(bytes);
  whole_ = complete && ReadCheck(bytes) != Check::Bad;
  return whole_;
}

bool PropertyStore::ParseRecords(const std::string& bytes) {
  const size_t size = bytes.size();
  size_t pos = 0;
  // The check record, good or damaged, is the file's and not a value.
  const bool skipFirst = ReadCheck(bytes) != Check::None;
  // Every count is bounded by the bytes that follow it: a record takes at
  // least two bytes, so a damaged count cannot keep the loop running.
  if (size - pos < 4) return false;
  uint32_t stringCount = GetUint32(bytes, pos);
  pos += 4;
  for (uint32_t i = 0; i < stringCount; ++i) {
    if (size - pos < 2) return false;
    size_t keyLength = static_cast<unsigned char>(bytes[pos]);
    size_t valueLength = static_cast<unsigned char>(bytes[pos + 1]);
    if (size - pos - 2 < keyLength + valueLength) return false;
    pos += 2;
    if (i > 0 || !skipFirst) {
      std::string key = TextOf(bytes, pos, keyLength);
      strings_[key] = TextOf(bytes, pos + keyLength, valueLength);
    }
    pos += keyLength + valueLength;
  }
  if (size - pos < 4) return false;
  uint32_t numberCount = GetUint32(bytes, pos);
  pos += 4;
  for (uint32_t i = 0; i < numberCount; ++i) {
    if (size - pos < 1) return false;
    size_t keyLength = static_cast<unsigned char>(bytes[pos]);
    if (size - pos - 1 < keyLength + 4) return false;
    std::string key = TextOf(bytes, pos + 1, keyLength);
    uint32_t raw = GetUint32(bytes, pos + 1 + keyLength);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    numbers_[key] = value;
    pos += 1 + keyLength + 4;
  }
  // Bytes after the last record are no writer's: something changed the file.
  return pos == size;
}

std::string PropertyStore::Serialize() const {
  std::string out;
  PutUint32(out, static_cast<uint32_t>(stringWrites_.size() + (checked_ ? 1 : 0)));
  if (checked_) {
    out += static_cast<char>(CheckKey().size());
    out += static_cast<char>(kCheckDigits);
    out += CheckKey();
    out.append(kCheckDigits, '0');
  }
  for (const auto& entry : stringWrites_) {
    std::string key = FitRecord(entry.first, "key", entry.first);
    std::string value = FitRecord(entry.second, "value of the key", entry.first);
    out += static_cast<char>(key.size());
    out += static_cast<char>(value.size());
    out += key;
    out += value;
  }
  PutUint32(out, static_cast<uint32_t>(numberWrites_.size()));
  for (const auto& entry : numberWrites_) {
    std::string key = FitRecord(entry.first, "key", entry.first);
    uint32_t raw;
    std::memcpy(&raw, &entry.second, sizeof raw);
    out += static_cast<char>(key.size());
    out += key;
    PutUint32(out, raw);
  }
  if (checked_) {
    out.replace(CheckDigitsAt(), kCheckDigits, CheckDigitsOf(out));
  } else if (ReadCheck(out) != Check::None) {
    // A first record that looks like a check would read back as a damaged
    // one: an empty record before it (which reads as nothing) keeps it a value.
    std::string count;
    PutUint32(count, GetUint32(out, 0) + 1);
    out = count + std::string(2, '\0') + out.substr(4);
  }
  return out;
}

bool PropertyStore::Save(const std::string& fileName) const {
  if (fileName.empty()) return false;
  const std::string path = PathOf(fileName);
  if (path.empty()) return false;
  return Engine::WriteFileAtomically(path, Serialize());
}

const std::string& PropertyStore::GetString(const std::string& key) const {
  auto it = strings_.find(key);
  return it == strings_.end() ? kEmpty : it->second;
}

float PropertyStore::GetNumber(const std::string& key) const {
  auto it = numbers_.find(key);
  return it == numbers_.end() ? 0.0f : it->second;
}

int PropertyStore::GetCount(const std::string& key) const {
  const float value = GetNumber(key);
  if (!(value > 0)) return 0;
  return value >= static_cast<float>(kMaxCount) ? kMaxCount : static_cast<int>(value);
}

void PropertyStore::SetString(const std::string& key, const std::string& value) {
  if (value.empty()) return;
  stringWrites_.emplace_back(key, value);
}

void PropertyStore::SetBool(const std::string& key, bool value) {
  if (value) numberWrites_.emplace_back(key, 1.0f);
}

void PropertyStore::SetFloat(const std::string& key, float value) {
  if (value != 0.0f) numberWrites_.emplace_back(key, value);
}

void PropertyStore::SetInt(const std::string& key, int value) {
  if (value != 0) numberWrites_.emplace_back(key, static_cast<float>(value));
}
