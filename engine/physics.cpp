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
    c->gameObject->transform.CountColliders(1);
    ++registered;
  }

  // `counted`: the collider's object and its ancestors still live (false only from the
  // collider's destructor, when an object was dropped without its teardown and its ancestors may
  // be gone; their counts then stay too high, which only costs needless looks).
  void Remove(Collider2D* c, bool counted = true) {
    if (c->registryIndex < 0) return;
    Erase(c);
    if (counted) c->gameObject->transform.CountColliders(-1);
    if (--registered == 0) hasExtent = false;
  }

  // A shape field of a registered collider was written: it is rebuilt before the next query.
  void Reshaped(Collider2D* c) {
    if (c->registryIndex < 0 || c->reshapedAt != 0) return;
    reshaped.push_back(c);
    c->reshapedAt = static_cast<std::uint32_t>(reshaped.size());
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

  // Rebuilds what moved since the last look: the colliders on and below every transform whose
  // local values or parent were written, and the colliders whose shape fields were written. Both
  // kinds of write report themselves (engine/tracked.h), so nothing unchanged is looked at.
  void CatchUp() {
    std::vector<Transform*>& moved = detail::MovedTransforms();
    // Index loop over a list that nothing can grow meanwhile: refreshing writes no transform.
    for (size_t i = 0; i < moved.size(); ++i) {
      Transform* t = moved[i];
      if (!t) continue;  // destroyed since it moved
      t->movedAt = 0;
      RefreshBelow(t->gameObject);
    }
    moved.clear();
    for (Collider2D* c : reshaped) {
      if (!c) continue;
      c->reshapedAt = 0;
      Refresh(c);
    }
    reshaped.clear();
  }

  // Every query first catches up with what moved, then brings the outlines of the mask's polygon
  // colliders up to date (a point list has no write report), then tests every box of the mask's
  // layers against the query's `coarse` box, on the bounds kept side by side (a loop the compiler
  // turns into vector instructions); the few that meet it go on to `pre` and then
  // `visit(collider, order)`, in no particular order. Layer changes need no check here: the layer
  // setter moves the colliders at once (LayerChanged).
  template <class Pre, class Visit>
  void Scan(int mask, const Box& coarse, Pre&& pre, Visit&& visit) {
    CatchUp();
    for (auto bits = static_cast<std::uint32_t>(mask); bits != 0; bits &= bits - 1) {
      Layer& l = layers[static_cast<size_t>(std::countr_zero(bits))];
      for (Collider2D* c : l.polygons)
        if (c->PolygonChanged()) Refresh(c);
      const size_t n = l.live.size();
      if (n == 0) continue;
      // Whole words of eight flags, so that the third pass skips eight misses at a time.
      thread_local std::vector<std::uint8_t> meets;
      meets.assign((n + 7) & ~size_t{7}, 0);
      const float *x0 = l.x0.data(), *y0 = l.y0.data(), *x1 = l.x1.data(), *y1 = l.y1.data();
      std::uint8_t* m = meets.data();
      for (size_t i = 0; i < n; ++i)
        m[i] = static_cast<std::uint8_t>((x0[i] <= coarse.maxX) & (x1[i] >= coarse.minX) & (y0[i] <= coarse.maxY) &
                                         (y1[i] >= coarse.minY));
      Collider2D* const* live = l.live.data();
      const Box* boxes = l.boxes.data();
      const std::uint64_t* orders = l.orders.data();
      for (size_t w = 0; w < n; w += 8) {
        std::uint64_t word;
        std::memcpy(&word, m + w, sizeof word);
        // Each flag is 0 or 1, so the set bits are the lowest bit of each meeting entry's byte.
        for (; word != 0; word &= word - 1) {
          const size_t i = w + static_cast<size_t>(std::countr_zero(word)) / 8;
          if (pre(boxes[i])) visit(live[i], orders[i]);
        }
      }
    }
  }

  // The object's layer field was written: its registered colliders go to the new layer's list.
  static void LayerChanged(GameObject* go) {
    PhysicsScene2D& scene = Get();
    for (Collider2D* c : CollidersOf(go))
      if (c->registryIndex >= 0 && static_cast<size_t>(c->listLayer) != SlotOf(go->layer)) scene.MoveLayer(c);
  }

  void MoveLayer(Collider2D* c) {
    Erase(c);
    Insert(c, SlotOf(c->gameObject->layer));
  }

  // An upper bound of the distance from `p` to any registered shape (for casts of unbounded length,
  // which are cut to this so that fractions keep their precision); negative when there is none.
  // Call after CatchUp, so that the colliders moved this frame count.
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

  // The object's colliders, found by the mark AddComponent gives them (no cast per component).
  static std::vector<Collider2D*> CollidersOf(GameObject* go) {
    std::vector<Collider2D*> out;
    for (const auto& comp : go->Components())
      if (comp->work & detail::kCollider2D) out.push_back(static_cast<Collider2D*>(comp.get()));
    return out;
  }

  // Refreshes the registered colliders of `go` and of its descendants, skipping subtrees that
  // hold none.
  void RefreshBelow(GameObject* go) {
    if (go->transform.collidersBelow <= 0) return;
    if (go->layer.registeredColliders > 0)
      for (const auto& comp : go->Components())
        if (comp->work & detail::kCollider2D) {
          auto* c = static_cast<Collider2D*>(comp.get());
          if (c->registryIndex >= 0) Refresh(c);
        }
    for (GameObject* ch : go->transform.Children()) RefreshBelow(ch);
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

  // The dense arrays of one layer, all in the same order.
  struct Layer {
    std::vector<Collider2D*> live;      // registered colliders, in no particular order
    std::vector<Box> boxes;             // the tight world box of each, as last built
    std::vector<float> x0, y0, x1, y1;  // the same bounds, each side in its own array
    std::vector<std::uint64_t> orders;  // the creation order of each
    std::vector<Collider2D*> polygons;  // its polygon colliders, whose outlines are compared
  };

  // Registers the collider in the list of `slot`, at its current shape.
  void Insert(Collider2D* c, size_t slot) {
    Layer& l = layers[slot];
    c->Refresh();
    c->listLayer = static_cast<int>(slot);
    c->registryIndex = static_cast<int>(l.live.size());
    ++c->gameObject->layer.registeredColliders;
    l.live.push_back(c);
    l.boxes.emplace_back();
    for (auto* side : {&l.x0, &l.y0, &l.x1, &l.y1}) side->push_back(0);
    l.orders.push_back(c->creationOrder);
    if (c->kind == Collider2D::Kind::Polygon) l.polygons.push_back(c);
    Capture(l, l.live.size() - 1, c);
  }

  void Erase(Collider2D* c) {
    Layer& l = layers[static_cast<size_t>(c->listLayer)];
    auto slot = static_cast<size_t>(c->registryIndex);
    if (slot + 1 != l.live.size()) {
      l.live[slot] = l.live.back();
      l.boxes[slot] = l.boxes.back();
      for (auto* side : {&l.x0, &l.y0, &l.x1, &l.y1}) (*side)[slot] = side->back();
      l.orders[slot] = l.orders.back();
      l.live[slot]->registryIndex = c->registryIndex;
    }
    l.live.pop_back();
    l.boxes.pop_back();
    for (auto* side : {&l.x0, &l.y0, &l.x1, &l.y1}) side->pop_back();
    l.orders.pop_back();
    if (c->kind == Collider2D::Kind::Polygon) std::erase(l.polygons, c);
    if (c->reshapedAt != 0) {
      reshaped[c->reshapedAt - 1] = nullptr;
      c->reshapedAt = 0;
    }
    --c->gameObject->layer.registeredColliders;
    c->registryIndex = -1;
    c->listLayer = -1;
  }

  // Takes the collider's built box into entry `i`.
  void Capture(Layer& l, size_t i, const Collider2D* c) {
    l.boxes[i] = {c->box.min.x, c->box.min.y, c->box.max.x, c->box.max.y};
    l.x0[i] = c->box.min.x;
    l.y0[i] = c->box.min.y;
    l.x1[i] = c->box.max.x;
    l.y1[i] = c->box.max.y;
    GrowExtent(c->box);
  }

  std::array<Layer, kListCount + 1> layers;
  std::vector<Collider2D*> reshaped;  // registered colliders whose shape fields were written
  size_t registered = 0;              // colliders in all lists
  Box extent;                         // grows only, until the last collider leaves
  bool hasExtent = false;
};

// ---- Colliders ----

void Collider2D::OnEnable() { PhysicsScene2D::Get().Add(this); }
void Collider2D::FieldWritten() { PhysicsScene2D::Get().Reshaped(this); }
void Collider2D::LeaveOnDestruction() { PhysicsScene2D::Get().Remove(this, false); }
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
  scene.CatchUp();                 // moved colliders count for the reach
  length = std::min(length, scene.Reach(start));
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
