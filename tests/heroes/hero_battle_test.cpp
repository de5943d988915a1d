// The battle hero through the headless loop: its entrance at the map's marker, the stage rules and
// modes without a hero, repair and regeneration, death and rebirth, walking where it is sent, and
// its machine gun's timing in frames against a target in range, and hero 3's fire beam.
#include <gtest/gtest.h>

#include <vector>

#include "battle/display_infor_when_play.h"
#include "data/data_money_game.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "heroes/hero_attack.h"
#include "heroes/hero_life.h"
#include "heroes/hero_move.h"
#include "heroes/sub_hero.h"
#include "tests/battle/battle_fixture.h"
#include "tests/heroes/skill_dummy.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class HeroBattleTest : public BattleFixture {
 protected:
  static Sub_Hero* Hero() { return Sub_Hero::instan.Get(); }
  static DataHeroInObj* Data() { return DataHeroInObj::instan.Get(); }
  static Vector3 Pos() { return Hero()->transform().Position(); }

  static SkillDummy* DummyAt(const Vector3& p) {
    GameObject* o = engine::World::Get().CreateObject("Dummy");
    o->layer = engine::LayerMask::NameToLayer("Enemy");
    o->transform.localPosition = p;
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
    return o->AddComponent<SkillDummy>();
  }
  // Past the entrance and the first walk.
  void Enter() { RunSeconds(12); }
};

TEST_F(HeroBattleTest, TheHeroInUseEntersAtTheMarkerAndWalksToItsFirstTarget) {
  engine::Storage::SetInt("HeroUsing", 7);  // outside 1..6: fights as hero 1
  StartBattle(1);
  ASSERT_NE(Hero(), nullptr);
  EXPECT_EQ(Hero()->GetIndexHero(), 1);
  PosFirstAppearHero* marker = PosFirstAppearHero::instan.Get();
  ASSERT_NE(marker, nullptr);
  const Vector3 appear = marker->GetTraPosAppear();
  const Vector3 target = marker->GetPosMoveToTarget();
  // 3 s of game time to enter, 3 more before the walk.
  RunUntil([&] { return engine::Vector2::Distance(engine::Vector2(Pos()), engine::Vector2(appear)) < 0.01f; }, 400);
  EXPECT_FALSE(Data()->isMoving);
  RunUntil([&] { return Data()->isMoving; }, 400);
  RunUntil([&] { return !Data()->isMoving; }, 400);
  EXPECT_LT(engine::Vector2::Distance(engine::Vector2(Pos()), engine::Vector2(target)), 0.05f);
  EXPECT_EQ(Data()->GetHeart(), 2500.f);
  EXPECT_EQ(Hero()->GetDamage(TypeGetDamage::damageHero), 104.f);
  EXPECT_EQ(Hero()->GetDamage(TypeGetDamage::damageSkill2), 10.f);
}

TEST_F(HeroBattleTest, CastleDefenseAndForbiddingStageRulesHaveNoHero) {
  StartBattle(1, 2);
  EXPECT_EQ(Hero(), nullptr);
  EXPECT_FALSE(Find("HeroUI")->activeSelf());

  UseAssets({{"SpecialModeRules/Map1", R"({"cannotUseHero": true})"}});
  StartBattle(1, 1);
  EXPECT_EQ(Hero(), nullptr);
  WriteFile(dataDir + "/assets/SpecialModeRules/Map1.json", R"({"cannotUseHero": false})");
  StartBattle(1, 1);
  EXPECT_NE(Hero(), nullptr);
}

TEST_F(HeroBattleTest, RepairHealsFirstAndPaysOnlyForWhatItHealed) {
  engine::Storage::SetInt("LevelHero1", 28);  // full health 6800
  StartBattle(1);
  DataHeroInObj* d = Data();
  ASSERT_NE(d, nullptr);
  auto repair = [&] {
    int answer = -1;
    d->FixHeart([&](bool ok) { answer = ok; });
    return answer;
  };
  EXPECT_EQ(d->GetHeartToFull(), 0.f);
  EXPECT_EQ(repair(), 0);  // unhurt: nothing paid

  struct Case {
    float heart;
    int money;
    bool acting;
    int answer;
    float heartAfter;
    int moneyAfter;
  };
  const Case cases[] = {
      {6000, 500, true, 1, 6800, 400},   // 800 missing costs 100
      {6000, 40, true, 1, 6320, 0},      // all 40 buys 320
      {6793, 0, true, 1, 6800, 0},       // 7 missing: free
      {6000, 500, false, 0, 6000, 500},  // out of action: heals nothing, pays nothing
      {6000, 0, true, 0, 6000, 0},       // no money: nothing healed
  };
  for (const Case& c : cases) {
    d->heart = c.heart;
    d->isAction = c.acting;
    Data_MoneyGame::SetMoney(c.money);
    EXPECT_EQ(repair(), c.answer) << c.heart << " " << c.money;
    EXPECT_EQ(d->GetHeart(), c.heartAfter) << c.money;
    EXPECT_EQ(Data_MoneyGame::GetMoney(), c.moneyAfter) << c.money;
  }
  d->isAction = true;
  Hero()->SetOnOffTerrainSea(false);
  EXPECT_TRUE(d->typeTerrain.isLand && !d->typeTerrain.isSea && d->typeTerrain.isFly);
}

TEST_F(HeroBattleTest, RegenerationWaitsTenSecondsAfterTheLastHitThenTwoAFrame) {
  StartBattle(1);
  Enter();
  Hero()->AddHeart({}, -500);
  EXPECT_EQ(Data()->GetHeart(), 2000.f);
  RunSeconds(5);
  Hero()->AddHeart({}, -100);  // a hit restarts the wait
  const double hitAt = engine::Time::time;
  RunUntil([&] { return Data()->GetHeart() > 1900.f; }, 2000);
  EXPECT_GE(engine::Time::time - hitAt, 10.0);
  EXPECT_LT(engine::Time::time - hitAt, 10.1);
  const float before = Data()->GetHeart();
  RunFrames(10);
  EXPECT_EQ(Data()->GetHeart(), before + 20);
  RunUntil([&] { return Data()->GetHeart() >= 2500.f; }, 2000);
  EXPECT_EQ(Data()->GetHeart(), 2500.f);
  EXPECT_FALSE(Find("BarHeart")->activeSelf());
}

TEST_F(HeroBattleTest, DeathHidesTheHeroAndTheEggHatchesItAtFullHealth) {
  StartBattle(1);
  Enter();
  int deaths = 0;
  HeroDie::deleWhenDie.Add(nullptr, [&] { ++deaths; });
  GameObject* root = Hero()->gameObject;
  const Vector3 where = Pos();
  Hero()->AddHeart({}, -5000);
  RunFrames(1);
  EXPECT_EQ(deaths, 1);
  Hero()->AddHeart({}, -5000);  // a second death call while dead changes nothing
  RunFrames(1);
  EXPECT_EQ(deaths, 1);
  RunSeconds(1.2f);
  EXPECT_FALSE(root->activeSelf());
  GameObject* egg = Find("Egg");
  ASSERT_NE(egg, nullptr);
  EXPECT_TRUE(egg->activeSelf());
  EXPECT_LT(engine::Vector2::Distance(engine::Vector2(egg->transform.Position()), engine::Vector2(where)), 0.01f);
  // The countdown, then the egg's hatching.
  RunUntil([&] { return root->activeSelf(); }, 1500);
  EXPECT_EQ(Data()->GetHeart(), 2500.f);
  EXPECT_FALSE(egg->activeSelf());
  EXPECT_LT(engine::Vector2::Distance(engine::Vector2(Pos()), engine::Vector2(where)), 0.01f);
  EXPECT_EQ(deaths, 1);
}

TEST_F(HeroBattleTest, MachineGunBurstsInFramesAndStopsWhileWalking) {
  StartBattle(1);
  Enter();
  engine::Time::timeScale = 1;
  SkillDummy* target = DummyAt(Pos() + Vector3(1.5f, 0, 0));
  RunUntil([&] { return !target->hitFrames.empty(); }, 300);
  ASSERT_FALSE(target->hitFrames.empty());
  RunFrames(100);
  // Hero 1: five shots 0.1 s apart, then 0.6 s of pause, at speed 1. The shared burst rhythm
  // fires once a gap has wholly passed on the summed frame clock: every 6th frame, and 31 frames
  // after a burst's last shot.
  const auto& f = target->hitFrames;
  ASSERT_GE(f.size(), 10u);
  const long first = f[0];
  std::vector<long> rel;
  for (size_t i = 0; i < 10; ++i) rel.push_back(f[i] - first);
  EXPECT_EQ(rel, (std::vector<long>{0, 6, 12, 18, 24, 55, 61, 67, 73, 79}));
  EXPECT_EQ(target->hits[0], -104.f);

  // A walk stops the gun at once.
  HeroMove* move = Hero()->GetComponent<HeroMove>();
  move->MoveToPosTarget(Pos() + Vector3(-2, 0, 0));
  RunFrames(2);
  const size_t n = target->hits.size();
  RunFrames(10);
  EXPECT_TRUE(Data()->isMoving);
  EXPECT_EQ(target->hits.size(), n);
}

TEST_F(HeroBattleTest, EveryAttackKindHurtsARealEnemy) {
  // Machine gun, laser bolts (by contact), rockets (by their blast).
  for (int hero : {1, 2, 4}) {
    engine::Storage::SetInt("HeroUsing", hero);
    StartBattle(1);
    Enter();
    ASSERT_GT(RunUntilSpawned(1, 3000), 0) << hero;
    GameObject* enemy = CheckLisEnemy::lisEnemyOn.empty() ? nullptr : CheckLisEnemy::lisEnemyOn.front().Get();
    ASSERT_NE(enemy, nullptr) << hero;
    IHeart* heart = enemy->GetComponent<IHeart>();
    const float full = heart->GetHeart();
    bool hurt = false;
    for (int f = 0; f < 200 && !hurt && enemy->ActiveInHierarchy(); ++f) {
      // The hero stands beside the walking enemy.
      Hero()->transform().SetPosition(enemy->transform.Position() + Vector3(0, 1.2f, 0));
      RunFrames(1);
      hurt = heart->GetHeart() < full || !enemy->ActiveInHierarchy();
    }
    EXPECT_TRUE(hurt) << hero;
  }
}

TEST_F(HeroBattleTest, ADragFromTheHeroSendsItUnlessReleasedCloseBy) {
  StartBattle(1);
  Enter();
  engine::Camera* cam = engine::Camera::main();
  auto screen = [&](const Vector3& world) { return engine::Vector2(cam->WorldToScreenPoint(world)); };
  const Vector3 start = Pos();
  // Released 0.4 from the hero: it stays.
  engine::Input::QueuePointerDown(screen(start));
  RunFrames(1);
  engine::Input::QueuePointerMove(screen(start + Vector3(0.4f, 0, 0)));
  RunFrames(1);
  engine::Input::QueuePointerUp(screen(start + Vector3(0.4f, 0, 0)));
  RunFrames(30);
  EXPECT_FALSE(Data()->isMoving);
  EXPECT_LT(engine::Vector2::Distance(engine::Vector2(Pos()), engine::Vector2(start)), 0.01f);
  // Released 1.5 away: it walks there.
  const Vector3 goal = start + Vector3(1.5f, 0.5f, 0);
  engine::Input::QueuePointerDown(screen(start));
  RunFrames(1);
  engine::Input::QueuePointerMove(screen(goal));
  RunFrames(1);
  engine::Input::QueuePointerUp(screen(goal));
  RunFrames(2);
  EXPECT_TRUE(Data()->isMoving);
  RunUntil([&] { return !Data()->isMoving; }, 300);
  EXPECT_LT(engine::Vector2::Distance(engine::Vector2(Pos()), engine::Vector2(goal)), 0.05f);
}

}  // namespace

TEST_F(HeroBattleTest, FireBeamHurtsEveryFrameItHoldsAnEnemyAndHidesWhenItIsGone) {
  engine::Storage::SetInt("HeroUsing", 3);
  StartBattle(1);
  Enter();
  ASSERT_GT(RunUntilSpawned(1, 3000), 0);
  GameObject* enemy = CheckLisEnemy::lisEnemyOn.empty() ? nullptr : CheckLisEnemy::lisEnemyOn.front().Get();
  ASSERT_NE(enemy, nullptr);
  IHeart* heart = enemy->GetComponent<IHeart>();
  // Tough enough to outlive many frames of the beam.
  Enemy_Data_InObj* data = enemy->GetComponent<Enemy_Data_InObj>();
  ASSERT_NE(data, nullptr);
  data->heart = data->heartDefault = 1e7f;
  GameObject* beam = Find("BeamFire");
  ASSERT_NE(beam, nullptr);
  auto standBeside = [&] { Hero()->transform().SetPosition(enemy->transform.Position() + Vector3(0, 1.2f, 0)); };
  for (int f = 0; f < 200 && !beam->activeSelf(); ++f) {
    standBeside();
    RunFrames(1);
  }
  ASSERT_TRUE(beam->activeSelf());
  // Held on the enemy, the beam takes health off on every frame.
  int hurtFrames = 0;
  for (int f = 0; f < 20; ++f) {
    const float before = heart->GetHeart();
    standBeside();
    RunFrames(1);
    if (heart->GetHeart() < before) ++hurtFrames;
  }
  EXPECT_GE(hurtFrames, 18);

  // The enemy leaves the range: the beam is parked and hidden, and hurts no more.
  Hero()->transform().SetPosition(enemy->transform.Position() + Vector3(0, 8, 0));
  RunFrames(10);
  EXPECT_FALSE(beam->activeSelf());
  const float left = heart->GetHeart();
  RunFrames(5);
  EXPECT_EQ(heart->GetHeart(), left);

  // Back in range it holds the enemy again; when the enemy dies the beam is hidden.
  for (int f = 0; f < 200 && !beam->activeSelf(); ++f) {
    standBeside();
    RunFrames(1);
  }
  ASSERT_TRUE(beam->activeSelf());
  heart->AddHeart({true, true, true}, -1e9f);
  RunFrames(10);
  EXPECT_FALSE(beam->activeSelf());
}
