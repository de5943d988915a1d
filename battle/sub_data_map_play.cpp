#include "battle/sub_data_map_play.h"

#include "data/data_map_exp_star.h"
#include "engine/storage.h"
#include "screens/sub_choose_mode.h"

namespace {

int CampaignBaseMoney(int map, int difficulty, int giftFactor) {
  if (map == 1) return difficulty == 1 ? 500 : giftFactor * 350;
  if (map < 10) return giftFactor * 350;
  if (map < 20) return giftFactor * 400;
  if (map < 30) return giftFactor * 450;
  return giftFactor * 500;
}

}  // namespace

void Sub_DataMapPlay::SetDataMapPlay(int map) { engine::Storage::SetInt("LevelMapToPlay", map); }

int Sub_DataMapPlay::GetLevelMapPlay() { return engine::Storage::GetInt("LevelMapToPlay", 1); }

std::optional<IntityDataMapPlay> Sub_DataMapPlay::GetIntityMapPlay() {
  const int map = GetLevelMapPlay();
  const int difficulty = Data_MapExpStar::typeLevelPlay();
  const int gift = Data_MapExpStar::GetXQuarnMapGift8h();
  IntityDataMapPlay data;
  data.levelMap = map;
  switch (Sub_ChooseMode::modeIndex) {
    case 2:
      data.heartMax = 10;
      data.moneyBegin = 600;
      break;
    case 1: {
      int base = map == 1 && difficulty == 1 ? 1080 : CampaignBaseMoney(map, difficulty, gift);
      data.heartMax = 5;
      data.moneyBegin = base * difficulty;
      break;
    }
    default:
      data.heartMax = Data_MapExpStar::isMapBranch ? 1 : 20;
      data.moneyBegin = map == 55 ? difficulty * 9999 : difficulty * CampaignBaseMoney(map, difficulty, gift);
      break;
  }
  return data;
}
