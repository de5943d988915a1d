#pragma once
// Physics for queries only: named layers, 2D colliders in one dense list per layer with
// exact shape tests (circle and point overlaps, line and ray casts, tap picking), 3D boxes for the
// menu tap fallback, and a velocity body for fling scrolling.
//
// Shapes: a collider's world shape is its local shape (plus `offset`) scaled by the object's lossy
// scale, rotated by its world z rotation and moved to its world position. Queries read every
// collider's transform as it is at the moment of the call, so a collider moved this frame is found
// at its new place at once. Only colliders that are enabled, on objects active in the hierarchy,
// on a layer of the mask take part; triggers count like any other collider.
//
// Pointers returned by queries stay valid until the end of the frame (the destroy flush); keep a
// Ref<Collider2D> to hold one longer. Queries may be called at any time, inside or outside a frame;
// colliders added inside a World batch take part once the batch ends and they wake. Writes of a
// transform's local values or parent and of a collider's `offset`, `radius` or `size` report
// themselves (engine/tracked.h): each query first rebuilds the shapes those writes moved, then
// tests the boxes of the mask's layers against the query's (a polygon's `points`, a plain list,
// are compared on each query of its layer). Writing an object's `layer` moves its colliders to the
// new layer's list at once, and enabling, disabling, showing or hiding a collider adds or removes
// it at once.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

/// The game's layer table. A collider's layer is its object's `layer` field.
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  /// The layer of that name; -1 for an unknown name.
  static int NameToLayer(const std::string& name);
  /// The name of the layer; "" for an unnamed or out-of-range number.
  static std::string LayerToName(int layer);
  /// The bit mask of the named layers; unknown names add no bit.
  static int GetMask(std::initializer_list<std::string> names);
  static int GetMask(const std::string& name);
};

/// An axis-aligned box in world units.
struct Bounds2D {
  Vector2 min, max;
  Vector2 Center() const { return (min + max) * 0.5f; }
  Vector2 Size() const { return max - min; }
  Vector2 Extents() const { return (max - min) * 0.5f; }
  bool Contains(const Vector2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct ColliderGeometry;  // world shapes of one collider (physics.cpp)
class PhysicsScene2D;     // the per-layer lists (physics.cpp)

/// Base of the 2D colliders. Registered with its layer's query list while enabled on an active object.
/// Derived components that override OnEnable / OnDisable / OnDestroy must call these.
class Collider2D : public Component {
 public:
  Collider2D(const Collider2D&) = delete;
  Collider2D& operator=(const Collider2D&) = delete;
  ~Collider2D() override;

  // Fields `offset` and `isTrigger` are declared at the end of the class (see there).

  /// Increases with every collider made; overlap queries return their results in this order.
  std::uint64_t CreationOrder() const { return creationOrder; }
  /// Whether the point (world units) lies inside or on the edge of the world shape; false while
  /// the collider is not active and enabled.
  bool OverlapPoint(const Vector2& point) const;
  /// The tight world box of the shape at the current transform (enabled or not).
  Bounds2D Bounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  enum class Kind { Circle, Box, Polygon };
  explicit Collider2D(Kind kind);

 private:
  friend class PhysicsScene2D;
  template <class>
  friend struct OwnedVector2;
  template <class>
  friend class OwnedFloat;
  /// A shape field was written (offset, radius, size).
  void FieldWritten();
  /// Leaves the query list from the destructor, without touching the (maybe gone) ancestors.
  void LeaveOnDestruction();
  /// World transform and shape parameters the geometry was last built from.
  struct Pose {
    Vector2 position;
    float rotation = 0;
    Vector2 scale;
    Vector2 offset;
    Vector2 dims;  // circle: (radius, 0); box: size
    bool operator==(const Pose&) const = default;
  };
  // World geometry and its exact tests (physics_bodies.cpp); the tests read the geometry as last
  // built, so callers refresh first.
  /// Rebuilds the world geometry when the transform or the shape changed; true when it did.
  bool Refresh() const;
  Pose CurrentPose() const;
  bool PolygonChanged() const;
  void BuildGeometry(const Pose& p) const;
  bool TouchesCircle(const Vector2& center, float radius) const;
  bool ContainsPoint(const Vector2& point) const;
  /// Where the ray from `start` along the unit `dir` enters the shape within `length`, for a start
  /// outside it.
  bool CastRay(const Vector2& start, const Vector2& dir, float length, float& distance) const;

  const Kind kind;
  int listLayer = -1;  // the layer whose list holds it (32 for a layer out of range)
  const std::uint64_t creationOrder;
  int registryIndex = -1;        // slot in its layer's dense list, -1 while not registered
  // The slot its layer's list keeps for it while it is switched off (-1: none), so that switching
  // it on again moves no other entry.
  int keptLayer = -1, keptIndex = -1;
  std::uint32_t reshapedAt = 0;  // 1 + its place in the list of reshaped colliders; 0 while not listed
  mutable Pose pose;
  mutable Bounds2D box;  // the tight world box of the built geometry
  mutable bool built = false;
  std::uint8_t searchClasses = 0xFF;  // Physics2D::SetSearchClasses
  std::unique_ptr<ColliderGeometry> geometry;

 public:
  OwnedVector2<Collider2D> offset{this, {}};  // local units, before scale and rotation
  bool isTrigger = false;
};

/// A circle of `radius` around `offset`; the radius scales by max(|scale.x|, |scale.y|).
class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(Kind::Circle) {}
  OwnedFloat<Collider2D> radius{this, 0.5f};
};

/// A rectangle of `size` centred on `offset`, turning and scaling with its object.
class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(Kind::Box) {}
  OwnedVector2<Collider2D> size{this, {1, 1}};
};

/// A simple polygon (convex or concave, either winding) of local `points`. Concave outlines are
/// split into triangles, so point, overlap and ray tests follow the outline exactly. An outline of
/// fewer than three distinct points, or one that crosses itself where no split exists, matches
/// nothing beyond the triangles found.
class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D() : Collider2D(Kind::Polygon) {}
  std::vector<Vector2> points;

 private:
  friend class Collider2D;
  using Triangle = std::array<Vector2, 3>;
  /// Ear clipping of a simple polygon into counter-clockwise triangles (physics_bodies.cpp).
  static std::vector<Triangle> Triangulate(const std::vector<Vector2>& outline);
};

/// The result of a line or ray cast; false when nothing was hit.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;       // where the cast enters the shape (the start point when it starts inside)
  float distance = 0;  // world units from the start to `point`
  float fraction = 0;  // distance / the cast's length (0 for a cast of infinite length)
  explicit operator bool() const { return collider != nullptr; }
};

/// 2D queries over all registered colliders.
///
/// Overlap queries return colliders in creation order (CreationOrder), whatever the lists' order.
/// Casts report the nearest hit; a collider that contains the start point is hit at distance 0.
/// Hits at the same distance are ordered by the pick rule of PickAtPoint.
class Physics2D {
 public:
  /// Every layer except "Ignore Raycast": the mask a query uses when none is given.
  static constexpr int DefaultRaycastLayers = ~(1 << 2);
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  /// Colliders whose shape overlaps or touches the circle (world units).
  static std::vector<Collider2D*> OverlapCircleAll(const Vector2& center, float radius,
                                                   int layerMask = DefaultRaycastLayers);
  /// Every search class (SetSearchClasses): a collider's classes until they are set.
  static constexpr std::uint8_t kEveryClass = 0xFF;

  /// OverlapCircleAll of `radius`, or of `wider` when that finds nothing: the same answer as the
  /// two queries one after the other, from one walk of the lists. Only colliders with a search
  /// class in `classes` are answered, but every collider counts when the circle is chosen:
  /// `radius` is used whenever it touches any collider of the mask.
  static std::vector<Collider2D*> OverlapCircleAllOrWider(const Vector2& center, float radius, float wider,
                                                          int layerMask = DefaultRaycastLayers,
                                                          std::uint8_t classes = kEveryClass);
  /// Sets the search classes of the object's own 2D colliders (not its children's): bits of the
  /// game's choosing that OverlapCircleAllOrWider filters on; no other query reads them. A game
  /// leaves out the classes of the searches that surely could not take the object now (0: none
  /// could), so that they never look at it. A collider added later has every class.
  static void SetSearchClasses(GameObject& o, std::uint8_t classes);
  /// The first of OverlapCircleAll in creation order, or nullptr.
  static Collider2D* OverlapCircle(const Vector2& center, float radius, int layerMask = DefaultRaycastLayers);
  /// Colliders containing the point (edges included).
  static std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers);

  /// The nearest collider on the segment from `start` to `end`.
  static RaycastHit2D Linecast(const Vector2& start, const Vector2& end, int layerMask = DefaultRaycastLayers);
  /// Every collider on the segment, nearest first.
  static std::vector<RaycastHit2D> LinecastAll(const Vector2& start, const Vector2& end,
                                               int layerMask = DefaultRaycastLayers);
  /// The nearest collider along `direction` (any length; a zero direction tests the origin only)
  /// within `distance` world units.
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Infinity,
                              int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                              float distance = Infinity, int layerMask = DefaultRaycastLayers);

  /// Brings the colliders on and below `o` up to its transform now when it moved since the
  /// physics service last looked, so that the next query has nothing left to do for it. Queries
  /// answer the same with or without it: a walker that moves many objects calls it right after
  /// moving each, while the object is still in the cache.
  static void SyncTransform(GameObject& o);
  /// What SyncTransform(o) reads beyond the object itself (its sole collider and that
  /// collider's shapes), for prefetching only; null where there is nothing. Read it while `o` is
  /// at hand; nothing is followed later.
  static std::array<const void*, 4> SyncReads(const GameObject& o);

  /// The collider a tap at `point` lands on, or nullptr. Of the colliders containing the point the
  /// one nearest the camera wins: the camera looks along +z from negative z, so the smallest world z
  /// of the collider's object position is nearest; at equal z the most recently created wins.
  static Collider2D* PickAtPoint(const Vector2& point, int layerMask = DefaultRaycastLayers);
};

/// A 3D box of `size` around `center` (local units), axis-aligned in world space: it follows its
/// object's world position and lossy scale but not its rotation.
class BoxCollider3D : public Component {
 public:
  BoxCollider3D();
  ~BoxCollider3D() override;

  Vector3 center;
  Vector3 size{1, 1, 1};
  bool isTrigger = false;

  std::uint64_t CreationOrder() const { return creationOrder; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics;
  const std::uint64_t creationOrder;
  bool registered = false;
};

struct RaycastHit3D {
  BoxCollider3D* collider = nullptr;
  Vector3 point;
  float distance = 0;  // world units along the normalized ray direction
  explicit operator bool() const { return collider != nullptr; }
};

/// 3D ray casts against the enabled BoxCollider3D of active objects. A box that contains the ray's
/// origin is not hit (the ray only finds boxes it enters). Equal distances go to the older box.
class Physics {
 public:
  static constexpr int DefaultRaycastLayers = Physics2D::DefaultRaycastLayers;

  /// The nearest box the ray enters within `maxDistance` world units; fills `hit` (cleared on a
  /// miss). False for a zero direction.
  static bool Raycast(const Ray& ray, RaycastHit3D& hit, float maxDistance = Physics2D::Infinity,
                      int layerMask = DefaultRaycastLayers);
  /// Every box the ray enters, nearest first.
  static std::vector<RaycastHit3D> RaycastAll(const Ray& ray, float maxDistance = Physics2D::Infinity,
                                              int layerMask = DefaultRaycastLayers);
};

/// A body that carries its object along at `velocity` (world units per second) once per fixed step
/// of game time. A body that is not kinematic first loses speed by Box2D's linear damping,
/// v *= 1 / (1 + drag * dt), then moves by v * dt; a kinematic body moves without damping.
class Rigidbody2D : public Component {
 public:
  Vector2 velocity;
  float drag = 0;  // linear damping per second
  bool isKinematic = false;

  /// Stops the body (zero velocity).
  void Sleep() { velocity = {}; }
  void FixedUpdate() override;
};

}  // namespace engine
