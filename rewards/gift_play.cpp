#include "rewards/gift_play.h"

#include "app/services/time_in_game.h"
#include "data/data_map_exp_star.h"

void GiftPlay::SetTimeTargetNextGift() {
  TimeInGame::SetTimeTargetPlus(TimeId(Data_MapExpStar::typeLevelPlay()), IntityTime(kHoursBetweenGifts, 0, 0));
}

bool GiftPlay::IsReady() {
  return TimeInGame::IsTimeZero(TimeInGame::GetIntityTimeRemainFromNowStatic(TimeId(Data_MapExpStar::typeLevelPlay())));
}
