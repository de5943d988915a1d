// The soldier-calling bosses in a battle, followed frame by frame: the dropping boss stops and
// lets a group out onto its own lane at its own place, less and less often apart as it nears the
// end and never in its last 6800 lane points; the calling boss stops, throws its beacons at the
// spawn points near it and calls a group where each lands; a beacon that never lands gives the
// boss its speed back. Both pace their waits on the lane this appearance walks.
#include "enemies/bosses/boss_soldier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/motion/move_obj_to_pos.h"
#include "scenes/battle_builders.h"
#include "scenes/boss_builders.h"
#include "tests/battle/road_fixture.h"
#include "tests/support/shots.h"

namespace {

using engine::GameObject;
using engine::Time;

constexpr int kDrop = scenes::kDropSoldierBossId;
constexpr int kCall = scenes::kCallSoldierBossId;

// A straight land road from x = −16 to 16 with land spawn points at x = −12 and at x = −1, −0.5,
// 0, 0.5, 1.
std::string RoadWithSpawnPoints() {
  std::string points = R"({"x":-16,"y":0})";
  for (float x : {-12.f, -1.f, -0.5f, 0.f, 0.5f, 1.f})
    points += R"(,{"x":)" + std::to_string(x) + R"(,"y":0,"isPosAppearEnemy":true})";
  points += R"(,{"x":16,"y":0})";
  return R"({"kind":"land","points":[)" + points + "]}";
}

class BossSoldierTest : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    StartOnRoads(RoadWithSpawnPoints());
    WithoutHero();
    Time::timeScale = 1;  // seconds run are seconds of game time
    Release();
  }
  // The enemies of `id` out on the map, in the order the pool made them.
  static std::vector<GameObject*> OnMap(int id) {
    std::vector<GameObject*> out;
    for (auto& r :
         Spawner()->lisEnemyLandOn[static_cast<size_t>(CallEnemyAppear::GetIndexSortEnemy({true}, id))].lisNumberEnemy)
      if (auto* o = r.Get(); o && o->activeSelf()) out.push_back(o);
    return out;
  }
  // Every land soldier of levels 2 to 5 out on the map.
  static int Soldiers() {
    int n = 0;
    for (int id : {112, 113, 114, 115}) n += static_cast<int>(OnMap(id).size());
    return n;
  }
  static std::shared_ptr<const IntityPath> Lane0() { return Lane(TypeRoadDraw::land, 0, 0); }
  // The index of lane 0's point nearest to x (the road is straight along y = 0).
  static int IndexAt(float x) {
    const auto lane = Lane0();
    int best = 0;
    for (int i = 0; i < lane->PointCount(); ++i)
      if (std::fabs((*lane->lisPosToMove)[i].x - x) < std::fabs((*lane->lisPosToMove)[best].x - x)) best = i;
    return best;
  }
  // Runs frames until `done` holds; the seconds of game time it took, or −1 after `most` seconds.
  static double RunUntil(const std::function<bool()>& done, float most) {
    const double from = Time::time;
    while (!done()) {
      if (Time::time - from > most) return -1;
      engine::World::Get().RunFrames(1);
    }
    return Time::time - from;
  }
  static void Kill(GameObject* e) { e->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero); }
  // Kills the soldiers out on the map (so that they cost no heart), never the boss.
  static void KillSoldiers() {
    for (int id : {112, 113, 114, 115})
      for (GameObject* s : OnMap(id)) Kill(s);
  }
};

TEST_F(BossSoldierTest, ThePaceShrinksTheWaitsTowardTheEndAndALanelessBossWaitsWithinItsBounds) {
  // A boss 30,000 points from the end with timeMax 20 gets the rate 1500.
  GameObject* boss = Spawn(kDrop, 1000, Lane0());
  ASSERT_NE(boss, nullptr);
  boss->GetComponent<Enemy_BossDropSoldierPosThis_DropSolider>()->corRandomSoldier.Stop();
  Enemy_Data_InObj* data = Data(boss);
  const int count = data->GetIntityPath()->PointCount();
  ASSERT_GT(count, 30000);
  data->indexInLisMoveCurrent = count - 30000;
  SoldierCallPace pace;
  pace.Fix(data, 20);
  EXPECT_EQ(pace.rate, 1500);
  struct Case {
    int distance;
    float low, high;
  };
  for (const Case c : {Case{15000, 5, 10}, Case{7000, 4, 5}, Case{30000, 5, 20}}) {
    data->indexInLisMoveCurrent = count - c.distance;
    float lo = 1e9f, hi = -1;
    for (int i = 0; i < 400; ++i) {
      const float w = pace.Draw(data, 5, 20);
      lo = std::min(lo, w);
      hi = std::max(hi, w);
    }
    EXPECT_GE(lo, c.low) << c.distance;
    EXPECT_LE(hi, c.high) << c.distance;
    EXPECT_GT(hi - lo, (c.high - c.low) * 0.8f) << c.distance;
  }
  // Without a lane (a boss whose walk has none) the waits keep to timeMin .. timeMax.
  data->SetIntityPath(nullptr);
  SoldierCallPace laneless;
  laneless.Fix(data, 20);
  EXPECT_FALSE(laneless.hasLane);
  for (int i = 0; i < 100; ++i) {
    const float w = laneless.Draw(data, 5, 20);
    EXPECT_GE(w, 5);
    EXPECT_LE(w, 20);
  }
  SoldierCallPace none;
  none.Fix(nullptr, 20);
  EXPECT_GE(none.Draw(nullptr, 15, 28), 15);
}

TEST_F(BossSoldierTest, AReappearingBossForgetsTheLaneOfItsLastWalkUntilItsNewWalkSetsIt) {
  GameObject* boss = Spawn(kDrop, 20000, Lane0());
  ASSERT_NE(boss, nullptr);
  RunFrames(3);
  EXPECT_GE(Index(boss), 20000);
  Kill(boss);
  RunFrames(1);
  // Appearing again: before its walk has a lane it reads no lane and index 0, never the old ones.
  boss->GetComponent<Enemy_Appear_Parent>()->enemyMove->Appear();
  EXPECT_EQ(Data(boss)->GetIntityPath(), nullptr);
  EXPECT_EQ(Index(boss), 0);
  EXPECT_EQ(Data(boss)->GetDistanIndexFromCurrentToEndPoint(), 0);
}

TEST_F(BossSoldierTest, TheDroppingBossStandsAndLetsAGroupOutAtItsOwnPlaceOnADrawOfSixOrMore) {
  GameObject* boss = Spawn(kDrop, 8000, Lane0());
  ASSERT_NE(boss, nullptr);
  auto* drop = boss->GetComponent<Enemy_BossDropSoldierPosThis_DropSolider>();
  drop->corRandomSoldier.Stop();  // the attempts of this test are made by hand
  RunFrames(2);
  // The boss walks lane 0 of its road, whatever lane it was given.
  EXPECT_EQ(Data(boss)->GetIntityPath()->lisPosToMove, Lane0()->lisPosToMove);
  const int speed = Data(boss)->GetSpeedMoveDefault();
  ASSERT_GT(speed, 0);

  drop->BossDropSoldierPosThis(5);
  EXPECT_EQ(Data(boss)->speedMove, speed);
  EXPECT_TRUE(drop->animator->enabled());

  drop->BossDropSoldierPosThis(6);
  const int at = Index(boss);
  EXPECT_EQ(Data(boss)->speedMove, 0);
  EXPECT_FALSE(drop->animator->enabled());
  drop->BossDropSoldierPosThis(9);  // standing: no second group
  RunSeconds(1.76f);
  EXPECT_EQ(Soldiers(), 0);
  RunSeconds(0.06f);
  EXPECT_EQ(Soldiers(), 1);
  RunSeconds(0.6f);
  EXPECT_EQ(Soldiers(), 2);
  RunSeconds(1.2f);
  EXPECT_EQ(Soldiers(), 4);
  EXPECT_EQ(Index(boss), at);  // it stood all the while
  EXPECT_EQ(Data(boss)->speedMove, 0);
  RunSeconds(0.62f);
  EXPECT_EQ(Soldiers(), 4);
  EXPECT_EQ(Data(boss)->speedMove, speed);
  EXPECT_TRUE(drop->animator->enabled());
  // The soldiers came out on the boss's road where it stood, and walk on from there.
  for (int id : {112, 113, 114, 115})
    for (GameObject* s : OnMap(id)) {
      EXPECT_EQ(Data(s)->GetIntityPath()->indexRoad, 0);
      EXPECT_GE(Index(s), at);
    }
}

TEST_F(BossSoldierTest, TheDroppingBossLetsGroupsOutOnlyWhileMoreThan6800PointsAreLeft) {
  GameObject* boss = Spawn(kDrop, 1000, Lane0());
  ASSERT_NE(boss, nullptr);
  auto* drop = boss->GetComponent<Enemy_BossDropSoldierPosThis_DropSolider>();
  // Quicker waits than the template's, so that many attempts come in one walk (past half the
  // road the waits fall below a second and the boss stands more than it walks).
  drop->timeMinDropEnemy = 1;
  drop->timeMaxDropEnemy = 2;
  drop->Appear();
  int groups = 0, lastDistance = 1 << 30;
  bool standing = false;
  const double until = Time::time + 3000;
  while (boss->activeSelf() && Time::time < until) {
    RunFrames(1);
    const bool nowStanding = Data(boss)->speedMove == 0;
    if (nowStanding && !standing) {
      ++groups;
      lastDistance = Data(boss)->GetDistanIndexFromCurrentToEndPoint();
    }
    standing = nowStanding;
    KillSoldiers();  // the soldiers must not end the battle
  }
  EXPECT_FALSE(boss->activeSelf());  // it reached the end of its road
  EXPECT_GE(groups, 5);
  EXPECT_GT(lastDistance, Enemy_BossDropSoldierPosThis_DropSolider::kDistanceLastDrop);
}

TEST_F(BossSoldierTest, TheCallingBossThrowsItsThreeBeaconsAtTheFirstThreeOfFiveSpawnPoints) {
  GameObject* boss = Spawn(kCall, IndexAt(-0.1f), Lane0());
  ASSERT_NE(boss, nullptr);
  auto* call = boss->GetComponent<Enemy_Boss_CallSoldierRandom>();
  ASSERT_EQ(call->lisMoveEfxScript.size(), 3u);
  const auto points = call->GetLisPosAppearEnemyInMap(call->typeCallEnemyAppear, call->rangerCheckPosAppearEnemy);
  ASSERT_EQ(points.size(), 5u);
  call->timeMinDropEnemy = call->timeMaxDropEnemy = 1;
  call->Appear();
  const int speed = Data(boss)->GetSpeedMoveDefault();
  auto* animator = call->animator.Get();

  // The first throw: the boss stops, its mast lights, the beacon leaves it and lands 0.1 s later.
  const double first = RunUntil([&] { return Data(boss)->speedMove == 0; }, 3);
  ASSERT_GT(first, 0.9);
  EXPECT_LT(first, 1.1);
  EXPECT_TRUE(animator->GetBool("isAttack"));
  MoveObjToPos* beacon0 = call->lisMoveEfxScript[0].Get();
  EXPECT_EQ(beacon0->transform().Parent(), nullptr);
  EXPECT_FALSE(beacon0->gameObject->activeSelf());
  RunSeconds(0.12f);
  EXPECT_TRUE(beacon0->gameObject->activeSelf());
  EXPECT_EQ(call->EffectsInFlight(), 1);
  RunSeconds(0.5f);
  EXPECT_EQ(call->EffectsInFlight(), 0);
  engine::Vector3 p0;
  ASSERT_TRUE(CreatEnemyAppearRandomInMap::GetPosEnemyAppear(*points[0], p0));
  EXPECT_LT(engine::Vector2::Distance(beacon0->transform().Position(), p0), 0.02f);
  // Its group comes out at the point and walks on from there.
  ASSERT_EQ(Soldiers(), 1);
  for (int id : {112, 113, 114, 115})
    for (GameObject* soldier : OnMap(id)) {
      EXPECT_GE(Index(soldier), points[0]->indexInLisToMove);
      EXPECT_LT(Index(soldier), points[0]->indexInLisToMove + 400);
    }

  // The other two beacons follow a second apart, then the round is over: no fourth throw.
  RunSeconds(2.5f);
  for (int i = 1; i < 3; ++i) {
    engine::Vector3 p;
    ASSERT_TRUE(CreatEnemyAppearRandomInMap::GetPosEnemyAppear(*points[static_cast<size_t>(i)], p));
    EXPECT_LT(engine::Vector2::Distance(call->lisMoveEfxScript[static_cast<size_t>(i)]->transform().Position(), p),
              0.02f)
        << i;
    EXPECT_TRUE(call->lisMoveEfxScript[static_cast<size_t>(i)]->gameObject->activeSelf());
  }
  // Each group of 3 came at its point; once the last is out the boss walks on, until the next
  // round a second later.
  RunSeconds(0.9f);
  EXPECT_EQ(Data(boss)->speedMove, speed);
  EXPECT_FALSE(animator->GetBool("isAttack"));
  EXPECT_EQ(Soldiers(), 9);
}

TEST_F(BossSoldierTest, ABeaconThatNeverLandsGivesTheBossItsSpeedBackAndALateOneCallsNobody) {
  GameObject* boss = Spawn(kCall, IndexAt(-0.1f), Lane0());
  ASSERT_NE(boss, nullptr);
  auto* call = boss->GetComponent<Enemy_Boss_CallSoldierRandom>();
  call->timeMinDropEnemy = call->timeMaxDropEnemy = 1;
  call->Appear();
  const int speed = Data(boss)->GetSpeedMoveDefault();
  ASSERT_GT(RunUntil([&] { return Data(boss)->speedMove == 0; }, 3), 0);
  // The beacon is taken away before it flies: no group, and at the time-out the boss walks on.
  engine::Destroy(call->lisMoveEfxScript[0]->gameObject);
  call->lisMoveEfxScript.clear();  // and no further throws
  RunSeconds(2.7f);
  EXPECT_EQ(Data(boss)->speedMove, 0);
  EXPECT_EQ(call->EffectsInFlight(), 1);
  RunSeconds(0.4f);
  EXPECT_EQ(Data(boss)->speedMove, speed);
  EXPECT_EQ(call->EffectsInFlight(), 0);
  EXPECT_EQ(Soldiers(), 0);
  EXPECT_FALSE(call->animator->GetBool("isAttack"));
}

TEST_F(BossSoldierTest, ABeaconLandingAfterTheBossDiedCallsNoSoldiers) {
  GameObject* boss = Spawn(kCall, IndexAt(-0.1f), Lane0());
  ASSERT_NE(boss, nullptr);
  auto* call = boss->GetComponent<Enemy_Boss_CallSoldierRandom>();
  call->timeMinDropEnemy = call->timeMaxDropEnemy = 1;
  call->Appear();
  ASSERT_GT(
      RunUntil([&] { return call->EffectsInFlight() == 1 && call->lisMoveEfxScript[0]->gameObject->activeSelf(); }, 3),
      0);
  Kill(boss);
  RunSeconds(1);
  EXPECT_EQ(Soldiers(), 0);
  // The beacon stays where it landed.
  EXPECT_TRUE(call->lisMoveEfxScript[0]->gameObject->activeSelf());
}

TEST_F(BossSoldierTest, TheCallingBossWaits15To28SecondsAfterItsFirstStepAtEveryAppearance) {
  // The boss comes at the road's start, where its walk waits for the wave's release and then for
  // the markers' countdown before its first step: the pace is taken from that step on.
  Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = false;
  GameObject* boss = Spawn(kCall, 0, Lane0());
  ASSERT_NE(boss, nullptr);
  for (int appearance = 0; appearance < 2; ++appearance) {
    RunSeconds(4);
    EXPECT_FALSE(Data(boss)->isMoved);
    Release();
    ASSERT_GT(RunUntil([&] { return Data(boss)->isMoved; }, 12), 0) << appearance;
    // The spawn point at x = −12 comes within 2 units while it walks.
    const double wait = RunUntil([&] { return Data(boss)->speedMove == 0; }, 40);
    EXPECT_GE(wait, 15) << appearance;
    EXPECT_LE(wait, 28.1) << appearance;
    Kill(boss);
    RunFrames(1);
    KillSoldiers();
    // The same pooled object comes again.
    Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = false;
    ASSERT_EQ(Spawn(kCall, 0, Lane0()), boss);
  }
}

}  // namespace

// ---- On their campaign maps ----

namespace {

// A campaign map played through the game loop (each wave called as its markers show) until its
// soldier-calling boss comes; every walking enemy is struck down except the boss and the enemies
// around it. With BRAKMOOR_SHOTS set, pictures of the boss at work are written.
class BossSoldierMapTest : public WithShots<BattleFixture, WithoutShots::kRun> {
 protected:
  GameObject* PlayUntilBoss(int map, int boss) {
    engine::Random::Seed(11);  // the same play every run
    StartBattle(map);
    WithoutHero();
    Time::timeScale = 2.5f;
    for (int frames = 0; frames < 50 * 1200; frames += 10) {
      RunFrames(10);
      CallShownWaves();
      if (GameObject* b = engine::World::Get().Find(scenes::EnemyPrefabName(boss)); b && b->activeSelf()) return b;
      KillWalking();
    }
    return nullptr;
  }
  // Runs frames for `seconds` of game time, whatever the game speed is now.
  void RunGameSeconds(double seconds) {
    const double until = Time::time + seconds - 1e-6;
    while (Time::time < until) RunFrames(1);
  }
  // Strikes down the walking enemies farther than 2.5 units from the boss, never the boss.
  static void KillAwayFrom(GameObject* boss) {
    auto live = CheckLisEnemy::lisEnemyOn;
    for (const auto& e : live)
      if (GameObject* o = e.Get();
          o && o != boss && o->GetComponent<Enemy_Data_InObj>()->isMoved &&
          engine::Vector2::Distance(o->transform.Position(), boss->transform.Position()) > 2.5f)
        o->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero);
  }
  // The land soldiers of levels 2 to 5 walking within `range` of `at`.
  static int SoldiersNear(engine::Vector3 at, float range) {
    int n = 0;
    for (const auto& e : CheckLisEnemy::lisEnemyOn)
      if (GameObject* o = e.Get()) {
        const int id = o->GetComponent<Enemy_Data_InObj>()->indexEnemyGetData;
        if (id >= 112 && id <= 115 && engine::Vector2::Distance(o->transform.Position(), at) < range) ++n;
      }
    return n;
  }
};

TEST_F(BossSoldierMapTest, OnMap16TheDroppingBossLetsSoldiersOutOnItsRoad) {
  GameObject* boss = PlayUntilBoss(16, kDrop);
  ASSERT_NE(boss, nullptr);
  Enemy_Data_InObj* data = boss->GetComponent<Enemy_Data_InObj>();
  auto* drop = boss->GetComponent<Enemy_BossDropSoldierPosThis_DropSolider>();
  bool stood = false;
  for (int frames = 0; frames < 50 * 200 && !stood; ++frames) {
    RunFrames(1);
    if (frames % 10 == 0) KillAwayFrom(boss);
    // A stop on its very first step (its first attempt comes at once) lets its soldiers out at
    // the road's start, where they wait like the wave's own: the test looks at a stop on the way.
    stood = data->isMoved && data->speedMove == 0 && data->indexInLisMoveCurrent > 500;
  }
  ASSERT_TRUE(stood);
  EXPECT_FALSE(drop->animator->enabled());
  const engine::Vector3 at = boss->transform.Position();
  EXPECT_EQ(SoldiersNear(at, 1.2f), 0);
  RunGameSeconds(1.9);  // the first soldier 1.8 s after the stop
  // A soldier walks a random lane of the boss's road from the boss's lane index: it comes out
  // beside the boss, within the road's fan of lanes.
  EXPECT_EQ(SoldiersNear(at, 1.2f), 1);
  Shot("boss1119_drop");
  RunGameSeconds(2.5);
  EXPECT_GE(SoldiersNear(at, 2), 3);
  EXPECT_EQ(data->speedMove, data->speedMoveDefault);
  EXPECT_TRUE(drop->animator->enabled());
}

TEST_F(BossSoldierMapTest, OnMap24TheCallingBossThrowsBeaconsAndSoldiersComeWhereTheyLand) {
  GameObject* boss = PlayUntilBoss(24, kCall);
  ASSERT_NE(boss, nullptr);
  Enemy_Data_InObj* data = boss->GetComponent<Enemy_Data_InObj>();
  auto* call = boss->GetComponent<Enemy_Boss_CallSoldierRandom>();
  bool flying = false;
  for (int frames = 0; frames < 50 * 200 && !flying; ++frames) {
    RunFrames(1);
    if (frames % 10 == 0) KillAwayFrom(boss);
    flying = call->EffectsInFlight() > 0 && call->lisMoveEfxScript[0]->gameObject->activeSelf();
  }
  ASSERT_TRUE(flying);
  EXPECT_EQ(data->speedMove, 0);
  EXPECT_TRUE(call->animator->GetBool("isAttack"));
  Shot("boss1118_throw");
  while (call->EffectsInFlight() > 0) RunFrames(1);
  MoveObjToPos* beacon = call->lisMoveEfxScript[0].Get();
  RunGameSeconds(0.7);
  EXPECT_GE(SoldiersNear(beacon->transform().Position(), 1.2f), 1);
  Shot("boss1118_called");
}

}  // namespace
