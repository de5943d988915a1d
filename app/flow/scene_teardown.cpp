#include "app/flow/scene_teardown.h"

#include "battle/check_lis_enemy.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "enemies/enemy_move_parent.h"
#include "screens/map_to_select.h"
#include "screens/sub_ui_select_begin_play.h"
#include "text/language_control.h"

void WhenReLoadScene::OnDestroy() {
  ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Clear();
  LanguageControl::deleWhenChangeChanguage.Clear();
  ChooseObjOnToPlayPutMap::deleWhenCancel.Clear();
  Sub_UISelectBeginPlay::deleWhenAppear.Clear();
  CheckLisEnemy::ResetLisEnemyOn();
  MapToSelect::deleOffSprPlayMapBranch.Clear();
  Enemy_Move_Parent::lisPosDelay.clear();
}
