// Boss 1130 in a battle, frame by frame: it walks to its stop marker and stands with its mini-guns
// on; two mini-guns gone bring the rockets, three launchers gone the lasers, every part gone opens
// the body; at a tenth of its heart it walks back to the retreat marker and leaves. Destroyed parts
// stay off, the wave hooks switch the weapons on early, the body is listed once in the last wave,
// and the spawner of a map creates it at its wave.
#include "enemies/bosses/boss_1130.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/check_lis_enemy.h"
#include "engine/physics.h"
#include "tests/battle/road_fixture.h"

namespace {

using engine::GameObject;

class Boss1130Test : public RoadFixture {
 protected:
  // A straight land road along y = 0 from x = -10 to 10; the boss stops at x = 4 and retreats to
  // x = -6.
  void StartBossMap(const std::string& extra = "") {
    engine::Random::Seed(7);
    UseAssetsAgain(
        {{"Map/MapNormal/Map2", R"({"roadController":{"numberPathEachRoad":0},"roads":[)" + StraightRoad(-10, 10) +
                                    R"(],"boss1130Stops":[[4,0]],"boss1130Retreats":[[-6,0]])" + extra + "}"},
         {"DataO_CallEnemy/MapNormal/Map2", kQuietWaves}});
    StartBattle(2);
    StopSchedule();
    WithoutHero();
    engine::Time::timeScale = 1;
    Release();
  }
  GameObject* Boss() {
    GameObject* boss = Spawn(1130, 0, Lane(TypeRoadDraw::land));
    control = boss ? boss->GetComponent<EBoss1130_Control>() : nullptr;
    return boss;
  }
  static void Destroy(const engine::Ref<GameObject>& part) {
    part->GetComponent<EBoss1130_Die1>()->Die(TypeEnemyDie::heartZero);
  }
  static bool On(const engine::Ref<GameObject>& o) { return o->activeSelf(); }
  int OnCount(const std::vector<engine::Ref<GameObject>>& lis) const {
    return static_cast<int>(lis.size()) - EBoss1130_Control::NumberObjOffInlis(lis);
  }
  bool Listed(GameObject* boss) const {
    int n = 0;
    for (const auto& e : CheckLisEnemy::GetLisEnemyOn()) n += e.Get() == boss;
    return n == 1;
  }
  EBoss1130_Control* control = nullptr;
};

TEST_F(Boss1130Test, ThePhasesFromTheStopMarkerToTheRetreat) {
  StartBossMap();
  Control()->waveMax = 5;  // wave 0 of 5: the body stays off the registry
  GameObject* boss = Boss();
  ASSERT_NE(control, nullptr);
  ASSERT_EQ(control->lisObjMiniGun.size(), 2u);
  ASSERT_EQ(control->lisObjRocket.size(), 3u);
  // Walking: every part off, the body shut and not listed.
  RunFrames(2);
  EXPECT_EQ(OnCount(control->lisObjMiniGun), 0);
  EXPECT_FALSE(control->boxBoss1130->enabled());
  EXPECT_FALSE(Listed(boss));
  ASSERT_GT(RunUntil([&] { return control->isStopUpdate; }, 3000), 0);
  EXPECT_NEAR(boss->transform.Position().x, 4, 0.6);
  EXPECT_EQ(Data(boss)->speedMove, 0);
  EXPECT_TRUE(control->isIdle);
  EXPECT_EQ(OnCount(control->lisObjMiniGun), 2);
  EXPECT_EQ(OnCount(control->lisObjRocket), 0);

  // Hits on the shut body change nothing.
  const float full = Data(boss)->heartDefault;
  boss->GetComponent<Sub_Enemy>()->AddHeart({true, false, false}, -full);
  EXPECT_EQ(Data(boss)->heart, full);

  // One mini-gun gone: no rockets yet; both gone: rockets, and the marker never revives them.
  Destroy(control->lisObjMiniGun[0]);
  RunFrames(3);
  EXPECT_FALSE(control->isOnRocket);
  EXPECT_FALSE(On(control->lisObjMiniGun[0]));
  Destroy(control->lisObjMiniGun[1]);
  RunFrames(1);
  EXPECT_TRUE(control->isOnRocket);
  EXPECT_EQ(OnCount(control->lisObjRocket), 3);
  RunFrames(10);
  EXPECT_EQ(OnCount(control->lisObjMiniGun), 0);

  // Two launchers gone: no lasers; the third: lasers.
  Destroy(control->lisObjRocket[0]);
  Destroy(control->lisObjRocket[1]);
  RunFrames(2);
  EXPECT_FALSE(control->isOnLazer);
  Destroy(control->lisObjRocket[2]);
  RunFrames(1);
  EXPECT_TRUE(control->isOnLazer);
  EXPECT_TRUE(On(control->objGunLazerLeft) && On(control->objGunLazerRight));
  EXPECT_FALSE(control->isOkMinusHeart);

  // Every part gone: the body opens.
  Destroy(control->objGunLazerLeft);
  Destroy(control->objGunLazerRight);
  RunFrames(1);
  EXPECT_TRUE(control->isOkMinusHeart);
  EXPECT_TRUE(control->boxBoss1130->enabled());

  // A hit that would kill leaves at least a thousandth; below a tenth the boss walks back.
  boss->GetComponent<Sub_Enemy>()->AddHeart({true, false, false}, -full * 2);
  EXPECT_GE(Data(boss)->heart, full * 0.001f * 0.99f);
  RunFrames(1);
  EXPECT_TRUE(control->isMoveBack);
  EXPECT_LT(Data(boss)->speedMove, 0);
  const int frames = RunUntil([&] { return !boss->activeSelf(); }, 3000);
  ASSERT_GT(frames, 0);
  // It left at the retreat marker, not at the stop marker it passed again on the way.
  EXPECT_FALSE(control->isIdle);
}

TEST_F(Boss1130Test, TheWaveHooksSwitchWeaponsOnAndListTheBodyOnceInTheLastWave) {
  StartBossMap();
  GameObject* boss = Boss();
  ASSERT_NE(control, nullptr);
  RunFrames(1);
  Control()->waveMax = 4;
  Spawner()->waveCurrent = control->WaveAttackRocket;
  Sub_GamePlay::acWhenNewWaveForBossMap30();
  EXPECT_TRUE(control->isOnRocket);
  EXPECT_FALSE(control->isOnLazer);
  EXPECT_EQ(OnCount(control->lisObjRocket), 3);  // while still walking
  // A destroyed launcher is not switched on again by a later hook.
  Destroy(control->lisObjRocket[0]);
  Spawner()->waveCurrent = control->WaveAttackLazer;
  Sub_GamePlay::acWhenNewWaveForBossMap30();
  Sub_GamePlay::acWhenNewWaveForBossMap30();
  EXPECT_TRUE(control->isOnLazer);
  EXPECT_FALSE(On(control->lisObjRocket[0]));
  EXPECT_TRUE(Listed(boss));
}

TEST_F(Boss1130Test, AloneAtTheEndOfTheLastWaveItRetreatsAtFullHeart) {
  StartBossMap();
  GameObject* boss = Boss();
  ASSERT_NE(control, nullptr);
  ASSERT_GT(RunUntil([&] { return control->isStopUpdate; }, 3000), 0);
  Control()->waveMax = 1;
  Spawner()->waveCurrent = 0;
  CallEnemyAppear::isCallEnemyFinish = true;
  CheckLisEnemy::ResetLisEnemyOn();
  Sub_GamePlay::acWhenNewWaveForBossMap30();
  RunFrames(1);
  EXPECT_TRUE(control->isMoveBack);
  EXPECT_EQ(Data(boss)->heart, Data(boss)->heartDefault);
  ASSERT_GT(RunUntil([&] { return !boss->activeSelf(); }, 3000), 0);
}

TEST_F(Boss1130Test, TheMapSpawnerCreatesTheBossAtItsWaveWithItsWeaponWaves) {
  StartBossMap(R"(,"boss1130Spawner":{"waveAppear":3,"waveAttackRocket":4,"waveAttackLazer":6})");
  Control()->waveMax = 8;
  Spawner()->waveCurrent = 1;
  Sub_GamePlay::acWhenNewWaveForBossMap30();
  RunFrames(1);
  EXPECT_EQ(engine::World::Get().Find("Enemy_1130"), nullptr);
  Spawner()->waveCurrent = 2;
  Sub_GamePlay::acWhenNewWaveForBossMap30();
  RunFrames(1);
  GameObject* boss = engine::World::Get().Find("Enemy_1130");
  ASSERT_NE(boss, nullptr);
  auto* c = boss->GetComponent<EBoss1130_Control>();
  EXPECT_EQ(c->WaveAttackRocket, 3);
  EXPECT_EQ(c->WaveAttackLazer, 5);
  // The boss's controller holds the hook now: a later wave brings its rockets.
  Spawner()->waveCurrent = 3;
  Sub_GamePlay::acWhenNewWaveForBossMap30();
  EXPECT_TRUE(c->isOnRocket);
}

// Without numbers of its own the spawner brings the boss at the third wave, its rockets at the
// sixth and its lasers at the ninth (counted from 1).
TEST_F(Boss1130Test, TheMapSpawnerDefaultsAreTheThirdSixthAndNinthWaves) {
  const CreatEBoss1130AtMap55 fresh;
  EXPECT_EQ(fresh.waveAppear, 3);
  EXPECT_EQ(fresh.waveEBoss1130AttackRocket, 6);
  EXPECT_EQ(fresh.waveEBoss1130AttackLazer, 9);
  StartBossMap(R"(,"boss1130Spawner":{})");
  Control()->waveMax = 9;
  Spawner()->waveCurrent = 2;
  Sub_GamePlay::acWhenNewWaveForBossMap30();
  RunFrames(1);
  GameObject* boss = engine::World::Get().Find("Enemy_1130");
  ASSERT_NE(boss, nullptr);
  auto* c = boss->GetComponent<EBoss1130_Control>();
  EXPECT_EQ(c->WaveAttackRocket, 5);
  EXPECT_EQ(c->WaveAttackLazer, 8);
}

}  // namespace

namespace {

class Boss1130MapTest : public RoadFixture {};

TEST_F(Boss1130MapTest, CampaignMap55HoldsTheSpawnerAndMarkersOnItsLane) {
  StartBattle(55);
  GameObject* spawner = engine::World::Get().Find("CreatEBoss1130");
  ASSERT_NE(spawner, nullptr);
  auto* c = spawner->GetComponent<CreatEBoss1130AtMap55>();
  EXPECT_EQ(c->waveAppear, 3);
  EXPECT_EQ(c->waveEBoss1130AttackRocket, 6);
  EXPECT_EQ(c->waveEBoss1130AttackLazer, 9);
  // Its lasers come at the latest at the last wave of its table (read when the schedule starts).
  RunSeconds(5.2f);
  ASSERT_GT(Spawner()->waveMax, 0);
  EXPECT_LE(c->waveEBoss1130AttackLazer, Spawner()->waveMax);
  // The stop and retreat markers lie within reach of every copy of the land lane.
  const auto lane = Lane(TypeRoadDraw::land);
  ASSERT_NE(lane, nullptr);
  for (const char* name : {"boss1130Stops0", "boss1130Retreats0"}) {
    GameObject* marker = engine::World::Get().Find(name);
    ASSERT_NE(marker, nullptr) << name;
    const engine::Vector3 m = marker->transform.Position();
    float nearest = 1e9f;
    for (int i = 0; i < lane->PointCount(); i += 5) {
      const engine::Vector3 p = (*lane->lisPosToMove)[i];
      nearest = std::min(nearest, std::hypot(p.x - m.x, p.y - m.y));
    }
    EXPECT_LT(nearest, 0.3f) << name;
  }
}

}  // namespace
