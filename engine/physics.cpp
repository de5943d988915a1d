// The broad-phase trees of the 2D colliders (one per layer), their lazy change check, and the 2D
// queries.
#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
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
//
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

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }
b2AABB ToB2(const Bounds2D& b) { return {ToB2(b.min), ToB2(b.max)}; }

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
  struct Layer;

 public:
  // Never destroyed: colliders of the world's objects may unregister during static destruction.
  static PhysicsScene2D& Get() {
    static auto* scene = new PhysicsScene2D;
    return *scene;
  }
  PhysicsScene2D() { ObjectLayer::moved = &PhysicsScene2D::LayerChanged; }

  void Add(Collider2D* c) {
    if (c->proxyId >= 0) return;
    Insert(c, SlotOf(c->gameObject->layer));
    ++registered;
  }

  void Remove(Collider2D* c) {
    if (c->proxyId < 0) return;
    Erase(c);
    if (--registered == 0) hasExtent = false;
  }

  // Brings one collider's geometry, and its leaf when registered, up to its current transform.
  void Refresh(const Collider2D* c) {
    Vector2 before = c->pose.position;
    if (!c->Refresh() || c->proxyId < 0) return;
    Layer& l = layers[static_cast<size_t>(c->treeLayer)];
    auto slot = static_cast<size_t>(c->registryIndex);
    Capture(l, slot, l.live[slot].collider);
    // The displacement stretches the fat box along the motion, so steady movers re-insert less.
    b2Vec2 moved = ToB2(c->pose.position - before);
    if (l.tree.MoveProxy(c->proxyId, ToB2(c->box), moved)) GrowExtent(l.tree.GetFatAABB(c->proxyId));
  }

  // The collider's exact tests, for the queries below.
  static bool TouchesCircle(const Collider2D* c, const Vector2& center, float r) { return c->TouchesCircle(center, r); }
  static bool ContainsPoint(const Collider2D* c, const Vector2& p) { return c->ContainsPoint(p); }
  static bool CastRay(const Collider2D* c, const Vector2& p, const Vector2& dir, float length, float& distance) {
    return c->CastRay(p, dir, length, distance);
  }

  // Called before every query: the game moves objects freely, so the trees of the queried layers
  // follow lazily. This loop is most of a query's cost, so it compares raw local values kept in
  // dense arrays and computes world transforms only for colliders whose transforms or shapes
  // changed. Colliders on layers outside the query's mask keep their leaves as they are; a later
  // query on their layer brings them up to date. Layer changes need no check here: the layer
  // setter moves the colliders at once (LayerChanged).
  void Sync(int mask) {
    for (auto bits = static_cast<std::uint32_t>(mask); bits != 0; bits &= bits - 1) {
      Layer& l = layers[static_cast<size_t>(std::countr_zero(bits))];
      if (!l.live.empty()) SyncLayer(l);
    }
  }

  void SyncLayer(Layer& l) {
    // Plain pointers: refreshing never adds or removes entries, so the compiler need not reload.
    const Entry* entries = l.live.data();
    const Up* parents = l.ups.data();
    const size_t n = l.live.size();
    for (size_t i = 0; i < n; ++i) {
      if (!Unchanged(entries[i], parents[i])) [[unlikely]] {
        Refresh(entries[i].collider);
        Capture(l, i, entries[i].collider);
      }
    }
  }

  // The object's layer field was written: its registered colliders go to the new layer's tree.
  static void LayerChanged(GameObject* go) {
    PhysicsScene2D& scene = Get();
    const auto& components = go->Components();
    for (size_t i = 0; i < components.size(); ++i) {
      auto* c = dynamic_cast<Collider2D*>(components[i].get());
      if (c && c->proxyId >= 0 && static_cast<size_t>(c->treeLayer) != SlotOf(go->layer)) scene.MoveLayer(c);
    }
  }

  void MoveLayer(Collider2D* c) {
    Erase(c);
    Insert(c, SlotOf(c->gameObject->layer));
  }

  // Visits the colliders whose leaves touch `box`, in the trees of the mask's layers.
  template <class F>
  void Query(int mask, const b2AABB& box, F&& visit) const {
    struct Callback {
      const b2DynamicTree* tree;
      F* visit;
      bool QueryCallback(int32 id) {
        (*visit)(static_cast<Collider2D*>(tree->GetUserData(id)));
        return true;
      }
    };
    ForEachTree(mask, [&](const b2DynamicTree& tree) {
      Callback cb{&tree, &visit};
      tree.Query(&cb, box);
    });
  }

  template <class F>
  void RayCast(int mask, const b2RayCastInput& input, F&& visit) const {
    struct Callback {
      const b2DynamicTree* tree;
      F* visit;
      float RayCastCallback(const b2RayCastInput& in, int32 id) {
        (*visit)(static_cast<Collider2D*>(tree->GetUserData(id)));
        return in.maxFraction;  // keep going: ties at equal distance need every hit
      }
    };
    ForEachTree(mask, [&](const b2DynamicTree& tree) {
      Callback cb{&tree, &visit};
      tree.RayCast(&cb, input);
    });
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
  // One tree per layer number, and one more for colliders on a layer outside 0..31, which no
  // query finds but which must still be noticed when they come back to a real layer.
  static constexpr size_t kTreeCount = LayerMask::kLayerCount;
  static size_t SlotOf(int layer) {
    return layer >= 0 && layer < LayerMask::kLayerCount ? static_cast<size_t>(layer) : kTreeCount;
  }

  template <class F>
  void ForEachTree(int mask, F&& visit) const {
    for (auto bits = static_cast<std::uint32_t>(mask); bits != 0; bits &= bits - 1) {
      const Layer& l = layers[static_cast<size_t>(std::countr_zero(bits))];
      if (!l.live.empty()) visit(l.tree);
    }
  }

  void GrowExtent(const b2AABB& box) {
    if (!hasExtent) {
      extent = box;
      hasExtent = true;
      return;
    }
    extent.Combine(box);
  }

  // What the change check reads for one registered collider, in one dense array of one cache
  // line per entry: the local values of its transform and its shape's parameters, as last built.
  struct Entry {
    const GameObject* go = nullptr;  // its layer and transform sit side by side
    Collider2D* collider = nullptr;
    const float* dims = nullptr;  // the radius, or the box's size (x, then y)
    std::uint64_t pos = 0, scale = 0, offset = 0;
    std::uint32_t rot = 0, dx = 0, dy = 0;
    std::uint8_t dimY = 0;  // index of the second size field in `dims`: 0 for a circle
    bool child = false;     // the parent's values in `ups`
    bool rest = false;      // grandparents or a polygon outline to compare
  };
  // The parent link and the parent's local values, for colliders on child objects; a second
  // array in the order of `live`, so that root colliders' checks never touch it.
  struct Up {
    const GameObject* parent = nullptr;
    TransformLevel level;
    std::vector<TransformLevel> more;  // grandparents and beyond, nearest first
  };

  // What follows are the dense arrays of one layer's tree.
  struct Layer {
    b2DynamicTree tree;
    std::vector<Entry> live;  // registered colliders, in no particular order
    std::vector<Up> ups;      // one per entry of `live`
  };

  // Makes a leaf for the collider in the tree of `slot`, at its current shape.
  void Insert(Collider2D* c, size_t slot) {
    Layer& l = layers[slot];
    c->Refresh();
    c->proxyId = l.tree.CreateProxy(ToB2(c->box), c);
    c->treeLayer = static_cast<int>(slot);
    c->registryIndex = static_cast<int>(l.live.size());
    ++c->gameObject->layer.registeredColliders;
    l.live.emplace_back();
    l.ups.emplace_back();
    Capture(l, l.live.size() - 1, c);
    GrowExtent(l.tree.GetFatAABB(c->proxyId));
  }

  void Erase(Collider2D* c) {
    Layer& l = layers[static_cast<size_t>(c->treeLayer)];
    l.tree.DestroyProxy(c->proxyId);
    auto slot = static_cast<size_t>(c->registryIndex);
    if (slot + 1 != l.live.size()) {
      l.live[slot] = std::move(l.live.back());
      l.ups[slot] = std::move(l.ups.back());
      l.live[slot].collider->registryIndex = c->registryIndex;
    }
    l.live.pop_back();
    l.ups.pop_back();
    --c->gameObject->layer.registeredColliders;
    c->proxyId = -1;
    c->registryIndex = -1;
    c->treeLayer = -1;
  }

  void Capture(Layer& l, size_t i, Collider2D* c) {
    static const float kNoSize[2] = {0, 0};
    Entry& e = l.live[i];
    const Transform* t = &c->gameObject->transform;
    e.go = c->gameObject;
    e.collider = c;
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
    Up& u = l.ups[i];
    u.parent = t->Parent();
    e.child = u.parent != nullptr;
    std::vector<TransformLevel>& more = u.more;
    more.clear();
    if (e.child) {
      u.level.Take(&u.parent->transform);
      for (const GameObject* p = u.level.parent; p; p = p->transform.Parent()) more.emplace_back().Take(&p->transform);
    }
    e.rest = !more.empty() || c->kind == Collider2D::Kind::Polygon;
  }

  // Inlined into the loop (the call alone would cost a third of it); grandparents and polygon
  // outlines, which are rare, go on in UnchangedRest.
  [[gnu::always_inline]] static bool Unchanged(const Entry& e, const Up& u) {
    const Transform* t = &e.go->transform;
    const Collider2D* c = e.collider;
    std::uint64_t diff = (BitsXY(t->localPosition) ^ e.pos) | (BitsXY(t->localScale) ^ e.scale) |
                         (Bits(c->offset) ^ e.offset) | (Bits(t->localRotationZ) ^ e.rot) | (Bits(e.dims[0]) ^ e.dx) |
                         (Bits(e.dims[e.dimY]) ^ e.dy);
    if (diff != 0) return false;
    const GameObject* parent = t->Parent();
    if (!e.child) return !parent && (!e.rest || UnchangedRest(e, u));
    // The parent link is checked first, so that `level` then describes the live parent.
    return parent == u.parent && u.level.Same() && (!e.rest || UnchangedRest(e, u));
  }

  static bool UnchangedRest(const Entry& e, const Up& u) {
    // Each level's parent link was just found unchanged, so the next cached level is that live
    // ancestor: no stale pointer is followed after a reparenting.
    for (const TransformLevel& a : u.more)
      if (!a.Same()) return false;
    return e.collider->kind != Collider2D::Kind::Polygon || !e.collider->PolygonChanged();
  }

  std::array<Layer, kTreeCount + 1> layers;
  size_t registered = 0;  // colliders in all trees
  b2AABB extent{};        // grows only, until the last collider leaves
  bool hasExtent = false;
};

// ---- Colliders ----

void Collider2D::OnEnable() { PhysicsScene2D::Get().Add(this); }
void Collider2D::OnDisable() { PhysicsScene2D::Get().Remove(this); }
void Collider2D::OnDestroy() { PhysicsScene2D::Get().Remove(this); }

bool Collider2D::OverlapPoint(const Vector2& point) const {
  if (!IsActiveAndEnabled()) return false;
  PhysicsScene2D::Get().Refresh(this);
  return ContainsPoint(point);
}

Bounds2D Collider2D::Bounds() const {
  PhysicsScene2D::Get().Refresh(this);
  return box;
}

// ---- Queries ----

namespace {

template <class Test>
std::vector<Collider2D*> Collect(const b2AABB& box, int mask, Test&& test) {
  PhysicsScene2D& scene = PhysicsScene2D::Get();
  scene.Sync(mask);
  std::vector<Collider2D*> out;
  scene.Query(mask, box, [&](Collider2D* c) {
    if (Eligible(c, mask) && test(*c)) out.push_back(c);
  });
  SortByCreation(out);
  return out;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& center, float radius, int layerMask) {
  float r = std::max(radius, 0.f);
  b2AABB box{ToB2(center) - b2Vec2(r, r), ToB2(center) + b2Vec2(r, r)};
  return Collect(box, layerMask, [&](const Collider2D& c) { return PhysicsScene2D::TouchesCircle(&c, center, r); });
}

Collider2D* Physics2D::OverlapCircle(const Vector2& center, float radius, int layerMask) {
  auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
  b2Vec2 p = ToB2(point);
  return Collect(b2AABB{p, p}, layerMask,
                 [&](const Collider2D& c) { return PhysicsScene2D::ContainsPoint(&c, point); });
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
    scene.Query(mask, b2AABB{p1, p1}, [&](Collider2D* c) {
      if (Eligible(c, mask) && PhysicsScene2D::ContainsPoint(c, start)) add(c, 0);
    });
  } else {
    b2RayCastInput input{p1, p1 + length * ToB2(dir), 1.0f};
    scene.RayCast(mask, input, [&](Collider2D* c) {
      if (!Eligible(c, mask)) return;
      float distance = 0;
      if (PhysicsScene2D::ContainsPoint(c, start))
        add(c, 0);
      else if (PhysicsScene2D::CastRay(c, start, dir, length, distance))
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
