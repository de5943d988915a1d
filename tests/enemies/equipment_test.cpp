// Enemy equipment in a battle: the healer's ring heals the land and sea enemies it touches (not air
// enemies) by difficulty and game speed; the shield only flashes, keeps its colour, and answers the
// point on its wall or the enemy's own position; the lock enemy stops, marks the cannons around it
// and grows one ring per target, keeping any slowing between rings.
#include <gtest/gtest.h>

#include "app/geometry/static_function.h"
#include "cannons/cannon_interfaces.h"
#include "enemies/attacks/enemy_lock_cannon.h"
#include "enemies/enemy_healer.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "scenes/boss_builders.h"
#include "tests/battle/road_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A cannon as the lock enemy sees it: on the cannons' layer, with health and a lock order.
class LockableStandIn : public engine::Component,
                        public IHeart,
                        public ICanAttacked,
                        public IEnemyInTunnel,
                        public ILockCannon {
 public:
  int locks = 0;
  void AddHeart(const TypeTerrain&, float) override {}
  float GetHeart() override { return 1000; }
  bool IsCanAttacked() override { return true; }
  bool GetIsInTunnel() override { return false; }
  void LockThis() override { ++locks; }
};

class EquipmentTest : public RoadFixture {
 protected:
  void Start(int difficulty = 1) {
    StartOnRoads(StraightRoad(-10, 10) + "," + StraightRoad(-10, 10, 0, "sky"), 0, 2, 0, difficulty);
    WithoutHero();
    engine::Time::timeScale = 1;
  }
  static LockableStandIn* Lockable(Vector3 at) {
    GameObject* o = engine::World::Get().CreateObject("Lockable");
    o->layer = Static_Function::GetNameToLayer(TypeLayer::Cannon);
    o->transform.SetPosition(at);
    o->AddComponent<engine::BoxCollider2D>()->size = {0.6f, 0.6f};
    return o->AddComponent<LockableStandIn>();
  }
  // Runs until the healer's ring shows (its charge pause is at most 10 s).
  int UntilPulse(GameObject* healer) {
    GameObject* ring = healer->Find("AuraHeal")->Find("Ring");
    return RunUntil([ring] { return ring->activeSelf(); }, 900);
  }
};

TEST_F(EquipmentTest, TheHealersRingHealsLandByDifficultyAndSpeedButNotAir) {
  struct Case {
    int difficulty;
    float speed;
    float perFrame;
  };
  for (const Case c : {Case{1, 1, 2000}, Case{3, 1, 6000}, Case{3, 2, 12000}}) {
    Start(c.difficulty);
    GameObject* healer = Spawn(scenes::kHealerEnemyId);
    GameObject* hurt = Spawn(1115);
    GameObject* plane = Spawn(331);
    ASSERT_TRUE(healer && hurt && plane);
    RunFrames(1);
    ASSERT_GT(UntilPulse(healer), 0);
    engine::Time::timeScale = c.speed;
    RunFrames(5);  // the ring has grown over its neighbours
    const float planeFull = Data(plane)->heartDefault;
    Data(plane)->heart = planeFull * 0.5f;
    Data(hurt)->heart = 10;
    RunFrames(1);
    EXPECT_FLOAT_EQ(Data(hurt)->heart, 10 + c.perFrame) << c.difficulty << " " << c.speed;
    EXPECT_FLOAT_EQ(Data(plane)->heart, planeFull * 0.5f);
    engine::Time::timeScale = 1;
    // The pulse lasts about 100 frames, then the aura shrinks to nothing and heals no more.
    RunFrames(100);
    EXPECT_EQ(healer->Find("AuraHeal")->transform.localScale.x, 0);
    Data(hurt)->heart = 10;
    RunFrames(1);
    EXPECT_FLOAT_EQ(Data(hurt)->heart, 10);
  }
}

TEST_F(EquipmentTest, TheShieldOnlyFlashesAndAimsAttackersAtItsWall) {
  Start();
  GameObject* shielded = Spawn(scenes::kShieldEnemyId);
  ASSERT_NE(shielded, nullptr);
  RunFrames(1);
  GameObject* shield = shielded->Find("Shield");
  auto* proxy = shield->GetComponent<SubMagicalEnemy>();
  auto* sr = shield->GetComponent<engine::SpriteRenderer>();
  const engine::Color own = sr->color;
  const float heart = Data(shielded)->heart;
  proxy->AddHeart({true, true, true}, -5000);
  EXPECT_EQ(Data(shielded)->heart, heart);
  EXPECT_EQ(sr->color, proxy->colorAttacked);
  RunSeconds(0.6f);
  EXPECT_EQ(sr->color, own);  // its own tint, not plain white
  EXPECT_FLOAT_EQ(proxy->GetHeart(), heart);

  // An attacker 3 units above: the line meets the wall 0.55 above the enemy.
  const Vector3 at = shielded->transform.Position();
  GameObject* attacker = engine::World::Get().CreateObject("Attacker");
  attacker->transform.SetPosition({at.x, at.y + 3, 0});
  const Vector3 hit = proxy->GetPos(TypeGetPos::posCurrent, attacker);
  EXPECT_NEAR(hit.x, at.x, 1e-3);
  EXPECT_NEAR(hit.y, at.y + 0.55f, 1e-2);
  // No asker: the enemy's own position, no crash.
  const Vector3 own2 = proxy->GetPos(TypeGetPos::posCurrent, nullptr);
  EXPECT_NEAR(own2.x, at.x, 1e-4);
  EXPECT_NEAR(own2.y, at.y, 1e-4);
}

TEST_F(EquipmentTest, TheLockEnemyStopsMarksAndGrowsOneRingPerTarget) {
  Start();
  Release();
  LockableStandIn* near = Lockable({-6.5f, 1.0f, 0});
  LockableStandIn* far = Lockable({4, 1.0f, 0});
  GameObject* enemy = Spawn(scenes::kLockCannonEnemyId, 2000, Lane(TypeRoadDraw::land));
  ASSERT_NE(enemy, nullptr);
  auto* lock = enemy->Find("Turret")->GetComponent<Enemy_LockCannon_Attack>();
  ASSERT_NE(lock, nullptr);
  ASSERT_GT(RunUntil([&] { return lock->IsRingGrowing(); }, 400), 0);
  EXPECT_EQ(near->locks, 1);
  EXPECT_EQ(far->locks, 0);
  EXPECT_EQ(Data(enemy)->speedMove, 0);
  EXPECT_TRUE(enemy->Find("LockRing")->activeSelf());
  // The ring grows by a fixed step per frame to the search circle, then the enemy walks on.
  const int frames = RunUntil([&] { return !lock->IsRingGrowing(); }, 600);
  EXPECT_NEAR(frames, (lock->scaleMax - lock->speedScale) / lock->speedScale, 3);
  EXPECT_EQ(Data(enemy)->speedMove, Data(enemy)->speedMoveDefault);
  EXPECT_FALSE(enemy->Find("LockRing")->activeSelf());
  // A slowing between rings is kept: the turret's idle frames do not restore the speed.
  Data(enemy)->speedMove = 1;
  RunFrames(10);
  EXPECT_EQ(Data(enemy)->speedMove, 1);
  EXPECT_EQ(near->locks, 1);  // no second ring for the same target
}

TEST_F(EquipmentTest, ARingWithoutLengthIsRefusedAndNeverStopsTheEnemy) {
  EXPECT_FALSE(Enemy_LockCannon_Attack::IsRingUsable(0));
  Start();
  Release();
  GameObject* enemy = Spawn(scenes::kLockCannonEnemyId, 2000, Lane(TypeRoadDraw::land));
  auto* lock = enemy->Find("Turret")->GetComponent<Enemy_LockCannon_Attack>();
  lock->bullet.highBullet = 0;
  lock->Awake();
  EXPECT_EQ(lock->scaleMax, 0);
  Lockable({-6.5f, 1.0f, 0});
  RunFrames(150);
  EXPECT_NE(Data(enemy)->speedMove, 0);
}

}  // namespace
