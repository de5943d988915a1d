// Cannons firing at enemies in a battle: burst timing in frames, held beams' damage per frame,
// slowing and burning by contact, the lightning chain's links, rockets, healing, and the target
// modes.
#include <gtest/gtest.h>

#include "cannons/attack/beam_kinds.h"
#include "cannons/attack/cannon_targeting.h"
#include "cannons/attack/gun_kinds.h"
#include "cannons/attack/lightning.h"
#include "engine/render.h"
#include "tests/cannons/attack_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::World;

class CannonAttacksTest : public AttackFixture {};

TEST_F(CannonAttacksTest, AMachineGunBurstFollowsItsFrames) {
  // Level 0: three shots 0.11 s apart per burst, a pause of 1 s (the row's attack time).
  GameObject* gun = Cannon(1, {0, -2.5f, 0});
  auto* attack = Part<Cannon_MachineGun_Attack>(gun);
  attack->timeDelayToFireOneBullet = {0.11f, 0.11f, 0.11f, 0.11f, 0.11f};
  attack->numberBulletInTurnFire = {3, 3, 3, 3, 3};
  GameObject* e = Enemy(111, {0, -4, 0});
  const float full = Heart(e);
  const auto hits = HitFrames(e, 200);
  ASSERT_GE(hits.size(), 6u);
  // The first frame chooses, the second turns onto the target and attacks: half a pause of 0.5 s
  // later (26 steps: the step count must pass it strictly) the first shot.
  const int first = hits[0];
  EXPECT_EQ(hits[1] - hits[0], 6);
  EXPECT_EQ(hits[2] - hits[1], 6);
  // One gap ends the burst, a full pause (51 steps) and one more gap come before the next shot.
  EXPECT_EQ(hits[3] - hits[2], 6 + 51 + 6);
  EXPECT_EQ(hits[4] - hits[3], 6);
  EXPECT_GT(first, 25);
  EXPECT_FLOAT_EQ(full - Heart(e), 60.f * static_cast<float>(hits.size()));
}

TEST_F(CannonAttacksTest, ALevelZeroGunShootsAirAndALevelOneGunHurtsAirOnlyByItsBeam) {
  GameObject* gun = Cannon(1, {0, -4.5f, 0});
  // The kind's own terrain is land and sea; air is chosen on the panel.
  State(gun)->SetTypeTerrain({true, true, true});
  GameObject* plane = Enemy(331, {0, -6, 0});
  Aim(gun, plane);
  const float full = Heart(plane);
  RunFrames(60);
  const float lostAtLevel0 = full - Heart(plane);
  EXPECT_GT(lostAtLevel0, 0);
  EXPECT_FLOAT_EQ(std::fmod(lostAtLevel0, 60.f), 0);  // bullets only
  Data(plane)->heart = full;
  State(gun)->SetLevelCannon(1);
  GameObject* beam = gun->Find("Turret/BeamGun");
  bool beamSeen = false;
  for (int i = 0; i < 200; ++i) {
    RunFrames(1);
    beamSeen = beamSeen || (beam && beam->activeSelf());
  }
  EXPECT_TRUE(beamSeen);
  // Beam frames deal 0.8 x 80 each; no 80-point bullet reaches the plane.
  EXPECT_FLOAT_EQ(std::fmod(full - Heart(plane), 64.f), 0);
}

TEST_F(CannonAttacksTest, HeldBeamsDealTheirDamageEveryFrame) {
  struct Case {
    int kind;
    int enemy;
    float perFrame;
  };
  // Laser on air: 0.4 x 50; multi-beam: 0.4 x 50; lightning at level 0 hits its target twice a
  // frame (the beam and the chain's first link): 2 x 20. Kinds not owned use their other row.
  for (const Case& c : {Case{3, 331, 20}, Case{9, 111, 20}, Case{6, 111, 40}}) {
    GameObject* cannon = Cannon(c.kind, {0, c.enemy == 331 ? -4.5f : -2.5f, 0});
    if (c.enemy == 331) State(cannon)->SetTypeTerrain({false, false, true});
    GameObject* e = Enemy(c.enemy, {0.3f, c.enemy == 331 ? -6.f : -4.f, 0});
    Aim(cannon, e);
    RunUntil([&] { return Heart(e) < Data(e)->heartDefault; }, 100);
    const float before = Heart(e);
    RunFrames(10);
    EXPECT_FLOAT_EQ(before - Heart(e), 10 * c.perFrame) << "kind " << c.kind;
    World::Get().Destroy(cannon);
    Data(e)->heart = 0;
    RunFrames(2);
  }
}

TEST_F(CannonAttacksTest, TheSlowBeamSlowsAtOnceAndHitsAfterItsDelay) {
  GameObject* slow = Cannon(2, {0, -3, 0});
  GameObject* e = Enemy(111, {0, -4, 0});
  Aim(slow, e);
  const int speed = Data(e)->speedMoveDefault;
  const float full = Heart(e);
  // Choosing and turning take two frames; the beam then holds 0.1 s before direct hits begin.
  RunFrames(5);
  EXPECT_FLOAT_EQ(Heart(e), full);
  RunFrames(10);
  EXPECT_LT(Heart(e), full);
  EXPECT_LT(Data(e)->speedMove, speed);
  EXPECT_TRUE(Part<Cannon_Slow_Attack>(slow)->bullet.objBullet->activeSelf());
}

TEST_F(CannonAttacksTest, TheBurnBeamSetsFireAndMakesFieldsFromLevelThree) {
  GameObject* burn = Cannon(5, {0, -3, 0}, 2);
  GameObject* e = Enemy(111, {0, -4, 0});
  Aim(burn, e);
  GameObject* field = Part<Cannon_BurnFire_Attack>(burn)->objBulletBurnSkill.Get();
  ASSERT_NE(field, nullptr);
  RunFrames(20);
  EXPECT_FALSE(field->activeSelf());
  EXPECT_FLOAT_EQ(Attacked(e)->mHeartWhenBurning, 120);  // burning by contact at level 2's damage
  State(burn)->SetLevelCannon(3);
  RunFrames(1);
  EXPECT_TRUE(field->activeSelf());
  EXPECT_NEAR(field->transform.Position().x, 0, 1e-4);
  RunSeconds(2.1f);
  Data(e)->heart = 0;  // the field goes after its 2 s, whatever happens to the target
  RunFrames(2);
  EXPECT_FALSE(field->activeSelf());
}

TEST_F(CannonAttacksTest, TheChainLinksOnePerLevelPlusOneAndBreaksOnAForeignTerrain) {
  GameObject* light = Cannon(6, {0, -2.5f, 0});
  std::vector<GameObject*> row;
  for (int i = 0; i < 6; ++i) row.push_back(Enemy(111, {0.3f * static_cast<float>(i), -4, 0}));
  Aim(light, row[0]);
  auto* chain = Part<Cannnon_Lightning_Attack>(light)->bullet.objBullet->GetComponent<Bullet_Lightning>();
  ASSERT_NE(chain, nullptr);
  auto shown = [&] {
    int n = 0;
    for (const auto& s : chain->arr_traBulletLight) n += s && s->activeSelf() ? 1 : 0;
    return n;
  };
  struct Case {
    int level;
    int links;
  };
  for (const Case& c : {Case{0, 1}, Case{2, 3}, Case{4, 5}}) {
    chain->OffAllBulletLight();
    State(light)->SetLevelCannon(c.level);
    RunFrames(3);
    EXPECT_EQ(shown(), c.links) << "level " << c.level;
  }
  // A plane among the candidates, first in query order, hides the whole chain.
  for (GameObject* e : row) Data(e)->heart = 0;
  RunFrames(2);
  GameObject* plane = Enemy(331, {0, -4.1f, 0});
  GameObject* target = Enemy(111, {0, -4, 0});
  Aim(light, target);
  (void)plane;
  RunFrames(3);
  EXPECT_LT(Heart(target), Data(target)->heartDefault);
  EXPECT_EQ(shown(), 0);
}

TEST_F(CannonAttacksTest, ARocketFliesToItsTargetAndExplodesFromLevelOne) {
  GameObject* launcher = Cannon(4, {0, -2, 0});
  GameObject* e = Enemy(111, {0, -4, 0});
  Aim(launcher, e);
  Data(e)->heart = Data(e)->heartDefault = 100000;
  auto* attack = Part<Cannon_Rocket_Attack>(launcher);
  GameObject* rack = attack->bullet.objBullet.Get();
  ASSERT_EQ(rack->transform.ChildCount(), 1);
  Bullet_Rocket* flying = nullptr;
  RunUntil(
      [&] {
        for (auto* r : World::Get().FindObjectsOfType<Bullet_Rocket>())
          if (r->gameObject->transform.Parent() == nullptr) flying = r;
        return flying != nullptr;
      },
      200);
  ASSERT_NE(flying, nullptr);
  EXPECT_EQ(rack->transform.ChildCount(), 1);  // the template stays; a copy flies
  const Vector3 start = flying->transform().Position();
  RunFrames(5);
  EXPECT_LT(engine::Vector2::Distance(flying->transform().Position(), e->transform.Position()),
            engine::Vector2::Distance(start, e->transform.Position()));
  const float before = Heart(e);
  RunUntil([&] { return !flying->gameObject->activeSelf(); }, 200);
  EXPECT_FLOAT_EQ(before - Heart(e), 300);
  EXPECT_FALSE(flying->objExplode->activeSelf());  // level 0 leaves no explosion
  State(launcher)->SetLevelCannon(1);
  bool exploded = false;
  RunUntil(
      [&] {
        for (auto* c : World::Get().FindObjectsOfType<CannonContactSource>())
          if (c->gameObject->name == "Explode") exploded = true;
        return exploded;
      },
      300);
  EXPECT_TRUE(exploded);
}

TEST_F(CannonAttacksTest, ARocketWhoseTargetDiesTakesTheNearestEnemy) {
  GameObject* launcher = Cannon(4, {0, -2, 0});
  GameObject* first = Enemy(111, {0, -4, 0});
  Aim(launcher, first);
  Bullet_Rocket* flying = nullptr;
  RunUntil(
      [&] {
        for (auto* r : World::Get().FindObjectsOfType<Bullet_Rocket>())
          if (r->gameObject->transform.Parent() == nullptr) flying = r;
        return flying != nullptr;
      },
      200);
  ASSERT_NE(flying, nullptr);
  State(launcher)->SetObjTarget(nullptr);
  GameObject* second = Enemy(111, {5, -4, 0});
  Data(second)->heart = Data(second)->heartDefault = 100000;
  Data(first)->heart = 0;
  RunFrames(2);
  EXPECT_EQ(flying->objTarget.Get(), second);
  EXPECT_TRUE(flying->isSmootRotaTarget);
  const float before = Heart(second);
  RunUntil([&] { return Heart(second) < before; }, 300);
  EXPECT_LT(Heart(second), before);
}

// A stand-in for the hero's adapter: like it, an object on the cannons' layer with an IHeart.
class HeroHeart : public engine::Component, public IHeart {
 public:
  float heart = 100;
  void AddHeart(const TypeTerrain&, float v) override { heart += v; }
  float GetHeart() override { return heart; }
};

TEST_F(CannonAttacksTest, TheHealingCannonHealsCannonsAndTheHeroInsideItsRangeEvery20Seconds) {
  GameObject* healer = Cannon(8, {0, 1, 0});
  GameObject* near = Cannon(1, {1.5f, 1, 0});
  GameObject* far = Cannon(1, {4, 1, 0});  // range 2.6 at level 0
  GameObject* hero = World::Get().CreateObject("Hero");
  hero->layer = engine::LayerMask::NameToLayer("Cannon");
  hero->transform.SetPosition({-1, 1, 0});
  hero->AddComponent<engine::BoxCollider2D>();
  auto* heroHeart = hero->AddComponent<HeroHeart>();
  for (GameObject* c : {healer, near, far}) State(c)->AddHeart(-500);
  // The first pulse comes 1 to 3 s after the healer starts (other row: 500 healed).
  const int first = RunUntil([&] { return State(near)->GetHeart() > 490; }, 200);
  EXPECT_GE(first, 49);
  EXPECT_LE(first, 151);
  EXPECT_FLOAT_EQ(State(near)->GetHeart(), 990);
  EXPECT_FLOAT_EQ(State(healer)->GetHeart(), 6000);
  EXPECT_FLOAT_EQ(State(far)->GetHeart(), 490);
  EXPECT_FLOAT_EQ(heroHeart->heart, 600);  // the hero stands on the cannons' layer: healed too
  State(near)->AddHeart(-500);
  RunSeconds(19.9f);
  EXPECT_FLOAT_EQ(State(near)->GetHeart(), 490);
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(State(near)->GetHeart(), 990);
}

// Every heal pulse shows the ring at full strength and fades it out again, the later pulses as the
// first.
TEST_F(CannonAttacksTest, TheHealRingFadesOutAfterEveryPulse) {
  GameObject* healer = Cannon(8, {0, 1, 0});
  GameObject* ring = healer->Find("HealRing");
  ASSERT_NE(ring, nullptr);
  auto* sr = ring->GetComponent<engine::SpriteRenderer>();
  ASSERT_GE(RunUntil([&] { return ring->activeSelf(); }, 200), 0);
  for (int pulse = 1; pulse <= 3; ++pulse) {
    EXPECT_GT(sr->color.a, 0.9f) << "pulse " << pulse;
    RunSeconds(2);
    EXPECT_LT(sr->color.a, 0.01f) << "pulse " << pulse;
    // The next pulse restarts the ring 20 s after this one.
    ASSERT_GE(RunUntil([&] { return sr->color.a > 0.9f; }, 50 * 19), 0) << "pulse " << pulse + 1;
  }
}

TEST_F(CannonAttacksTest, TheFourTargetModesPickAndTiesGoToTheEarlierCollider) {
  GameObject* gun = Cannon(1, {0, -2.5f, 0});
  auto* find = Part<Cannon_FindChooseTargetAttack_Base>(gun);
  GameObject* a = Enemy(111, {-1, -4, 0});
  GameObject* b = Enemy(111, {1, -4, 0});  // as near as a
  Data(a)->heart = 300;
  Data(b)->heart = 500;
  Data(b)->indexInLisMoveCurrent += 500;  // further along its lane
  struct Case {
    TypeTarget mode;
    GameObject* pick;
  };
  for (const Case& c : {Case{TypeTarget::TargetNearest, a}, Case{TypeTarget::TargetNearExitMost, b},
                        Case{TypeTarget::TargetWeak, a}, Case{TypeTarget::TargetStrong, b}}) {
    State(gun)->SetTypeTargetAttack(c.mode);
    State(gun)->SetObjTarget(nullptr);
    find->ChoseNewTarget();
    EXPECT_EQ(State(gun)->GetObjTarget(), c.pick) << static_cast<int>(c.mode);
  }
  Data(b)->heart = 300;  // equal hearts: the earlier collider
  for (TypeTarget mode : {TypeTarget::TargetWeak, TypeTarget::TargetStrong}) {
    State(gun)->SetTypeTargetAttack(mode);
    State(gun)->SetObjTarget(nullptr);
    find->ChoseNewTarget();
    EXPECT_EQ(State(gun)->GetObjTarget(), a);
  }
}

TEST_F(CannonAttacksTest, AnEnemyAtExactlyTheRangeIsKeptButNotAttacked) {
  GameObject* gun = Cannon(1, {0, -2, 0});  // range 1.86
  GameObject* e = Enemy(111, {0, -2 - 1.86f, 0});
  e->transform.localRotationZ = 90;  // heading toward the cannon
  const float full = Heart(e);
  RunFrames(100);
  EXPECT_EQ(State(gun)->GetObjTarget(), e);
  EXPECT_FLOAT_EQ(Heart(e), full);
}

}  // namespace

namespace {

TEST_F(CannonAttacksTest, ShortTemplateListsAreLoggedAndUseTheirLastEntry) {
  CaptureLog();
  // A chain asked for five links with two segments draws the two it has and says so once.
  GameObject* light = Cannon(6, {0, -2.5f, 0}, 4);
  auto* chain = Part<Cannnon_Lightning_Attack>(light)->bullet.objBullet->GetComponent<Bullet_Lightning>();
  chain->arr_traBulletLight.resize(2);
  std::vector<GameObject*> row;
  for (int i = 0; i < 5; ++i) row.push_back(Enemy(111, {0.3f * static_cast<float>(i), -4, 0}));
  Aim(light, row[0]);
  RunFrames(5);
  int shown = 0;
  for (const auto& s : chain->arr_traBulletLight) shown += s->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(LogCount("chain segments"), 1);
  // A burst list shorter than the levels: level 4 fires as many shots as its last entry says.
  World::Get().Destroy(light);
  GameObject* gun = Cannon(1, {0, -2.5f, 0}, 4);
  auto* attack = Part<Cannon_MachineGun_Attack>(gun);
  attack->numberBulletInTurnFire = {2};
  attack->timeDelayToFireOneBullet = {0.11f};
  attack->attackTypeLazeScript = nullptr;  // bullets only, to count them
  for (GameObject* e : row) Data(e)->heart = 0;
  RunFrames(2);
  GameObject* e = Enemy(111, {0, -4, 0});
  Aim(gun, e);
  Data(e)->heart = Data(e)->heartDefault = 1e9f;
  const auto hits = HitFrames(e, 120);
  ASSERT_GE(hits.size(), 3u);
  EXPECT_EQ(hits[1] - hits[0], 6);
  EXPECT_GT(hits[2] - hits[1], 6);  // two shots, then the burst ends
}

TEST_F(CannonAttacksTest, AWallStopsTheBeamAtTheWallAndFlashesIt) {
  GameObject* laser = Cannon(3, {0, -4.5f, 0});
  State(laser)->SetTypeTerrain({false, false, true});
  GameObject* plane = Enemy(331, {0, -6, 0});
  Aim(laser, plane);
  GameObject* wall = World::Get().CreateObject("Wall");
  wall->layer = engine::LayerMask::NameToLayer("WallNotGunThrough");
  wall->transform.SetPosition({0, -5.2f, 0});
  wall->AddComponent<engine::BoxCollider2D>()->size = {2, 0.2f};
  auto* sr = wall->AddComponent<engine::SpriteRenderer>();
  sr->SetEnabled(false);
  wall->AddComponent<WallNotGunOver>();
  const float full = Heart(plane);
  RunFrames(20);
  // The laser holds no wall test on air enemies: the machine gun does.
  EXPECT_LT(Heart(plane), full);
  World::Get().Destroy(laser);
  GameObject* gun = Cannon(5, {0, -4.5f, 0});  // the burn beam tests for walls on every target
  GameObject* e = Enemy(111, {0, -5.8f, 0});
  Aim(gun, e);
  Data(e)->heart = 1000;
  RunFrames(30);
  EXPECT_FLOAT_EQ(Heart(e), 1000);
  EXPECT_TRUE(sr->enabled());
  const Bullet& beam = Part<Cannon_BurnFire_Attack>(gun)->bullet;
  EXPECT_NEAR(beam.objBullet->transform.localScale.y, 0.6f, 0.05f);  // to the wall's near face
}

}  // namespace

namespace {

TEST_F(CannonAttacksTest, RingsComeFromLevelThreeAndSecondSweepsToo) {
  GameObject* light = Cannon(6, {0, -2.5f, 0}, 2);
  GameObject* e = Enemy(111, {0, -4, 0});
  Aim(light, e);
  GameObject* ring = Part<Cannnon_Lightning_Attack>(light)->objBulletLightningCircle.Get();
  bool seen = false;
  for (int i = 0; i < 200; ++i) {
    RunFrames(1);
    seen = seen || ring->activeSelf();
  }
  EXPECT_FALSE(seen);
  State(light)->SetLevelCannon(3);
  RunFrames(1);
  EXPECT_TRUE(ring->activeSelf());  // the first ring on the first frame at level 3
  World::Get().Destroy(light);
  GameObject* laser = Cannon(3, {0, -2.5f, 0});
  GameObject* other = Enemy(111, {0.8f, -4, 0});
  Aim(laser, e);
  auto* attack = Part<Cannon_Laze_Attack>(laser);
  bool second = false, first = false;
  for (int i = 0; i < 150; ++i) {
    RunFrames(1);
    first = first || attack->bullet1->gameObject->activeSelf();
    second = second || attack->bullet2->gameObject->activeSelf();
  }
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  State(laser)->SetLevelCannon(3);
  for (int i = 0; i < 150 && !second; ++i) {
    RunFrames(1);
    second = attack->bullet2->gameObject->activeSelf();
  }
  EXPECT_TRUE(second);
  (void)other;
}

}  // namespace
