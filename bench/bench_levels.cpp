// Loading the heaviest campaign map: its template built with every lane of its roads, and its wave
// table read. "Heaviest" is the map whose roads make the most lane path points; the benchmark
// reports which one it is, the build time and how much the process grew while it loaded.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "battle/roads/round_controller.h"
#include "battle/scriptable_map_brakmoor.h"
#include "bench/bench_maps.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/run_reset.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void FreshRun() {
  engine::Assets::SetRoot(GAME_SOURCE_ASSETS);
  bench::FreshRun();
}

// The lane path points of the registered road controller, and the bytes they hold (points,
// headings, control points).
long LanePoints(double* bytes = nullptr) {
  long points = 0;
  double held = 0;
  RoundController* rc = RoundController::instan.Get();
  for (int k = 0; rc && k < kTypeRoadDrawCount; ++k)
    for (const Road& road : rc->GetLisRoad(static_cast<TypeRoadDraw>(k)))
      for (const auto& lane : road.lisDrawPathChil) {
        points += lane->lisPosToMove->Count();
        held += static_cast<double>(lane->lisPosToMove->MemoryBytes() +
                                    lane->lisAngleEachPosMove->capacity() * sizeof(float) +
                                    lane->lisPointMove.capacity() * sizeof(engine::Vector3));
      }
  if (bytes) *bytes = held;
  return points;
}

long Build(int map) {
  engine::World::Get().Reset();
  RoundController::ResetRunState();
  engine::Random::Seed(1);
  engine::Prefabs::Instantiate("Map/MapNormal/Map" + std::to_string(map));
  return LanePoints();
}

// The campaign map with the most lane points (built once each, untimed).
int HeaviestMap(long& points) {
  int best = 1;
  points = 0;
  const int count = static_cast<int>(
      std::distance(fs::directory_iterator(fs::path(GAME_SOURCE_ASSETS) / "Map/MapNormal"), fs::directory_iterator{}));
  for (int n = 1; n <= count; ++n)
    if (const long p = Build(n); p > points) {
      points = p;
      best = n;
    }
  return best;
}

void BM_LoadTheHeaviestCampaignMap(benchmark::State& state) {
  FreshRun();
  long points = 0;
  const int map = HeaviestMap(points);
  double grew = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::World::Get().Reset();
    RoundController::ResetRunState();
    engine::Random::Seed(1);
    const double before = ResidentMegabytes();
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine::Prefabs::Instantiate("Map/MapNormal/Map" + std::to_string(map)));
    benchmark::DoNotOptimize(ScriptableMapBrakmoor::Load("DataO_CallEnemy/MapNormal/Map" + std::to_string(map)));
    state.PauseTiming();
    grew = std::max(grew, ResidentMegabytes() - before);
    state.ResumeTiming();
  }
  double bytes = 0;
  LanePoints(&bytes);
  state.counters["lane_MB"] = bytes / (1024.0 * 1024.0);
  state.counters["map"] = map;
  state.counters["lane_points"] = static_cast<double>(points);
  state.counters["rss_growth_MB"] = grew;
  state.counters["rss_MB"] = ResidentMegabytes();
  engine::World::Get().Reset();
  engine::SetLogSink(nullptr);
}
BENCHMARK(BM_LoadTheHeaviestCampaignMap)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
