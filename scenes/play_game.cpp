// The battle scene "PlayGame": the hub and controller with their companions, the map holder, the
// enemy spawner with its pools, the pause and speed buttons, the interface (scenes/battle_ui.cpp)
// and the scene's required callers.
#include "app/flow/time_scale_in_game.h"
#include "app/services/music_scheduler.h"
#include "app/ui/event_button.h"
#include "battle/btn_pause.h"
#include "battle/btn_x2_speed.h"
#include "battle/call_enemy_appear.h"
#include "battle/call_map_to_play.h"
#include "battle/check_lis_enemy.h"
#include "battle/control_game_play.h"
#include "battle/data_enemy_set_up.h"
#include "battle/end/end_game.h"
#include "battle/intro/tutorial_play_game.h"
#include "battle/modes/call_enemy_drop_soldier.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/sub_data_map_play.h"
#include "battle/sub_game_play.h"
#include "data/data_map_exp_star.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/app_services.h"
#include "scenes/battle_builders.h"
#include "scenes/battle_map_fx.h"
#include "scenes/battle_tutorial_prefabs.h"
#include "scenes/battle_ui.h"
#include "scenes/cannon_attack_builders.h"
#include "scenes/mode_builders.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

template <class Button>
Button* AddBattleButton(const std::string& name, GameObject* parent, engine::Vector2 pos, const std::string& sprite,
                        const std::string& action) {
  GameObject* o = World::Get().CreateObject(name, parent);
  o->layer = kInterfaceLayer;
  o->transform.localPosition = {pos.x, pos.y, 0};
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = {0.8f, 0.8f};
  sr->sortingLayerName = "UI";
  sr->sortingOrder = 20;
  o->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
  auto* button = o->AddComponent<Button>();
  button->sprBtnThis = {sprite, sprite + "Pressed"};
  auto* tap = o->AddComponent<Event_Button>();
  tap->myEvent.push_back(BoundAction{button, action, {}});
  return button;
}

void AddMapHolder() {
  auto* holder = World::Get().CreateObject("CallMapToPlay")->AddComponent<CallMapToPlay>();
  holder->lisObjMapNormal = MapTemplateNames(kMapFolderNormal);
  holder->lisObjMapCaimpain = MapTemplateNames(kMapFolderProtectShip);
  holder->lisObjMapCastleDefense = MapTemplateNames(kMapFolderCastleDefense);
}

void AddSpawner() {
  auto* spawner = World::Get().CreateObject("CallEnemyAppear")->AddComponent<CallEnemyAppear>();
  for (int id : EnemyIdsOfTerrain(11)) spawner->lisPrefabEnemys.lisPrefabEnemyLand.push_back(EnemyPrefabName(id));
  for (int id : EnemyIdsOfTerrain(22)) spawner->lisPrefabEnemys.lisPrefabEnemySea.push_back(EnemyPrefabName(id));
  for (int id : EnemyIdsOfTerrain(33)) spawner->lisPrefabEnemys.lisPrefabEnemyFly.push_back(EnemyPrefabName(id));
}

// Map 1 plays its music through its own scheduler (the other one hides itself there).
void AddBattleMusic() {
  AddSceneMusic("MusicPlayGame", 1);
  if (Data_MapExpStar::mapCurrent != 1) return;
  auto* map1 = World::Get().CreateObject("OnSoundBackGroundMap1")->AddComponent<OnSoundBackGroundMap1>();
  map1->arrClipStart = {engine::AudioClips::Get("MusicPlayGame")};
  map1->arrClipBG = map1->arrClipStart;
}

}  // namespace

void BuildPlayGameContent() {
  // Readers ask whether the tutorial runs before its object starts: an earlier battle's finish
  // must not answer for this one.
  Tutorial_PlayGame::WhenBattleSceneLoads();
  // The stored map is the one source of the map played (an app restart leaves the static at 1).
  Data_MapExpStar::SetMapCurrent(Sub_DataMapPlay::GetLevelMapPlay());
  // The scene's default speed must be known before the speed button wakes.
  World::Get().CreateObject("TimeScaleInGame")->AddComponent<TimeScaleInGame>();
  AddMapHolder();
  // The interface rides on the battle camera; the camera's bounds come from the map copy.
  GameObject* ui = BuildBattleInterface();

  auto* speed = AddBattleButton<Btn_X2Speed>("Btn_X2Speed", ui, {6.9f, 4.4f}, "UI/BtnX2Speed", "X2Speed");
  AddBattleButton<Btn_Pause>("Btn_Pause", ui, {8.1f, 4.4f}, "UI/BtnPause", "PauseThis");

  GameObject* play = World::Get().CreateObject("ControlGamePlay");
  play->AddComponent<Sub_GamePlay>();
  auto* control = play->AddComponent<ControlGamePlay>();
  control->endGameScript = play->AddComponent<EndGame>();
  control->btnX2SpeedScript = speed;
  play->AddComponent<CheckLisEnemy>();
  play->AddComponent<DataEnemySetUp>();
  AddRoutePreview(*play->AddComponent<Sub_DirectionEnemyMove>());
  // Information texts, battle bar, tap blocker and end boards, wired to the controller.
  BuildBattleBoards(ui, *control);
  AddEnemyStripAndBoard(ui);

  AddBattleMusic();
  AddSpawner();
  AddBattleEffects();
  AddIncomingEnemyMarkers();
  AddSoldierDropCallers();
  BuildBattleTutorial(ui);
}

}  // namespace scenes
