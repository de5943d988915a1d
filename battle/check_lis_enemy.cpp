#include "battle/check_lis_enemy.h"

#include <algorithm>

#include "app/geometry/battle_interfaces.h"
#include "battle/call_enemy_appear.h"
#include "battle/control_game_play.h"
#include "battle/sub_game_play.h"
#include "battle/ui/sub_infor_enemy.h"
#include "engine/world.h"

engine::Ref<CheckLisEnemy> CheckLisEnemy::instan;
std::vector<engine::Ref<engine::GameObject>> CheckLisEnemy::lisEnemyOn;

void CheckLisEnemy::AddEnemyToLisOn(engine::GameObject* enemy) { lisEnemyOn.emplace_back(enemy); }

void CheckLisEnemy::RemoveEnemyInLisOn(engine::GameObject* enemy) {
  if (!enemy) return;
  // The address first: a plain compare along the list, where asking each handle whether its
  // target lives would visit every listed enemy.
  auto it = std::find_if(lisEnemyOn.begin(), lisEnemyOn.end(),
                         [enemy](const engine::Ref<engine::GameObject>& e) { return e.Raw() == enemy && e.Get(); });
  if (it == lisEnemyOn.end()) return;
  Sub_InforEnemy::WhenEnemyDieStatic(enemy);
  lisEnemyOn.erase(it);
  CheckEndGame();
}

void CheckLisEnemy::CheckEndGame() {
  if (lisEnemyOn.empty()) WhenAllEnemyDie();
}

void CheckLisEnemy::ResetLisEnemyOn() {
  if (instan) lisEnemyOn.clear();
}

void CheckLisEnemy::WhenAllEnemyDie() {
  if (auto* control = ControlGamePlay::instan.Get()) control->WhenAllEnemyDie();
}

void CheckLisEnemy::ResetRunState() {
  lisEnemyOn.clear();
  instan.Reset();
}

void CheckLisEnemy::Start() {
  if (!instan) instan = this;
}

void CheckLisEnemy::Update() {
  std::erase_if(lisEnemyOn, [](const engine::Ref<engine::GameObject>& e) {
    const engine::GameObject* o = e.Get();
    return !o || !o->ActiveInHierarchy();
  });
  if (lisEnemyOn.empty()) WhenAllEnemyDie();
  CheckNearEnd();
}

void CheckLisEnemy::CheckNearEnd() {
  const int wave = Sub_GamePlay::GetWaveCurrent();
  if (!CallEnemyAppear::isCallEnemyFinish || wave < 3 || wave + 1 != Sub_GamePlay::GetWaveMax() ||
      lisEnemyOn.size() >= 20)
    return;
  arrGameObj.clear();
  for (auto* o : engine::World::Get().FindAllWithTag("Enemy")) arrGameObj.emplace_back(o);
  bool reachedEnd = true;
  for (const auto& entry : arrGameObj) {
    engine::GameObject* o = entry.Get();
    if (!o) {
      reachedEnd = false;
      break;
    }
    if (!o->ActiveInHierarchy()) continue;
    IHeart* heart = o->GetComponent<IHeart>();
    if (!heart || heart->GetHeart() > 1) {
      reachedEnd = false;
      break;
    }
  }
  if (reachedEnd) WhenAllEnemyDie();
  const auto& strip = Sub_InforEnemy::GetLisInfoEnemyOn();
  if (strip.size() == 1 && strip[0] && strip[0]->numberEnemy == 0) WhenAllEnemyDie();
}
