/*
 * Formats each message, folds runs of identical lines through one shared LogFolder, prints the
 * outcome and then hands the message to the listener. The folder and the error stream are used
 * under one mutex, so the counts and the printed order stay consistent between threads.
 */
#include "framework/Log.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace Engine {

namespace {
LogListener& Listener() {
  static LogListener listener;
  return listener;
}
bool verboseLog = false;

// The video library's worker may log while the main thread does.
std::mutex& OutputMutex() {
  static std::mutex mutex;
  return mutex;
}
LogFolder& Folder() {
  static LogFolder folder;
  return folder;
}

// The count wraps after about 49.7 days; the unsigned subtraction in Add still gives the right
// interval across the wrap.
uint32_t NowMs() {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Print(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
}
}  // namespace

std::vector<std::string> LogFolder::Add(const std::string& levelName, const std::string& line, uint32_t nowMs) {
  std::vector<std::string> out;
  // A fresh folder holds an empty line, so empty messages are never folded.
  if (line == line_ && levelName == levelName_ && !line_.empty()) {
    ++repeats_;
    if (nowMs - reportedAt_ >= reportEveryMs_) {
      out.push_back(RepeatLine());
      repeats_ = 0;
      reportedAt_ = nowMs;
    }
    return out;
  }
  // The old run must be flushed before the level name changes, because RepeatLine reads it.
  out = Flush();
  levelName_ = levelName;
  line_ = line;
  reportedAt_ = nowMs;
  out.push_back("[" + levelName + "] " + line);
  return out;
}

// The remembered line stays, so the same message after a flush still counts as a repeat.
std::vector<std::string> LogFolder::Flush() {
  std::vector<std::string> out;
  if (repeats_ > 0) out.push_back(RepeatLine());
  repeats_ = 0;
  return out;
}

std::string LogFolder::RepeatLine() const {
  return "[" + levelName_ + "] (the same line " + std::to_string(repeats_) +
         (repeats_ == 1 ? " more time)" : " more times)");
}

void SetLogListener(LogListener listener) { Listener() = std::move(listener); }

void SetLogVerbose(bool verbose) { verboseLog = verbose; }

void FlushLog() {
  std::lock_guard<std::mutex> lock(OutputMutex());
  Print(Folder().Flush());
}

void LogMessage(LogLevel level, const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // Indexed by LogLevel, so the order must match the enum.
  static const char* const kLevelNames[] = {"error", "warning", "info"};
  if (level != LogLevel::Info || verboseLog) {
    std::lock_guard<std::mutex> lock(OutputMutex());
    Print(Folder().Add(kLevelNames[static_cast<int>(level)], buffer, NowMs()));
  }
  if (Listener()) Listener()(level, buffer);
}

}  // namespace Engine
