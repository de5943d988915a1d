/*
 * Chooses one target for a searching object: a circle query gathers the objects of a layer, a
 * filter (terrain, angle, hero or distance) narrows them, and typeTargetFind decides which one
 * wins. Terrain searches mostly go through PickKept, which filters while picking; the others cut
 * the list first and hand it to GetTargetInArr. Both roads end in PickTarget, which takes living
 * candidates only, but both also return a lone accepted candidate without a life test, so a result
 * is not proof of life. The interfaces of each candidate come from one table shared by all
 * searches.
 */
#include "cannons/find_target_parent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "engine/object_table.h"
#include "engine/physics.h"
#include "heroes/sub_hero.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Objs = FindTargetParent::Objs;

namespace {

// Only a starting value: PickTarget compares values once it holds a pick, so this number decides
// nothing.
constexpr float kNothingPicked = -10;  // the pickers' "nothing chosen yet"

// Depth is left out: two objects at the same x and y are 0 apart whatever their z.
float TargetDistanceXY(const Vector3& a, const Vector3& b) { return Vector2::Distance(Vector2(a), Vector2(b)); }

// The layer table is fixed for the run: the masks are looked up by name once, not per search.
int MaskOf(TypeLayer layer) {
  // Filled at the first search, so the layers must have their names by then.
  static const auto masks = [] {
    std::array<int, 11> m{};
    for (int i = 0; i < 11; ++i) m[static_cast<size_t>(i)] = Static_Function::GetMask(static_cast<TypeLayer>(i));
    return m;
  }();
  const int i = static_cast<int>(layer);
  // A layer outside 0 to 10 is looked up directly instead of reading past the array.
  return i >= 0 && i < 11 ? masks[static_cast<size_t>(i)] : Static_Function::GetMask(layer);
}

bool IsHeroTarget(const GameObject* o) { return o && o->GetComponent<Sub_Hero>(); }

// The interfaces a candidate answers the search with. Finding one walks the object's components
// with a dynamic cast each, several hundred nanoseconds on an enemy; every search of every cannon
// asks again, so they are kept per object while it lives with the same components.
struct Parts {
  // Null where the object has no such component. The pointers are borrowed from the object's
  // components and must not outlive them.
  IGetTypeTerrain* terrain = nullptr;
  IHeart* heart = nullptr;
  ICanAttacked* attackable = nullptr;
  IEnemyInTunnel* tunnel = nullptr;
  IGetDistanWithExit* exit = nullptr;
};

// The object must not be null. The lambda supplies the entry when the table has to make one.
const Parts& TargetPartsOf(GameObject* o) {
  static engine::ObjectTable<Parts> known;
  return known.Get(*o, [](GameObject& g) {
    return Parts{g.GetComponent<IGetTypeTerrain>(), g.GetComponent<IHeart>(), g.GetComponent<ICanAttacked>(),
                 g.GetComponent<IEnemyInTunnel>(), g.GetComponent<IGetDistanWithExit>()};
  });
}

// Static_Function::IsObjLife on the kept parts.
bool IsLife(GameObject* o) {
  const Parts& p = TargetPartsOf(o);
  try {
    // A ship needs only health above 0; the attackable, tunnel and active tests below do not apply
    // to it.
    if (o->tag == "Ship") return p.heart && p.heart->GetHeart() > 0;
    if (!p.attackable || !p.attackable->IsCanAttacked()) return false;
    if (!p.heart || !(p.heart->GetHeart() > 0)) return false;
    // A missing interface counts as a failed test, so an object that is no ship and lacks the
    // tunnel interface is not a living target.
    if (!p.tunnel || p.tunnel->GetIsInTunnel()) return false;
    return o->ActiveInHierarchy();
  } catch (const std::exception&) {
    // A candidate whose answer throws counts as dead, so the search goes on with the next one.
    return false;
  }
}

// An object without the terrain interface matches no terrain, not even a search for every terrain.
bool TerrainMatches(GameObject* o, const TypeTerrain& terrain) {
  IGetTypeTerrain* t = TargetPartsOf(o).terrain;
  return t && Static_Function::IsSameTypeTerrain(t->GetTypeTerrain(), terrain);
}

/// Scans in candidate order; `value` answers false to skip a candidate, and the pick is taken
/// when nothing is chosen yet or `better` holds strictly. The search's filter (`keep`) and the
/// life test run only for a candidate that would be taken: the choice is the same as filtering
/// and testing every candidate first, at a fraction of the lookups.
template <class Value, class Better, class Keep>
GameObject* PickTarget(const Objs& arr, Value value, Better better, Keep keep) {
  GameObject* best = nullptr;
  float bestValue = kNothingPicked;
  for (GameObject* o : arr) {
    if (!o) continue;
    float v = 0;
    if (!value(o, v)) continue;
    // Equal values keep the earlier candidate: with Less, the values 5, 3, 3 pick the second.
    if (best && !better(v, bestValue)) continue;
    // A refused candidate leaves bestValue alone. Nearest over a living one at 4, a dead one at 2
    // and a living one at 3: 4 is taken, 2 is refused here, and 3 is then compared with 4 and
    // wins.
    if (!keep(o) || !IsLife(o)) continue;
    best = o;
    bestValue = v;
  }
  return best;
}

// For lists that are already filtered; the life test still runs.
template <class Value, class Better>
GameObject* PickTarget(const Objs& arr, Value value, Better better) {
  return PickTarget(arr, value, better, [](GameObject*) { return true; });
}

bool Less(float a, float b) { return a < b; }
bool More(float a, float b) { return a > b; }

// Health of 0 or less is skipped here, so the weakest pick cannot settle on a dead object, and the
// dearer life test is spared.
bool HeartOf(GameObject* o, float& v) {
  IHeart* h = TargetPartsOf(o).heart;
  if (!h) return false;
  v = h->GetHeart();
  return v > 0;
}

// Counts of 1 or less are skipped: of enemies with 1, 2 and 5 points left, the one with 2 wins
// under Less.
bool LanePointsLeft(GameObject* o, float& v) {
  IGetDistanWithExit* d = TargetPartsOf(o).exit;
  if (!d) return false;
  const int left = d->GetDistanWithExit();
  v = static_cast<float>(left);
  return left > 1;
}

/// GetTargetInArr over the candidates `keep` accepts, without filtering the list first: the
/// mode's pick runs with the filter folded in, and only when it finds no living candidate are the
/// accepted ones counted (a single one is taken as it is, as GetTargetInArr does).
template <class Keep>
GameObject* PickKept(const FindTargetParent& self, const Objs& arr, Keep keep) {
  const Vector3 at = self.transform().Position();
  const auto distance = [&at](GameObject* o, float& v) {
    v = TargetDistanceXY(o->transform.Position(), at);
    return true;
  };
  GameObject* picked = nullptr;
  // A mode outside these cases leaves picked null and falls through to the lone-candidate rule.
  switch (self.typeTargetFind) {
    case TypeTargetFind::targetNeagest:
      picked = PickTarget(arr, distance, Less, keep);
      break;
    case TypeTargetFind::targetWeakest:
      picked = PickTarget(arr, HeartOf, Less, keep);
      break;
    case TypeTargetFind::targetFarest:
      picked = PickTarget(arr, distance, More, keep);
      break;
    case TypeTargetFind::targetStrongest:
      picked = PickTarget(arr, HeartOf, More, keep);
      break;
    case TypeTargetFind::targetEnemyNeartExitMost:
      picked = PickTarget(arr, LanePointsLeft, Less, keep);
      break;
  }
  if (picked) return picked;
  // One accepted enemy inside a tunnel fails IsLife and is still returned here; two such enemies
  // give null. This loop hands each entry to keep without a null test, so the list must hold no
  // nulls, which Candidates ensures.
  GameObject* only = nullptr;
  for (GameObject* o : arr) {
    if (!keep(o)) continue;
    if (only) return nullptr;
    only = o;
  }
  return only;
}

}  // namespace

// ---- Gathering ----

std::vector<engine::Collider2D*> FindTargetParent::GetLisColli(TypeLayer layer, float range) const {
  const Vector2 at(transform().Position());
  std::vector<engine::Collider2D*> all = engine::Physics2D::OverlapCircleAll(at, Radius(range), MaskOf(layer));
  // The wall filter keeps every collider whose object still exists.
  std::erase_if(all, [](engine::Collider2D* c) { return !c || !c->gameObject; });
  return all;
}

// GetLisColli's objects, in its order, in one list made to size.
Objs FindTargetParent::Candidates(TypeLayer layer, float radius) const {
  const Vector2 at(transform().Position());
  const std::vector<engine::Collider2D*> all = engine::Physics2D::OverlapCircleAll(at, Radius(radius), MaskOf(layer));
  // One entry per collider, with no check for repeats: an object found through two colliders
  // stands in the list twice.
  Objs out;
  out.reserve(all.size());
  for (engine::Collider2D* c : all)
    if (c && c->gameObject) out.push_back(c->gameObject);
  return out;
}

// ---- Searches ----

GameObject* FindTargetParent::FindTargetCheckWall(TypeLayer layer, float range) const {
  return GetTargetInArr(Candidates(layer, range));
}

// This overload searches the Enemy layer only; the next one does the same for a layer the caller
// names.
GameObject* FindTargetParent::FindTargetCheckWall(const TypeTerrain& terrain, float range) const {
  return PickKept(*this, Candidates(TypeLayer::Enemy, range),
                  [&](GameObject* o) { return TerrainMatches(o, terrain); });
}

GameObject* FindTargetParent::FindTargetCheckTypeTerrainNotCheckWall(TypeLayer layer, const TypeTerrain& terrain,
                                                                     float range) const {
  return PickKept(*this, Candidates(layer, range), [&](GameObject* o) { return TerrainMatches(o, terrain); });
}

// Ignores typeTargetFind and takes the highest health. The dead are removed first and no
// lone-candidate rule applies, so a single dead candidate gives null.
GameObject* FindTargetParent::FindTargetTutorialSkillHero(TypeLayer layer, const TypeTerrain& terrain,
                                                          float range) const {
  Objs c = Candidates(layer, range);
  std::erase_if(c, [&](GameObject* o) { return !TerrainMatches(o, terrain); });
  return TargetStrong(CheckLisObjLife(c));
}

GameObject* FindTargetParent::FindTargetNotCheckWall(TypeLayer layer) const {
  return GetTargetInArr(Candidates(layer, -1));
}

// Keeps what lies farther away than rangerNotFind, and heroes at any distance. With 3, an enemy at
// 2 or exactly 3 is dropped, one at 4 stays, and a hero at 2 stays.
GameObject* FindTargetParent::FindTargetNotCheckWall(TypeLayer layer, float rangerNotFind) const {
  Objs c = Candidates(layer, -1);
  const Vector3 at = transform().Position();
  std::erase_if(c, [&](GameObject* o) {
    return !(TargetDistanceXY(o->transform.Position(), at) > rangerNotFind || IsHeroTarget(o));
  });
  return GetTargetInArr(c);
}

// The unnamed distance has no effect; the query runs with -1 whatever the caller passes.
GameObject* FindTargetParent::FindTargetNotCheckWall(const TypeTerrain& terrain, float) const {
  return PickKept(*this, Candidates(TypeLayer::Enemy, -1), [&](GameObject* o) { return TerrainMatches(o, terrain); });
}

// The angle filter runs before the pick, so the mode chooses among the objects inside the cone,
// and a lone one there is returned without a life test.
GameObject* FindTargetParent::FindTargetInAngleCheckWall(const engine::Transform& reference, TypeLayer layer,
                                                         float angle, float range) const {
  Objs c = Candidates(layer, range);
  std::erase_if(c, [&](GameObject* o) { return !IsTargetInRangerAngle(reference, o, angle); });
  return GetTargetInArr(c);
}

// The first hero in candidate order inside the cone wins at once, whatever the mode and without a
// life test. The mode's pick covers the rest only when no hero is there.
GameObject* FindTargetParent::FindTargetInAngleCheckWallHeroOk(const engine::Transform& reference, TypeLayer layer,
                                                               float angle, float range) const {
  Objs rest;
  for (GameObject* o : Candidates(layer, range)) {
    if (!IsTargetInRangerAngle(reference, o, angle)) continue;
    if (IsHeroTarget(o)) return o;
    rest.push_back(o);
  }
  return GetTargetInArr(rest);
}

GameObject* FindTargetParent::FindTargetInAngleNotCheckWallHeroNotOk(const engine::Transform& reference,
                                                                     TypeLayer layer, float angle, float range) const {
  Objs c = Candidates(layer, range);
  std::erase_if(c, [&](GameObject* o) { return IsHeroTarget(o) || !IsTargetInRangerAngle(reference, o, angle); });
  return GetTargetInArr(c);
}

// Only the last number limits the search; the unnamed one before it is ignored. Removing heroes
// can leave one candidate, which GetTargetInArr then returns untested.
GameObject* FindTargetParent::FindTargetNotCheckWallHeroNotOk(TypeLayer layer, float, float range) const {
  Objs c = Candidates(layer, range);
  std::erase_if(c, [](GameObject* o) { return IsHeroTarget(o); });
  return GetTargetInArr(c);
}

// The last parameter is ignored: the query uses -1 and the angle alone narrows the list.
GameObject* FindTargetParent::FindTargetInAngleNotCheckWall(const engine::Transform& reference, TypeLayer layer,
                                                            float angle, float) const {
  Objs c = Candidates(layer, -1);
  std::erase_if(c, [&](GameObject* o) { return !IsTargetInRangerAngle(reference, o, angle); });
  return GetTargetInArr(c);
}

// The circle lies around this object, while distances are measured from position. With this object
// at x 0, position at x 5 and a radius of 3, a small enemy at x 2.5 qualifies, but one at x 6 is
// not gathered although it is only 1 from position.
GameObject* FindTargetParent::TargetNearest(const Vector3& position, float range) const {
  return TargetNearest(position, Candidates(TypeLayer::Enemy, range), Radius(range));
}

// ---- Pickers ----

GameObject* FindTargetParent::GetTargetInArr(const Objs& arr) const {
  // Returned as it is, dead or alive; a caller that needs a living target has to ask IsTargetLife.
  // An empty list gives null through the pickers.
  if (arr.size() == 1) return arr[0];
  switch (typeTargetFind) {
    case TypeTargetFind::targetNeagest:
      return TargetNearest(transform().Position(), arr, -1);
    case TypeTargetFind::targetWeakest:
      return TargetWeak(arr);
    case TypeTargetFind::targetFarest:
      return TargetFarthest(transform().Position(), arr);
    case TypeTargetFind::targetStrongest:
      return TargetStrong(arr);
    case TypeTargetFind::targetEnemyNeartExitMost:
      return TargetEnemyNearTheExitMost(arr);
  }
  return nullptr;
}

// Keeps the order of the list, on which ties between equal values depend.
Objs FindTargetParent::CheckLisObjLife(const Objs& arr) {
  Objs out;
  for (GameObject* o : arr)
    if (o && IsLife(o)) out.push_back(o);
  return out;
}

GameObject* FindTargetParent::TargetNearest(const Vector3& position, const Objs& arr, float range) {
  GameObject* best = PickTarget(
      arr,
      [&](GameObject* o, float& v) {
        v = TargetDistanceXY(o->transform.Position(), position);
        return true;
      },
      Less);
  // Testing the winner is enough: if the nearest is out of range, so are the others. -1 means no
  // limit, and a distance equal to range is refused.
  if (best && range != -1 && !(TargetDistanceXY(best->transform.Position(), position) < range)) return nullptr;
  return best;
}

GameObject* FindTargetParent::TargetFarthest(const Vector3& position, const Objs& arr) {
  return PickTarget(
      arr,
      [&](GameObject* o, float& v) {
        v = TargetDistanceXY(o->transform.Position(), position);
        return true;
      },
      More);
}

// The range must be tested per candidate, not on the winner: with distances 4 and 9 and a range of
// 6 the pick is 4, where a later test would reject 9 and give null. Here -1 is no "no limit"; it
// matches nothing.
GameObject* FindTargetParent::TargetFarthest(const Vector3& position, const Objs& arr, float range) {
  return PickTarget(
      arr,
      [&](GameObject* o, float& v) {
        v = TargetDistanceXY(o->transform.Position(), position);
        return v < range;
      },
      More);
}

GameObject* FindTargetParent::TargetWeak(const Objs& arr) { return PickTarget(arr, HeartOf, Less); }
GameObject* FindTargetParent::TargetStrong(const Objs& arr) { return PickTarget(arr, HeartOf, More); }

// Range is tested before health counts: with a rangerCheck of 5, health 40 at distance 3 beats
// health 10 at distance 8. Distances run from this object.
GameObject* FindTargetParent::TargetWeak(const Objs& arr, float rangerCheck) const {
  const Vector3 at = transform().Position();
  return PickTarget(
      arr,
      [&](GameObject* o, float& v) {
        return TargetDistanceXY(o->transform.Position(), at) < rangerCheck && HeartOf(o, v);
      },
      Less);
}

GameObject* FindTargetParent::TargetStrong(const Objs& arr, float rangerCheck) const {
  const Vector3 at = transform().Position();
  return PickTarget(
      arr,
      [&](GameObject* o, float& v) {
        return TargetDistanceXY(o->transform.Position(), at) < rangerCheck && HeartOf(o, v);
      },
      More);
}

GameObject* FindTargetParent::TargetEnemyNearTheExitMost(const Objs& arr) {
  return PickTarget(arr, LanePointsLeft, Less);
}

// Distance is measured from the given position, not from the searching object, and only limits the
// choice; the fewest lane points left decide it.
GameObject* FindTargetParent::TargetEnemyNearTheExitMost(const Vector3& position, const Objs& arr, float range) {
  return PickTarget(
      arr,
      [&](GameObject* o, float& v) {
        return TargetDistanceXY(o->transform.Position(), position) < range && LanePointsLeft(o, v);
      },
      Less);
}

// Accepts null, which IsLife does not.
bool FindTargetParent::IsTargetLife(GameObject* o) { return o && IsLife(o); }

// Null means either no object or no terrain interface. The pointer still belongs to the object.
IGetTypeTerrain* FindTargetParent::TerrainOf(GameObject* o) { return o ? TargetPartsOf(o).terrain : nullptr; }

// The values of the ranged pickers above, each with its own skip rule.
bool FindTargetParent::RangedValue(RangedPicker picker, GameObject* o, const Vector3& position, float range,
                                   float& v) {
  switch (picker) {
    // The range is not applied in this case: the caller must test the chosen object afterwards, as
    // TargetNearest does.
    case RangedPicker::nearest:
      v = TargetDistanceXY(o->transform.Position(), position);
      return true;
    case RangedPicker::weak:
    case RangedPicker::strong:
      return TargetDistanceXY(o->transform.Position(), position) < range && HeartOf(o, v);
    case RangedPicker::nearExitMost:
      return TargetDistanceXY(o->transform.Position(), position) < range && LanePointsLeft(o, v);
    // Answers false for each object, so a scan with this picker chooses nothing.
    case RangedPicker::none:
      break;
  }
  return false;
}

// Measures the angle at this object between the directions to reference and to target, 0 to 180
// degrees without a side. An angle of 30 therefore admits 30 degrees either way, a cone of 60.
// Inactive targets fail.
bool FindTargetParent::IsTargetInRangerAngle(const engine::Transform& reference, const GameObject* target,
                                             float angle) const {
  if (!target || !target->ActiveInHierarchy()) return false;
  const Vector3 own = transform().Position();
  const Vector2 a = Vector2(reference.Position()) - Vector2(own);
  const Vector2 b = Vector2(target->transform.Position()) - Vector2(own);
  const float aa = a.x * a.x + a.y * a.y, bb = b.x * b.x + b.y * b.y;
  float degrees = 0;
  // When reference or target sits on this object there is no direction to compare; degrees stays
  // 0, which passes for any positive angle, and the division by zero is avoided.
  if (!(aa * bb < 1e-30f)) {
    // Rounding can push the quotient just past 1, where acos gives NaN; the clamp prevents that.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / std::sqrt(aa * bb), -1.f, 1.f);
    // The factor is 180 / pi. For a = (1, 0) and b = (1, 1) the cosine is 1 / sqrt(2), about
    // 0.707, which gives 45 degrees: inside an angle of 60, outside one of 40.
    degrees = std::acos(cosine) * 57.29578f;
  }
  return degrees < angle;
}
