// Cannons firing: 40 cannons of the ten kinds (bullets, rockets, beams, chains, shells and heal
// pulses) among 100, 300 or 1000 walking enemies, one whole battle frame each. The enemies are
// made too tough to die, so every frame holds the same fight. Arg 0: enemies; arg 1: cannons
// (0 gives the enemies' own cost, which the 40-cannon figure includes).

#include <benchmark/benchmark.h>
#include <unistd.h>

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
#include "cannons/cannon_data_in_obj.h"
#include "cannons/cannon_parts.h"
#include "data/data_map_exp_star.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/run_reset.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "scenes/cannon_builders.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;

void StartBattle(int enemies) {
  bench::UseFourRoadAssets("bench-fire");
  bench::StartHeldBattleOnMap1();
  // Two thirds on land, a sixth at sea, a sixth in the air, spread along their lanes.
  CallEnemyAppear& spawner = *CallEnemyAppear::instan.Get();
  for (int i = 0; i < enemies; ++i) {
    const int terrain = i < enemies * 2 / 3 ? 0 : (i < enemies * 5 / 6 ? 1 : 2);
    spawner.CallNewEnemyWhenAuto(i % 8, {terrain == 0, terrain == 1, terrain == 2}, 600 + (11100 * i) / enemies,
                                 nullptr, false);
  }
  engine::World::Get().RunFrames(50);
  for (const auto& e : CheckLisEnemy::lisEnemyOn)
    if (auto* d = e ? e->GetComponent<Enemy_Data_InObj>() : nullptr) d->heart = d->heartDefault = 1e12f;
}

// 40 cannons, four of each kind, on an 8 x 5 grid over the roads, at in-battle level 3.
void PlaceCannons(int n) {
  for (int i = 0; i < n; ++i) {
    engine::GameObject* o = engine::Prefabs::Instantiate(scenes::CannonPrefabName(i % 10 + 1));
    const engine::Vector3 at{-8.75f + 2.5f * static_cast<float>(i % 8), -4 + 2 * static_cast<float>(i / 8), 5};
    o->GetComponent<Sub_Cannon>()->Appear(at);
    o->GetComponent<Cannon_Data_InObj>()->SetLevelCannon(3);
  }
  engine::World::Get().RunFrames(100);  // turned, firing, rockets and bullets in the air
}

void BM_FortyCannonsFiring(benchmark::State& state) {
  StartBattle(static_cast<int>(state.range(0)));
  PlaceCannons(static_cast<int>(state.range(1)));
  double total = 0;
  for (auto _ : state) {
    engine::World::Get().Frame();
    total += engine::World::Get().Profile().total;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_us"] = total * 1e6 / n;
  state.counters["live_enemies"] = static_cast<double>(CheckLisEnemy::lisEnemyOn.size());
  state.counters["objects"] = static_cast<double>(engine::World::Get().Objects().size());
  engine::World::Get().Reset();
  engine::SetLogSink(nullptr);
}
BENCHMARK(BM_FortyCannonsFiring)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->Args({100, 0})
    ->Args({100, 40})
    ->Args({300, 0})
    ->Args({300, 40})
    ->Args({1000, 0})
    ->Args({1000, 40});

// Item 6's cannon fires only during its special: N of them on the same grid, the special started
// on each once it stands (it lasts 8 s of game time, longer than the 4 s measured), among the
// enemies.
// Arg 0: enemies; arg 1: item-6 cannons. `firing` counts those whose special runs at the end.
void BM_ItemSixCannonsFiring(benchmark::State& state) {
  StartBattle(static_cast<int>(state.range(0)));
  std::vector<Cannon_Data_InObj*> placed;
  for (int i = 0; i < state.range(1); ++i) {
    engine::GameObject* o = engine::Prefabs::Instantiate(scenes::CannonPrefabName(106));
    const engine::Vector3 at{-8.75f + 2.5f * static_cast<float>(i % 8), -4 + 2 * static_cast<float>(i / 8), 5};
    o->GetComponent<Sub_Cannon>()->Appear(at);
    o->GetComponent<Cannon_Data_InObj>()->SetLevelCannon(3);
    placed.push_back(o->GetComponent<Cannon_Data_InObj>());
  }
  engine::World::Get().RunFrames(50);  // built and turned
  for (auto* d : placed)
    if (auto* control = d ? d->GetComponent<Cannon_Control_Base>() : nullptr) control->ChooseHellFire();
  engine::World::Get().RunFrames(5);
  double total = 0;
  for (auto _ : state) {
    engine::World::Get().Frame();
    total += engine::World::Get().Profile().total;
  }
  const double n = static_cast<double>(state.iterations());
  int firing = 0;
  for (auto* d : placed) firing += d && d->isHellfiring ? 1 : 0;
  state.counters["frame_us"] = total * 1e6 / n;
  state.counters["firing"] = firing;
  state.counters["live_enemies"] = static_cast<double>(CheckLisEnemy::lisEnemyOn.size());
  state.counters["objects"] = static_cast<double>(engine::World::Get().Objects().size());
  engine::World::Get().Reset();
  engine::SetLogSink(nullptr);
}
BENCHMARK(BM_ItemSixCannonsFiring)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Args({300, 0})
    ->Args({300, 4})
    ->Args({300, 40});

}  // namespace
