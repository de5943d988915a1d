#include "rewards/sub_daily_gift.h"

#include "data/stored_time_point.h"

void Sub_DailyGift::SetNextTimeReceiveGift() { StoredTimePoint::WriteNextMidnight("IdTimeTargetDailyGift"); }
