/*
 * Keeps campaign progress under integer storage keys and derives unlocks, star totals and the
 * enemy health factor from it. The difficulty in force is part of the star key, so stars set
 * without a difficulty land under the temporary one while it is set, else under the stored one.
 * Opening a map goes from the highest unlocked map, through its star at normal, to a gate table
 * checked against the total of all three difficulties. The current map and the flags live in
 * memory only and return to their defaults in ResetRunState, which leaves the stored progress
 * alone.
 */
#include "data/data_map_exp_star.h"

#include <algorithm>

#include "data/load_map_from_resource.h"
#include "data/protect_ship_data.h"
#include "engine/saturate.h"
#include "engine/storage.h"

using engine::Storage;

engine::Handler<int> Data_MapExpStar::WhenChangeExp;
bool Data_MapExpStar::isMapBranch = false;
std::string Data_MapExpStar::nameMapBranch;
bool Data_MapExpStar::isPlayMapGift = false;
bool Data_MapExpStar::isSetLvPlayTemporary = false;
int Data_MapExpStar::levelPlayTemporary = 1;
int Data_MapExpStar::mapCurrent = 1;

void Data_MapExpStar::ResetRunState() {
  WhenChangeExp.Clear();
  isMapBranch = false;
  nameMapBranch.clear();
  isPlayMapGift = false;
  isSetLvPlayTemporary = false;
  levelPlayTemporary = 1;
  mapCurrent = 1;
}

int Data_MapExpStar::typeLevelPlay() {
  if (isSetLvPlayTemporary) return levelPlayTemporary;
  // Every enemy's health asks at each appearance; the stored value is read again only once storage
  // has changed since the last read.
  static std::uint64_t readAt = 0;
  static int stored = 1;
  const std::uint64_t now = Storage::Revision();
  if (now != readAt) {
    stored = Storage::GetInt("TypeLevelPlayBrakmoor", 1);
    readAt = now;
  }
  return stored;
}

void Data_MapExpStar::SetTypeLevelPlay(int difficulty) {
  Storage::SetInt("TypeLevelPlayBrakmoor", difficulty);
  // Without this a temporary difficulty would go on hiding the value just stored.
  isSetLvPlayTemporary = false;
}

void Data_MapExpStar::SetTypeLevelPlayTemporary(int difficulty) {
  levelPlayTemporary = difficulty;
  isSetLvPlayTemporary = true;
}

void Data_MapExpStar::UseLevelPlayExactly() { isSetLvPlayTemporary = false; }

bool Data_MapExpStar::GetTypeLand() { return typeLevelPlay() == 3; }

int Data_MapExpStar::GetMapMax() {
  return std::min(Storage::GetInt("MapBrakmoorMax1", 1), LoadMapFromResource::GetNumberMapNormal());
}

int Data_MapExpStar::GetMapMax(int) { return GetMapMax(); }

void Data_MapExpStar::SetMapMax(int map) { Storage::SetInt("MapBrakmoorMax1", map); }

void Data_MapExpStar::CheckOpenNewMap() {
  int m = GetMapMax();
  // The gate is looked up for the same map m: with map 9 as the highest, one star on it at normal
  // and 50 stars in total are needed before 10 is stored. On the last template m + 1 goes past the
  // campaign, and GetMapMax caps it again on reading.
  if (GetStarMap(m, 1) > 0 && ConditionOpenNewMap::IsOpenNewMap()) Storage::SetInt("MapBrakmoorMax1", m + 1);
}

void Data_MapExpStar::CheckOpenNewMapProtect() {
  // The maximum keeps a replay of an early stage from lowering the progress: winning stage 3 with
  // stage 8 open leaves 8.
  ProtectShipData::SetMapCurrent(std::max(ProtectShipData::GetMapCurrent(), mapCurrent + 1));
}

std::string Data_MapExpStar::StarKey(int map, int difficulty) {
  // There is no separator, so keys stay distinct only while the difficulty is a single digit: map
  // 11 at difficulty 2 gives "Map112". Changing the format would orphan the stars already stored.
  return "Map" + std::to_string(map) + std::to_string(difficulty);
}

int Data_MapExpStar::GetStarMap(int map, int difficulty) {
  if (difficulty == -1) difficulty = typeLevelPlay();
  return Storage::GetInt(StarKey(map, difficulty), 0);
}

void Data_MapExpStar::SetStarMap(int map, int star) { Storage::SetInt(StarKey(map, typeLevelPlay()), star); }

// Needs a real difficulty; the -1 shorthand is resolved by GetStarMap only.
void Data_MapExpStar::SetStarMap(int map, int star, int difficulty) { Storage::SetInt(StarKey(map, difficulty), star); }

int Data_MapExpStar::TotalStarInTypeMap(int difficulty) {
  int total = 0;
  int max = GetMapMax();
  for (int i = 1; i <= max; ++i) total = engine::SaturatingAdd(total, GetStarMap(i, difficulty));
  return total;
}

int Data_MapExpStar::GetTotalStar() {
  return engine::SaturatingAdd(engine::SaturatingAdd(TotalStarInTypeMap(1), TotalStarInTypeMap(2)),
                               TotalStarInTypeMap(3));
}

int Data_MapExpStar::GetMapNotEnough5Star(int difficulty) {
  int max = GetMapMax();
  for (int i = 1; i <= max; ++i)
    if (GetStarMap(i, difficulty) < 5) return i;
  return max;
}

int Data_MapExpStar::GetExp() { return Storage::GetInt("ExpToUpLevelHero", 0); }

bool Data_MapExpStar::AddExp(int amount) {
  const int total = engine::SaturatingAdd(amount, GetExp());
  // Spending more than the pool holds is refused, as a Quarn debit is.
  if (amount < 0 && total < 0) return false;
  Storage::SetInt("ExpToUpLevelHero", total);
  WhenChangeExp(GetExp());
  return true;
}

// Replaces the pool without AddExp's refusal and without telling WhenChangeExp.
void Data_MapExpStar::SetExp(int exp) { Storage::SetInt("ExpToUpLevelHero", exp); }

int Data_MapExpStar::GetXQuarnMapGift8h() { return isPlayMapGift ? 5 : 1; }

float Data_MapExpStar::RateHeartEnemyDefault() {
  const int d = typeLevelPlay();
  const int n = mapCurrent;
  float b = d == 1 ? 1.05f : d == 2 ? 2.15f : d == 3 ? 3.3f : static_cast<float>(d);
  if (n < 9) return b * 0.2f;
  int m = std::min(n, 50);
  if (m < 16) return b * 0.3f;
  int q = (m - 10) / 5;
  return b * (0.3f + 0.15f * static_cast<float>(q));
}

namespace {
// Set during static initialisation by the rankings; constant-initialised, so never reset after it.
void (*castleDefenseUploader)() = nullptr;
}  // namespace

void Data_MapExpStar::SetCastleDefenseUploader(void (*upload)()) { castleDefenseUploader = upload; }

void Data_MapExpStar::CheckOpenNewMapCastleDefense() {
  if (castleDefenseUploader) castleDefenseUploader();
}

// ---- Star gates ----

namespace {
// The index is the highest unlocked map, the value the total stars needed to open the one after
// it. Entries left at 0 have no gate.
constexpr std::array<int, ConditionOpenNewMap::kGateCount> MakeGates() {
  std::array<int, ConditionOpenNewMap::kGateCount> a{};
  a[9] = 50;
  a[19] = 100;
  a[29] = 200;
  a[39] = 300;
  a[44] = 400;
  a[49] = 600;
  a[50] = 750;
  a[59] = 885;
  a[69] = 1035;
  a[79] = 1185;
  a[89] = 1335;
  a[99] = 1485;
  a[109] = 1635;
  a[119] = 1785;
  return a;
}
}  // namespace

const std::array<int, ConditionOpenNewMap::kGateCount> ConditionOpenNewMap::arrToCheck = MakeGates();

int ConditionOpenNewMap::GetNumberStarToNextMap() {
  int m = Data_MapExpStar::GetMapMax();
  // A campaign longer than the table has no gates past it (logged when the maps are counted).
  int need = m >= 0 && m < kGateCount ? arrToCheck[static_cast<size_t>(m)] : 0;
  // Surplus stars count as 0 missing, which IsOpenNewMap relies on: at map 19, 88 stars leave 12
  // missing, while 130 leave 0, not -30.
  return std::max(0, need - Data_MapExpStar::GetTotalStar());
}

bool ConditionOpenNewMap::IsOpenNewMap() { return GetNumberStarToNextMap() == 0; }
