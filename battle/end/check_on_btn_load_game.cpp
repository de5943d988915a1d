/*
 * Hides both buttons and then shows one of them, so the choice holds whatever state the scene gave
 * them.
 */
#include "battle/end/check_on_btn_load_game.h"

#include "app/flow/load_scene_start.h"
#include "battle/ui/sub_save_scene.h"
#include "data/data_map_exp_star.h"

void CheckOnBtnLoadGame::Start() {
  engine::GameObject* restart = objBtnRestart.Get();
  engine::GameObject* load = objBtnLoadGame.Get();
  if (restart) restart->SetActive(false);
  if (load) load->SetActive(false);
  // One reason is enough: on map 1 Retry shows even when a save of wave 1 exists.
  const bool retry = Data_MapExpStar::isMapBranch || !Sub_SaveScene::GetIntityWave(1) ||
                     Data_MapExpStar::GetXQuarnMapGift8h() == 5 || Data_MapExpStar::mapCurrent < 2;
  if (engine::GameObject* shown = retry ? restart : load) shown->SetActive(true);
  if (LoadSceneStart::IsFirstInstallApp())
    if (engine::GameObject* back = objBtnBackToMap.Get()) back->SetActive(false);
}
