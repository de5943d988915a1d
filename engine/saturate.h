#pragma once
// Sums of stored counters and balances: worked in 64 bits and clamped to the int range, so a large
// reward or a restored value at the top of the range never wraps into a negative amount.
#include <climits>
#include <cstdint>

namespace engine {

/// `value` clamped to the int range.
constexpr int SaturateToInt(std::int64_t value) {
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

/// a + b, clamped to the int range.
constexpr int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<std::int64_t>(a) + b); }

}  // namespace engine
