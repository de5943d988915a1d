// Enemies that shoot back: each attack kind of the turret enemies against a target on the cannons'
// layer, the ship found by a gun boat, the first-500-points rule, the rocket launcher's silence on
// map 1 and a target that vanishes under a rocket, and the burning patch.
#include <gtest/gtest.h>

#include "app/geometry/static_function.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/services/effect_pool.h"
#include "battle/modes/ship.h"
#include "enemies/attacks/enemy_attack_cannon.h"
#include "enemies/attacks/enemy_bullets.h"
#include "engine/physics.h"
#include "tests/battle/road_fixture.h"
#include "tests/enemies/target_stand_in.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class EnemyAttacksTest : public RoadFixture {
 protected:
  void StartStraight(int map = 2) {
    StartOnRoads(StraightRoad(-10, 10), 0, map);
    WithoutHero();
    engine::Time::timeScale = 1;  // seconds run are seconds of game time
    Release();
  }
  static TargetStandIn* Target(Vector3 at) { return TargetStandIn::Add(at, 0.8f, 100000); }
  // The enemy walking the road from lane point `index` (past the first 500 unless told).
  GameObject* Walker(int id, int index = 2000) { return Spawn(id, index, Lane(TypeRoadDraw::land)); }
};

TEST_F(EnemyAttacksTest, EveryAttackKindFindsATargetAheadAndHurtsIt) {
  struct Case {
    int id;
    const char* kind;
  };
  for (const Case c :
       {Case{1121, "instant gun"}, Case{1127, "beam"}, Case{1116, "flying bullets"}, Case{1120, "rockets"}}) {
    StartStraight();
    // The road runs along y = 0 from x = -10; lane point 2000 is at x = -8.
    TargetStandIn* target = Target({-6.5f, 1.2f, 0});
    GameObject* enemy = Walker(c.id);
    ASSERT_NE(enemy, nullptr) << c.kind;
    RunSeconds(4);
    EXPECT_GT(target->hits, 0) << c.kind;
    EXPECT_LT(target->heart, 100000) << c.kind;
    auto* turret = enemy->Find("Turret");
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->GetComponent<Enemy_RotateToTarget>()->objToAttack.Get(), target->gameObject) << c.kind;
  }
}

TEST_F(EnemyAttacksTest, NoAttackOnTheFirstFiveHundredLanePointsButTheTurretAims) {
  StartStraight();
  TargetStandIn* target = Target({-9.2f, 1.0f, 0});
  GameObject* enemy = Walker(1127, 1);  // the beam, put down mid-lane: it would hurt every frame
  RunFrames(20);
  EXPECT_LT(Data(enemy)->indexInLisMoveCurrent, 500);
  EXPECT_EQ(target->hits, 0);
  EXPECT_EQ(enemy->Find("Turret")->GetComponent<Enemy_RotateToTarget>()->objToAttack.Get(), target->gameObject);
  RunUntil([&] { return Data(enemy)->indexInLisMoveCurrent >= 500; }, 500);
  RunFrames(5);
  EXPECT_GT(target->hits, 0);
}

TEST_F(EnemyAttacksTest, ATargetBehindTheEnemyIsNeitherChosenNorKept) {
  StartStraight();
  TargetStandIn* behind = Target({-8.8f, 0.6f, 0});
  GameObject* enemy = Walker(1121, 2000);  // at x = -8, facing +x
  RunSeconds(2);
  EXPECT_EQ(behind->hits, 0);
  EXPECT_EQ(enemy->Find("Turret")->GetComponent<Enemy_RotateToTarget>()->objToAttack.Get(), nullptr);
}

TEST_F(EnemyAttacksTest, RocketsNeverFlyOnMapOne) {
  StartStraight(1);
  TargetStandIn* target = Target({-6.5f, 1.2f, 0});
  Walker(1120);
  RunSeconds(4);
  EXPECT_EQ(target->hits, 0);
}

TEST_F(EnemyAttacksTest, ARocketWhoseTargetVanishesEndsHarmlessly) {
  StartStraight();
  TargetStandIn* target = Target({-6.5f, 1.2f, 0});
  GameObject* enemy = Walker(1120);
  auto* launcher = enemy->Find("Turret")->GetComponent<Enemy_AttackCannon_Rocket>();
  ASSERT_NE(launcher, nullptr);
  // The first rocket leaves its rack: the target is destroyed during the flight.
  ASSERT_GT(RunUntil([&] { return launcher->indexBulletAttacked >= 0; }, 500), 0);
  const int hits = target->hits;
  engine::Destroy(target->gameObject);
  RunSeconds(3);
  EXPECT_EQ(hits, 0);
  for (const auto& r : launcher->arr_BulletRocketMove) EXPECT_FALSE(r->gameObject->activeSelf());
  // The key frame with no target launches nothing.
  launcher->AttackFromAnimation();
  for (const auto& r : launcher->arr_BulletRocketMove) EXPECT_FALSE(r->gameObject->activeSelf());
}

TEST_F(EnemyAttacksTest, AGunBoatFindsTheProtectedShipAndHurtsIt) {
  StartBattle(1, 1, 2);
  WithoutHero();
  Release();
  auto* ship = engine::World::Get().FindObjectOfType<Sub_Ship>();
  ASSERT_NE(ship, nullptr);
  RunUntil([] { return Control()->GetCountShip() == 1; }, 400);
  const float full = ship->GetHeart();
  // Sea road 0 passes the ship's end point; a gun boat put down beside it.
  auto lane = RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::sea, 0, 0);
  int nearest = 0;
  float best = 1e9f;
  const Vector3 end = ship->GetComponent<Ship_Movement>()->endPos;
  for (int i = 0; i < lane->PointCount(); i += 50) {
    const float d = engine::Vector2((*lane->lisPosToMove)[i] - end).Magnitude();
    if (d < best) best = d, nearest = i;
  }
  RunUntil([&] { return ship->transform().Position().x == end.x; }, 2000);
  GameObject* boat = Spawn(225, 0, lane);
  Mover(boat)->StartMoveByList(lane, std::max(1, nearest - 1500), nullptr);
  RunSeconds(8);
  EXPECT_LT(ship->GetHeart(), full);
}

TEST_F(EnemyAttacksTest, ABurningPatchBurnsACannonOnlyWhileItsHeartIsAboveOne) {
  StartStraight();
  struct Case {
    float heart, after;
  };
  for (const Case c : {Case{1.5f, -0.5f}, Case{1.f, 1.f}}) {
    TargetStandIn* target = Target({3, 3, 0});
    target->heart = c.heart;
    Sub_Efx::CallEfx(TypeEfx::efxBurnHeartCannon, {3.1f, 3, 0}, 1);
    RunFrames(5);
    EXPECT_FLOAT_EQ(target->heart, c.after) << c.heart;
    engine::Destroy(target->gameObject);
    RunSeconds(5);
  }
}

TEST_F(EnemyAttacksTest, ALaserBoatBurnsTheShipThroughItsNearestHullPoint) {
  StartBattle(1, 1, 2);
  WithoutHero();
  Release();
  auto* ship = engine::World::Get().FindObjectOfType<Sub_Ship>();
  ASSERT_NE(ship, nullptr);
  const Vector3 end = ship->GetComponent<Ship_Movement>()->endPos;
  RunUntil([&] { return ship->transform().Position().x == end.x; }, 3000);
  auto lane = RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::sea, 0, 0);
  GameObject* boat = Spawn(224, 0, lane);
  Mover(boat)->StartMoveByList(lane, 4200, nullptr);
  const float full = ship->GetHeart();
  RunSeconds(3);
  EXPECT_LT(ship->GetHeart(), full);
  auto* beam = boat->Find("Turret")->GetComponent<Enemy_AttackCannon_Laze>();
  ASSERT_NE(beam, nullptr);
  EXPECT_TRUE(beam->bullet.objBullet->activeSelf());
}

}  // namespace
