// The engine's frame and routine costs: an idle frame of 2,000 objects with 3 components each, and
// resuming a waiting routine.
#include <benchmark/benchmark.h>

#include "engine/world.h"

using namespace engine;

namespace {

class Idle : public Component {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

void BM_IdleFrame2000x3(benchmark::State& state) {
  World& w = World::Get();
  w.Reset();
  for (int i = 0; i < 2000; ++i) {
    GameObject* o = w.CreateObject("obj");
    o->AddComponent<Idle>();
    o->AddComponent<Idle>();
    o->AddComponent<Idle>();
  }
  w.Frame();  // starts
  for (auto _ : state) w.Frame();
  w.Reset();
}
BENCHMARK(BM_IdleFrame2000x3)->Unit(benchmark::kMicrosecond);

class Looper : public Component {
 public:
  Routine Loop() {
    while (true) co_await NextFrame();
  }
};

// One frame with N routines each waiting one frame, divided by N: the cost of one resume.
void BM_ResumeWaitingRoutine(benchmark::State& state) {
  World& w = World::Get();
  w.Reset();
  const int n = 10000;
  GameObject* o = w.CreateObject("routines");
  auto* c = o->AddComponent<Looper>();
  for (int i = 0; i < n; ++i) c->StartCoroutine(c->Loop());
  w.Frame();
  for (auto _ : state) w.Frame();
  state.SetItemsProcessed(state.iterations() * n);
  w.Reset();
}
BENCHMARK(BM_ResumeWaitingRoutine)->Unit(benchmark::kMicrosecond);

}  // namespace
