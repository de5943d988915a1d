#include "cannons/attack/cannon_targeting.h"

#include "app/geometry/static_function.h"
#include "cannons/attack/attack_frames.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Vector3;

// ---- Targeting ----

void Cannon_FindChooseTargetAttack_Base::Awake() { dataCannon = GetComponent<Cannon_Data_InObj>(); }

void Cannon_FindChooseTargetAttack_Base::Start() { cannonControl = GetComponent<Cannon_Control_Base>(); }

bool Cannon_FindChooseTargetAttack_Base::canAction() const {
  const Cannon_Data_InObj* d = dataCannon.Get();
  return d && !dataCannon->isTagetToRotate() && !d->GetIsUpLeveling() && !d->isChangePosition;
}

void Cannon_FindChooseTargetAttack_Base::Update() {
  if (canAction()) ChoseNewTarget();
}

bool Cannon_FindChooseTargetAttack_Base::IsCandidate(GameObject* o, float r, const TypeTerrain& terrain) const {
  if (!o) return false;
  // The terrain first: it is the cheapest test, and every test must hold.
  IGetTypeTerrain* t = Static_Function::GetTerrainOf(*o);
  if (!t || !Static_Function::IsSameTypeTerrain(t->GetTypeTerrain(), terrain)) return false;
  if (!Static_Function::IsObjInRanger(o, *gameObject, r + 3)) return false;
  const Vector3 at = transform().Position();
  const float d = AttackHelp::PlaneDistance(o->transform.Position(), at);
  if (d < r) return true;
  // Outside the attack range only an enemy coming closer counts: one unit along its own x axis
  // (its heading) must not lead away from the cannon.
  return !(AttackHelp::PlaneDistance(o->transform.TransformPoint({1, 0, 0}), at) > d);
}

void Cannon_FindChooseTargetAttack_Base::ChoseNewTarget() {
  static const int mask = Static_Function::GetMask(TypeLayer::Enemy);
  Cannon_Data_InObj* d = dataCannon.Get();
  if (!d) return;
  if (auto* control = cannonControl.Get()) control->StopAttack();
  const TypeTerrain terrain = d->GetTypeTerrain(false);
  ListEnemyCollider.clear();
  // A cannon of no terrain (the healer) can keep no enemy: nothing to look for.
  if (!terrain.isLand && !terrain.isSea && !terrain.isFly) return;
  const Vector3 at = transform().Position();
  const float r = d->GetRangerShort(-1);
  // Within the range, else within range + 3 (one walk of the enemies for both).
  ListEnemyCollider = engine::Physics2D::OverlapCircleAllOrWider(at, r, r + 3, mask);
  std::vector<engine::Collider2D*> kept;
  for (engine::Collider2D* c : ListEnemyCollider)
    if (c && IsCandidate(c->gameObject, r, terrain)) kept.push_back(c);
  kept = Static_Function::CheckLisColli(at, kept);
  if (kept.empty()) return;
  Objs arr;
  arr.reserve(kept.size());
  for (engine::Collider2D* c : kept) arr.push_back(c->gameObject);
  GameObject* pick = nullptr;
  switch (d->GetTypeTargetAttack()) {
    case TypeTarget::TargetNearest:
      pick = TargetNearest(at, arr, r + 3);
      break;
    case TypeTarget::TargetNearExitMost:
      pick = TargetEnemyNearTheExitMost(at, arr, r + 3);
      break;
    case TypeTarget::TargetWeak:
      pick = TargetWeak(arr, r + 3);
      break;
    case TypeTarget::TargetStrong:
      pick = TargetStrong(arr, r + 3);
      break;
  }
  d->SetObjTarget(pick);
  if (!d->isTagetToRotate()) d->SetObjTarget(nullptr);
}

// ---- Turning ----

void Cannon_RotateToTarget_Base::Awake() {
  dataCannon = GetComponent<Cannon_Data_InObj>();
  cannonControl = GetComponent<Cannon_Control_Base>();
  AttackHelp::CheckLevels(arr_ObjRotate.size(), 5, gameObject->name + ": arr_ObjRotate");
  // A short turret list keeps its last turret for the levels beyond it.
  auto turrets = arr_ObjRotate;
  while (!turrets.empty() && turrets.size() < 5) turrets.push_back(turrets.back());
  if (dataCannon) dataCannon->SetObjRotate(turrets);
}

void Cannon_RotateToTarget_Base::DropTarget() {
  objTargetRotate.Reset();
  if (dataCannon) dataCannon->SetObjTarget(nullptr);
}

void Cannon_RotateToTarget_Base::Update() {
  Cannon_Data_InObj* d = dataCannon.Get();
  Cannon_Control_Base* control = cannonControl.Get();
  if (!d || !control || engine::Time::timeScale <= 0.001f) return;
  if (!d->isTagetToRotate() || d->GetIsUpLeveling() || d->isChangePosition) return;
  if (d->GetIsLock()) {
    if (!isOkLock) {
      DropTarget();
      isOkLock = true;
      control->StopAttack();
    }
    return;
  }
  isOkLock = false;
  objTargetRotate = d->GetObjTarget();
  if (isNotRotate) {
    if (d->isTagetToAttack()) {
      control->AutoAttack();
    } else {
      control->StopAttack();
      DropTarget();
    }
    return;
  }
  GameObject* turret = d->GetObjRotate();
  if (!SmootRotation(turret, objTargetRotate, speedRotate, d->angleOld, true)) {
    DropTarget();
    control->StopAttack();
    return;
  }
  if (d->isTagetToAttack()) {
    control->AutoAttack();
  } else if (timeDelay < 0.5f) {
    timeDelay += engine::Time::deltaTime;
  } else {
    timeDelay = 0;
    control->StopAttack();
    DropTarget();
  }
}

void Cannon_RotateToTarget_Base::WhenLevelUp() {
  if (!dataCannon) return;
  if (GameObject* turret = dataCannon->GetObjRotate()) turret->transform.SetRotationZ(dataCannon->angleOld);
}
