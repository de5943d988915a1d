/*
 * Shared rules for targeting and placing objects: whether one is alive, in range or on matching
 * terrain, plus layer lookup, stretching and re-parenting. Life checks go through PartsOf, which
 * keeps each object's interface pointers in one table used by all callers. IsObjInRanger builds on
 * IsObjLife, so a dead target is rejected before any distance is measured. Distances ignore depth,
 * and placement keeps the moved object's own z.
 */
#include "app/geometry/static_function.h"

#include <exception>

#include "engine/object_table.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Indexed by the numeric value of TypeLayer, so the order here must follow the enum; inserting a
// name in the middle shifts all later ones.
const char* const kLayerNames[] = {
    "Enemy",     "PutCannon",       "Cannon",         "BulletCannon",     "WallNotGunThrough", "CanGunThroughAllWall",
    "WallEnemy", "CheckLockCannon", "DirectionEnemy", "PosStopEBoss1130", "PosEBoss1130Die",
};

// The distance the battle plane measures: depth is only a drawing order.
float StaticPlaneDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return engine::Vector2::Distance(engine::Vector2(a), engine::Vector2(b));
}

// The interfaces the life test reads. Finding one walks the object's components with a dynamic
// cast each; cannons, rockets and chains ask about the same enemies many times a frame, so they
// are kept per object while it lives with the same components.
struct LifeParts {
  // A null pointer means the object has no such component.
  IHeart* heart = nullptr;
  ICanAttacked* attackable = nullptr;
  IEnemyInTunnel* tunnel = nullptr;
  IGetTypeTerrain* terrain = nullptr;
};

const LifeParts& PartsOf(GameObject& o) {
  static engine::ObjectTable<LifeParts> known;
  // The lambda does the four lookups when the table needs a new entry. Absent interfaces are
  // stored as null like any other result.
  return known.Get(o, [](GameObject& g) {
    return LifeParts{g.GetComponent<IHeart>(), g.GetComponent<ICanAttacked>(), g.GetComponent<IEnemyInTunnel>(),
                     g.GetComponent<IGetTypeTerrain>()};
  });
}

bool IsLifeUnchecked(GameObject& o) {
  const LifeParts& p = PartsOf(o);
  // A ship is judged by its heart alone; being attackable, in a tunnel or inactive plays no part.
  if (o.tag == "Ship") return p.heart && p.heart->GetHeart() > 0;
  if (!p.attackable || !p.attackable->IsCanAttacked()) return false;
  if (!p.heart || !(p.heart->GetHeart() > 0)) return false;
  // Having the tunnel part is required: an object with a positive heart but no IEnemyInTunnel does
  // not count as alive.
  if (!p.tunnel || p.tunnel->GetIsInTunnel()) return false;
  return o.ActiveInHierarchy();
}

}  // namespace

std::string TypeLayerName(TypeLayer layer) {
  int i = static_cast<int>(layer);
  // Values outside the table give an empty name instead of reading past its end.
  return i >= 0 && i < static_cast<int>(std::size(kLayerNames)) ? kLayerNames[i] : "";
}

// Common parent for objects waiting to be destroyed, created on first need by
// CreatObjToDestroyAndSetChild.
Ref<GameObject> Static_Function::objToDestroy;

bool Static_Function::IsObjLife(const Ref<GameObject>& objCheck) {
  GameObject* o = objCheck.Get();
  if (!o) return false;
  // Target searches run every frame over many objects; a faulty part must cost its caller one
  // target, never the frame.
  try {
    // Only exceptions derived from std::exception are turned into "not alive"; anything else still
    // reaches the caller.
    return IsLifeUnchecked(*o);
  } catch (const std::exception&) {
    return false;
  }
}

bool Static_Function::IsObjInRanger(const Ref<GameObject>& objCheck, const GameObject& objCenter, float ranger) {
  // Must come first, as it also rules out an empty reference before the dereference below. The
  // range is strict: a target 3 across and 4 up is not within range 5.
  if (!IsObjLife(objCheck)) return false;
  return StaticPlaneDistance(objCheck->transform.Position(), objCenter.transform.Position()) < ranger;
}

bool Static_Function::IsSameTypeTerrain(const TypeTerrain& enemy, const TypeTerrain& attacker) {
  // One shared kind is enough: fly and land against land and sea match through land. An object
  // with no flag set matches nothing.
  return (enemy.isFly && attacker.isFly) || (enemy.isLand && attacker.isLand) || (enemy.isSea && attacker.isSea);
}

// Reads the stored parts and gives null when the object has no terrain component.
IGetTypeTerrain* Static_Function::GetTerrainOf(GameObject& o) { return PartsOf(o).terrain; }

IHeart* Static_Function::GetHeartOf(GameObject& o) { return PartsOf(o).heart; }

bool Static_Function::IsSameTypeTerrain(GameObject& enemy, GameObject& attacker) {
  // Both objects must carry IGetTypeTerrain, because the lookups are dereferenced unchecked.
  return IsSameTypeTerrain(enemy.GetComponent<IGetTypeTerrain>()->GetTypeTerrain(),
                           attacker.GetComponent<IGetTypeTerrain>()->GetTypeTerrain());
}

int Static_Function::GetMask(TypeLayer layer) { return engine::LayerMask::GetMask(TypeLayerName(layer)); }

int Static_Function::GetNameToLayer(TypeLayer layer) { return engine::LayerMask::NameToLayer(TypeLayerName(layer)); }

// The answer depends only on whether the target exists; the position is not used.
bool Static_Function::WallBetween(const engine::Vector3&, const Ref<GameObject>& traTarget) { return !traTarget; }

std::vector<engine::Collider2D*> Static_Function::CheckLisColli(const engine::Vector3& posCenter,
                                                                const std::vector<engine::Collider2D*>& colliders) {
  std::vector<engine::Collider2D*> out;
  // Keeps the input order and drops null colliders as well as those without an object.
  for (engine::Collider2D* c : colliders)
    if (!WallBetween(posCenter, c ? c->gameObject : nullptr)) out.push_back(c);
  return out;
}

void Static_Function::ScaleObjFlowTarget(engine::Transform& objToScale, float highObj, GameObject& target) {
  // A target with IGetPos names its own point and is told which object asks; others are measured
  // to their transform.
  if (auto* pos = target.GetComponent<IGetPos>()) {
    ScaleObjFlowTarget(objToScale, highObj, pos->GetPos(TypeGetPos::posCurrent, objToScale.gameObject));
    return;
  }
  ScaleObjFlowTarget(objToScale, highObj, target.transform.Position());
}

void Static_Function::ScaleObjFlowTarget(engine::Transform& objToScale, float highObj, const engine::Vector3& target) {
  float h = highObj;
  GameObject* a = objToScale.Parent();
  // Parent scales multiply into the final size, so up to four levels are folded into the height.
  // With highObj 2 and parent scales 0.5 and 3, h is 3, and a distance of 6 needs a local y scale
  // of 2. Neither highObj nor these scales may be zero, since h is the divisor.
  for (int i = 0; i < 4 && a; ++i, a = a->transform.Parent()) h *= a->transform.localScale.y;
  float d = StaticPlaneDistance(objToScale.Position(), target);
  objToScale.localScale = {objToScale.localScale.x, d / h, objToScale.localScale.z};
}

void Static_Function::SetPositionTra(engine::Transform& tra, engine::Transform& traTarget, bool isSetParent) {
  if (isSetParent) {
    tra.SetParent(traTarget.gameObject, true);
    // Read after SetParent, so the z kept is the one relative to the new parent.
    tra.localPosition = {0, 0, tra.localPosition.z};
    return;
  }
  engine::Vector3 target = traTarget.Position();
  tra.SetPosition({target.x, target.y, tra.Position().z});
}

GameObject* Static_Function::GetObjInLis(std::vector<Ref<GameObject>>& lis) {
  while (!lis.empty()) {
    // Copied before the erase, which would invalidate a reference to the front. The returned
    // object leaves the caller's list too: from (gone, X, Y) the result is X and only Y remains.
    Ref<GameObject> first = lis.front();
    lis.erase(lis.begin());
    if (first) return first.Get();
  }
  return nullptr;
}

void Static_Function::CreatObjToDestroyAndSetChild(GameObject& obj) {
  // Made again whenever the previous holder no longer exists. The object is only moved under it
  // here, not destroyed.
  if (!objToDestroy) objToDestroy = engine::World::Get().CreateObject("ToDestroy", nullptr, false);
  obj.transform.SetParent(objToDestroy.Get(), true);
}
