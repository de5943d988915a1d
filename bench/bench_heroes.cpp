// What the battle hero adds to a battle frame: a frame with 300 live enemies and no hero, then the
// same frame with each attack kind's hero standing among the enemies and fighting (machine gun,
// laser bolts, rockets with their blast). The hero's cost is the difference of the frame figures
// of one run. The hero deals no damage here, so the crowd stays the same in every run. Each states
// what it holds at its end.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "battle/call_enemy_appear.h"
#include "battle/check_lis_enemy.h"
#include "battle/control_game_play.h"
#include "battle/sub_data_map_play.h"
#include "data/data_map_exp_star.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/run_reset.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "heroes/sub_hero.h"
#include "scenes/scenes.h"
#include "screens/sub_choose_mode.h"

namespace {

// Map 3 (a road of each terrain), storage in memory, the wave schedule never started: only the
// benchmark's own enemies are out. Hero 0 means the battle's hero is taken out.
class HeroBattle {
 public:
  explicit HeroBattle(int hero) {
    engine::SetLogSink([](const std::string&) {});
    engine::World::Get().Reset();
    engine::Storage::Close();
    engine::Assets::SetRoot(GAME_SOURCE_ASSETS);
    engine::ResetRunStates();
    RegisterGameScenes();
    engine::Storage::SetInt("HeroUsing", std::max(hero, 1));
    Sub_ChooseMode::modeIndex = 0;
    Sub_DataMapPlay::SetDataMapPlay(3);
    Data_MapExpStar::mapCurrent = 3;
    engine::SceneManager::LoadScene("PlayGame");
    engine::World::Get().RunFrames(1);
    if (auto* c = ControlGamePlay::instan.Get()) c->CancelInvoke("StartAppearEnemy");
    // Past the hero's entrance and first walk.
    engine::World::Get().RunFrames(600);
    if (hero == 0 && Sub_Hero::instan) Sub_Hero::instan->gameObject->SetActive(false);
    // The hero fights at full pace but hurts nobody, so all 300 enemies stay out and every run
    // compares the same crowd.
    DataHeroInObj::intityHero.damageNormal = 0;
  }
  ~HeroBattle() {
    engine::World::Get().Reset();
    engine::SetLogSink(nullptr);
  }
};

void Spawn300() {
  auto& spawner = *CallEnemyAppear::instan.Get();
  for (int i = 0; i < 300; ++i) {
    const int terrain = i % 3;
    const TypeTerrain t{terrain == 0, terrain == 1, terrain == 2};
    spawner.CallNewEnemyWhenAuto((i / 3) % (terrain == 1 ? 9 : 10), t, 600 + 7 * i, nullptr, false);
  }
}

// Arg: the hero (0 none, 1 machine gun, 2 laser bolts, 4 rockets).
void BM_FrameWith300EnemiesAndHero(benchmark::State& state) {
  const int hero = static_cast<int>(state.range(0));
  HeroBattle battle(hero);
  Spawn300();
  // The hero stands by a land enemy in the middle of the crowd, where its range holds many.
  engine::GameObject* near = CheckLisEnemy::lisEnemyOn.size() > 150 ? CheckLisEnemy::lisEnemyOn[150].Get() : nullptr;
  Sub_Hero* h = Sub_Hero::instan.Get();
  if (near && h && hero != 0) h->transform().SetPosition(near->transform.Position() + engine::Vector3(0, 1, 0));
  engine::FrameProfile sum;
  size_t fewest = CheckLisEnemy::lisEnemyOn.size();
  for (auto _ : state) {
    engine::World::Get().Frame();
    const engine::FrameProfile& p = engine::World::Get().Profile();
    sum.total += p.total;
    sum.update += p.update;
    fewest = std::min(fewest, CheckLisEnemy::lisEnemyOn.size());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_us"] = sum.total * 1e6 / n;
  state.counters["update_us"] = sum.update * 1e6 / n;
  state.counters["live_min"] = static_cast<double>(fewest);
  state.counters["hero_active"] = h && h->gameObject->ActiveInHierarchy() ? 1 : 0;
  state.counters["hero_target"] = h && h->GetObjTarget() ? 1 : 0;
}
BENCHMARK(BM_FrameWith300EnemiesAndHero)
    ->Unit(benchmark::kMicrosecond)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(500);

// The same crowd, the hero shown and hidden in alternating blocks of 25 frames, so that a busy
// machine's noise falls on both halves alike: added_us is the hero's cost per frame.
void BM_HeroCostInterleaved(benchmark::State& state) {
  const int hero = static_cast<int>(state.range(0));
  HeroBattle battle(hero);
  Spawn300();
  engine::GameObject* near = CheckLisEnemy::lisEnemyOn.size() > 150 ? CheckLisEnemy::lisEnemyOn[150].Get() : nullptr;
  Sub_Hero* h = Sub_Hero::instan.Get();
  if (!near || !h) {
    state.SkipWithError("no hero or no crowd");
    return;
  }
  h->transform().SetPosition(near->transform.Position() + engine::Vector3(0, 1, 0));
  double with = 0, without = 0;
  long withFrames = 0, withoutFrames = 0, shotFrames = 0;
  for (auto _ : state) {
    for (int shown = 1; shown >= 0; --shown) {
      h->gameObject->SetActive(shown == 1);
      for (int f = 0; f < 25; ++f) {
        engine::World::Get().Frame();
        const double t = engine::World::Get().Profile().total;
        if (shown) {
          with += t;
          ++withFrames;
          shotFrames += h->GetObjTarget() ? 1 : 0;
        } else {
          without += t;
          ++withoutFrames;
        }
      }
    }
  }
  const double w = with * 1e6 / static_cast<double>(withFrames);
  const double wo = without * 1e6 / static_cast<double>(withoutFrames);
  state.counters["with_us"] = w;
  state.counters["without_us"] = wo;
  state.counters["added_us"] = w - wo;
  state.counters["engaged"] = static_cast<double>(shotFrames) / static_cast<double>(withFrames);
  state.counters["live_min"] = static_cast<double>(CheckLisEnemy::lisEnemyOn.size());
}
BENCHMARK(BM_HeroCostInterleaved)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(2)->Arg(4)->Iterations(20);

}  // namespace
