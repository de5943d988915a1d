/*
 * Formats a castle-defense result as display texts, measuring and cutting names in UTF-8
 * characters so that no multi-byte letter is split.
 */
#include "data/cloud_records.h"

namespace {

int CountNameChars(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The first `chars` characters of a UTF-8 text.
std::string FirstChars(const std::string& s, int chars) {
  size_t i = 0;
  for (int seen = 0; i < s.size(); ++i) {
    // Stops at the lead byte of the first character not kept, so continuation bytes stay with the
    // letter they belong to.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == chars) break;
  }
  return s.substr(0, i);
}

std::string TwoDigits(int v) { return (v >= 0 && v <= 9 ? "0" : "") + std::to_string(v); }
}  // namespace

std::string RankItemStruct::GetWaveString() const { return "Wave: " + TwoDigits(wave); }
std::string RankItemStruct::GetDisplayName() const {
  return CountNameChars(playerName) <= 15 ? playerName : FirstChars(playerName, 14) + "...";
}
std::string RankItemStruct::GetKillEnemiesString() const { return "Kill: " + std::to_string(enemiesKill); }
