/*
 * Has each class that keeps placement, land, cannon, item or choice state in statics clear it, so
 * a new run in the same process does not inherit old handles and flags.
 */
#include "cannons/cannons_run_state.h"

#include "cannons/btn_item_free.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/creat_obj.h"
#include "cannons/data_item.h"
#include "cannons/info_cannon_choosed.h"
#include "cannons/land_put_cannon.h"

void CannonsResetRunState() {
  ChooseObjOnToPlayPutMap::ResetRunState();
  Control_LandPutCannon::ResetRunState();
  ObjCannonManager::ResetRunState();
  ObjItemManager::ResetRunState();
  BtnItemBoomFree::ResetRunState();
  BtnItemFlyFree::ResetRunState();
  Data_Item::ResetRunState();
  InfoCannonChoosed::objCannonChoosed.Reset();
  CheckCannonChangPos::ResetRunState();
}
