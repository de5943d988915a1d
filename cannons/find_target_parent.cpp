#include "cannons/find_target_parent.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "heroes/sub_hero.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Objs = FindTargetParent::Objs;

namespace {

constexpr float kNone = -10;  // the pickers' "nothing chosen yet"

float DistanceXY(const Vector3& a, const Vector3& b) { return Vector2::Distance(Vector2(a), Vector2(b)); }

bool IsHero(const GameObject* o) { return o && o->GetComponent<Sub_Hero>(); }

bool IsLife(GameObject* o) { return Static_Function::IsObjLife(engine::Ref<GameObject>(o)); }

bool TerrainMatches(GameObject* o, const TypeTerrain& terrain) {
  auto* t = o->GetComponent<IGetTypeTerrain>();
  return t && Static_Function::IsSameTypeTerrain(t->GetTypeTerrain(), terrain);
}

/// Scans in candidate order; `value` answers false to skip a candidate (filters), and the pick is
/// taken when nothing is chosen yet or `better` holds strictly. The life test runs only for a
/// candidate that would be taken, which gives the same choice as testing every one first.
template <class Value, class Better>
GameObject* Pick(const Objs& arr, Value value, Better better) {
  GameObject* best = nullptr;
  float bestValue = kNone;
  for (GameObject* o : arr) {
    if (!o) continue;
    float v = 0;
    if (!value(o, v)) continue;
    if (best && !better(v, bestValue)) continue;
    if (!IsLife(o)) continue;
    best = o;
    bestValue = v;
  }
  return best;
}

bool Less(float a, float b) { return a < b; }
bool More(float a, float b) { return a > b; }

bool HeartOf(GameObject* o, float& v) {
  auto* h = o->GetComponent<IHeart>();
  if (!h) return false;
  v = h->GetHeart();
  return v > 0;
}

}  // namespace

// ---- Gathering ----

std::vector<engine::Collider2D*> FindTargetParent::GetLisColli(TypeLayer layer, float range) const {
  const Vector2 at(transform().Position());
  std::vector<engine::Collider2D*> all =
      engine::Physics2D::OverlapCircleAll(at, Radius(range), Static_Function::GetMask(layer));
  // The wall filter keeps every collider whose object still exists.
  std::erase_if(all, [](engine::Collider2D* c) { return !c || !c->gameObject; });
  return all;
}

Objs FindTargetParent::Candidates(TypeLayer layer, float radius) const {
  Objs out;
  for (engine::Collider2D* c : GetLisColli(layer, radius)) out.push_back(c->gameObject);
  return out;
}

// ---- Searches ----

GameObject* FindTargetParent::FindTargetCheckWall(TypeLayer layer, float range) const {
  return GetTargetInArr(Candidates(layer, range));
}

GameObject* FindTargetParent::FindTargetCheckWall(const TypeTerrain& terrain, float range) const {
  Objs c = Candidates(TypeLayer::Enemy, range);
  std::erase_if(c, [&](GameObject* o) { return !TerrainMatches(o, terrain); });
  return GetTargetInArr(c);
}

GameObject* FindTargetParent::FindTargetCheckTypeTerrainNotCheckWall(TypeLayer layer, const TypeTerrain& terrain,
                                                                     float range) const {
  Objs c = Candidates(layer, range);
  std::erase_if(c, [&](GameObject* o) { return !TerrainMatches(o, terrain); });
  return GetTargetInArr(c);
}

GameObject* FindTargetParent::FindTargetTutorialSkillHero(TypeLayer layer, const TypeTerrain& terrain,
                                                          float range) const {
  Objs c = Candidates(layer, range);
  std::erase_if(c, [&](GameObject* o) { return !TerrainMatches(o, terrain); });
  return TargetStrong(CheckLisObjLife(c));
}

GameObject* FindTargetParent::FindTargetNotCheckWall(TypeLayer layer) const {
  return GetTargetInArr(Candidates(layer, -1));
}

GameObject* FindTargetParent::FindTargetNotCheckWall(TypeLayer layer, float rangerNotFind) const {
  Objs c = Candidates(layer, -1);
  const Vector3 at = transform().Position();
  std::erase_if(c,
                [&](GameObject* o) { return !(DistanceXY(o->transform.Position(), at) > rangerNotFind || IsHero(o)); });
  return GetTargetInArr(c);
}

GameObject* FindTargetParent::FindTargetNotCheckWall(const TypeTerrain& terrain, float) const {
  Objs c = Candidates(TypeLayer::Enemy, -1);
  std::erase_if(c, [&](GameObject* o) { return !TerrainMatches(o, terrain); });
  return GetTargetInArr(c);
}

GameObject* FindTargetParent::FindTargetInAngleCheckWall(const engine::Transform& reference, TypeLayer layer,
                                                         float angle, float range) const {
  Objs c = Candidates(layer, range);
  std::erase_if(c, [&](GameObject* o) { return !IsTargetInRangerAngle(reference, o, angle); });
  return GetTargetInArr(c);
}

GameObject* FindTargetParent::FindTargetInAngleCheckWallHeroOk(const engine::Transform& reference, TypeLayer layer,
                                                               float angle, float range) const {
  Objs rest;
  for (GameObject* o : Candidates(layer, range)) {
    if (!IsTargetInRangerAngle(reference, o, angle)) continue;
    if (IsHero(o)) return o;
    rest.push_back(o);
  }
  return GetTargetInArr(rest);
}

GameObject* FindTargetParent::FindTargetInAngleNotCheckWallHeroNotOk(const engine::Transform& reference,
                                                                     TypeLayer layer, float angle, float range) const {
  Objs c = Candidates(layer, range);
  std::erase_if(c, [&](GameObject* o) { return IsHero(o) || !IsTargetInRangerAngle(reference, o, angle); });
  return GetTargetInArr(c);
}

GameObject* FindTargetParent::FindTargetNotCheckWallHeroNotOk(TypeLayer layer, float, float range) const {
  Objs c = Candidates(layer, range);
  std::erase_if(c, [](GameObject* o) { return IsHero(o); });
  return GetTargetInArr(c);
}

GameObject* FindTargetParent::FindTargetInAngleNotCheckWall(const engine::Transform& reference, TypeLayer layer,
                                                            float angle, float) const {
  Objs c = Candidates(layer, -1);
  std::erase_if(c, [&](GameObject* o) { return !IsTargetInRangerAngle(reference, o, angle); });
  return GetTargetInArr(c);
}

GameObject* FindTargetParent::TargetNearest(const Vector3& position, float range) const {
  return TargetNearest(position, Candidates(TypeLayer::Enemy, range), Radius(range));
}

// ---- Pickers ----

GameObject* FindTargetParent::GetTargetInArr(const Objs& arr) const {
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

Objs FindTargetParent::CheckLisObjLife(const Objs& arr) {
  Objs out;
  for (GameObject* o : arr)
    if (o && IsLife(o)) out.push_back(o);
  return out;
}

GameObject* FindTargetParent::TargetNearest(const Vector3& position, const Objs& arr, float range) {
  GameObject* best = Pick(
      arr,
      [&](GameObject* o, float& v) {
        v = DistanceXY(o->transform.Position(), position);
        return true;
      },
      Less);
  if (best && range != -1 && !(DistanceXY(best->transform.Position(), position) < range)) return nullptr;
  return best;
}

GameObject* FindTargetParent::TargetFarthest(const Vector3& position, const Objs& arr) {
  return Pick(
      arr,
      [&](GameObject* o, float& v) {
        v = DistanceXY(o->transform.Position(), position);
        return true;
      },
      More);
}

GameObject* FindTargetParent::TargetFarthest(const Vector3& position, const Objs& arr, float range) {
  return Pick(
      arr,
      [&](GameObject* o, float& v) {
        v = DistanceXY(o->transform.Position(), position);
        return v < range;
      },
      More);
}

GameObject* FindTargetParent::TargetWeak(const Objs& arr) { return Pick(arr, HeartOf, Less); }
GameObject* FindTargetParent::TargetStrong(const Objs& arr) { return Pick(arr, HeartOf, More); }

GameObject* FindTargetParent::TargetWeak(const Objs& arr, float rangerCheck) const {
  const Vector3 at = transform().Position();
  return Pick(
      arr,
      [&](GameObject* o, float& v) { return DistanceXY(o->transform.Position(), at) < rangerCheck && HeartOf(o, v); },
      Less);
}

GameObject* FindTargetParent::TargetStrong(const Objs& arr, float rangerCheck) const {
  const Vector3 at = transform().Position();
  return Pick(
      arr,
      [&](GameObject* o, float& v) { return DistanceXY(o->transform.Position(), at) < rangerCheck && HeartOf(o, v); },
      More);
}

namespace {
bool LanePointsLeft(GameObject* o, float& v) {
  auto* d = o->GetComponent<IGetDistanWithExit>();
  if (!d) return false;
  const int left = d->GetDistanWithExit();
  v = static_cast<float>(left);
  return left > 1;
}
}  // namespace

GameObject* FindTargetParent::TargetEnemyNearTheExitMost(const Objs& arr) { return Pick(arr, LanePointsLeft, Less); }

GameObject* FindTargetParent::TargetEnemyNearTheExitMost(const Vector3& position, const Objs& arr, float range) {
  return Pick(
      arr,
      [&](GameObject* o, float& v) {
        return DistanceXY(o->transform.Position(), position) < range && LanePointsLeft(o, v);
      },
      Less);
}

bool FindTargetParent::IsTargetInRangerAngle(const engine::Transform& reference, const GameObject* target,
                                             float angle) const {
  if (!target || !target->ActiveInHierarchy()) return false;
  const Vector3 own = transform().Position();
  const Vector2 a = Vector2(reference.Position()) - Vector2(own);
  const Vector2 b = Vector2(target->transform.Position()) - Vector2(own);
  const float aa = a.x * a.x + a.y * a.y, bb = b.x * b.x + b.y * b.y;
  float degrees = 0;
  if (!(aa * bb < 1e-30f)) {
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / std::sqrt(aa * bb), -1.f, 1.f);
    degrees = std::acos(cosine) * 57.29578f;
  }
  return degrees < angle;
}
