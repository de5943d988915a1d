// Boss 54 in a battle, frame by frame: it waits off its post until its wave is called (a marker
// tap, or the battle's first cannon), glides in, and fires bursts of slow homing bullets, never
// more than four in flight. The bullets fly straight without a target, home on what their search
// finds on the cannons' layer, hit it for 1800, and go on straight when they lose it. At victory
// the boss plays its exit before the board; a clip that never calls back is cut by a time-out.
#include "enemies/bosses/boss_54.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/geometry/static_function.h"
#include "battle/end/end_game.h"
#include "cannons/cannon_parts.h"
#include "cannons/creat_obj.h"
#include "enemies/bosses/boss_54_bullet.h"
#include "engine/physics.h"
#include "scenes/battle_builders.h"
#include "tests/battle/end_fixture.h"
#include "tests/battle/road_fixture.h"
#include "tests/enemies/target_stand_in.h"
#include "tests/support/shots.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace EnemyBoss54;
using namespace BulletBoss54;

constexpr const char* kBoss = R"("boss54":{"position":[6,8],"posTarget":[6,3],"waveAction":1,)"
                              R"("lisPosAppearBullet":[[-0.5,-0.4],[0.5,-0.4]],)"
                              R"("bullet":{"rangerToFindTarget":3,"typeTargetFind":0,"typeEfx":24,"scaleEfx":0.7}})";

class Boss54Test : public RoadFixture {
 protected:
  void StartBossMap(const std::string& record = kBoss) {
    engine::Random::Seed(7);
    UseAssetsAgain({{"Map/MapNormal/Map2", R"({"roadController":{"numberPathEachRoad":0},"roads":[)" +
                                               StraightRoad(-10, 10, -3) + "]," + record + "}"},
                    {"DataO_CallEnemy/MapNormal/Map2", kQuietWaves}});
    StartBattle(2);
    StopSchedule();
    WithoutHero();
    engine::Time::timeScale = 1;  // seconds run are seconds of game time
    GameObject* o = Find("EnemyBoss54");
    ASSERT_NE(o, nullptr);
    boss = o;
    control = o->GetComponent<Enemy_Boss54Controller>();
    mover = o->GetComponent<Enemy_Boss54_Move>();
    gun = o->GetComponent<Enemy_Boss54_Attack>();
  }
  static TargetStandIn* Target(Vector3 at, float heart = 5000) { return TargetStandIn::Add(at, 0.8f, heart); }
  // A bullet from the boss's own template, launched at `at`; `returned` counts its reuses.
  Bullet_Boss54Move* Launch(Vector3 at) {
    GameObject* b = gun->objBulletPrefab(boss->transform.Parent());
    b->GetComponent<Sub_Bullet_Boss54>()->Appear(at, [this](GameObject*) { ++returned; });
    return b->GetComponent<Bullet_Boss54Move>();
  }
  // Brings the boss to its post with firing allowed.
  void BossAtPost() {
    DirectionEnemyControl::instan->OffAllDirec();
    ASSERT_GT(RunUntil([&] { return gun->isOkAttack; }, 1000), 0);
  }
  GameObject* boss = nullptr;
  Enemy_Boss54Controller* control = nullptr;
  Enemy_Boss54_Move* mover = nullptr;
  Enemy_Boss54_Attack* gun = nullptr;
  int returned = 0;
};

TEST_F(Boss54Test, TheCallOfItsWaveBringsItToItsPostAndItFiresInBursts) {
  StartBossMap();
  EXPECT_EQ(boss->transform.Position().y, 8);
  RunSeconds(3);
  EXPECT_FALSE(mover->isOkMove);                 // waiting until its wave is called
  DirectionEnemyControl::instan->OffAllDirec();  // a marker tap calls wave 1
  EXPECT_TRUE(control->isCalled);
  // 5 s of delay, then the glide of 5 units at 2 units per second.
  RunFrames(249);
  EXPECT_FALSE(mover->isOkMove);
  RunFrames(1);
  EXPECT_TRUE(mover->isOkMove);
  const int glide = RunUntil([&] { return !mover->isOkMove; }, 400);
  EXPECT_NEAR(glide, 125, 2);
  EXPECT_NEAR(boss->transform.Position().y, 3, 0.011);
  // Firing 3 s after arrival, the first shot 0.5 s later, then 1.5 s apart and 9 s after a burst.
  std::vector<double> shots;
  int fired = 0;
  const double arrived = engine::Time::time;
  for (int f = 0; f < 50 * 22; ++f) {
    RunFrames(1);
    const int now = gun->countBulletOn;
    if (now > fired) shots.push_back(engine::Time::time - arrived);
    fired = now;
    EXPECT_LE(gun->countBulletOn, 4);
  }
  ASSERT_GE(shots.size(), 4u);
  EXPECT_NEAR(shots[0], 3.5, 0.05);
  EXPECT_NEAR(shots[1], 5.0, 0.05);
  EXPECT_NEAR(shots[2], 6.5, 0.05);
  EXPECT_NEAR(shots[3], 15.5, 0.05);
  // Calling the next wave brings nothing more.
  DirectionEnemyControl::EnemyAppearForBoss54.Invoke(2);
  RunSeconds(6);
  EXPECT_FALSE(mover->isOkMove);
}

TEST_F(Boss54Test, TheFirstCannonReleasingItsWaveBringsItInToo) {
  StartBossMap();
  RunFrames(5);
  Sub_GamePlay::NextWaveFromCannon();  // the battle's first cannon
  RunFrames(1);
  EXPECT_TRUE(control->isCalled);
  RunSeconds(5.1f);
  EXPECT_TRUE(mover->isOkMove);
  // A tap on the same wave's marker orders it again: it simply arrives again.
  ASSERT_GT(RunUntil([&] { return gun->isOkAttack; }, 1000), 0);
  DirectionEnemyControl::instan->OffAllDirec();
  RunSeconds(6);
  EXPECT_NEAR(boss->transform.Position().y, 3, 0.011);
}

TEST_F(Boss54Test, ABattleContinuedPastItsWaveStillBringsItAtTheFirstCall) {
  StartBossMap(R"("boss54":{"position":[6,8],"posTarget":[6,3],"waveAction":2})");
  control->OnCallWave(1);
  EXPECT_FALSE(control->isCalled);
  control->OnCallWave(5);
  EXPECT_TRUE(control->isCalled);
}

TEST_F(Boss54Test, ABulletWithoutTargetFliesSlowlyOutOfTheFieldWithoutEffect) {
  StartBossMap();
  TargetStandIn* far = Target({-12, -8, 0});
  Bullet_Boss54Move* b = Launch({6, 3, 0});
  RunSeconds(1);
  EXPECT_NEAR(Vector3::Distance(b->transform().Position(), {6, 3, 0}), 0.5f, 0.011);
  EXPECT_TRUE(std::fabs(b->posTarget.x) >= 15 && std::fabs(b->posTarget.y) >= 10);
  engine::Time::timeScale = 5;
  ASSERT_GT(RunUntil([&] { return !b->isOkMove; }, 50 * 60), 0);
  const Vector3 end = b->transform().Position();
  EXPECT_TRUE(std::fabs(end.x) >= 14.99f || std::fabs(end.y) >= 9.99f);
  EXPECT_EQ(returned, 1);
  EXPECT_FALSE(b->gameObject->activeSelf());
  EXPECT_EQ(far->hits, 0);
}

TEST_F(Boss54Test, ABulletHomesOnWhatItFindsAndHitsItFor1800) {
  StartBossMap();
  TargetStandIn* cannon = Target({6, 0.5f, 0});
  Bullet_Boss54Move* b = Launch({6, 3, 0});
  RunFrames(2);
  EXPECT_EQ(b->traTargetAttack.Get(), cannon->gameObject);
  EXPECT_NEAR(b->speedMove, 1.01f, 0.001);  // taken at 1, then 0.01 faster every frame
  ASSERT_GT(RunUntil([&] { return !b->isOkMove; }, 500), 0);
  EXPECT_EQ(cannon->hits, 1);
  EXPECT_EQ(cannon->heart, 5000 - 1800);
  EXPECT_EQ(returned, 1);
  // Relaunched from far away, it ignores the cannon it hit until its own search finds it again.
  b->GetComponent<Sub_Bullet_Boss54>()->Appear({-6, 3, 0}, [this](GameObject*) { ++returned; });
  RunFrames(5);
  EXPECT_EQ(b->traTargetAttack.Get(), nullptr);
  EXPECT_EQ(b->speedMove, 0.5f);
}

TEST_F(Boss54Test, ABulletTakesTheTargetItsSearchKindPicks) {
  struct Case {
    TypeTargetFind kind;
    int picked;  // index of the stand-in taken
  };
  for (const Case c : {Case{TypeTargetFind::targetNeagest, 0}, Case{TypeTargetFind::targetWeakest, 1},
                       Case{TypeTargetFind::targetStrongest, 0}}) {
    StartBossMap();
    TargetStandIn* near = Target({1, 1, 0}, 9000);
    TargetStandIn* weak = Target({1, -2, 0}, 2000);
    Bullet_Boss54Move* b = Launch({0, 0, 0});
    b->GetComponent<Bullet_Boss54_FindTarget>()->typeTargetFind = c.kind;
    RunFrames(2);
    TargetStandIn* expected = c.picked == 0 ? near : weak;
    EXPECT_EQ(b->traTargetAttack.Get(), expected->gameObject) << static_cast<int>(c.kind);
  }
}

TEST_F(Boss54Test, ALostTargetSendsTheBulletOnStraightAndSearchingAgain) {
  struct Case {
    const char* how;
    void (*lose)(TargetStandIn*);
  };
  for (const Case c : {Case{"hidden", [](TargetStandIn* t) { t->gameObject->SetActive(false); }},
                       Case{"destroyed", [](TargetStandIn* t) { engine::Destroy(t->gameObject); }},
                       Case{"dead", [](TargetStandIn* t) { t->heart = 0; }},
                       Case{"not attackable", [](TargetStandIn* t) { t->attackable = false; }},
                       Case{"out of reach", [](TargetStandIn* t) {
                              t->transform().SetPosition({6, -6, 0});
                            }}}) {
    StartBossMap();
    TargetStandIn* cannon = Target({6, 0.5f, 0});
    Bullet_Boss54Move* b = Launch({6, 3, 0});
    RunFrames(20);
    ASSERT_EQ(b->traTargetAttack.Get(), cannon->gameObject) << c.how;
    const Vector3 course = b->transform().Position() - b->posStart;
    c.lose(cannon);
    RunFrames(2);  // a destroyed object goes at the end of the frame
    EXPECT_EQ(b->traTargetAttack.Get(), nullptr) << c.how;
    EXPECT_EQ(b->speedMove, 0.5f) << c.how;
    // Straight on along the last course, at the slow speed.
    const Vector3 from = b->transform().Position();
    RunFrames(10);
    const Vector3 step = (b->transform().Position() - from) / 10;
    EXPECT_NEAR(step.Magnitude(), 0.5f * 0.02f, 1e-4) << c.how;
    EXPECT_NEAR(step.x * course.y - step.y * course.x, 0, 1e-5) << c.how;  // parallel
    EXPECT_GT(step.x * course.x + step.y * course.y, 0) << c.how;          // same way
    // A new target within reach is taken anew and hit.
    TargetStandIn* second = Target({6, -1, 0});
    ASSERT_GT(RunUntil([&] { return !b->isOkMove; }, 1500), 0) << c.how;
    EXPECT_EQ(second->hits, 1) << c.how;
    if (std::string(c.how) != "destroyed") EXPECT_EQ(cannon->hits, 0) << c.how;
  }
}

TEST_F(Boss54Test, NoFifthBulletWhileFourFlyAndTheHeldShotGoesWhenOneReturns) {
  StartBossMap();
  BossAtPost();
  gun->countBulletOn = 4;  // four in flight
  RunSeconds(2);
  EXPECT_EQ(gun->countBulletOn, 4);
  EXPECT_TRUE(gun->lisObjBullet.empty());
  gun->countBulletOn = 3;  // one came back: the held shot goes at once
  RunFrames(1);
  EXPECT_EQ(gun->countBulletOn, 4);
}

TEST_F(Boss54Test, AMalformedRecordIsLoggedAndBuildsWhatItCan) {
  struct Case {
    const char* record;
    bool built;
    const char* log;
  };
  for (const Case c : {
           Case{R"("boss54":{"position":[6,8]})", false, "boss54 needs"},
           Case{R"("boss54":{"position":[6,8],"posTarget":[6,1e30]})", false, "boss54 needs"},
           Case{R"("boss54":[1,2])", false, "boss54 needs"},
           Case{R"("boss54":{"position":[6,8],"posTarget":[6,3],"lisPosAppearBullet":[[1,2],"x"]})", true,
                "lisPosAppearBullet[1]"},
           Case{R"("boss54":{"position":[6,8],"posTarget":[6,3]})", true, "no muzzles"},
       }) {
    logLines.clear();
    CaptureLog();
    engine::Random::Seed(7);
    UseAssetsAgain({{"Map/MapNormal/Map2", R"({"roadController":{"numberPathEachRoad":0},"roads":[)" +
                                               StraightRoad(-10, 10, -3) + "]," + c.record + "}"},
                    {"DataO_CallEnemy/MapNormal/Map2", kQuietWaves}});
    StartBattle(2);
    EXPECT_EQ(Find("EnemyBoss54") != nullptr, c.built) << c.record;
    EXPECT_EQ(LogCount(c.log), 1) << c.record;
  }
  // Numbers out of their ranges are held to them; a bullet record of the wrong kind keeps the
  // defaults.
  StartBossMap(R"("boss54":{"position":[6,8],"posTarget":[6,3],"waveAction":-4,)"
               R"("bullet":{"rangerToFindTarget":-1,"typeTargetFind":9,"typeEfx":99,"damage":"much"}})");
  EXPECT_EQ(control->waveAction, 1);
  Bullet_Boss54Move* b = Launch({0, 0, 0});
  auto* finder = b->GetComponent<Bullet_Boss54_FindTarget>();
  EXPECT_EQ(finder->rangerToFindTarget, 0.1f);
  EXPECT_EQ(finder->typeTargetFind, TypeTargetFind::targetEnemyNeartExitMost);
  EXPECT_EQ(b->GetComponent<Bullet_Boss54_Attack>()->typeEfx, TypeEfx::efxExploseGunLighting);
  EXPECT_EQ(b->GetComponent<Bullet_Boss54_Attack>()->damage, 1800);
}

class Boss54VictoryTest : public Boss54Test {
 protected:
  void Win() {
    Control()->waveCurrent = Control()->waveMax;
    CallEnemyAppear::isCallEnemyFinish = true;
  }
};

TEST_F(Boss54VictoryTest, TheExitPlaysBeforeTheBoardEvenWhenTheBossNeverCame) {
  for (bool came : {false, true}) {
    StartBossMap();
    if (came) BossAtPost();
    Win();
    ASSERT_GE(RunUntil([] { return Control()->isRunWinOk; }, 10), 0);
    const double wonAt = engine::Time::time;
    EXPECT_FALSE(gun->isOkAttack);
    ASSERT_GE(RunUntil([] { return EndGame::isEndGame; }, 800), 0);
    // The exit clip (2.2 s) calls back, then the board comes 3 s later.
    EXPECT_NEAR(engine::Time::time - wonAt, 2.2 + 3, 0.06) << came;
    EXPECT_EQ(boss->Find("Body")->GetComponent<engine::SpriteRenderer>()->color.a, 0) << came;
  }
}

TEST_F(Boss54VictoryTest, AnExitClipThatNeverCallsBackIsCutByTheTimeOut) {
  StartBossMap();
  // An exit clip without its closing event.
  auto* off = boss->GetComponent<Enemy_Boss54_Off>();
  GameObject* silent = engine::World::Get().CreateObject("SilentExit", boss);
  auto* ani = silent->AddComponent<engine::Animator>();
  engine::AnimationClip clip;
  clip.name = "Off";
  clip.length = 2.2f;
  ani->AddState({"Off", clip});
  ani->SetEnabled(false);
  off->ani = ani;
  Win();
  RunFrames(1);
  const double wonAt = engine::Time::time;
  ASSERT_GE(RunUntil([] { return EndGame::isEndGame; }, 800), 0);
  EXPECT_NEAR(engine::Time::time - wonAt, off->timeOffMax + 3, 0.06);
}

TEST_F(Boss54VictoryTest, CampaignMap54HoldsTheBoss) {
  engine::GameObject* map = scenes::BuildMapTemplate("Map/MapNormal/Map54", nullptr);
  ASSERT_NE(map, nullptr);
  GameObject* b = map->Find("EnemyBoss54");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetComponent<Enemy_Boss54Controller>()->waveAction, 6);
  EXPECT_GE(b->GetComponent<Enemy_Boss54_Attack>()->lisPosAppearBullet.size(), 2u);
}

// Pictures of campaign map 54 for review (BRAKMOOR_SHOTS=<folder>): the boss waiting, gliding in
// after the call of its wave, at its post firing at three cannons, and climbing away at victory.
class Boss54Shots : public WithShots<BattleFixture> {
 protected:
  static void PlaceCannon(engine::Vector3 at) {
    // The battle bar's creator of the first cannon kind, as a drag onto the slot would use it.
    GameObject* creator = Find("CannonMoveFlowHand1");
    ASSERT_NE(creator, nullptr);
    ASSERT_NE(creator->GetComponent<CreateObjCannon>()->CreatPrefabItem(at, TypeObjCreat::cannon,
                                                                        TypeObjToSetData::cannon, nullptr),
              nullptr);
  }
};

TEST_F(Boss54Shots, Map54FromTheCallToTheExit) {
  engine::Storage::SetInt("FirstInstallApp", 1);  // a returning player: no restore button
  StartBattle(54);
  engine::Time::timeScale = 1;
  GameObject* boss = Find("EnemyBoss54");
  ASSERT_NE(boss, nullptr);
  auto* control = boss->GetComponent<Enemy_Boss54Controller>();
  auto* gun = boss->GetComponent<Enemy_Boss54_Attack>();
  ASSERT_GE(
      RunUntil([] { return Spawner() && Spawner()->waveCurrent == 0 && !CheckLisEnemy::lisEnemyOn.empty(); }, 1000), 0);
  RunSeconds(1);
  Shot("boss54_waiting");
  Sub_GamePlay::SetMoneyStatic(3000);
  for (const engine::Vector3 at : {engine::Vector3{7.57f, 3.05f, 0}, {4.22f, 2.43f, 0}, {7.84f, -1.0f, 0}})
    PlaceCannon(at);  // the first releases wave 1; the boss waits for the call of its wave
  RunFrames(2);
  EXPECT_FALSE(control->isCalled);
  control->OnCallWave(control->waveAction);  // that call, brought forward for the pictures
  EXPECT_TRUE(control->isCalled);
  RunSeconds(6.9f);  // 5 s of delay, then most of the glide
  Shot("boss54_gliding");
  ASSERT_GE(RunUntil([&] { return gun->isOkAttack; }, 1000), 0);
  for (int s = 0; s < 12; ++s) {
    RunSeconds(0.5f);
    KillWalking();
  }
  Shot("boss54_firing");
  Control()->waveCurrent = Control()->waveMax;
  CallEnemyAppear::isCallEnemyFinish = true;
  KillAll();
  RunSeconds(1.4f);
  Shot("boss54_exit");
  ASSERT_GE(RunUntil([] { return EndGame::isEndGame; }, 800), 0);
}

// Campaign map 54 through the game loop at the doubled speed, with the hero on the map: the call of
// wave 6 brings the boss in, its bullets strike the cannon beside its post, the waves are called
// and cleared, and the victory board comes only after the boss has climbed away.
class Boss54Map54Test : public EndFixture {};

TEST_F(Boss54Map54Test, IsPlayedThroughTheBossToTheVictoryBoard) {
  StartBattle(54);
  engine::Time::timeScale = 2.5f;
  GameObject* boss = Find("EnemyBoss54");
  ASSERT_NE(boss, nullptr);
  auto* control = boss->GetComponent<Enemy_Boss54Controller>();
  auto* gun = boss->GetComponent<Enemy_Boss54_Attack>();
  RunSeconds(1);
  // The player's first cannon, on the slot beside the boss's post.
  GameObject* cannon =
      Find("CannonMoveFlowHand1")
          ->GetComponent<CreateObjCannon>()
          ->CreatPrefabItem({7.57f, 3.05f, 0}, TypeObjCreat::cannon, TypeObjToSetData::cannon, nullptr);
  ASSERT_NE(cannon, nullptr);
  auto* heart = cannon->GetComponent<Sub_Cannon>();
  const float full = heart->GetHeart();
  RunFrames(1);
  EXPECT_FALSE(control->isCalled);  // the first cannon released wave 1
  int calledAt = 0;                 // the wave whose call brought the boss in
  bool struck = false;              // a level-0 machine gun does not survive a bullet's 1800
  double wonAt = -1;
  for (int f = 0; f < 50 * 1800 && !End()->isRunVictory; f += 10) {
    RunFrames(10);
    if (!calledAt && control->isCalled) calledAt = Sub_GamePlay::GetWaveCurrent() + 1;
    struck = struck || !cannon->activeSelf() || heart->GetHeart() <= full - 1800 + 0.5f;
    if (wonAt < 0 && Control()->isRunWinOk) wonAt = engine::Time::time;
    CallShownWaves();
    KillWalking();
  }
  EXPECT_EQ(calledAt, 6);
  EXPECT_TRUE(struck);
  EXPECT_GT(gun->lisObjBullet.size() + static_cast<size_t>(gun->countBulletOn), 0u);
  ASSERT_TRUE(End()->isRunVictory);
  ASSERT_GE(wonAt, 0);
  EXPECT_FALSE(gun->isOkAttack);
  EXPECT_GE(engine::Time::time - wonAt, 2.2 + 3 - 0.3);  // the exit, then the board's 3 s
}

}  // namespace
