#pragma once
// A target as the cannons are for the enemies' guns: on the cannons' layer, with health,
// attackable unless told otherwise, never in a tunnel; it counts the hits it takes.
#include "app/geometry/battle_interfaces.h"
#include "app/geometry/static_function.h"
#include "engine/physics.h"
#include "engine/world.h"

class TargetStandIn : public engine::Component, public IHeart, public ICanAttacked, public IEnemyInTunnel {
 public:
  float heart = 100000;
  int hits = 0;
  bool attackable = true;
  void AddHeart(const TypeTerrain&, float value) override {
    heart += value;
    ++hits;
  }
  float GetHeart() override { return heart; }
  bool IsCanAttacked() override { return attackable; }
  bool GetIsInTunnel() override { return false; }

  /// A new one at `at` with a square box of side `box` and `heart` health.
  static TargetStandIn* Add(engine::Vector3 at, float box, float heart) {
    engine::GameObject* o = engine::World::Get().CreateObject("Target");
    o->layer = Static_Function::GetNameToLayer(TypeLayer::Cannon);
    o->transform.SetPosition(at);
    o->AddComponent<engine::BoxCollider2D>()->size = {box, box};
    auto* t = o->AddComponent<TargetStandIn>();
    t->heart = heart;
    return t;
  }
};
