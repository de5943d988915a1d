// Puts the battle's statics back to their values at app start, for a fresh run in the same process.
// Add a line here for every static of this folder that a run changes.
#include "battle/btn_pause.h"
#include "battle/btn_x2_speed.h"
#include "battle/call_enemy_appear.h"
#include "battle/check_lis_enemy.h"
#include "battle/control_game_play.h"
#include "battle/data_enemy_set_up.h"
#include "battle/display_infor_when_play.h"
#include "battle/end/data_win5star.h"
#include "battle/end/display_exp_hero_end_game.h"
#include "battle/end/end_game.h"
#include "battle/end/ui_victory.h"
#include "battle/end/victory_gift.h"
#include "battle/intro/load_sceen_when_first_play.h"
#include "battle/intro/space_ship_map1.h"
#include "battle/intro/tutorial_play_game.h"
#include "battle/modes/castle.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/roads/draw_path.h"
#include "battle/roads/round_controller.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/save/save_scene.h"
#include "battle/sub_game_play.h"
#include "battle/ui/battle_bar.h"
#include "battle/ui/check_click_down_btn_when_play_game.h"
#include "battle/ui/sub_board_buyitem.h"
#include "battle/ui/sub_board_get_quarn_when_play.h"
#include "battle/ui/sub_board_setting.h"
#include "battle/ui/sub_info_detail_enemy.h"
#include "battle/ui/sub_save_scene.h"
#include "battle/ui/zoom_camera.h"
#include "engine/run_reset.h"

namespace {

// Static members outlive scene loads and keep their values until something assigns them, so a
// second run in one process would otherwise begin with the first run's flags.
void ResetBattleStatics() {
  // isAppearCannoned belongs to this class: left true, a countdown told to wait for the first
  // cannon would skip that wait.
  Sub_GamePlay::ResetRunState();
  ControlGamePlay::ResetRunState();
  CallEnemyAppear::ResetRunState();
  CheckLisEnemy::ResetRunState();
  DataEnemySetUp::ResetRunState();
  Btn_Pause::ResetRunState();
  Btn_X2Speed::ResetRunState();
  EndGame::ResetRunState();
  EndGameVictory::DataGiftVictory::ResetRunState();
  Data_Win5Star::ResetRunState();
  EndGameVictory::UIVictory::ResetRunState();
  DisplayExpHeroEndGame::ResetRunState();
  DisplayInforWhenPlay::ResetRunState();
  ZoomMoveCamera::ZoomCamera::ResetRunState();
  CheckClickDownBtnWhenPlayGame::ResetRunState();
  ControlMoveBuyLisItem::ResetRunState();
  Tutorial_PlayGame::ResetRunState();
  LoadSceenWhenFirstPlay::ResetRunState();
  SpaceShipMap1::ResetRunState();
  Castle::ResetRunState();
  // Clears instan as well as the two flags. Awake resets only the flags, and Start registers a
  // holder only while instan is empty.
  Sub_DirectionEnemyMove::ResetRunState();
  // A controller that finds another one registered builds no roads, so a leftover registration
  // would leave the new map without lanes.
  RoundController::ResetRunState();
  DirectionEnemyControl::ResetRunState();
  Alarm::ResetRunState();
  Sub_BoardSetting::ResetRunState();
  Sub_BoardBuyitem::ResetRunState();
  Sub_BoardGetQuarnWhenPlay::ResetRunState();
  Sub_SaveScene::ResetRunState();
  // A chosen wave is held across the scene reload and used up 0.1 seconds after Start; one left
  // pending would be restored into the next run's battle.
  SaveScene::ShowWaveToPlayContinue::ResetRunState();
  Sub_InfoDetailEnemy::ResetRunState();
}

// Constructed during static initialisation, which hands over the function's address. The unnamed
// namespace hides the function from other files, so this pointer is their only way to it.
const engine::RunReset kBattleRunReset("battle", &ResetBattleStatics);

}  // namespace
