/*
 * Opens and measures files under normalised paths and supplies the text helpers that paths, logs
 * and labels need. Relative paths are lower-cased before they reach SDL or the system, so
 * differently cased spellings meet the same file. A whole-file read opens, checks type and size,
 * reads to the end, then compares the byte count with the size first seen; on each failure
 * contents is left empty.
 */
#include "framework/FileLayer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/Log.h"

namespace Engine {

std::string NormalizeDataPath(const std::string& path) {
  std::string result = path;
  for (char& c : result)
    if (c == '\\') c = '/';
  // Separators are turned first, so "\Home\X" also counts as absolute and becomes "/Home/X", while
  // "Data\A.PNG" becomes "data/a.png".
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

FileReadResult ReadFileContents(const std::string& path, std::string& contents) {
  contents.clear();
  // Opened without waiting (a named pipe would wait for a writer), then asked
  // what it is through the same descriptor: a folder claims a size of
  // 2^63 - 1, and whatever the name holds later is not what is read.
  const int fd = ::open(NormalizeDataPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return FileReadResult::Missing;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    LogWarning("%s is not a regular file and is not read", path.c_str());
    return FileReadResult::Refused;
  }
  const long long expected = static_cast<long long>(info.st_size);
  // A file of exactly the bound is still accepted.
  if (expected > kMaxWholeFileBytes) {
    ::close(fd);
    LogWarning("%s holds %lld bytes, more than the %lld a file read whole may have", path.c_str(), expected,
               kMaxWholeFileBytes);
    return FileReadResult::Refused;
  }
  // To the end of the file, whatever size it claimed; one byte more than the
  // bound tells a file that grew past it.
  std::vector<char> chunk(64 * 1024);
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    // A signal can interrupt the read before any byte arrives; that is no failure, so the read is
    // repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // Saved at once, because close may overwrite errno before the message is built.
      const int error = errno;
      ::close(fd);
      contents.clear();
      LogWarning("%s cannot be read: %s", path.c_str(), std::strerror(error));
      return FileReadResult::Refused;
    }
    if (got == 0) break;
    contents.append(chunk.data(), static_cast<size_t>(got));
    // Stops a growing file from filling memory. The size expected is within the bound, so the
    // comparison below then refuses the file.
    if (static_cast<long long>(contents.size()) > kMaxWholeFileBytes) break;
  }
  ::close(fd);
  if (static_cast<long long>(contents.size()) != expected) {
    LogWarning("%s changed while it was read (%lld bytes expected, %zu read)", path.c_str(), expected, contents.size());
    contents.clear();
    return FileReadResult::Refused;
  }
  return FileReadResult::Read;
}

bool ReadWholeFile(const std::string& path, std::string& contents) {
  return ReadFileContents(path, contents) == FileReadResult::Read;
}

// "12px" gives 12 and "99999999999" gives INT_MAX; without the clamps the cast to int could change
// the value or its sign.
int LeadingNumber(const std::string& text) {
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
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
  // The first vsnprintf uses up args, so a second pass needs its own copy.
  va_copy(copy, args);
  char small[512];
  int length = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  std::string result;
  if (length < 0) {
    result.clear();
  } else if (static_cast<size_t>(length) < sizeof small) {
    // The length leaves out the final zero: 511 characters fit in small, while 512 take the second
    // pass with a buffer of 513.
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
// With conversion 's' and value "5", "%s of 10%%, %s" becomes "5 of 10%, %s". The value goes
// straight to the result and is not scanned, so a '%' inside it stays. A lone '%' at the end is
// copied.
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
  // Plain ranges instead of tolower keep the result independent of the locale.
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
    // Compared unsigned, so bytes above 127 sort after ASCII even where char is signed.
    unsigned char ca = static_cast<unsigned char>(la[i]), cb = static_cast<unsigned char>(lb[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // With a common prefix the shorter text sorts first: "font" against "Fonts" gives -1.
  if (la.size() == lb.size()) return 0;
  return la.size() < lb.size() ? -1 : 1;
}

}  // namespace Engine
