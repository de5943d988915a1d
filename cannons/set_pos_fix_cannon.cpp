/*
 * Ties an object to an anchor parented under its place. Tying creates the anchor or moves it, and
 * the per-frame update copies its position back onto the object, so a place that moves carries the
 * object along.
 */
#include "cannons/set_pos_fix_cannon.h"

#include "engine/world.h"

using engine::GameObject;

void SetPosFixCannon::SetParentPosFixThis(GameObject* parent, const engine::Vector3& pos) {
  if (!parent) return;
  GameObject* anchor = traToSetPos.Get();
  if (!anchor) {
    anchor = engine::World::Get().CreateObject("ObjToSetPosCannon", parent);
    traToSetPos = anchor;
  } else {
    anchor->transform.SetParent(parent);
  }
  // Set after the parenting on both paths, so the anchor ends at pos whatever the parent's own
  // placement.
  anchor->transform.SetPosition(pos);
}

GameObject* SetPosFixCannon::GetObjLandParent() const {
  GameObject* anchor = traToSetPos.Get();
  return anchor ? anchor->transform.Parent() : nullptr;
}

void SetPosFixCannon::ReleaseAnchor() {
  if (GameObject* anchor = traToSetPos.Get()) engine::Destroy(anchor);
  traToSetPos.Reset();
}

void SetPosFixCannon::Update() {
  GameObject* anchor = traToSetPos.Get();
  if (!isOnSetPos || !anchor) return;
  const engine::Vector3 at = anchor->transform.Position();
  if (!(transform().Position() == at)) transform().SetPosition(at);
}
