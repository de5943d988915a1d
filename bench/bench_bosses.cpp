// Boss 1130 in a busy battle: a whole engine frame with 300 walking enemies and 40 cannons, with
// the boss standing in the middle of the map with every part on and firing (arg 1), or without it
// (arg 0, for comparison).

#include <benchmark/benchmark.h>

#include <vector>

#include "battle/call_enemy_appear.h"
#include "battle/check_lis_enemy.h"
#include "battle/roads/round_controller.h"
#include "battle/sub_game_play.h"
#include "bench/bench_maps.h"
#include "cannons/cannon_parts.h"
#include "enemies/bosses/boss_1130.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/log.h"
#include "engine/world.h"
#include "scenes/cannon_builders.h"

namespace {

void StartBattle() {
  bench::UseFourRoadAssets("bench-bosses");
  bench::StartHeldBattleOnMap1();
  CallEnemyAppear& spawner = *CallEnemyAppear::instan.Get();
  for (int i = 0; i < 300; ++i) {
    const int terrain = i < 200 ? 0 : (i < 250 ? 1 : 2);
    spawner.CallNewEnemyWhenAuto(i % 8, {terrain == 0, terrain == 1, terrain == 2}, 600 + 37 * i, nullptr, false);
  }
  for (int i = 0; i < 40; ++i) {
    engine::GameObject* o = engine::Prefabs::Instantiate(scenes::CannonPrefabName(i % 10 + 1));
    o->GetComponent<Sub_Cannon>()->Appear(
        {-8.75f + 2.5f * static_cast<float>(i % 8), -4 + 2 * static_cast<float>(i / 8), 5});
  }
  engine::World::Get().RunFrames(50);
}

// The boss at the middle of the first land lane, standing, every part on, the three launchers in
// the salvo; the frames run until its guns have found targets.
EBoss1130_Control* AddFiringBoss() {
  auto lane = RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::land, 0, 0);
  Sub_GamePlay::CallNewEnemyAppearWhenPlaying(1130, lane ? lane->PointCount() / 2 : 0, lane, false);
  CallEnemyAppear& spawner = *CallEnemyAppear::instan.Get();
  auto& kind =
      spawner.lisEnemyLandOn[static_cast<size_t>(CallEnemyAppear::GetIndexSortEnemy({true, false, false}, 1130))]
          .lisNumberEnemy;
  if (kind.empty()) return nullptr;
  auto* control = kind.back()->GetComponent<EBoss1130_Control>();
  control->StopEnemy();
  control->isStopUpdate = true;
  control->OnRocket();
  control->OnLazer();
  engine::World::Get().RunFrames(1);
  // The cannons' fire must not end the measure: every part keeps firing.
  std::vector<engine::Ref<engine::GameObject>> parts = control->lisObjMiniGun;
  parts.insert(parts.end(), control->lisObjRocket.begin(), control->lisObjRocket.end());
  parts.push_back(control->objGunLazerLeft);
  parts.push_back(control->objGunLazerRight);
  for (const auto& p : parts) {
    auto* d = p->GetComponent<Enemy_Data_InObj>();
    d->heartDefault = d->heart = 1e15f;
  }
  EBoss1130_AttackRocket::lisObjAttacking.clear();
  for (const auto& r : control->lisObjRocket) EBoss1130_AttackRocket::lisObjAttacking.emplace_back(r.Get());
  engine::World::Get().RunFrames(100);
  return control;
}

void BM_BattleFrameWithBoss1130(benchmark::State& state) {
  StartBattle();
  // Both runs advance the same frames before measuring, so the walking enemies stand alike.
  EBoss1130_Control* boss = nullptr;
  if (state.range(0) == 1)
    boss = AddFiringBoss();
  else
    engine::World::Get().RunFrames(101);
  int shotsBefore = 0;
  auto shots = [&] {
    int n = 0;
    if (boss)
      for (const auto& r : boss->lisObjRocket) n += r->GetComponent<EBoss1130_AttackRocket>()->shotsFired;
    return n;
  };
  shotsBefore = shots();
  engine::FrameProfile sum;
  for (auto _ : state) {
    engine::World::Get().Frame();
    sum.total += engine::World::Get().Profile().total;
  }
  state.counters["frame_us"] = sum.total * 1e6 / static_cast<double>(state.iterations());
  state.counters["live_enemies"] = static_cast<double>(CheckLisEnemy::lisEnemyOn.size());
  if (boss) {
    int on = 0;
    for (const auto& p : boss->lisObjMiniGun) on += p->activeSelf();
    for (const auto& p : boss->lisObjRocket) on += p->activeSelf();
    on += boss->objGunLazerLeft->activeSelf() + boss->objGunLazerRight->activeSelf();
    state.counters["boss_parts_on"] = on;
    state.counters["rockets_fired"] = shots() - shotsBefore;
  }
  engine::World::Get().Reset();
  engine::SetLogSink(nullptr);
}
BENCHMARK(BM_BattleFrameWithBoss1130)->Unit(benchmark::kMicrosecond)->Iterations(500)->Arg(0)->Arg(1);

}  // namespace
