/*
 * Decides whether a dragged object can be put down where it is now, and on what.
 * Control_LandPutCannon picks one slot set when it wakes and passes calls on to it; without a set
 * the answer is false. The set tries its slots first, in list order, and then free ground, where
 * each check point must lie on ground and be clear of cannons. On both paths a lone hero is no
 * obstacle, while a locked map cannon is one.
 */
#include "cannons/land_put_cannon.h"

#include <string>

#include "app/flow/my_debug.h"
#include "app/geometry/static_function.h"
#include "cannons/placers/map_placers.h"
#include "data/data_map_exp_star.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "heroes/sub_hero.h"

using engine::GameObject;
using engine::Vector2;

void LandToPutCannon::Start() {
  for (size_t i = 0; i < lisLand.size(); ++i) {
    GameObject* land = lisLand[i].Get();
    // An empty entry is reported but stays in the list: positions in lisLand are the slot ids, and
    // removing one would shift those after it.
    if (!land) {
      MyDebug::Log("LandToPutCannon: lisLand[" + std::to_string(i) + "] bi null tren obj " + gameObject->name +
                   " -> kiem tra lai prefab map");
      continue;
    }
    if (auto* sr = land->GetComponent<engine::SpriteRenderer>()) sr->sortingOrder = indexLayerLandPut;
  }
}

void LandToPutCannon::OnOffThis(bool isOn) {
  gameObject->SetActive(isOn);
  for (const auto& land : lisLand)
    if (GameObject* l = land.Get()) l->SetActive(isOn);
}

GameObject* LandToPutCannon::GetObjLandCanPut(int idLand) const {
  if (idLand < 0 || idLand >= static_cast<int>(lisLand.size())) return nullptr;
  return lisLand[static_cast<size_t>(idLand)].Get();
}

int LandToPutCannon::GetIDLand(const GameObject* land) const {
  if (!land) return -1;
  for (size_t i = 0; i < lisLand.size(); ++i)
    if (lisLand[i].Get() == land) return static_cast<int>(i);
  return -1;
}

// No cannon there, or only the hero.
bool LandToPutCannon::IsFreeOfCannons(const Vector2& at) const {
  if (SetCannonInMap::IsLockedCannonAt(at, rangerCheckPutCannon)) return false;
  const auto cannons =
      engine::Physics2D::OverlapCircleAll(at, rangerCheckPutCannon, Static_Function::GetMask(TypeLayer::Cannon));
  if (cannons.empty()) return true;
  // With two or more colliders the place is refused even if one of them belongs to a hero.
  if (cannons.size() > 1) return false;
  return cannons[0]->gameObject->GetComponent<Sub_Hero>() != nullptr;
}

bool LandToPutCannon::GetObjCanPutCannon(GameObject* objDrag, ObjCanPut& out) {
  if (!objDrag) return false;
  // The points are gathered again only when another object is dragged. Its own position is added
  // last, so an object without extra points is still tested.
  if (objCheckOld.Get() != objDrag) {
    lisTraPosCheck.clear();
    if (auto* extra = objDrag->GetComponent<LisPosToCheckCanPut>()) lisTraPosCheck = extra->lisTraPosToCheck;
    lisTraPosCheck.emplace_back(objDrag);
    objCheckOld = objDrag;
  }
  const Vector2 at(objDrag->transform.Position());
  for (const auto& ref : lisLand) {
    GameObject* land = ref.Get();
    if (!land) continue;
    const Vector2 slot(land->transform.Position());
    // With disCheck 0.5 a slot 0.4 away is considered and one 0.6 away is skipped. The first free
    // slot in list order wins, not the nearest.
    if (Vector2::Distance(slot, at) > disCheck) continue;
    const auto cannons =
        engine::Physics2D::OverlapCircleAll(slot, rangerCheckPutCannon, Static_Function::GetMask(TypeLayer::Cannon));
    // A crowded slot refuses the object outright, without trying the ground below.
    if (cannons.size() > 1) return false;
    // A locked map cannon holds its slot without a shape.
    const bool locked = SetCannonInMap::IsLockedCannonAt(slot, rangerCheckPutCannon);
    if (!locked && (cannons.empty() || cannons[0]->gameObject->GetComponent<Sub_Hero>())) {
      out = ObjCanPut{land, true, disCheck};
      return true;
    }
    break;  // one other cannon stands there: only free ground can take the object
  }
  const int ground = Static_Function::GetMask(TypeLayer::PutCannon);
  for (const auto& ref : lisTraPosCheck) {
    GameObject* p = ref.Get();
    if (!p) continue;
    const Vector2 point(p->transform.Position());
    if (!engine::Physics2D::OverlapCircle(point, rangerCheckPutCannon, ground)) return false;
    if (!IsFreeOfCannons(point)) return false;
  }
  engine::Collider2D* under = engine::Physics2D::OverlapCircle(at, rangerCheckPutCannon, ground);
  if (!under) return false;
  out = ObjCanPut{under->gameObject, false, disCheck};
  return true;
}

void Control_LandPutCannon::Awake() {
  if (!instan) instan = this;
  landUse = Data_MapExpStar::typeLevelPlay() == 3 ? landNormal : landAll;
  // Both sets start hidden. Later calls reach landUse only, so the other one is not shown by them.
  for (auto* set : {landAll.Get(), landNormal.Get()})
    if (set) set->OnOffThis(false);
}

void Control_LandPutCannon::OnOffThis(bool isOn) {
  if (auto* set = landUse.Get()) set->OnOffThis(isOn);
}

bool Control_LandPutCannon::GetObjCanPutCannon(GameObject* objDrag, ObjCanPut& out) {
  auto* set = landUse.Get();
  return set && set->GetObjCanPutCannon(objDrag, out);
}
