// The map-30 boss in a battle, frame by frame: hidden under its hatch until the third wave, it
// rises, lights its lines and raises their enemy cannons, sinks again, and from the eleventh wave
// stands to be fought. A cannon charges, fires its beam in salvos at what stands on "Cannon",
// falls back to its pedestal when destroyed and returns when its line has run again. Its reward is
// paid once in the battle, hits on a dead cannon change nothing, and the boss's death ends every
// line and takes the cannons away. Map 30 carries the boss and can be won while it stands.
#include "enemies/bosses/boss_map30.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "app/geometry/battle_interfaces.h"
#include "battle/end/end_game.h"
#include "cannons/cannon_data_in_obj.h"
#include "cannons/creat_obj.h"
#include "data/data_money_game.h"
#include "enemies/attacks/enemy_cannon_attacked.h"
#include "enemies/bosses/boss_map30_cannon.h"
#include "engine/storage.h"
#include "heroes/sub_hero.h"
#include "scenes/boss_builders.h"
#include "tests/battle/road_fixture.h"
#include "tests/support/shots.h"

namespace {

using engine::GameObject;

class BossMap30Test : public RoadFixture {
 protected:
  // A land road along y = 0; the boss at (0, 3) with two lines of four points each, their cannons
  // at (-3, 3) and (3, 3). Appear gap 0.1 s, attack gap 0.05 s, attack wait 1 to 5 s.
  void StartBossMap() {
    const std::string line0 = R"({"points":[[-0.8,3],[-1.3,3],[-1.8,3],[-2.3,3]],"cannon":[-3,3],)"
                              R"("timeDelayStartAttack":1,"timeDelayStep":0.1,"timeDelayStep2":0.05})";
    const std::string line1 = R"({"points":[[0.8,3],[1.3,3],[1.8,3],[2.3,3]],"cannon":[3,3],)"
                              R"("timeDelayStartAttack":1,"timeDelayStep":0.1,"timeDelayStep2":0.05})";
    UseAssetsAgain(
        {{"Map/MapNormal/Map2", R"({"roadController":{"numberPathEachRoad":0},"roads":[)" + StraightRoad(-10, 10) +
                                    R"(],"bossMap30":{"at":[0,3],"lines":[)" + line0 + "," + line1 + "]}}"},
         {"DataO_CallEnemy/MapNormal/Map2", kQuietWaves}});
    StartBattle(2);
    StopSchedule();
    engine::Time::timeScale = 1;
    Release();
    GameObject* o = Find("EnemyBossMap30");
    ASSERT_NE(o, nullptr);
    boss = o->GetComponent<EnemyBossMap30>();
    ASSERT_EQ(boss->lisLineControl.size(), 2u);
    // The hero stands away from both cannons unless a test brings it near.
    if (auto* hero = Sub_Hero::instan.Get()) hero->transform().SetPosition({0, -4, 0});
  }
  // The hub's new-wave hooks for 0-based wave w.
  static void NewWave(int w) {
    Spawner()->waveCurrent = w;
    Sub_GamePlay::WhenNewWaveStatic(w);
  }
  EnemyBossMap30_LineControl* Line(int i) const { return boss->lisLineControl[static_cast<size_t>(i)].Get(); }
  EnemyCannonControl* Cannon(int i) const { return Line(i)->enemyCannonScript.Get(); }
  static EnemyCannonAttacked* Intake(EnemyCannonControl* c) { return c->attackedScript.Get(); }
  static bool GunUp(EnemyCannonControl* c) { return c->gameObject->ActiveInHierarchy() && c->objCannon->activeSelf(); }
  static bool OnPedestal(EnemyCannonControl* c) {
    return c->gameObject->ActiveInHierarchy() && c->objPedestal->activeSelf() && !c->objCannon->activeSelf();
  }
  static bool BoxOn(EnemyCannonAttacked* a) { return a->boxThis->enabled(); }
  // Runs the boss from its third wave until both cannons fight (their turrets on).
  void RaiseCannons() {
    NewWave(2);
    ASSERT_GT(RunUntil([&] { return Turret(0)->isOkAttack && Turret(1)->isOkAttack; }, 1500), 0);
  }
  EnemyCannon_RotateToTarget* Turret(int i) const { return Cannon(i)->enemyCannonRotateToTarget.Get(); }
  static void Hit(GameObject* o, float v) { o->GetComponent<IHeart>()->AddHeart({false, true, false}, v); }
  static float Full(EnemyCannonControl* c) { return c->GetComponent<Enemy_Data_InObj>()->heartDefault; }

  EnemyBossMap30* boss = nullptr;
};

TEST_F(BossMap30Test, ShowsItselfInTheThirdWaveRaisesItsCannonsAndStandsFromTheEleventh) {
  StartBossMap();
  GameObject* body = boss->aniBoss->gameObject;
  // Under its hatch: nothing shows and nothing can be hit.
  EXPECT_FALSE(body->activeSelf());
  EXPECT_TRUE(boss->objShadow->activeSelf());
  EXPECT_FALSE(BoxOn(boss->attackedScript.Get()));
  NewWave(0);
  NewWave(1);
  RunFrames(10);
  EXPECT_FALSE(body->activeSelf());
  EXPECT_EQ(boss->indexAppear, 0);

  // Wave 3: it rises (1.4 s); the lines start at the end of the rise.
  NewWave(2);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_FALSE(boss->objShadow->activeSelf());
  EXPECT_EQ(boss->indexAppear, 1);
  RunFrames(68);
  EXPECT_FALSE(boss->isCreatAllLine);
  ASSERT_GT(RunUntil([&] { return boss->isCreatAllLine; }, 10), 0);
  Enemy_BossMap30_Line* line = Line(0)->lineScript.Get();
  EXPECT_EQ(line->indexSr, 0);
  // The appear run lights one point every 0.1 s, without a pause, then the pedestal stands.
  EXPECT_EQ(line->lisSr[0]->sprite, "Enemy/Boss30PointAppear");
  EXPECT_EQ(line->lisSr[3]->sprite, "");
  RunFrames(10);
  EXPECT_EQ(line->lisSr[2]->sprite, "Enemy/Boss30PointAppear");
  EXPECT_FALSE(Cannon(0)->gameObject->activeSelf());
  ASSERT_GT(RunUntil([&] { return OnPedestal(Cannon(0)); }, 15), 0);
  EXPECT_TRUE(OnPedestal(Cannon(1)));
  EXPECT_FALSE(BoxOn(Intake(Cannon(0))));
  // Standing on the map, not under the boss, and never in the registry.
  EXPECT_EQ(Cannon(0)->transform().Parent(), nullptr);
  EXPECT_NEAR(Cannon(0)->transform().Position().x, -3, 1e-4);
  EXPECT_TRUE(CheckLisEnemy::GetLisEnemyOn().empty());
  // A line's cannon sends the boss back under: it sinks in 0.9 s and the hatch shows again.
  EXPECT_TRUE(boss->aniBoss->GetBool("isOff"));
  ASSERT_GT(RunUntil([&] { return boss->objShadow->activeSelf(); }, 60), 0);
  EXPECT_EQ(boss->aniBoss->CurrentStateName(), "Hidden");

  // The attack run waits 1 to 5 s, lights the attack look, and the gun comes up; its turret a
  // second later.
  ASSERT_GT(RunUntil([&] { return GunUp(Cannon(0)); }, 300), 0);
  EXPECT_EQ(line->indexSr, 1);
  EXPECT_EQ(line->lisSr[3]->sprite, "Enemy/Boss30PointAttack");
  EXPECT_TRUE(BoxOn(Intake(Cannon(0))));
  EXPECT_FALSE(Turret(0)->isOkAttack);
  RunFrames(49);
  EXPECT_FALSE(Turret(0)->isOkAttack);
  RunFrames(1);
  EXPECT_TRUE(Turret(0)->isOkAttack);

  // Waves 4 to 10 change nothing; the eleventh raises it for good, open to hits.
  for (int w = 3; w <= 9; ++w) NewWave(w);
  EXPECT_FALSE(BoxOn(boss->attackedScript.Get()));
  NewWave(10);
  EXPECT_EQ(boss->indexAppear, 2);
  EXPECT_TRUE(boss->isCanAttacked);
  EXPECT_TRUE(BoxOn(boss->attackedScript.Get()));
  ASSERT_GT(RunUntil([&] { return boss->aniBoss->CurrentStateName() == "Idle"; }, 100), 0);
  EXPECT_FALSE(boss->objShadow->activeSelf());
  NewWave(11);  // a later wave does not raise it again
  RunFrames(120);
  EXPECT_EQ(boss->aniBoss->CurrentStateName(), "Idle");
}

TEST_F(BossMap30Test, TheBeamChargesAndHurtsAtFullWidthInSalvos) {
  StartBossMap();
  RaiseCannons();
  Sub_Hero* hero = Sub_Hero::instan.Get();
  ASSERT_NE(hero, nullptr);
  auto* heart = hero->gameObject->GetComponent<IHeart>();
  hero->transform().SetPosition({-3, 1.5f, 0});  // in reach of cannon 0 only
  EnemyCannonAttack* beam = Turret(0)->attackCannonSript.Get();
  const float damage = Cannon(0)->GetComponent<Enemy_Data_InObj>()->GetDamage();
  EXPECT_EQ(damage, scenes::kBossMap30CannonDamage);
  // Turning takes a few frames, then 1 s of charging before the first shot.
  ASSERT_GT(RunUntil([&] { return beam->countTime > 0; }, 100), 0);
  const float before = heart->GetHeart();
  ASSERT_GT(RunUntil([&] { return beam->countTime < -1; }, 60), 45);
  EXPECT_EQ(beam->objTarget.Get(), hero->gameObject);
  EXPECT_FALSE(beam->isMinusHeart);                       // widening: no harm yet
  EXPECT_TRUE(Cannon(0)->animator->GetBool("isAttack"));  // the muzzle glows through the salvo
  ASSERT_GT(RunUntil([&] { return beam->isMinusHeart; }, 20), 0);
  const float atFull = heart->GetHeart();
  // At full width it hurts once a frame for 0.5 s.
  RunFrames(10);
  EXPECT_NEAR(heart->GetHeart(), atFull - 10 * damage, damage * 1.01f);
  EXPECT_LT(atFull, before + 1);
  // Three shots at game speed 1, then the salvo's rest of 1.5 s with the beam narrowed to zero.
  ASSERT_GT(RunUntil([&] { return beam->cTOneAttack < -1; }, 400), 0);
  const long restFrom = engine::Time::frameCount;
  ASSERT_GT(RunUntil([&] { return beam->cTOneAttack == 0; }, 200), 0);
  EXPECT_NEAR(static_cast<double>(engine::Time::frameCount - restFrom), 75 + 25 / 3.0, 12);

  // Half charged, the target steps out of reach: the beam goes and the charge starts again at 0.
  ASSERT_GT(RunUntil([&] { return beam->countTime > 0.5f; }, 200), 0);
  hero->transform().SetPosition({-3, -3, 0});
  RunFrames(2);
  EXPECT_EQ(beam->countTime, 0);
  EXPECT_FALSE(beam->bullet.objBullet->activeSelf());
  EXPECT_FALSE(Cannon(0)->animator->GetBool("isAttack"));
  hero->transform().SetPosition({-3, 1.5f, 0});
  const long back = engine::Time::frameCount;
  ASSERT_GT(RunUntil([&] { return beam->countTime < -1; }, 200), 0);
  EXPECT_GE(engine::Time::frameCount - back, 50);
}

TEST_F(BossMap30Test, ACannonPaysOnceInTheBattleIgnoresHitsWhileDeadAndComesBack) {
  StartBossMap();
  RaiseCannons();
  EnemyCannonControl* c = Cannon(0);
  Enemy_BossMap30_Line* line = Line(0)->lineScript.Get();
  const int reward = c->GetComponent<Enemy_Data_InObj>()->GetMoneyWhenDie();
  EXPECT_EQ(reward, 8);
  const int money = Data_MoneyGame::GetMoney();
  // A direct hit works whatever the attacker's terrain, times the game speed.
  engine::Time::timeScale = 2;
  Hit(c->gameObject, -1000);
  EXPECT_FLOAT_EQ(c->GetComponent<Enemy_Data_InObj>()->heart, Full(c) - 2000);
  engine::Time::timeScale = 1;
  Hit(c->gameObject, -Full(c));
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + reward);
  EXPECT_TRUE(OnPedestal(c));
  EXPECT_FALSE(BoxOn(Intake(c)));
  EXPECT_FALSE(Intake(c)->tra_Heart->transform.Parent()->activeSelf());  // no bar over the wreck
  EXPECT_FALSE(Turret(0)->isOkAttack);
  EXPECT_EQ(line->indexSr, 1);  // back to the appear look, its attack run waiting
  EXPECT_EQ(line->lisSr[3]->sprite, "Enemy/Boss30PointAppear");
  ASSERT_TRUE(line->IsRunning());

  // Splash and beams on the wreck: no reward, no new run, no second death.
  for (int k = 0; k < 5; ++k) Hit(c->gameObject, -Full(c));
  RunFrames(1);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + reward);
  EXPECT_EQ(line->indexSr, 1);  // the one run in its wait (a restart would be in the appear look)
  EXPECT_EQ(line->lisSr[3]->sprite, "Enemy/Boss30PointAppear");

  // It comes back with its full heart; destroyed again it pays nothing.
  ASSERT_GT(RunUntil([&] { return GunUp(c); }, 300), 0);
  EXPECT_FLOAT_EQ(c->GetComponent<Enemy_Data_InObj>()->heart, Full(c));
  EXPECT_TRUE(BoxOn(Intake(c)));
  Hit(c->gameObject, -Full(c));
  EXPECT_TRUE(OnPedestal(c));
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + reward);
  // The other cannon pays its own once.
  Hit(Cannon(1)->gameObject, -Full(Cannon(1)));
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + 2 * reward);
}

TEST_F(BossMap30Test, TheBossDeathPaysItsOwnRewardEndsEveryLineAndTakesTheCannonsAway) {
  StartBossMap();
  RaiseCannons();
  // Cannon 0 destroyed (paid), cannon 1 fighting.
  Hit(Cannon(0)->gameObject, -Full(Cannon(0)));
  const int money = Data_MoneyGame::GetMoney();
  NewWave(10);
  GameObject* o = boss->gameObject;
  const int reward = o->GetComponent<Enemy_Data_InObj>()->GetMoneyWhenDie();
  EXPECT_EQ(reward, 68);
  Hit(o, -o->GetComponent<Enemy_Data_InObj>()->heartDefault);
  EXPECT_TRUE(boss->isDead);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + reward);  // no cannon is paid again
  EXPECT_FALSE(Sub_GamePlay::acWhenNewWaveForBossMap30.IsSet());
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Line(i)->lineScript->IsRunning());
    EXPECT_FALSE(Cannon(i)->gameObject->activeSelf());
  }
  // Nothing brings a cannon back: no line runs, the delayed turret start is void, hits do nothing.
  Hit(Cannon(1)->gameObject, -1e9f);
  RunSeconds(30);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Cannon(i)->gameObject->activeSelf());
    EXPECT_EQ(Line(i)->lineScript->indexSr, -1);
  }
  EXPECT_EQ(Data_MoneyGame::GetMoney(), money + reward);
}

TEST_F(BossMap30Test, ContactHurtsOnlyFromTheSameTerrainAndBurnsForItsTime) {
  StartBossMap();
  RaiseCannons();
  EnemyCannonAttacked* a = Intake(Cannon(1));
  auto* data = Cannon(1)->GetComponent<Enemy_Data_InObj>();
  a->timeBurned = 1;
  // A burning source of land and one of sea over the cannon (its row is land).
  struct Source : engine::Component, IGetDamage, IGetTypeTerrain {
    TypeTerrain terrain;
    TypeDamageAttack kind = TypeDamageAttack::pk_burnFire;
    float GetDamage(engine::GameObject*) override { return 100; }
    TypeDamageAttack GetTypeDamageAttack() override { return kind; }
    TypeTerrain GetTypeTerrain() override { return terrain; }
  };
  auto make = [&](TypeTerrain t) {
    GameObject* s = engine::World::Get().CreateObject("Source");
    s->layer = engine::LayerMask::NameToLayer("BulletCannon");
    s->transform.SetPosition(Cannon(1)->transform().Position());
    s->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
    s->AddComponent<Source>()->terrain = t;
    return s;
  };
  GameObject* sea = make({false, true, false});
  RunFrames(5);
  EXPECT_FLOAT_EQ(data->heart, data->heartDefault);
  sea->SetActive(false);
  GameObject* land = make({true, false, false});
  RunFrames(1);
  land->SetActive(false);
  const float h = data->heart;
  EXPECT_LT(h, data->heartDefault);
  // After the last contact it burns on for 1 s, 100 a frame, then stops.
  RunFrames(60);
  EXPECT_NEAR(data->heart, data->heartDefault - 51 * 100, 101);
}

// Map 30 as packaged: the boss, its four lines, exactly one boss-map hook; a battle of it is won by
// clearing the walking enemies while the boss and its cannons stand.
TEST_F(BossMap30Test, Map30HoldsTheBossAndIsWonWhileItStands) {
  CaptureLog();
  StartBattle(30);
  GameObject* o = Find("EnemyBossMap30");
  ASSERT_NE(o, nullptr);
  boss = o->GetComponent<EnemyBossMap30>();
  EXPECT_EQ(boss->lisLineControl.size(), 4u);
  RunFrames(1);
  EXPECT_TRUE(Sub_GamePlay::acWhenNewWaveForBossMap30.IsSet());
  WithoutHero();
  Release();
  engine::Time::timeScale = 2.5f;
  EndGame* end = EndGame::instan.Get();
  ASSERT_NE(end, nullptr);
  for (int f = 0; f < 50 * 1800 && !end->isRunVictory && !end->isRunGameOfer; f += 10) {
    RunFrames(10);
    CallShownWaves();
    KillWalking();
  }
  EXPECT_TRUE(end->isRunVictory);
  EXPECT_EQ(boss->indexAppear, 2);
  EXPECT_FALSE(boss->isDead);
  EXPECT_EQ(LogCount("replaces the hook"), 0);
}

}  // namespace

// On map 30 a cannon placed beside an enemy cannon and that enemy cannon fight each other: the
// cannon's search takes it for an enemy and its beam answers.
TEST_F(BossMap30Test, OnMap30APlacedCannonAndAnEnemyCannonFightEachOther) {
  engine::Storage::SetInt("FirstInstallApp", 1);
  engine::Storage::SetInt("BtnIsPlayGame", 1);
  for (int n = 0; n < 5; ++n) engine::Storage::SetInt("idCannonBtnOnToPlay" + std::to_string(n), n == 0 ? 1 : -1);
  StartBattle(30);
  StopSchedule();
  Release();
  WithoutHero();
  engine::Time::timeScale = 1;
  boss = Find("EnemyBossMap30")->GetComponent<EnemyBossMap30>();
  RaiseCannons();
  EnemyCannonControl* enemy = Cannon(0);
  ASSERT_NEAR(enemy->transform().Position().x, -7.5f, 1e-4);
  auto creators = engine::World::Get().FindObjectsOfType<CreateObjCannon>(true);
  ASSERT_FALSE(creators.empty());
  Sub_GamePlay::SetMoneyStatic(9999);
  GameObject* placed =
      creators[0]->CreatPrefabItem({-6.47f, -1.13f, 0}, TypeObjCreat::cannon, TypeObjToSetData::cannon, nullptr);
  ASSERT_NE(placed, nullptr);
  auto* ours = placed->GetComponent<Cannon_Data_InObj>();
  const float oursFull = ours->GetHeart();
  RunSeconds(8);
  EXPECT_LT(enemy->GetComponent<Enemy_Data_InObj>()->heart, Full(enemy));
  EXPECT_LT(ours->GetHeart(), oursFull);
}

// A malformed line or point is logged and left out; the rest of the boss stands.
TEST_F(BossMap30Test, MalformedLinesAreLeftOutWithAReason) {
  CaptureLog();
  UseAssetsAgain(
      {{"Map/MapNormal/Map2", R"({"roadController":{"numberPathEachRoad":0},"roads":[)" + StraightRoad(-10, 10) +
                                  R"(],"bossMap30":{"at":[0,3],"lines":[{"points":[[1,3],"x",[2,3]],"cannon":[3,3]},)"
                                  R"({"points":[[1,2]]},{"points":[],"cannon":[1,1]},7]}})"},
       {"DataO_CallEnemy/MapNormal/Map2", kQuietWaves}});
  StartBattle(2);
  GameObject* o = Find("EnemyBossMap30");
  ASSERT_NE(o, nullptr);
  boss = o->GetComponent<EnemyBossMap30>();
  ASSERT_EQ(boss->lisLineControl.size(), 1u);
  EXPECT_EQ(Line(0)->lineScript->lisSr.size(), 2u);
  EXPECT_EQ(LogCount("bossMap30.lines[0].points[1] is not [x, y]"), 1);
  EXPECT_EQ(LogCount("needs points and a cannon"), 3);
}

// The boss-map hook has one owner per map: no campaign template that holds the map-30 boss also
// brings boss 1130 (by its spawner or its wave table).
TEST(BossMap30Maps, NoMapHoldsTwoHookBosses) {
  namespace fs = std::filesystem;
  const fs::path root = GAME_SOURCE_ASSETS;
  int withBoss = 0;
  for (const auto& file : fs::directory_iterator(root / "Map" / "MapNormal")) {
    std::ifstream in(file.path());
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("bossMap30")) continue;
    ++withBoss;
    EXPECT_FALSE(doc.contains("boss1130Spawner")) << file.path();
    std::ifstream waves(root / "DataO_CallEnemy" / "MapNormal" / file.path().filename());
    std::string text((std::istreambuf_iterator<char>(waves)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("\"enemyID\": 1130"), std::string::npos) << file.path();
    EXPECT_EQ(text.find("\"enemyID\":1130"), std::string::npos) << file.path();
  }
  EXPECT_EQ(withBoss, 1);
}

// On the map screen the boss stands beside map 30's button: it rises once and stays, with no
// lines and no hook.
TEST_F(BossMap30Test, BesideMap30OnTheMapScreenItOnlyRises) {
  engine::SceneManager::LoadScene("ChooseMap");
  RunFrames(1);
  GameObject* button = Find("Map30");
  ASSERT_NE(button, nullptr);
  GameObject* o = button->Find("EnemyBossMap30");
  ASSERT_NE(o, nullptr);
  boss = o->GetComponent<EnemyBossMap30>();
  RunFrames(150);
  EXPECT_TRUE(boss->isSceneChooseMap);
  EXPECT_EQ(boss->aniBoss->CurrentStateName(), "Idle");
  EXPECT_FALSE(boss->objShadow->activeSelf());
  EXPECT_TRUE(boss->lisLineControl.empty());
  EXPECT_FALSE(Sub_GamePlay::acWhenNewWaveForBossMap30.IsSet());
}

// Pictures of map 30 with its boss for review (BRAKMOOR_SHOTS=<folder>; skipped otherwise).
class BossMap30Shots : public WithShots<BossMap30Test> {};

TEST_F(BossMap30Shots, Map30BossInItsPhases) {
  StartBattle(30);
  StopSchedule();
  Release();
  engine::Time::timeScale = 1;
  boss = Find("EnemyBossMap30")->GetComponent<EnemyBossMap30>();
  Shot("map30_hatch");
  NewWave(2);
  RunFrames(80);
  Shot("map30_boss_rises");
  ASSERT_GT(RunUntil([&] { return Turret(0)->isOkAttack && Turret(1)->isOkAttack; }, 1500), 0);
  Sub_Hero* hero = Sub_Hero::instan.Get();
  ASSERT_NE(hero, nullptr);
  hero->transform().SetPosition(Cannon(0)->transform().Position() + engine::Vector3{1.6f, 1.2f, 0});
  EnemyCannonAttack* beam = Turret(0)->attackCannonSript.Get();
  RunUntil([&] { return beam->isMinusHeart; }, 300);
  Shot("map30_cannon_fires");
  NewWave(10);
  Hit(Cannon(1)->gameObject, -Full(Cannon(1)));
  RunFrames(100);
  Shot("map30_boss_stands");
  Hit(boss->gameObject, -boss->gameObject->GetComponent<Enemy_Data_InObj>()->heartDefault * 0.6f);
  RunFrames(5);
  Shot("map30_boss_hurt");
}

TEST_F(BossMap30Shots, BesideMap30OnTheMapScreen) {
  Data_MapExpStar::SetMapMax(30);
  engine::SceneManager::LoadScene("ChooseMap");
  RunFrames(200);
  // The day's gift board opens by itself; the picture is of the strip behind it.
  if (GameObject* gift = Find("BoardDailyGift")) gift->SetActive(false);
  GameObject* button = Find("Map30");
  ASSERT_NE(button, nullptr);
  GameObject* camera = engine::Camera::main()->gameObject;
  const engine::Vector3 at = button->transform.Position();
  camera->transform.SetPosition({at.x, camera->transform.Position().y, camera->transform.Position().z});
  Shot("map30_map_screen");
}
