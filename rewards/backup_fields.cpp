// The rewards' parts of the cloud backup record (the VIP timer, the rate prompt's map), and what
// they put back once a restore has been applied.
#include "data/backup_fields.h"

#include <algorithm>
#include <string>

#include "data/data_money_game.h"
#include "data/data_player_fb.h"
#include "data/stored_time_point.h"
#include "engine/log.h"
#include "rewards/btn_buy_vip.h"
#include "rewards/data_circle_whell.h"
#include "rewards/face_book_event.h"
#include "rewards/gift_star_controller.h"
#include "rewards/rate_auto_popup.h"
#include "rewards/sub_daily_gift.h"

namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;

// Whole days left, a part day not counted: a backup and restore cycle never lengthens VIP, and a
// finished VIP gives 0 days, so a restore cannot bring it back. 0 without a VIP level.
void ReadVipTime(UserBackUp& record) {
  if (Data_MoneyGame::GetVip() == 0) {
    record.timeDayVip = 0;
    return;
  }
  record.timeDayVip = static_cast<int>(std::min<long long>(
      StoredTimePoint::SecondsLeft(BtnBuyVip::idTimeBuyVip) / kSecondsPerDay, DataPlayerFB::kMostVipDays));
}

// Without a VIP level the timer is left alone.
void WriteVipTime(const UserBackUp& record) {
  if (record.indexVip == 0) return;
  engine::LogDebug("Get Time Vip: " + std::to_string(record.timeDayVip));
  StoredTimePoint::WriteFromNow(BtnBuyVip::idTimeBuyVip, record.timeDayVip * kSecondsPerDay);
}

void ReadRatePrompt(UserBackUp& record) { record.mapPopRate = RateAutoPopup::GetMapPop(); }
void WriteRatePrompt(const UserBackUp& record) { RateAutoPopup::SetMapPop(record.mapPopRate); }

// A restored progress starts the daily gift from the coming midnight, counts the star gifts it
// has reached as received and has no wheel tickets; a first install also starts its event log
// over.
void AfterRestore(RestoreKind kind) {
  Sub_DailyGift::SetNextTimeReceiveGift();
  if (kind == RestoreKind::FirstInstall) FaceBookEvent::SetIndexLogEvent(-1);
  GiftStar_Controller::CheckStarSetGiftOK();
  Data_CircleWhell::SetNumberTickit(0);
}

const BackupFields kVipTimeFields(BackupPart::VipTime, &ReadVipTime, &WriteVipTime);
const BackupFields kRatePromptFields(BackupPart::RatePrompt, &ReadRatePrompt, &WriteRatePrompt);
const RestoreFollowUp kRewardsAfterRestore("rewards", &AfterRestore);

}  // namespace
