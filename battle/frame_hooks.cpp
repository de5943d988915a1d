// What the battle hands to the frame and the player data below it, registered when the program
// starts: the ground floors never include the battle, so it registers itself with them here, as its
// run-state resets are registered in run_resets.cpp. The game library is linked whole (see
// CMakeLists.txt), so these registrations run although nothing refers to this file.
#include <optional>

#include "app/flow/back_key.h"
#include "app/flow/loading_door.h"
#include "app/flow/scene_teardown.h"
#include "battle/check_lis_enemy.h"
#include "battle/end/end_boards.h"
#include "battle/intro/tutorial_play_game.h"
#include "battle/sub_data_map_play.h"
#include "battle/sub_game_play.h"
#include "data/data_money_game.h"

namespace {

std::optional<int> BattleMoneyBegin() {
  const auto data = Sub_DataMapPlay::GetIntityMapPlay();
  if (!data) return std::nullopt;
  return data->moneyBegin;
}

struct BattleFrameHooks {
  BattleFrameHooks() {
    Sub_DoorLoading::SetResumeGame(&Sub_GamePlay::UnPauseNotId);
    Data_MoneyGame::SetMoneyBeginSource(&BattleMoneyBegin);
    // The end-of-battle board leaves the battle as its own button does.
    BackAndroid::RegisterAnswer(TypePobup::Endgame, nullptr, &BtnContinue::LeaveBattle);
    BackAndroid::RegisterBlock("PlayGame", &Tutorial_PlayGame::IsTutorialPlayGame);
  }
};

const BattleFrameHooks kBattleFrameHooks;

// The live-enemy registry lists the unloaded scene's enemies.
const SceneTeardown kBattleTeardown("battle", &CheckLisEnemy::ResetLisEnemyOn);

}  // namespace
