/*
 * Answers what an enemy is worth, how tough it is and how it moves from three constant tables, one
 * per terrain. A lookup validates the id, splits it into prefix and kind, takes entry kind − 1,
 * and returns a copy with one terrain flag set. The table sizes decide which ids exist, so
 * appending a row makes the next id known. The only changing input is the map being played, which
 * alters two land rows.
 */
#include "enemies/enemy_stats.h"

#include <array>
#include <string>

#include "data/data_map_exp_star.h"

namespace {

// The field order is the order of the braces in the tables. Hit points are written as integers,
// and brace initialization accepts only a constant that a float holds exactly, which matters above
// 16777216.
struct StatsRow {
  int money;
  float hp;
  float damage;
  int speed;
};

// Kind k of each terrain is entry k − 1. The two map-dependent land rows (19, 20) are patched in
// GetIntityEnemy.
constexpr std::array<StatsRow, 33> kLandStats = {{
    {2, 1880, 0, 10},        {4, 9800, 0, 8},          {6, 16800, 0, 6},       {10, 20800, 0, 6},
    {16, 29700, 0, 6},       {20, 31680, 0, 6},        {22, 36300, 0, 6},      {24, 46200, 0, 7},
    {26, 61600, 0, 7},       {27, 81400, 0, 7},        {28, 105600, 0, 7},     {28, 137500, 0, 7},
    {26, 184800, 0, 7},      {23, 228800, 0, 8},       {20, 275000, 0, 8},     {68, 1408000, 6, 3},
    {5, 20000, 0, 12},       {68, 2200000, 0, 3},      {68, 1234000, 0, 3},    {68, 1400000, 800, 3},
    {68, 1100000, 160, 3},   {5, 8000, 0, 11},         {8, 50000, 500, 10},    {3, 5000, 0, 15},
    {68, 770000, 0, 4},      {68, 1606000, 160, 2},    {68, 1474000, 30, 4},   {15, 385000, 35, 0},
    {68, 2200000, 0, 0},     {288, 1000000, 10, 8},    {68, 5900000, 520, 5},  {68, 13000000, 30, 1},
    {68, 22000000, 1300, 5},
}};

constexpr std::array<StatsRow, 9> kSeaStats = {{
    {4, 13200, 0, 5},
    {6, 23760, 0, 7},
    {68, 988888, 0, 7},
    {50, 512600, 6, 5},
    {8, 39000, 10, 6},
    {10, 63000, 10, 6},
    {12, 107800, 10, 7},
    {15, 162800, 10, 7},
    {15, 143000, 10, 7},
}};

// The declared size must match the rows written: a missing row would be filled with zeros and
// still count as a known kind. The last row, entry 10, belongs to id 3311.
constexpr std::array<StatsRow, 11> kFlyStats = {{
    {5, 12100, 0, 11},
    {80, 2000000, 0, 3},
    {8, 27280, 0, 8},
    {12, 39600, 0, 9},
    {15, 52800, 0, 10},
    {16, 74800, 0, 10},
    {18, 9460, 0, 11},
    {18, 115500, 0, 11},
    {68, 1100000, 8, 3},
    {86, 9900000, 200, 1},
    {68, 2090000, 5, 3},
}};

// The kind number of an id: its digits after the two-digit prefix, as written (no leading zero,
// so "1101" is not kind 1). −1 when there is none.
int KindNumber(int id) {
  std::string s = std::to_string(id);
  // Two-digit ids have no third character, so the size test must come first. For 1133 the rest is
  // "33", giving kind 33.
  if (s.size() < 3 || s[2] == '0') return -1;
  return std::stoi(s.substr(2));
}

}  // namespace

EnemyIdPrefix GetEnemyIdPrefix(int id) {
  // Keeps negative and one-digit ids away from the two-character comparison below.
  if (id < 10) return EnemyIdPrefix::other;
  std::string s = std::to_string(id);
  if (s.compare(0, 2, "11") == 0) return EnemyIdPrefix::land;
  if (s.compare(0, 2, "22") == 0) return EnemyIdPrefix::sea;
  if (s.compare(0, 2, "33") == 0) return EnemyIdPrefix::fly;
  return EnemyIdPrefix::other;
}

int Data_Enemy_Save::KindCount(EnemyIdPrefix prefix) {
  switch (prefix) {
    case EnemyIdPrefix::land: return static_cast<int>(kLandStats.size());
    case EnemyIdPrefix::sea: return static_cast<int>(kSeaStats.size());
    case EnemyIdPrefix::fly: return static_cast<int>(kFlyStats.size());
    default: return 0;
  }
}

bool Data_Enemy_Save::IsEnemyIdKnown(int indexEnemy) {
  int kind = KindNumber(indexEnemy);
  // A missing kind (−1) fails the first test, and a foreign prefix fails the second because its
  // count is 0. So 1133 passes and 1134 does not.
  return kind >= 1 && kind <= KindCount(GetEnemyIdPrefix(indexEnemy));
}

IntityEnemy Data_Enemy_Save::GetIntityEnemy(int indexEnemy) {
  // This check must stay ahead of the indexing: without it a kind of −1 would turn into a huge
  // unsigned index.
  if (!IsEnemyIdKnown(indexEnemy)) return IntityEnemy("", "", 0, 0, 0, 0, TypeTerrain{});
  const EnemyIdPrefix prefix = GetEnemyIdPrefix(indexEnemy);
  const size_t k = static_cast<size_t>(KindNumber(indexEnemy) - 1);
  StatsRow row{};
  TypeTerrain terrain{};
  switch (prefix) {
    case EnemyIdPrefix::land:
      row = kLandStats[k];
      terrain.isLand = true;
      break;
    case EnemyIdPrefix::sea:
      row = kSeaStats[k];
      terrain.isSea = true;
      break;
    // Only air can arrive here, since ids with any other prefix were turned away above.
    default:
      row = kFlyStats[k];
      terrain.isFly = true;
      break;
  }
  const int map = Data_MapExpStar::mapCurrent;
  // The patch changes the local copy, so the constant table keeps its values for the next call.
  // From map 4 on, 1119 has twice its table hit points.
  if (indexEnemy == 1119) row.hp = map > 3 ? 2468000.f : 1234000.f;
  if (indexEnemy == 1120) {
    row.hp = map > 3 ? 2000000.f : 1400000.f;
    row.speed = map == 1 ? 3 : 2;
  }
  return IntityEnemy("", "", row.money, row.hp, row.damage, row.speed, terrain);
}
