/*
 * Returns the game's static state to its starting values with one flat run of calls. Most classes
 * restore their own statics through a ResetRunState, while a few members are assigned or emptied
 * directly here. The function takes no arguments, tests no conditions and reports nothing back, so
 * a caller gets the whole reset or none of it. It matters where a second run begins in the same
 * process, because statics outlive the scenes and objects that filled them.
 */
#include "app/run_state.h"

#include "app/back_key.h"
#include "app/bonus_flight.h"
#include "app/control_click_pobup.h"
#include "app/effect_pool.h"
#include "app/event_button.h"
#include "app/floating_notice.h"
#include "app/load_scene_start.h"
#include "app/loading_door.h"
#include "app/music_scheduler.h"
#include "app/screen_fit.h"
#include "app/shadow.h"
#include "app/sound_service.h"
#include "app/static_function.h"
#include "app/swipe_map.h"
#include "app/system_bars.h"
#include "app/title_scene.h"
#include "app/vibrate_camera.h"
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
#include "battle/load_map_from_resource.h"
#include "battle/modes/castle.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/roads/draw_path.h"
#include "battle/roads/round_controller.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/sub_game_play.h"
#include "battle/time_scale_in_game.h"
#include "battle/ui/battle_bar.h"
#include "battle/ui/check_click_down_btn_when_play_game.h"
#include "battle/ui/sub_board_buyitem.h"
#include "battle/ui/sub_board_get_quarn_when_play.h"
#include "battle/ui/sub_board_setting.h"
#include "battle/ui/sub_info_detail_enemy.h"
#include "battle/ui/sub_save_scene.h"
#include "battle/ui/zoom_camera.h"
#include "cannons/cannons_run_state.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/info_cannon_choosed.h"
#include "data/board_profile_appear.h"
#include "data/data_map_exp_star.h"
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
#include "enemies/enemy_terrain_move.h"
#include "heroes/sub_data_hero.h"
#include "heroes/sub_hero.h"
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
#include "screens/btn_off_ui_select.h"
#include "screens/check_hero_up_static.h"
#include "screens/lis_icon_hero.h"
#include "screens/map_to_select.h"
#include "screens/sub_board_exit_game.h"
#include "screens/sub_board_hero.h"
#include "screens/sub_choose_mode.h"
#include "screens/sub_setting.h"
#include "screens/sub_shop.h"
#include "screens/sub_show_info_detail_skill.h"
#include "screens/sub_ui_select_begin_play.h"
#include "screens/ui_choose_map.h"
#include "text/font_service.h"
#include "text/language_control.h"
#include "text/text_in_obj.h"

// Statics are initialised once per process, so whatever a run leaves in them is still there when
// the next begins. A class that gains a static holding run state needs it covered here, either
// inside a reset already called or by a line of its own; otherwise the second run starts with the
// first one's value. When a static's initial value changes, the value its reset writes has to
// change with it, or a fresh process and a reset one would start differently.
void ResetGameRunState() {
  Data_MapExpStar::ResetRunState();
  Data_MoneyGame::ResetRunState();
  // Assigned directly, and to -1 rather than 0, so the starting value differs from an index of 0.
  LoadMapFromResource::numberMapNormal = -1;
  // Here 0 is the starting value, unlike the map number above, so the two lines cannot share one
  // default.
  Sub_ChooseMode::modeIndex = 0;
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
  CheckCannonChangPos::ResetRunState();
  // A free function instead of a class's static method; it stands for the cannons' statics as a
  // group, so they are not listed singly here.
  CannonsResetRunState();
  Sub_Hero::ResetRunState();
  Sub_BoardHerroChoosed::ResetRunState();
  Sub_DataHero::ResetRunState();
  CheckHeroUpStatic::ResetRunState();
  Sub_DirectionEnemyMove::ResetRunState();
  ControlClickPobup::ResetRunState();
  Sub_DoorLoading::ResetRunState();
  DarkNight::ResetRunState();
  Event_Button::ResetRunState();
  // SunToSetShadow::Awake takes the handle only when it is empty. A sun still living from the
  // former run would otherwise keep its place, and new shadows would be cast from the wrong point.
  // Until another sun wakes, Shadow leaves its sprites where they are.
  SunToSetShadow::ResetRunState();
  // Sub_Efx takes effects only through CallEfxController::instan, and Start fills that handle only
  // when it is empty. A former pool that still held it would keep serving the new run.
  Effect::CallEfxController::ResetRunState();
  // Dropping the shaker also matters for the next Awake, which clears the shared shake flags only
  // when it finds no shaker registered. Requests made before then find no shaker and do nothing.
  VibrateCamera::ResetRunState();
  AnchorPointsNew::ResetRunState();
  BE::BonusEffect::ResetRunState();
  // A handle to an object, emptied so that the new run does not start out pointing at something
  // from the old one.
  Static_Function::objToDestroy.Reset();
  TimeScaleInGame::nameScene.clear();
  Enemy_Move_Parent::ResetRunState();
  // The three movement classes below are reset through ResetRoadChoice, each by its own call, in
  // addition to the reset of Enemy_Move_Parent above.
  Enemy_Land_Move::ResetRoadChoice();
  Enemy_Sea_Move::ResetRoadChoice();
  Enemy_Fly_Move::ResetRoadChoice();
  RoundController::ResetRunState();
  DirectionEnemyControl::ResetRunState();
  Alarm::ResetRunState();
  // These two members and the others emptied with Clear further down are public statics reset from
  // outside their class. Entries left in them would carry over from objects of the finished run,
  // so a new member of this kind needs its own line.
  ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Clear();
  ChooseObjOnToPlayPutMap::deleWhenCancel.Clear();
  Sub_UISelectBeginPlay::deleWhenAppear.Clear();
  MapToSelect::deleOffSprPlayMapBranch.Clear();
  Sub_Sound::ResetRunState();
  GetAudioClip::ResetRunState();
  FontControl::ResetRunState();
  TextInObj::ResetRunState();
  // Emptied separately from the text and font resets above, which are calls on other classes.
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
  StatusBarHidden::ResetRunState();
  NotificationRuntime::ResetRunState();
  PopNoticeManager::ResetRunState();
  // Each of the three swipe map classes is reset by name, so a further variant would need its own
  // call too.
  SwipeMapLarge::ResetRunState();
  SwipeMapLarge1::ResetRunState();
  SwipeMapLarge2::ResetRunState();
  PlaySoundBackGround::ResetRunState();
  BtnBack::ResetRunState();
  CheckVersionUpdate::ResetRunState();
  BackAndroid::ResetRunState();
  Sub_BoardExitGame::ResetRunState();
  Sub_BoardSetting::ResetRunState();
  Sub_BoardBuyitem::ResetRunState();
  Sub_BoardGetQuarnWhenPlay::ResetRunState();
  Sub_SaveScene::ResetRunState();
  Sub_InfoDetailEnemy::ResetRunState();
  BtnOffUISelect::ResetRunState();
  Sub_Shop::ResetRunState();
  Sub_BoardHero::ResetRunState();
  Sub_Setting::ResetRunState();
  LisIconHero::ResetRunState();
  Sub_ShowInfoDetailSkill::ResetRunState();
  Sub_Quest::ResetRunState();
  Sub_Rank::ResetRunState();
  Sub_DailyGift::ResetRunState();
  Sub_DailyPlay::ResetRunState();
  Sub_BoardGiftPlay::ResetRunState();
  Sub_BoardBounus::ResetRunState();
  SubBoardVip::ResetRunState();
  Sub_WatchVideo::ResetRunState();
  Sub_BoardGiftStar::ResetRunState();
  Sub_GiftFirstInapp::ResetRunState();
  UIChooseMap::ResetRunState();
}
