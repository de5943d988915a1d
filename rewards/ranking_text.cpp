/*
 * Decodes UTF-8 one character at a time, filters or changes the code points and encodes them
 * again, so the results are valid UTF-8. CleanTyped and Fold share this path through Next and
 * Append: the first drops control characters and stops at a limit, the second lowers letters.
 * Nothing is remembered between calls.
 */
#include "rewards/ranking_text.h"

#include <string_view>

namespace ranking_text {
namespace {

// Reads one character at `i` and moves past it; -1 for a byte that starts no valid character
// (overlong forms, surrogates and values past U+10FFFF included), which is then skipped alone.
long Next(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  // A sequence cut off by the end of the text is refused here, before its absent bytes would be
  // read.
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
    ++i;
    return -1;
  }
  // The lead byte holds 5, 4 or 3 value bits for 1, 2 or 3 following bytes. For C4 90, C4 gives 4,
  // and 4 << 6 | 0x10 is 0x110, the letter Đ.
  long cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + static_cast<size_t>(k)) & 0xC0) != 0x80) {
      ++i;
      return -1;
    }
    cp = (cp << 6) | (byte(i + static_cast<size_t>(k)) & 0x3F);
  }
  static constexpr long kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return -1;
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

void Append(std::string& out, long cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsControl(long cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029; }

long LowerLetter(long cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  // 0xD7 is the multiplication sign; adding 32 would turn it into the division sign.
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;      // À..Þ
  if (cp == 0x110 || cp == 0x1A0 || cp == 0x1AF) return cp + 1;    // Đ, Ơ, Ư
  if (cp >= 0x100 && cp <= 0x137 && cp % 2 == 0) return cp + 1;    // Ā..Ķ pairs
  if (cp >= 0x1EA0 && cp <= 0x1EF9 && cp % 2 == 0) return cp + 1;  // the Vietnamese tone letters
  if (cp >= 0x410 && cp <= 0x42F) return cp + 32;                  // А..Я
  if (cp >= 0x400 && cp <= 0x40F) return cp + 80;                  // Ѐ..Џ, Ё among them
  return cp;
}

}  // namespace

std::string CleanTyped(const std::string& typed, size_t maxChars) {
  std::string out;
  size_t count = 0;
  // The limit counts kept characters, not bytes: with 20, twenty three-byte letters pass as 60
  // bytes.
  for (size_t i = 0; i < typed.size() && count < maxChars;) {
    const long cp = Next(typed, i);
    if (cp < 0 || IsControl(cp)) continue;
    Append(out, cp);
    ++count;
  }
  return out;
}

std::string Fold(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const long cp = Next(utf8, i);
    if (cp >= 0) Append(out, LowerLetter(cp));
  }
  return out;
}

bool ContainsIgnoringCase(const std::string& name, const std::string& part) {
  // Both folded texts are valid UTF-8, so the byte search matches only at character starts. A part
  // made of invalid bytes alone folds to empty and is found in every name.
  return Fold(name).find(Fold(part)) != std::string::npos;
}

}  // namespace ranking_text
