// Puts the cannons' statics back to their values at app start, for a fresh run in the same process.
// Add a line here for every static of this folder that a run changes.
#include "cannons/btn_item_free.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/creat_obj.h"
#include "cannons/data_item.h"
#include "cannons/info_cannon_choosed.h"
#include "cannons/land_put_cannon.h"
#include "cannons/placers/map_placers.h"
#include "engine/run_reset.h"

namespace {

void ResetCannonsStatics() {
  CheckCannonChangPos::ResetRunState();
  ChooseObjOnToPlayPutMap::ResetRunState();
  Control_LandPutCannon::ResetRunState();
  ObjCannonManager::ResetRunState();
  ObjItemManager::ResetRunState();
  BtnItemBoomFree::ResetRunState();
  BtnItemFlyFree::ResetRunState();
  Data_Item::ResetRunState();
  InfoCannonChoosed::ResetRunState();
  Cannon_UI_Control_Common::ResetRunState();
  CameraUI::instan.Reset();
  SetCannonInMap::ResetRunState();
}

const engine::RunReset kCannonsRunReset("cannons", &ResetCannonsStatics);

}  // namespace
