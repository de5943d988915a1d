// The dense registry of the 2D colliders (one list per layer, in creation order), its catching up
// with reported writes, and the 2D queries.
#include "engine/physics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/physics_geometry.h"
#include "engine/world.h"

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

// What a query found so far: room for every listed collider is made before the walk, so adding
// one is a plain store (the walk's innermost step).
class FoundList {
 public:
  void Start(size_t room) {
    if (store.size() < room) store.resize(room);
    count = 0;
  }
  void Add(std::uint64_t order, Collider2D* c) { store[count++] = {order, c}; }
  bool Empty() const { return count == 0; }
  // Each layer's list is in creation order, so a query of one layer found its colliders sorted.
  std::vector<Collider2D*> InCreationOrder() {
    const auto by = [](const Found& a, const Found& b) { return a.order < b.order; };
    Found* first = store.data();
    if (!std::is_sorted(first, first + count, by)) std::sort(first, first + count, by);
    std::vector<Collider2D*> out(count);
    for (size_t i = 0; i < count; ++i) out[i] = first[i].collider;
    return out;
  }

 private:
  std::vector<Found> store;
  size_t count = 0;
};

// Each collider's shape as a rounded rectangle in world units, beside its box in the lists: the
// points within `r` of a rectangle centred at (cx, cy) with unit axis (ux, uy) and half sides
// hx, hy. A circle is one with no sides (hx = hy = 0, r its radius), a box one with no rounding.
// Polygons and boxes too thin to be sure of have `exact` set: their rectangle is their tight
// world box, which only rules shapes out; the exact test decides the rest. `margin` is the
// rounding allowance of the shape's coordinates.
struct Shape {
  float cx = 0, cy = 0, ux = 1, uy = 0, hx = 0, hy = 0, r = 0, margin = 0;
  bool exact = true;
};

// How a shape meets a query circle: 0 surely not, 1 surely, 2 too near the rim (or an exact
// shape) to say without the exact test. The margins are far above the rounding of the shape's and
// the query's numbers (relative 1e-4, plus 1e-4 and 1e-5 of the coordinates' size), so a sure
// answer is the exact test's answer. One formula for every shape, branch-free, so that a loop of
// it over a layer's arrays becomes vector instructions.
[[gnu::always_inline]] inline std::uint8_t CircleMeets(float cx, float cy, float ux, float uy, float hx, float hy,
                                                       float sr, float sm, bool exact, float qx, float qy, float qr,
                                                       float qm) {
  const float dx = qx - cx, dy = qy - cy, m = qm + sm;
  const float lx = std::fabs(dx * ux + dy * uy) - hx, ly = std::fabs(dy * ux - dx * uy) - hy;
  const float ox = std::max(lx, 0.f), oy = std::max(ly, 0.f), d2 = ox * ox + oy * oy;
  const float reach = qr + sr, out = reach * 1.0001f + m, in = reach * 0.9999f - m;
  const bool no = d2 > out * out;
  const bool yes = ((lx < -m) & (ly < -m)) | ((in > 0) & (d2 < in * in));
  return static_cast<std::uint8_t>(no ? 0 : (yes & !exact) ? 1 : 2);
}

std::uint8_t CircleMeets(const Shape& s, const Vector2& q, float r) {
  return CircleMeets(s.cx, s.cy, s.ux, s.uy, s.hx, s.hy, s.r, s.margin, s.exact, q.x, q.y, r,
                     1e-4f + 1e-5f * (std::fabs(q.x) + std::fabs(q.y)));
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
  // be gone; their counts then stay too high, which only costs needless looks). The collider's
  // place in its list is kept for it (a pooled object is switched off and on again and again).
  void Remove(Collider2D* c, bool counted = true) {
    if (c->registryIndex < 0) return;
    Erase(c);
    if (counted) c->gameObject->transform.CountColliders(-1);
    if (--registered == 0) hasExtent = false;
  }

  // The collider is going for good: out of its list, and its kept place given up.
  void Forget(Collider2D* c, bool counted = true) {
    Remove(c, counted);
    Release(c);
  }

  // A shape field of a registered collider was written, or its transform or an ancestor's: it is
  // rebuilt before the next query of its layer (its layer's stale list).
  void Reshaped(Collider2D* c) {
    if (c->registryIndex < 0 || c->reshapedAt != 0) return;
    std::vector<Collider2D*>& stale = layers[static_cast<size_t>(c->listLayer)].stale;
    stale.push_back(c);
    c->reshapedAt = static_cast<std::uint32_t>(stale.size());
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

  // Rebuilds what moved on the mask's layers since they were last looked at: the colliders on and
  // below every transform whose local values or parent were written, and the colliders whose
  // shape fields were written. Both kinds of write report themselves (engine/tracked.h), so
  // nothing unchanged is looked at. The moved transforms' colliders all go to their layers' stale
  // lists first; only the mask's lists are rebuilt, the others wait for a query of their own.
  //
  // A moved collider of a layer in the mask is rebuilt at once, in the same walk (the others go
  // to their layers' stale lists): on a crowded map nearly every moved transform is a walking
  // enemy's, and one pass over them, fetching a few objects ahead, spares the cache misses of a
  // second pass. The order colliders are rebuilt in changes nothing: each fills its own entry.
  void CatchUp(int mask) {
    std::vector<Transform*>& moved = detail::MovedTransforms();
    const auto bits = static_cast<std::uint32_t>(mask);
    // Index loop over a list that nothing can grow meanwhile: marking and rebuilding write no
    // transform.
    const size_t n = moved.size();
    Transform* const* list = moved.data();
    for (size_t i = 0; i < n; ++i) {
      FetchAhead(list, n, i);
      Transform* t = list[i];
      if (!t) continue;  // destroyed since it moved
      t->movedAt = 0;
      MarkBelow(t->gameObject, bits);
    }
    moved.clear();
    movedHoles = 0;
    if (lookedThisFrame != Time::frameCount) {
      lookedThisFrame = Time::frameCount;
      lookedNow = 0;
    }
    if ((bits & ~lookedNow) != 0) {
      lookedNow |= bits;
      for (auto b = bits; b != 0; b &= b - 1) lookedAt[static_cast<size_t>(std::countr_zero(b))] = Time::frameCount;
      if (lookedMaskFrame == Time::frameCount) lookedMask |= bits;
    }
    for (auto bits = static_cast<std::uint32_t>(mask); bits != 0; bits &= bits - 1) {
      std::vector<Collider2D*>& stale = layers[static_cast<size_t>(std::countr_zero(bits))].stale;
      for (Collider2D* c : stale) {
        if (!c) continue;  // left the list since
        c->reshapedAt = 0;
        Refresh(c);
      }
      stale.clear();
    }
  }

  // SyncTransform: the transform leaves the moved list (the last entry is popped, so a walker
  // that moves and syncs its objects leaves the list as it was) and the colliders on and below
  // it are rebuilt now when their layer was queried this frame or the one before (a layer that
  // is looked at every frame would be rebuilt anyway); the others wait in their layers' stale
  // lists for a query, as after any move.
  void Sync(Transform& t) {
    if (t.movedAt == 0) return;
    std::vector<Transform*>& moved = detail::MovedTransforms();
    const size_t at = t.movedAt - 1;
    t.movedAt = 0;
    if (at + 1 == moved.size()) {
      moved.pop_back();
    } else {
      moved[at] = nullptr;
      // Holes left between queries are squeezed out once they are most of the list, so a run
      // without queries cannot grow it without end.
      if (++movedHoles > 64 && movedHoles * 2 > moved.size()) SqueezeMoved(moved);
    }
    MarkBelow(t.gameObject, LookedAtMask());
  }

  // The layers a query looked at this frame or the frame before.
  std::uint32_t LookedAtMask() {
    if (lookedMaskFrame != Time::frameCount) {
      lookedMaskFrame = Time::frameCount;
      lookedMask = 0;
      for (size_t k = 0; k < kListCount; ++k)
        if (lookedAt[k] + 1 >= Time::frameCount) lookedMask |= 1u << k;
    }
    return lookedMask;
  }

  static std::array<const void*, 4> SyncReads(const GameObject& o) {
    const Collider2D* c = o.layer.registeredColliders == 1 ? o.layer.soleCollider : nullptr;
    if (!c) return {};
    return {&c->registryIndex, &c->pose, &c->geometry, c->geometry.get()};
  }

  // Every query first catches up with what moved, then brings the outlines of the mask's polygon
  // colliders up to date (a point list has no write report), then tests every box of the mask's
  // layers against the query's `coarse` box, on the bounds kept side by side (a loop the compiler
  // turns into vector instructions); the few that meet it go on to `pre` and then
  // `visit(collider, order, shape)`, in each layer's order (creation order). Layer changes need no check here: the
  // layer setter moves the colliders at once (LayerChanged).
  template <class Pre, class Visit>
  void Scan(int mask, const Box& coarse, Pre&& pre, Visit&& visit) {
    CatchUp(mask);
    for (auto bits = static_cast<std::uint32_t>(mask); bits != 0; bits &= bits - 1) {
      Layer& l = layers[static_cast<size_t>(std::countr_zero(bits))];
      for (Collider2D* c : l.polygons)
        if (c->PolygonChanged()) Refresh(c);
      const size_t n = l.live.size();
      if (n == 0) continue;
      // Whole words of eight flags, so that the third pass skips eight misses at a time.
      std::vector<std::uint8_t>& meets = Flags();
      meets.assign((n + 7) & ~size_t{7}, 0);
      const float *x0 = l.column[kX0].data(), *y0 = l.column[kY0].data(), *x1 = l.column[kX1].data(),
                  *y1 = l.column[kY1].data();
      const std::uint8_t* eligible = l.eligible.data();
      std::uint8_t* m = meets.data();
      for (size_t i = 0; i < n; ++i)
        m[i] = static_cast<std::uint8_t>((x0[i] <= coarse.maxX) & (x1[i] >= coarse.minX) & (y0[i] <= coarse.maxY) &
                                         (y1[i] >= coarse.minY) & (eligible[i] != 0));
      Collider2D* const* live = l.live.data();
      const Box* boxes = l.boxes.data();
      const Shape* shapes = l.shapes.data();
      const std::uint64_t* orders = l.orders.data();
      for (size_t w = 0; w < n; w += 8) {
        std::uint64_t word;
        std::memcpy(&word, m + w, sizeof word);
        // Each flag is 0 or 1, so the set bits are the lowest bit of each meeting entry's byte.
        for (; word != 0; word &= word - 1) {
          const size_t i = w + static_cast<size_t>(std::countr_zero(word)) / 8;
          if (pre(boxes[i])) visit(live[i], orders[i], shapes[i]);
        }
      }
    }
  }

  // A circle query's walk: after catching up, the boxes of the mask's layers are tested against
  // the circle's, the shapes of those that meet it are measured against the circle (CircleMeets),
  // and `visit(collider, order, meets, shape, classes)` runs for those not ruled out (meets: 1
  // surely touching, 2 to be decided exactly; classes: its search classes), in each layer's order. Only colliders queries may find
  // (active, enabled, not marked destroyed) are measured.
  template <class Visit>
  void ScanCircle(int mask, const Vector2& q, float r, Visit&& visit) {
    CatchUp(mask);
    const float qm = 1e-4f + 1e-5f * (std::fabs(q.x) + std::fabs(q.y));
    const Box box = QueryBox(q.x - r, q.y - r, q.x + r, q.y + r);
    for (auto bits = static_cast<std::uint32_t>(mask); bits != 0; bits &= bits - 1) {
      Layer& l = layers[static_cast<size_t>(std::countr_zero(bits))];
      for (Collider2D* c : l.polygons)
        if (c->PolygonChanged()) Refresh(c);
      const size_t n = l.live.size();
      if (n == 0) continue;
      // The box pass first (cheap, in vector instructions); then the shape test for the few
      // boxes that meet the circle's.
      std::vector<std::uint8_t>& meets = Flags();
      meets.assign((n + 7) & ~size_t{7}, 0);
      std::uint8_t* m = meets.data();
      const float *x0 = l.column[kX0].data(), *y0 = l.column[kY0].data(), *x1 = l.column[kX1].data(),
                  *y1 = l.column[kY1].data();
      const std::uint8_t* eligible = l.eligible.data();
      for (size_t i = 0; i < n; ++i)
        m[i] = static_cast<std::uint8_t>((x0[i] <= box.maxX) & (x1[i] >= box.minX) & (y0[i] <= box.maxY) &
                                         (y1[i] >= box.minY) & (eligible[i] != 0));
      const float *cx = l.column[kCX].data(), *cy = l.column[kCY].data(), *ux = l.column[kUX].data(),
                  *uy = l.column[kUY].data(), *hx = l.column[kHX].data(), *hy = l.column[kHY].data(),
                  *sr = l.column[kR].data(), *sm = l.column[kMargin].data();
      const std::uint8_t* exact = l.exact.data();
      const std::uint8_t* classes = l.classes.data();
      Collider2D* const* live = l.live.data();
      const Shape* shapes = l.shapes.data();
      const std::uint64_t* orders = l.orders.data();
      for (size_t w = 0; w < n; w += 8) {
        std::uint64_t word;
        std::memcpy(&word, m + w, sizeof word);
        for (; word != 0; word &= word - 1) {
          const size_t i = w + static_cast<size_t>(std::countr_zero(word)) / 8;
          const std::uint8_t code =
              CircleMeets(cx[i], cy[i], ux[i], uy[i], hx[i], hy[i], sr[i], sm[i], exact[i] != 0, q.x, q.y, r, qm);
          if (code != 0) visit(live[i], orders[i], code, shapes[i], classes[i]);
        }
      }
    }
  }

  // A collider of the object was enabled or disabled, the object shown or hidden, or a collider
  // marked destroyed: its entries say again whether queries may find them. (A registered collider
  // is normally active and enabled; this covers the moments between such a change and its
  // OnDisable, and the rest of the frame of a destroyed one.)
  static void EligibilityChanged(GameObject* go) {
    if (go->layer.registeredColliders <= 0) return;
    PhysicsScene2D& scene = Get();
    for (const auto& comp : go->Components())
      if (comp->work & detail::kCollider2D) {
        auto* c = static_cast<Collider2D*>(comp.get());
        if (c->registryIndex < 0) continue;
        scene.layers[static_cast<size_t>(c->listLayer)].eligible[static_cast<size_t>(c->registryIndex)] =
            c->IsActiveAndEnabled() ? 1 : 0;
      }
  }

  // Physics2D::SetSearchClasses: every collider of the object keeps them (a switched-off one takes
  // them into its entry when it registers again), a registered one in its entry too.
  void SetClasses(GameObject& go, std::uint8_t classes) {
    for (const auto& comp : go.Components()) {
      if (!(comp->work & detail::kCollider2D)) continue;
      auto* c = static_cast<Collider2D*>(comp.get());
      c->searchClasses = classes;
      if (c->registryIndex >= 0)
        layers[static_cast<size_t>(c->listLayer)].classes[static_cast<size_t>(c->registryIndex)] = classes;
    }
  }
  static std::uint8_t ClassesOf(const Collider2D* c) { return c->searchClasses; }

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

  size_t Registered() const { return registered; }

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

  static std::vector<std::uint8_t>& Flags() {
    thread_local std::vector<std::uint8_t> flags;
    return flags;
  }

  // The object's colliders, found by the mark AddComponent gives them (no cast per component).
  static std::vector<Collider2D*> CollidersOf(GameObject* go) {
    std::vector<Collider2D*> out;
    for (const auto& comp : go->Components())
      if (comp->work & detail::kCollider2D) out.push_back(static_cast<Collider2D*>(comp.get()));
    return out;
  }

  // The walk of the moved transforms fetches ahead in stages, each from what the one before
  // brought: a transform's lines, then its object's layer (where the sole collider is kept),
  // then that collider, then its geometry. Prefetches only: nothing is read that may be gone.
  static void FetchAhead(Transform* const* list, size_t n, size_t i) {
    constexpr size_t kTransform = 24, kObject = 16, kCollider = 10, kGeometry = 5;
    if (i + kTransform < n)
      if (const Transform* t = list[i + kTransform]) {
        __builtin_prefetch(t);
        __builtin_prefetch(&t->movedAt);
      }
    if (i + kObject < n)
      if (const Transform* t = list[i + kObject]) __builtin_prefetch(&t->gameObject->layer);
    if (i + kCollider < n)
      if (const Transform* t = list[i + kCollider])
        if (const Collider2D* c = t->gameObject->layer.soleCollider) {
          const char* p = reinterpret_cast<const char*>(c);
          __builtin_prefetch(p);
          __builtin_prefetch(&c->registryIndex);
          __builtin_prefetch(&c->pose);
          __builtin_prefetch(&c->geometry);
        }
    if (i + kGeometry < n)
      if (const Transform* t = list[i + kGeometry])
        if (const Collider2D* c = t->gameObject->layer.soleCollider) {
          const char* g = reinterpret_cast<const char*>(c->geometry.get());
          __builtin_prefetch(g);
          __builtin_prefetch(g + 64);
          __builtin_prefetch(g + 128);
        }
  }

  // A registered collider moved: rebuilt now when its layer is in `mask` and it waits in no stale
  // list, else listed stale for the next query of its layer.
  void Moved(Collider2D* c, std::uint32_t mask) {
    if (c->reshapedAt == 0 && c->listLayer < LayerMask::kLayerCount && (mask >> c->listLayer & 1u) != 0)
      Refresh(c);
    else
      Reshaped(c);
  }

  // Brings the registered colliders of `go` and of its descendants up to date (Moved), skipping
  // subtrees that hold none and stopping as soon as the counts say every one was seen.
  void MarkBelow(GameObject* go, std::uint32_t mask) {
    int below = go->transform.collidersBelow;
    if (below <= 0) return;
    if (int own = go->layer.registeredColliders; own > 0) {
      below -= own;
      // Most objects have one collider (an enemy its body): kept, it spares the walk of its
      // components, each a look at memory of its own.
      if (Collider2D* sole = go->layer.soleCollider; sole && own == 1) {
        Moved(sole, mask);
      } else {
        const bool one = own == 1;
        for (const auto& comp : go->Components()) {
          if (!(comp->work & detail::kCollider2D)) continue;
          auto* c = static_cast<Collider2D*>(comp.get());
          if (c->registryIndex < 0) continue;
          Moved(c, mask);
          if (one) go->layer.soleCollider = c;
          if (--own == 0) break;
        }
      }
    }
    for (GameObject* ch : go->transform.Children()) {
      if (below <= 0) break;
      below -= ch->transform.collidersBelow;
      MarkBelow(ch, mask);
    }
  }

  void SqueezeMoved(std::vector<Transform*>& moved) {
    std::erase(moved, nullptr);
    for (size_t i = 0; i < moved.size(); ++i) moved[i]->movedAt = static_cast<std::uint32_t>(i + 1);
    movedHoles = 0;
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

  // The dense arrays of one layer, all in the same order: creation order. A collider switched
  // off keeps its place (its entry no longer eligible), so switching it on again fills that place
  // without moving any other entry; the places of destroyed colliders are squeezed out once they
  // are many (Compact).
  enum Column { kX0, kY0, kX1, kY1, kCX, kCY, kUX, kUY, kHX, kHY, kR, kMargin, kColumns };
  struct Layer {
    // Registered colliders, the switched-off owners of kept places, and nullptr for free places.
    std::vector<Collider2D*> live;
    std::vector<Box> boxes;             // the tight world box of each, as last built
    std::vector<std::uint64_t> orders;  // the creation order of each
    std::vector<Shape> shapes;          // the shape of each, as last built
    // The same bounds and shapes, each number in its own array (for the vector loops).
    std::array<std::vector<float>, kColumns> column;
    std::vector<std::uint8_t> exact;
    // 1 while the collider is active and enabled and not marked destroyed (kept by
    // EligibilityChanged), else 0: queries find only those with 1.
    std::vector<std::uint8_t> eligible;
    std::vector<std::uint8_t> classes;  // the search classes of each (SetClasses)
    std::vector<Collider2D*> polygons;  // its polygon colliders, whose outlines are compared
    std::vector<Collider2D*> stale;     // colliders moved or reshaped since its last query
    size_t freePlaces = 0;              // entries whose collider is gone (nullptr in `live`)
  };

  // Registers the collider in the list of `slot`, at its current shape, in its creation-order
  // place: the place kept for it since it was switched off, else a free place that keeps the
  // order, else a new entry (the entries behind it move up one; a pool's objects come back in
  // any order, but each needs a new entry only once).
  void Insert(Collider2D* c, size_t slot) {
    Layer& l = layers[slot];
    c->Refresh();
    size_t at = 0;
    if (c->keptLayer == static_cast<int>(slot)) {
      at = static_cast<size_t>(c->keptIndex);
    } else {
      Release(c);
      at = PlaceFor(l, c->creationOrder);
    }
    c->keptLayer = c->keptIndex = -1;
    c->listLayer = static_cast<int>(slot);
    c->registryIndex = static_cast<int>(at);
    l.live[at] = c;
    l.orders[at] = c->creationOrder;
    l.exact[at] = 1;
    l.eligible[at] = c->IsActiveAndEnabled() ? 1 : 0;
    l.classes[at] = c->searchClasses;
    ObjectLayer& on = c->gameObject->layer;
    on.soleCollider = ++on.registeredColliders == 1 ? c : nullptr;
    if (c->kind == Collider2D::Kind::Polygon) l.polygons.push_back(c);
    Capture(l, at, c);
  }

  // An entry for a collider of creation order `order`, in order: a free place where one lies
  // at the right spot, else a new entry there.
  size_t PlaceFor(Layer& l, std::uint64_t order) {
    const auto at =
        static_cast<size_t>(std::lower_bound(l.orders.begin(), l.orders.end(), order) - l.orders.begin());
    // A free place just before or at that spot keeps the orders sorted when it takes this one.
    if (at > 0 && !l.live[at - 1]) {
      --l.freePlaces;
      return at - 1;
    }
    if (at < l.live.size() && !l.live[at]) {
      --l.freePlaces;
      return at;
    }
    const auto place = static_cast<std::ptrdiff_t>(at);
    l.live.insert(l.live.begin() + place, nullptr);
    l.boxes.insert(l.boxes.begin() + place, Box{});
    l.orders.insert(l.orders.begin() + place, order);
    l.shapes.insert(l.shapes.begin() + place, Shape{});
    for (auto& col : l.column) col.insert(col.begin() + place, 0.f);
    l.exact.insert(l.exact.begin() + place, 1);
    l.eligible.insert(l.eligible.begin() + place, 0);
    l.classes.insert(l.classes.begin() + place, Physics2D::kEveryClass);
    Renumber(l, at + 1);
    return at;
  }

  // Takes the collider out of its list's queries; its entry stays its own until Release.
  void Erase(Collider2D* c) {
    Layer& l = layers[static_cast<size_t>(c->listLayer)];
    const auto at = static_cast<size_t>(c->registryIndex);
    l.eligible[at] = 0;
    if (c->kind == Collider2D::Kind::Polygon) std::erase(l.polygons, c);
    if (c->reshapedAt != 0) {
      l.stale[c->reshapedAt - 1] = nullptr;
      c->reshapedAt = 0;
    }
    ObjectLayer& on = c->gameObject->layer;
    --on.registeredColliders;
    on.soleCollider = nullptr;  // the one left, if one is, is found again by the next walk
    c->keptLayer = c->listLayer;
    c->keptIndex = c->registryIndex;
    c->registryIndex = -1;
    c->listLayer = -1;
  }

  // Gives up the place kept for a switched-off collider (it is going, or it registers on another
  // layer).
  void Release(Collider2D* c) {
    if (c->keptLayer < 0) return;
    Layer& l = layers[static_cast<size_t>(c->keptLayer)];
    l.live[static_cast<size_t>(c->keptIndex)] = nullptr;
    c->keptLayer = c->keptIndex = -1;
    ++l.freePlaces;
    if (l.freePlaces > 64 && l.freePlaces > l.live.size() / 2) Compact(l);
  }

  // Squeezes the free places out of the list, keeping the order (and every kept place).
  static void Compact(Layer& l) {
    size_t to = 0;
    for (size_t i = 0; i < l.live.size(); ++i) {
      if (!l.live[i]) continue;
      if (to != i) {
        l.live[to] = l.live[i];
        l.boxes[to] = l.boxes[i];
        l.orders[to] = l.orders[i];
        l.shapes[to] = l.shapes[i];
        for (auto& col : l.column) col[to] = col[i];
        l.exact[to] = l.exact[i];
        l.eligible[to] = l.eligible[i];
        l.classes[to] = l.classes[i];
      }
      ++to;
    }
    l.live.resize(to);
    l.boxes.resize(to);
    l.orders.resize(to);
    l.shapes.resize(to);
    for (auto& col : l.column) col.resize(to);
    l.exact.resize(to);
    l.eligible.resize(to);
    l.classes.resize(to);
    l.freePlaces = 0;
    Renumber(l, 0);
  }

  // The entries from `from` on moved: each collider learns its new place (a registered one its
  // entry, a switched-off one the place kept for it).
  static void Renumber(Layer& l, size_t from) {
    for (size_t i = from; i < l.live.size(); ++i) {
      Collider2D* c = l.live[i];
      if (!c) continue;
      if (c->registryIndex >= 0)
        c->registryIndex = static_cast<int>(i);
      else
        c->keptIndex = static_cast<int>(i);
    }
  }

  // Takes the collider's built box and shape into entry `i`.
  void Capture(Layer& l, size_t i, const Collider2D* c) {
    const Bounds2D& b = c->box;
    l.boxes[i] = {b.min.x, b.min.y, b.max.x, b.max.y};
    const Shape sh = ShapeOf(*c);
    l.shapes[i] = sh;
    const float values[kColumns] = {b.min.x, b.min.y, b.max.x, b.max.y, sh.cx, sh.cy,
                                    sh.ux,   sh.uy,   sh.hx,   sh.hy,   sh.r,  sh.margin};
    for (size_t k = 0; k < kColumns; ++k) l.column[k][i] = values[k];
    l.exact[i] = sh.exact ? 1 : 0;
    GrowExtent(b);
  }

  // The circle or rectangle the collider's geometry was built as (Collider2D::BuildGeometry),
  // from the same pose. A polygon, or a box whose sides are not clearly longer than rounding (its
  // geometry may be empty), is described by its tight box and left to the exact test.
  static Shape ShapeOf(const Collider2D& c) {
    const Collider2D::Pose& p = c.pose;
    Shape s;
    float cs = 1, sn = 0;
    detail::TurnOf(*c.geometry, cs, sn);  // as the geometry was built, not computed again
    const float x = p.offset.x * p.scale.x, y = p.offset.y * p.scale.y;
    s.cx = p.position.x + x * cs - y * sn;
    s.cy = p.position.y + x * sn + y * cs;
    s.ux = cs;
    s.uy = sn;
    if (c.kind == Collider2D::Kind::Circle) {
      s.hx = s.hy = 0;
      s.r = std::max(p.dims.x, 0.f) * std::max(std::fabs(p.scale.x), std::fabs(p.scale.y));
      s.exact = false;
    } else if (c.kind == Collider2D::Kind::Box) {
      s.hx = std::fabs(p.dims.x * 0.5f * p.scale.x);
      s.hy = std::fabs(p.dims.y * 0.5f * p.scale.y);
      const float thin = 1e-3f + 1e-5f * (std::fabs(s.cx) + std::fabs(s.cy));
      s.exact = !(s.hx > thin && s.hy > thin && s.hx < 1e6f && s.hy < 1e6f);
    }
    if (s.exact || !std::isfinite(s.cx) || !std::isfinite(s.cy) || !std::isfinite(s.r)) {
      const Bounds2D& b = c.box;
      s = Shape{(b.min.x + b.max.x) / 2,
                (b.min.y + b.max.y) / 2,
                1,
                0,
                (b.max.x - b.min.x) / 2,
                (b.max.y - b.min.y) / 2,
                0,
                0,
                true};
    }
    s.margin = 1e-5f * (std::fabs(s.cx) + std::fabs(s.cy) + s.hx + s.hy + s.r);
    return s;
  }

  std::array<Layer, kListCount + 1> layers;
  size_t registered = 0;  // colliders in all lists
  size_t movedHoles = 0;  // entries of the moved list emptied by Sync since it was last cleared
  // The frame each layer was last queried in, and the mask of those queried this frame or the
  // one before, as computed in frame lookedMaskFrame.
  std::array<long, kListCount> lookedAt{};
  std::uint32_t lookedMask = 0;
  long lookedMaskFrame = -1;
  std::uint32_t lookedNow = 0;  // the layers queried in frame lookedThisFrame
  long lookedThisFrame = -1;
  Box extent;             // grows only, until the last collider leaves
  bool hasExtent = false;
};

// ---- Colliders ----

void detail::CollidersEligibilityChanged(GameObject* go) { PhysicsScene2D::EligibilityChanged(go); }

void Collider2D::OnEnable() { PhysicsScene2D::Get().Add(this); }
void Collider2D::FieldWritten() { PhysicsScene2D::Get().Reshaped(this); }
void Collider2D::LeaveOnDestruction() { PhysicsScene2D::Get().Forget(this, false); }
void Collider2D::OnDisable() { PhysicsScene2D::Get().Remove(this); }
void Collider2D::OnDestroy() { PhysicsScene2D::Get().Forget(this); }

bool Collider2D::OverlapPoint(const Vector2& point) const {
  if (!IsActiveAndEnabled()) return false;
  PhysicsScene2D::Get().Refresh(this);
  return ContainsPoint(point);
}

void Physics2D::SyncTransform(GameObject& o) { PhysicsScene2D::Get().Sync(o.transform); }

void Physics2D::SetSearchClasses(GameObject& o, std::uint8_t classes) { PhysicsScene2D::Get().SetClasses(o, classes); }

std::array<const void*, 4> Physics2D::SyncReads(const GameObject& o) { return PhysicsScene2D::SyncReads(o); }

Bounds2D Collider2D::Bounds() const {
  PhysicsScene2D::Get().Refresh(this);
  return box;
}

// ---- Queries ----

namespace {

// A query's list of what it found (one per thread, reused: bound once per query, since every
// use of a thread_local variable itself costs a look-up).
FoundList& Results(int which = 0) {
  thread_local std::array<FoundList, 2> lists;
  FoundList& l = lists[static_cast<size_t>(which)];
  l.Start(PhysicsScene2D::Get().Registered());
  return l;
}

// The colliders of the mask's layers whose boxes meet `coarse` and pass `pre` and that pass
// `test(collider, shape)`, in creation order.
template <class Pre, class Test>
std::vector<Collider2D*> Collect(int mask, const Box& coarse, Pre&& pre, Test&& test) {
  FoundList& found = Results();
  PhysicsScene2D::Get().Scan(mask, coarse, pre, [&](Collider2D* c, std::uint64_t order, const Shape& shape) {
    if (test(*c, shape)) found.Add(order, c);
  });
  return found.InCreationOrder();
}

// The circle test of one listed collider given how its shape meets the circle (CircleMeets).
bool Touches(const Collider2D& c, std::uint8_t meets, const Vector2& center, float r) {
  return meets == 1 || (meets == 2 && PhysicsScene2D::TouchesCircle(&c, center, r));
}

}  // namespace

namespace {}  // namespace

// A NaN radius finds nothing (max() hands the NaN on).
std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& center, float radius, int layerMask) {
  const float r = std::max(radius, 0.f);
  if (std::isnan(r)) return {};
  FoundList& found = Results();
  PhysicsScene2D::Get().ScanCircle(layerMask, center, r,
                                   [&](Collider2D* c, std::uint64_t order, std::uint8_t meets, const Shape&, std::uint8_t) {
                                     if (Touches(*c, meets, center, r)) found.Add(order, c);
                                   });
  return found.InCreationOrder();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAllOrWider(const Vector2& center, float radius, float wider,
                                                            int layerMask, std::uint8_t classes) {
  const float r = std::max(radius, 0.f), w = std::max(wider, 0.f);
  // A NaN radius finds nothing: the answer is the other query's.
  if (std::isnan(r) || std::isnan(w)) {
    std::vector<Collider2D*> all = OverlapCircleAll(center, std::isnan(r) ? wider : radius, layerMask);
    std::erase_if(all, [classes](const Collider2D* c) { return (PhysicsScene2D::ClassesOf(c) & classes) == 0; });
    return all;
  }
  // One walk with the larger circle; the smaller is tested on what that one does not rule out
  // (a shape touching a circle touches every larger one around the same centre). A collider of
  // no class asked for is only counted: once `radius` touched anything, nothing more is asked of it.
  const float large = std::max(r, w), small = std::min(r, w);
  FoundList& near = Results(0);
  FoundList& far = Results(1);
  bool anyNear = false;
  PhysicsScene2D::Get().ScanCircle(
      layerMask, center, large,
      [&](Collider2D* c, std::uint64_t order, std::uint8_t meets, const Shape& shape, std::uint8_t own) {
        const bool skip = (own & classes) == 0;
        if (skip && anyNear) return;
        if (!Touches(*c, meets, center, large)) return;
        const bool inSmall = Touches(*c, CircleMeets(shape, center, small), center, small);
        if (r <= w ? inSmall : true) {
          anyNear = true;
          if (!skip) near.Add(order, c);
        }
        if (!anyNear && !skip && (r <= w ? true : inSmall)) far.Add(order, c);
      });
  return (anyNear ? near : far).InCreationOrder();
}

Collider2D* Physics2D::OverlapCircle(const Vector2& center, float radius, int layerMask) {
  auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
  const Box box = QueryBox(point.x, point.y, point.x, point.y);
  return Collect(
      layerMask, box, [&](const Box& b) { return b.Meets(box); },
      [&](const Collider2D& c, const Shape&) { return PhysicsScene2D::ContainsPoint(&c, point); });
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
  scene.CatchUp(mask);             // moved colliders count for the reach
  length = std::min(length, scene.Reach(start));
  if (length <= 0 || dir.SqrMagnitude() == 0) {
    const Box box = QueryBox(start.x, start.y, start.x, start.y);
    scene.Scan(
        mask, box, [&](const Box& b) { return b.Meets(box); },
        [&](Collider2D* c, std::uint64_t, const Shape&) {
          if (PhysicsScene2D::ContainsPoint(c, start)) add(c, 0);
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
        [&](Collider2D* c, std::uint64_t, const Shape&) {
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
