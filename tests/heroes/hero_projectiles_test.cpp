// The hero's projectiles and summoned objects on their own: the laser bolt's angle and short
// strike, the robot's capped health and hidden bar, and the blade that skips the dead.
#include "heroes/hero_projectiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics.h"
#include "tests/battle/battle_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::World;

// A bare health store: it neither clamps nor switches its object off, so health can go far below
// zero while the object stays active and can still be found.
class Target : public engine::Component, public IHeart {
 public:
  float heart = 100;
  void AddHeart(const TypeTerrain&, float v) override { heart += v; }
  float GetHeart() override { return heart; }
};

class HeroProjectilesTest : public BattleFixture {
 protected:
  static GameObject* At(const std::string& name, const Vector3& p) {
    GameObject* o = World::Get().CreateObject(name);
    o->transform.localPosition = p;
    return o;
  }
  // Gives each test a fresh bolt whose moving head is a child object with its own small collider,
  // so the root and the head can be checked separately.
  static BulletLaze* Bolt() {
    GameObject* root = World::Get().CreateObject("Bolt");
    GameObject* head = World::Get().CreateObject("Head", root);
    head->AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
    auto* b = root->AddComponent<BulletLaze>();
    b->traPosScale = head;
    b->speedScale = 0.3f;
    b->speedMove = 0.3f;
    b->direcMove = {1, 0, 0};
    return b;
  }
};

TEST_F(HeroProjectilesTest, BoltAngleAndAShortTargetStruckFromTheSecondFrame) {
  StartBattle(1);
  BulletLaze* b = Bolt();
  b->StartMoveBullet(At("Muzzle", {0, 0, 0}), {-2, 0, 0}, nullptr, nullptr);
  // The sign matters here: -180 and 180 face the same way, but this comparison tells them apart.
  EXPECT_FLOAT_EQ(b->angle, -180.f);  // level and to the left
  // The same bolt is started again without finishing its first flight, so the angle must be worked
  // out anew: equal x and y give 45.
  b->StartMoveBullet(At("Muzzle2", {0, 0, 0}), {1, 1, 0}, nullptr, nullptr);
  EXPECT_NEAR(b->angle, 45.f, 1e-3);

  BulletLaze* s = Bolt();
  // Cleared by hand so that the check one frame later proves the flight itself sets it.
  s->isOk = false;
  int hits = 0, finished = 0;
  s->StartMoveBullet(
      At("Muzzle3", {0, 0, 0}), {0.2f, 0, 0}, [&] { ++hits; }, [&] { ++finished; });
  EXPECT_EQ(s->traPosScale->transform.Position(), Vector3(0.2f, 0, 0));  // on the target at once
  RunFrames(1);
  EXPECT_TRUE(s->isOk);
  EXPECT_EQ(hits, 0);
  RunFrames(1);
  EXPECT_EQ(hits, 1);  // strikes from its second frame
  RunUntil([&] { return finished == 1; }, 50);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(s->gameObject->activeSelf());
}

TEST_F(HeroProjectilesTest, RobotHealthIsCappedAndItsBarHiddenAtFull) {
  StartBattle(1);
  // Created inactive so that its health and bar are in place before it is switched on.
  GameObject* robot = World::Get().CreateObject("Robot", nullptr, false);
  GameObject* frame = World::Get().CreateObject("Frame", robot);
  GameObject* bar = World::Get().CreateObject("Bar", frame);
  bar->transform.localScale = {0.8f, 1, 1};
  auto* r = robot->AddComponent<SkillRobotAttacked>();
  r->heartThis = 100;
  r->traHearPicture = bar;
  robot->SetActive(true);
  // 100 - 0.4 leaves 99.6, a loss too small to bring the bar out.
  r->AddHeart({}, -0.4f);
  EXPECT_FALSE(bar->activeSelf());
  r->AddHeart({}, -30);
  EXPECT_TRUE(bar->activeSelf());
  // 99.6 - 30 = 69.6, and the bar shrinks from its own starting width, not from 1: 0.8 × 0.696 =
  // 0.5568.
  EXPECT_NEAR(bar->transform.localScale.x, 0.8f * 69.6f / 100, 1e-4);
  r->AddHeart({}, 99999);  // a ring heal: capped at full
  EXPECT_EQ(r->GetHeart(), 100.f);
  EXPECT_FLOAT_EQ(bar->transform.localScale.x, 0.8f);
  EXPECT_FALSE(bar->activeSelf());
  r->AddHeart({}, -99);  // 1 left counts as destroyed
  EXPECT_EQ(r->GetHeart(), 0.f);
  EXPECT_FALSE(robot->activeSelf());
}

TEST_F(HeroProjectilesTest, BladeCutsTheLivingInQueryOrderAndSkipsTheDead) {
  StartBattle(1);
  auto enemy = [&](const std::string& name, const Vector3& p) {
    GameObject* o = At(name, p);
    o->layer = engine::LayerMask::NameToLayer("Enemy");
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
    return o->AddComponent<Target>();
  };
  // All three stand 0.5 from the blade, so distance cannot decide the order; the expected one
  // follows their creation.
  Target* a = enemy("A", {5.5f, 0, 0});
  Target* b = enemy("B", {5, 0.5f, 0});
  Target* c = enemy("C", {4.5f, 0, 0});
  GameObject* blade = At("Blade", {5, 0, 0});
  auto* g = blade->AddComponent<GuillotineMove>();
  g->sMGuillotine = 0.1f;
  std::vector<GameObject*> touched;
  g->whenTouchTarget = [&](GameObject* o) {
    touched.push_back(o);
    // 100 - 1000 = -900, so a touched target counts as dead afterwards and appears in the list
    // once.
    o->GetComponent<Target>()->AddHeart({}, -1000);
  };
  // B keeps its active object, layer and collider, so only its health can make the blade pass it
  // over.
  b->heart = 0;  // killed by something else on the way
  g->MoveFinish();
  RunUntil([&] { return !blade->activeSelf(); }, 200);
  EXPECT_EQ(touched, (std::vector<GameObject*>{a->gameObject, c->gameObject}));

  // Nothing within 2: the blade ends at once.
  GameObject* lone = At("Lone", {-8, 4, 0});
  auto* g2 = lone->AddComponent<GuillotineMove>();
  // No touch callback is set and no frame runs before the check, so the hiding must happen inside
  // this call.
  g2->MoveFinish();
  EXPECT_FALSE(lone->activeSelf());
}

}  // namespace
