// The engine's log: one line per message on the standard error, with a level.
// Tests install a listener to turn unexpected errors into failures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class LogLevel { Error, Warning, Info };

void LogMessage(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

#define LogError(...) ::Engine::LogMessage(::Engine::LogLevel::Error, __VA_ARGS__)
#define LogWarning(...) ::Engine::LogMessage(::Engine::LogLevel::Warning, __VA_ARGS__)
#define LogInfo(...) ::Engine::LogMessage(::Engine::LogLevel::Info, __VA_ARGS__)

// Receives every message after it was printed; an empty function removes the listener.
using LogListener = std::function<void(LogLevel, const std::string&)>;
void SetLogListener(LogListener listener);

// Info lines are printed only when this is on (warnings and errors always are).
void SetLogVerbose(bool verbose);

// Prints how often the last line repeated since it was last said, if it did.
// The program calls it before it ends.
void FlushLog();

// What the log prints for a run of identical lines (a script error raised in
// every frame): the first line, then, when another line comes or every few
// seconds while the run goes on, one line that tells how often it repeated,
// with the repeated line's level in front.
class LogFolder {
 public:
  explicit LogFolder(uint32_t reportEveryMs = 5000) : reportEveryMs_(reportEveryMs) {}
  // The lines to print for a line (with its level) logged at the time.
  std::vector<std::string> Add(const std::string& levelName, const std::string& line, uint32_t nowMs);
  // The pending count of repeats as a line; nothing when there is none.
  std::vector<std::string> Flush();

 private:
  std::string RepeatLine() const;

  uint32_t reportEveryMs_;
  std::string levelName_, line_;
  int repeats_ = 0;  // since the line or its last count was printed
  uint32_t reportedAt_ = 0;
};

}  // namespace Engine
