// Layer names, polygon triangulation, 3D boxes with their ray cast, and the fling body.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/physics.h"
#include "engine/world.h"

namespace engine {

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

// Never destroyed, like the 2D tree; kept in creation order so ties go to the older box.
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
