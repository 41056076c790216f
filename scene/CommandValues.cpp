/*
 * Reads numbers leniently from command text: StartsDecimal first turns away what the C parsers
 * would accept beyond plain decimals, and what fails gives 0.
 */
#include "scene/CommandValues.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace Engine {

namespace {
// Only the plain decimal forms: no hexadecimal, no "inf" or "nan".
bool StartsDecimal(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  // One sign and one point may come before the first digit, so " -.5" passes, while "-" and "0x1F"
  // do not.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i < text.size() && text[i] == '.') ++i;
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return !(text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X'));
}
}  // namespace

int IntValue(const std::string& text) {
  if (!StartsDecimal(text)) return 0;
  // strtoll stops at its own limits on overflow, so even longer numbers end up at INT_MAX or
  // INT_MIN.
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

float FloatValue(const std::string& text) {
  if (!StartsDecimal(text)) return 0;
  double value = std::strtod(text.c_str(), nullptr);
  // Huge values become 0 rather than a limit, which also keeps the cast within the range of float.
  if (!std::isfinite(value) || std::fabs(value) > 1e30) return 0;
  return static_cast<float>(value);
}

}  // namespace Engine
