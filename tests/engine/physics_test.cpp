// Physics queries: layers, collider shapes, overlap order, casts, tap picking, 3D rays, fling bodies.
#include "engine/physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/world.h"
#include "tests/engine/physics_layers.h"

using namespace engine;

namespace {

class PhysicsFixture : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }

  static GameObject* Make(const std::string& name, Vector3 pos = {}, GameObject* parent = nullptr) {
    GameObject* o = World::Get().CreateObject(name, parent);
    o->transform.localPosition = pos;
    return o;
  }
  template <class T>
  static T* Add(const std::string& name, Vector3 pos = {}, int layer = 0) {
    GameObject* o = Make(name, pos);
    o->layer = layer;
    return o->AddComponent<T>();
  }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject->name);
    return out;
  }
  static std::string NameAt(Vector2 p, int mask = ~0) {
    Collider2D* c = Physics2D::OverlapPoint(p, mask);
    return c ? c->gameObject->name : "-";
  }
};

class PhysicsLayers : public PhysicsFixture {};
class PhysicsOverlap : public PhysicsFixture {};
class PhysicsShapes : public PhysicsFixture {};
class PhysicsCast : public PhysicsFixture {};
class PhysicsPick : public PhysicsFixture {};
class Physics3D : public PhysicsFixture {};
class PhysicsBody : public PhysicsFixture {};

TEST_F(PhysicsLayers, NamesNumbersAndMasks) {
  struct Row {
    const char* name;
    int layer;
  } rows[] = {{"Default", 0},
              {"Ignore Raycast", 2},
              {"UI", 5},
              {"Enemy", 8},
              {"PutCannon", 9},
              {"Cannon", 10},
              {"BulletCannon", 11},
              {"WallNotGunThrough", 12},
              {"CanGunThroughAllWall", 13},
              {"WallEnemy", 14},
              {"CheckLockCannon", 15},
              {"DirectionEnemy", 16},
              {"PosStopEBoss1130", 17},
              {"PosEBoss1130Die", 18}};
  for (const Row& r : rows) {
    EXPECT_EQ(LayerMask::NameToLayer(r.name), r.layer) << r.name;
    EXPECT_EQ(LayerMask::LayerToName(r.layer), r.name);
    EXPECT_EQ(LayerMask::GetMask(r.name), 1 << r.layer) << r.name;
  }
  for (const char* unknown : {"", "enemy", "Water", "Nope"}) EXPECT_EQ(LayerMask::NameToLayer(unknown), -1) << unknown;
  for (int unnamed : {-1, 1, 3, 19, 31, 32}) EXPECT_EQ(LayerMask::LayerToName(unnamed), "") << unnamed;
  EXPECT_EQ(LayerMask::GetMask({"Enemy", "Cannon"}), (1 << 8) | (1 << 10));
  EXPECT_EQ(LayerMask::GetMask({"Enemy", "Nope", ""}), 1 << 8);
  EXPECT_EQ(LayerMask::GetMask({}), 0);
}

// Creation order is the game's tie-break, so it must hold whatever order the tree keeps.
TEST_F(PhysicsOverlap, ResultsFollowCreationOrder) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<float> coord(0, 4);
  std::vector<CircleCollider2D*> cs;
  std::vector<std::string> all;
  for (int i = 0; i < 200; ++i) {
    cs.push_back(Add<CircleCollider2D>("c" + std::to_string(i), {coord(rng), coord(rng)}));
    cs.back()->radius = 0.3f;
    all.push_back("c" + std::to_string(i));
  }
  // Re-register the older half newest first, so the tree's insertion order is far from creation order.
  for (int i = 0; i < 100; ++i) cs[static_cast<size_t>(i)]->SetEnabled(false);
  for (int i = 99; i >= 0; --i) cs[static_cast<size_t>(i)]->SetEnabled(true);

  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2, 2}, 10)), all);

  // A partial query: exactly the overlapping circles, still in creation order.
  Vector2 center{1.5f, 2.5f};
  std::vector<std::string> expected;
  for (auto* c : cs)
    if (Vector2::Distance(c->transform().Position(), center) <= 1.0f + 0.3f) expected.push_back(c->gameObject->name);
  ASSERT_GT(expected.size(), 5u);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll(center, 1.0f)), expected);
  EXPECT_EQ(Physics2D::OverlapCircle(center, 1.0f)->gameObject->name, expected.front());
}

TEST_F(PhysicsOverlap, LayerMaskSelectsLayersAtQueryTime) {
  Add<CircleCollider2D>("default", {0, 0}, 0);
  Add<CircleCollider2D>("enemy", {0.1f, 0}, kEnemy);
  CircleCollider2D* cannon = Add<CircleCollider2D>("cannon", {0.2f, 0}, kCannon);
  Add<CircleCollider2D>("ignored", {0.3f, 0}, LayerMask::NameToLayer("Ignore Raycast"));
  struct Row {
    int mask;
    std::vector<std::string> found;
  } rows[] = {
      {~0, {"default", "enemy", "cannon", "ignored"}},
      {Physics2D::DefaultRaycastLayers, {"default", "enemy", "cannon"}},
      {LayerMask::GetMask("Enemy"), {"enemy"}},
      {LayerMask::GetMask({"Enemy", "Cannon"}), {"enemy", "cannon"}},
      {0, {}},
  };
  for (const Row& r : rows) EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, r.mask)), r.found) << r.mask;
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1)), rows[1].found);  // the default mask

  cannon->gameObject->layer = kEnemy;
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::GetMask("Enemy"))),
            (std::vector<std::string>{"enemy", "cannon"}));

  // Moved while queries looked at other layers only, then moved onto a queried layer.
  cannon->transform().localPosition = {20, 0};
  cannon->gameObject->layer = kCannon;
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::GetMask("Enemy"))),
            std::vector<std::string>{"enemy"});
  cannon->transform().localPosition = {30, 0};
  EXPECT_TRUE(Physics2D::OverlapCircleAll({20, 0}, 1, LayerMask::GetMask("Enemy")).empty());
  cannon->gameObject->layer = kEnemy;
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({30, 0}, 1, LayerMask::GetMask("Enemy"))),
            std::vector<std::string>{"cannon"});
  EXPECT_EQ(Physics2D::Linecast({25, 0}, {35, 0}, LayerMask::GetMask("Enemy")).collider, cannon);
}

TEST_F(PhysicsOverlap, HiddenDisabledOrDestroyedNotFound) {
  struct Row {
    const char* what;
    std::function<void(GameObject* obj, Collider2D* c)> breakIt;
    std::function<void(GameObject* obj, Collider2D* c)> restore;  // null: gone for good
  } rows[] = {
      {"object hidden", [](GameObject* o, Collider2D*) { o->SetActive(false); },
       [](GameObject* o, Collider2D*) { o->SetActive(true); }},
      {"parent hidden", [](GameObject* o, Collider2D*) { o->transform.Parent()->SetActive(false); },
       [](GameObject* o, Collider2D*) { o->transform.Parent()->SetActive(true); }},
      {"collider disabled", [](GameObject*, Collider2D* c) { c->SetEnabled(false); },
       [](GameObject*, Collider2D* c) { c->SetEnabled(true); }},
      {"collider destroyed",
       [](GameObject*, Collider2D* c) {
         Destroy(c);
         World::Get().Frame();
       },
       nullptr},
      {"object destroyed",
       [](GameObject* o, Collider2D*) {
         Destroy(o);
         World::Get().Frame();
       },
       nullptr},
  };
  for (const Row& r : rows) {
    World::Get().Reset();
    GameObject* parent = Make("parent", {10, 0});
    GameObject* obj = Make("box", {0, 0}, parent);
    Collider2D* c = obj->AddComponent<BoxCollider2D>();
    World::Get().Frame();
    ASSERT_EQ(NameAt({10, 0}), "box") << r.what;
    r.breakIt(obj, c);
    EXPECT_EQ(NameAt({10, 0}), "-") << r.what;
    EXPECT_TRUE(Physics2D::OverlapCircleAll({10, 0}, 2).empty()) << r.what;
    EXPECT_FALSE(Physics2D::Linecast({5, 0}, {15, 0})) << r.what;
    if (!r.restore) continue;
    EXPECT_FALSE(c->OverlapPoint({10, 0})) << r.what;
    r.restore(obj, c);
    EXPECT_EQ(NameAt({10, 0}), "box") << r.what;
  }

  // A collider on an object made hidden takes part only once the object is first shown.
  World::Get().Reset();
  GameObject* late = World::Get().CreateObject("late", nullptr, false);
  late->AddComponent<CircleCollider2D>();
  EXPECT_EQ(NameAt({0, 0}), "-");
  late->SetActive(true);
  EXPECT_EQ(NameAt({0, 0}), "late");
}

// No frame runs between a change and the query: the tree follows transforms and shapes lazily.
// The circle (radius 0.5) sits on an object under `mid`, itself under `root`, all at the origin.
TEST_F(PhysicsOverlap, ChangesSeenWithoutAFrame) {
  using Change = std::function<void(GameObject*, GameObject*, GameObject*)>;  // root, mid, obj
  struct Row {
    const char* what;
    Change change;
    Vector2 nowIn, nowOut;
  } rows[] = {
      {"far move",
       [](GameObject*, GameObject*, GameObject* o) {
         o->transform.localPosition = {50, 50};
       },
       {50, 50},
       {0, 0}},
      // Inside the tree's fat box: only the exact shape test can tell.
      {"tiny move",
       [](GameObject*, GameObject*, GameObject* o) {
         o->transform.localPosition = {0.05f, 0};
       },
       {0.54f, 0},
       {-0.47f, 0}},
      {"parent moved",
       [](GameObject*, GameObject* m, GameObject*) {
         m->transform.localPosition = {-20, 3};
       },
       {-20, 3},
       {0, 0}},
      {"grandparent moved",
       [](GameObject* r, GameObject*, GameObject*) {
         r->transform.localPosition = {7, 7};
       },
       {7, 7},
       {0, 0}},
      {"grandparent turned",
       [](GameObject* r, GameObject*, GameObject* o) {
         o->transform.localPosition = {2, 0};
         r->transform.localRotationZ = 90;
       },
       {0, 2},
       {2, 0}},
      // Same local values under a new parent elsewhere: only the parent link changed.
      {"reparented",
       [](GameObject*, GameObject*, GameObject* o) {
         GameObject* other = World::Get().CreateObject("other");
         other->transform.localPosition = {30, 0};
         o->transform.SetParent(other, false);
       },
       {30, 0},
       {0, 0}},
      {"radius grown",
       [](GameObject*, GameObject*, GameObject* o) { o->GetComponent<CircleCollider2D>()->radius = 2; },
       {1.9f, 0},
       {2.1f, 0}},
      {"offset",
       [](GameObject*, GameObject*, GameObject* o) {
         o->GetComponent<CircleCollider2D>()->offset = {0, 3};
       },
       {0, 3.4f},
       {0, 0}},
      {"scaled",
       [](GameObject*, GameObject*, GameObject* o) {
         o->transform.localScale = {1, 4, 1};
       },
       {0, 1.9f},
       {0, 2.1f}},
      {"rotated offset",
       [](GameObject*, GameObject*, GameObject* o) {
         o->GetComponent<CircleCollider2D>()->offset = {2, 0};
         o->transform.localRotationZ = 90;
       },
       {0, 2},
       {2, 0}},
  };
  for (const Row& r : rows) {
    World::Get().Reset();
    GameObject* root = Make("root");
    GameObject* mid = Make("mid", {}, root);
    GameObject* obj = Make("circle", {}, mid);
    obj->AddComponent<CircleCollider2D>();
    World::Get().Frame();
    ASSERT_EQ(NameAt({0, 0}), "circle") << r.what;
    r.change(root, mid, obj);
    EXPECT_EQ(NameAt(r.nowIn), "circle") << r.what;
    EXPECT_EQ(NameAt(r.nowOut), "-") << r.what;
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(r.nowIn, 0.01f)), std::vector<std::string>{"circle"}) << r.what;
  }

  // A root object: turned in place, then parented without any change of its local values.
  World::Get().Reset();
  auto* bar = Add<BoxCollider2D>("bar");
  bar->size = {2, 0.2f};
  World::Get().Frame();
  ASSERT_EQ(NameAt({0.9f, 0}), "bar");
  bar->transform().localRotationZ = 90;
  EXPECT_EQ(NameAt({0, 0.9f}), "bar");
  EXPECT_EQ(NameAt({0.9f, 0}), "-");
  GameObject* holder = Make("holder", {30, 0});
  bar->transform().SetParent(holder, false);
  EXPECT_EQ(NameAt({30, 0.9f}), "bar");
  EXPECT_EQ(NameAt({0, 0.9f}), "-");
}

TEST_F(PhysicsShapes, RotatedScaledBoxesAndCircles) {
  // Box 2 x 1 with offset (1, 0), scaled (2, 3) by its own transform, under a parent at (5, 5)
  // turned 90 degrees: world x in [3.5, 6.5], y in [5, 9].
  GameObject* parent = Make("parent", {5, 5});
  parent->transform.localRotationZ = 90;
  GameObject* boxObj = Make("box", {}, parent);
  boxObj->transform.localScale = {2, 3, 1};
  auto* box = boxObj->AddComponent<BoxCollider2D>();
  box->size = {2, 1};
  box->offset = {1, 0};
  // A 2 x 2 box at (20, 0) turned 45 degrees: a diamond reaching 1.414 along the axes.
  auto* diamond = Add<BoxCollider2D>("diamond", {20, 0});
  diamond->size = {2, 2};
  diamond->transform().localRotationZ = 45;
  // A circle of radius 1 scaled (-3, 2): radius 3 in every direction.
  auto* circle = Add<CircleCollider2D>("circle", {40, 0});
  circle->radius = 1;
  circle->transform().localScale = {-3, 2, 1};

  struct Row {
    Vector2 p;
    const char* found;
  } rows[] = {
      {{5, 7}, "box"},        {{6.4f, 8.9f}, "box"},   {{3.6f, 5.1f}, "box"},
      {{6.6f, 7}, "-"},       {{5, 4.9f}, "-"},        {{5, 9.1f}, "-"},
      {{3.4f, 7}, "-"},       {{20, 1.4f}, "diamond"}, {{20.7f, 0.7f}, "diamond"},
      {{20.9f, 0.9f}, "-"},   {{19.1f, -0.9f}, "-"},   {{42.9f, 0}, "circle"},
      {{40, 2.9f}, "circle"}, {{40, -2.9f}, "circle"}, {{43.1f, 0}, "-"},
      {{40, 3.1f}, "-"},
  };
  for (const Row& r : rows) EXPECT_EQ(NameAt(r.p), r.found) << r.p.x << "," << r.p.y;

  Bounds2D b = box->Bounds();
  EXPECT_NEAR(b.min.x, 3.5f, 1e-4f);
  EXPECT_NEAR(b.min.y, 5.f, 1e-4f);
  EXPECT_NEAR(b.max.x, 6.5f, 1e-4f);
  EXPECT_NEAR(b.max.y, 9.f, 1e-4f);
  // A new size counts at once, in either direction.
  box->size = {4, 1};  // now y in [3, 11]
  EXPECT_EQ(NameAt({5, 3.5f}), "box");
  box->size = {4, 3};  // now x in [0.5, 9.5]
  EXPECT_EQ(NameAt({1, 7}), "box");

  // A circle query that reaches the diamond's box but not the diamond (0.84 from its edge).
  EXPECT_TRUE(Physics2D::OverlapCircleAll({21.3f, 1.3f}, 0.3f).empty());
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({21.3f, 1.3f}, 0.9f)), std::vector<std::string>{"diamond"});
}

// A U shape: arms x in [0, 1] and [2, 3] up to y = 3, joined by a base y in [0, 1]; the notch
// between the arms is outside.
TEST_F(PhysicsShapes, ConcavePolygonFollowsOutline) {
  const std::vector<Vector2> ccw = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  std::vector<Vector2> cw(ccw.rbegin(), ccw.rend());
  struct Variant {
    const char* what;
    std::vector<Vector2> points;
    float mirror;  // x scale: -1 mirrors the shape to the negative side
  } variants[] = {{"counter-clockwise", ccw, 1}, {"clockwise", cw, 1}, {"mirrored", ccw, -1}};
  struct Probe {
    Vector2 p;
    bool inside;
  } probes[] = {{{1.5f, 2}, false},   {{1.5f, 1.2f}, false}, {{0.5f, 2.5f}, true}, {{2.5f, 2.9f}, true},
                {{1.5f, 0.5f}, true}, {{1.5f, 3.5f}, false}, {{3.2f, 1}, false},   {{2.05f, 2}, true}};
  for (const Variant& v : variants) {
    World::Get().Reset();
    auto* poly = Add<PolygonCollider2D>("u");
    poly->points = v.points;
    poly->transform().localScale = {v.mirror, 1, 1};
    for (const Probe& pr : probes) {
      Vector2 p{pr.p.x * v.mirror, pr.p.y};
      EXPECT_EQ(poly->OverlapPoint(p), pr.inside) << v.what << " " << p.x << "," << p.y;
      EXPECT_EQ(NameAt(p), pr.inside ? "u" : "-") << v.what << " " << p.x << "," << p.y;
    }
    // A circle in the notch touches nothing until it reaches an arm.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({1.5f * v.mirror, 2.2f}, 0.45f).empty()) << v.what;
    EXPECT_FALSE(Physics2D::OverlapCircleAll({1.5f * v.mirror, 2.2f}, 0.55f).empty()) << v.what;
    // A line down the notch stops at the notch's floor, not at the top of the arms.
    RaycastHit2D hit = Physics2D::Linecast({1.5f * v.mirror, 5}, {1.5f * v.mirror, -1});
    ASSERT_TRUE(hit) << v.what;
    EXPECT_NEAR(hit.point.y, 1, 1e-4f) << v.what;
    EXPECT_NEAR(hit.distance, 4, 1e-4f) << v.what;
  }

  // New points count at once: a triangle that covers the old notch.
  World::Get().Reset();
  auto* poly = Add<PolygonCollider2D>("u");
  poly->points = ccw;
  ASSERT_EQ(NameAt({1.5f, 2}), "-");
  poly->points = {{0, 0}, {4, 0}, {0, 4}};
  EXPECT_EQ(NameAt({1.5f, 2}), "u");
  EXPECT_EQ(NameAt({2.5f, 2.5f}), "-");
}

TEST_F(PhysicsCast, NearestHitPointDistanceAndOrder) {
  Add<BoxCollider2D>("farBox", {5, 0});   // 1 x 1: entered at x = 4.5
  Add<BoxCollider2D>("nearBox", {3, 0});  // entered at x = 2.5
  auto* enemy = Add<CircleCollider2D>("enemy", {8, 0}, kEnemy);
  enemy->radius = 1;  // entered at x = 7

  RaycastHit2D hit = Physics2D::Linecast({0, 0}, {10, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject->name, "nearBox");
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.point.y, 0.f, 1e-4f);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.fraction, 0.25f, 1e-5f);

  struct Expected {
    const char* name;
    float distance;
  } all[] = {{"nearBox", 2.5f}, {"farBox", 4.5f}, {"enemy", 7}};
  auto hits = Physics2D::LinecastAll({0, 0}, {10, 0});
  ASSERT_EQ(hits.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(hits[i].collider->gameObject->name, all[i].name);
    EXPECT_NEAR(hits[i].distance, all[i].distance, 1e-4f);
  }

  hit = Physics2D::Linecast({0, 0}, {10, 0}, LayerMask::GetMask("Enemy"));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, enemy);
  EXPECT_NEAR(hit.point.x, 7.f, 1e-4f);
  EXPECT_FALSE(Physics2D::Linecast({0, 0}, {2.4f, 0}));
  EXPECT_FALSE(Physics2D::Linecast({0, 1.2f}, {10, 1.2f}));  // passes above every shape

  // Rays: any direction length, the distance limits the reach, unbounded by default.
  hit = Physics2D::Raycast({0, 0}, {2, 0}, 4);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject->name, "nearBox");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.fraction, 2.5f / 4, 1e-5f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2));
  hit = Physics2D::Raycast({20, 0}, {-1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, enemy);
  EXPECT_NEAR(hit.distance, 11.f, 1e-3f);
  hit = Physics2D::Raycast({20, 0}, {-1, 0}, 1e7f);  // a huge reach keeps the point exact
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 11.f, 1e-3f);
  EXPECT_NEAR(hit.fraction, 11.f / 1e7f, 1e-9f);

  // A cast that starts inside a collider hits it at its start.
  hit = Physics2D::Raycast({5.2f, 0.1f}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject->name, "farBox");
  EXPECT_EQ(hit.distance, 0.f);
  EXPECT_EQ(hit.point, (Vector2{5.2f, 0.1f}));
  // A zero direction tests the start point only (a camera ray looking straight along depth).
  hit = Physics2D::Raycast({3.2f, 0.3f}, {0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject->name, "nearBox");
  EXPECT_FALSE(Physics2D::Raycast({4, 0}, {0, 0}));

  // A collider moved far away is still reached by an unbounded ray.
  enemy->transform().localPosition = {500, 0};
  hit = Physics2D::Raycast({0, 0.2f}, {1, 0}, Physics2D::Infinity, LayerMask::GetMask("Enemy"));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, enemy);
  EXPECT_NEAR(hit.point.x, 500 - std::sqrt(1 - 0.04f), 1e-3f);
}

TEST_F(PhysicsPick, NearestDepthThenNewest) {
  auto* back = Add<BoxCollider2D>("back", {0, 0, 5});
  auto* front = Add<BoxCollider2D>("front", {0.2f, 0, -2});
  auto* frontNewer = Add<BoxCollider2D>("frontNewer", {-0.2f, 0, -2});
  Add<BoxCollider2D>("elsewhere", {9, 0, -50});
  // A child's depth is its world depth: local z 0 under a parent far behind.
  GameObject* farParent = Make("farParent", {0, 0, 30});
  Make("deepChild", {0, 0, 0}, farParent)->AddComponent<BoxCollider2D>();

  auto pick = [] {
    Collider2D* c = Physics2D::PickAtPoint({0, 0});
    return c ? c->gameObject->name : "-";
  };
  auto tapRay = [] {
    RaycastHit2D h = Physics2D::Raycast({0, 0}, {0, 0});
    return h ? h.collider->gameObject->name : "-";
  };
  EXPECT_EQ(pick(), "frontNewer");
  EXPECT_EQ(tapRay(), "frontNewer");  // casts break distance ties by the same rule
  frontNewer->gameObject->SetActive(false);
  EXPECT_EQ(pick(), "front");
  front->SetEnabled(false);
  EXPECT_EQ(pick(), "back");
  back->transform().localPosition.z = 40;
  EXPECT_EQ(pick(), "deepChild");  // world depth 30 is now nearer than 40
}

TEST_F(Physics3D, RayFindsNearestBoxItEnters) {
  auto add = [](const std::string& name, Vector3 pos, int layer = 0) {
    GameObject* o = Make(name, pos);
    o->layer = layer;
    return o->AddComponent<BoxCollider3D>();
  };
  BoxCollider3D* farBox = add("far", {0, 0, 5});
  BoxCollider3D* nearBox = add("near", {0, 0, 0}, kEnemy);
  add("aside", {3, 0, -5});
  // Scaled (5, 1, 1) with its centre moved by (0.4, 0, 0) x scale: spans x -0.5 .. 4.5 at z -3.
  BoxCollider3D* wide = add("wide", {0, 0, -3});
  wide->transform().localScale = {5, 1, 1};
  wide->center = {0.4f, 0, 0};

  Ray ray{{0, 0, -10}, {0, 0, 5}};  // any direction length
  RaycastHit3D hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit, 100));
  EXPECT_EQ(hit.collider, wide);
  EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
  EXPECT_NEAR(hit.point.z, -3.5f, 1e-4f);

  auto all = Physics::RaycastAll(ray, 100);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider, wide);
  EXPECT_EQ(all[1].collider, nearBox);
  EXPECT_EQ(all[2].collider, farBox);
  EXPECT_NEAR(all[1].distance, 9.5f, 1e-4f);
  EXPECT_NEAR(all[2].distance, 14.5f, 1e-4f);

  wide->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit, 100, ~LayerMask::GetMask("Enemy")));
  EXPECT_EQ(hit.collider, farBox);
  EXPECT_FALSE(Physics::Raycast(ray, hit, 9));  // "near" is entered at 9.5
  EXPECT_EQ(hit.collider, nullptr);
  // A ray starting inside a box passes out of it and finds the next one.
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, 100));
  EXPECT_EQ(hit.collider, farBox);
  EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, -10}, {0, 0, 0}}, hit, 100));
  nearBox->gameObject->SetActive(false);
  farBox->gameObject->transform.localPosition.x = 2;
  EXPECT_FALSE(Physics::Raycast(ray, hit, 100));
}

TEST_F(PhysicsBody, FlingFollowsDampingFormula) {
  struct Row {
    float drag;
    Vector2 v0;
    int steps;
  } rows[] = {{0, {3, 0}, 10}, {2, {10, -4}, 25}, {8, {4, 4}, 50}};
  const double dt = Time::fixedDeltaTime;
  for (const Row& r : rows) {
    World::Get().Reset();
    GameObject* o = Make("content", {1, 2, 7});
    auto* body = o->AddComponent<Rigidbody2D>();
    body->drag = r.drag;
    body->velocity = r.v0;
    World::Get().RunFrames(r.steps);  // 50 fps at speed 1: one fixed step per frame

    // Each step: v *= a, then x += v dt, so x = x0 + v0 dt (a + a^2 + ... + a^N).
    double a = 1.0 / (1.0 + r.drag * dt), sum = 0, an = 1;
    for (int k = 0; k < r.steps; ++k) sum += (an *= a);
    Vector3 p = o->transform.Position();
    EXPECT_NEAR(p.x, 1 + r.v0.x * dt * sum, 1e-4) << r.drag;
    EXPECT_NEAR(p.y, 2 + r.v0.y * dt * sum, 1e-4) << r.drag;
    EXPECT_EQ(p.z, 7.f);
    EXPECT_NEAR(body->velocity.x, r.v0.x * an, 1e-4) << r.drag;
    EXPECT_NEAR(body->velocity.y, r.v0.y * an, 1e-4) << r.drag;
  }
}

TEST_F(PhysicsBody, KinematicKeepsSpeedAndSleepStops) {
  GameObject* o = Make("content");
  auto* body = o->AddComponent<Rigidbody2D>();
  body->isKinematic = true;
  body->drag = 5;
  body->velocity = {2, 0};
  World::Get().RunFrames(10);
  EXPECT_NEAR(o->transform.Position().x, 2 * 10 * Time::fixedDeltaTime, 1e-5);
  EXPECT_EQ(body->velocity, (Vector2{2, 0}));

  body->Sleep();
  World::Get().RunFrames(5);
  EXPECT_EQ(body->velocity, (Vector2{0, 0}));
  EXPECT_NEAR(o->transform.Position().x, 0.4f, 1e-5);

  // No steps at game speed 0.
  body->velocity = {1, 1};
  Time::timeScale = 0;
  World::Get().RunFrames(5);
  EXPECT_NEAR(o->transform.Position().x, 0.4f, 1e-5);
}

}  // namespace
