// Target tests, layer lookups and object chores on real scene objects.
#include "app/geometry/static_function.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app/geometry/battle_interfaces.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using engine::World;

// A battle object whose interface answers are set by the test.
class Target : public engine::Component,
               public IHeart,
               public ICanAttacked,
               public IEnemyInTunnel,
               public IGetTypeTerrain {
 public:
  // The defaults describe a living enemy, so a case needs to change just the one answer it is
  // about.
  float heart = 10;
  bool attackable = true;
  bool inTunnel = false;
  // Makes GetHeart throw, to show that the life check turns an exception into "not alive" instead
  // of passing it on.
  bool throws = false;
  TypeTerrain terrain;
  void AddHeart(const TypeTerrain&, float value) override { heart += value; }
  float GetHeart() override {
    if (throws) throw std::runtime_error("broken part");
    return heart;
  }
  bool IsCanAttacked() override { return attackable; }
  bool GetIsInTunnel() override { return inTunnel; }
  TypeTerrain GetTypeTerrain() override { return terrain; }
};

// Has health but does not implement ICanAttacked, which is enough for the life check to refuse an
// untagged object.
class HeartOnly : public engine::Component, public IHeart {
 public:
  float heart = 1;
  void AddHeart(const TypeTerrain&, float) override {}
  float GetHeart() override { return heart; }
};

// Answers with a fixed point whatever the arguments are, so a result that follows it cannot have
// come from the object's own transform.
class AimPoint : public engine::Component, public IGetPos {
 public:
  Vector3 GetPos(TypeGetPos, GameObject*) override { return {0, 4, 0}; }
};

// Two empty scenes are registered so that tests work on just the objects they create and can still
// switch scene; each test starts in "Lab".
class StaticFunctionTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::SceneManager::Register("Lab", [] {});
    engine::SceneManager::Register("Lab2", [] {});
    engine::SceneManager::LoadScene("Lab");
  }
  // Returns the component, not the object, so that tests can change its answers directly and reach
  // the object through gameObject.
  static Target* MakeTarget(const std::string& name = "Enemy", Vector3 pos = {}) {
    GameObject* o = World::Get().CreateObject(name);
    o->transform.localPosition = pos;
    return o->AddComponent<Target>();
  }
};

TEST_F(StaticFunctionTest, LivingTargets) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*setUp)(Target&);
    bool alive;
  };
  const Case cases[] = {
      {"healthy enemy", [](Target&) {}, true},
      {"in a tunnel", [](Target& t) { t.inTunnel = true; }, false},
      {"hidden", [](Target& t) { t.gameObject->SetActive(false); }, false},
      {"no health", [](Target& t) { t.heart = 0; }, false},
      {"not attackable", [](Target& t) { t.attackable = false; }, false},
      {"failing part", [](Target& t) { t.throws = true; }, false},
      {"ship with 1 health, hidden, untargetable, in a tunnel",
       [](Target& t) {
         // With the "Ship" tag, health alone decides. Being hidden, untargetable or in a tunnel
         // would each rule out an ordinary enemy, yet this ship with 1 health is alive.
         t.gameObject->tag = "Ship";
         t.heart = 1;
         t.attackable = false;
         t.inTunnel = true;
         t.gameObject->SetActive(false);
       },
       true},
      {"ship with 0 health",
       [](Target& t) {
         t.gameObject->tag = "Ship";
         t.heart = 0;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Target* t = MakeTarget();
    c.setUp(*t);
    EXPECT_EQ(Static_Function::IsObjLife(t->gameObject), c.alive);
  }
  // An object with health but no attackable part, a missing object and a destroyed one.
  GameObject* bare = World::Get().CreateObject("Bare");
  bare->AddComponent<HeartOnly>();
  EXPECT_FALSE(Static_Function::IsObjLife(bare));
  EXPECT_FALSE(Static_Function::IsObjLife(nullptr));
  // Held as a Ref so that it can still be passed on after the object is destroyed; a frame runs in
  // between to let the destruction finish.
  Ref<GameObject> gone = MakeTarget()->gameObject;
  World::Get().Destroy(gone.Get());
  RunFrames(1);
  EXPECT_FALSE(Static_Function::IsObjLife(gone));
}

TEST_F(StaticFunctionTest, RangeIsStrictAndIgnoresDepth) {
  GameObject* center = World::Get().CreateObject("Cannon");
  // With depth counted, the distance would be the root of 9 + 16 + 49, about 8.6, and the check at
  // 5.0001 would fail.
  Target* e = MakeTarget("Enemy", {3, 4, 7});  // 5 away in x and y
  EXPECT_FALSE(Static_Function::IsObjInRanger(e->gameObject, *center, 5.f));
  EXPECT_TRUE(Static_Function::IsObjInRanger(e->gameObject, *center, 5.0001f));
  // The range check includes the life check: without health the enemy is out of range even at 100.
  e->heart = 0;
  EXPECT_FALSE(Static_Function::IsObjInRanger(e->gameObject, *center, 100.f));
}

TEST_F(StaticFunctionTest, TerrainsMatchWhenTheyShareAFlag) {
  const TypeTerrain land{true, false, false}, landSea{true, true, false}, fly{false, false, true}, none{};
  EXPECT_TRUE(Static_Function::IsSameTypeTerrain(land, landSea));
  EXPECT_FALSE(Static_Function::IsSameTypeTerrain(land, fly));
  // Two empty terrains are equal but share no flag, so comparing for equality would give the wrong
  // answer here.
  EXPECT_FALSE(Static_Function::IsSameTypeTerrain(none, none));
  Target* enemy = MakeTarget();
  Target* cannon = MakeTarget("Cannon");
  enemy->terrain = fly;
  // The third flag is the shared one; the overload for objects asks both of them for their
  // terrain.
  cannon->terrain = {false, true, true};
  EXPECT_TRUE(Static_Function::IsSameTypeTerrain(*enemy->gameObject, *cannon->gameObject));
}

TEST_F(StaticFunctionTest, EveryLayerNameIsALayerOfTheGame) {
  // The loop relies on the members being numbered from 0 without gaps and ending at
  // PosEBoss1130Die; one added after it would go unchecked.
  for (int i = 0; i <= static_cast<int>(TypeLayer::PosEBoss1130Die); ++i) {
    auto layer = static_cast<TypeLayer>(i);
    SCOPED_TRACE(TypeLayerName(layer));
    int number = Static_Function::GetNameToLayer(layer);
    // Stops the test on a negative number, since shifting by it in the mask check below would be
    // undefined.
    ASSERT_GE(number, 0);
    EXPECT_EQ(engine::LayerMask::LayerToName(number), TypeLayerName(layer));
    // The mask is a single bit: layer 8, for example, gives 256.
    EXPECT_EQ(Static_Function::GetMask(layer), 1 << number);
  }
  // Looked up by name, not by the member's number.
  EXPECT_NE(Static_Function::GetNameToLayer(TypeLayer::Enemy), 0);
}

TEST_F(StaticFunctionTest, WallsNeverBlockAPresentTarget) {
  auto& w = World::Get();
  GameObject* wall = w.CreateObject("Wall");
  wall->layer = Static_Function::GetNameToLayer(TypeLayer::WallNotGunThrough);
  // The wall stands at the origin and spans x from -0.5 to 0.5, so the line to the enemy at x = 5
  // runs through it, and the answer is still "no wall".
  wall->AddComponent<engine::BoxCollider2D>()->size = {1, 10};
  Target* e = MakeTarget("Enemy", {5, 0, 0});
  EXPECT_FALSE(Static_Function::WallBetween({0, 0, 0}, e->gameObject));
  Ref<GameObject> gone = e->gameObject;
  w.Destroy(gone.Get());
  RunFrames(1);
  // A destroyed target gives the opposite answer: it counts as blocked.
  EXPECT_TRUE(Static_Function::WallBetween({0, 0, 0}, gone));

  std::vector<engine::Collider2D*> in;
  for (int i = 0; i < 3; ++i) in.push_back(w.CreateObject("C")->AddComponent<engine::CircleCollider2D>());
  // The list comes back with the same colliders in the same order; nothing is filtered out.
  EXPECT_EQ(Static_Function::CheckLisColli({0, 0, 0}, in), in);
}

TEST_F(StaticFunctionTest, BeamStretchesToItsTarget) {
  auto& w = World::Get();
  GameObject* parent = w.CreateObject("Turret");
  // The parent's y scale shrinks the beam as well, so the stretch has to be divided by it to reach
  // the target.
  parent->transform.localScale = {1, 0.5f, 1};
  GameObject* beam = w.CreateObject("Beam", parent);
  beam->transform.localScale = {0.7f, 1, 1};
  GameObject* target = w.CreateObject("Target");
  // The depth of 9 must not count: with it the distance would be about 9.5 instead of 3.
  target->transform.localPosition = {3, 0, 9};
  Static_Function::ScaleObjFlowTarget(beam->transform, 2.f, *target);
  EXPECT_FLOAT_EQ(beam->transform.localScale.y, 3.f);  // 3 / (2 x 0.5)
  EXPECT_FLOAT_EQ(beam->transform.localScale.x, 0.7f);

  // The aim point takes precedence over the target's own position: 4 / (2 x 0.5) gives a scale of
  // 4.
  target->AddComponent<AimPoint>();  // aims 4 units up instead
  Static_Function::ScaleObjFlowTarget(beam->transform, 2.f, *target);
  EXPECT_FLOAT_EQ(beam->transform.localScale.y, 4.f);
}

TEST_F(StaticFunctionTest, PlacingAsChildOrInPlace) {
  auto& w = World::Get();
  GameObject* slot = w.CreateObject("Slot");
  slot->transform.localPosition = {2, 3, 1};
  GameObject* a = w.CreateObject("A");
  a->transform.localPosition = {-1, -1, 5};
  // As a child, the object lands on the slot in x and y but keeps its world depth of 5, which is 4
  // relative to the slot's depth of 1.
  Static_Function::SetPositionTra(a->transform, slot->transform, true);
  EXPECT_EQ(a->transform.Parent(), slot);
  EXPECT_EQ(a->transform.localPosition, (Vector3{0, 0, 4}));
  GameObject* b = w.CreateObject("B");
  b->transform.localPosition = {-1, -1, 5};
  // Without parenting, x and y are copied from the slot and the object's own depth of 5 stays.
  Static_Function::SetPositionTra(b->transform, slot->transform, false);
  EXPECT_EQ(b->transform.Parent(), nullptr);
  EXPECT_EQ(b->transform.Position(), (Vector3{2, 3, 5}));
}

TEST_F(StaticFunctionTest, PoolPickDropsDeadEntries) {
  auto& w = World::Get();
  GameObject* dead = w.CreateObject("Dead");
  GameObject* a = w.CreateObject("A");
  GameObject* b = w.CreateObject("B");
  // The pool is filled before the first object is destroyed, so its front entry goes stale while
  // it is still in the list.
  std::vector<Ref<GameObject>> pool{dead, a, b};
  w.Destroy(dead);
  RunFrames(1);
  // One call removes two entries: the dead one it skips and the live one it hands out. That leaves
  // b alone in the pool.
  EXPECT_EQ(Static_Function::GetObjInLis(pool), a);
  ASSERT_EQ(pool.size(), 1u);
  EXPECT_EQ(pool[0].Get(), b);
  EXPECT_EQ(Static_Function::GetObjInLis(pool), b);
  // An empty pool yields null, so callers must be ready to create an object themselves.
  EXPECT_EQ(Static_Function::GetObjInLis(pool), nullptr);
}

TEST_F(StaticFunctionTest, ParkingUsesOneHolderPerScene) {
  auto& w = World::Get();
  GameObject* first = w.CreateObject("Shot1");
  GameObject* second = w.CreateObject("Shot2");
  first->transform.localPosition = {1, 2, 0};
  Static_Function::CreatObjToDestroyAndSetChild(*first);
  // The second call must find the holder made by the first and not create another.
  Static_Function::CreatObjToDestroyAndSetChild(*second);
  GameObject* holder = first->transform.Parent();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name, "ToDestroy");
  EXPECT_EQ(second->transform.Parent(), holder);
  // Parked objects are switched off but keep their world position.
  EXPECT_FALSE(first->ActiveInHierarchy());
  EXPECT_EQ(first->transform.Position(), (Vector3{1, 2, 0}));

  // The first holder belongs to "Lab", so parking after the change of scene must not reuse it; the
  // new one has to be part of "Lab2".
  engine::SceneManager::LoadScene("Lab2");
  GameObject* third = w.CreateObject("Shot3");
  Static_Function::CreatObjToDestroyAndSetChild(*third);
  EXPECT_NE(third->transform.Parent(), nullptr);
  EXPECT_EQ(third->transform.Parent()->SceneName(), "Lab2");
}

}  // namespace
