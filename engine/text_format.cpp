/*
 * Converts numbers to and from text with std::to_chars and std::from_chars; each parser fills a
 * local value and copies it out only once the whole text is accepted.
 */
#include "engine/text_format.h"

#include <charconv>
#include <system_error>

namespace engine {

std::string FloatToString(float value) {
  // 32 characters hold the longest shortest-form float ("-1.17549435e-38" and the like).
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating null, so result.ptr marks the end.
  return std::string(buffer, result.ptr);
}

bool ParseFloat(const std::string& text, float& out) {
  const char* end = text.data() + text.size();
  float value = 0.f;
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return false;
  out = value;
  return true;
}

bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  int value = 0;
  const auto result = std::from_chars(text.data(), end, value);
  // "1.5" stops at the '.', short of end, and is refused.
  if (result.ec != std::errc() || result.ptr != end) return false;
  out = value;
  return true;
}

}  // namespace engine
