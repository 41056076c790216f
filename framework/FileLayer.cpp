#include "framework/FileLayer.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace Engine {

std::string NormalizeDataPath(const std::string& path) {
  std::string result = path;
  for (char& c : result)
    if (c == '\\') c = '/';
  if (!result.empty() && result[0] == '/') return result;
  return ToLower(result);
}

SDL_RWops* OpenFile(const std::string& path, const char* mode) {
  return SDL_RWFromFile(NormalizeDataPath(path).c_str(), mode);
}

size_t StreamRead(void* buffer, size_t size, size_t count, SDL_RWops* stream) {
  return SDL_RWread(stream, buffer, size, count);
}

size_t StreamWrite(const void* buffer, size_t size, size_t count, SDL_RWops* stream) {
  return SDL_RWwrite(stream, buffer, size, count);
}

bool ReadWholeFile(const std::string& path, std::string& contents) {
  contents.clear();
  SDL_RWops* stream = OpenFile(path, "rb");
  if (!stream) return false;
  Sint64 size = SDL_RWsize(stream);
  bool ok = size >= 0;
  if (ok && size > 0) {
    contents.resize(static_cast<size_t>(size));
    ok = StreamRead(&contents[0], 1, contents.size(), stream) == contents.size();
  }
  SDL_RWclose(stream);
  if (!ok) contents.clear();
  return ok;
}

long long FileSize(const std::string& path) {
  struct stat info;
  if (stat(NormalizeDataPath(path).c_str(), &info) != 0) return -1;
  return static_cast<long long>(info.st_size);
}

std::string StrFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  char small[512];
  int length = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  std::string result;
  if (length < 0) {
    result.clear();
  } else if (static_cast<size_t>(length) < sizeof small) {
    result.assign(small, static_cast<size_t>(length));
  } else {
    std::vector<char> large(static_cast<size_t>(length) + 1);
    std::vsnprintf(large.data(), large.size(), format, copy);
    result.assign(large.data(), static_cast<size_t>(length));
  }
  va_end(copy);
  return result;
}

namespace {
std::string FormatOne(const std::string& format, char conversion, const std::string& value) {
  std::string result;
  bool substituted = false;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '%' && i + 1 < format.size()) {
      char next = format[i + 1];
      if (next == '%') {
        result += '%';
        ++i;
        continue;
      }
      if (next == conversion && !substituted) {
        result += value;
        substituted = true;
        ++i;
        continue;
      }
    }
    result += c;
  }
  return result;
}
}  // namespace

std::string FormatDataText(const std::string& format, const std::string& value) {
  return FormatOne(format, 's', value);
}

std::string FormatDataText(const std::string& format, int value) {
  return FormatOne(format, 'd', std::to_string(value));
}

std::string ToLower(const std::string& text) {
  std::string result = text;
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return result;
}

std::string ToUpper(const std::string& text) {
  std::string result = text;
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

int EqualsIgnoreCase(const std::string& a, const std::string& b) {
  std::string la = ToLower(a), lb = ToLower(b);
  size_t n = la.size() < lb.size() ? la.size() : lb.size();
  for (size_t i = 0; i < n; ++i) {
    unsigned char ca = static_cast<unsigned char>(la[i]), cb = static_cast<unsigned char>(lb[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (la.size() == lb.size()) return 0;
  return la.size() < lb.size() ? -1 : 1;
}

}  // namespace Engine
