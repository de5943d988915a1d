/*
 * Works out what a battle starts with from three pieces of stored or static state: the chosen
 * mode, the stored map number and the difficulty. GetIntityMapPlay picks the rules class for the
 * mode; that class computes title, hearts and money, and the record's constructor then loads the
 * wave table. Mode, map and difficulty must therefore be set before a record is requested, since a
 * finished record does not follow later changes.
 */
#include "battle/sub_data_map_play.h"

#include <algorithm>

#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/storage.h"
#include "screens/sub_choose_mode.h"
#include "text/tex.h"

namespace {

// Base amount before the caller multiplies by difficulty: map 12 at difficulty 2 with gift factor
// 1 gives 400 here and 800 in the battle. Only map 1 at difficulty 1 ignores the gift factor.
int CampaignBaseMoney(int map, int difficulty, int giftFactor) {
  if (map == 1) return difficulty == 1 ? 500 : giftFactor * 350;
  if (map < 10) return giftFactor * 350;
  if (map < 20) return giftFactor * 400;
  if (map < 30) return giftFactor * 450;
  return giftFactor * 500;
}

}  // namespace

// ---- IntityDataMapPlay ----

IntityDataMapPlay::IntityDataMapPlay(std::string title, int hearts, int money)
    : nameTypeMap(std::move(title)), heartMax(hearts), moneyBegin(money) {
  // levelMap is still 0 here, so the load itself takes the stored map number.
  dataCallEnemy = GetDataCallEnemy();
  levelMap = Data_MapPlay_Parent::GetLevelMapToPlay();
}

std::string GetFolderDataCallEnemy(int mode) {
  switch (mode) {
    case 0: return "MapNormal";
    case 1: return "MapProtectShip";
    case 2: return "MapCastleDefense";
    default: return "";
  }
}

std::shared_ptr<ScriptableMapBrakmoor> IntityDataMapPlay::GetDataCallEnemy() {
  const std::string folder = GetFolderDataCallEnemy(Sub_ChooseMode::modeIndex);
  if (levelMap == 0) levelMap = Data_MapPlay_Parent::GetLevelMapToPlay();
  pathDataCallEnemy = "DataO_CallEnemy/" + folder + "/Map" + std::to_string(levelMap);
  // Cleared first so that a successful reload does not keep the reason of an earlier failure.
  errorDataCallEnemy.clear();
  return ScriptableMapBrakmoor::Load(pathDataCallEnemy, &errorDataCallEnemy);
}

// ---- per-mode map data ----

int Data_MapPlay_Parent::GetLevelMapToPlay() { return engine::Storage::GetInt("LevelMapToPlay", 1); }

IntityDataMapPlay Data_MapNormal::GetIntityDataMapPlay() {
  const int map = GetLevelMapToPlay();
  const int difficulty = Data_MapExpStar::typeLevelPlay();
  const int base = CampaignBaseMoney(map, difficulty, Data_MapExpStar::GetXQuarnMapGift8h());
  // The boss map 55 starts rich, but never above what a battle can hold.
  const int money = map == 55 ? std::min(difficulty * 9999, Data_MoneyGame::kMoneyCap) : difficulty * base;
  return IntityDataMapPlay(Tex::NameMapNormal(), Data_MapExpStar::isMapBranch ? 1 : 20, money);
}

IntityDataMapPlay Data_MapProtectShip::GetIntityDataMapPlay() {
  const int map = GetLevelMapToPlay();
  const int difficulty = Data_MapExpStar::typeLevelPlay();
  // The 1080 replaces the whole base, so the gift factor does not change it. Map 55 has no special
  // case here: it uses the top tier, 500 times gift factor and difficulty.
  const int base =
      map == 1 && difficulty == 1 ? 1080 : CampaignBaseMoney(map, difficulty, Data_MapExpStar::GetXQuarnMapGift8h());
  return IntityDataMapPlay(Tex::HeaderModeProtectShip(), 5, base * difficulty);
}

IntityDataMapPlay Data_MapTournament::GetIntityDataMapPlay() {
  return IntityDataMapPlay(Tex::NameMapNormal(), 10, 600);
}

// ---- Sub_DataMapPlay ----

void Sub_DataMapPlay::SetDataMapPlay(int map) { engine::Storage::SetInt("LevelMapToPlay", map); }

int Sub_DataMapPlay::GetLevelMapPlay() { return Data_MapPlay_Parent::GetLevelMapToPlay(); }

std::unique_ptr<Data_MapPlay_Parent> Sub_DataMapPlay::GetScriptDataMap() {
  switch (Sub_ChooseMode::modeIndex) {
    case 2: return std::make_unique<Data_MapTournament>();
    case 1: return std::make_unique<Data_MapProtectShip>();
    default: return std::make_unique<Data_MapNormal>();
  }
}

std::optional<IntityDataMapPlay> Sub_DataMapPlay::GetIntityMapPlay() {
  // The rules object is a temporary that ends with this statement; the record is returned by value
  // and outlives it. Each call loads the wave table again, so callers should keep the record.
  return GetScriptDataMap()->GetIntityDataMapPlay();
}
