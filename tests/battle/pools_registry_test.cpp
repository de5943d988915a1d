// Enemy pools, the live-enemy registry, and money and hearts through the hub, in a battle scene.
#include <gtest/gtest.h>

#include "battle/end/end_game.h"
#include "data/data_money_game.h"
#include "enemies/enemy_attacked_parent.h"
#include "enemies/enemy_data_in_obj.h"
#include "tests/battle/battle_fixture.h"

namespace {

using engine::GameObject;

// Exercises enemy pools, the registry of live enemies, and the money and heart counters inside a
// started battle. Spawn sends a request through Sub_GamePlay to the spawner, which takes an idle
// object of that kind or makes a new one and lists it as live; Kill takes it out again and pays
// its reward. The hub, the registry and the end flags are shared static state. They are read right
// after a step, with frames run only where the result comes from a per-frame check or a scene
// change.
class PoolsRegistryTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    StartBattle(1);
  }
  // Spawns one enemy of the id outside the wave table and returns it.
  static GameObject* Spawn(int id) {
    const EnemyIdPrefix p = GetEnemyIdPrefix(id);
    const TypeTerrain t{p == EnemyIdPrefix::land, p == EnemyIdPrefix::sea, p == EnemyIdPrefix::fly};
    Sub_GamePlay::CallNewEnemyAppearWhenPlaying(id, 0, nullptr, false);
    auto& lists = t.isLand ? Spawner()->lisEnemyLandOn : (t.isSea ? Spawner()->lisEnemySeaOn : Spawner()->lisEnemyFlyOn);
    // The newest enemy is taken from the end of its kind's On list, so the lookup has to follow
    // the request at once. The index is used as it comes, so the id needs a template.
    auto& kind = lists[static_cast<size_t>(CallEnemyAppear::GetIndexSortEnemy(t, id))].lisNumberEnemy;
    return kind.empty() ? nullptr : kind.back().Get();
  }
  // heartZero is the death that pays; moveToEndPos, used further down, costs a heart instead.
  static void Kill(GameObject* o) { o->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::heartZero); }
  static int IdleCount(int kind) {
    return static_cast<int>(Spawner()->lisEnemyLandOff[static_cast<size_t>(kind)].lisNumberEnemy.size());
  }
};

TEST_F(PoolsRegistryTest, PoolsHoldOneIdleCopyPerTemplate) {
  EXPECT_EQ(Spawner()->lisEnemyLandOff.size(), 33u);
  EXPECT_EQ(Spawner()->lisEnemySeaOff.size(), 9u);
  EXPECT_EQ(Spawner()->lisEnemyFlyOff.size(), 11u);
  EXPECT_EQ(Find("EnemyLands")->transform.ChildCount(), 33);
  EXPECT_FALSE(Find("EnemyLands")->transform.GetChild(0)->activeSelf());
  struct Case {
    TypeTerrain t;
    int id, kind;
  };
  // The digits behind the two-digit prefix are read as a number and reduced by one: 1110 gives 10
  // − 1 = 9, and 33012 gives 12 − 1 = 11.
  for (const Case& c : {Case{{true, false, false}, 111, 0}, Case{{true, false, false}, 1110, 9},
                        Case{{false, true, false}, 221, 0}, Case{{false, false, true}, 3310, 9},
                        Case{{false, false, true}, 33012, 11}})
    EXPECT_EQ(CallEnemyAppear::GetIndexSortEnemy(c.t, c.id), c.kind) << c.id;
}

// The pool starts with one idle copy of id 111, so the first request empties it and the second has
// to create an object.
TEST_F(PoolsRegistryTest, TwoSpawnsReuseTheIdleCopyThenMakeANewOne) {
  GameObject* idle = Find("EnemyLands")->transform.GetChild(0);
  GameObject* first = Spawn(111);
  EXPECT_EQ(first, idle);
  EXPECT_TRUE(first->activeSelf());
  GameObject* second = Spawn(111);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->transform.Parent(), nullptr);
  EXPECT_EQ(second->transform.Position(), engine::Vector3(-88, -88, 0));  // off the map until its first step
  EXPECT_EQ(CheckLisEnemy::lisEnemyOn.size(), 2u);
  // 1880 × 1.05 × 0.2 = 394.8, read from the newly created object.
  EXPECT_FLOAT_EQ(second->GetComponent<Enemy_Data_InObj>()->heart, 1880 * (1.05f * 0.2f));
}

TEST_F(PoolsRegistryTest, AnEnemyStillFinishingItsDeathStaysReusable) {
  GameObject* dying = Spawn(111);
  // Returned to the pool but not yet switched off, as while it calls others during its death.
  Spawner()->AddObjEnemyOff(dying, 111);
  // The dying enemy is the only entry of its pool and still active, so the request steps past it
  // and makes a new object.
  GameObject* other = Spawn(111);
  EXPECT_NE(other, dying);
  EXPECT_EQ(IdleCount(0), 1);  // the dying one was passed over, not dropped
  dying->SetActive(false);
  // Once inactive, the same entry qualifies, and taking it leaves the pool empty.
  EXPECT_EQ(Spawn(111), dying);
  EXPECT_EQ(IdleCount(0), 0);
}

TEST_F(PoolsRegistryTest, KindsOutsideTheTemplatesSpawnNothingAndAreLogged) {
  CaptureLog();
  // These requests skip the Spawn helper, which would index a list with the bad kind.
  const size_t before = Spawner()->GetLisEnemyOn({true, true, true}).size();
  Sub_GamePlay::CallNewEnemyAppearWhenPlaying(1140, 0, nullptr, false);  // land kind 39 of 33
  Sub_GamePlay::CallNewEnemyAppearWhenPlaying(110, 0, nullptr, false);   // kind −1
  Spawner()->CallNewEnemyWhenAuto(0, TypeTerrain{}, 0, nullptr, false);   // no terrain flag
  EXPECT_EQ(Spawner()->GetLisEnemyOn({true, true, true}).size(), before);
  EXPECT_EQ(LogCount("nothing spawned"), 2);
  EXPECT_TRUE(CheckLisEnemy::lisEnemyOn.empty());
}

// The enemies appear in the reverse of the expected order, so a list kept by spawn time would
// fail: 111 comes before 112 although it appeared later.
TEST_F(PoolsRegistryTest, OnListOrderIsLandThenSeaThenAirByKind) {
  GameObject* air = Spawn(331);
  GameObject* sea = Spawn(221);
  GameObject* land2 = Spawn(112);
  GameObject* land1 = Spawn(111);
  EXPECT_EQ(Sub_GamePlay::GetLisEnemyOn({true, true, false}), (std::vector<GameObject*>{land1, land2, sea}));
  EXPECT_EQ(Sub_GamePlay::GetLisEnemyOn({false, false, true}), (std::vector<GameObject*>{air}));
}

TEST_F(PoolsRegistryTest, KillPaysThroughTheHubWithTheCap) {
  GameObject* boss = Spawn(1116);  // pays 68
  GameObject* soldier = Spawn(111);
  Sub_GamePlay::SetMoneyStatic(9950);
  Kill(boss);
  // 9950 + 68 = 10018 is held to 9999.
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 9999);
  EXPECT_EQ(Sub_GamePlay::countEnemiesDie, 1);
  Kill(boss);  // a second death request in the same appearance does nothing
  EXPECT_EQ(Sub_GamePlay::countEnemiesDie, 1);
  EXPECT_FALSE(boss->activeSelf());
  EXPECT_EQ(CheckLisEnemy::lisEnemyOn.size(), 1u);
  EXPECT_EQ(CheckLisEnemy::lisEnemyOn[0].Get(), soldier);

  // Starts as true, so the false below proves that the callback ran.
  bool answer = true;
  Sub_GamePlay::SetMoneyStatic(30);
  Sub_GamePlay::AddMoneyControlStatic(-40, [&](bool ok) { answer = ok; });
  EXPECT_FALSE(answer);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 30);
  // Spending down to exactly 0 is accepted, while the 40 asked of 30 was refused whole and took
  // nothing.
  Sub_GamePlay::AddMoneyControlStatic(-30, [&](bool ok) { answer = ok; });
  EXPECT_TRUE(answer);
  // Equality counts as enough: with 0 money, 0 passes and 1 does not.
  EXPECT_TRUE(Sub_GamePlay::IsCompareMoneyBigger(0));
  EXPECT_FALSE(Sub_GamePlay::IsCompareMoneyBigger(1));
}

TEST_F(PoolsRegistryTest, StartMoneyAndItsFirstChangeStayWithinTheCap) {
  StartBattle(1, 0, 2);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 700);
  EXPECT_EQ(ControlGamePlay::heart, 20);
  // Map 55 starts with difficulty × 9999 held to the battle's cap (its wave table given here).
  UseAssets({{"DataO_CallEnemy/MapNormal/Map55", R"({"lisWave": [{"lisParaEnemyInWave": []}]})"}});
  // Difficulty 3 would give 3 × 9999 = 29997, and the 5 added later would make 10004; both are
  // held to 9999.
  StartBattle(55, 0, 3);
  ASSERT_NE(Control(), nullptr);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 9999);
  Sub_GamePlay::AddMoneyControlStatic(5, nullptr);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 9999);
}

TEST_F(PoolsRegistryTest, HeartsReachingZeroStartTheDefeatOnce) {
  Sub_GamePlay::SetHeartStatic(3);
  // 3 − 5 stops at 0 instead of −2, and the defeat starts within the same call.
  Sub_GamePlay::AddHeartControlStatic(-5);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 0);
  ASSERT_NE(EndGame::instan.Get(), nullptr);
  EXPECT_TRUE(EndGame::instan->isRunGameOfer);
  Sub_GamePlay::AddHeartControlStatic(1);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 1);
  // An enemy reaching the end of its road costs one heart: 0 again, and with no enemy left the
  // registry's report is a defeat, never a victory.
  GameObject* e = Spawn(111);
  e->GetComponent<Enemy_Die_Parent>()->Die(TypeEnemyDie::moveToEndPos);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 0);
  // With no enemy listed, a last wave and finished spawning are what a victory report needs, so
  // only the lost hearts stand against it.
  Control()->waveCurrent = Control()->waveMax;
  CallEnemyAppear::isCallEnemyFinish = true;
  RunFrames(5);
  EXPECT_FALSE(Control()->isRunWinOk);
  EXPECT_FALSE(EndGame::isEndGame);
}

TEST_F(PoolsRegistryTest, HubWithoutAControllerDoesNothingAndNeverCallsBack) {
  engine::SceneManager::LoadScene("ChooseMap");
  RunFrames(1);
  EXPECT_EQ(Control(), nullptr);
  bool called = false;
  // Callers cannot wait for an answer here: without a controller the callback is not run, not even
  // with false.
  Sub_GamePlay::AddMoneyControlStatic(100, [&](bool) { called = true; });
  Sub_GamePlay::AddQuarnControlStatic(100, [&](bool) { called = true; });
  Sub_GamePlay::AddHeartControlStatic(-100);
  EXPECT_FALSE(called);
  EXPECT_EQ(Sub_GamePlay::GetWaveCurrent(), 0);
  EXPECT_EQ(Sub_GamePlay::GetWaveMax(), 0);
}

TEST_F(PoolsRegistryTest, RegistryPurgesHiddenEnemiesAndListsDuplicates) {
  GameObject* a = Spawn(111);
  GameObject* b = Spawn(112);
  CheckLisEnemy::AddEnemyToLisOn(b);  // listed twice
  a->SetActive(false);                // switched off without removing itself
  // The frame lets the purge run: a goes because it is inactive, while both entries of b stay,
  // which makes 2.
  RunFrames(1);
  ASSERT_EQ(CheckLisEnemy::lisEnemyOn.size(), 2u);
  // One call drops one entry, so b has to be removed as often as it was added.
  CheckLisEnemy::RemoveEnemyInLisOn(b);
  EXPECT_EQ(CheckLisEnemy::lisEnemyOn.size(), 1u);
  CheckLisEnemy::RemoveEnemyInLisOn(a);  // not listed: nothing
  EXPECT_EQ(CheckLisEnemy::lisEnemyOn.size(), 1u);
  CheckLisEnemy::RemoveEnemyInLisOn(b);
  EXPECT_TRUE(CheckLisEnemy::lisEnemyOn.empty());
}

TEST_F(PoolsRegistryTest, NearEndRuleReportsSpentEnemiesInTheLastWaveOfALongBattle) {
  struct Case {
    int waveIndex, waveCount, enemies;
    float lastHeart;
    bool won;
  };
  const Case cases[] = {
      {9, 10, 19, 1.f, true},    // last of ten waves, 19 enemies at 1 heart
      {9, 10, 19, 1.5f, false},  // one of them above 1
      {9, 10, 20, 1.f, false},   // 20 listed
      {2, 3, 5, 1.f, false},     // a three-wave battle: never
      {8, 10, 5, 1.f, false},    // not the last wave
  };
  for (const Case& c : cases) {
    StartBattle(1);
    for (int i = 0; i < c.enemies; ++i) {
      auto* data = Spawn(111)->GetComponent<Enemy_Data_InObj>();
      // Only the last enemy gets lastHeart, so one enemy at 1.5 is enough to hold back the win.
      data->heart = i + 1 == c.enemies ? c.lastHeart : 1.f;
    }
    // The spawner counts waves from 0 and the controller from 1, so 9 and 10 both mean the tenth
    // wave. The controller stands at its last wave in every case, which leaves the spawner's index
    // to decide the row with 8 of 10.
    Spawner()->waveCurrent = c.waveIndex;
    Control()->waveMax = c.waveCount;
    Control()->waveCurrent = c.waveCount;
    CallEnemyAppear::isCallEnemyFinish = true;
    RunFrames(1);
    EXPECT_EQ(Control()->isRunWinOk, c.won) << c.waveIndex << "/" << c.waveCount << " with " << c.enemies;
  }
}

}  // namespace
