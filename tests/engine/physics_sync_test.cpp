// The query trees follow changes made between two queries of one frame, from inside an update, and
// layer writes made while a collider is out of the trees.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "engine/world.h"
#include "tests/engine/physics_layers.h"

using namespace engine;

namespace {

// Runs `body` once, in its update of the next frame.
class Prober : public Component {
 public:
  std::function<void()> body;
  void Update() override {
    if (!body) return;
    auto run = std::move(body);
    body = nullptr;
    run();
  }
};

class PhysicsSyncTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
  static std::vector<std::string> At(Vector2 p, float r = 0.1f) {
    std::vector<std::string> out;
    for (Collider2D* c : Physics2D::OverlapCircleAll(p, r, kEnemyMask)) out.push_back(c->gameObject->name);
    return out;
  }
};

using Names = std::vector<std::string>;

TEST_F(PhysicsSyncTest, ChangesBetweenTwoQueriesOfOneUpdate) {
  using Change = std::function<void(GameObject * target, GameObject * parent, GameObject * elsewhere)>;
  struct Row {
    const char* what;
    Change change;
    Names atOrigin, atFar;  // what the second query finds at (0, 0) and at (20, 0)
  } rows[] = {
      {"moved",
       [](GameObject* t, GameObject*, GameObject*) {
         t->transform.localPosition = {20, 0};
       },
       {},
       {"target"}},
      {"parent moved",
       [](GameObject*, GameObject* p, GameObject*) {
         p->transform.localPosition = {20, 0};
       },
       {},
       {"target"}},
      {"re-layered", [](GameObject* t, GameObject*, GameObject*) { t->layer = kCannon; }, {}, {}},
      {"disabled",
       [](GameObject* t, GameObject*, GameObject*) { t->GetComponent<Collider2D>()->SetEnabled(false); },
       {},
       {}},
      {"hidden", [](GameObject* t, GameObject*, GameObject*) { t->SetActive(false); }, {}, {}},
      {"parent hidden", [](GameObject*, GameObject* p, GameObject*) { p->SetActive(false); }, {}, {}},
      {"re-parented, keeping its world place",
       [](GameObject* t, GameObject*, GameObject* e) { t->transform.SetParent(e, true); },
       {"target"},
       {}},
      {"re-parented, keeping its local place",
       [](GameObject* t, GameObject*, GameObject* e) { t->transform.SetParent(e, false); },
       {},
       {"target"}},
      {"re-parented under a hidden object",
       [](GameObject* t, GameObject*, GameObject* e) {
         e->SetActive(false);
         t->transform.SetParent(e, false);
       },
       {},
       {}},
  };
  for (const Row& r : rows) {
    World::Get().Reset();
    GameObject* parent = World::Get().CreateObject("parent");
    GameObject* target = World::Get().CreateObject("target", parent);
    target->layer = kEnemy;
    target->AddComponent<CircleCollider2D>();
    GameObject* elsewhere = World::Get().CreateObject("elsewhere");
    elsewhere->transform.localPosition = {20, 0};
    auto* prober = World::Get().CreateObject("prober")->AddComponent<Prober>();
    World::Get().Frame();
    Names before, origin, far;
    prober->body = [&] {
      before = At({0, 0});
      r.change(target, parent, elsewhere);
      origin = At({0, 0});
      far = At({20, 0});
    };
    World::Get().Frame();
    EXPECT_EQ(before, Names{"target"}) << r.what;
    EXPECT_EQ(origin, r.atOrigin) << r.what;
    EXPECT_EQ(far, r.atFar) << r.what;
  }
}

// A collider out of the trees (disabled, hidden) while its layer is written comes back on the new
// layer; one object's several colliders move together; a layer write of the same value is free.
TEST_F(PhysicsSyncTest, LayerWrittenWhileOutOfTheTrees) {
  GameObject* o = World::Get().CreateObject("o");
  o->layer = kCannon;
  auto* circle = o->AddComponent<CircleCollider2D>();
  auto* box = o->AddComponent<BoxCollider2D>();
  World::Get().Frame();
  EXPECT_EQ(At({0, 0}), Names{});

  circle->SetEnabled(false);
  o->layer = kEnemy;
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f, kEnemyMask).size(), 1u);  // the box
  circle->SetEnabled(true);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f, kEnemyMask).size(), 2u);

  o->SetActive(false);
  o->layer = kCannon;
  o->SetActive(true);
  EXPECT_EQ(At({0, 0}), Names{});
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f, LayerMask::GetMask("Cannon")).size(), 2u);

  GameObject* other = World::Get().CreateObject("other");
  other->AddComponent<CircleCollider2D>();
  other->layer = o->layer = kEnemy;  // one write taken from the other
  EXPECT_EQ(At({0, 0}), (Names{"o", "o", "other"}));
  box->SetEnabled(false);
  o->layer = 40;  // outside the table: found by no query
  EXPECT_EQ(At({0, 0}), Names{"other"});
  box->SetEnabled(true);
  o->layer = kEnemy;
  EXPECT_EQ(At({0, 0}), (Names{"o", "o", "other"}));
}

}  // namespace
