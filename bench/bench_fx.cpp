// Effects: one frame of a battle-sized scene with 300 sprites, 40 moving trails and 20 looping
// particle systems holding about 50 particles each, simulated without drawing (the frame's cost
// for the effects), and the same scene painted by the software renderer at 1280x720, whole and
// part by part.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/particles.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/render_sdl.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Circles its object, as rockets and heroes move: trails keep taking points.
class Circler : public Component {
 public:
  Vector2 centre;
  float radius = 1, phase = 0;
  void Update() override {
    phase += 3 * Time::deltaTime;
    transform().localPosition = {centre.x + radius * std::cos(phase), centre.y + radius * std::sin(phase), 0};
  }
};

void BuildScene(int sprites = 300, int trails = 40, int systems = 20) {
  World& w = World::Get();
  w.Reset();
  Random::Seed(1);
  auto* cam = w.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform.localPosition = {0, 0, -10};
  cam->AddComponent<Camera>();
  for (int i = 0; i < sprites; ++i) {
    auto* o = w.CreateObject("Sprite");
    o->transform.localPosition = {static_cast<float>(i % 20) * 0.8f - 8, static_cast<float>(i / 20) * 0.6f - 4.5f, 0};
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = "bench_sprite_" + std::to_string(i % 10);
    sr->size = {0.5f, 0.5f};
  }
  for (int i = 0; i < trails; ++i) {
    auto* o = w.CreateObject("Rocket");
    auto* c = o->AddComponent<Circler>();
    c->centre = {static_cast<float>(i % 8) * 2 - 7, static_cast<float>(i / 8) * 2 - 4};
    c->phase = static_cast<float>(i);
    auto* t = o->AddComponent<TrailRenderer>();
    t->time = 0.5f;
    t->minVertexDistance = 0.05f;
    t->startWidth = 0.15f;
  }
  for (int i = 0; i < systems; ++i) {
    auto* o = w.CreateObject("Explosion");
    o->transform.localPosition = {static_cast<float>(i % 5) * 3 - 6, static_cast<float>(i / 5) * 2 - 3, 0};
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->loop = true;
    ps->startLifetime = 1;
    ps->rateOverTime = 50;  // about 50 alive at any time
    ps->startSpeed = {0.5f, 2};
    ps->startSize = {0.1f, 0.3f};
    ps->gravity = {0, -1};
    ps->simulationSpace = i % 2 ? SimulationSpace::World : SimulationSpace::Local;
    ps->colorOverLifetime.keys = {{0, Color(1, 0.8f, 0.2f, 1)}, {1, Color(1, 0.2f, 0, 0)}};
    ps->sizeOverLifetime.keys = {{0, 1}, {1, 0.3f}};
  }
  w.RunFrames(100);  // 2 s: every trail and system at its steady size
}

void BM_FxFrameSimulated(benchmark::State& state) {
  BuildScene();
  for (auto _ : state) World::Get().Frame();
  int particles = 0;
  for (auto* ps : World::Get().FindObjectsOfType<ParticleSystem>()) particles += ps->particleCount();
  state.counters["particles"] = particles;
  World::Get().Reset();
}
BENCHMARK(BM_FxFrameSimulated)->Unit(benchmark::kMicrosecond);

// Arguments: sprites, trails, particle systems (the full scene, then each part alone).
void BM_FxFrameDrawnSoftware(benchmark::State& state) {
  BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  if (!Renderer2D::Init(nullptr)) {
    state.SkipWithError("no software renderer");
    return;
  }
  World::Get().Frame();  // fill the caches
  for (auto _ : state) World::Get().Frame();
  Renderer2D::Shutdown();
  World::Get().Reset();
}
BENCHMARK(BM_FxFrameDrawnSoftware)
    ->Args({300, 40, 20})
    ->Args({300, 0, 0})
    ->Args({0, 40, 0})
    ->Args({0, 0, 20})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
