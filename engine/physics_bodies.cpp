// Collider shapes in world space and their exact tests, layer names, polygon triangulation, 3D
// boxes with their ray cast, and the fling body.
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/physics.h"
#include "engine/physics_geometry.h"
#include "engine/world.h"

namespace engine {

// World-space shapes of one collider, rebuilt only when its transform or shape changes, so the
// exact tests run with identity transforms.
struct ColliderGeometry {
  bool isCircle = false;
  b2CircleShape circle;
  // Built on the first exact test after a move (Polygons()): a box collider's world corners are
  // kept until then, as most moves of a walking enemy's box are never tested exactly.
  std::vector<b2PolygonShape> polygons;
  bool boxPending = false;
  std::array<b2Vec2, 4> boxCorners;
  std::vector<Vector2> outline;  // polygon colliders: the points the triangles were made from
  std::vector<std::array<Vector2, 3>> triangles;
  float cosine = 1, sine = 0;  // of the world rotation it was built with
};

void detail::TurnOf(const ColliderGeometry& g, float& cosine, float& sine) {
  cosine = g.cosine;
  sine = g.sine;
}

namespace {

const b2Transform kIdentity = [] {
  b2Transform t;
  t.SetIdentity();
  return t;
}();

std::uint64_t NextCreationOrder() {
  static std::uint64_t next = 0;
  return ++next;
}

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }

void Grow(Bounds2D& box, const b2Vec2& p) {
  box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
  box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
}

// Builds a convex polygon shape from world vertices without Box2D's welding and hull pass (which
// would replace a sliver by a unit box); the skin radius is zero so tests follow the outline exactly.
void AddConvex(ColliderGeometry& g, Bounds2D& box, b2Vec2* v, int n) {
  float area2 = 0;
  for (int i = 0; i < n; ++i) area2 += b2Cross(v[i], v[(i + 1) % n]);
  if (area2 < 0) {
    std::reverse(v, v + n);  // a mirroring scale turns the winding over
    area2 = -area2;
  }
  if (!(area2 > 0)) return;
  b2PolygonShape shape;
  shape.m_radius = 0;
  shape.m_count = n;
  b2Vec2 centroid(0, 0);
  for (int i = 0; i < n; ++i) {
    b2Vec2 edge = v[(i + 1) % n] - v[i];
    if (edge.LengthSquared() < 1e-12f) return;
    shape.m_vertices[i] = v[i];
    shape.m_normals[i] = b2Cross(edge, 1.0f);
    shape.m_normals[i].Normalize();
    centroid += v[i];
  }
  shape.m_centroid = (1.0f / static_cast<float>(n)) * centroid;
  for (int i = 0; i < n; ++i) Grow(box, v[i]);
  g.polygons.push_back(shape);
}

// Whether AddConvex would take the outline: a non-zero area and no edge shorter than its limit
// (the same tests, on the same numbers, in either winding).
bool IsConvexKept(const b2Vec2* v, int n) {
  float area2 = 0;
  for (int i = 0; i < n; ++i) area2 += b2Cross(v[i], v[(i + 1) % n]);
  if (area2 < 0) area2 = -area2;
  if (!(area2 > 0)) return false;
  for (int i = 0; i < n; ++i)
    if ((v[(i + 1) % n] - v[i]).LengthSquared() < 1e-12f) return false;
  return true;
}

// The polygons of the exact tests, a box's built from its kept corners when first asked for.
const std::vector<b2PolygonShape>& Polygons(ColliderGeometry& g) {
  if (g.boxPending) {
    g.boxPending = false;
    Bounds2D grown{};  // the collider's box already holds the corners
    std::array<b2Vec2, 4> v = g.boxCorners;
    AddConvex(g, grown, v.data(), 4);
  }
  return g.polygons;
}

}  // namespace

// ---- Collider shapes ----

Collider2D::Collider2D(Kind k)
    : kind(k), creationOrder(NextCreationOrder()), geometry(std::make_unique<ColliderGeometry>()) {}

// Leaves the query list in case no OnDisable ran (an object dropped without its teardown).
Collider2D::~Collider2D() { LeaveOnDestruction(); }

Collider2D::Pose Collider2D::CurrentPose() const {
  const Transform& t = gameObject->transform;
  Pose p;
  if (!t.Parent()) {
    // A root object's world transform is its local one; no need for the transform's walk.
    p.position = {t.localPosition.x, t.localPosition.y};
    p.rotation = t.localRotationZ;
    p.scale = {t.localScale.x, t.localScale.y};
  } else {
    p.position = t.Position();
    p.rotation = t.RotationZ();
    Vector3 s = t.LossyScale();
    p.scale = {s.x, s.y};
  }
  p.offset = offset;
  if (kind == Kind::Circle) p.dims = {static_cast<const CircleCollider2D*>(this)->radius, 0};
  if (kind == Kind::Box) p.dims = static_cast<const BoxCollider2D*>(this)->size;
  return p;
}

bool Collider2D::PolygonChanged() const {
  return kind == Kind::Polygon && static_cast<const PolygonCollider2D*>(this)->points != geometry->outline;
}

bool Collider2D::Refresh() const {
  Pose p = CurrentPose();
  if (built && p == pose && !PolygonChanged()) return false;
  pose = p;
  BuildGeometry(p);
  built = true;
  return true;
}

void Collider2D::BuildGeometry(const Pose& p) const {
  ColliderGeometry& g = *geometry;
  float rad = p.rotation * Mathf::Deg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  g.cosine = cs;
  g.sine = sn;
  // Same order as Transform::TransformPoint: scale, rotate, move.
  auto toWorld = [&](float lx, float ly) {
    float x = (lx + p.offset.x) * p.scale.x, y = (ly + p.offset.y) * p.scale.y;
    return b2Vec2(p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs);
  };
  box.min = box.max = p.position;
  g.polygons.clear();
  g.boxPending = false;
  g.isCircle = kind == Kind::Circle;
  if (kind == Kind::Circle) {
    float r = std::max(p.dims.x, 0.f) * std::max(std::fabs(p.scale.x), std::fabs(p.scale.y));
    g.circle.m_p = toWorld(0, 0);
    g.circle.m_radius = r;
    box.min = {g.circle.m_p.x - r, g.circle.m_p.y - r};
    box.max = {g.circle.m_p.x + r, g.circle.m_p.y + r};
  } else if (kind == Kind::Box) {
    float hx = p.dims.x * 0.5f, hy = p.dims.y * 0.5f;
    b2Vec2 v[4] = {toWorld(-hx, -hy), toWorld(hx, -hy), toWorld(hx, hy), toWorld(-hx, hy)};
    box.min = box.max = {v[0].x, v[0].y};
    // The box as AddConvex would grow it; the polygon itself waits for an exact test.
    if (IsConvexKept(v, 4)) {
      for (const b2Vec2& corner : v) Grow(box, corner);
      g.boxCorners = {v[0], v[1], v[2], v[3]};
      g.boxPending = true;
    }
  } else {
    const auto& points = static_cast<const PolygonCollider2D*>(this)->points;
    if (points != g.outline) {
      g.outline = points;
      g.triangles = PolygonCollider2D::Triangulate(points);
    }
    if (!g.triangles.empty()) {
      b2Vec2 first = toWorld(g.triangles[0][0].x, g.triangles[0][0].y);
      box.min = box.max = {first.x, first.y};
    }
    for (const auto& t : g.triangles) {
      b2Vec2 v[3] = {toWorld(t[0].x, t[0].y), toWorld(t[1].x, t[1].y), toWorld(t[2].x, t[2].y)};
      AddConvex(g, box, v, 3);
    }
  }
}

// Box2D's circle contact routines are exact for a zero-skin polygon and a fraction of the cost of
// the general GJK test (b2TestOverlap); touching counts as overlapping.
bool Collider2D::TouchesCircle(const Vector2& center, float radius) const {
  const ColliderGeometry& g = *geometry;
  b2CircleShape query;
  query.m_p = ToB2(center);
  query.m_radius = std::max(radius, 0.f);
  b2Manifold m;
  if (g.isCircle) {
    b2CollideCircles(&m, &g.circle, kIdentity, &query, kIdentity);
    return m.pointCount > 0;
  }
  if (g.polygons.empty() && !g.boxPending) return false;
  // The outline lies inside `box`: a box wholly outside the circle cannot touch it, and one wholly
  // inside must. Both are decided with a margin far above rounding, so only shapes near the rim
  // (on a crowded map, a small part of a wide search's candidates) need the exact test.
  const float r = query.m_radius;
  const float nx = std::max({box.min.x - center.x, 0.f, center.x - box.max.x});
  const float ny = std::max({box.min.y - center.y, 0.f, center.y - box.max.y});
  const float out = r * 1.001f + 1e-3f;
  if (nx * nx + ny * ny > out * out) return false;
  const float fx = std::max(std::fabs(box.min.x - center.x), std::fabs(box.max.x - center.x));
  const float fy = std::max(std::fabs(box.min.y - center.y), std::fabs(box.max.y - center.y));
  const float in = r * 0.999f - 1e-3f;
  if (in > 0 && fx * fx + fy * fy < in * in) return true;
  for (const b2PolygonShape& p : Polygons(*geometry)) {
    b2CollidePolygonAndCircle(&m, &p, kIdentity, &query, kIdentity);
    if (m.pointCount > 0) return true;
  }
  return false;
}

bool Collider2D::ContainsPoint(const Vector2& point) const {
  const ColliderGeometry& g = *geometry;
  b2Vec2 p = ToB2(point);
  if (g.isCircle) return g.circle.TestPoint(kIdentity, p);
  for (const b2PolygonShape& s : Polygons(*geometry))
    if (s.TestPoint(kIdentity, p)) return true;
  return false;
}

// Box2D's shape casts lose precision when the start is far from the shape (the circle cast
// subtracts large squares), so each cast runs from just outside the collider's box.
bool Collider2D::CastRay(const Vector2& start, const Vector2& direction, float length, float& distance) const {
  const ColliderGeometry& g = *geometry;
  b2Vec2 p1 = ToB2(start), dir = ToB2(direction);
  float enter = 0, exit = length;
  for (int k = 0; k < 2; ++k) {
    float o = k ? p1.y : p1.x, d = k ? dir.y : dir.x;
    float lo = k ? box.min.y : box.min.x, hi = k ? box.max.y : box.max.x;
    if (d == 0) {
      if (o < lo || o > hi) return false;
      continue;
    }
    float t1 = (lo - o) / d, t2 = (hi - o) / d;
    enter = std::max(enter, std::min(t1, t2));
    exit = std::min(exit, std::max(t1, t2));
  }
  if (enter > exit) return false;
  float from = std::max(0.f, enter - 1), to = std::min(length, exit + 1);
  b2RayCastInput input{p1 + from * dir, p1 + to * dir, 1.0f};
  b2RayCastOutput out;
  float best = 2;
  auto test = [&](const b2Shape& s) {
    if (s.RayCast(&out, input, kIdentity, 0)) best = std::min(best, out.fraction);
  };
  if (g.isCircle) test(g.circle);
  for (const b2PolygonShape& p : Polygons(*geometry)) test(p);
  if (best > 1) return false;
  distance = from + best * (to - from);
  return distance <= length;
}

// ---- Layers ----

namespace {

// The game's layer table; a number's slot is empty when the game does not use it.
constexpr std::array<const char*, LayerMask::kLayerCount> kLayerNames = {
    "Default",
    "",
    "Ignore Raycast",
    "",
    "",
    "UI",
    "",
    "",
    "Enemy",
    "PutCannon",
    "Cannon",
    "BulletCannon",
    "WallNotGunThrough",
    "CanGunThroughAllWall",
    "WallEnemy",
    "CheckLockCannon",
    "DirectionEnemy",
    "PosStopEBoss1130",
    "PosEBoss1130Die",
};

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (kLayerNames[static_cast<size_t>(i)] && name == kLayerNames[static_cast<size_t>(i)]) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  const char* name = kLayerNames[static_cast<size_t>(layer)];
  return name ? name : "";
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  unsigned mask = 0;
  for (const std::string& n : names) {
    int layer = NameToLayer(n);
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

int LayerMask::GetMask(const std::string& name) { return GetMask({name}); }

// ---- Polygon triangulation ----

namespace {

// Twice the signed area of the triangle a, b, c (positive when counter-clockwise); in double so
// that nearly collinear outlines still decide consistently.
double Cross(const Vector2& a, const Vector2& b, const Vector2& c) {
  return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
         (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Whether b (between a and c in the ring) is an ear: convex, and no other vertex of the ring on or
// inside the triangle. Vertices at the same place as a corner (an outline touching itself) do not count.
bool IsEar(const std::vector<Vector2>& ring, size_t i, const Vector2& a, const Vector2& b, const Vector2& c) {
  if (Cross(a, b, c) <= 0) return false;
  size_t n = ring.size();
  for (size_t j = 0; j < n; ++j) {
    if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
    const Vector2& p = ring[j];
    if (p == a || p == b || p == c) continue;
    if (InTriangle(p, a, b, c)) return false;
  }
  return true;
}

}  // namespace

std::vector<PolygonCollider2D::Triangle> PolygonCollider2D::Triangulate(const std::vector<Vector2>& outline) {
  std::vector<Vector2> ring;
  for (const Vector2& p : outline)
    if (ring.empty() || !(p == ring.back())) ring.push_back(p);
  while (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
  std::vector<Triangle> out;
  if (ring.size() < 3) return out;
  double area2 = 0;
  for (size_t i = 0; i < ring.size(); ++i) area2 += Cross({0, 0}, ring[i], ring[(i + 1) % ring.size()]);
  if (area2 == 0) return out;
  if (area2 < 0) std::reverse(ring.begin(), ring.end());

  while (ring.size() > 3) {
    bool clipped = false;
    size_t n = ring.size();
    for (size_t i = 0; i < n && !clipped; ++i) {
      const Vector2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
      if (Cross(a, b, c) == 0) {
        // A straight-through vertex or a spike adds no area; dropping it keeps the outline.
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
        clipped = true;
      } else if (IsEar(ring, i, a, b, c)) {
        out.push_back({a, b, c});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
        clipped = true;
      }
    }
    if (!clipped) break;  // the outline crosses itself: keep the triangles found so far
  }
  if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > 0) out.push_back({ring[0], ring[1], ring[2]});
  return out;
}

// ---- 3D boxes ----

namespace {

// Never destroyed, like the 2D lists; kept in creation order so ties go to the older box.
std::vector<BoxCollider3D*>& Boxes() {
  static auto* boxes = new std::vector<BoxCollider3D*>;
  return *boxes;
}

std::uint64_t NextBoxOrder() {
  static std::uint64_t next = 0;
  return ++next;
}

// Distance along the unit direction at which the ray enters the box [lo, hi]; negative when it
// misses or starts inside.
float EnterDistance(const Vector3& o, const Vector3& d, const Vector3& lo, const Vector3& hi) {
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z},
              his[3] = {hi.x, hi.y, hi.z};
  for (int k = 0; k < 3; ++k) {
    if (ds[k] == 0) {
      if (os[k] < los[k] || os[k] > his[k]) return -1;
      continue;
    }
    float t1 = (los[k] - os[k]) / ds[k], t2 = (his[k] - os[k]) / ds[k];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
  }
  if (enter > exit || enter < 0) return -1;
  return enter;
}

}  // namespace

BoxCollider3D::BoxCollider3D() : creationOrder(NextBoxOrder()) {}

BoxCollider3D::~BoxCollider3D() {
  if (registered) std::erase(Boxes(), this);
}

void BoxCollider3D::OnEnable() {
  if (registered) return;
  auto& boxes = Boxes();
  auto at = std::lower_bound(boxes.begin(), boxes.end(), this, [](const BoxCollider3D* a, const BoxCollider3D* b) {
    return a->creationOrder < b->creationOrder;
  });
  boxes.insert(at, this);
  registered = true;
}

void BoxCollider3D::OnDisable() {
  if (!registered) return;
  std::erase(Boxes(), this);
  registered = false;
}

void BoxCollider3D::OnDestroy() { BoxCollider3D::OnDisable(); }

std::vector<RaycastHit3D> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit3D> hits;
  float m = ray.direction.Magnitude();
  if (!(m > 0)) return hits;
  Vector3 dir = ray.direction / m;
  for (BoxCollider3D* box : Boxes()) {
    int layer = box->gameObject->layer;
    if (layer < 0 || layer >= LayerMask::kLayerCount) continue;
    if ((static_cast<unsigned>(layerMask) & (1u << layer)) == 0 || !box->IsActiveAndEnabled()) continue;
    const Transform& t = box->transform();
    Vector3 pos = t.Position(), s = t.LossyScale();
    Vector3 c{pos.x + box->center.x * s.x, pos.y + box->center.y * s.y, pos.z + box->center.z * s.z};
    Vector3 half{std::fabs(box->size.x * s.x) * 0.5f, std::fabs(box->size.y * s.y) * 0.5f,
                 std::fabs(box->size.z * s.z) * 0.5f};
    float d = EnterDistance(ray.origin, dir, c - half, c + half);
    if (d < 0 || d > maxDistance) continue;
    hits.push_back({box, ray.origin + dir * d, d});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit3D& a, const RaycastHit3D& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit3D& hit, float maxDistance, int layerMask) {
  auto hits = RaycastAll(ray, maxDistance, layerMask);
  hit = hits.empty() ? RaycastHit3D{} : hits.front();
  return !hits.empty();
}

// ---- Fling body ----

void Rigidbody2D::FixedUpdate() {
  const float dt = Time::fixedDeltaTime;
  // Box2D's order within a step: damp the velocity first, then move by the damped velocity.
  if (!isKinematic) velocity = velocity * (1.f / (1.f + drag * dt));
  if (velocity == Vector2{}) return;
  Transform& t = transform();
  Vector3 p = t.Position();
  t.SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
}

}  // namespace engine
