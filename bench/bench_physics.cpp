// Circle overlaps among 1,000 colliders spread over a 40 x 25 area, the load of a crowded battle:
// every enemy, bullet and cannon asks for the shapes within a few units each frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/physics.h"
#include "engine/world.h"

using namespace engine;

namespace {

constexpr int kColliders = 1000;
constexpr float kQueryRadius = 1.5f;
const std::vector<int> kLayers = {LayerMask::NameToLayer("Enemy"), LayerMask::NameToLayer("Cannon"),
                                  LayerMask::NameToLayer("BulletCannon"), LayerMask::NameToLayer("PutCannon")};

struct Scene {
  std::vector<GameObject*> objects;
  std::vector<Vector2> centers;  // query points, cycled through
};

// Half circles of radius 0.5, half 1 x 1 boxes at random turns; with `parents`, every collider is
// the child of one of 20 root objects. With `layers`, the colliders take turns on four layers.
Scene Build(bool parents, bool layers = false) {
  World::Get().Reset();
  std::mt19937 rng(2024);
  std::uniform_real_distribution<float> x(0, 40), y(0, 25), turn(0, 360);
  Scene s;
  std::vector<GameObject*> roots;
  if (parents)
    for (int i = 0; i < 20; ++i) roots.push_back(World::Get().CreateObject("root"));
  for (int i = 0; i < kColliders; ++i) {
    GameObject* parent = parents ? roots[static_cast<size_t>(i) % roots.size()] : nullptr;
    GameObject* o = World::Get().CreateObject("c", parent);
    if (layers) o->layer = kLayers[static_cast<size_t>(i / 2) % kLayers.size()];  // circles and boxes on each
    o->transform.localPosition = {x(rng), y(rng)};
    if (i % 2 == 0) {
      o->AddComponent<CircleCollider2D>();
    } else {
      o->transform.localRotationZ = turn(rng);
      o->AddComponent<BoxCollider2D>();
    }
    s.objects.push_back(o);
  }
  for (int i = 0; i < 256; ++i) s.centers.push_back({x(rng), y(rng)});
  Physics2D::OverlapPoint({0, 0});  // first sync builds every shape
  return s;
}

void RunQueries(benchmark::State& state, Scene& s, int moversPerQuery, int mask = Physics2D::DefaultRaycastLayers) {
  size_t i = 0, found = 0, mover = 0;
  for (auto _ : state) {
    for (int m = 0; m < moversPerQuery; ++m) {
      Transform& t = s.objects[mover++ % s.objects.size()]->transform;
      t.localPosition.x += 0.01f;
    }
    auto hits = Physics2D::OverlapCircleAll(s.centers[i++ & 255], kQueryRadius, mask);
    found += hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}

void BM_OverlapCircleAll_1000(benchmark::State& state) {
  Scene s = Build(false);
  RunQueries(state, s, 0);
  World::Get().Reset();
}

void BM_OverlapCircleAll_1000_Children(benchmark::State& state) {
  Scene s = Build(true);
  RunQueries(state, s, 0);
  World::Get().Reset();
}

// Twenty colliders move a little before each query, so each query re-syncs them.
void BM_OverlapCircleAll_1000_20Moving(benchmark::State& state) {
  Scene s = Build(false);
  RunQueries(state, s, 20);
  World::Get().Reset();
}

// The game's usual query: one layer's colliders (here a quarter of them) within a circle.
void BM_OverlapCircleAll_1000_OneLayer(benchmark::State& state) {
  Scene s = Build(false, true);
  RunQueries(state, s, 0, LayerMask::GetMask("Enemy"));
  World::Get().Reset();
}

}  // namespace

// On a shared machine the fastest of several runs is the figure least disturbed by other work;
// run with --benchmark_repetitions=N to see it beside the mean and median.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_OverlapCircleAll_1000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_OverlapCircleAll_1000_Children)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_OverlapCircleAll_1000_20Moving)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_OverlapCircleAll_1000_OneLayer)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
