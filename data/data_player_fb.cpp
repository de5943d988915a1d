/*
 * Gathers the player's progress into one backup record, checks a record coming back and writes it
 * to local storage, and also keeps the player's name, follow list and avatar. Currencies and stars
 * pass through reader and writer pairs registered here, while BackupFields runs the pairs of all
 * parts. A restore is checked in full before its first write, so a refused record changes nothing.
 * The follow list and avatar are cached in statics and loaded on demand; an empty follow list
 * counts as not loaded yet.
 */
#include "data/data_player_fb.h"

#include <algorithm>
#include <set>

#include "data/backup_fields.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/storage.h"

using engine::Storage;

std::vector<std::string> DataPlayerFB::lisIdFlow;
std::optional<std::string> DataPlayerFB::textureIconPlayer;
int DataPlayerFB::pos = -1;
int DataPlayerFB::posToDay = -1;
int DataPlayerFB::posFriend = -1;

namespace {

constexpr int kHeroCount = 6;
constexpr int kItemCount = 8;
constexpr int kCannonKinds = 10;
// Equals 119, the last index of the star gate table, so a restored highest map still has an entry
// there.
constexpr int kMostMaps = ConditionOpenNewMap::kGateCount - 1;
// The largest amounts a restored record may carry: far above what play reaches, and far enough
// below the int range that the sums of later rewards stay exact.
constexpr int kMostAmount = 1000000000;
constexpr int kMostItems = 1000000;
constexpr int kMostHeroExp = 999999999;  // the exp tables' "no further level" entry
constexpr int kMostHeroLevel = 30;
constexpr int kMostVipTier = 3;
const char* const kAvatarFile = "avatar.png";

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The exact length matters as much as the 0 to 5 range: all three difficulties must describe the
// same maps.
bool StarsOk(const std::vector<int>& stars, size_t length) {
  return stars.size() == length && std::all_of(stars.begin(), stars.end(), [](int s) { return InRange(s, 0, 5); });
}

// Six entries with distinct indexes from 1 to 6 mean that each hero appears exactly once, in
// whatever order. A duplicate is caught by insert reporting that the index was already there.
bool HeroesOk(const std::vector<DataHeroFBase>& heroes) {
  if (heroes.size() != kHeroCount) return false;
  std::set<int> seen;
  for (const auto& h : heroes) {
    if (!InRange(h.indexHero, 1, kHeroCount) || !seen.insert(h.indexHero).second) return false;
    if (!InRange(h.isUsed, 0, 1) || !InRange(h.levelHero, 1, kMostHeroLevel) || !InRange(h.expCurrent, 0, kMostHeroExp) ||
        !InRange(h.numberToUp, 0, kMostHeroLevel + 1))
      return false;
    if (!InRange(h.levelDamage, 0, 10) || !InRange(h.levelDamageSkill1, 0, 10) || !InRange(h.levelDamageSkill2, 0, 10))
      return false;
  }
  return true;
}

// Works as HeroesOk does: eight distinct indexes from 1 to 8 leave no item missing or doubled.
bool ItemsOk(const std::vector<DataItemFBase>& items) {
  if (items.size() != kItemCount) return false;
  std::set<int> seen;
  for (const auto& i : items)
    if (!InRange(i.indexItem, 1, kItemCount) || !seen.insert(i.indexItem).second || !InRange(i.numberItem, 0, kMostItems))
      return false;
  return true;
}

// Compares the eight-byte PNG signature and requires at least one byte after it; the image itself
// is not decoded.
bool IsPng(const std::string& data) { return data.size() > 8 && data.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }

// The player data's own parts of the backup record; the other subsystems register theirs with
// their stores.
void ReadCurrencies(UserBackUp& r) {
  r.quarn = Data_MoneyGame::GetQuarn();
  r.exp = Data_MapExpStar::GetExp();
  r.indexVip = Data_MoneyGame::GetVip();
}

void WriteCurrencies(const UserBackUp& r) {
  Data_MoneyGame::SetQuarn(r.quarn);
  Data_MapExpStar::SetExp(r.exp);
  // The record has no field for the highest map. GetLisStarMap stores one entry per unlocked map,
  // so the length of the normal list gives it back: 12 entries restore map 12.
  Data_MapExpStar::SetMapMax(static_cast<int>(r.lisStarMapNormal.size()));
  Data_MoneyGame::SetVip(r.indexVip);
}

void ReadStars(UserBackUp& r) {
  r.lisStarMapNormal = DataPlayerFB::GetLisStarMap(1);
  r.lisStarMapHard = DataPlayerFB::GetLisStarMap(2);
  r.lisStarMapVeryHard = DataPlayerFB::GetLisStarMap(3);
}

void WriteStars(const UserBackUp& r) {
  DataPlayerFB::SetStarMap(r.lisStarMapNormal, 1);
  DataPlayerFB::SetStarMap(r.lisStarMapHard, 2);
  DataPlayerFB::SetStarMap(r.lisStarMapVeryHard, 3);
}

// Both objects exist for what their constructors register. Nothing refers to them by name, yet
// removing one would take its part out of backup and restore.
const BackupFields kCurrencyFields(BackupPart::Currencies, &ReadCurrencies, &WriteCurrencies);
const BackupFields kStarFields(BackupPart::Stars, &ReadStars, &WriteStars);

}  // namespace

void DataPlayerFB::ResetRunState() {
  lisIdFlow.clear();
  textureIconPlayer.reset();
  pos = posToDay = posFriend = -1;
}

// ---- Player name ----

std::string DataPlayerFB::namePlayer() {
  // The generated name is stored at once, so later calls return the same one instead of drawing a
  // new number. It serves until SetNamePlayer stores a chosen name.
  if (GetNamePlayerDefault().empty()) SetNamePlayerDefault("User" + std::to_string(engine::Random::Range(1, 99999999)));
  return Storage::GetString("NameUserPlayer", GetNamePlayerDefault());
}

void DataPlayerFB::SetNamePlayer(const std::string& name) { Storage::SetString("NameUserPlayer", name); }
std::string DataPlayerFB::GetNamePlayerDefault() { return Storage::GetString("NameUserDefault", ""); }
void DataPlayerFB::SetNamePlayerDefault(const std::string& name) { Storage::SetString("NameUserDefault", name); }

// ---- Profile texts ----

std::string DataPlayerFB::GetStringMapMax(int difficulty) {
  const int max = Storage::GetInt("MapBrakmoorMax1", 1);
  // Normal shows the highest unlocked map, the other difficulties how many unlocked maps have at
  // least one star there. With 12 maps open and 4 of them starred at hard, the texts are "12" and
  // "4".
  if (difficulty == 1) return std::to_string(max);
  int n = 0;
  for (int map = 1; map <= max; ++map)
    if (Data_MapExpStar::GetStarMap(map, difficulty) > 0) ++n;
  return std::to_string(n);
}

std::string DataPlayerFB::GetNumberHero() {
  UserBackUp record;
  BackupFields::ReadPart(BackupPart::Heroes, record);
  // Hero 1 counts as owned whatever its flag says, so the loop looks at heroes 2 to 6 only. With
  // heroes 2 and 5 owned the answer is "3".
  int n = 1;
  for (const DataHeroFBase& hero : record.lisDataHero)
    if (hero.indexHero >= 2 && hero.indexHero <= kHeroCount && hero.isUsed != 0) ++n;
  return std::to_string(n);
}

// ---- Backup ----

std::vector<int> DataPlayerFB::GetLisStarMap(int difficulty) {
  std::vector<int> stars;
  const int max = Data_MapExpStar::GetMapMax();
  // Maps without stars are stored as 0 rather than skipped, which keeps position k tied to map k +
  // 1 and the length equal to the unlocked maps.
  for (int map = 1; map <= max; ++map) stars.push_back(Data_MapExpStar::GetStarMap(map, difficulty));
  return stars;
}

UserBackUp DataPlayerFB::GetUserBackUp() {
  UserBackUp record;
  BackupFields::ReadAll(record);
  record.username = namePlayer();
  return record;
}

bool DataPlayerFB::IsRestorable(const UserBackUp& r) {
  const size_t maps = r.lisStarMapNormal.size();
  // The normal list sets the map count that the hard and very hard lists must match. Cannon levels
  // may be -1 to 4, and mapPopRate may be -1 or 0 to 122.
  return maps >= 1 && maps <= static_cast<size_t>(kMostMaps) && StarsOk(r.lisStarMapNormal, maps) &&
         StarsOk(r.lisStarMapHard, maps) && StarsOk(r.lisStarMapVeryHard, maps) && HeroesOk(r.lisDataHero) &&
         ItemsOk(r.lisDataItem) && r.lisLevelCannon.size() == kCannonKinds &&
         std::all_of(r.lisLevelCannon.begin(), r.lisLevelCannon.end(), [](int l) { return InRange(l, -1, 4); }) &&
         InRange(r.quarn, 0, kMostAmount) && InRange(r.exp, 0, kMostAmount) && InRange(r.indexVip, 0, kMostVipTier) &&
         InRange(r.timeDayVip, 0, kMostVipDays) && (r.mapPopRate == -1 || InRange(r.mapPopRate, 0, kMostMaps + 3));
}

bool DataPlayerFB::SetUpDataRestore(const UserBackUp& r) {
  if (!IsRestorable(r)) {
    engine::Log("Restore refused: the backup record is incomplete or out of range");
    return false;
  }
  // About ninety keys, one commit: a kill during the restore leaves the old progress or the new.
  engine::Storage::Transaction restore;
  // The transaction must stay in scope around this call, so that the writes of every part fall
  // into the same commit.
  BackupFields::WriteAll(r);
  return true;
}

void DataPlayerFB::SetStarMap(const std::vector<int>& stars, int difficulty) {
  // The inverse of GetLisStarMap: element 0 belongs to map 1.
  for (size_t k = 0; k < stars.size(); ++k) Data_MapExpStar::SetStarMap(static_cast<int>(k) + 1, stars[k], difficulty);
}

// ---- Public score record and follow list ----

User DataPlayerFB::GetUserForRank() {
  const int max = Data_MapExpStar::GetMapMax();
  return User(GetIdUser(), namePlayer(), Data_MoneyGame::GetQuarn(),
              {{"firebase1", max}, {"firebase2", max}, {"firebase3", max}});
}

std::string DataPlayerFB::GetIdUser() { return engine::Device::UniqueIdentifier(); }

void DataPlayerFB::LisFlow() {
  // Clearing first keeps a reload from doubling the entries. With nothing stored the count
  // defaults to 1, the single slot reads as empty and is skipped, and the list stays empty.
  lisIdFlow.clear();
  const int n = Storage::GetInt("NumberFlow", 1);
  for (int i = 1; i <= n; ++i) {
    std::string id = Storage::GetString("FlowPlayer" + std::to_string(i), "");
    if (!id.empty()) lisIdFlow.push_back(std::move(id));
  }
}

void DataPlayerFB::StoreFlow() {
  for (size_t i = 0; i < lisIdFlow.size(); ++i) Storage::SetString("FlowPlayer" + std::to_string(i + 1), lisIdFlow[i]);
  // The count decides how far LisFlow reads. After a shrink from 3 entries to 2, "FlowPlayer3" is
  // still in storage but no longer read.
  Storage::SetInt("NumberFlow", static_cast<int>(lisIdFlow.size()));
}

// Returns the shared list itself, not a copy, so a caller's edits are seen by AddFlow, RemoveFlow
// and StoreFlow.
std::vector<std::string>& DataPlayerFB::GetLisFlow() {
  if (lisIdFlow.empty()) LisFlow();
  const std::string self = GetIdUser();
  // The player's own id is added in memory only; this call writes nothing to storage.
  if (std::find(lisIdFlow.begin(), lisIdFlow.end(), self) == lisIdFlow.end()) lisIdFlow.push_back(self);
  return lisIdFlow;
}

void DataPlayerFB::AddFlow(const std::string& id) {
  if (lisIdFlow.empty()) LisFlow();
  lisIdFlow.push_back(id);
  // The size after the push is the new entry's 1-based slot, so a fifth id goes to "FlowPlayer5"
  // and the earlier slots need no rewrite.
  Storage::SetString("FlowPlayer" + std::to_string(lisIdFlow.size()), id);
  Storage::SetInt("NumberFlow", static_cast<int>(lisIdFlow.size()));
}

void DataPlayerFB::RemoveFlow(const std::string& id) {
  if (lisIdFlow.empty()) LisFlow();
  auto it = std::find(lisIdFlow.begin(), lisIdFlow.end(), id);
  if (it != lisIdFlow.end()) lisIdFlow.erase(it);
  // Erasing moves the later ids down one slot, so the whole list is written again. An unknown id
  // leaves the list as it was.
  StoreFlow();
}

// ---- Avatar ----

void DataPlayerFB::SaveImage(const std::string& png) {
  textureIconPlayer = png;
  engine::Device::WriteFile(kAvatarFile, png);
}

std::optional<std::string> DataPlayerFB::LoadImage() {
  if (textureIconPlayer) return textureIconPlayer;
  std::string data;
  // A missing file or one without the PNG signature leaves the cache empty, so the result is
  // nullopt and the next call tries the file again.
  if (engine::Device::ReadFile(kAvatarFile, data) && IsPng(data)) textureIconPlayer = std::move(data);
  return textureIconPlayer;
}
