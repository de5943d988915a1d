// The shared beam and burst components that cannons, the hero and enemy guns compose.
#include <gtest/gtest.h>

#include "cannons/attack/attack_frames.h"
#include "heroes/sub_hero.h"
#include "tests/cannons/attack_fixture.h"

namespace {

using engine::GameObject;
using engine::World;

class AttackComponentsTest : public AttackFixture {
 protected:
  // Shots of a burst component called every frame for `frames` frames.
  std::vector<int> ShotFrames(AttackMachineGunParent& gun, int frames) {
    std::vector<int> shots;
    int frame = 0;
    gun.WhenAttack = [&] { shots.push_back(frame); };
    for (frame = 0; frame < frames; ++frame) {
      gun.Attack();
      RunFrames(1);
    }
    return shots;
  }
};

TEST_F(AttackComponentsTest, ABurstFiresOneShotMoreThanItHasGapsThenPauses) {
  auto* gun = World::Get().CreateObject("Gun")->AddComponent<AttackMachineGunParent>();
  gun->SetUp(1.01f, nullptr, nullptr, {0.11f, 0.11f, 0.11f});
  const auto shots = ShotFrames(*gun, 120);
  // Four shots a gap apart (0.11 s: six frames), a pause of 1.01 s (51 frames), four more.
  ASSERT_EQ(shots.size(), 8u);
  EXPECT_EQ(shots[0], 0);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(shots[i] - shots[i - 1], 6) << i;
  EXPECT_EQ(shots[4] - shots[3], 51);
}

TEST_F(AttackComponentsTest, TheHeroArmourHurriesEveryUserAndStopFiresAtOnce) {
  // The battle's hero (a stand-in when the battle has none).
  if (!Sub_Hero::instan) World::Get().CreateObject("Hero")->AddComponent<Sub_Hero>();
  Sub_Hero* hero = Sub_Hero::instan.Get();
  ASSERT_NE(hero, nullptr);
  hero->isSpeedAttackFast = true;
  auto* gun = World::Get().CreateObject("Gun")->AddComponent<AttackMachineGunParent>();
  int waits = 0, reloads = 0;
  gun->SetUp(
      1.5f, nullptr, [&] { ++waits; }, [&] { ++reloads; }, {0.15f});
  auto shots = ShotFrames(*gun, 30);
  // A gap of 0.025 s (two frames) and a pause of 0.25 s (13 frames): two shots, pause, two more.
  ASSERT_GE(shots.size(), 4u);
  EXPECT_EQ(shots[1] - shots[0], 2);
  EXPECT_EQ(shots[2] - shots[1], 13);
  EXPECT_GT(reloads, 0);
  EXPECT_GT(waits, reloads);
  hero->isSpeedAttackFast = false;
  gun->StopAttack();
  shots = ShotFrames(*gun, 1);
  EXPECT_EQ(shots.size(), 1u);
}

TEST_F(AttackComponentsTest, ABeamStretchesToALiveTargetAndHidesWhenItDies) {
  GameObject* enemy = Enemy(111, {3, 0, 0});
  GameObject* origin = World::Get().CreateObject("Origin");
  GameObject* beam = World::Get().CreateObject("Beam", origin, false);
  auto* laze = origin->AddComponent<AttackLazeParent>();
  int hits = 0;
  laze->SetUp({beam, 0.5f}, [&] { ++hits; });
  laze->Attack(enemy);
  EXPECT_TRUE(beam->activeSelf());
  EXPECT_FLOAT_EQ(beam->transform.localScale.y, 3 / 0.5f);
  EXPECT_EQ(hits, 1);
  Data(enemy)->heart = 0;
  laze->Attack(enemy);
  EXPECT_FALSE(beam->activeSelf());
  EXPECT_EQ(hits, 1);
}

}  // namespace
