// Battle core speed: an enemy taken from its pool and returned, and a frame of a battle with 300
// live enemies (the whole engine frame, and the hub's registry check and clearing test alone).

#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/call_enemy_appear.h"
#include "battle/check_lis_enemy.h"
#include "battle/sub_data_map_play.h"
#include "battle/sub_game_play.h"
#include "data/data_map_exp_star.h"
#include "enemies/enemy_appear_die.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/run_reset.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "scenes/scenes.h"

namespace {

// A running battle on campaign map 1, storage in memory.
class Battle {
 public:
  Battle() {
    engine::SetLogSink([](const std::string&) {});
    engine::World::Get().Reset();
    engine::Storage::Close();
    engine::Assets::SetRoot(GAME_SOURCE_ASSETS);
    engine::ResetRunStates();
    RegisterGameScenes();
    Sub_DataMapPlay::SetDataMapPlay(1);
    Data_MapExpStar::mapCurrent = 1;
    engine::SceneManager::LoadScene("PlayGame");
    engine::World::Get().RunFrames(1);
  }
  ~Battle() {
    engine::World::Get().Reset();
    engine::SetLogSink(nullptr);
  }
  static CallEnemyAppear& Spawner() { return *CallEnemyAppear::instan.Get(); }
};

void BM_SpawnAndReturnFromPool(benchmark::State& state) {
  Battle battle;
  const TypeTerrain land{true, false, false};
  for (auto _ : state) {
    engine::GameObject* e = Battle::Spawner().CallNewEnemyWhenAuto(0, land, 0, nullptr, false);
    e->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  }
  state.counters["copies"] = static_cast<double>(Battle::Spawner().lisEnemyLandOff[0].lisNumberEnemy.size() +
                                                 Battle::Spawner().lisEnemyLandOn[0].lisNumberEnemy.size());
}
BENCHMARK(BM_SpawnAndReturnFromPool);

// 300 enemies of 30 kinds over the three terrains, all listed alive.
void Spawn300() {
  for (int i = 0; i < 300; ++i) {
    const int terrain = i % 3;
    const TypeTerrain t{terrain == 0, terrain == 1, terrain == 2};
    Battle::Spawner().CallNewEnemyWhenAuto((i / 3) % (terrain == 1 ? 9 : 10), t, 0, nullptr, false);
  }
}

void BM_FrameWith300LiveEnemies(benchmark::State& state) {
  Battle battle;
  Spawn300();
  engine::FrameProfile sum;
  for (auto _ : state) {
    engine::World::Get().Frame();
    const engine::FrameProfile& p = engine::World::Get().Profile();
    sum.update += p.update;
    sum.routines += p.routines;
    sum.draw += p.draw;
    sum.late += p.late;
  }
  // Where the frame goes, in microseconds per frame (the engine's own phase timer).
  const double n = static_cast<double>(state.iterations());
  state.counters["update_us"] = sum.update * 1e6 / n;
  state.counters["routines_us"] = sum.routines * 1e6 / n;
  state.counters["late_us"] = sum.late * 1e6 / n;
  state.counters["draw_us"] = sum.draw * 1e6 / n;
  state.counters["objects"] = static_cast<double>(engine::World::Get().Objects().size());
  state.counters["live"] = static_cast<double>(CheckLisEnemy::lisEnemyOn.size());
}
BENCHMARK(BM_FrameWith300LiveEnemies);

// The battle core's own share of that frame: the registry's per-frame check and the schedule's
// clearing test over the 300 listed enemies.
void BM_RegistryAndScheduleWith300LiveEnemies(benchmark::State& state) {
  Battle battle;
  Spawn300();
  CheckLisEnemy* registry = CheckLisEnemy::instan.Get();
  for (auto _ : state) {
    registry->Update();
    benchmark::DoNotOptimize(Battle::Spawner().IsOkToNextWave());
    benchmark::DoNotOptimize(Sub_GamePlay::GetWaveCurrent());
  }
  state.counters["live"] = static_cast<double>(CheckLisEnemy::lisEnemyOn.size());
}
BENCHMARK(BM_RegistryAndScheduleWith300LiveEnemies);

}  // namespace
