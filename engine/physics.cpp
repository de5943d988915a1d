// 2D colliders, the broad-phase tree they live in, and the 2D queries.
#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
// The x and y of a vector, together.
std::uint64_t Bits(const Vector2& v) { return std::bit_cast<std::uint64_t>(v); }
std::uint64_t BitsXY(const Vector3& v) {
  std::uint64_t u;
  std::memcpy(&u, &v, sizeof u);  // x and y are the first two members
  return u;
}

// The change check compares raw bits: an unchanged value has unchanged bits (a change of -0 to 0
// only costs a needless rebuild). It folds all differences into one word, branch-free, since it
// runs for every collider on every query.

// One ancestor's local values that a 2D shape depends on, and its parent link.
struct TransformLevel {
  const Transform* t = nullptr;
  const GameObject* parent = nullptr;
  std::uint32_t px = 0, py = 0, rot = 0, sx = 0, sy = 0;

  void Take(const Transform* tr) {
    t = tr;
    parent = tr->Parent();
    px = Bits(tr->localPosition.x);
    py = Bits(tr->localPosition.y);
    rot = Bits(tr->localRotationZ);
    sx = Bits(tr->localScale.x);
    sy = Bits(tr->localScale.y);
  }
  std::uint32_t Diff() const {
    return (Bits(t->localPosition.x) ^ px) | (Bits(t->localPosition.y) ^ py) | (Bits(t->localRotationZ) ^ rot) |
           (Bits(t->localScale.x) ^ sx) | (Bits(t->localScale.y) ^ sy);
  }
  bool Same() const { return t->Parent() == parent && Diff() == 0; }
};

}  // namespace

// World-space shapes of one collider, rebuilt only when its transform or shape changes, so the
// narrow phase runs with identity transforms.
struct ColliderGeometry {
  b2AABB aabb{};
  bool isCircle = false;
  b2CircleShape circle;
  std::vector<b2PolygonShape> polygons;
  std::vector<Vector2> outline;  // polygon colliders: the points the triangles were made from
  std::vector<std::array<Vector2, 3>> triangles;
  // Colliders under a grandparent or deeper: the local values of the ancestors above the parent
  // (nearest first) when the geometry was built, for the change check.
  std::vector<TransformLevel> ancestors;
};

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
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

void Grow(b2AABB& box, const b2Vec2& p) {
  box.lowerBound = b2Min(box.lowerBound, p);
  box.upperBound = b2Max(box.upperBound, p);
}

// Builds a convex polygon shape from world vertices without Box2D's welding and hull pass (which
// would replace a sliver by a unit box); the skin radius is zero so tests follow the outline exactly.
void AddConvex(ColliderGeometry& g, b2Vec2* v, int n) {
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
  for (int i = 0; i < n; ++i) Grow(g.aabb, v[i]);
  g.polygons.push_back(shape);
}

// Box2D's circle contact routines are exact for a zero-skin polygon and a fraction of the cost of
// the general GJK test (b2TestOverlap); touching counts as overlapping.
bool OverlapsCircle(const ColliderGeometry& g, const b2CircleShape& query) {
  b2Manifold m;
  if (g.isCircle) {
    b2CollideCircles(&m, &g.circle, kIdentity, &query, kIdentity);
    return m.pointCount > 0;
  }
  for (const b2PolygonShape& p : g.polygons) {
    b2CollidePolygonAndCircle(&m, &p, kIdentity, &query, kIdentity);
    if (m.pointCount > 0) return true;
  }
  return false;
}

bool ContainsPoint(const ColliderGeometry& g, const b2Vec2& p) {
  if (g.isCircle) return g.circle.TestPoint(kIdentity, p);
  for (const b2PolygonShape& s : g.polygons)
    if (s.TestPoint(kIdentity, p)) return true;
  return false;
}

// Where the ray from p1 along the unit `dir` first enters the collider within `length`, for a
// start outside it. Box2D's shape casts lose precision when the start is far from the shape (the
// circle cast subtracts large squares), so each cast runs from just outside the collider's box.
bool CastRay(const ColliderGeometry& g, const b2Vec2& p1, const b2Vec2& dir, float length, float& distance) {
  float enter = 0, exit = length;
  for (int k = 0; k < 2; ++k) {
    float o = k ? p1.y : p1.x, d = k ? dir.y : dir.x;
    float lo = k ? g.aabb.lowerBound.y : g.aabb.lowerBound.x, hi = k ? g.aabb.upperBound.y : g.aabb.upperBound.x;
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
  for (const b2PolygonShape& p : g.polygons) test(p);
  if (best > 1) return false;
  distance = from + best * (to - from);
  return distance <= length;
}

bool InMask(int layer, int mask) {
  return layer >= 0 && layer < LayerMask::kLayerCount && (static_cast<unsigned>(mask) & (1u << layer)) != 0;
}

bool Eligible(const Collider2D* c, int mask) { return InMask(c->gameObject->layer, mask) && c->IsActiveAndEnabled(); }

void SortByCreation(std::vector<Collider2D*>& v) {
  std::sort(v.begin(), v.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->CreationOrder() < b->CreationOrder(); });
}

// The tap rule: smaller world z is nearer the camera; at equal depth the newer collider.
bool NearerCamera(const Collider2D* a, float za, const Collider2D* b, float zb) {
  if (za != zb) return za < zb;
  return a->CreationOrder() > b->CreationOrder();
}

}  // namespace

// ---- The tree ----

class PhysicsScene2D {
 public:
  // Never destroyed: colliders of the world's objects may unregister during static destruction.
  static PhysicsScene2D& Get() {
    static auto* scene = new PhysicsScene2D;
    return *scene;
  }

  void Add(Collider2D* c) {
    if (c->proxyId >= 0) return;
    c->Refresh();
    c->proxyId = tree.CreateProxy(c->geometry->aabb, c);
    c->registryIndex = static_cast<int>(live.size());
    live.emplace_back();
    Capture(live.back(), c);
    GrowExtent(tree.GetFatAABB(c->proxyId));
  }

  void Remove(Collider2D* c) {
    if (c->proxyId < 0) return;
    tree.DestroyProxy(c->proxyId);
    auto slot = static_cast<size_t>(c->registryIndex);
    if (slot + 1 != live.size()) {
      live[slot] = std::move(live.back());
      live[slot].collider->registryIndex = c->registryIndex;
    }
    live.pop_back();
    c->proxyId = -1;
    c->registryIndex = -1;
    if (live.empty()) hasExtent = false;
  }

  // Brings one collider's geometry, and its leaf when registered, up to its current transform.
  void Refresh(const Collider2D* c) {
    Vector2 before = c->pose.position;
    if (!c->Refresh() || c->proxyId < 0) return;
    Entry& e = live[static_cast<size_t>(c->registryIndex)];
    Capture(e, e.collider);
    // The displacement stretches the fat box along the motion, so steady movers re-insert less.
    b2Vec2 moved = ToB2(c->pose.position - before);
    if (tree.MoveProxy(c->proxyId, c->geometry->aabb, moved)) GrowExtent(tree.GetFatAABB(c->proxyId));
  }

  static const ColliderGeometry& GeometryOf(const Collider2D* c) { return *c->geometry; }

  // Called before every query: the game moves objects freely, so the tree follows lazily. This
  // loop is most of a query's cost, so it compares raw local values kept in one dense array and
  // computes world transforms only for colliders whose transforms or shapes changed. Colliders
  // on layers outside the query's mask are left as they are: the query rejects them by their
  // current layer whatever their leaf says, and a later query on their layer brings them up to date.
  void Sync(int mask) {
    for (Entry& e : live) {
      if (!InMask(e.go->layer, mask) || Unchanged(e)) continue;
      Refresh(e.collider);  // never adds or removes entries
      Capture(e, e.collider);
    }
  }

  template <class F>
  void Query(const b2AABB& box, F&& visit) const {
    struct Callback {
      const b2DynamicTree* tree;
      F* visit;
      bool QueryCallback(int32 id) {
        (*visit)(static_cast<Collider2D*>(tree->GetUserData(id)));
        return true;
      }
    } cb{&tree, &visit};
    tree.Query(&cb, box);
  }

  template <class F>
  void RayCast(const b2RayCastInput& input, F&& visit) const {
    struct Callback {
      const b2DynamicTree* tree;
      F* visit;
      float RayCastCallback(const b2RayCastInput& in, int32 id) {
        (*visit)(static_cast<Collider2D*>(tree->GetUserData(id)));
        return in.maxFraction;  // keep going: ties at equal distance need every hit
      }
    } cb{&tree, &visit};
    tree.RayCast(&cb, input);
  }

  // An upper bound of the distance from `p` to any registered shape (for casts of unbounded length,
  // which are cut to this so that fractions keep their precision); negative when there is none.
  float Reach(const b2Vec2& p) const {
    if (!hasExtent) return -1;
    float dx = std::max(std::fabs(p.x - extent.lowerBound.x), std::fabs(p.x - extent.upperBound.x));
    float dy = std::max(std::fabs(p.y - extent.lowerBound.y), std::fabs(p.y - extent.upperBound.y));
    return std::sqrt(dx * dx + dy * dy) + 1;
  }

 private:
  void GrowExtent(const b2AABB& box) {
    if (!hasExtent) {
      extent = box;
      hasExtent = true;
      return;
    }
    extent.Combine(box);
  }

  // What the change check reads for one registered collider, in one dense array: the local
  // values of its transform and of its parent's, the parent links, and its shape's parameters, as
  // last built. Further ancestors, when there are any, are kept in the collider's geometry.
  struct Entry {
    const GameObject* go = nullptr;  // its layer and transform sit side by side
    Collider2D* collider = nullptr;
    const float* dims = nullptr;  // the radius, or the box's size (x, then y)
    std::uint64_t pos = 0, scale = 0, offset = 0;
    std::uint32_t rot = 0, dx = 0, dy = 0;
    std::uint8_t dimY = 0;  // index of the second size field in `dims`: 0 for a circle
    bool deep = false;      // ancestors beyond the parent, in the geometry
    bool polygon = false;
    const GameObject* parent = nullptr;
    TransformLevel up;  // the parent's transform, when there is a parent
  };

  static void Capture(Entry& e, Collider2D* c) {
    static const float kNoSize[2] = {0, 0};
    const Transform* t = &c->gameObject->transform;
    e.go = c->gameObject;
    e.collider = c;
    e.polygon = c->kind == Collider2D::Kind::Polygon;
    e.dims = kNoSize;
    e.dimY = 0;
    if (c->kind == Collider2D::Kind::Circle) e.dims = &static_cast<CircleCollider2D*>(c)->radius;
    if (c->kind == Collider2D::Kind::Box) {
      e.dims = &static_cast<BoxCollider2D*>(c)->size.x;
      e.dimY = 1;
    }
    e.pos = BitsXY(t->localPosition);
    e.scale = BitsXY(t->localScale);
    e.rot = Bits(t->localRotationZ);
    e.offset = Bits(c->offset);
    e.dx = Bits(e.dims[0]);
    e.dy = Bits(e.dims[e.dimY]);
    e.parent = t->Parent();
    std::vector<TransformLevel>& more = c->geometry->ancestors;
    more.clear();
    if (e.parent) {
      e.up.Take(&e.parent->transform);
      for (const GameObject* p = e.up.parent; p; p = p->transform.Parent()) more.emplace_back().Take(&p->transform);
    }
    e.deep = !more.empty();
  }

  // Kept small so that it inlines into the loop; the rare cases go to UnchangedRest.
  static bool Unchanged(const Entry& e) {
    const Transform* t = &e.go->transform;
    const Collider2D* c = e.collider;
    std::uint64_t diff = (BitsXY(t->localPosition) ^ e.pos) | (BitsXY(t->localScale) ^ e.scale) |
                         (Bits(c->offset) ^ e.offset) | (Bits(t->localRotationZ) ^ e.rot) | (Bits(e.dims[0]) ^ e.dx) |
                         (Bits(e.dims[e.dimY]) ^ e.dy);
    if ((diff != 0) | (t->Parent() != e.parent)) return false;
    // The parent link was just found unchanged, so `up` describes the live parent.
    if (e.parent && !e.up.Same()) return false;
    if (e.deep | e.polygon) return UnchangedRest(e);
    return true;
  }

  // Grandparents and beyond, and polygon outlines.
  static bool UnchangedRest(const Entry& e) {
    // Each level's parent link was just found unchanged, so the next cached level is that live
    // ancestor: no stale pointer is followed after a reparenting.
    for (const TransformLevel& a : e.collider->geometry->ancestors)
      if (!a.Same()) return false;
    return !e.polygon || !e.collider->PolygonChanged();
  }

  b2DynamicTree tree;
  std::vector<Entry> live;  // registered colliders, in no particular order
  b2AABB extent{};          // grows only, until the last collider leaves
  bool hasExtent = false;
};

// ---- Colliders ----

Collider2D::Collider2D(Kind k)
    : kind(k), creationOrder(NextCreationOrder()), geometry(std::make_unique<ColliderGeometry>()) {}

Collider2D::~Collider2D() { PhysicsScene2D::Get().Remove(this); }

void Collider2D::OnEnable() { PhysicsScene2D::Get().Add(this); }
void Collider2D::OnDisable() { PhysicsScene2D::Get().Remove(this); }
void Collider2D::OnDestroy() { PhysicsScene2D::Get().Remove(this); }

bool Collider2D::OverlapPoint(const Vector2& point) const {
  if (!IsActiveAndEnabled()) return false;
  PhysicsScene2D::Get().Refresh(this);
  return ContainsPoint(*geometry, ToB2(point));
}

Bounds2D Collider2D::Bounds() const {
  PhysicsScene2D::Get().Refresh(this);
  return {FromB2(geometry->aabb.lowerBound), FromB2(geometry->aabb.upperBound)};
}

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
  // Same order as Transform::TransformPoint: scale, rotate, move.
  auto toWorld = [&](float lx, float ly) {
    float x = (lx + p.offset.x) * p.scale.x, y = (ly + p.offset.y) * p.scale.y;
    return b2Vec2(p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs);
  };
  g.aabb.lowerBound = g.aabb.upperBound = ToB2(p.position);
  g.polygons.clear();
  g.isCircle = kind == Kind::Circle;
  if (kind == Kind::Circle) {
    float r = std::max(p.dims.x, 0.f) * std::max(std::fabs(p.scale.x), std::fabs(p.scale.y));
    g.circle.m_p = toWorld(0, 0);
    g.circle.m_radius = r;
    g.aabb.lowerBound = g.circle.m_p - b2Vec2(r, r);
    g.aabb.upperBound = g.circle.m_p + b2Vec2(r, r);
  } else if (kind == Kind::Box) {
    float hx = p.dims.x * 0.5f, hy = p.dims.y * 0.5f;
    b2Vec2 v[4] = {toWorld(-hx, -hy), toWorld(hx, -hy), toWorld(hx, hy), toWorld(-hx, hy)};
    g.aabb.lowerBound = g.aabb.upperBound = v[0];
    AddConvex(g, v, 4);
  } else {
    const auto& points = static_cast<const PolygonCollider2D*>(this)->points;
    if (points != g.outline) {
      g.outline = points;
      g.triangles = PolygonCollider2D::Triangulate(points);
    }
    if (!g.triangles.empty()) {
      b2Vec2 first = toWorld(g.triangles[0][0].x, g.triangles[0][0].y);
      g.aabb.lowerBound = g.aabb.upperBound = first;
    }
    for (const auto& t : g.triangles) {
      b2Vec2 v[3] = {toWorld(t[0].x, t[0].y), toWorld(t[1].x, t[1].y), toWorld(t[2].x, t[2].y)};
      AddConvex(g, v, 3);
    }
  }
}

// ---- Queries ----

namespace {

template <class Test>
std::vector<Collider2D*> Collect(const b2AABB& box, int mask, Test&& test) {
  PhysicsScene2D& scene = PhysicsScene2D::Get();
  scene.Sync(mask);
  std::vector<Collider2D*> out;
  scene.Query(box, [&](Collider2D* c) {
    if (Eligible(c, mask) && test(*c)) out.push_back(c);
  });
  SortByCreation(out);
  return out;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& center, float radius, int layerMask) {
  b2CircleShape query;
  query.m_p = ToB2(center);
  query.m_radius = std::max(radius, 0.f);
  b2AABB box{query.m_p - b2Vec2(query.m_radius, query.m_radius), query.m_p + b2Vec2(query.m_radius, query.m_radius)};
  return Collect(box, layerMask,
                 [&](const Collider2D& c) { return OverlapsCircle(PhysicsScene2D::GeometryOf(&c), query); });
}

Collider2D* Physics2D::OverlapCircle(const Vector2& center, float radius, int layerMask) {
  auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
  b2Vec2 p = ToB2(point);
  return Collect(b2AABB{p, p}, layerMask,
                 [&](const Collider2D& c) { return ContainsPoint(PhysicsScene2D::GeometryOf(&c), p); });
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

Collider2D* Physics2D::PickAtPoint(const Vector2& point, int layerMask) {
  Collider2D* best = nullptr;
  float bestZ = 0;
  for (Collider2D* c : OverlapPointAll(point, layerMask)) {
    float z = c->transform().Position().z;
    if (!best || NearerCamera(c, z, best, bestZ)) {
      best = c;
      bestZ = z;
    }
  }
  return best;
}

namespace {

struct CastHit {
  RaycastHit2D hit;
  float z = 0;
};

// Casts from `start` along the unit vector `dir` (or a zero vector) for `length` world units;
// `declared` is the caller's length, the base of the reported fractions.
std::vector<RaycastHit2D> Cast(const Vector2& start, const Vector2& dir, float length, float declared, int mask) {
  PhysicsScene2D& scene = PhysicsScene2D::Get();
  scene.Sync(mask);
  b2Vec2 p1 = ToB2(start);
  std::vector<CastHit> hits;
  auto add = [&](Collider2D* c, float distance) {
    RaycastHit2D h;
    h.collider = c;
    h.distance = distance;
    h.point = distance > 0 ? start + dir * distance : start;
    h.fraction = std::isfinite(declared) && declared > 0 ? distance / declared : 0;
    hits.push_back({h, c->transform().Position().z});
  };
  if (!(length >= 0)) length = 0;  // negative or NaN: the start point only
  length = std::min(length, scene.Reach(p1));
  if (length <= 0 || dir.SqrMagnitude() == 0) {
    scene.Query(b2AABB{p1, p1}, [&](Collider2D* c) {
      if (Eligible(c, mask) && ContainsPoint(PhysicsScene2D::GeometryOf(c), p1)) add(c, 0);
    });
  } else {
    b2RayCastInput input{p1, p1 + length * ToB2(dir), 1.0f};
    scene.RayCast(input, [&](Collider2D* c) {
      if (!Eligible(c, mask)) return;
      const ColliderGeometry& g = PhysicsScene2D::GeometryOf(c);
      float distance = 0;
      if (ContainsPoint(g, p1))
        add(c, 0);
      else if (CastRay(g, p1, ToB2(dir), length, distance))
        add(c, distance);
    });
  }
  std::sort(hits.begin(), hits.end(), [](const CastHit& a, const CastHit& b) {
    if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
    return NearerCamera(a.hit.collider, a.z, b.hit.collider, b.z);
  });
  std::vector<RaycastHit2D> out;
  out.reserve(hits.size());
  for (const CastHit& h : hits) out.push_back(h.hit);
  return out;
}

RaycastHit2D Nearest(const std::vector<RaycastHit2D>& hits) { return hits.empty() ? RaycastHit2D{} : hits.front(); }

}  // namespace

std::vector<RaycastHit2D> Physics2D::LinecastAll(const Vector2& start, const Vector2& end, int layerMask) {
  Vector2 d = end - start;
  float length = d.Magnitude();
  Vector2 dir = length > 0 ? d / length : Vector2{};
  return Cast(start, dir, length, length, layerMask);
}

RaycastHit2D Physics2D::Linecast(const Vector2& start, const Vector2& end, int layerMask) {
  return Nearest(LinecastAll(start, end, layerMask));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
  float m = direction.Magnitude();
  Vector2 dir = m > 0 ? direction / m : Vector2{};
  return Cast(origin, dir, distance, distance, layerMask);
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
  return Nearest(RaycastAll(origin, direction, distance, layerMask));
}

}  // namespace engine
