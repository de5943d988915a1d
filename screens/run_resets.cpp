// Puts the menu screens' statics back to their values at app start, for a fresh run in the same process.
// Add a line here for every static of this folder that a run changes.
#include "engine/run_reset.h"
#include "screens/board_panels.h"
#include "screens/check_hero_up_static.h"
#include "screens/choice_buttons.h"
#include "screens/game_rulers.h"
#include "screens/lis_icon_hero.h"
#include "screens/map_strip.h"
#include "screens/map_to_select.h"
#include "screens/show_info_map.h"
#include "screens/special_mode.h"
#include "screens/sub_board_exit_game.h"
#include "screens/sub_board_hero.h"
#include "screens/sub_choose_mode.h"
#include "screens/sub_setting.h"
#include "screens/sub_shop.h"
#include "screens/sub_show_info_detail_skill.h"
#include "screens/sub_ui_select_begin_play.h"
#include "screens/tutorial_choose_map.h"
#include "screens/ui_choose_map.h"

namespace {

// Touches static state only. Values held in component fields, such as the touch timer of the map
// information board, belong to their objects and need no line here.
void ResetScreensStatics() {
  // Mode 0 is also the value with which the item slots show their counts on the map screen, so a
  // mode left from the last run would blank them.
  Sub_ChooseMode::modeIndex = 0;
  CheckHeroUpStatic::ResetRunState();
  Sub_UISelectBeginPlay::ResetRunState();
  MapToSelect::ResetRunState();
  SeleceMap::SelectMap_Manager::ResetRunState();
  MapToSelect_TouchDisplayInfo::ResetRunState();
  BtnPlay::ResetRunState();
  BodeBtnSelectBegin::ResetRunState();
  ObjMoveOnBoardCannon::ResetRunState();
  DisplayLevelCannon::ResetRunState();
  DisplayInforCannonOnBoard::ResetRunState();
  ObjBtnNoNotShowInfoUp::ResetRunState();
  ObjButtonUpCannonChoosed::ResetRunState();
  DisplayInforItemOnBoard::ResetRunState();
  ObjButtonBuyItemChoosed::ResetRunState();
  LoadMapCache::ResetRunState();
  ShowInfoMap::ResetRunState();
  Board_SpecialMode::ResetRunState();
  Sub_BoardExitGame::ResetRunState();
  BtnOffUISelect::ResetRunState();
  Sub_Shop::ResetRunState();
  Sub_BoardHero::ResetRunState();
  Sub_Setting::ResetRunState();
  LisIconHero::ResetRunState();
  Sub_ShowInfoDetailSkill::ResetRunState();
  // These three classes have just their instance handle cleared, directly; left set, it would
  // still refer to an object of the previous run.
  Shop::UI_BoardControl::instan.Reset();
  BoardHero::ControlBoardHero::instan.Reset();
  UICommondBoardHero::instan.Reset();
  Sub_ChangeName::ResetRunState();
  Tutorial_ChooseMap::ResetRunState();
  UIChooseMap::ResetRunState();
}

// Nothing calls the function above by name: this object's constructor receives its address during
// static initialization, before main uses it. Removing the object would leave every reset here
// unreached.
const engine::RunReset kScreensRunReset("screens", &ResetScreensStatics);

}  // namespace
