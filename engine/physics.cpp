// The dense registry of the 2D colliders (one list per layer), its lazy change check, and the 2D
// queries.
#include "engine/physics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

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

// The tap rule: smaller world z is nearer the camera; at equal depth the newer collider.
bool NearerCamera(const Collider2D* a, float za, const Collider2D* b, float zb) {
  if (za != zb) return za < zb;
  return a->CreationOrder() > b->CreationOrder();
}

// ---- The registry ----

// A box in world units, as plain floats side by side; the queries' pre-test reads only these.
struct Box {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool Meets(const Box& o) const { return minX <= o.maxX && maxX >= o.minX && minY <= o.maxY && maxY >= o.minY; }
};

// A query's box, widened by far more than rounding: the exact tests decide, the box only has to
// keep every shape they could accept.
Box QueryBox(float minX, float minY, float maxX, float maxY) {
  float pad = 1e-3f + 1e-5f * (std::fabs(minX) + std::fabs(minY) + std::fabs(maxX) + std::fabs(maxY));
  return {minX - pad, minY - pad, maxX + pad, maxY + pad};
}

// A collider a query found, with its creation order for the result order.
struct Found {
  std::uint64_t order;
  Collider2D* collider;
};

void SortByCreation(std::vector<Found>& v) {
  if (!std::is_sorted(v.begin(), v.end(), [](const Found& a, const Found& b) { return a.order < b.order; }))
    std::sort(v.begin(), v.end(), [](const Found& a, const Found& b) { return a.order < b.order; });
}

}  // namespace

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
    if (c->registryIndex >= 0) return;
    Insert(c, SlotOf(c->gameObject->layer));
    ++registered;
  }

  void Remove(Collider2D* c) {
    if (c->registryIndex < 0) return;
    Erase(c);
    if (--registered == 0) hasExtent = false;
  }

  // Brings one collider's geometry, and its registry entry when registered, up to its current
  // transform.
  void Refresh(const Collider2D* c) {
    if (!c->Refresh() || c->registryIndex < 0) return;
    Capture(layers[static_cast<size_t>(c->listLayer)], static_cast<size_t>(c->registryIndex), c);
  }

  // The collider's exact tests, for the queries below.
  static bool TouchesCircle(const Collider2D* c, const Vector2& center, float r) { return c->TouchesCircle(center, r); }
  static bool ContainsPoint(const Collider2D* c, const Vector2& p) { return c->ContainsPoint(p); }
  static bool CastRay(const Collider2D* c, const Vector2& p, const Vector2& dir, float length, float& distance) {
    return c->CastRay(p, dir, length, distance);
  }

  // Every query walks the dense lists of the mask's layers. The game moves objects freely, so
  // each entry is first compared with the raw local values its geometry was built from (a few
  // nanoseconds; world transforms are computed only for colliders whose transforms or shapes
  // changed): a query has to look at every entry for changes anyway, so no search tree is kept.
  // A second pass tests every box against the query's `coarse` box, on the bounds kept side by
  // side (a loop the compiler turns into vector instructions), and the few that meet it go on to
  // `pre` and then `visit(collider, order)`, in no particular order. Colliders on layers outside
  // the mask keep their entries as they are; a later query on their layer brings them up to date.
  // Layer changes need no check here: the layer setter moves the colliders at once (LayerChanged).
  template <class Pre, class Visit>
  void Scan(int mask, const Box& coarse, Pre&& pre, Visit&& visit) {
    for (auto bits = static_cast<std::uint32_t>(mask); bits != 0; bits &= bits - 1) {
      Layer& l = layers[static_cast<size_t>(std::countr_zero(bits))];
      // Plain pointers: refreshing never adds or removes entries, so the compiler need not reload.
      const Entry* entries = l.live.data();
      const Up* parents = l.ups.data();
      const size_t n = l.live.size();
      for (size_t i = 0; i < n; ++i) {
        if (!Unchanged(entries[i], parents[i])) [[unlikely]] {
          entries[i].collider->Refresh();
          Capture(l, i, entries[i].collider);
        }
      }
      if (n == 0) continue;
      // Whole words of eight flags, so that the third pass skips eight misses at a time.
      thread_local std::vector<std::uint8_t> meets;
      meets.assign((n + 7) & ~size_t{7}, 0);
      const float *x0 = l.x0.data(), *y0 = l.y0.data(), *x1 = l.x1.data(), *y1 = l.y1.data();
      std::uint8_t* m = meets.data();
      for (size_t i = 0; i < n; ++i)
        m[i] = static_cast<std::uint8_t>((x0[i] <= coarse.maxX) & (x1[i] >= coarse.minX) & (y0[i] <= coarse.maxY) &
                                         (y1[i] >= coarse.minY));
      const Box* boxes = l.boxes.data();
      const std::uint64_t* orders = l.orders.data();
      for (size_t w = 0; w < n; w += 8) {
        std::uint64_t word;
        std::memcpy(&word, m + w, sizeof word);
        // Each flag is 0 or 1, so the set bits are the lowest bit of each meeting entry's byte.
        for (; word != 0; word &= word - 1) {
          const size_t i = w + static_cast<size_t>(std::countr_zero(word)) / 8;
          if (pre(boxes[i])) visit(entries[i].collider, orders[i]);
        }
      }
    }
  }

  // The object's layer field was written: its registered colliders go to the new layer's list.
  static void LayerChanged(GameObject* go) {
    PhysicsScene2D& scene = Get();
    const auto& components = go->Components();
    for (size_t i = 0; i < components.size(); ++i) {
      auto* c = dynamic_cast<Collider2D*>(components[i].get());
      if (c && c->registryIndex >= 0 && static_cast<size_t>(c->listLayer) != SlotOf(go->layer)) scene.MoveLayer(c);
    }
  }

  void MoveLayer(Collider2D* c) {
    Erase(c);
    Insert(c, SlotOf(c->gameObject->layer));
  }

  // An upper bound of the distance from `p` to any registered shape (for casts of unbounded length,
  // which are cut to this so that fractions keep their precision); negative when there is none.
  float Reach(const Vector2& p) const {
    if (!hasExtent) return -1;
    float dx = std::max(std::fabs(p.x - extent.minX), std::fabs(p.x - extent.maxX));
    float dy = std::max(std::fabs(p.y - extent.minY), std::fabs(p.y - extent.maxY));
    return std::sqrt(dx * dx + dy * dy) + 1;
  }

 private:
  // One list per layer number, and one more for colliders on a layer outside 0..31, which no
  // query finds but which must still be noticed when they come back to a real layer.
  static constexpr size_t kListCount = LayerMask::kLayerCount;
  static size_t SlotOf(int layer) {
    return layer >= 0 && layer < LayerMask::kLayerCount ? static_cast<size_t>(layer) : kListCount;
  }

  void GrowExtent(const Bounds2D& b) {
    constexpr float kPad = 0.1f;
    Box box{b.min.x - kPad, b.min.y - kPad, b.max.x + kPad, b.max.y + kPad};
    if (!hasExtent) {
      extent = box;
      hasExtent = true;
      return;
    }
    extent = {std::min(extent.minX, box.minX), std::min(extent.minY, box.minY), std::max(extent.maxX, box.maxX),
              std::max(extent.maxY, box.maxY)};
  }

  // What the change check reads for one registered collider, in one dense array of one cache
  // line per entry: the local values of its transform and its shape's parameters, as last built.
  struct alignas(64) Entry {
    const GameObject* go = nullptr;  // its transform
    Collider2D* collider = nullptr;
    std::uint64_t pos = 0, scale = 0, offset = 0;
    std::uint32_t rot = 0, dx = 0, dy = 0;
    std::uint16_t dimsAt = 0;  // bytes from the collider to its radius or box size (x, then y)
    std::uint8_t dimY = 0;     // index of the second size field: 0 for a circle
    bool child = false;        // the parent's values in `ups`
    bool rest = false;         // grandparents or a polygon outline to compare

    const float* Dims() const {
      return reinterpret_cast<const float*>(reinterpret_cast<const char*>(collider) + dimsAt);
    }
  };
  // The parent link and the parent's local values, for colliders on child objects; a second
  // array in the order of `live`, so that root colliders' checks never touch it.
  struct Up {
    const GameObject* parent = nullptr;
    TransformLevel level;
    std::vector<TransformLevel> more;  // grandparents and beyond, nearest first
  };

  // The dense arrays of one layer, all in the same order.
  struct Layer {
    std::vector<Entry> live;  // registered colliders, in no particular order
    std::vector<Up> ups;
    std::vector<Box> boxes;             // the tight world box of each, as last built
    std::vector<float> x0, y0, x1, y1;  // the same bounds, each side in its own array
    std::vector<std::uint64_t> orders;  // the creation order of each
  };

  // Registers the collider in the list of `slot`, at its current shape.
  void Insert(Collider2D* c, size_t slot) {
    Layer& l = layers[slot];
    c->Refresh();
    c->listLayer = static_cast<int>(slot);
    c->registryIndex = static_cast<int>(l.live.size());
    ++c->gameObject->layer.registeredColliders;
    l.live.emplace_back();
    l.ups.emplace_back();
    l.boxes.emplace_back();
    for (auto* side : {&l.x0, &l.y0, &l.x1, &l.y1}) side->push_back(0);
    l.orders.push_back(c->creationOrder);
    Capture(l, l.live.size() - 1, c);
  }

  void Erase(Collider2D* c) {
    Layer& l = layers[static_cast<size_t>(c->listLayer)];
    auto slot = static_cast<size_t>(c->registryIndex);
    if (slot + 1 != l.live.size()) {
      l.live[slot] = std::move(l.live.back());
      l.ups[slot] = std::move(l.ups.back());
      l.boxes[slot] = l.boxes.back();
      for (auto* side : {&l.x0, &l.y0, &l.x1, &l.y1}) (*side)[slot] = side->back();
      l.orders[slot] = l.orders.back();
      l.live[slot].collider->registryIndex = c->registryIndex;
    }
    l.live.pop_back();
    l.ups.pop_back();
    l.boxes.pop_back();
    for (auto* side : {&l.x0, &l.y0, &l.x1, &l.y1}) side->pop_back();
    l.orders.pop_back();
    --c->gameObject->layer.registeredColliders;
    c->registryIndex = -1;
    c->listLayer = -1;
  }

  // Takes the collider's current local values and its built box into entry `i`.
  void Capture(Layer& l, size_t i, const Collider2D* cc) {
    auto* c = const_cast<Collider2D*>(cc);  // the entry hands it back to queries
    Entry& e = l.live[i];
    const Transform* t = &c->gameObject->transform;
    e.go = c->gameObject;
    e.collider = c;
    // A shape without a size field compares its offset's x a second time.
    const float* dims = &c->offset.x;
    e.dimY = 0;
    if (c->kind == Collider2D::Kind::Circle) dims = &static_cast<CircleCollider2D*>(c)->radius;
    if (c->kind == Collider2D::Kind::Box) {
      dims = &static_cast<BoxCollider2D*>(c)->size.x;
      e.dimY = 1;
    }
    e.dimsAt = static_cast<std::uint16_t>(reinterpret_cast<const char*>(dims) - reinterpret_cast<const char*>(c));
    e.pos = BitsXY(t->localPosition);
    e.scale = BitsXY(t->localScale);
    e.rot = Bits(t->localRotationZ);
    e.offset = Bits(c->offset);
    e.dx = Bits(dims[0]);
    e.dy = Bits(dims[e.dimY]);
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
    l.boxes[i] = {c->box.min.x, c->box.min.y, c->box.max.x, c->box.max.y};
    l.x0[i] = c->box.min.x;
    l.y0[i] = c->box.min.y;
    l.x1[i] = c->box.max.x;
    l.y1[i] = c->box.max.y;
    GrowExtent(c->box);
  }

  // Inlined into the loop (the call alone would cost a third of it); grandparents and polygon
  // outlines, which are rare, go on in UnchangedRest.
  [[gnu::always_inline]] static bool Unchanged(const Entry& e, const Up& u) {
    const Transform* t = &e.go->transform;
    const Collider2D* c = e.collider;
    const float* dims = e.Dims();
    std::uint64_t diff = (BitsXY(t->localPosition) ^ e.pos) | (BitsXY(t->localScale) ^ e.scale) |
                         (Bits(c->offset) ^ e.offset) | (Bits(t->localRotationZ) ^ e.rot) | (Bits(dims[0]) ^ e.dx) |
                         (Bits(dims[e.dimY]) ^ e.dy);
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

  std::array<Layer, kListCount + 1> layers;
  size_t registered = 0;  // colliders in all lists
  Box extent;             // grows only, until the last collider leaves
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

std::vector<Collider2D*> InCreationOrder(std::vector<Found>& found) {
  SortByCreation(found);
  std::vector<Collider2D*> out;
  out.reserve(found.size());
  for (const Found& f : found) out.push_back(f.collider);
  return out;
}

// The colliders of the mask's layers whose boxes meet `coarse` and pass `pre` and that pass
// `test`, in creation order.
template <class Pre, class Test>
std::vector<Collider2D*> Collect(int mask, const Box& coarse, Pre&& pre, Test&& test) {
  thread_local std::vector<Found> found;
  found.clear();
  PhysicsScene2D::Get().Scan(mask, coarse, pre, [&](Collider2D* c, std::uint64_t order) {
    if (c->IsActiveAndEnabled() && test(*c)) found.push_back({order, c});
  });
  return InCreationOrder(found);
}

}  // namespace

namespace {

// The pre-test of a circle query: the box first, then its distance to the centre. A box farther
// from the centre than the radius (with a margin far above rounding) holds no shape that touches
// the circle; the exact test decides the rest.
struct CircleReach {
  Vector2 center;
  Box box;
  float out2 = 0;
  CircleReach(const Vector2& c, float r) : center(c), box(QueryBox(c.x - r, c.y - r, c.x + r, c.y + r)) {
    const float out = r * 1.001f + 1e-3f + 1e-5f * (std::fabs(c.x) + std::fabs(c.y));
    out2 = out * out;
  }
  bool operator()(const Box& b) const {
    if (!b.Meets(box)) return false;
    const float nx = std::max({b.minX - center.x, 0.f, center.x - b.maxX});
    const float ny = std::max({b.minY - center.y, 0.f, center.y - b.maxY});
    return nx * nx + ny * ny <= out2;
  }
};

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& center, float radius, int layerMask) {
  const float r = std::max(radius, 0.f);
  const CircleReach reach(center, r);
  return Collect(layerMask, reach.box, reach,
                 [&](const Collider2D& c) { return PhysicsScene2D::TouchesCircle(&c, center, r); });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAllOrWider(const Vector2& center, float radius, float wider,
                                                            int layerMask) {
  const float r = std::max(radius, 0.f), w = std::max(wider, 0.f);
  // NaN radii keep their answer (nothing): max() hands the NaN on, and its reach meets no box.
  const CircleReach inner(center, r), outer(center, w);
  thread_local std::vector<Found> near, far;
  near.clear();
  far.clear();
  // The box of the larger circle holds the other's (a NaN radius's box meets nothing).
  const Box& coarse = std::isnan(w) ? inner.box : std::isnan(r) || !(r > w) ? outer.box : inner.box;
  PhysicsScene2D::Get().Scan(
      layerMask, coarse, [&](const Box& b) { return inner(b) || outer(b); },
      [&](Collider2D* c, std::uint64_t order) {
        if (!c->IsActiveAndEnabled()) return;
        if (PhysicsScene2D::TouchesCircle(c, center, r)) near.push_back({order, c});
        if (near.empty() && PhysicsScene2D::TouchesCircle(c, center, w)) far.push_back({order, c});
      });
  return InCreationOrder(near.empty() ? far : near);
}

Collider2D* Physics2D::OverlapCircle(const Vector2& center, float radius, int layerMask) {
  auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
  const Box box = QueryBox(point.x, point.y, point.x, point.y);
  return Collect(
      layerMask, box, [&](const Box& b) { return b.Meets(box); },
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

// Whether the segment from `p` along `d` (scaled to its whole length) can meet the box: the slab
// test, on the query's widened box.
bool SegmentMeets(const Box& b, const Vector2& p, const Vector2& d) {
  float t0 = 0, t1 = 1;
  const float lo[2] = {b.minX, b.minY}, hi[2] = {b.maxX, b.maxY}, from[2] = {p.x, p.y}, along[2] = {d.x, d.y};
  for (int k = 0; k < 2; ++k) {
    if (along[k] == 0) {
      if (from[k] < lo[k] || from[k] > hi[k]) return false;
      continue;
    }
    float inv = 1 / along[k];
    float a = (lo[k] - from[k]) * inv, c = (hi[k] - from[k]) * inv;
    if (a > c) std::swap(a, c);
    t0 = std::max(t0, a);
    t1 = std::min(t1, c);
    if (t0 > t1) return false;
  }
  return true;
}

// Casts from `start` along the unit vector `dir` (or a zero vector) for `length` world units;
// `declared` is the caller's length, the base of the reported fractions.
std::vector<RaycastHit2D> Cast(const Vector2& start, const Vector2& dir, float length, float declared, int mask) {
  PhysicsScene2D& scene = PhysicsScene2D::Get();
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
  // The reach is read with every moved collider of the mask's layers brought up to date first.
  if (length > scene.Reach(start)) {
    const float none = std::numeric_limits<float>::quiet_NaN();  // a box that meets nothing
    scene.Scan(
        mask, Box{none, none, none, none}, [](const Box&) { return false; },
        [](Collider2D*, std::uint64_t) {});  // moved ones count
    length = std::min(length, scene.Reach(start));
  }
  if (length <= 0 || dir.SqrMagnitude() == 0) {
    const Box box = QueryBox(start.x, start.y, start.x, start.y);
    scene.Scan(
        mask, box, [&](const Box& b) { return b.Meets(box); },
        [&](Collider2D* c, std::uint64_t) {
          if (c->IsActiveAndEnabled() && PhysicsScene2D::ContainsPoint(c, start)) add(c, 0);
        });
  } else {
    const Vector2 end = start + dir * length;
    const Box around = QueryBox(std::min(start.x, end.x), std::min(start.y, end.y), std::max(start.x, end.x),
                                std::max(start.y, end.y));
    const float pad = around.maxX - std::max(start.x, end.x);
    const Vector2 d = end - start;
    scene.Scan(
        mask, around,
        [&](const Box& b) {
          const Box wide{b.minX - pad, b.minY - pad, b.maxX + pad, b.maxY + pad};
          return b.Meets(around) && SegmentMeets(wide, start, d);
        },
        [&](Collider2D* c, std::uint64_t) {
          if (!c->IsActiveAndEnabled()) return;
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
