// Physics2D::SyncTransform rebuilds a moved object's colliders at once: every query answers as if
// it had not been called, whatever is written after it, and the list of moved transforms stays
// short however often objects are moved and synced between queries.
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

class PhysicsSyncTransformTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
  static Names At(Vector2 p, float r = 0.1f) {
    Names out;
    for (Collider2D* c : Physics2D::OverlapCircleAll(p, r, kEnemyMask)) out.push_back(c->gameObject->name);
    return out;
  }
  // A parent at the origin with a circle, and a child with a box one unit to its right.
  void Build() {
    parent = World::Get().CreateObject("parent");
    parent->layer = kEnemy;
    parent->AddComponent<CircleCollider2D>()->radius = 0.25f;
    child = World::Get().CreateObject("child", parent);
    child->layer = kEnemy;
    child->transform.localPosition = {1, 0, 0};
    child->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
  }
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
};

TEST_F(PhysicsSyncTransformTest, QueriesAnswerAsWithoutIt) {
  using Change = std::function<void(GameObject* parent, GameObject* child)>;
  struct Row {
    const char* what;
    Change change;  // runs with SyncTransform(parent) after each step of it in the synced world
    Names at0, at5, at6;  // what a query finds at (0, 0), (5, 0) and (6, 0) afterwards
  } rows[] = {
      {"parent moved", [](GameObject* p, GameObject*) { p->transform.localPosition = {5, 0, 0}; }, {}, {"parent"},
       {"child"}},
      {"parent moved twice", [](GameObject* p, GameObject*) {
         p->transform.localPosition = {9, 0, 0};
         Physics2D::SyncTransform(*p);
         p->transform.localPosition = {5, 0, 0};
       },
       {}, {"parent"}, {"child"}},
      {"child moved after the parent's sync", [](GameObject* p, GameObject* c) {
         p->transform.localPosition = {5, 0, 0};
         Physics2D::SyncTransform(*p);
         c->transform.localPosition = {-5, 0, 0};
       },
       {"child"}, {"parent"}, {}},
      {"parent turned", [](GameObject* p, GameObject*) {
         p->transform.localPosition = {5, 0, 0};
         p->transform.localRotationZ = 180;
       },
       {}, {"parent"}, {}},
      {"child resized after the sync", [](GameObject* p, GameObject* c) {
         p->transform.localPosition = {5, 0, 0};
         Physics2D::SyncTransform(*p);
         c->GetComponent<BoxCollider2D>()->offset = {0, 3};
       },
       {}, {"parent"}, {}},
      {"nothing moved", [](GameObject*, GameObject*) {}, {"parent"}, {}, {}},
  };
  // Right after a query of the layer (the sync rebuilds at once) and after frames without one
  // (it leaves the rebuilding to the next query).
  for (const Row& r : rows) {
    for (int idle : {0, 3}) {
      for (bool synced : {false, true}) {
        World::Get().Reset();
        Build();
        EXPECT_EQ(At({0, 0}), Names{"parent"});  // looked at once: the moves below are new
        World::Get().RunFrames(idle);
        r.change(parent, child);
        if (synced) {
          Physics2D::SyncTransform(*parent);
          Physics2D::SyncTransform(*child);
        }
        const std::string what = std::string(r.what) + (synced ? ", synced" : "") + ", idle " + std::to_string(idle);
        EXPECT_EQ(At({0, 0}), r.at0) << what;
        EXPECT_EQ(At({5, 0}), r.at5) << what;
        EXPECT_EQ(At({6, 0}, 0.2f), r.at6) << what;
      }
    }
  }
}

TEST_F(PhysicsSyncTransformTest, MovingAndSyncingWithoutQueriesKeepsTheMovedListShort) {
  Build();
  GameObject* other = World::Get().CreateObject("other");
  other->layer = kEnemy;
  other->AddComponent<CircleCollider2D>();
  At({0, 0});
  for (int i = 0; i < 5000; ++i) {
    // The other object moves between the parent's move and its sync, so the parent's entry is
    // not the last one, and then syncs its own: a hole is left each time.
    parent->transform.localPosition = {static_cast<float>(i % 7), 0, 0};
    other->transform.localPosition = {0, static_cast<float>(i % 5), 0};
    Physics2D::SyncTransform(*parent);
    Physics2D::SyncTransform(*other);
  }
  EXPECT_LT(detail::MovedTransforms().size(), 200u);
  // Every answer is still current.
  EXPECT_EQ(At({4999 % 7, 0}), Names{"parent"});
  EXPECT_EQ(At({0, 4999 % 5}), Names{"other"});
  EXPECT_TRUE(detail::MovedTransforms().empty());
}

TEST_F(PhysicsSyncTransformTest, SyncReadsNameTheSoleCollider) {
  Build();
  const auto reads = Physics2D::SyncReads(*parent);
  for (const void* p : reads) EXPECT_NE(p, nullptr);
  GameObject* bare = World::Get().CreateObject("bare");
  for (const void* p : Physics2D::SyncReads(*bare)) EXPECT_EQ(p, nullptr);
}

}  // namespace
