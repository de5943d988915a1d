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

bool Cannon_FindChooseTargetAttack_Base::IsCandidate(GameObject* o, const Vector3& at, float r,
                                                     const TypeTerrain& terrain) const {
  // Every test must hold and none changes anything, so the cheapest come first: the distance and
  // the heading (the object's own transform only), then the terrain, then the life test (each a
  // look at other parts, in memory of their own). A search whose range holds no enemy looks at the
  // ring beyond it, where a crowd walking away fails on the heading alone.
  const float d = AttackHelp::PlaneDistance(o->transform.Position(), at);
  if (!(d < r + 3)) return false;
  // Outside the attack range only an enemy coming closer counts: one unit along its own x axis
  // (its heading) must not lead away from the cannon.
  if (!(d < r) && AttackHelp::PlaneDistance(o->transform.TransformPoint({1, 0, 0}), at) > d) return false;
  IGetTypeTerrain* t = TerrainOf(o);
  if (!t || !Static_Function::IsSameTypeTerrain(t->GetTypeTerrain(), terrain)) return false;
  return IsTargetLife(o);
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
  // Within the range, else within range + 3 (one walk of the enemies for both). Enemies of no
  // search class of the cannon's terrain (another terrain, or in a tunnel or on their start
  // stretch: none) fail the tests below, so they are left out of the list at once; they still
  // count when the circle is chosen.
  ListEnemyCollider = engine::Physics2D::OverlapCircleAllOrWider(at, r, r + 3, mask,
                                                                 Static_Function::SearchClassesOf(terrain));
  // The candidates are those that pass every test (the wall filter after them keeps every one
  // that exists); the mode's picker, limited to range + 3, chooses among them. The tests run in
  // the same pass as the picker, only for a candidate that would be taken: the choice is the
  // same, and most candidates are measured by the picker's value alone.
  RangedPicker picker = RangedPicker::none;
  switch (d->GetTypeTargetAttack()) {
    case TypeTarget::TargetNearest:
      picker = RangedPicker::nearest;
      break;
    case TypeTarget::TargetNearExitMost:
      picker = RangedPicker::nearExitMost;
      break;
    case TypeTarget::TargetWeak:
      picker = RangedPicker::weak;
      break;
    case TypeTarget::TargetStrong:
      picker = RangedPicker::strong;
      break;
  }
  bool anyCandidate = false;
  GameObject* pick = PickKeptInRange(
      picker, at, ListEnemyCollider, r + 3, [&](GameObject* o) { return IsCandidate(o, at, r, terrain); },
      anyCandidate);
  // No candidate: the old target is left as it was.
  if (!anyCandidate) return;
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
