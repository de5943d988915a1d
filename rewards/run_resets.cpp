// Puts the reward boards' statics back to their values at app start, for a fresh run in the same process.
// Add a line here for every static of this folder that a run changes.
#include "engine/run_reset.h"
#include "rewards/board_tournament.h"
#include "rewards/btn_buy_vip.h"
#include "rewards/control_whell.h"
#include "rewards/gift_play.h"
#include "rewards/more_games.h"
#include "rewards/rate_auto_popup.h"
#include "rewards/reward_displays.h"
#include "rewards/sub_board_bounus.h"
#include "rewards/sub_board_gift_play.h"
#include "rewards/sub_board_gift_star.h"
#include "rewards/sub_board_vip.h"
#include "rewards/sub_daily_gift.h"
#include "rewards/sub_daily_play.h"
#include "rewards/sub_gift_first_inapp.h"
#include "rewards/sub_quest.h"
#include "rewards/sub_rank.h"
#include "rewards/sub_watch_video.h"

namespace {

void ResetRewardsStatics() {
  Sub_Quest::ResetRunState();
  Quest_Manager::ResetRunState();
  Data_Quest::ResetRunState();
  CheckOpenFromQuest::isOpenFromQuest = false;
  GiftPlay::ResetRunState();
  BtnBonusInApp::ResetRunState();
  Board_Tournament::ResetRunState();
  Sub_EfxQuarnExp::ResetRunState();
  Sub_ShowRewarItem::ResetRunState();
  Sub_Rank::ResetRunState();
  BoardRate::ResetRunState();
  moreGame::Downloader::ResetRunState();
  Sub_DailyGift::ResetRunState();
  UI_DailyGiftControl::instan.Reset();
  ReceiveGift::instan.Reset();
  OpenDailyGiftWhenStart::ResetRunState();
  Sub_CircleWhell::ResetRunState();
  Sub_DailyPlay::ResetRunState();
  Sub_BoardGiftPlay::ResetRunState();
  Sub_BoardBounus::ResetRunState();
  SubBoardVip::ResetRunState();
  Sub_WatchVideo::ResetRunState();
  Sub_BoardGiftStar::ResetRunState();
  Sub_GiftFirstInapp::ResetRunState();
}

const engine::RunReset kRewardsRunReset("rewards", &ResetRewardsStatics);

}  // namespace
