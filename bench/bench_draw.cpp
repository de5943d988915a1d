// The drawer in the software renderer at 1280x720: an idle frame of map 1, the four-road map with
// 300 walking enemies, and every packaged battle 40 s into its play. Each benchmark runs whole
// frames (simulation and drawing) and reports the frame's drawing phase apart (draw_ms, with the
// window's present), how often the cached picture of the map was drawn afresh, and the enemies
// alive at the end.
//
// With BENCH_WINDOW=1 the picture goes to an SDL window (on the dummy video driver when no display
// is set) through the window's renderer, letterboxing and present included; otherwise to the
// off-screen picture that headless runs and screenshots use. Both rasterise in software here.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/call_enemy_appear.h"
#include "battle/check_lis_enemy.h"
#include "battle/control_game_play.h"
#include "battle/sub_data_map_play.h"
#include "bench/bench_maps.h"
#include "data/data_map_exp_star.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/render_sdl.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "scenes/scenes.h"
#include "screens/sub_choose_mode.h"
#if __has_include("engine/render_paths.h")
#include "engine/render_paths.h"
#define CACHE_BUILDS() engine::draw::StaticCacheBuilds()
#else
#define CACHE_BUILDS() 0L
#endif
#if __has_include("engine/run_reset.h")
#include "engine/run_reset.h"
#define RESET_RUN_STATES() engine::ResetRunStates()
#else
#include "app/run_state.h"
#define RESET_RUN_STATES() ResetGameRunState()
#endif

namespace {

namespace fs = std::filesystem;

void UseAssets(bool fourRoads) {
  if (!fourRoads) {
    engine::Assets::SetRoot(GAME_SOURCE_ASSETS);
    return;
  }
  bench::UseFourRoadAssets("bench-draw");
}

SDL_Window* window = nullptr;

void StartDrawing() {
  engine::Renderer2D::Shutdown();
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
  if (const char* w = std::getenv("BENCH_WINDOW"); w && std::string(w) == "1") {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
  }
  engine::Renderer2D::Init(window);
}

void StopDrawing() {
  engine::Renderer2D::Shutdown();
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
  engine::World::Get().Reset();
  engine::SetLogSink(nullptr);
}

void StartBattle(int mode, int map, bool fourRoads) {
  engine::SetLogSink([](const std::string&) {});
  UseAssets(fourRoads);
  engine::World::Get().Reset();
  engine::Storage::Close();
  RESET_RUN_STATES();
  RegisterGameScenes();
  engine::Random::Seed(7);
  Sub_ChooseMode::modeIndex = mode;
  Sub_DataMapPlay::SetDataMapPlay(map);
  Data_MapExpStar::SetTypeLevelPlay(1);
  Data_MapExpStar::mapCurrent = map;
  engine::SceneManager::LoadScene("PlayGame");
  engine::World::Get().RunFrames(1);
}

// Times whole frames; the drawing phase and the objects drawn are reported as counters.
void MeasureFrames(benchmark::State& state) {
  // The first frames load and rasterise the pictures and draw the cached map: not timed.
  engine::World::Get().RunFrames(5);
  double draw = 0, total = 0;
  const long builds = CACHE_BUILDS();
  for (auto _ : state) {
    engine::World::Get().Frame();
    // A window's renderer rasterises what was queued when it presents: that belongs to drawing.
    const auto p0 = std::chrono::steady_clock::now();
    if (window) engine::Renderer2D::Present();
    const double present = std::chrono::duration<double>(std::chrono::steady_clock::now() - p0).count();
    draw += engine::World::Get().Profile().draw + present;
    total += engine::World::Get().Profile().total + present;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["draw_ms"] = draw * 1e3 / n;
  state.counters["frame_ms"] = total * 1e3 / n;
  state.counters["live"] = static_cast<double>(CheckLisEnemy::lisEnemyOn.size());
  state.counters["window"] = window ? 1 : 0;
  state.counters["cache_builds"] = static_cast<double>(CACHE_BUILDS() - builds);
}

void BM_DrawIdleMap1(benchmark::State& state) {
  StartBattle(0, 1, false);
  engine::World::Get().RunFrames(600);  // the door has opened and the opening zoom has ended
  StartDrawing();
  MeasureFrames(state);
  StopDrawing();
}
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_DrawIdleMap1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(3)
    ->ComputeStatistics("min", Fastest);

void BM_DrawFourRoadMapWith300Enemies(benchmark::State& state) {
  StartBattle(0, 1, true);
  if (auto* c = ControlGamePlay::instan.Get()) c->CancelInvoke("StartAppearEnemy");
  CallEnemyAppear& spawner = *CallEnemyAppear::instan.Get();
  for (int i = 0; i < 300; ++i) {
    const int terrain = i < 200 ? 0 : (i < 250 ? 1 : 2);
    spawner.CallNewEnemyWhenAuto(i % 8, {terrain == 0, terrain == 1, terrain == 2}, 600 + 37 * i, nullptr, false);
  }
  // Argument: frames played before drawing: 400, the opening zoom has ended; 60, it is running
  // and every frame draws the map afresh.
  engine::World::Get().RunFrames(static_cast<int>(state.range(0)));
  StartDrawing();
  MeasureFrames(state);
  StopDrawing();
}
BENCHMARK(BM_DrawFourRoadMapWith300Enemies)
    ->Arg(400)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(3)
    ->ComputeStatistics("min", Fastest);

// Argument: mode * 10 + map. The battle is played undrawn for two minutes of game time to find
// the moment with the most enemies on the map, played again to that moment, then drawn.
void BM_DrawPackagedBattleAtItsBusiest(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0) / 10), map = static_cast<int>(state.range(0) % 10);
  StartBattle(mode, map, false);
  int busiest = 0;
  long at = 600;
  for (long f = 50; f <= 6000; f += 50) {
    engine::World::Get().RunFrames(50);
    if (static_cast<int>(CheckLisEnemy::lisEnemyOn.size()) > busiest) {
      busiest = static_cast<int>(CheckLisEnemy::lisEnemyOn.size());
      at = f;
    }
  }
  StartBattle(mode, map, false);
  engine::World::Get().RunFrames(static_cast<int>(at));
  StartDrawing();
  MeasureFrames(state);
  state.counters["at_s"] = static_cast<double>(at) / 50;
  StopDrawing();
}
BENCHMARK(BM_DrawPackagedBattleAtItsBusiest)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(3)
    ->ComputeStatistics("min", Fastest)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(11)
    ->Arg(21);

}  // namespace
