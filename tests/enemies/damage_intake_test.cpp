// Enemy damage intake in a battle: direct hits by terrain mask and game speed, contact sources on
// the layer "BulletCannon" by kind (damage, healing, slowing by cannons and items, show-time,
// burning), self-healing and the health bar.
#include <gtest/gtest.h>

#include "app/geometry/static_function.h"
#include "cannons/sub_item.h"
#include "enemies/sub_enemy.h"
#include "engine/physics.h"
#include "tests/battle/road_fixture.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::Vector3;

// A contact source: a bullet, beam, item area or aura as the enemies' scan sees it.
class TestSource : public engine::Component, public IGetDamage, public IGetTypeTerrain {
 public:
  float damage = 0;
  TypeDamageAttack kind = TypeDamageAttack::pk_Heart;
  TypeTerrain terrain{true, true, true};
  // The enemy asking is ignored, so each one in contact gets the same amount; its meaning follows
  // from the kind, hit points for pk_Heart and speed for pk_slow.
  float GetDamage(GameObject*) override { return damage; }
  TypeDamageAttack GetTypeDamageAttack() override { return kind; }
  TypeTerrain GetTypeTerrain() override { return terrain; }
};

// The flags stand in the order land, sea, air.
constexpr TypeTerrain kLand{true, false, false}, kAir{false, false, true},
    kLandSea{true, true, false};

class DamageIntakeTest : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    // Two parallel roads, land along y = 0 and sea along y = -3, give both land and sea enemies a
    // lane to be spawned on.
    StartOnRoads(StraightRoad(-10, 10) + "," + StraightRoad(-10, 10, -3, "sea"));
    Time::timeScale = 1;
  }
  // An enemy held at its start (off the map) until the wave is released: it stands still.
  GameObject* Standing(int id) {
    GameObject* e = Spawn(id);
    RunFrames(1);
    return e;
  }
  // Puts the source right on the enemy, where it keeps touching until it is deactivated. With
  // `item` set it also carries a Sub_Item, which marks its slowing as an item's instead of a
  // cannon's.
  GameObject* Source(GameObject* at, float damage, TypeDamageAttack kind, TypeTerrain t = {true, true, true},
                     bool item = false) {
    GameObject* o = engine::World::Get().CreateObject("Source");
    o->layer = Static_Function::GetNameToLayer(TypeLayer::BulletCannon);
    o->transform.SetPosition(at->transform.Position());
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
    auto* s = o->AddComponent<TestSource>();
    s->damage = damage;
    s->kind = kind;
    s->terrain = t;
    if (item) o->AddComponent<Sub_Item>();
    return o;
  }
  static float Heart(GameObject* e) { return Data(e)->heart; }
  static int Speed(GameObject* e) { return Data(e)->speedMove; }
};

TEST_F(DamageIntakeTest, DirectHitsNeedASharedTerrainAndScaleWithTheGameSpeed) {
  struct Case {
    int id;
    TypeTerrain mask;
    float speed;
    float lost;
  };
  // 111 is a land enemy and 221 a sea enemy: one shared flag is enough for the full 100, none
  // means no loss. The loss is multiplied by the game speed, so 100 becomes 200 at speed 2 and 0
  // when paused.
  for (const Case& c : {Case{111, kAir, 1, 0}, Case{111, kLandSea, 1, 100}, Case{221, kLandSea, 1, 100},
                        Case{221, kLand, 1, 0}, Case{111, kLand, 2, 200}, Case{111, kLand, 0, 0}}) {
    GameObject* e = Standing(c.id);
    const float before = Heart(e);
    // The speed is changed only around the hit, so the frame run by the next Standing passes at
    // normal speed.
    Time::timeScale = c.speed;
    e->GetComponent<Sub_Enemy>()->AddHeart(c.mask, -100);
    Time::timeScale = 1;
    EXPECT_FLOAT_EQ(before - Heart(e), c.lost) << c.id << " at speed " << c.speed;
  }
}

TEST_F(DamageIntakeTest, ContactDamageCountsEveryFrameAndANegativeOneHealsToFull) {
  GameObject* e = Standing(112);
  const float full = Heart(e);
  GameObject* bullet = Source(e, 50, TypeDamageAttack::pk_Heart);
  RunFrames(10);
  // Ten frames of contact at 50 each.
  EXPECT_FLOAT_EQ(Heart(e), full - 500);
  bullet->SetActive(false);
  Source(e, 40, TypeDamageAttack::pk_Heart, kAir);  // an air source does not touch a land enemy
  RunFrames(5);
  EXPECT_FLOAT_EQ(Heart(e), full - 500);
  Source(e, -100, TypeDamageAttack::pk_Heart, kLandSea);  // a healer's aura
  RunFrames(3);
  // Three frames give back 300 of the 500 lost; five more would give 500, but the heart stops at
  // full.
  EXPECT_FLOAT_EQ(Heart(e), full - 200);
  RunFrames(5);
  EXPECT_FLOAT_EQ(Heart(e), full);
}

TEST_F(DamageIntakeTest, CannonSlowingRoundsHalvesToEvenAndEndsWithoutContact) {
  struct Case {
    float slow;
    int speed;
  };
  // From speed 10, a slow of 2.5 takes 2 and 3.5 takes 4, while 2.6 takes 3 as usual; 20 ends at
  // 0, never below.
  for (const Case& c : {Case{2.5f, 8}, Case{3.5f, 6}, Case{2.6f, 7}, Case{20, 0}}) {
    GameObject* e = Standing(111);  // speed 10
    GameObject* cannonShot = Source(e, c.slow, TypeDamageAttack::pk_slow);
    RunFrames(3);  // an enemy already slowed is not slowed again
    EXPECT_EQ(Speed(e), c.speed) << c.slow;
    cannonShot->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(Speed(e), 10) << c.slow;
    e->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  }
}

TEST_F(DamageIntakeTest, AnItemSlowsEveryKindFurtherEachFrameAndLastsTenSeconds) {
  GameObject* e = Standing(111);
  // The immunity covers cannon sources only; the item area further down slows this same enemy.
  Attacked(e)->typeMinusSpeed = Enemy_Attacked_Parent::TypeMinusSpeed::notMinusSpeed;
  GameObject* cannonShot = Source(e, 3, TypeDamageAttack::pk_slow);
  RunFrames(2);
  EXPECT_EQ(Speed(e), 10);  // immune to the cannons' slowing
  cannonShot->SetActive(false);
  GameObject* area = Source(e, 3, TypeDamageAttack::pk_slow, {true, true, true}, true);
  RunFrames(2);
  // Item slowing adds up with each frame of contact: 10, 7, 4, then 1, and the fourth frame stops
  // at 0 instead of -2.
  EXPECT_EQ(Speed(e), 4);
  RunFrames(2);
  EXPECT_EQ(Speed(e), 0);
  area->SetActive(false);
  RunFrames(495);  // 9.9 s more without contact
  EXPECT_EQ(Speed(e), 0);
  // A frame is 0.02 s, so 505 frames without contact make 10.1 s, just past the ten seconds.
  RunFrames(10);
  EXPECT_EQ(Speed(e), 10);
}

TEST_F(DamageIntakeTest, ShowTimeSlowsForSixSecondsAndSetsImmuneKindsToOne) {
  GameObject* normal = Standing(111);
  GameObject* immune = Standing(112);
  Attacked(immune)->typeMinusSpeed = Enemy_Attacked_Parent::TypeMinusSpeed::notMinusSpeed;
  GameObject* a = Source(normal, 4, TypeDamageAttack::pk_showTime);
  GameObject* b = Source(immune, 4, TypeDamageAttack::pk_showTime);
  RunFrames(2);
  // Two frames of contact take 4 only once, unlike an item's slowing; the immune enemy drops to 1
  // whatever the amount.
  EXPECT_EQ(Speed(normal), 6);
  EXPECT_EQ(Speed(immune), 1);
  a->SetActive(false);
  b->SetActive(false);
  // 295 frames are 5.9 s and the ten after them pass the six-second mark, counted from the end of
  // contact. Each enemy then returns to its own default speed, 10 and 8.
  RunFrames(295);
  EXPECT_EQ(Speed(normal), 6);
  RunFrames(10);
  EXPECT_EQ(Speed(normal), 10);
  EXPECT_EQ(Speed(immune), 8);
}

TEST_F(DamageIntakeTest, ABurnLastsTimeBurnedAfterTheLastContact) {
  GameObject* e = Standing(112);
  const float timeBurned = Attacked(e)->timeBurned;
  GameObject* fire = Source(e, 2, TypeDamageAttack::pk_burnFire);
  // A long stay must not store up burning time: contact renews the burn, so what follows still
  // lasts timeBurned once.
  RunFrames(150);  // three seconds in the fire
  fire->SetActive(false);
  const float left = Heart(e);
  // Counts the frames that lose heart instead of timing the burn, so the same number checks both
  // its length and its damage of 2 per frame.
  int burningFrames = 0;
  for (int i = 0; i < 400; ++i) {
    const float h = Heart(e);
    RunFrames(1);
    if (Heart(e) < h) ++burningFrames;
  }
  EXPECT_NEAR(burningFrames, timeBurned / 0.02f, 2);
  EXPECT_NEAR(left - Heart(e), 2.f * static_cast<float>(burningFrames), 0.01f);
}

TEST_F(DamageIntakeTest, SelfHealingStartsTenSecondsAfterTheLastChangeAndRepeatsEverySix) {
  GameObject* e = Standing(112);
  Attacked(e)->isAutoRecoverHeart = true;
  const float full = Heart(e);
  e->GetComponent<Sub_Enemy>()->AddHeart(kLand, -full / 2);
  // 499 frames are 9.98 s, the last moment before healing; two more cross ten seconds.
  RunFrames(499);
  EXPECT_FLOAT_EQ(Heart(e), full / 2);
  RunFrames(2);
  // One healing gives 30% of the full heart, so half becomes 0.8. The next, six seconds later,
  // would reach 1.1 and is held at full.
  EXPECT_NEAR(Heart(e), full * 0.8f, 0.01f);
  RunFrames(300);
  EXPECT_FLOAT_EQ(Heart(e), full);
}

TEST_F(DamageIntakeTest, TheBarShowsTheShareLeftAndItsWidthFollowsTheFullHitPoints) {
  struct Case {
    float full, width;
  };
  // The width grows far more slowly than the hit points: from 10000 to 2000000 it only goes from 7
  // to 12.
  for (const Case& c : {Case{5000, 4}, Case{59000, 7.5f}, Case{2000000, 12}, Case{10000, 7}})
    EXPECT_FLOAT_EQ(Enemy_Attacked_Parent::BarWidth(c.full), c.width) << c.full;
  GameObject* e = Standing(112);
  GameObject* fill = Attacked(e)->tra_Heart.Get();
  GameObject* bar = fill->transform.Parent();
  // The bar stays hidden until the first loss of heart.
  EXPECT_FALSE(bar->activeSelf());
  // Compares the world scale, so the width holds whatever scale the bar's parents have.
  EXPECT_NEAR(bar->transform.LossyScale().x, Enemy_Attacked_Parent::BarWidth(Data(e)->heartDefault), 1e-4f);
  // Taken before the hit, since the fill shrinks in proportion to its own full scale: a quarter
  // lost leaves 0.75 of it.
  const float fullScale = fill->transform.localScale.x;
  e->GetComponent<Sub_Enemy>()->AddHeart(kLand, -Data(e)->heartDefault / 4);
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_FLOAT_EQ(fill->transform.localScale.x, fullScale * 0.75f);
}

}  // namespace
