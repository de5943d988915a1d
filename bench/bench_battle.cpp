// Battle core speed: an enemy taken from its pool and returned, a frame of a battle with 300
// live enemies (the whole engine frame, and the hub's registry check and clearing test alone), and
// an idle battle frame of each packaged campaign map. Each states what it holds at its end (live
// enemies, pool copies, routines, objects), so that its figure can be trusted.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "battle/call_enemy_appear.h"
#include "battle/check_lis_enemy.h"
#include "battle/control_game_play.h"
#include "battle/end/end_game.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/roads/sub_direction_enemy_move.h"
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
#include "screens/sub_choose_mode.h"

namespace {

// A running battle on a map of a mode (0 campaign, 1 protect ship, 2 castle defense), storage in
// memory. With `quiet`, the wave schedule never starts, so only the benchmark's own enemies are out.
class Battle {
 public:
  explicit Battle(int map = 1, bool quiet = true, int mode = 0) {
    engine::SetLogSink([](const std::string&) {});
    engine::World::Get().Reset();
    engine::Storage::Close();
    engine::Assets::SetRoot(GAME_SOURCE_ASSETS);
    engine::ResetRunStates();
    RegisterGameScenes();
    Sub_ChooseMode::modeIndex = mode;
    Sub_DataMapPlay::SetDataMapPlay(map);
    Data_MapExpStar::mapCurrent = map;
    engine::SceneManager::LoadScene("PlayGame");
    engine::World::Get().RunFrames(1);
    if (auto* c = ControlGamePlay::instan.Get(); c && quiet) c->CancelInvoke("StartAppearEnemy");
  }
  ~Battle() {
    engine::World::Get().Reset();
    engine::SetLogSink(nullptr);
  }
  static CallEnemyAppear& Spawner() { return *CallEnemyAppear::instan.Get(); }
};

void Holds(benchmark::State& state) {
  engine::World& w = engine::World::Get();
  state.counters["live"] = static_cast<double>(CheckLisEnemy::lisEnemyOn.size());
  state.counters["routines"] = static_cast<double>(w.RoutineCount());
  state.counters["objects"] = static_cast<double>(w.Objects().size());
}

// The spawn and the death alone are timed; a frame runs after each, as in a battle, so that the
// death effect plays and the stopped routines leave (without it they piled up and every spawn
// grew the world's lists).
void BM_SpawnAndReturnFromPool(benchmark::State& state) {
  Battle battle;
  const TypeTerrain land{true, false, false};
  double frameSeconds = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    engine::GameObject* e = Battle::Spawner().CallNewEnemyWhenAuto(0, land, 0, nullptr, false);
    e->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    engine::World::Get().Frame();
    frameSeconds += engine::World::Get().Profile().total;
  }
  state.counters["frame_us"] = frameSeconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["copies"] = static_cast<double>(Battle::Spawner().lisEnemyLandOff[0].lisNumberEnemy.size() +
                                                 Battle::Spawner().lisEnemyLandOn[0].lisNumberEnemy.size());
  Holds(state);
}
BENCHMARK(BM_SpawnAndReturnFromPool)->UseManualTime()->Iterations(20000);

// 300 enemies of 30 kinds over the three terrains (map 3 has a road of each), spread along their
// lanes past the start stretch, so that all of them are still walking when the benchmark ends.
void Spawn300() {
  for (int i = 0; i < 300; ++i) {
    const int terrain = i % 3;
    const TypeTerrain t{terrain == 0, terrain == 1, terrain == 2};
    Battle::Spawner().CallNewEnemyWhenAuto((i / 3) % (terrain == 1 ? 9 : 10), t, 600 + 7 * i, nullptr, false);
  }
}

void BM_FrameWith300LiveEnemies(benchmark::State& state) {
  Battle battle(3);  // a road of each terrain
  Spawn300();
  engine::FrameProfile sum;
  size_t fewest = CheckLisEnemy::lisEnemyOn.size();
  for (auto _ : state) {
    engine::World::Get().Frame();
    const engine::FrameProfile& p = engine::World::Get().Profile();
    sum.update += p.update;
    sum.routines += p.routines;
    sum.draw += p.draw;
    sum.late += p.late;
    fewest = std::min(fewest, CheckLisEnemy::lisEnemyOn.size());
  }
  // Where the frame goes, in microseconds per frame (the engine's own phase timer).
  const double n = static_cast<double>(state.iterations());
  state.counters["update_us"] = sum.update * 1e6 / n;
  state.counters["routines_us"] = sum.routines * 1e6 / n;
  state.counters["late_us"] = sum.late * 1e6 / n;
  state.counters["draw_us"] = sum.draw * 1e6 / n;
  state.counters["live_min"] = static_cast<double>(fewest);
  Holds(state);
}
BENCHMARK(BM_FrameWith300LiveEnemies)->Unit(benchmark::kMicrosecond)->Iterations(500);

// A battle before its first wave: the map, its lanes and slots, the interface, the pools.
void BM_IdleBattleFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)));
  engine::World::Get().RunFrames(50);
  for (auto _ : state) engine::World::Get().Frame();
  long active = 0;
  for (const auto& o : engine::World::Get().Objects()) active += o->ActiveInHierarchy() ? 1 : 0;
  state.counters["active_objects"] = static_cast<double>(active);
  Holds(state);
}
BENCHMARK(BM_IdleBattleFrame)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(2)->Arg(3);

void BM_RegistryAndScheduleWith300LiveEnemies(benchmark::State& state) {
  Battle battle(3);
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

// A packaged battle played whole, from its first frame to its end (victory or defeat), by a
// player who taps each wave's marker as soon as the wave holds and builds nothing: arguments mode and map. Only the
// frames are timed; `speed` is how many times faster than real time they ran (each frame stands for 0.02 s of real
// time).
void BM_WholeBattle(benchmark::State& state) {
  constexpr long kFrameLimit = 50L * 3600;  // an hour of play: a battle that never ends stops here
  for (auto _ : state) {
    Battle battle(static_cast<int>(state.range(1)), false, static_cast<int>(state.range(0)));
    long frames = 0, taps = 0;
    auto t0 = std::chrono::steady_clock::now();
    while (!EndGame::isEndGame && frames < kFrameLimit) {
      engine::World::Get().Frame();
      ++frames;
      // Each wave holds its first enemy at the road's start until its marker is tapped.
      if (!Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy && !CheckLisEnemy::lisEnemyOn.empty())
        if (auto* markers = DirectionEnemyControl::instan.Get()) {
          markers->OffAllDirec();
          ++taps;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(seconds);
    state.counters["speed"] = static_cast<double>(frames) * 0.02 / seconds;
    state.counters["battle_s"] = static_cast<double>(frames) * 0.02;
    state.counters["ended"] = EndGame::isEndGame ? 1 : 0;
    state.counters["hearts_left"] = static_cast<double>(Sub_GamePlay::GetHeartStatic());
    state.counters["waves"] = static_cast<double>(Sub_GamePlay::GetWaveCurrent() + 1);
    state.counters["taps"] = static_cast<double>(taps);
    Holds(state);
  }
}
BENCHMARK(BM_WholeBattle)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ArgNames({"mode", "map"})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({0, 3})
    ->Args({1, 1})
    ->Args({2, 1});

}  // namespace
