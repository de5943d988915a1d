// Roads and walking enemies: building every lane of a four-road map (time, and the memory the
// lanes hold), and a battle frame with 100 to 1000 enemies walking their lanes while they scan for
// contact damage, with and without contact sources near them.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/geometry/static_function.h"
#include "battle/call_enemy_appear.h"
#include "battle/check_lis_enemy.h"
#include "battle/control_game_play.h"
#include "battle/roads/round_controller.h"
#include "battle/sub_data_map_play.h"
#include "bench/bench_maps.h"
#include "data/data_map_exp_star.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/run_reset.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;

// The packaged assets with campaign map 1 replaced by the four-road map and a wave table that
// never calls an enemy.
void UseBenchAssets() { bench::UseFourRoadAssets("bench-roads"); }

// Bytes the lanes of the registered controller hold (points, headings, zone lists).
double LaneBytes(int& lanes, long& points) {
  double bytes = 0;
  lanes = 0;
  points = 0;
  RoundController* rc = RoundController::instan.Get();
  for (int k = 0; rc && k < kTypeRoadDrawCount; ++k)
    for (const Road& road : rc->GetLisRoad(static_cast<TypeRoadDraw>(k)))
      for (const auto& lane : road.lisDrawPathChil) {
        ++lanes;
        points += lane->lisPosToMove->Count();
        bytes += static_cast<double>(lane->lisPosToMove->MemoryBytes() +
                                     lane->lisAngleEachPosMove->capacity() * sizeof(float) +
                                     lane->lisPointMove.capacity() * sizeof(engine::Vector3));
      }
  return bytes;
}

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_BuildAllLanesOfAFourRoadMap(benchmark::State& state) {
  UseBenchAssets();
  bench::FreshRun();
  double grew = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::World::Get().Reset();
    RoundController::ResetRunState();
    engine::Random::Seed(1);
    const double before = ResidentMegabytes();
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine::Prefabs::Instantiate("Map/MapNormal/Map1"));
    state.PauseTiming();
    grew = std::max(grew, ResidentMegabytes() - before);
    state.ResumeTiming();
  }
  int lanes = 0;
  long points = 0;
  state.counters["lane_MB"] = LaneBytes(lanes, points) / (1024.0 * 1024.0);
  state.counters["rss_growth_MB"] = grew;
  state.counters["lanes"] = lanes;
  state.counters["points"] = static_cast<double>(points);
  engine::World::Get().Reset();
  engine::SetLogSink(nullptr);
}
BENCHMARK(BM_BuildAllLanesOfAFourRoadMap)->Unit(benchmark::kMillisecond)->Iterations(10);

// A contact source the enemies' scan finds: a slow, harmless bullet.
class BenchBullet : public engine::Component, public IGetDamage, public IGetTypeTerrain {
 public:
  float GetDamage(engine::GameObject*) override { return 0.001f; }
  TypeDamageAttack GetTypeDamageAttack() override { return TypeDamageAttack::pk_Heart; }
  TypeTerrain GetTypeTerrain() override { return {true, true, true}; }
};

// Arguments: enemies, contact sources. The enemies start spread along their lanes past the start
// stretch (no marker, no hold), two thirds on land and a sixth each at sea and in the air, far
// enough from the lanes' ends that every one still walks when the 500 frames end.
void BM_FrameWithWalkingEnemies(benchmark::State& state) {
  UseBenchAssets();
  bench::StartHeldBattleOnMap1();
  CallEnemyAppear& spawner = *CallEnemyAppear::instan.Get();
  const auto enemies = static_cast<int>(state.range(0));
  for (int i = 0; i < enemies; ++i) {
    const int terrain = i * 6 < enemies * 4 ? 0 : (i * 6 < enemies * 5 ? 1 : 2);
    spawner.CallNewEnemyWhenAuto(i % 8, {terrain == 0, terrain == 1, terrain == 2}, 600 + (37 * i) % 12000, nullptr,
                                 false);
  }
  // Bullets and beams over the map for the contact scans to meet (the benchmark's argument).
  engine::Random::Seed(3);
  for (int b = 0; b < state.range(1); ++b) {
    engine::GameObject* o = engine::World::Get().CreateObject("Bullet");
    o->layer = Static_Function::GetNameToLayer(TypeLayer::BulletCannon);
    o->transform.SetPosition({engine::Random::Range(-9.f, 9.f), engine::Random::Range(-4.f, 4.f), 0});
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
    o->AddComponent<BenchBullet>();
  }
  long touching = 0;
  double queryUs = 0;
  size_t fewest = CheckLisEnemy::lisEnemyOn.size();
  engine::FrameProfile sum;
  const int bulletMask = Static_Function::GetMask(TypeLayer::BulletCannon);
  for (auto _ : state) {
    engine::World::Get().Frame();
    const engine::FrameProfile& p = engine::World::Get().Profile();
    sum.update += p.update;
    sum.routines += p.routines;
    sum.total += p.total;
    state.PauseTiming();
    fewest = std::min(fewest, CheckLisEnemy::lisEnemyOn.size());
    // Outside the timed frame: how many enemies touch a source, and what their exact query costs.
    auto q0 = std::chrono::steady_clock::now();
    for (const auto& e : CheckLisEnemy::lisEnemyOn)
      if (e && !engine::Physics2D::OverlapCircleAll(e->transform.Position(), 0.6f, bulletMask).empty()) ++touching;
    queryUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - q0).count();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_us"] = sum.total * 1e6 / n;
  state.counters["update_us"] = sum.update * 1e6 / n;
  state.counters["routines_us"] = sum.routines * 1e6 / n;
  // What the frames held: enemies listed alive at the end and at the fewest, the sources, and
  // how many enemies touched a source in an average frame.
  state.counters["live"] = static_cast<double>(CheckLisEnemy::lisEnemyOn.size());
  state.counters["live_min"] = static_cast<double>(fewest);
  state.counters["sources"] = static_cast<double>(state.range(1));
  state.counters["touching"] = static_cast<double>(touching) / n;
  // One physics overlap query of an enemy's circle, for comparison (timed outside the frame).
  state.counters["query_us_each"] = queryUs / n / static_cast<double>(std::max(enemies, 1));
  state.counters["objects"] = static_cast<double>(engine::World::Get().Objects().size());
  engine::World::Get().Reset();
  engine::SetLogSink(nullptr);
}
// 500 frames each. 300 enemies without sources, with a dozen and with forty; then 100 and 1000
// with forty, to see the cost grow with the enemies.
BENCHMARK(BM_FrameWithWalkingEnemies)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->ArgNames({"enemies", "sources"})
    ->Args({300, 0})
    ->Args({300, 12})
    ->Args({300, 40})
    ->Args({100, 40})
    ->Args({1000, 40});

}  // namespace
