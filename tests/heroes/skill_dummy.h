#pragma once
// A standing target for hero and skill tests, shared by their fixtures.
#include <vector>

#include "app/geometry/battle_interfaces.h"
#include "engine/object.h"
#include "engine/world.h"

// A standing target on the enemy layer that records every hit and the frame it came in.
class SkillDummy : public engine::Component,
                   public IHeart,
                   public IGetPos,
                   public ICanAttacked,
                   public IGetTypeTerrain,
                   public IEnemyInTunnel {
 public:
  float heart = 1e9f;
  std::vector<long> hitFrames;
  std::vector<float> hits;
  void AddHeart(const TypeTerrain&, float v) override {
    heart += v;
    hits.push_back(v);
    hitFrames.push_back(engine::Time::frameCount);
  }
  float GetHeart() override { return heart; }
  engine::Vector3 GetPos(TypeGetPos, engine::GameObject*) override { return transform().Position(); }
  bool IsCanAttacked() override { return true; }
  TypeTerrain GetTypeTerrain() override { return {true, false, false}; }
  bool GetIsInTunnel() override { return false; }
  float Lost() const { return 1e9f - heart; }
};
