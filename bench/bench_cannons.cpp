// Cannons among walking enemies: one frame of target searches by 40 cannons over 300 enemies, and
// a whole battle frame with 40 idle cannons and 300 walking enemies (also without the cannons, for
// comparison).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/call_enemy_appear.h"
#include "battle/check_lis_enemy.h"
#include "battle/control_game_play.h"
#include "battle/sub_data_map_play.h"
#include "bench/bench_maps.h"
#include "cannons/attack/cannon_targeting.h"
#include "cannons/cannon_parts.h"
#include "data/data_map_exp_star.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/run_reset.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "scenes/cannon_builders.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;

void StartBattleWith300Enemies() {
  bench::UseFourRoadAssets("bench-cannons");
  bench::StartHeldBattleOnMap1();
  // 200 on land, 50 at sea, 50 in the air, spread along their lanes past the start stretch.
  CallEnemyAppear& spawner = *CallEnemyAppear::instan.Get();
  for (int i = 0; i < 300; ++i) {
    const int terrain = i < 200 ? 0 : (i < 250 ? 1 : 2);
    spawner.CallNewEnemyWhenAuto(i % 8, {terrain == 0, terrain == 1, terrain == 2}, 600 + 37 * i, nullptr, false);
  }
  engine::World::Get().RunFrames(50);  // every enemy has appeared and walks
}

// 40 cannons of every kind on an 8 x 5 grid over the map, put there as a build puts them.
std::vector<Cannon_FindChooseTargetAttack_Base*> PlaceCannons(int n) {
  std::vector<Cannon_FindChooseTargetAttack_Base*> out;
  for (int i = 0; i < n; ++i) {
    const int kind = i % 10 + 1;
    engine::GameObject* o = engine::Prefabs::Instantiate(scenes::CannonPrefabName(kind));
    const engine::Vector3 at{-8.75f + 2.5f * static_cast<float>(i % 8), -4 + 2 * static_cast<float>(i / 8), 5};
    o->GetComponent<Sub_Cannon>()->Appear(at);
    out.push_back(o->GetComponent<Cannon_FindChooseTargetAttack_Base>());
  }
  engine::World::Get().RunFrames(1);
  return out;
}

void Finish() {
  engine::World::Get().Reset();
  engine::SetLogSink(nullptr);
}

// Each cannon searches the enemies of its terrain within its search radius (range + 3), nearest
// first. Arg 1: the searches as the game runs them; arg 0: every candidate filtered and life-tested
// before the pick (the same choices, for comparison); arg 2: only the engine's circle-overlap
// queries the searches start from (their floor).
void BM_FortyCannonsSearch300Enemies(benchmark::State& state) {
  StartBattleWith300Enemies();
  std::vector<Cannon_FindChooseTargetAttack_Base*> cannons = PlaceCannons(40);
  const bool lazy = state.range(0) == 1;
  const bool queryOnly = state.range(0) == 2;
  long found = 0, candidates = 0;
  for (auto _ : state) {
    for (auto* c : cannons) {
      Cannon_Data_InObj& d = *c->dataCannon;
      const TypeTerrain terrain = d.GetTypeTerrain(false);
      engine::GameObject* t = nullptr;
      if (queryOnly) {
        const auto hits = c->GetLisColli(TypeLayer::Enemy, d.GetRangerToFindEnemy());
        t = hits.empty() ? nullptr : hits[0]->gameObject;
      } else if (lazy) {
        t = c->FindTargetCheckWall(terrain, d.GetRangerToFindEnemy());
      } else {
        FindTargetParent::Objs all;
        for (auto* col : c->GetLisColli(TypeLayer::Enemy, d.GetRangerToFindEnemy())) {
          auto* tt = col->gameObject->GetComponent<IGetTypeTerrain>();
          if (tt && Static_Function::IsSameTypeTerrain(tt->GetTypeTerrain(), terrain)) all.push_back(col->gameObject);
        }
        candidates += static_cast<long>(all.size());
        t = all.size() == 1 ? all[0]
                            : FindTargetParent::TargetNearest(c->transform().Position(),
                                                              FindTargetParent::CheckLisObjLife(all), -1);
      }
      if (t) ++found;
      benchmark::DoNotOptimize(t);
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["targets_found"] = static_cast<double>(found) / n;
  if (!lazy && !queryOnly) state.counters["candidates"] = static_cast<double>(candidates) / n;
  state.counters["live_enemies"] = static_cast<double>(CheckLisEnemy::lisEnemyOn.size());
  int targetable = 0;
  for (const auto& e : CheckLisEnemy::lisEnemyOn) targetable += Static_Function::IsObjLife(e) ? 1 : 0;
  state.counters["targetable"] = targetable;
  Finish();
}
BENCHMARK(BM_FortyCannonsSearch300Enemies)->Unit(benchmark::kMicrosecond)->Iterations(500)->Arg(0)->Arg(1)->Arg(2);

// A whole engine frame: 300 enemies walking their lanes, with 0 or 40 idle cannons on the map.
void BM_BattleFrame300EnemiesWithIdleCannons(benchmark::State& state) {
  StartBattleWith300Enemies();
  PlaceCannons(static_cast<int>(state.range(0)));
  engine::FrameProfile sum;
  for (auto _ : state) {
    engine::World::Get().Frame();
    sum.total += engine::World::Get().Profile().total;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_us"] = sum.total * 1e6 / n;
  state.counters["live_enemies"] = static_cast<double>(CheckLisEnemy::lisEnemyOn.size());
  state.counters["objects"] = static_cast<double>(engine::World::Get().Objects().size());
  Finish();
}
BENCHMARK(BM_BattleFrame300EnemiesWithIdleCannons)->Unit(benchmark::kMicrosecond)->Iterations(500)->Arg(0)->Arg(40);

}  // namespace
