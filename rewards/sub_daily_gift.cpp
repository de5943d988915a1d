#include "rewards/sub_daily_gift.h"

#include "app/services/time_in_game.h"

void Sub_DailyGift::SetNextTimeReceiveGift() {
  const IntityTime now = TimeInGame::GetTimeNow();
  TimeInGame::SetTimeTargetPlus("IdTimeTargetDailyGift", IntityTime(0, 0, 1, -now.hour, -now.minute, -now.second));
}
