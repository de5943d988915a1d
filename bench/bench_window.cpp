// Battle frames in a window: whole frames as the window loop runs them, the frame and the
// window's present, timed on the wall clock. Without a display the window is made on the dummy
// video driver, else on the display (an X server such as Xvfb); either way drawn by the renderer
// the game picks (SDL's software renderer, unless the SDL_RENDER_DRIVER environment variable names
// another). The counter `software` says which: 1 for SDL's software renderer.
//
// - BM_WindowBattleOpening: a first launch (fresh storage) from the boot scene to the battle of
//   map 1 and ten seconds on, frames paced at 50 a second as in the window: the frame that loads the battle, the first frame that draws it, the
//   slowest frame behind the closed door, the median and slowest frame of the first ten seconds
//   of the battle (from its first frame, and from the door's opening), and the process's peak
//   resident memory over that run (rss_mb). It runs first, so that no earlier case has grown the
//   process.
// - BM_WindowIdleMap1: map 1 with nothing happening, after its opening.
// - BM_WindowFourRoads: the four-road map with N walking enemies.
// - BM_WindowCannons: the four-road map with N enemies (too tough to die) and 40 cannons of the
//   ten kinds at level 3 firing among them.
//
// Environment: BENCH_WINDOW_FRAMES=1 prints every frame of the opening and of the steady cases; BENCH_WINDOW_SHOTS=DIR
// writes each steady case's last frame to DIR (and with BENCH_WINDOW_SEQUENCE=N every Nth frame, and every
// Nth frame of the opening's first run from the first scene on, as opening_<frame>.png).
//
// Assets: <folder of the program>/assets when there is one (a copy of an older tree's assets put
// beside an older build), else the source tree's.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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
#include "cannons/cannon_data_in_obj.h"
#include "cannons/cannon_parts.h"
#include "data/data_map_exp_star.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/render_blit.h"
#include "engine/render_sdl.h"
#include "engine/run_reset.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "scenes/cannon_builders.h"
#include "scenes/scenes.h"
#include "screens/sub_choose_mode.h"

namespace {

namespace fs = std::filesystem;

std::string AssetsRoot() {
  std::error_code error;
  const fs::path beside = fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
  if (!error && fs::is_directory(beside, error)) return beside.string();
  return GAME_SOURCE_ASSETS;
}

SDL_Window* window = nullptr;

void OpenWindow() {
  engine::Renderer2D::Shutdown();
  if (window) SDL_DestroyWindow(window);
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_Init(SDL_INIT_VIDEO);
  window = SDL_CreateWindow("bench", 0, 0, engine::Screen::width, engine::Screen::height, SDL_WINDOW_HIDDEN);
  engine::Renderer2D::Init(window);
}

void CloseWindow() {
  engine::Renderer2D::Shutdown();
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
  engine::World::Get().Reset();
  engine::SetLogSink(nullptr);
}

void FreshRun() {
  bench::FreshRun();
  engine::Random::Seed(7);
}

void StartBattle(bool fourRoads) {
  if (fourRoads)
    bench::UseFourRoadAssets("bench-window", AssetsRoot());
  else
    engine::Assets::SetRoot(AssetsRoot());
  FreshRun();
  Sub_ChooseMode::modeIndex = 0;
  Sub_DataMapPlay::SetDataMapPlay(1);
  Data_MapExpStar::SetTypeLevelPlay(1);
  Data_MapExpStar::mapCurrent = 1;
  engine::SceneManager::LoadScene("PlayGame");
  engine::World::Get().RunFrames(1);
}

// One frame as the window loop runs it, in milliseconds of wall time. `paced`: then waits out
// the rest of the frame's 20 ms, as the window loop does (work on other threads goes on meanwhile).
double lastPresentMs = 0;  // the present of the last WindowFrame
double WindowFrame(bool paced = false) {
  const auto t0 = std::chrono::steady_clock::now();
  engine::World::Get().Frame();
  const auto t1 = std::chrono::steady_clock::now();
  engine::Renderer2D::Present();
  const auto t2 = std::chrono::steady_clock::now();
  lastPresentMs = std::chrono::duration<double, std::milli>(t2 - t1).count();
  const double ms = std::chrono::duration<double, std::milli>(t2 - t0).count();
  if (paced && ms < 20) SDL_Delay(static_cast<Uint32>(20 - ms));
  return ms;
}

double SoftwareRenderer() {
  SDL_RendererInfo info{};
  return engine::Renderer2D::Raw() && SDL_GetRendererInfo(engine::Renderer2D::Raw(), &info) == 0 &&
                 (info.flags & SDL_RENDERER_SOFTWARE)
             ? 1
             : 0;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
double Largest(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// Times whole frames; the first frames load and rasterise the pictures: not timed.
void MeasureFrames(benchmark::State& state, const std::string& shot) {
  for (int i = 0; i < 10; ++i) WindowFrame();
  std::vector<double> ms, drawMs;
  const long copies = engine::draw::OutputCopies();
  // BENCH_WINDOW_SHOTS=DIR and BENCH_WINDOW_SEQUENCE=N: also every Nth timed frame as
  // DIR/<case>_<frame>.png (painted afresh after the frame's timing), to watch the battle move.
  const char* shots = std::getenv("BENCH_WINDOW_SHOTS");
  const int every = shots && std::getenv("BENCH_WINDOW_SEQUENCE") ? std::atoi(std::getenv("BENCH_WINDOW_SEQUENCE")) : 0;
  for (auto _ : state) {
    ms.push_back(WindowFrame());
    const engine::FrameProfile& f = engine::World::Get().Profile();
    drawMs.push_back(f.draw * 1e3);
    if (std::getenv("BENCH_WINDOW_FRAMES"))
      std::fprintf(stderr, "%s frame %zu %.2f ms: draw %.2f, update %.2f, fixed %.2f, late %.2f, flush %.2f\n",
                   shot.c_str(), ms.size(), ms.back(), f.draw * 1e3, f.update * 1e3, f.fixed * 1e3, f.late * 1e3,
                   f.flush * 1e3);
    if (every > 0 && ms.size() % static_cast<size_t>(every) == 0)
      engine::Renderer2D::SavePng(std::string(shots) + "/" + shot + "_" + std::to_string(ms.size()) + ".png");
  }
  state.counters["draw_ms"] = Median(drawMs);
  state.counters["own_copies"] = static_cast<double>(engine::draw::OutputCopies() - copies) / static_cast<double>(ms.size());
  state.counters["median_ms"] = Median(ms);
  state.counters["max_ms"] = Largest(ms);
  state.counters["live"] = static_cast<double>(CheckLisEnemy::lisEnemyOn.size());
  state.counters["software"] = SoftwareRenderer();
  // BENCH_WINDOW_SHOTS=DIR: the case's last frame as DIR/<case>.png, to compare pictures.
  if (const char* dir = std::getenv("BENCH_WINDOW_SHOTS")) {
    engine::Renderer2D::SavePng(std::string(dir) + "/" + shot + ".png");
  }
}

double PeakRssMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024;
  return 0;
}

void ResetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The window's picture as presented, read without painting it again (SDL's software renderer
// keeps the window's surface after a present), so that the opening runs as it does untimed.
void SavePresented(const std::string& path) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, engine::Screen::width, engine::Screen::height, 32,
                                                     SDL_PIXELFORMAT_RGBA32);
  if (shot && SDL_RenderReadPixels(engine::Renderer2D::Raw(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                   shot->pitch) == 0)
    IMG_SavePNG(shot, path.c_str());
  if (shot) SDL_FreeSurface(shot);
}

void BM_WindowBattleOpening(benchmark::State& state) {
  static bool shotsTaken = false;  // of the first run only
  const char* shots = std::getenv("BENCH_WINDOW_SHOTS");
  const int every = shots && std::getenv("BENCH_WINDOW_SEQUENCE") ? std::atoi(std::getenv("BENCH_WINDOW_SEQUENCE")) : 0;
  for (auto _ : state) {
    engine::Assets::SetRoot(AssetsRoot());
    FreshRun();
    ResetPeakRss();
    OpenWindow();
    engine::SceneManager::LoadScene(kFirstScene);
    double loadMs = 0, firstMs = 0, doorMax = 0;
    std::vector<double> battle, opened;  // the first ten seconds from the battle's first frame / the opening
    bool inBattle = false;
    for (int f = 0; f < 5000 && opened.size() < 500; ++f) {
      const bool wasBattle = inBattle;
      const double ms = WindowFrame(true);
      if (every > 0 && !shotsTaken && f % every == 0)
        SavePresented(std::string(shots) + "/opening_" + std::to_string(f) + ".png");
      inBattle = engine::SceneManager::ActiveSceneName() == "PlayGame";
      if (!wasBattle) {
        if (inBattle) loadMs = ms;  // the battle scene was built at this frame's end
        continue;
      }
      if (std::getenv("BENCH_WINDOW_FRAMES")) {
        const engine::FrameProfile& p = engine::World::Get().Profile();
        std::fprintf(stderr, "frame %zu %.2f ms (draw %.2f, present %.2f, the rest %.2f)%s\n", battle.size(), ms,
                     p.draw * 1e3, lastPresentMs, ms - p.draw * 1e3 - lastPresentMs,
                     engine::World::Get().Find("Door") ? " door" : "");
      }
      if (battle.empty()) firstMs = ms;
      if (battle.size() < 500) battle.push_back(ms);
      if (!engine::World::Get().Find("Door")) {
        opened.push_back(ms);
      } else {
        doorMax = std::max(doorMax, ms);
      }
    }
    state.counters["load_ms"] = loadMs;
    state.counters["first_ms"] = firstMs;
    state.counters["door_max_ms"] = doorMax;
    state.counters["median_ms"] = Median(battle);
    state.counters["max_ms"] = Largest(battle);
    state.counters["spread"] = Median(battle) > 0 ? Largest(battle) / Median(battle) : 0;
    state.counters["open_median_ms"] = Median(opened);
    state.counters["open_max_ms"] = Largest(opened);
    state.counters["open_spread"] = Median(opened) > 0 ? Largest(opened) / Median(opened) : 0;
    state.counters["rss_mb"] = PeakRssMb();
    state.counters["software"] = SoftwareRenderer();
    CloseWindow();
    shotsTaken = shotsTaken || every > 0;
  }
}
BENCHMARK(BM_WindowBattleOpening)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_WindowIdleMap1(benchmark::State& state) {
  StartBattle(false);
  engine::World::Get().RunFrames(600);  // the door has opened and the opening zoom has ended
  OpenWindow();
  MeasureFrames(state, "idle_map1");
  CloseWindow();
}
BENCHMARK(BM_WindowIdleMap1)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3);

void CallEnemies(int enemies) {
  // Two thirds on land, a sixth at sea, a sixth in the air, spread along their lanes.
  CallEnemyAppear& spawner = *CallEnemyAppear::instan.Get();
  for (int i = 0; i < enemies; ++i) {
    const int terrain = i < enemies * 2 / 3 ? 0 : (i < enemies * 5 / 6 ? 1 : 2);
    spawner.CallNewEnemyWhenAuto(i % 8, {terrain == 0, terrain == 1, terrain == 2}, 600 + (11100 * i) / enemies,
                                 nullptr, false);
  }
}

void StartFourRoadBattle(int enemies) {
  StartBattle(true);
  if (auto* c = ControlGamePlay::instan.Get()) c->CancelInvoke("StartAppearEnemy");
  CallEnemies(enemies);
}

void BM_WindowFourRoads(benchmark::State& state) {
  StartFourRoadBattle(static_cast<int>(state.range(0)));
  engine::World::Get().RunFrames(400);  // the opening zoom has ended
  OpenWindow();
  MeasureFrames(state, "four_roads_" + std::to_string(state.range(0)));
  CloseWindow();
}
BENCHMARK(BM_WindowFourRoads)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3)->Arg(300);

// 40 cannons, four of each kind, on an 8 x 5 grid over the roads, at in-battle level 3.
void BM_WindowCannons(benchmark::State& state) {
  StartFourRoadBattle(static_cast<int>(state.range(0)));
  engine::World::Get().RunFrames(400);
  for (const auto& e : CheckLisEnemy::lisEnemyOn)
    if (auto* d = e ? e->GetComponent<Enemy_Data_InObj>() : nullptr) d->heart = d->heartDefault = 1e12f;
  for (int i = 0; i < 40; ++i) {
    engine::GameObject* o = engine::Prefabs::Instantiate(scenes::CannonPrefabName(i % 10 + 1));
    const engine::Vector3 at{-8.75f + 2.5f * static_cast<float>(i % 8), -4 + 2 * static_cast<float>(i / 8), 5};
    o->GetComponent<Sub_Cannon>()->Appear(at);
    o->GetComponent<Cannon_Data_InObj>()->SetLevelCannon(3);
  }
  engine::World::Get().RunFrames(100);  // turned, firing, rockets and bullets in the air
  OpenWindow();
  MeasureFrames(state, "cannons_" + std::to_string(state.range(0)));
  CloseWindow();
}
BENCHMARK(BM_WindowCannons)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(3)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000);

}  // namespace
