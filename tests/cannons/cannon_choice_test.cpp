// A cannon's choice of target over crowds drawn at random: enemies of every terrain around it,
// near and far, heading toward it and away, alive and spent, further and less far along their
// lanes, in a tunnel or on the start stretch, attackable or not, with ties at equal distance.
// Whatever the mode and the cannon's terrain, the choice is exactly the one a plain walk makes:
// every candidate tested first, then the mode's picker over those left, and the old target left
// alone when none is left.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "cannons/attack/cannon_targeting.h"
#include "enemies/enemy_move_parent.h"
#include "enemies/sub_enemy.h"
#include "tests/cannons/attack_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class CannonChoiceTest : public AttackFixture {
 protected:
  // The plain walk. `found` tells whether any candidate was left; the result is the target the
  // cannon must then hold.
  static GameObject* Plain(GameObject* gun, bool& found) {
    Cannon_Data_InObj* d = State(gun);
    auto* find = Part<Cannon_FindChooseTargetAttack_Base>(gun);
    found = false;
    const TypeTerrain terrain = d->GetTypeTerrain(false);
    if (!terrain.isLand && !terrain.isSea && !terrain.isFly) return nullptr;
    const int mask = Static_Function::GetMask(TypeLayer::Enemy);
    const Vector3 at = find->transform().Position();
    const float r = d->GetRangerShort(-1);
    auto colliders = engine::Physics2D::OverlapCircleAll(at, r, mask);
    if (colliders.empty()) colliders = engine::Physics2D::OverlapCircleAll(at, r + 3, mask);
    FindTargetParent::Objs kept;
    for (engine::Collider2D* c : colliders) {
      GameObject* o = c ? c->gameObject : nullptr;
      if (!o || !Static_Function::IsObjLife(o)) continue;
      IGetTypeTerrain* t = Static_Function::GetTerrainOf(*o);
      if (!t || !Static_Function::IsSameTypeTerrain(t->GetTypeTerrain(), terrain)) continue;
      if (!Static_Function::IsObjInRanger(o, *find->gameObject, r + 3)) continue;
      const float dist = engine::Vector2::Distance(o->transform.Position(), at);
      if (!(dist < r) && engine::Vector2::Distance(o->transform.TransformPoint({1, 0, 0}), at) > dist) continue;
      kept.push_back(o);
    }
    if (kept.empty()) return nullptr;
    found = true;
    GameObject* pick = nullptr;
    switch (d->GetTypeTargetAttack()) {
      case TypeTarget::TargetNearest:
        pick = FindTargetParent::TargetNearest(at, kept, r + 3);
        break;
      case TypeTarget::TargetNearExitMost:
        pick = FindTargetParent::TargetEnemyNearTheExitMost(at, kept, r + 3);
        break;
      case TypeTarget::TargetWeak:
        pick = find->TargetWeak(kept, r + 3);
        break;
      case TypeTarget::TargetStrong:
        pick = find->TargetStrong(kept, r + 3);
        break;
    }
    return d->isTagetToRotate(pick) ? pick : nullptr;
  }
};

TEST_F(CannonChoiceTest, EveryChoiceOverARandomCrowdIsThePlainWalksChoice) {
  GameObject* gun = Cannon(1, {0, -2.5f, 0});
  auto* find = Part<Cannon_FindChooseTargetAttack_Base>(gun);
  const float r = State(gun)->GetRangerShort(-1);
  std::mt19937 rng(39);
  std::uniform_real_distribution<float> unit(0, 1);
  const int kinds[] = {111, 112, 221, 331};
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 48; ++i) crowd.push_back(Enemy(kinds[i % 4], {0, 20, 0}));
  GameObject* old = crowd.back();  // stands far away: never a candidate
  const TypeTerrain terrains[] = {{true, false, false}, {false, true, false}, {false, false, true},
                                  {true, true, true},   {true, false, true},  {}};
  const TypeTarget modes[] = {TypeTarget::TargetNearest, TypeTarget::TargetNearExitMost, TypeTarget::TargetWeak,
                              TypeTarget::TargetStrong};
  int chosen = 0, none = 0;
  for (int round = 0; round < 300; ++round) {
    // A few enemies in a crowd of a round stand where others stand mirrored: equal distances.
    const int size = 1 + static_cast<int>(unit(rng) * 46);
    for (int i = 0; i < 47; ++i) {
      GameObject* e = crowd[static_cast<size_t>(i)];
      if (i >= size) {
        e->transform.SetPosition({0, 20, 0});
        continue;
      }
      Vector3 p;
      if (i > 0 && unit(rng) < 0.2f) {
        const Vector3 q = crowd[static_cast<size_t>(i - 1)]->transform.Position();
        p = {-q.x, q.y, 0};
      } else {
        const float a = unit(rng) * 6.2831853f, reach = unit(rng) * (r + 4);
        p = {reach * std::cos(a), -2.5f + reach * std::sin(a), 0};
      }
      e->transform.SetPosition(p);
      e->transform.localRotationZ = unit(rng) * 360;
      Data(e)->heart = unit(rng) < 0.15f ? 0.f : static_cast<float>(1 + static_cast<int>(unit(rng) * 4) * 100);
      Data(e)->indexInLisMoveCurrent = static_cast<int>(unit(rng) * 3) * 40;
      // Some walk a tunnel or their start stretch, some cannot be attacked: no targets.
      auto* sub = e->GetComponent<Sub_Enemy>();
      sub->SetIsCanAttacked(unit(rng) >= 0.1f);
      if (Enemy_Move_Parent* move = sub->enemyMove.Get()) {
        const bool onStart = unit(rng) < 0.15f;
        const bool inTunnel = unit(rng) < 0.1f;
        move->SetTunnelFlags(inTunnel, onStart);
      }
    }
    State(gun)->SetTypeTerrain(terrains[round % 6]);
    State(gun)->SetTypeTargetAttack(modes[(round / 6) % 4]);
    bool found = false;
    GameObject* expected = Plain(gun, found);
    State(gun)->SetObjTarget(old);
    find->ChoseNewTarget();
    if (found) {
      EXPECT_EQ(State(gun)->GetObjTarget(), expected) << "round " << round;
      chosen += expected ? 1 : 0;
    } else {
      EXPECT_EQ(State(gun)->GetObjTarget(), old) << "round " << round;
      ++none;
    }
  }
  // The draws reach both outcomes often.
  EXPECT_GT(chosen, 60);
  EXPECT_GT(none, 30);
}

}  // namespace
