#include "framework/Log.h"

#include <cstdarg>
#include <cstdio>

namespace Engine {

namespace {
LogListener& Listener() {
  static LogListener listener;
  return listener;
}
bool verboseLog = false;
}  // namespace

void SetLogListener(LogListener listener) { Listener() = std::move(listener); }

void SetLogVerbose(bool verbose) { verboseLog = verbose; }

void LogMessage(LogLevel level, const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  static const char* const kLevelNames[] = {"error", "warning", "info"};
  if (level != LogLevel::Info || verboseLog)
    std::fprintf(stderr, "[%s] %s\n", kLevelNames[static_cast<int>(level)], buffer);
  if (Listener()) Listener()(level, buffer);
}

}  // namespace Engine
