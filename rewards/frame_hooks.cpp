// What the rewards hand to the frame and the player data below it, registered when the program
// starts: the ground floors never include the rewards, so they register themselves with them
// here, as their run-state resets are registered in run_resets.cpp. The game library is linked
// whole (see CMakeLists.txt), so these registrations run although nothing refers to this file.
#include "app/flow/back_key.h"
#include "data/data_map_exp_star.h"
#include "rewards/rank.h"
#include "rewards/rate_auto_popup.h"

namespace {

struct RewardsFrameHooks {
  RewardsFrameHooks() {
    Data_MapExpStar::SetCastleDefenseUploader(&Rank::UpToRankBattleResult);
    BackAndroid::RegisterAnswer(TypePobup::BoardRate, nullptr, &BoardRate::CloseTop);
  }
};

const RewardsFrameHooks kRewardsFrameHooks;

}  // namespace
