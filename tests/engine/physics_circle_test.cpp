// Circle overlaps of box shapes agree with the geometry: shapes wholly inside, wholly outside and
// across the rim of wide and narrow circles, turned at many angles; empty shapes are never found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics.h"
#include "engine/world.h"

using namespace engine;

namespace {

class PhysicsCircleTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
};

// Distance from `p` to a rectangle of half sizes (hx, hy) centred at `c`, turned by `deg`.
float DistanceToBox(Vector2 p, Vector2 c, float hx, float hy, float deg) {
  const float a = deg * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
  const float dx = p.x - c.x, dy = p.y - c.y;
  const float lx = std::fabs(dx * cs + dy * sn) - hx, ly = std::fabs(-dx * sn + dy * cs) - hy;
  const float ox = std::max(lx, 0.f), oy = std::max(ly, 0.f);
  return std::sqrt(ox * ox + oy * oy);
}

TEST_F(PhysicsCircleTest, BoxesAgainstWideAndNarrowCircles) {
  struct Box {
    Collider2D* collider;
    Vector2 at;
    float deg;
  };
  std::vector<Box> boxes;
  const float hx = 0.3f, hy = 0.15f;
  for (int i = 0; i < 400; ++i) {
    GameObject* o = World::Get().CreateObject("box");
    const float ring = 0.5f + 0.035f * static_cast<float>(i % 200), turn = 0.37f * static_cast<float>(i);
    o->transform.localPosition = {ring * std::cos(turn), ring * std::sin(turn), 0};
    o->transform.localRotationZ = static_cast<float>(i * 23 % 360);
    auto* b = o->AddComponent<BoxCollider2D>();
    b->size = {2 * hx, 2 * hy};
    boxes.push_back({b, {o->transform.localPosition.x, o->transform.localPosition.y}, o->transform.localRotationZ});
  }
  World::Get().Frame();
  for (const float r : {0.05f, 0.4f, 1.5f, 3.f, 5.5f}) {
    const Vector2 center{0.1f, -0.05f};
    const std::vector<Collider2D*> found = Physics2D::OverlapCircleAll(center, r, ~0);
    int near = 0;
    for (const Box& b : boxes) {
      const float d = DistanceToBox(center, b.at, hx, hy, b.deg);
      const bool hit = std::find(found.begin(), found.end(), b.collider) != found.end();
      if (std::fabs(d - r) < 1e-4f) continue;  // on the rim: rounding decides
      near += std::fabs(d - r) < 0.05f ? 1 : 0;
      EXPECT_EQ(hit, d < r) << "r " << r << " box at " << b.at.x << ", " << b.at.y << " turned " << b.deg;
    }
    if (r > 1) EXPECT_GT(near, 0) << r;  // some shapes sit just inside or outside the rim
  }
}

TEST_F(PhysicsCircleTest, EmptyShapesAreNeverFound) {
  GameObject* flat = World::Get().CreateObject("flat");
  flat->AddComponent<BoxCollider2D>()->size = {0, 0.5f};
  GameObject* bare = World::Get().CreateObject("bare");
  bare->AddComponent<PolygonCollider2D>()->points.clear();
  GameObject* line = World::Get().CreateObject("line");
  line->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {0.5f, 0}, {1, 0}};
  World::Get().Frame();
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 5, ~0).empty());
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0.2f, 0.1f}, 0.5f, ~0).empty());
}

}  // namespace

namespace {

// The one-walk pair of circles answers what the two queries one after the other would, whatever
// the mix of shapes, radii and ineligible colliders.
TEST_F(PhysicsCircleTest, OrWiderAnswersLikeTheTwoQueriesInTurn) {
  std::vector<Collider2D*> all;
  for (int i = 0; i < 120; ++i) {
    GameObject* o = World::Get().CreateObject("shape");
    const float ring = 0.2f * static_cast<float>(i % 40), turn = 0.61f * static_cast<float>(i);
    o->transform.localPosition = {ring * std::cos(turn), ring * std::sin(turn), 0};
    Collider2D* c = nullptr;
    if (i % 3 == 0) {
      auto* circle = o->AddComponent<CircleCollider2D>();
      circle->radius = 0.1f;
      c = circle;
    } else {
      auto* box = o->AddComponent<BoxCollider2D>();
      box->size = {0.3f, 0.2f};
      o->transform.localRotationZ = static_cast<float>(i * 17 % 360);
      c = box;
    }
    if (i % 11 == 0) c->SetEnabled(false);
    if (i % 13 == 0) o->layer = 5;
    all.push_back(c);
  }
  World::Get().Frame();
  const int mask = 1;  // the default layer only
  for (const Vector2 center : {Vector2{0, 0}, Vector2{3, 1}, Vector2{9, 9}, Vector2{-7.5f, 0.2f}})
    for (const float r : {-1.f, 0.f, 0.5f, 2.f, 6.f, std::nanf("")}) {
      std::vector<Collider2D*> expected = Physics2D::OverlapCircleAll(center, r, mask);
      if (expected.empty()) expected = Physics2D::OverlapCircleAll(center, r + 3, mask);
      EXPECT_EQ(Physics2D::OverlapCircleAllOrWider(center, r, r + 3, mask), expected)
          << "centre " << center.x << ", " << center.y << " radius " << r;
    }
  // Asked for some search classes, the same answer without the colliders of none of them; the
  // circle is still chosen by every collider. Classes outlast switching a collider off and on.
  const auto classesOf = [](size_t i) -> std::uint8_t { return i % 2 == 0 ? static_cast<std::uint8_t>(i % 3 + i % 5) : 0xFF; };
  for (size_t i = 0; i < all.size(); i += 2) Physics2D::SetSearchClasses(*all[i]->gameObject, classesOf(i));
  for (size_t i = 0; i < all.size(); i += 9) {
    all[i]->SetEnabled(!all[i]->enabled());
    all[i]->SetEnabled(!all[i]->enabled());
  }
  int left = 0;
  for (const std::uint8_t asked : {1, 2, 6, 0xFF})
    for (const Vector2 center : {Vector2{0, 0}, Vector2{3, 1}, Vector2{9, 9}, Vector2{-7.5f, 0.2f}, Vector2{5.5f, 5.5f}})
      for (const float r : {-1.f, 0.f, 0.5f, 2.f, 6.f, std::nanf("")}) {
        std::vector<Collider2D*> expected = Physics2D::OverlapCircleAll(center, r, mask);
        if (expected.empty()) expected = Physics2D::OverlapCircleAll(center, r + 3, mask);
        left += static_cast<int>(std::erase_if(expected, [&](Collider2D* c) {
          return (classesOf(static_cast<size_t>(std::find(all.begin(), all.end(), c) - all.begin())) & asked) == 0;
        }));
        EXPECT_EQ(Physics2D::OverlapCircleAllOrWider(center, r, r + 3, mask, asked), expected)
            << "centre " << center.x << ", " << center.y << " radius " << r << " classes " << int{asked};
      }
  EXPECT_GT(left, 20);
  // Only one of other classes within the radius: nothing, though one of the class asked for lies
  // within the wider circle.
  Physics2D::SetSearchClasses(*all[4]->gameObject, 0);
  all[4]->gameObject->transform.localPosition = {30, 30, 0};
  all[3]->gameObject->transform.localPosition = {32, 30, 0};
  EXPECT_TRUE(Physics2D::OverlapCircleAllOrWider({30, 30}, 0.5f, 3.5f, mask, 1).empty());
  EXPECT_EQ(Physics2D::OverlapCircleAllOrWider({31, 30}, 0.5f, 3.5f, mask, 1), std::vector<Collider2D*>{all[3]});
  for (Collider2D* c : all) Physics2D::SetSearchClasses(*c->gameObject, Physics2D::kEveryClass);
  // Moved between two calls in one frame: seen at the new place, as every query does.
  all[1]->gameObject->transform.localPosition = {20, 20, 0};
  EXPECT_EQ(Physics2D::OverlapCircleAllOrWider({20, 20}, 0.5f, 3.5f, mask), std::vector<Collider2D*>{all[1]});
}

}  // namespace

namespace {

// Circles and boxes with offsets and mirrored or uneven scales, on children of a turned, scaled
// parent: circle queries find exactly those whose world shape comes within the radius (shapes on
// the rim itself left to rounding).
TEST_F(PhysicsCircleTest, ScaledOffsetAndMirroredShapesUnderATurnedParent) {
  GameObject* parent = World::Get().CreateObject("parent");
  parent->transform.localPosition = {1.5f, -0.5f, 0};
  parent->transform.localRotationZ = 31;
  parent->transform.localScale = {1.3f, 0.8f, 1};
  struct Shape {
    Collider2D* collider;
    bool round;
  };
  std::vector<Shape> shapes;
  for (int i = 0; i < 240; ++i) {
    GameObject* o = World::Get().CreateObject("shape", parent);
    const float ring = 0.3f + 0.03f * static_cast<float>(i % 150), turn = 0.53f * static_cast<float>(i);
    o->transform.localPosition = {ring * std::cos(turn), ring * std::sin(turn), 0};
    o->transform.localRotationZ = static_cast<float>(i * 41 % 360);
    o->transform.localScale = {i % 4 == 1 ? -1.2f : 0.9f, i % 5 == 2 ? -0.7f : 1.1f, 1};
    if (i % 2 == 0) {
      auto* c = o->AddComponent<CircleCollider2D>();
      c->radius = 0.05f + 0.01f * static_cast<float>(i % 7);
      c->offset = {0.1f * static_cast<float>(i % 3), -0.05f};
      shapes.push_back({c, true});
    } else {
      auto* b = o->AddComponent<BoxCollider2D>();
      b->size = {0.2f + 0.02f * static_cast<float>(i % 5), 0.1f};
      b->offset = {-0.04f, 0.03f * static_cast<float>(i % 4)};
      shapes.push_back({b, false});
    }
  }
  World::Get().Frame();
  // The distance from `p` to a shape, from its object's world transform alone.
  auto distance = [](const Shape& s, Vector2 p) {
    // A collider's world shape is its local shape scaled by the lossy scale, turned by the world
    // rotation and moved to the world position.
    const Transform& t = s.collider->transform();
    const Vector2 offset = s.collider->offset;
    const Vector3 scale = t.LossyScale(), at = t.Position();
    const float turn = t.RotationZ() * 3.14159265f / 180, ox = offset.x * scale.x, oy = offset.y * scale.y;
    const Vector2 c{at.x + ox * std::cos(turn) - oy * std::sin(turn), at.y + ox * std::sin(turn) + oy * std::cos(turn)};
    if (s.round) {
      const float r =
          static_cast<CircleCollider2D*>(s.collider)->radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
      return std::max(Vector2::Distance(p, {c.x, c.y}) - r, 0.f);
    }
    const Vector2 size = static_cast<BoxCollider2D*>(s.collider)->size;
    return DistanceToBox(p, {c.x, c.y}, std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2,
                         t.RotationZ());
  };
  int near = 0;
  for (const Vector2 center : {Vector2{1.5f, -0.5f}, Vector2{2.2f, 0.4f}, Vector2{-1, 1}})
    for (const float r : {0.f, 0.3f, 1.2f, 2.5f}) {
      const std::vector<Collider2D*> found = Physics2D::OverlapCircleAll(center, r, ~0);
      for (const Shape& s : shapes) {
        const float d = distance(s, center);
        if (std::fabs(d - r) < 1e-4f) continue;
        near += std::fabs(d - r) < 0.02f ? 1 : 0;
        const bool hit = std::find(found.begin(), found.end(), s.collider) != found.end();
        EXPECT_EQ(hit, d <= r) << "centre " << center.x << ", " << center.y << " r " << r
                               << (s.round ? " circle" : " box") << " at distance " << d;
      }
    }
  EXPECT_GT(near, 10);  // shapes just inside and just outside the rims
}

}  // namespace
