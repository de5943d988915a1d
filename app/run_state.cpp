#include "app/run_state.h"

#include "app/load_scene_start.h"
#include "battle/load_map_from_resource.h"
#include "battle/sub_game_play.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "screens/sub_choose_mode.h"

void ResetGameRunState() {
  Data_MapExpStar::ResetRunState();
  Data_MoneyGame::ResetRunState();
  LoadMapFromResource::numberMapNormal = -1;
  Sub_ChooseMode::modeIndex = 0;
  Sub_GamePlay::countEnemiesDie = 0;
}
