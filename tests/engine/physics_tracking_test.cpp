// Queries see every kind of write between two queries of one frame: transform values written by
// assignment, compound assignment, the world setters or a re-parenting, shape
// fields of the collider, ancestors several levels up; and they ignore moves of objects that no
// longer hold the collider. The physics service learns of these writes only from the fields
// themselves, so each row is a way a write could go unseen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "engine/world.h"
#include "tests/engine/physics_layers.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

Names At(Vector2 p, float r = 0.1f) {
  Names out;
  for (Collider2D* c : Physics2D::OverlapCircleAll(p, r, kEnemyMask)) out.push_back(c->gameObject->name);
  return out;
}

class PhysicsTrackingTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
};

// A collider "target" on a grandchild of "top" (top / middle / target), with a circle and a box
// on it; a second root "other" at (20, 0). Each row writes once between two queries and says
// what a query at (0, 0) and one at (20, 0) find.
TEST_F(PhysicsTrackingTest, WritesBetweenTwoQueries) {
  struct Parts {
    GameObject *top, *middle, *target, *other;
    CircleCollider2D* circle;
    BoxCollider2D* box;
  };
  struct Row {
    const char* what;
    std::function<void(Parts&)> write;
    Names atOrigin, atFar;
  } rows[] = {
      {"own x +=", [](Parts& p) { p.target->transform.localPosition.x += 20; }, {}, {"target", "target", "other"}},
      {"own position assigned",
       [](Parts& p) {
         p.target->transform.localPosition = {20, 0, 0};
       },
       {},
       {"target", "target", "other"}},
      {"own y then back: unchanged",
       [](Parts& p) {
         p.target->transform.localPosition.y = 5;
         p.target->transform.localPosition.y = 0;
       },
       {"target", "target"},
       {"other"}},
      {"world setter",
       [](Parts& p) {
         p.target->transform.SetPosition({20, 0, 0});
       },
       {},
       {"target", "target", "other"}},
      {"grandparent moved", [](Parts& p) { p.top->transform.localPosition.x = 20; }, {}, {"target", "target", "other"}},
      {"middle scaled away",
       [](Parts& p) {
         p.middle->transform.localPosition = {10, 0, 0};
         p.middle->transform.localScale.x = 2;     // target at local 0: still at x = 10 ...
         p.target->transform.localPosition.x = 5;  // ... now at 10 + 2 * 5 = 20
       },
       {},
       {"target", "target", "other"}},
      {"grandparent turned",
       [](Parts& p) {
         p.top->transform.localPosition = {20, -3, 0};
         p.middle->transform.localPosition = {0, 3, 0};
         p.top->transform.localRotationZ = 180;  // the middle's offset turns to (0, -3): target at (20, -6)
       },
       {},
       {"other"}},
      {"re-parented under the far root, local place kept",
       [](Parts& p) { p.target->transform.SetParent(p.other, false); },
       {},
       {"target", "target", "other"}},
      {"circle grew",
       [](Parts& p) {
         p.target->transform.localPosition.x = 10;
         p.circle->radius = 10.5f;
       },
       {"target"},
       {"target", "other"}},
      {"circle offset moved", [](Parts& p) { p.circle->offset.x = 20; }, {"target"}, {"target", "other"}},
      {"box size grew",
       [](Parts& p) {
         p.target->transform.localPosition.x = 10;
         p.box->size = {21, 1};
       },
       {"target"},
       {"target", "other"}},
      {"box offset assigned",
       [](Parts& p) {
         p.box->offset = {20, 0};
       },
       {"target"},
       {"target", "other"}},
      {"offset copied from another collider",
       [](Parts& p) {
         auto* far = p.other->GetComponent<CircleCollider2D>();
         far->offset = {-20, 0};  // other's circle now sits at the origin
         p.circle->offset = far->offset;
       },
       {"target", "other"},
       {}},
  };
  for (Row& r : rows) {
    World::Get().Reset();
    Parts p{};
    p.top = World::Get().CreateObject("top");
    p.middle = World::Get().CreateObject("middle", p.top);
    p.target = World::Get().CreateObject("target", p.middle);
    p.target->layer = kEnemy;
    p.circle = p.target->AddComponent<CircleCollider2D>();
    p.circle->radius = 0.5f;
    p.box = p.target->AddComponent<BoxCollider2D>();
    p.other = World::Get().CreateObject("other");
    p.other->layer = kEnemy;
    p.other->transform.localPosition = {20, 0, 0};
    p.other->AddComponent<CircleCollider2D>();
    World::Get().Frame();
    EXPECT_EQ(At({0, 0}), (Names{"target", "target"})) << r.what;
    r.write(p);
    EXPECT_EQ(At({0, 0}), r.atOrigin) << r.what;
    EXPECT_EQ(At({20, 0}), r.atFar) << r.what;
  }
}

// After a re-parenting, moves of the old parent no longer move the collider and moves of the new
// one do; the same after the collider's object was hidden and shown under its new parent.
TEST_F(PhysicsTrackingTest, OnlyTheCurrentAncestorsMoveIt) {
  GameObject* a = World::Get().CreateObject("a");
  GameObject* b = World::Get().CreateObject("b");
  GameObject* t = World::Get().CreateObject("target", a);
  t->layer = kEnemy;
  t->AddComponent<CircleCollider2D>();
  World::Get().Frame();
  t->transform.SetParent(b, false);
  a->transform.localPosition.x = 20;
  EXPECT_EQ(At({0, 0}), Names{"target"});
  b->transform.localPosition.x = 20;
  EXPECT_EQ(At({0, 0}), Names{});
  EXPECT_EQ(At({20, 0}), Names{"target"});

  t->SetActive(false);
  t->transform.SetParent(a, false);  // a is at 20 as well
  t->SetActive(true);
  a->transform.localPosition.x = -20;
  b->transform.localPosition.x = 0;
  EXPECT_EQ(At({-20, 0}), Names{"target"});
  EXPECT_EQ(At({0, 0}), Names{});
}

// A transform written and then destroyed before any query, and a collider removed and added
// back between writes: nothing is lost, and nothing is followed after it is gone.
TEST_F(PhysicsTrackingTest, DestroyedAndReaddedBetweenQueries) {
  GameObject* p = World::Get().CreateObject("parent");
  GameObject* t = World::Get().CreateObject("target", p);
  t->layer = kEnemy;
  auto* c = t->AddComponent<CircleCollider2D>();
  GameObject* gone = World::Get().CreateObject("gone");
  gone->layer = kEnemy;
  gone->AddComponent<CircleCollider2D>();
  World::Get().Frame();
  gone->transform.localPosition.x = 5;
  World::Get().Destroy(gone);
  World::Get().Frame();  // flushed: its transform is freed while still listed as moved
  EXPECT_EQ(At({0, 0}), Names{"target"});
  EXPECT_EQ(At({5, 0}), Names{});

  c->SetEnabled(false);
  p->transform.localPosition.x = 20;  // written while nothing below is registered
  c->SetEnabled(true);
  EXPECT_EQ(At({20, 0}), Names{"target"});
  c->SetEnabled(false);
  c->radius = 30;  // a shape write while out of the lists
  c->SetEnabled(true);
  EXPECT_EQ(At({0, 0}), Names{"target"});
}

// Asks a query from its OnDisable: it runs before the collider added after it on the same object
// leaves the lists, when the object is already hidden.
class AskWhenDisabled : public Component {
 public:
  Names found;
  void OnDisable() override { found = At({0, 0}); }
};

// A collider marked destroyed is not found for the rest of its frame, and one on an object being
// hidden is not found by the hooks that run before its own OnDisable.
TEST_F(PhysicsTrackingTest, DestroyedOrHiddenCollidersAreNotFoundBeforeTheyLeave) {
  GameObject* o = World::Get().CreateObject("target");
  o->layer = kEnemy;
  auto* asker = o->AddComponent<AskWhenDisabled>();
  auto* c = o->AddComponent<CircleCollider2D>();
  GameObject* other = World::Get().CreateObject("other");
  other->layer = kEnemy;
  auto* d = other->AddComponent<CircleCollider2D>();
  World::Get().Frame();
  EXPECT_EQ(At({0, 0}), (Names{"target", "other"}));
  World::Get().Destroy(d);
  EXPECT_EQ(At({0, 0}), Names{"target"});
  o->SetActive(false);
  EXPECT_EQ(asker->found, Names{});
  o->SetActive(true);
  EXPECT_EQ(At({0, 0}), Names{"target"});
  c->SetEnabled(false);
  EXPECT_EQ(At({0, 0}), Names{});
  c->SetEnabled(true);
  EXPECT_EQ(At({0, 0}), Names{"target"});
}

// A move seen first by a query of another layer is still seen by the next query of the moved
// collider's own layer, also after the collider changed layers while waiting.
TEST_F(PhysicsTrackingTest, MovesWaitForAQueryOfTheirOwnLayer) {
  const int kCannonMask = LayerMask::GetMask("Cannon");
  GameObject* e = World::Get().CreateObject("enemy");
  e->layer = kEnemy;
  e->AddComponent<CircleCollider2D>();
  GameObject* c = World::Get().CreateObject("cannon");
  c->layer = LayerMask::NameToLayer("Cannon");
  c->AddComponent<CircleCollider2D>();
  World::Get().Frame();
  e->transform.localPosition.x = 20;
  c->transform.localPosition.x = 20;
  EXPECT_EQ(Physics2D::OverlapCircleAll({20, 0}, 0.1f, kCannonMask).size(), 1u);
  EXPECT_EQ(At({20, 0}), Names{"enemy"});
  EXPECT_EQ(At({0, 0}), Names{});

  e->transform.localPosition.x = -20;
  EXPECT_EQ(Physics2D::OverlapCircleAll({20, 0}, 0.1f, kCannonMask).size(), 1u);
  e->layer = LayerMask::NameToLayer("Cannon");  // re-layered while its move waits
  EXPECT_EQ(Physics2D::OverlapCircleAll({-20, 0}, 0.1f, kCannonMask).size(), 1u);
  e->layer = kEnemy;
  e->transform.localPosition.x = 5;
  EXPECT_EQ(Physics2D::OverlapCircleAll({5, 0}, 0.1f, kCannonMask).size(), 0u);
  EXPECT_EQ(At({5, 0}), Names{"enemy"});
}

}  // namespace
