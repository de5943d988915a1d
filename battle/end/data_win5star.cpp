#include "battle/end/data_win5star.h"

#include <vector>

#include "battle/end/victory_gift.h"
#include "battle/sub_data_map_play.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"

std::optional<Data_Win5Star::StoredGift> Data_Win5Star::intityGiftWin5Star;

void Data_Win5Star::SetUpWinIf5Star(int mapIndex, int modeIndex) {
  SetUpGiftVictory(mapIndex, 20, modeIndex);
  intityGiftWin5Star = StoredGift{Sub_Victory::GetIntityGift(), mapIndex, modeIndex, Data_MapExpStar::typeLevelPlay()};
}

std::optional<IntityGiftVictory> Data_Win5Star::GetIntityGiftWin5Star(int mapIndex, int modeIndex, int difficulty) {
  // A gift kept for another battle would grant the wrong map's items and amounts.
  if (!intityGiftWin5Star) return std::nullopt;
  const StoredGift& s = *intityGiftWin5Star;
  if (s.mapIndex != mapIndex || s.modeIndex != modeIndex || s.difficulty != difficulty) return std::nullopt;
  return s.gift;
}

namespace {

// Each factor is the single-precision value a little above the exact fraction, so that products
// that are whole numbers in exact arithmetic truncate to that whole number.
constexpr float kFactorBranch = 2.6666667f;
constexpr float kFactorNew = 1.3333334f;
constexpr float kFactorReplay = 0.40000004f;

// Exp bases of star levels 1 to 5 by map band.
std::vector<int> ExpBases(int map) {
  if (map < 5) return {10, 20, 50, 60, 70};
  if (map < 10) return {10, 30, 70, 80, 90};
  if (map < 20) return {10, 40, 80, 90, 100};
  if (map < 40) return {10, 50, 90, 100, 110};
  return {10, 60, 100, 110, 120};
}

// Quarn bases of star levels 2 to 5.
std::vector<int> QuarnBases(int map) {
  if (map < 40) return {30, 60, 120, 240};
  return {30, 80, 150, 290};
}

std::vector<int> Scaled(const std::vector<int>& bases, float d, int wholeFactor) {
  std::vector<int> out;
  for (int b : bases) {
    const float product = d * static_cast<float>(b * wholeFactor);
    out.push_back(static_cast<int>(product));
  }
  return out;
}

}  // namespace

void Data_Win5Star::SetUpGiftVictory(int mapIndex, int heart, int modeIndex) {
  const TypeGift config(10, true, true, true, false);
  const auto data = Sub_DataMapPlay::GetIntityMapPlay();
  Sub_Victory::SetUpStar(heart, data ? data->heartMax : 0, config);
  const int stars = Sub_Victory::GetStar();
  const int difficulty = Data_MapExpStar::typeLevelPlay();
  const int starsStored = Data_MapExpStar::GetStarMap(mapIndex, difficulty);

  float d = kFactorReplay;
  std::vector<int> pool;
  if (Data_MapExpStar::isMapBranch) {
    d = kFactorBranch;
    pool = {4, 5, 6};
  } else if (modeIndex == 1 || modeIndex == 2) {
    d = kFactorNew;
    pool = {4, 5, 6};
  } else if (starsStored < stars) {
    d = kFactorNew;
    pool = {1, 2, 3, 4, 5, 6};
  }
  Sub_Victory::SetUpItem(2 * difficulty + 1, pool);

  const int e = Data_MapExpStar::GetXQuarnMapGift8h();
  const int f = e == 1 ? Data_MoneyGame::GetXQuarnVip() : 1;
  Sub_Victory::SetUpLisQuarn(Scaled(QuarnBases(mapIndex), d, e * f));
  // The gift-map factor multiplies the Quarn only.
  Sub_Victory::SetUpLisExp(Scaled(ExpBases(mapIndex), d, f));
}
