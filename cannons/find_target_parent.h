#pragma once
// The one target-search base of the battle (cannons, rockets, the hero, enemy turrets): it gathers
// the colliders of a physics layer within a circle around its object, filters them (terrain,
// angle, hero, minimum distance) and picks one by its target mode. Candidates keep the order the
// overlap query returns them in (creation order); every tie goes to the earlier candidate. Walls
// never block a search. Distances are planar (x, y) between object positions. Main thread only.
#include <vector>

#include "app/geometry/battle_interfaces.h"
#include "app/geometry/static_function.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"

enum class TypeTargetFind : int {
  targetNeagest = 0,
  targetWeakest = 1,
  targetFarest = 2,
  targetStrongest = 3,
  targetEnemyNeartExitMost = 4,
};

/// The terrain a cannon switches to from a certain in-battle level on (set on the template).
class GetTypeTerrainThis : public engine::Component {
 public:
  TypeTerrain typeTerrainThis;
};

class FindTargetParent : public engine::Component {
 public:
  using Objs = std::vector<engine::GameObject*>;

  /// The own search radius (world units); a range argument of -1 means this.
  float rangerToFindTarget = 0;
  TypeTargetFind typeTargetFind = TypeTargetFind::targetNeagest;

  // ---- Searches: the chosen object or nullptr ----
  /// The colliders of the layer within the range (-1 = own), in query order.
  std::vector<engine::Collider2D*> GetLisColli(TypeLayer layer, float range) const;
  engine::GameObject* FindTargetCheckWall(TypeLayer layer, float range) const;
  /// Enemies (layer Enemy) whose terrain matches.
  engine::GameObject* FindTargetCheckWall(const TypeTerrain& terrain, float range) const;
  engine::GameObject* FindTargetCheckTypeTerrainNotCheckWall(TypeLayer layer, const TypeTerrain& terrain,
                                                             float range) const;
  /// Terrain matches, living only, always the strongest.
  engine::GameObject* FindTargetTutorialSkillHero(TypeLayer layer, const TypeTerrain& terrain, float range) const;
  engine::GameObject* FindTargetNotCheckWall(TypeLayer layer) const;
  /// Keeps candidates farther than rangerNotFind from this object, and the hero wherever it is.
  engine::GameObject* FindTargetNotCheckWall(TypeLayer layer, float rangerNotFind) const;
  /// Enemies whose terrain matches, within the own radius (the range argument has no effect).
  engine::GameObject* FindTargetNotCheckWall(const TypeTerrain& terrain, float range) const;
  engine::GameObject* FindTargetInAngleCheckWall(const engine::Transform& reference, TypeLayer layer, float angle,
                                                 float range) const;
  /// The first hero in the angle is returned at once.
  engine::GameObject* FindTargetInAngleCheckWallHeroOk(const engine::Transform& reference, TypeLayer layer, float angle,
                                                       float range) const;
  engine::GameObject* FindTargetInAngleNotCheckWallHeroNotOk(const engine::Transform& reference, TypeLayer layer,
                                                             float angle, float range) const;
  /// Not the hero (the angle is not used).
  engine::GameObject* FindTargetNotCheckWallHeroNotOk(TypeLayer layer, float angle, float range) const;
  /// Within the own radius (the range argument has no effect).
  engine::GameObject* FindTargetInAngleNotCheckWall(const engine::Transform& reference, TypeLayer layer, float angle,
                                                    float range) const;
  /// The nearest enemy to `position` strictly within the range (-1 = own radius).
  engine::GameObject* TargetNearest(const engine::Vector3& position, float range) const;

  // ---- Pickers: skip null entries and objects that are not alive ----
  /// One candidate: that one, unchecked. Otherwise by the target mode among the living ones;
  /// nullptr when none lives or the mode is outside 0..4.
  engine::GameObject* GetTargetInArr(const Objs& arr) const;
  static Objs CheckLisObjLife(const Objs& arr);
  /// Smallest distance; with a range other than -1 the winner must be strictly closer than it.
  static engine::GameObject* TargetNearest(const engine::Vector3& position, const Objs& arr, float range);
  static engine::GameObject* TargetFarthest(const engine::Vector3& position, const Objs& arr);
  /// Largest distance among those strictly closer than the range.
  static engine::GameObject* TargetFarthest(const engine::Vector3& position, const Objs& arr, float range);
  /// Smallest / largest heart above 0.
  static engine::GameObject* TargetWeak(const Objs& arr);
  static engine::GameObject* TargetStrong(const Objs& arr);
  /// The same among candidates strictly closer than rangerCheck to this object.
  engine::GameObject* TargetWeak(const Objs& arr, float rangerCheck) const;
  engine::GameObject* TargetStrong(const Objs& arr, float rangerCheck) const;
  /// Fewest lane points left, among candidates with more than 1 left.
  static engine::GameObject* TargetEnemyNearTheExitMost(const Objs& arr);
  static engine::GameObject* TargetEnemyNearTheExitMost(const engine::Vector3& position, const Objs& arr, float range);
  /// The angle at this object between the reference and the target is strictly below `angle`
  /// (degrees); a reference on top of this object counts as angle 0. A missing or hidden target
  /// answers false.
  bool IsTargetInRangerAngle(const engine::Transform& reference, const engine::GameObject* target, float angle) const;

  // ---- A filtered pick in one pass ----
  /// The ranged pickers: `TargetNearest`, `TargetWeak`, `TargetStrong` and
  /// `TargetEnemyNearTheExitMost` with a range; `none` picks nothing.
  enum class RangedPicker { nearest, weak, strong, nearExitMost, none };
  /// The choice of the ranged picker (distances from `position`, the searcher's own) over the
  /// objects of `colliders`, in their order, that `keep` accepts: the same as filtering the list
  /// with `keep` and running the picker on what is left, but `keep` runs only for a candidate
  /// that would be taken (or while none was accepted yet), so a search over many candidates
  /// measures most of them by the picker's value alone. `anyKept` tells whether `keep` accepted
  /// at least one. `keep` must answer from the candidate alone, and accept only living ones.
  template <class Keep>
  engine::GameObject* PickKeptInRange(RangedPicker picker, const engine::Vector3& position,
                                      const std::vector<engine::Collider2D*>& colliders, float range, Keep&& keep,
                                      bool& anyKept) const;
  /// Static_Function::IsObjLife for an object at hand, on the parts kept per object.
  static bool IsTargetLife(engine::GameObject* o);
  /// The object's IGetTypeTerrain, kept per object.
  static IGetTypeTerrain* TerrainOf(engine::GameObject* o);

 private:
  float Radius(float range) const { return range == -1 ? rangerToFindTarget : range; }
  Objs Candidates(TypeLayer layer, float radius) const;
  /// The picker's value of a candidate; false when the picker skips it.
  static bool RangedValue(RangedPicker picker, engine::GameObject* o, const engine::Vector3& position, float range,
                          float& v);
};

template <class Keep>
engine::GameObject* FindTargetParent::PickKeptInRange(RangedPicker picker, const engine::Vector3& position,
                                                      const std::vector<engine::Collider2D*>& colliders, float range,
                                                      Keep&& keep, bool& anyKept) const {
  anyKept = false;
  engine::GameObject* best = nullptr;
  float bestValue = 0;
  const bool more = picker == RangedPicker::strong;
  for (engine::Collider2D* c : colliders) {
    engine::GameObject* o = c ? c->gameObject : nullptr;
    if (!o) continue;
    float v = 0;
    if (!RangedValue(picker, o, position, range, v)) {
      // Skipped by the picker, yet it may be the one candidate that the filter accepts.
      if (!anyKept && keep(o)) anyKept = true;
      continue;
    }
    // Ties keep the earlier candidate.
    if (best && !(more ? v > bestValue : v < bestValue)) continue;
    if (!keep(o)) continue;
    anyKept = true;
    if (!IsTargetLife(o)) continue;
    best = o;
    bestValue = v;
  }
  // The nearest picker's range is tested on its winner.
  if (best && picker == RangedPicker::nearest && !(bestValue < range)) return nullptr;
  return best;
}
