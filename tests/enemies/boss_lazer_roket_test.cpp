// The laser-rocket boss in a battle: its body is shut until two different gun parts are destroyed
// (the same part twice counts once), its gun parts' beams hurt from their own speed, its rockets
// wait 45 s after it appears, and a standing boss's rockets do no harm.
#include "enemies/bosses/boss_lazer_roket.h"

#include <gtest/gtest.h>

#include "app/geometry/static_function.h"
#include "engine/physics.h"
#include "scenes/boss_builders.h"
#include "tests/battle/road_fixture.h"
#include "tests/enemies/target_stand_in.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class LaserRocketBossTest : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    StartOnRoads(StraightRoad(-10, 10));
    WithoutHero();
    engine::Time::timeScale = 1;
    Release();
  }
  static TargetStandIn* Target(Vector3 at) { return TargetStandIn::Add(at, 0.6f, 1e9f); }
  static constexpr int kBoss = scenes::kLaserRocketBossId;
};

TEST_F(LaserRocketBossTest, TheBodyOpensOnlyWhenTwoDifferentGunsAreGone) {
  GameObject* boss = Spawn(kBoss, 2000, Lane(TypeRoadDraw::land));
  ASSERT_NE(boss, nullptr);
  auto* adapter = boss->GetComponent<Sub_EnemyLazerRoket>();
  auto* check = boss->GetComponent<Enemy_BossLazerRoket_CheckBox>();
  ASSERT_TRUE(adapter && check);
  RunFrames(2);
  EXPECT_FALSE(check->IsOpen());
  auto* leftDie = adapter->sub_EnemyLeft->GetComponent<Enemy_BossLazerRoket_Die>();
  leftDie->Die(TypeEnemyDie::heartZero);
  leftDie->Die(TypeEnemyDie::heartZero);
  EXPECT_FALSE(adapter->sub_EnemyLeft->gameObject->activeSelf());
  EXPECT_FALSE(check->IsOpen());
  adapter->sub_EnemyRight->GetComponent<Enemy_BossLazerRoket_Die>()->Die(TypeEnemyDie::heartZero);
  EXPECT_TRUE(check->IsOpen());
  // The next appearance of the pooled body shuts it again with both guns back.
  boss->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  GameObject* again = Spawn(kBoss, 2000, Lane(TypeRoadDraw::land));
  ASSERT_EQ(again, boss);
  EXPECT_FALSE(check->IsOpen());
  EXPECT_TRUE(adapter->sub_EnemyLeft->gameObject->activeSelf());
  EXPECT_TRUE(adapter->sub_EnemyRight->gameObject->activeSelf());
}

TEST_F(LaserRocketBossTest, GunBeamsHurtFromThePartsOwnSpeedAndRocketsWait45Seconds) {
  // Beside the road ahead of the boss, farther than the launcher's near limit of 3.
  TargetStandIn* target = Target({-6.2f, 1.4f, 0});
  GameObject* boss = Spawn(kBoss, 1000, Lane(TypeRoadDraw::land));
  ASSERT_NE(boss, nullptr);
  auto* adapter = boss->GetComponent<Sub_EnemyLazerRoket>();
  EXPECT_GT(Data(adapter->sub_EnemyLeft->gameObject)->speedMove, 0);
  Data(boss)->speedMove = 0;  // the boss stands; its guns still fire
  RunSeconds(3);
  EXPECT_GT(target->hits, 0);
  auto* launcher = boss->GetComponent<Enemy_BossAttackRoket>();
  RunSeconds(38);
  EXPECT_EQ(launcher->shotsFired, 0);
  // The guns gone, only rockets remain: after the silence they fly but a standing boss's do no harm.
  adapter->sub_EnemyLeft->GetComponent<Enemy_BossLazerRoket_Die>()->Die(TypeEnemyDie::heartZero);
  adapter->sub_EnemyRight->GetComponent<Enemy_BossLazerRoket_Die>()->Die(TypeEnemyDie::heartZero);
  const float before = target->heart;
  ASSERT_GT(RunUntil([&] { return launcher->shotsFired > 0; }, 800), 0);
  EXPECT_GE(launcher->timeDelayAttackWhenAppear, 45);
  RunSeconds(3);
  EXPECT_EQ(target->heart, before);
}

}  // namespace
