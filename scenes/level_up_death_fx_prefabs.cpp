// The two pooled effects that mark a change of state rather than a hit: a cannon's level-up (also
// shown when a cannon first appears), a gold ring with chevrons rising out of it, and the hero's
// death, a wide red blast with smoke and debris flying out.
#include "app/services/effect_pool.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "scenes/cannon_attack_builders.h"
#include "scenes/prefab_parts.h"

using engine::GameObject;

namespace scenes {
namespace {

constexpr const char* kLevelUpPrefab = "Efx/UpLevelCannon";
constexpr const char* kHeroDiePrefab = "Efx/HeroDie";
constexpr int kLevelUpOrder = 16;  // above the turrets and the shots around them
constexpr int kHeroDieOrder = 34;  // above the hero, which draws at 32

engine::ParticleSystem* Burst(GameObject* o, int count, int order) {
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->duration = 0.2f;
  ps->rateOverTime = 0;
  ps->bursts = {{0, count}};
  ps->simulationSpace = engine::SimulationSpace::World;
  ps->maxParticles = count;
  ps->sortingOrder = order;
  ps->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {0.6f, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}};
  return ps;
}

// A picture as one particle: it grows from `from` to `to` of its size and fades over its life, and
// plays afresh each time the pooled effect is handed out again.
void GrowingPicture(GameObject* o, const std::string& sprite, float size, float life, float from, float to, int order) {
  auto* ps = Burst(o, 1, order);
  ps->sprite = sprite;
  ps->startLifetime = life;
  ps->startSpeed = 0;
  ps->startSize = size;
  ps->sizeOverLifetime.keys = {{0, from}, {0.3f, to * 0.95f}, {1, to}};
}

GameObject* BuildLevelUp(GameObject* parent) {
  GameObject* o = MakeChild(parent, kLevelUpPrefab);
  GrowingPicture(MakeChild(o, "Ring"), "Attack/LevelUp", 1.5f, 0.9f, 0.55f, 1.1f, kLevelUpOrder);
  // Chevrons rising out of the ring.
  GameObject* arrows = MakeChild(o, "Arrows");
  auto* up = Burst(arrows, 5, kLevelUpOrder + 1);
  up->sprite = "Attack/LevelUpArrow";
  up->shapeRadius = 0.4f;
  up->shapeArc = 20;
  up->startLifetime = {0.6f, 0.9f};
  up->startSpeed = {0.9f, 1.5f};
  up->startSize = {0.24f, 0.32f};
  // Gold sparks all round.
  GameObject* sparks = MakeChild(o, "Sparks");
  auto* glow = Burst(sparks, 16, kLevelUpOrder + 1);
  glow->shapeRadius = 0.6f;
  glow->startLifetime = {0.3f, 0.6f};
  glow->startSpeed = {0.4f, 1.2f};
  glow->startSize = {0.05f, 0.1f};
  glow->startColor = engine::ColorRange({1, 0.88f, 0.54f, 1}, {1, 1, 1, 1});
  o->AddComponent<Effect::ReuseEfx>()->timeToSetOff = 1;
  return o;
}

GameObject* BuildHeroDie(GameObject* parent) {
  GameObject* o = MakeChild(parent, kHeroDiePrefab);
  GrowingPicture(MakeChild(o, "Blast"), "Attack/HeroDie", 2.2f, 1.1f, 0.45f, 1.15f, kHeroDieOrder);
  GameObject* smoke = MakeChild(o, "Smoke");
  auto* puffs = Burst(smoke, 12, kHeroDieOrder - 1);
  puffs->shapeRadius = 0.5f;
  puffs->startLifetime = {0.8f, 1.2f};
  puffs->startSpeed = {0.3f, 0.8f};
  puffs->startSize = {0.35f, 0.6f};
  puffs->startColor = engine::ColorRange({0.27f, 0.25f, 0.3f, 0.8f}, {0.43f, 0.43f, 0.43f, 0.7f});
  puffs->sizeOverLifetime.keys = {{0, 0.6f}, {1, 1.4f}};
  GameObject* debris = MakeChild(o, "Debris");
  auto* bits = Burst(debris, 28, kHeroDieOrder + 1);
  bits->startLifetime = {0.35f, 0.7f};
  bits->startSpeed = {2.0f, 4.5f};
  bits->startSize = {0.06f, 0.12f};
  bits->startColor = engine::ColorRange({0.85f, 0.33f, 0.31f, 1}, {1, 0.88f, 0.54f, 1});
  o->AddComponent<Effect::ReuseEfx>()->timeToSetOff = 1.4f;
  return o;
}

}  // namespace

void RegisterLevelUpAndDeathEffects() {
  engine::Prefabs::Register(kLevelUpPrefab, [](GameObject* parent) { return BuildLevelUp(parent); });
  engine::Prefabs::Register(kHeroDiePrefab, [](GameObject* parent) { return BuildHeroDie(parent); });
}

void AddLevelUpAndDeathEffects(Effect::CallEfxController& pool) {
  pool.lisPrefabEfxUplevelCannon = {{kLevelUpPrefab, nullptr}};
  pool.lisPrefabEfxHeroDie = {{kHeroDiePrefab, nullptr}};
}

}  // namespace scenes
