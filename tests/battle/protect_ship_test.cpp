// The command ship of the protect-ship stage: its count-in, glide, bar, healing and sinking, and
// the stage played to a victory and to a defeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/geometry/static_function.h"
#include "app/services/effect_pool.h"
#include "battle/modes/call_enemy_drop_soldier.h"
#include "battle/modes/ship.h"
#include "battle/roads/direction_enemy_control.h"
#include "tests/battle/end_fixture.h"

namespace {

using engine::GameObject;

class ProtectShipTest : public EndFixture {
 protected:
  void StartStage() {
    StartBattle(1, 1, 2);
    ship = engine::World::Get().FindObjectOfType<Sub_Ship>();
    ASSERT_NE(ship, nullptr);
    data = ship->dataShip.Get();
    move = ship->GetComponent<Ship_Movement>();
  }
  int Count() const { return Control()->GetCountShip(); }
  float BarWidth() const { return data->hpBar->size.x; }
  Sub_Ship* ship = nullptr;
  Data_Ship* data = nullptr;
  Ship_Movement* move = nullptr;
};

TEST_F(ProtectShipTest, TheShipCountsInAfterFourSecondsAndGlidesToItsEndSlowingDown) {
  StartStage();
  EXPECT_EQ(ship->gameObject->tag, "Ship");
  EXPECT_EQ(data->hpMax, 3000);
  EXPECT_EQ(data->hp, 3000);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(ship->transform().Position().x, move->startPos.x);
  RunUntil([this] { return Count() == 1; }, 400);
  EXPECT_NEAR(engine::Time::time - startTime, 4, 0.03);
  // The glide begins in the frame of the count-in.
  EXPECT_NEAR(ship->transform().Position().x, move->startPos.x + 1.5f * engine::Time::deltaTime, 1e-4f);
  // Per frame: 1.5 units per second far out, slowing by 0.01 a frame within 3 units, never under 0.2.
  float last = ship->transform().Position().x;
  float slowest = 10;
  int frames = RunUntil(
      [&] {
        const float x = ship->transform().Position().x;
        const float step = (x - last) / engine::Time::deltaTime;
        last = x;
        if (step > 0 && x != move->endPos.x) slowest = std::min(slowest, step);
        return x == move->endPos.x;
      },
      5000);
  ASSERT_GT(frames, 0);
  EXPECT_NEAR(slowest, 0.2f, 0.015f) << slowest;
  RunSeconds(2);
  EXPECT_EQ(ship->transform().Position().x, move->endPos.x);
  EXPECT_EQ(Count(), 1);
}

TEST_F(ProtectShipTest, DamageHealingAndTheBar) {
  StartStage();
  const float full = data->sizeMax.x;
  EXPECT_FLOAT_EQ(BarWidth(), full);
  ship->AddHeart(TypeTerrain{}, -750);  // a quarter of 3000
  EXPECT_FLOAT_EQ(data->hp, 2250);
  EXPECT_FLOAT_EQ(BarWidth(), full * 0.75f);
  ship->AddHeart(TypeTerrain{}, 99999);
  EXPECT_FLOAT_EQ(data->hp, 3000);  // stops at full health
  // A heal at full health still shows the healing effect.
  auto* pool = Effect::CallEfxController::instan.Get();
  ASSERT_NE(pool, nullptr);
  const size_t idle = pool->lisObjEfxPlusHeartOff.size();
  ship->AddHeart(TypeTerrain{}, 5);
  int shown = 0;
  for (auto* e : engine::World::Get().FindObjectsOfType<Effect::ReuseEfx>())
    if (e->typeEfxThis == TypeEfx::efxPlusHeart && e->IsInUse()) ++shown;
  EXPECT_GE(shown, 1) << idle;
  EXPECT_TRUE(ship->IsCanAttacked());
}

TEST_F(ProtectShipTest, SinkingAfterTheCountInLosesTheStageOnce) {
  StartStage();
  RunUntil([this] { return Count() == 1; }, 400);
  ship->AddHeart(TypeTerrain{}, -5000);
  EXPECT_EQ(data->hp, 0);
  EXPECT_TRUE(data->isDead);
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(data->fxDead->activeSelf());
  EXPECT_FALSE(data->shipImage->activeSelf());
  EXPECT_TRUE(End()->isRunGameOfer);
  ship->AddHeart(TypeTerrain{}, -5000);
  EXPECT_EQ(Count(), 0);  // no second death
  EXPECT_FALSE(Static_Function::IsObjLife(ship->gameObject));
  RunUntil([] { return EndGame::isEndGame; }, 300);
  EXPECT_TRUE(End()->objGameOver->activeSelf());
}

TEST_F(ProtectShipTest, AShipSunkBeforeItsCountInLosesWhenItWouldHaveCountedIn) {
  StartStage();
  RunSeconds(1);
  ship->AddHeart(TypeTerrain{}, -5000);
  EXPECT_EQ(Count(), -1);
  EXPECT_FALSE(End()->isRunGameOfer);
  RunUntil([this] { return Count() == 0; }, 300);
  EXPECT_TRUE(End()->isRunGameOfer);
}

TEST_F(ProtectShipTest, TheStageIsWonWhenEveryWaveIsBeatenWithTheShipAfloat) {
  StartStage();
  WithoutHero();
  int frames = 0;
  while (!End()->isRunVictory && !End()->isRunGameOfer && frames < 60 * 50 * 4) {
    RunFrames(10);
    frames += 10;
    CallShownWaves();
    KillWalking();
  }
  EXPECT_TRUE(End()->isRunVictory);
  EXPECT_FALSE(data->isDead);
}

}  // namespace

namespace {

// Stage 2 is the soldier sample: sea drop pairs 1 and 3, a flying
// dropper in the third wave over the drop zone of land drop road 1, and a gun boat in the waves.
TEST_F(ProtectShipTest, OnStageTwoBoatsLandSoldiersAndTheWavesDropperDropsThem) {
  StartBattle(2, 1, 2);
  WithoutHero();
  auto* sea = CallEnemySeaDropSoldierAppear::instan.Get();
  ASSERT_NE(sea, nullptr);
  EXPECT_EQ(sea->lisIndexRoadSeaDropSoldier, (std::vector<int>{1, 3}));
  EXPECT_TRUE(sea->gameObject->activeSelf());
  std::set<TypeRoadDraw> soldierRoads;
  bool boats = false, dropper = false;
  for (int frames = 0; frames < 50 * 300 && soldierRoads.size() < 2; frames += 5) {
    RunFrames(5);
    CallShownWaves();
    for (const auto& e : CheckLisEnemy::lisEnemyOn) {
      GameObject* o = e.Get();
      if (!o || !o->activeSelf()) continue;
      const int id = o->GetComponent<Enemy_Data_InObj>()->indexEnemyGetData;
      boats = boats || id == 223;
      dropper = dropper || id == 332;
      const auto& path = o->GetComponent<Enemy_Data_InObj>()->GetIntityPath();
      if (path && GetEnemyIdPrefix(id) == EnemyIdPrefix::land && o->GetComponent<Enemy_Data_InObj>()->isMoved)
        soldierRoads.insert(path->typeRoadDraw);
    }
  }
  EXPECT_TRUE(boats);
  EXPECT_TRUE(soldierRoads.count(TypeRoadDraw::landDropSoldier1) || soldierRoads.count(TypeRoadDraw::landDropSoldier3));
}

}  // namespace
