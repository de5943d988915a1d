// Enemies appearing and dying in a battle: one death per appearance with its reward, kill count
// and pool return, the heart at the end of the road, the castle-defense blast, the bomb's burst
// and the soldiers released by a killed enemy, and the live-enemy registry.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/geometry/static_function.h"
#include "battle/end/end_game.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/physics.h"
#include "tests/battle/road_fixture.h"

namespace {

using engine::GameObject;
using engine::Time;

// A damageable object that ignores the mask (a cannon, a castle part) and adds up what it took.
class TestHeart : public engine::Component, public IHeart {
 public:
  float taken = 0;
  int hits = 0;
  void AddHeart(const TypeTerrain&, float value) override {
    taken += value;
    ++hits;
  }
  float GetHeart() override { return 100; }
};

// A contact source of pk_Heart damage.
class TestBullet : public engine::Component, public IGetDamage, public IGetTypeTerrain {
 public:
  float damage = 0;
  float GetDamage(GameObject*) override { return damage; }
  TypeDamageAttack GetTypeDamageAttack() override { return TypeDamageAttack::pk_Heart; }
  TypeTerrain GetTypeTerrain() override { return {true, true, true}; }
};

class AppearDieTest : public RoadFixture {
 protected:
  GameObject* Standing(int id) {
    GameObject* e = Spawn(id);
    RunFrames(1);
    return e;
  }
  // Two shapes on one object at `at`.
  static TestHeart* Target(const engine::Vector3& at, TypeLayer layer) {
    GameObject* o = engine::World::Get().CreateObject("Target");
    o->layer = Static_Function::GetNameToLayer(layer);
    o->transform.SetPosition(at);
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
    o->AddComponent<engine::BoxCollider2D>()->size = {0.4f, 0.4f};
    return o->AddComponent<TestHeart>();
  }
  static int IdleCount(const std::vector<LisNumberEnemyEachSort>& lists, int kind, GameObject* e) {
    const auto& idle = lists[static_cast<size_t>(kind)].lisNumberEnemy;
    return static_cast<int>(std::count_if(idle.begin(), idle.end(), [e](const auto& r) { return r.Get() == e; }));
  }
};

TEST_F(AppearDieTest, AKillInTwoContactsOfOneFramePaysCountsAndReturnsOnce) {
  StartOnRoads(StraightRoad(-10, 10));
  GameObject* e = Standing(111);
  EXPECT_EQ(CheckLisEnemy::lisEnemyOn.size(), 1u);
  for (int i = 0; i < 2; ++i) {
    GameObject* b = engine::World::Get().CreateObject("Bullet");
    b->layer = Static_Function::GetNameToLayer(TypeLayer::BulletCannon);
    b->transform.SetPosition(e->transform.Position());
    b->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
    b->AddComponent<TestBullet>()->damage = 5000;
  }
  const int money = Data_MoneyGame::GetMoney();
  const int kills = Sub_GamePlay::countEnemiesDie;
  RunFrames(2);
  EXPECT_FALSE(e->activeSelf());
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + 2);
  EXPECT_EQ(Sub_GamePlay::countEnemiesDie, kills + 1);
  EXPECT_EQ(IdleCount(Spawner()->lisEnemyLandOff, 0, e), 1);
  EXPECT_TRUE(CheckLisEnemy::lisEnemyOn.empty());
}

TEST_F(AppearDieTest, TheRewardIsTheRowsAndMoneyStopsAt9999) {
  StartOnRoads(StraightRoad(-10, 10));
  const int money = Data_MoneyGame::GetMoney();
  Standing(1116)->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + 68);
  Sub_GamePlay::SetMoneyStatic(9990);
  Standing(1116)->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 9999);
}

TEST_F(AppearDieTest, TheEndOfTheRoadCostsAHeartAndPaysNothing) {
  StartOnRoads(StraightRoad(-10, 10));
  const int money = Data_MoneyGame::GetMoney();
  const int hearts = Sub_GamePlay::GetHeartStatic();
  const int count = Lane(TypeRoadDraw::land)->PointCount();
  GameObject* e = Spawn(111, count - 30, Lane(TypeRoadDraw::land));
  RunFrames(5);
  EXPECT_FALSE(e->activeSelf());
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), hearts - 1);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money);
  EXPECT_TRUE(CheckLisEnemy::lisEnemyOn.empty());
}

TEST_F(AppearDieTest, InCastleDefenseTheEnemyAtTheCastleBlastsEachCastlePartOnce) {
  StartOnRoads(StraightRoad(-10, 10), 0, 1, 2);
  TestHeart* part = Target({10, 0, 0}, TypeLayer::Cannon);
  TestHeart* farPart = Target({5, 0, 0}, TypeLayer::Cannon);
  const int hearts = Sub_GamePlay::GetHeartStatic();
  GameObject* e = Spawn(112, Lane(TypeRoadDraw::land)->PointCount() - 60, Lane(TypeRoadDraw::land));
  RunFrames(8);
  EXPECT_FALSE(e->activeSelf());
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), hearts - 1);
  EXPECT_EQ(part->hits, 1);  // two shapes, one blast
  EXPECT_FLOAT_EQ(part->taken, -2000);
  EXPECT_EQ(farPart->hits, 0);
}

TEST_F(AppearDieTest, ABombBurstsOnLandAndSeaEnemiesAndEachReceiverOnceButNotOnAir) {
  StartOnRoads(StraightRoad(-10, 10) + "," + StraightRoad(-10, 10, 3, "sky"));
  GameObject* land = Standing(112);
  GameObject* air = Standing(331);
  GameObject* bomb = Standing(1123);  // they all wait off the map at one spot
  TestHeart* cannon = Target(bomb->transform.Position(), TypeLayer::Cannon);
  const float landBefore = Data(land)->heart, airBefore = Data(air)->heart;
  Time::timeScale = 1;
  bomb->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  EXPECT_FLOAT_EQ(Data(land)->heart, landBefore - 500);
  EXPECT_FLOAT_EQ(Data(air)->heart, airBefore);
  EXPECT_EQ(cannon->hits, 1);
  EXPECT_FLOAT_EQ(cannon->taken, -500);
  EXPECT_FALSE(bomb->activeSelf());
}

TEST_F(AppearDieTest, AKilledCarrierReleasesSoldiersTenPointsInsideItsLane) {
  StartOnRoads(StraightRoad(-10, 10));
  Time::timeScale = 1;
  struct Case {
    bool atEnd;
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    GameObject* carrier = Standing(1125);
    Enemy_Data_InObj* d = Data(carrier);
    const int last = d->indexInLisMax;
    d->indexInLisMoveCurrent = c.atEnd ? last : 3;
    Release();
    // Soldiers put down mid-lane walk off at once (they wait for no release): the battle's end
    // keeps them where they landed.
    EndGame::isEndGame = true;
    const int money = Data_MoneyGame::GetMoney();
    carrier->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
    EXPECT_EQ(Data_MoneyGame::GetMoney(), money + 68);
    RunFrames(24);
    EXPECT_TRUE(carrier->activeSelf());  // it walks on for half a second
    RunFrames(6);
    const std::vector<engine::Ref<GameObject>> soldiers = Spawner()->lisEnemyLandOn[23].lisNumberEnemy;  // 1124
    ASSERT_EQ(soldiers.size(), 4u);
    EXPECT_FALSE(carrier->activeSelf());
    for (const auto& s : soldiers) {
      GameObject* soldier = s.Get();
      RunUntil([&] { return Data(soldier)->isMoved; }, 1000);
      EXPECT_EQ(Index(soldier), c.atEnd ? last - 10 : 10);
    }
    for (const auto& s : soldiers) s->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
    EndGame::isEndGame = false;
  }
}

TEST_F(AppearDieTest, ACarrierAtTheEndOfItsRoadReleasesNoneAndCostsAHeart) {
  StartOnRoads(StraightRoad(-10, 10));
  const int hearts = Sub_GamePlay::GetHeartStatic();
  GameObject* carrier = Spawn(1125, Lane(TypeRoadDraw::land)->PointCount() - 10, Lane(TypeRoadDraw::land));
  RunFrames(40);
  EXPECT_FALSE(carrier->activeSelf());
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), hearts - 1);
  EXPECT_TRUE(Spawner()->lisEnemyLandOn[23].lisNumberEnemy.empty());
}

TEST_F(AppearDieTest, EveryAppearanceJoinsTheRegistryButBoss1130) {
  StartOnRoads(StraightRoad(-10, 10));
  Control()->waveMax = 5;  // wave 0 of 5: boss 1130 joins only in the last wave
  GameObject* a = Standing(111);
  GameObject* boss = Standing(1130);
  ASSERT_EQ(CheckLisEnemy::lisEnemyOn.size(), 1u);
  EXPECT_EQ(CheckLisEnemy::lisEnemyOn[0].Get(), a);
  EXPECT_TRUE(boss->activeSelf());
  a->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::moveToEndPos);
  a->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);  // the second request is ignored
  EXPECT_TRUE(CheckLisEnemy::lisEnemyOn.empty());
  EXPECT_EQ(Sub_GamePlay::countEnemiesDie, 0);
  GameObject* again = Standing(111);  // the same object, back from its pool
  EXPECT_EQ(again, a);
  EXPECT_EQ(CheckLisEnemy::lisEnemyOn.size(), 1u);
  EXPECT_FLOAT_EQ(Data(again)->heart, Data(again)->heartDefault);
}

}  // namespace

namespace {

// The difficulty sets each appearance's health: one written to storage between two spawns (no
// other storage change in between) reaches the second.
TEST_F(AppearDieTest, ADifficultyWrittenBetweenSpawnsReachesTheNextAppearance) {
  StartOnRoads(StraightRoad(-10, 10));
  Data_MapExpStar::SetTypeLevelPlay(1);
  GameObject* first = Standing(111);
  const float easy = Data(first)->heartDefault;
  first->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  RunFrames(1);
  engine::Storage::SetInt("TypeLevelPlayBrakmoor", 3);
  GameObject* again = Standing(111);
  ASSERT_EQ(again, first);
  EXPECT_NEAR(Data(again)->heartDefault, easy / 1.05f * 3.3f, easy * 1e-4f);
}

}  // namespace
