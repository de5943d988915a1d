#include "app/run_state.h"

#include "app/bonus_flight.h"
#include "app/control_click_pobup.h"
#include "app/effect_pool.h"
#include "app/event_button.h"
#include "app/load_scene_start.h"
#include "app/loading_door.h"
#include "app/screen_fit.h"
#include "app/shadow.h"
#include "app/sound_service.h"
#include "app/static_function.h"
#include "app/vibrate_camera.h"
#include "battle/btn_pause.h"
#include "battle/btn_x2_speed.h"
#include "battle/call_enemy_appear.h"
#include "battle/check_lis_enemy.h"
#include "battle/control_game_play.h"
#include "battle/data_enemy_set_up.h"
#include "battle/end/end_game.h"
#include "battle/load_map_from_resource.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/sub_game_play.h"
#include "battle/time_scale_in_game.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "data/data_map_exp_star.h"
#include "data/board_profile_appear.h"
#include "data/data_money_game.h"
#include "data/data_player_fb.h"
#include "data/fbase.h"
#include "data/firebase_database_manager.h"
#include "data/login_google.h"
#include "data/player_flow.h"
#include "data/player_old.h"
#include "data/sub_achivement.h"
#include "data/sub_fire_base.h"
#include "enemies/enemy_move_parent.h"
#include "screens/map_to_select.h"
#include "screens/sub_choose_mode.h"
#include "screens/sub_ui_select_begin_play.h"
#include "text/font_service.h"
#include "text/language_control.h"
#include "text/text_in_obj.h"

void ResetGameRunState() {
  Data_MapExpStar::ResetRunState();
  Data_MoneyGame::ResetRunState();
  LoadMapFromResource::numberMapNormal = -1;
  Sub_ChooseMode::modeIndex = 0;
  Sub_GamePlay::ResetRunState();
  ControlGamePlay::ResetRunState();
  CallEnemyAppear::ResetRunState();
  CheckLisEnemy::ResetRunState();
  DataEnemySetUp::ResetRunState();
  Btn_Pause::ResetRunState();
  Btn_X2Speed::ResetRunState();
  EndGame::ResetRunState();
  Sub_DirectionEnemyMove::ResetRunState();
  ControlClickPobup::ResetRunState();
  Sub_DoorLoading::ResetRunState();
  DarkNight::ResetRunState();
  Event_Button::ResetRunState();
  SunToSetShadow::ResetRunState();
  Effect::CallEfxController::ResetRunState();
  VibrateCamera::ResetRunState();
  AnchorPointsNew::ResetRunState();
  BE::BonusEffect::ResetRunState();
  Static_Function::objToDestroy.Reset();
  TimeScaleInGame::nameScene.clear();
  Enemy_Move_Parent::lisPosDelay.clear();
  ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Clear();
  ChooseObjOnToPlayPutMap::deleWhenCancel.Clear();
  Sub_UISelectBeginPlay::deleWhenAppear.Clear();
  MapToSelect::deleOffSprPlayMapBranch.Clear();
  Sub_Sound::ResetRunState();
  GetAudioClip::ResetRunState();
  FontControl::ResetRunState();
  TextInObj::ResetRunState();
  LanguageControl::deleWhenChangeChanguage.Clear();
  MyFirebase::FBase::ResetRunState();
  Sub_FireBase::ResetRunState();
  LoginGoogle::ResetRunState();
  Sub_Achivement::ResetRunState();
  DataPlayerFB::ResetRunState();
  PlayerFlow::ResetRunState();
  FirebaseDatabaseManager::ResetRunState();
  PlayerOld::ResetRunState();
  BoardProfileAppear::ResetRunState();
}
