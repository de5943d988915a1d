// The rocket volley launcher and the hero's rocket gun and laser gun in a battle: one rocket a
// frame, round-robin reuse that still delivers every impact, the launch-list forms, arrival actions
// cleared at every flight, the shared blast restarting its hiding, and the heroes' own guns firing.
#include "heroes/hero_rocket.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics.h"
#include "tests/battle/battle_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::World;

class HeroRocketTest : public BattleFixture {
 protected:
  AttackTypeRocketHero* Launcher(int pool, std::vector<RocketMove*>* rockets = nullptr) {
    GameObject* o = World::Get().CreateObject("Launcher");
    o->transform.localPosition = {1, 2, 0};
    auto* l = o->AddComponent<AttackTypeRocketHero>();
    for (int i = 0; i < pool; ++i) {
      GameObject* r = World::Get().CreateObject("Rocket" + std::to_string(i), nullptr, false);
      auto* m = r->AddComponent<RocketMove>();
      m->speedMove = 50;
      l->arrRockMoveScript.emplace_back(m);
      if (rockets) rockets->push_back(m);
    }
    return l;
  }
};

TEST_F(HeroRocketTest, SevenRocketsFromAPoolOfFiveReuseTheFirstTwoAndLoseNoImpact) {
  StartBattle(1);
  std::vector<RocketMove*> rockets;
  AttackTypeRocketHero* l = Launcher(5, &rockets);
  std::vector<Vector3> impacts;
  l->AttackRocket(
      {4, 2, 0}, 7, [&](Vector3 p) { impacts.push_back(p); }, TypePosTarget::exactly, false);
  // One rocket a frame, the first at the call: five fly after four frames, then 0 and 1 are
  // taken again on the next two.
  RunFrames(4);
  EXPECT_TRUE(rockets[4]->IsFlying());
  EXPECT_TRUE(impacts.empty());
  RunFrames(1);
  EXPECT_EQ(impacts.size(), 1u);  // rocket 0 cut short: its impact comes at once
  RunFrames(1);
  EXPECT_EQ(impacts.size(), 2u);
  EXPECT_EQ(l->indexRocket, 2);
  RunUntil([&] { return impacts.size() == 7; }, 500);
  EXPECT_EQ(impacts.size(), 7u);
  for (const Vector3& p : impacts) EXPECT_EQ(p, Vector3(4, 2, 0));
  // Without launch lists every rocket starts at the launcher.
  EXPECT_TRUE(l->arrPosRocketAppear.empty());
}

TEST_F(HeroRocketTest, LaunchObjectsOnceSetAreKeptAndArrivalActionsDoNotPileUp) {
  StartBattle(1);
  std::vector<RocketMove*> rockets;
  AttackTypeRocketHero* l = Launcher(1, &rockets);
  GameObject* from = World::Get().CreateObject("From");
  from->transform.localPosition = {-3, -1, 0};
  int a = 0, b = 0;
  l->AttackRocket(
      {0, 0, 0}, 1, [&](Vector3) { ++a; }, TypePosTarget::exactly, false, std::vector<engine::Ref<GameObject>>{from});
  RunFrames(1);
  RunUntil([&] { return a == 1; }, 500);
  // The other form: the launch objects stay, the earlier arrival action is gone.
  rockets[0]->MoveToPosTarget1({2, 0, 0}, [&](Vector3, RocketMove*) { ++b; });
  RunUntil([&] { return b == 1; }, 500);
  EXPECT_EQ(a, 1);
  l->AttackRocket(
      {0, 1, 0}, 1, [&](Vector3) { ++a; }, TypePosTarget::exactly, false, std::vector<Vector3>{});
  EXPECT_EQ(l->arrTraPosRocketAppear.size(), 1u);
  RunUntil([&] { return a == 2; }, 500);
  EXPECT_EQ(b, 1);
}

TEST_F(HeroRocketTest, EachImpactRestartsTheBlastsHiding) {
  StartBattle(1);
  GameObject* o = World::Get().CreateObject("Gun");
  auto* gun = o->AddComponent<HeroAttackRoket>();
  gun->arrTimeOneBullet = {1.0f};  // the blast lasts 0.1 s
  GameObject* blast = World::Get().CreateObject("Blast", nullptr, false);
  gun->objMinusHeartEnemy = blast;
  RunFrames(1);
  gun->WhenRocketMoveFinish({1, 1, 0});
  EXPECT_TRUE(blast->activeSelf());
  RunSeconds(0.06f);
  gun->WhenRocketMoveFinish({2, 1, 0});
  RunSeconds(0.06f);  // past the first impact's 0.1 s
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_EQ(blast->transform.Position(), Vector3(2, 1, 0));
  RunSeconds(0.06f);
  EXPECT_FALSE(blast->activeSelf());
}

}  // namespace
