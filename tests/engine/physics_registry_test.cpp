// The 2D query lists under churn: colliders switched off and on, hidden and shown, destroyed,
// created and moved between layers in every order, as a battle's pooled enemies and bullets are.
// After each round every query answers exactly what a plain walk over the world would, in
// creation order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "engine/world.h"

using namespace engine;

namespace {

class PhysicsRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }

  struct Piece {
    Ref<GameObject> object;
    Ref<CircleCollider2D> circle;
  };

  GameObject* Make(int layer) {
    GameObject* o = World::Get().CreateObject("p" + std::to_string(made++));
    o->layer = layer;
    o->transform.localPosition = {coord(rng), coord(rng), 0};
    auto* c = o->AddComponent<CircleCollider2D>();
    c->radius = 0.4f;
    pieces.push_back({o, c});
    // Some objects carry a second shape, switched on and off on its own (its piece's turn).
    if (made % 7 == 0) {
      auto* second = o->AddComponent<CircleCollider2D>();
      second->radius = 0.4f;
      pieces.push_back({o, second});
    }
    return o;
  }

  // What a query of the circle on the mask must find: the live, shown, enabled colliders on the
  // mask's layers that touch it, in creation order (an object marked destroyed is still found
  // until the frame's end removes it).
  std::vector<Collider2D*> Expected(const Vector2& center, float radius, int mask) const {
    std::vector<Collider2D*> out;
    for (const Piece& p : pieces) {
      CircleCollider2D* c = p.circle.Get();
      GameObject* o = p.object.Get();
      if (!c || !o || !c->IsActiveAndEnabled() || !(mask & (1 << o->layer))) continue;
      if (Vector2::Distance(o->transform.Position(), center) <= radius + 0.4f - 1e-3f) out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->CreationOrder() < b->CreationOrder(); });
    return out;
  }

  std::mt19937 rng{2024};
  std::uniform_real_distribution<float> coord{0, 20};
  std::vector<Piece> pieces;
  int made = 0;
};

TEST_F(PhysicsRegistryTest, ChurnKeepsEveryAnswerExactAndInCreationOrder) {
  constexpr int kLayers[] = {8, 11};
  const int mask = (1 << 8) | (1 << 11);
  for (int i = 0; i < 400; ++i) Make(kLayers[i % 2]);
  World::Get().RunFrames(1);
  std::uniform_int_distribution<int> pick(0, 1 << 20), what(0, 9);
  for (int round = 0; round < 60; ++round) {
    for (int k = 0; k < 80; ++k) {
      Piece& p = pieces[static_cast<size_t>(pick(rng)) % pieces.size()];
      GameObject* o = p.object.Get();
      CircleCollider2D* c = p.circle.Get();
      if (!o || !c || o->IsDestroyPending()) continue;
      switch (what(rng)) {
        case 0:
        case 1:
          o->SetActive(!o->activeSelf());  // a pool's copy out and back
          break;
        case 2:
        case 3:
          c->SetEnabled(!c->enabled());
          break;
        case 4:
          o->layer = o->layer == 8 ? 11 : 8;
          break;
        case 5:
          World::Get().Destroy(o);
          break;
        case 6:
          Make(kLayers[k % 2]);
          break;
        case 7:
          o->transform.localPosition = {coord(rng), coord(rng), 0};
          break;
        default:
          if (!o->activeSelf()) o->SetActive(true);
          break;
      }
    }
    // Half the rounds query before the frame flushes the destroyed ones, half after.
    if (round % 2 == 0) World::Get().RunFrames(1);
    for (const Vector2 center : {Vector2{10, 10}, Vector2{3, 17}, Vector2{15, 4}}) {
      for (const float r : {2.f, 6.f, 40.f}) {
        ASSERT_EQ(Physics2D::OverlapCircleAll(center, r, mask), Expected(center, r, mask))
            << "round " << round << " at (" << center.x << ", " << center.y << ") r " << r;
        ASSERT_EQ(Physics2D::OverlapCircleAll(center, r, 1 << 8), Expected(center, r, 1 << 8)) << "round " << round;
      }
    }
  }
  // Everything destroyed: the lists hand out nothing, and fresh colliders come back in order.
  for (const Piece& p : pieces)
    if (GameObject* o = p.object.Get()) World::Get().Destroy(o);
  World::Get().RunFrames(1);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({10, 10}, 100, mask).empty());
  pieces.clear();
  for (int i = 0; i < 30; ++i) Make(kLayers[i % 2]);
  EXPECT_EQ(Physics2D::OverlapCircleAll({10, 10}, 100, mask), Expected({10, 10}, 100, mask));
  EXPECT_EQ(Physics2D::OverlapCircleAll({10, 10}, 100, mask).size(), pieces.size());
}

// A pooled object switched off and on many times keeps its place among the others: the answer
// to a query stays in creation order however the switches interleave, and casts and taps (which
// break ties by creation order) agree.
TEST_F(PhysicsRegistryTest, PooledSwitchesKeepTiesInCreationOrder) {
  std::vector<GameObject*> stack;
  for (int i = 0; i < 6; ++i) {
    GameObject* o = World::Get().CreateObject("s" + std::to_string(i));
    o->layer = 8;
    auto* b = o->AddComponent<BoxCollider2D>();
    b->size = engine::Vector2{1, 1};
    stack.push_back(o);
  }
  World::Get().RunFrames(1);
  for (int cycle = 0; cycle < 20; ++cycle) {
    const size_t a = static_cast<size_t>(cycle * 5) % 6, b = static_cast<size_t>(cycle * 7 + 3) % 6;
    stack[a]->SetActive(false);
    stack[b]->SetActive(false);
    stack[a]->SetActive(true);
    if (cycle % 3 == 0) stack[b]->SetActive(true);
  }
  for (GameObject* o : stack) o->SetActive(true);
  const std::vector<Collider2D*> all = Physics2D::OverlapPointAll({0, 0}, 1 << 8);
  ASSERT_EQ(all.size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(all[i]->gameObject, stack[i]) << i;
  // Equal depth: the tap takes the newest, a cast at equal distance the newest too.
  EXPECT_EQ(Physics2D::PickAtPoint({0, 0}, 1 << 8)->gameObject, stack[5]);
  EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}, 20, 1 << 8).collider->gameObject, stack[5]);
}

}  // namespace
