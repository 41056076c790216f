// Numbers written in story command arguments.
#pragma once

#include <string>

namespace Engine {

// The leading decimal integer (0 when there is none), held to the int range.
int IntValue(const std::string& text);
// The leading decimal number (0 when there is none, or when it is not finite).
float FloatValue(const std::string& text);

}  // namespace Engine
