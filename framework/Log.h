// The engine's log: one line per message on the standard error, with a level.
// Tests install a listener to turn unexpected errors into failures.
#pragma once

#include <functional>
#include <string>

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

}  // namespace Engine
