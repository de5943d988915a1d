// The hero's skills through the bar's buttons and the headless loop: every skill's effect on a real
// enemy, the reload in frames through a pause and a speed change, charges, the armour's and the
// channel's flags with restarts and death, the laser volley's wait and rhythm, the light bolt's
// aiming with repeated cancels, the turret pool, and the healing ring.
#include <gtest/gtest.h>

#include "app/flow/control_click_pobup.h"
#include "battle/check_lis_enemy.h"
#include "battle/end/end_game.h"
#include "engine/world.h"
#include "heroes/hero_life.h"
#include "heroes/hero_target.h"
#include "heroes/skills/hero_skills_aimed.h"
#include "heroes/skills/hero_skills_instant.h"
#include "tests/heroes/skill_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class HeroSkillsTest : public SkillFixture {
 protected:
  template <class T>
  static T* Skill() {
    HeroCheckChoosed* c = Hero()->heroCheckChooseScript.Get();
    if (auto* s = dynamic_cast<T*>(c->heroSkill1.Get())) return s;
    return dynamic_cast<T*>(c->heroSkill2.Get());
  }
  // The hero keeps finding and facing targets but its own gun stays silent.
  static void SilenceGun() { Hero()->GetComponent<HeroRotateToTarget>()->attackSript.Reset(); }
  // Death whatever shields the hero (the armour and the channel ignore damage).
  static void Kill() { Hero()->gameObject->GetComponentInChildren<HeroDie>(true)->Die(); }
  static float Dist(const Vector3& a, const Vector3& b) { return Vector2::Distance(Vector2(a), Vector2(b)); }
};

// ---- Effects on real enemies ----

struct SkillCase {
  int hero, slot;
  const char* what;
};

TEST_F(HeroSkillsTest, EverySkillOfEveryHeroHurtsARealEnemyFromItsButton) {
  const SkillCase cases[] = {{1, 1, "rocket volley"}, {2, 1, "turret"},       {2, 2, "channel"}, {3, 1, "fireball"},
                             {3, 2, "channel"},       {4, 1, "laser volley"}, {4, 2, "ring"},    {5, 1, "blades"},
                             {5, 2, "light bolt"},    {6, 2, "healing ring"}};
  for (const SkillCase& c : cases) {
    StartWithHero(c.hero);
    SilenceGun();
    GameObject* enemy = MeetEnemy();
    ASSERT_NE(enemy, nullptr) << c.what;
    IHeart* heart = enemy->GetComponent<IHeart>();
    const float full = heart->GetHeart();
    // The hero waits beside the enemy's road, just ahead of it.
    auto beside = [&] { return enemy->transform.Position() + Vector3(0.6f, 0.6f, 0); };
    Hero()->transform().SetPosition(beside());
    RunFrames(2);
    GameObject* button = SkillButton(c.slot);
    ASSERT_NE(button, nullptr) << c.what;
    const bool aimed = button->name.find("Drag") != std::string::npos;
    if (!aimed) {
      Tap(button);
    } else if (c.hero == 5 && c.slot == 2) {
      DragButtonTo(button, enemy->transform.Position());
    } else {
      DragButtonTo(button, enemy->transform.Position() + Vector3(0.3f, 0, 0));
      if (c.hero == 3) TapMap(enemy->transform.Position());  // the release armed it; a tap drops
    }
    bool hurt = false;
    for (int f = 0; f < 400 && !hurt; ++f) {
      if (c.slot == 2 || c.hero == 4) Hero()->transform().SetPosition(beside());
      RunFrames(1);
      hurt = !enemy->ActiveInHierarchy() || heart->GetHeart() < full;
    }
    EXPECT_TRUE(hurt) << c.what;
  }
}

// ---- Reload ----

TEST_F(HeroSkillsTest, AReloadTakesOneFramePerStepAndStopsWhilePaused) {
  StartWithHero(1);
  ASSERT_TRUE(Ready(1));
  SkillDummy* dummy = DummyAt(HeroPos() + Vector3(4, 0.5f, 0));
  DragButtonTo(SkillButton(1), dummy->transform().Position());
  // Twelve rockets land around the point; every impact moves the one blast there.
  RunUntil([&] { return dummy->Lost() > 0; }, 200);
  EXPECT_FALSE(Ready(1));
  EXPECT_FALSE(Bar(1)->boxBtn->enabled());
  EXPECT_TRUE(Bar(1)->gameObject->activeSelf());
  RunFrames(400);
  const std::string before = Percent(1);
  engine::Time::timeScale = 0;
  RunFrames(100);
  EXPECT_EQ(Percent(1), before);
  // At twice the speed a 0.01 s step still waits one frame: the frame count does not change.
  engine::Time::timeScale = 2;
  const int rest = RunUntil([] { return Ready(1); }, 5000);
  ASSERT_GT(rest, 0);
  // 40 s of reload: 99 % in steps of 0.01 / 40, one a frame.
  const int steps = 3960;
  EXPECT_NEAR(rest + 400 + 200, steps, 220);
  EXPECT_EQ(Percent(1), "");
}

TEST_F(HeroSkillsTest, DeathStopsTheReloadsAndTheRebirthOpensBothSkills) {
  StartWithHero(1);
  DragButtonTo(SkillButton(1), HeroPos() + Vector3(4, 0, 0));
  Tap(SkillButton(2));
  RunFrames(5);
  ASSERT_FALSE(Ready(1));
  Kill();
  RunFrames(2);
  for (int slot : {1, 2}) {
    EXPECT_TRUE(Bar(slot)->gameObject->activeSelf());
    EXPECT_EQ(Bar(slot)->transform().localScale.x, 1.f);
    EXPECT_FALSE(Bar(slot)->boxBtn->enabled());
  }
  // The armour ended with the death: the dead hero keeps no flag of it.
  EXPECT_FALSE(Hero()->isNotMinusHeart);
  EXPECT_EQ(Hero()->xDamage, 1.f);
  EXPECT_FALSE(Hero()->isSpeedAttackFast);
  GameObject* root = Hero()->gameObject;
  RunSeconds(1.2f);  // hidden 1.1 s after the death
  ASSERT_FALSE(root->activeSelf());
  bool openedWhileDead = false;
  for (int f = 0; f < 1500 && !root->activeSelf(); ++f) {
    RunFrames(1);
    openedWhileDead = openedWhileDead || (!root->activeSelf() && (Ready(1) || Ready(2)));
  }
  EXPECT_FALSE(openedWhileDead);
  ASSERT_TRUE(root->activeSelf());
  EXPECT_TRUE(Ready(1));
  EXPECT_TRUE(Ready(2));
  // A tap on a skill while the hero is dead does nothing.
  Hero()->AddHeart({}, -99999);
  RunSeconds(1.3f);
  Tap(SkillButton(2));
  EXPECT_FALSE(Hero()->isNotMinusHeart);
}

TEST_F(HeroSkillsTest, OnMapOneTheSkillHintMakesSkillTwoReadyAgainRightAfterItsAction) {
  StartWithHero(1);
  GameObject* hint = Find("TutorialSkill");
  ASSERT_FALSE(hint->activeSelf());
  // The hint stays only while the hero has something to fight.
  DummyAt(HeroPos() + Vector3(1, 0, 0));
  RunFrames(5);
  BtnHeroControl::TutorialSkillHero(true);
  RunFrames(2);
  ASSERT_TRUE(hint->activeSelf());
  Tap(SkillButton(2));
  EXPECT_FALSE(hint->activeSelf());
  // The armour's 10 s of action, then ready at once instead of 45 s of reload.
  const int frames = RunUntil([] { return Ready(2); }, 1000);
  EXPECT_NEAR(frames, 500, 5);
}

// ---- Charges ----

TEST_F(HeroSkillsTest, FireballChargesAreCappedArmedByTheReleaseAndSpentByTaps) {
  StartWithHero(3);
  BtnHeroControl* group = Group();
  EXPECT_EQ(group->numberMaxSkill1, 5);
  EXPECT_EQ(group->GetIndexAttackSkill(TypeSkillHero::skill1), 1);
  EXPECT_EQ(group->texNumberSkill1->GetTex(), "1");
  // A rebirth's opening of a full skill adds nothing above the maximum.
  for (int i = 0; i < 8; ++i) BtnHeroControl::OpenSkill1();
  EXPECT_EQ(group->GetIndexAttackSkill(TypeSkillHero::skill1), 5);
  group->AddIndexAttackSkill(TypeSkillHero::skill1, -2);
  ASSERT_EQ(group->GetIndexAttackSkill(TypeSkillHero::skill1), 3);

  auto* fire = Skill<HeroSkillDropExplose>();
  SkillDummy* dummy = DummyAt(HeroPos() + Vector3(3, 1, 0));
  DragButtonTo(SkillButton(1), dummy->transform().Position());
  EXPECT_TRUE(fire->isAttacking());
  EXPECT_EQ(group->GetIndexAttackSkill(TypeSkillHero::skill1), 3);  // the arming release drops nothing
  for (int i = 0; i < 3; ++i) {
    TapMap(HeroPos() + Vector3(3.f + 0.3f * static_cast<float>(i), 1, 0));
    RunFrames(60);
  }
  EXPECT_EQ(group->GetIndexAttackSkill(TypeSkillHero::skill1), 0);
  EXPECT_FALSE(fire->isAttacking());
  EXPECT_FALSE(Bar(1)->boxBtn->enabled());
  EXPECT_EQ(group->texNumberSkill1->GetTex(), "");
  EXPECT_TRUE(Find("FireBlast3") != nullptr);
  // The reload brings one charge back, the button with it.
  RunUntil([&] { return group->GetIndexAttackSkill(TypeSkillHero::skill1) == 1; }, 4000);
  EXPECT_TRUE(Bar(1)->boxBtn->enabled());
  // Armed again, a press on a bar button disarms without spending.
  DragButtonTo(SkillButton(1), HeroPos() + Vector3(3, 1, 0));
  ASSERT_TRUE(fire->isAttacking());
  Tap(Find("BtnLisItem"));
  EXPECT_FALSE(fire->isAttacking());
  EXPECT_EQ(group->GetIndexAttackSkill(TypeSkillHero::skill1), 1);
}

// ---- Instant skills ----

TEST_F(HeroSkillsTest, ArmourGuardsMultipliesAndSpeedsUpAndANewOneReplacesTheRunningOne) {
  StartWithHero(1);
  Tap(SkillButton(2));
  EXPECT_TRUE(Hero()->isNotMinusHeart);
  EXPECT_EQ(Hero()->xDamage, 10.f);  // 7 × 1.5 = 10.5, to the even 10
  EXPECT_TRUE(Hero()->isSpeedAttackFast);
  const float h = Data()->GetHeart();
  Hero()->AddHeart({}, -500);
  EXPECT_EQ(Data()->GetHeart(), h);
  RunFrames(250);
  // The bar narrows to the armour's progress (10 s).
  EXPECT_NEAR(Bar(2)->transform().localScale.x, 0.5f, 0.03f);
  // Paused, the armour and its bar hold; at twice the speed the rest goes twice as fast.
  const float half = Hero()->timeSkillAttack;
  engine::Time::timeScale = 0;
  RunFrames(60);
  EXPECT_EQ(Hero()->timeSkillAttack, half);
  EXPECT_TRUE(Hero()->isNotMinusHeart);
  engine::Time::timeScale = 2;
  RunFrames(50);
  EXPECT_NEAR(Hero()->timeSkillAttack, half + 0.2f, 0.01f);
  engine::Time::timeScale = 1;
  Hero()->AttackSkill2(HeroPos());  // a second armour: its time starts again
  RunFrames(400);
  EXPECT_TRUE(Hero()->isNotMinusHeart);
  RunUntil([] { return !Hero()->isNotMinusHeart; }, 300);
  EXPECT_EQ(Hero()->xDamage, 1.f);
  EXPECT_FALSE(Hero()->isSpeedAttackFast);
  // Now the reload phase, from 1 %.
  RunFrames(3);
  EXPECT_EQ(Bar(2)->transform().localScale.x, 1.f);
  EXPECT_EQ(Percent(2).back(), '%');
}

TEST_F(HeroSkillsTest, ChannelHidesTheHeroDoublesItsWalkRestartsAndEndsAtDeath) {
  StartWithHero(2);
  Tap(SkillButton(2));
  EXPECT_FALSE(Hero()->isCanAttacked);
  EXPECT_TRUE(Data()->isX2Speed);
  RunFrames(250);
  Hero()->AttackSkill2(HeroPos());  // restarts from 0: no end in between
  RunFrames(400);
  EXPECT_FALSE(Hero()->isCanAttacked);
  RunUntil([] { return Hero()->isCanAttacked; }, 200);
  EXPECT_FALSE(Data()->isX2Speed);
  Hero()->AttackSkill2(HeroPos());
  RunFrames(10);
  Kill();
  RunFrames(2);
  EXPECT_TRUE(Hero()->isCanAttacked);
  EXPECT_FALSE(Data()->isX2Speed);
  EXPECT_FALSE(Find("BeamSkill")->activeSelf());
}

TEST_F(HeroSkillsTest, LaserVolleyWaitsForATargetThenFiresItsBoltsInFrames) {
  StartWithHero(4);
  SilenceGun();
  // Nothing to find yet: the search reaches no one.
  auto* find = Hero()->GetComponent<HeroFindTarget>();
  const float range = find->rangerToFindTarget;
  find->rangerToFindTarget = 0.001f;
  RunFrames(2);
  Data()->objTargetToAttack.Reset();
  Hero()->GetComponent<HeroRotateToTarget>()->objToAttack.Reset();
  Tap(SkillButton(1));
  RunFrames(50);
  EXPECT_FLOAT_EQ(Hero()->timeSkillAttack, 0.99f);
  EXPECT_TRUE(Find("SkillWait")->activeSelf());
  auto* volley = Skill<HeroSkilllLazeGun>();
  std::vector<long> fired(4, -1);
  DummyAt(HeroPos() + Vector3(1.2f, 0, 0));
  find->rangerToFindTarget = range;
  for (int f = 0; f < 120; ++f) {
    RunFrames(1);
    for (size_t i = 0; i < 4; ++i)
      if (fired[i] < 0 && volley->arrBulletLaze[i]->gameObject->activeSelf()) fired[i] = engine::Time::frameCount;
  }
  ASSERT_GE(fired[0], 0);
  // 0.3 s apart at speed 1: 15 frames.
  EXPECT_EQ(fired[1] - fired[0], 15);
  EXPECT_EQ(fired[2] - fired[0], 30);
  EXPECT_EQ(fired[3] - fired[0], 45);
  EXPECT_EQ(Hero()->timeSkillAttack, 0.f);
  EXPECT_FALSE(Find("SkillWait")->activeSelf());

  // A volley waiting at the hero's death ends there.
  ASSERT_GT(RunUntil([] { return Ready(1); }, 7000), 0);  // 60 s of reload
  find->rangerToFindTarget = 0.001f;
  RunFrames(2);
  Data()->objTargetToAttack.Reset();
  Hero()->GetComponent<HeroRotateToTarget>()->objToAttack.Reset();
  Tap(SkillButton(1));
  RunFrames(5);
  ASSERT_FLOAT_EQ(Hero()->timeSkillAttack, 0.99f);
  Kill();
  RunFrames(2);
  EXPECT_EQ(Hero()->timeSkillAttack, 0.f);
  EXPECT_FALSE(Find("SkillWait")->activeSelf());
}

TEST_F(HeroSkillsTest, HealingRingRepairsEveryCannonWithinTenTimesItsScale) {
  StartWithHero(6);
  SkillDummy* near = DummyAt(HeroPos() + Vector3(6, 0, 0), "Cannon");
  SkillDummy* far = DummyAt(HeroPos() + Vector3(40, 0, 0), "Cannon");
  Tap(SkillButton(2));
  EXPECT_TRUE(Find("ParticleSkill")->activeSelf());
  RunFrames(112);  // 2.2 s of particles first
  EXPECT_FALSE(Find("ParticleSkill")->activeSelf());
  GameObject* ring = Find("RingSkill");
  EXPECT_TRUE(ring->activeSelf());
  ASSERT_FALSE(near->hits.empty());
  EXPECT_EQ(near->hits.back(), 99999.f);
  EXPECT_TRUE(far->hits.empty());
  RunFrames(20);
  EXPECT_GT(ring->transform.localScale.x, 0.5f);
  RunUntil([&] { return !ring->activeSelf(); }, 200);
  EXPECT_GE(ring->transform.localScale.x, 3.f);
}

// ---- Aimed skills ----

TEST_F(HeroSkillsTest, LightBoltAimsWhileDraggedAndRepeatedCancelsGiveTheHeroBackOnce) {
  StartWithHero(5);
  GameObject* button = SkillButton(2);
  ASSERT_EQ(button->name, "BtnSkill2Drag");
  auto* light = Skill<HeroSkillLight>();
  const Vector3 finger = HeroPos() + Vector3(0, 3, 0);
  engine::Input::QueuePointerDown(ScreenOf(button));
  RunFrames(1);
  engine::Input::QueuePointerMove(ScreenOfWorld(finger));
  RunFrames(3);
  EXPECT_FALSE(Data()->isAction);
  EXPECT_FALSE(Hero()->isCanAttacked);
  EXPECT_NEAR(light->traHero->transform.RotationZ(), 0, 2);  // facing up, toward the finger
  // Cancels come every frame while a popup blocks a drag: only the first one acts.
  int idle = 0;
  for (int i = 0; i < 5; ++i) {
    ChooseObjOnToPlayPutMap::deleWhenCancel.Invoke();
    idle += Data()->isAction ? 1 : 0;
    Data()->isAction = false;  // as if still held out of action by something else
  }
  EXPECT_EQ(idle, 1);
  Data()->isAction = true;
  engine::Input::QueuePointerUp(ScreenOfWorld(finger));
  RunFrames(1);
  // The aim again, then the release fires the bolt along the facing.
  engine::Input::QueuePointerDown(ScreenOf(button));
  RunFrames(1);
  engine::Input::QueuePointerMove(ScreenOfWorld(finger));
  RunFrames(4);
  engine::Input::QueuePointerUp(ScreenOfWorld(finger));
  RunFrames(12);
  GameObject* bolt = Find("LightBolt5");
  EXPECT_TRUE(bolt->activeSelf());
  EXPECT_GT(bolt->transform.Position().y, HeroPos().y + 0.5f);
  EXPECT_TRUE(Data()->isAction);
  EXPECT_TRUE(Hero()->isCanAttacked);
}

TEST_F(HeroSkillsTest, APopupOverAHeldLightBoltDragCancelsEveryFrameAndTheHeroComesBackOnce) {
  StartWithHero(5, 2);
  GameObject* button = SkillButton(2);
  auto* light = Skill<HeroSkillLight>();
  int cancels = 0;
  ChooseObjOnToPlayPutMap::deleWhenCancel.Add(nullptr, [&] { ++cancels; });
  engine::Input::QueuePointerDown(ScreenOf(button));
  RunFrames(1);
  engine::Input::QueuePointerMove(ScreenOfWorld(HeroPos() + Vector3(2, 2, 0)));
  RunFrames(3);
  ASSERT_TRUE(light->IsAiming());
  ASSERT_FALSE(Data()->isAction);
  // On map 2 and later an open popup stops the drag and cancels it every frame.
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardBuyItemOnPlay);
  RunFrames(10);
  EXPECT_GE(cancels, 10);
  EXPECT_FALSE(light->IsAiming());
  EXPECT_TRUE(Data()->isAction);
  EXPECT_TRUE(Hero()->isCanAttacked);
  // The hero fights on meanwhile: nothing of the repeats takes it out again or fires a bolt.
  EXPECT_FALSE(Find("LightBolt5")->activeSelf());
  // The finger never left the map, so the selection stays: with the popup gone the drag goes on
  // and its release fires.
  ControlClickPobup::OffPobupTop(TypePobup::BoardBuyItemOnPlay);
  RunFrames(1);
  EXPECT_TRUE(light->IsAiming());
  engine::Input::QueuePointerUp(ScreenOfWorld(HeroPos() + Vector3(2, 2, 0)));
  RunFrames(20);
  EXPECT_TRUE(Find("LightBolt5")->activeSelf());
  EXPECT_TRUE(Data()->isAction);
}

TEST_F(HeroSkillsTest, LightBoltDragEndedByDeathOrAResetGivesTheHeroBack) {
  StartWithHero(5);
  GameObject* button = SkillButton(2);
  engine::Input::QueuePointerDown(ScreenOf(button));
  RunFrames(1);
  engine::Input::QueuePointerMove(ScreenOfWorld(HeroPos() + Vector3(2, 2, 0)));
  RunFrames(3);
  ASSERT_FALSE(Data()->isAction);
  Kill();
  RunFrames(1);
  EXPECT_TRUE(Hero()->isCanAttacked);
  EXPECT_TRUE(Data()->isAction);
  engine::Input::QueuePointerUp(ScreenOfWorld(HeroPos() + Vector3(2, 2, 0)));
  RunFrames(2);
  // A selection reset without a cancel event.
  RunSeconds(1.2f);
  RunUntil([] { return Hero()->gameObject->activeSelf(); }, 1500);
  RunFrames(5);
  engine::Input::QueuePointerDown(ScreenOf(button));
  RunFrames(1);
  engine::Input::QueuePointerMove(ScreenOfWorld(HeroPos() + Vector3(2, 2, 0)));
  RunFrames(3);
  ASSERT_FALSE(Data()->isAction);
  ChooseObjOnToPlayPutMap::instan->ResetClick();
  RunFrames(1);
  EXPECT_TRUE(Data()->isAction);
  EXPECT_TRUE(Hero()->isCanAttacked);
}

TEST_F(HeroSkillsTest, TurretsAreReusedOnceDestroyedAndLeaveTheMapAtTheBattleEnd) {
  StartWithHero(2);
  auto* drop = Skill<HeroSkillDropRobot>();
  SkillDummy* dummy = DummyAt(HeroPos() + Vector3(3.5f, 0.6f, 0));
  DragButtonTo(SkillButton(1), HeroPos() + Vector3(3, 0, 0));
  RunUntil([&] { return drop->CountRobotsStanding() == 1; }, 200);
  ASSERT_EQ(drop->lisRobot.size(), 1u);
  GameObject* turret = drop->lisRobot[0].Get();
  EXPECT_LT(Dist(turret->transform.Position(), HeroPos() + Vector3(3, 0, 0)), 0.05f);
  // It fights with skill 1's damage.
  RunUntil([&] { return !dummy->hits.empty(); }, 300);
  ASSERT_FALSE(dummy->hits.empty());
  EXPECT_EQ(dummy->hits[0], -Data()->GetDamageSkill1());
  // A tap on it shows its range; a press elsewhere hides it.
  GameObject* ring = turret->Find("Ranger");
  ASSERT_FALSE(ring->activeSelf());
  TapMap(turret->transform.Position());
  EXPECT_TRUE(ring->activeSelf());
  EXPECT_NEAR(ring->transform.localScale.x, 2 * Data()->GetRangerSkill(TypeSkillHero::skill1), 1e-4);
  TapMap(turret->transform.Position() + Vector3(2, 2, 0));
  EXPECT_FALSE(ring->activeSelf());
  // Destroyed, then put down again: the same object.
  turret->GetComponent<SkillRobotAttacked>()->AddHeart({}, -99999);
  EXPECT_FALSE(turret->activeSelf());
  Hero()->AttackSkill1(HeroPos() + Vector3(-2, 0, 0));
  RunUntil([&] { return drop->CountRobotsStanding() == 1; }, 200);
  EXPECT_EQ(drop->lisRobot.size(), 1u);
  EXPECT_EQ(turret->GetComponent<SkillRobotAttacked>()->GetHeart(), 1500.f);
  Hero()->AttackSkill1(HeroPos() + Vector3(-2, 1, 0));
  RunUntil([&] { return drop->CountRobotsStanding() == 2; }, 200);
  EXPECT_EQ(drop->lisRobot.size(), 2u);
  EndGame::isEndGame = true;
  RunFrames(2);
  EXPECT_EQ(drop->CountRobotsStanding(), 0);
}

TEST_F(HeroSkillsTest, BladesFlyToTheEnemiesNearThePoint) {
  StartWithHero(5);
  SilenceGun();
  const Vector3 q = HeroPos() + Vector3(4, 0, 0);
  SkillDummy* a = DummyAt(q + Vector3(0.5f, 0.5f, 0));
  SkillDummy* b = DummyAt(q + Vector3(-0.6f, 0, 0));
  DragButtonTo(SkillButton(1), q);
  RunFrames(200);
  EXPECT_EQ(a->hits.size() + b->hits.size() >= 3, true);
  for (float v : a->hits) EXPECT_EQ(v, -Data()->GetDamageSkill1());
  for (float v : b->hits) EXPECT_EQ(v, -Data()->GetDamageSkill1());
}

TEST_F(HeroSkillsTest, RocketVolleyLandsWithinItsScatterOfThePoint) {
  StartWithHero(1);
  auto* volley = Skill<HeroSkillManyRocket>();
  std::vector<Vector3> impacts;
  const Vector3 q = HeroPos() + Vector3(4, 1, 0);
  volley->attackRocketScript->AttackRocket(
      q, 12, [&](Vector3 p) { impacts.push_back(p); }, TypePosTarget::randomAroundPT, true);
  RunFrames(150);
  ASSERT_EQ(impacts.size(), 12u);
  for (const Vector3& p : impacts) {
    EXPECT_LE(std::fabs(p.x - q.x), 0.41f);
    EXPECT_LE(std::fabs(p.y - q.y), 0.41f);
  }
}

}  // namespace
