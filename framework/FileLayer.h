// The file layer: every data file is opened through OpenFile, so that the paths
// written in scripts and XML are case-insensitive, plus the small string helpers
// the whole engine uses.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

namespace Engine {

// Data paths are relative to the program folder and are lower-cased, with '\'
// turned into '/' (data written on Windows uses it). Absolute paths (the
// per-user folder) keep their letter case: only the separators change.
std::string NormalizeDataPath(const std::string& path);

// SDL_RWFromFile on the normalised path; null when the file cannot be opened.
SDL_RWops* OpenFile(const std::string& path, const char* mode);

// fread/fwrite argument order, the stream last.
size_t StreamRead(void* buffer, size_t size, size_t count, SDL_RWops* stream);
size_t StreamWrite(const void* buffer, size_t size, size_t count, SDL_RWops* stream);

// What reading a whole file came to.
enum class FileReadResult {
  Read,     // the contents are the file's
  Missing,  // nothing is there, or it cannot be opened
  Refused,  // not a regular file, too large, unreadable, or it changed while being read (logged)
};
// The largest file read whole: every file read so is a text or a small binary.
constexpr long long kMaxWholeFileBytes = 256LL * 1024 * 1024;
// Reads a whole regular file (the path normalised as OpenFile does) through
// one descriptor, up to its end; the open never waits for a pipe's writer.
FileReadResult ReadFileContents(const std::string& path, std::string& contents);
// The same, as a yes or no: false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& contents);
// The size in bytes of the file at the path (normalised as OpenFile does), or
// -1 when nothing is there. A file that exists but cannot be read has a size.
long long FileSize(const std::string& path);

// printf-style formatting; the whole result, however long.
std::string StrFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats a text that comes from data (a translated label, a string-table
// entry) with one value: the first "%s" (or "%d" for the number form) takes
// the value, "%%" becomes "%", and any other '%' sequence is copied as it
// stands, so no text from data can make the formatter read arguments.
std::string FormatDataText(const std::string& format, const std::string& value);
std::string FormatDataText(const std::string& format, int value);

// The decimal number at the start of the text (strtol's reading), 0 when
// there is none; out of the int range it stays at the nearest end.
int LeadingNumber(const std::string& text);

// Copies with only the ASCII letters changed; other bytes (UTF-8) unchanged.
std::string ToLower(const std::string& text);
std::string ToUpper(const std::string& text);

// strcmp on the lower-cased texts: 0 when equal, -1 when a sorts first, else 1.
int EqualsIgnoreCase(const std::string& a, const std::string& b);

}  // namespace Engine
