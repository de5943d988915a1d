// A late battle at scale: 300, 1000 or 3000 walking enemies on the four-road map, 0 or 40 cannons
// of the ten kinds at in-battle level 3 firing among them, the hero fighting in the crowd, every
// effect on. The enemies are made too tough to die, so every measured frame holds the same fight.
//
// BM_LateBattleFrame (args: enemies, cannons) gives the median and the 99th percentile of the
// whole frame and the median per live enemy. BM_LateBattleDeathAndSpawn (arg: enemies, with 40
// cannons) times one death (an enemy killed, back to its pool) and one spawn (a land enemy called
// through the pools) at that crowd, each followed by a normal frame, as in a battle. A spawn reuses
// an idle copy of its kind when an enemy of that kind has died before, else builds a new copy;
// here about two spawns in three reuse one, as in a campaign battle's waves (the defense bot's
// battles of maps 30 and 50 reuse 59-62% over the battle, 33-75% wave by wave, the rest built),
// and the two ways are also reported apart (spawn_pooled_us, spawn_built_us, pooled_share).
// There the enemy strip counts the crowd as a wave's announcement does, so a death takes its kind's
// number down by one. BM_LateBattleDeathAndSpawnUncounted is the same with a strip that never
// counted the crowd: every death then drives a number below zero and hides its icon again, which
// no battle does (a wave announces what it calls); it is kept to compare with older figures.
// Each states what it holds at its end (live enemies, objects), so that its figure can be trusted.
// Times are the benchmark thread's processor time, which a busy machine disturbs less than wall
// time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <time.h>

#include <map>
#include <vector>

#include "battle/call_enemy_appear.h"
#include "battle/check_lis_enemy.h"
#include "battle/ui/sub_infor_enemy.h"
#include "bench/bench_maps.h"
#include "cannons/cannon_data_in_obj.h"
#include "cannons/cannon_parts.h"
#include "enemies/enemy_appear_die.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/random.h"
#include "engine/world.h"
#include "heroes/sub_hero.h"
#include "scenes/cannon_builders.h"

namespace {

// The thread's own processor time: on a machine shared with other work, wall time also counts the
// moments the benchmark waited for a processor.
struct Clock {
  using time_point = double;
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
};
double Seconds(double since) { return Clock::now() - since; }

constexpr float kTough = 1e12f;

void MakeTough(engine::GameObject* e) {
  if (auto* d = e ? e->GetComponent<Enemy_Data_InObj>() : nullptr) d->heart = d->heartDefault = kTough;
}

// The kind, terrain and lane point of the i-th of n enemies: two thirds on land, a sixth at sea, a
// sixth in the air. The land enemies are spread along their lanes behind the start stretch and far
// enough from the end that all of them still walk when the benchmark ends. Sea and air enemies take
// no lane point: they all appear at their lanes' first point and wait at the announced start
// points. With cannons in the battle they are let go together late in the measured frames, so the
// last frames hold a whole wave on its start stretch; without cannons they wait to the end.
engine::GameObject* CallEnemy(int i, int n) {
  const int terrain = i < n * 2 / 3 ? 0 : (i < n * 5 / 6 ? 1 : 2);
  return CallEnemyAppear::instan->CallNewEnemyWhenAuto(i % 8, {terrain == 0, terrain == 1, terrain == 2},
                                                       600 + (9000 * i) / n, nullptr, false);
}

// The battle, the hero past its entrance, the crowd and the cannons, 150 frames into the fight.
void StartLateBattle(int enemies, int cannons) {
  engine::Random::Seed(39);  // the same battle in every run (see BattleDigest)
  bench::UseFourRoadAssets("bench-late");
  bench::StartHeldBattleOnMap1();
  engine::World::Get().RunFrames(600);  // the hero's entrance and first walk
  for (int i = 0; i < enemies; ++i) CallEnemy(i, enemies);
  engine::World::Get().RunFrames(50);
  for (const auto& e : CheckLisEnemy::lisEnemyOn) MakeTough(e.Get());
  // 40 cannons, four of each kind, on an 8 x 5 grid over the roads.
  for (int i = 0; i < cannons; ++i) {
    engine::GameObject* o = engine::Prefabs::Instantiate(scenes::CannonPrefabName(i % 10 + 1));
    const engine::Vector3 at{-8.75f + 2.5f * static_cast<float>(i % 8), -4 + 2 * static_cast<float>(i / 8), 5};
    o->GetComponent<Sub_Cannon>()->Appear(at);
    o->GetComponent<Cannon_Data_InObj>()->SetLevelCannon(3);
  }
  // The hero stands by a land enemy in the middle of the crowd.
  const auto& live = CheckLisEnemy::lisEnemyOn;
  if (Sub_Hero* h = Sub_Hero::instan.Get(); h && !live.empty())
    if (engine::GameObject* near = live[live.size() / 3].Get())
      h->transform().SetPosition(near->transform.Position() + engine::Vector3(0, 1, 0));
  engine::World::Get().RunFrames(100);  // turned, firing, rockets and bullets in the air
}

// A digest of where every live enemy stands and how much harm it has taken: a change that should
// move nothing observable keeps it.
double BattleDigest() {
  double sum = 0;
  int k = 0;
  for (const auto& e : CheckLisEnemy::lisEnemyOn) {
    engine::GameObject* o = e.Get();
    if (!o) continue;
    const engine::Vector3 p = o->transform.Position();
    const auto* d = o->GetComponent<Enemy_Data_InObj>();
    ++k;
    sum += k * (static_cast<double>(p.x) * 7 + static_cast<double>(p.y) * 13 + o->transform.RotationZ() * 0.01 +
                (d ? static_cast<double>(d->heartDefault - d->heart) * 1e-9 + d->speedMove : 0));
  }
  return sum;
}

void EndLateBattle(benchmark::State& state) {
  state.counters["digest"] = BattleDigest();
  state.counters["live"] = static_cast<double>(CheckLisEnemy::lisEnemyOn.size());
  state.counters["objects"] = static_cast<double>(engine::World::Get().Objects().size());
  Sub_Hero* h = Sub_Hero::instan.Get();
  state.counters["hero_target"] = h && h->GetObjTarget() ? 1 : 0;
  engine::World::Get().Reset();
  engine::SetLogSink(nullptr);
}

// The value at the share `q` (0..1) of the sorted samples.
double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

// With BENCH_FRAME_LOG=<prefix> set, every measured frame's time and phases go to
// <prefix>-<enemies>-<cannons>.tsv, one line per frame (to find what makes the slow frames).
void WriteFrameLog(int enemies, int cannons, const std::vector<double>& frames,
                   const std::vector<engine::FrameProfile>& phases) {
  const char* prefix = std::getenv("BENCH_FRAME_LOG");
  if (!prefix || !*prefix) return;
  const std::string path =
      std::string(prefix) + "-" + std::to_string(enemies) + "-" + std::to_string(cannons) + ".tsv";
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return;
  std::fprintf(f, "frame\tus\tinput\tfixed\tupdate\tcalls\troutines\tanimation\tlate\tdraw\tflush\n");
  for (size_t i = 0; i < frames.size() && i < phases.size(); ++i) {
    const engine::FrameProfile& p = phases[i];
    std::fprintf(f, "%zu\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\n", i, frames[i],
                 p.input * 1e6, p.fixed * 1e6, p.update * 1e6, p.calls * 1e6, p.routines * 1e6, p.animation * 1e6,
                 p.late * 1e6, p.draw * 1e6, p.flush * 1e6);
  }
  std::fclose(f);
}

void BM_LateBattleFrame(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  StartLateBattle(enemies, static_cast<int>(state.range(1)));
  std::vector<double> frames, update, routines, late, other;
  std::vector<engine::FrameProfile> phases;
  auto& w = engine::World::Get();
  for (auto _ : state) {
    const auto t0 = Clock::now();
    w.Frame();
    const double s = Seconds(t0);
    state.SetIterationTime(s);
    frames.push_back(s * 1e6);
    // The frame's phases (wall time, from the world's own profile).
    const engine::FrameProfile& p = w.Profile();
    phases.push_back(p);
    update.push_back(p.update * 1e6);
    routines.push_back(p.routines * 1e6);
    late.push_back(p.late * 1e6);
    other.push_back((p.total - p.update - p.routines - p.late) * 1e6);
  }
  state.counters["update_us"] = Quantile(update, 0.5);
  state.counters["routines_us"] = Quantile(routines, 0.5);
  state.counters["late_us"] = Quantile(late, 0.5);
  state.counters["other_us"] = Quantile(other, 0.5);
  state.counters["routines"] = static_cast<double>(w.RoutineCount());
  const double median = Quantile(frames, 0.5);
  state.counters["median_us"] = median;
  state.counters["p99_us"] = Quantile(frames, 0.99);
  state.counters["max_us"] = Quantile(frames, 1);
  state.counters["per_enemy_ns"] = enemies > 0 ? median * 1e3 / enemies : 0;
  WriteFrameLog(enemies, static_cast<int>(state.range(1)), frames, phases);
  EndLateBattle(state);
}
BENCHMARK(BM_LateBattleFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->ArgNames({"enemies", "cannons"})
    ->Args({300, 0})
    ->Args({300, 40})
    ->Args({1000, 0})
    ->Args({1000, 40})
    ->Args({3000, 0})
    ->Args({3000, 40});

// Counts enemies on the enemy strip as a wave's announcement counts its groups: one group per kind.
void AnnounceOnStrip(const std::vector<engine::GameObject*>& called) {
  std::map<int, int> perId;
  for (engine::GameObject* e : called)
    if (const auto* d = e ? e->GetComponent<Enemy_Data_InObj>() : nullptr) ++perId[d->indexEnemyGetData];
  std::vector<ParameterSortEnemy> groups;
  for (const auto& [id, count] : perId) groups.emplace_back(id, count, 0.f, 0.f);
  Sub_InforEnemy::ShowEnemyInWaveStatic(groups);
}

// Each iteration kills an enemy of the crowd (a different one each time, across the registry) and,
// after a frame, calls a land enemy of the kinds in turn at the places of the crowd's first ones;
// the crowd keeps its size. The pool serves the call with an idle copy of its kind when one is
// there (an enemy of that kind killed earlier: land enemies are two thirds of the victims), else
// builds a new copy, as a wave does once it calls more of a kind than have died. Only the two calls
// are timed; the frames after them are reported apart. A spawn that added no object to the world
// was served by the pool. With `counted` the strip counts the crowd and every enemy called after it.
void DeathAndSpawn(benchmark::State& state, bool counted) {
  const int enemies = static_cast<int>(state.range(0));
  StartLateBattle(enemies, 40);
  if (counted) {
    std::vector<engine::GameObject*> crowd;
    for (const auto& e : CheckLisEnemy::lisEnemyOn) crowd.push_back(e.Get());
    AnnounceOnStrip(crowd);
  }
  std::vector<double> deaths, spawns, framesAfter, pooled, built;
  int next = 0;
  for (auto _ : state) {
    const auto& live = CheckLisEnemy::lisEnemyOn;
    if (live.empty()) {
      state.SkipWithError("no enemy left");
      break;
    }
    const size_t at = (static_cast<size_t>(next) * 7919) % live.size();
    engine::GameObject* victim = live[at].Get();
    auto* die = victim ? victim->GetComponent<Enemy_Die_Parent>() : nullptr;
    if (!die) {
      state.SkipWithError("an enemy without a die part");
      break;
    }
    auto t0 = Clock::now();
    die->Die(TypeEnemyDie::heartZero);
    const double death = Seconds(t0);
    t0 = Clock::now();
    engine::World::Get().Frame();
    framesAfter.push_back(Seconds(t0) * 1e6);

    const size_t objectsBefore = engine::World::Get().Objects().size();
    t0 = Clock::now();
    engine::GameObject* born = CallEnemy(next % enemies, enemies);
    const double spawn = Seconds(t0);
    (engine::World::Get().Objects().size() == objectsBefore ? pooled : built).push_back(spawn * 1e6);
    MakeTough(born);
    if (counted) AnnounceOnStrip({born});
    t0 = Clock::now();
    engine::World::Get().Frame();
    framesAfter.push_back(Seconds(t0) * 1e6);

    deaths.push_back(death * 1e6);
    spawns.push_back(spawn * 1e6);
    state.SetIterationTime(death + spawn);
    ++next;
  }
  state.counters["death_us"] = Quantile(deaths, 0.5);
  state.counters["death_max_us"] = Quantile(deaths, 1);
  state.counters["spawn_us"] = Quantile(spawns, 0.5);
  state.counters["spawn_max_us"] = Quantile(spawns, 1);
  state.counters["spawn_pooled_us"] = Quantile(pooled, 0.5);
  state.counters["spawn_built_us"] = Quantile(built, 0.5);
  state.counters["pooled_share"] = spawns.empty() ? 0 : static_cast<double>(pooled.size()) / spawns.size();
  state.counters["frame_after_us"] = Quantile(framesAfter, 0.5);
  EndLateBattle(state);
}
void BM_LateBattleDeathAndSpawn(benchmark::State& state) { DeathAndSpawn(state, true); }
void BM_LateBattleDeathAndSpawnUncounted(benchmark::State& state) { DeathAndSpawn(state, false); }
// Both ways of spawning at the same crowds.
void DeathAndSpawnCases(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200)->ArgNames({"enemies"});
  b->Arg(300)->Arg(1000)->Arg(3000);
}
BENCHMARK(BM_LateBattleDeathAndSpawn)->Apply(DeathAndSpawnCases);
BENCHMARK(BM_LateBattleDeathAndSpawnUncounted)->Apply(DeathAndSpawnCases);

}  // namespace
