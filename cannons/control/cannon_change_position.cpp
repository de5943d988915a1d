/*
 * Each frame of a move, Update reads the finger and passes through up to four stages: press,
 * follow, release and fly-back. FollowFinger leaves its verdict in objCanPutWhenChangePos and
 * isCheckPut, and Release decides from those stored values without searching again. A release
 * either ties the cannon to the new place or starts FlyBack, which closes in on Home frame by
 * frame. These endings go through ResetChangePos, which undoes what following changed: scale,
 * collider, anchor tie and placement mode.
 */
#include "cannons/control/cannon_change_position.h"

#include <algorithm>

#include "cannons/creat_obj.h"
#include "cannons/info_cannon_choosed.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {

// The camera picks the world that is tested: CameraUI::CamUI() for the interface, the main camera
// for the map. No camera and no hit both read as null.
engine::Collider2D* HitUnderFinger(engine::Camera* cam, int mask = engine::Physics2D::DefaultRaycastLayers) {
  if (!cam) return nullptr;
  const engine::Ray ray = cam->ScreenPointToRay(Input::mousePosition());
  auto h = engine::Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction), engine::Physics2D::Infinity, mask);
  return h ? h.collider : nullptr;
}

// The caller's z replaces the camera's, so a dragged cannon keeps its depth.
Vector3 FingerOnMap(float z) {
  engine::Camera* cam = engine::Camera::main();
  Vector3 p = cam ? cam->ScreenToWorldPoint(Input::mousePosition()) : Vector3{};
  p.z = z;
  return p;
}

}  // namespace

void Cannon_ChangePosition_Base::Awake() {
  Cannon_GetDataCommond::Awake();
  cannonControl = GetComponent<Cannon_Control_Base>();
  setPosFixThis = GetComponent<SetPosFixCannon>();
  // A fly-back that covers no share of the way would never arrive.
  if (speedAutoMovePosOld <= 0) {
    engine::LogError("Cannon move: fly-back speed must be above 0; using 0.2");
    speedAutoMovePosOld = 0.2f;
  }
}

// Takes scaleDefault from the current scale, so call it while the cannon is at its normal size; a
// scale already enlarged by scaleToPut would become the new normal.
void Cannon_ChangePosition_Base::Appear() {
  cannonControl = GetComponent<Cannon_Control_Base>();
  setPosFixThis = GetComponent<SetPosFixCannon>();
  posOldSave = transform().Position();
  if (GameObject* p = traPedestal.Get()) p->SetActive(true);
  scaleDefault = transform().localScale;
  SetEnabled(false);
}

// Enabling is not enough to move: while isChangePosition is not set in the data, Update hides the
// picture and returns.
void Cannon_ChangePosition_Base::Begin() {
  isCheckClick = false;
  isMoveToPosOld = false;
  isFixPos = false;
  SetEnabled(true);
}

void Cannon_ChangePosition_Base::ResetChangePos() {
  isMoveToPosOld = false;
  if (auto* d = dataCannon.Get()) d->isChangePosition = false;
  isCheckClick = false;
  CheckCannonChangPos::isChangingPositionCannon = false;
  Sub_CreatNewObj::OnOffLandStatic(false);
  Sub_CreatNewObj::OnOffSprLand(false);
  // A move that ends in any way ends with the cannon under its place (the new one after a set-down).
  if (auto* fix = setPosFixThis.Get()) {
    fix->SetOnOffFixPosThis(true);
    if (GameObject* anchor = fix->GetTraSetPosCannon()) transform().SetPosition(anchor->transform.Position());
  }
  // Read after the anchor has pulled the cannon back, so the saved home is the final place and not
  // the point where the finger left it.
  posOldSave = transform().Position();
  if (GameObject* pic = objPictureChangPos.Get()) pic->SetActive(false);
  transform().localScale = scaleDefault;
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
  SetEnabled(false);
}

Vector3 Cannon_ChangePosition_Base::Home() const {
  const SetPosFixCannon* fix = setPosFixThis.Get();
  const GameObject* anchor = fix ? fix->GetTraSetPosCannon() : nullptr;
  return anchor ? anchor->transform.Position() : posOldSave;
}

// Resets first, so the cannon is chosen again only when it stands at its place with the move flags
// cleared.
void Cannon_ChangePosition_Base::ChangePosFinish() {
  ResetChangePos();
  if (auto* c = cannonControl.Get()) c->ChooseThisCannon();
}

bool Cannon_ChangePosition_Base::FingerOnCancelButton() const {
  GameObject* cancel = Cannon_UI_Control_Common::GetBtnCancelPosCannonStatic();
  if (!cancel || !cancel->ActiveInHierarchy()) return false;
  engine::Collider2D* hit = HitUnderFinger(CameraUI::CamUI());
  return hit && hit->gameObject == cancel;
}

bool Cannon_ChangePosition_Base::FingerOnInterface() const { return HitUnderFinger(CameraUI::CamUI()) != nullptr; }

// An emptied ObjCanPut has no land and is refused here too, so "no place found" needs no separate
// case.
bool Cannon_ChangePosition_Base::IsAcceptable() const {
  GameObject* land = objCanPutWhenChangePos.objLand.Get();
  return land && land->tag != "LandPower" && land->tag != "LandRanger";
}

void Cannon_ChangePosition_Base::FollowFinger() {
  // A new press during a fly-back catches the cannon in flight; without this, FlyBack would pull
  // against the finger in the same frame.
  isMoveToPosOld = false;
  if (auto* fix = setPosFixThis.Get()) fix->SetOnOffFixPosThis(false);
  const Vector3 finger = FingerOnMap(transform().Position().z);
  if (isFixPos) {
    // While snapped, the cannon stands on the slot, so this measures finger to slot. With disCheck
    // 1, a finger 0.8 away keeps the snap and the last verdict; at 1.2 the snap is released and
    // the search below runs again.
    if (Vector2::Distance(Vector2(finger), Vector2(transform().Position())) <= disCheck) return;
    isFixPos = false;
  }
  transform().SetPosition(finger);
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  transform().localScale = scaleDefault * scaleToPut;
  ObjCanPut place;
  // With the interface under the finger the map is not searched, so a slot behind a button is not
  // accepted.
  const bool found = !FingerOnInterface() && Sub_CreatNewObj::GetObjCanPutCannonStatic(gameObject, place);
  objCanPutWhenChangePos = found ? place : ObjCanPut{};
  isCheckPut = !IsAcceptable();
  auto* c = cannonControl.Get();
  if (!isCheckPut) {
    disCheck = place.disCheck;
    if (c) c->ChangColorRanger(TypeColorRanger::white);
    if (place.isFixPos)
      if (GameObject* slot = place.objLand.Get()) {
        const Vector3 at = slot->transform.Position();
        transform().SetPosition({at.x, at.y, transform().Position().z});
        isFixPos = true;
      }
  } else if (c) {
    c->ChangColorRanger(TypeColorRanger::red);
  }
}

// The distance is taken from the cannon, not the finger. A cannon 0.3 from home flies back even
// over an acceptable slot, so a small slip does not count as a move.
void Cannon_ChangePosition_Base::Release() {
  isFixPos = false;
  const bool nearHome = Vector2::Distance(Vector2(transform().Position()), Vector2(Home())) < 0.5f;
  if (nearHome || isCheckPut || !IsAcceptable()) {
    // Flies back untied from its place, so the way home is seen; arrival ties it again.
    isMoveToPosOld = true;
    isCheckClick = false;
  } else {
    // The new parent must be set before ChangePosFinish, because ResetChangePos places the cannon
    // at its anchor and would otherwise return it to the old place.
    if (auto* fix = setPosFixThis.Get())
      fix->SetParentPosFixThis(objCanPutWhenChangePos.objLand.Get(), transform().Position());
    else
      posOldSave = transform().Position();
    ChangePosFinish();
  }
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
}

void Cannon_ChangePosition_Base::FlyBack() {
  const Vector3 pos = transform().Position();
  const Vector3 h = Home();
  const Vector3 home{h.x, h.y, pos.z};
  // Each call covers a share of what is left: with 0.2, a distance of 10 becomes 8, then 6.4. That
  // alone does not reach home, so the last small rest is jumped and the move finished.
  if (Vector2::Distance(Vector2(pos), Vector2(home)) > engine::Time::fixedDeltaTime) {
    const float k = std::clamp(speedAutoMovePosOld, 0.f, 1.f);
    transform().SetPosition(pos + (home - pos) * k);
    return;
  }
  transform().SetPosition(home);
  ChangePosFinish();
}

void Cannon_ChangePosition_Base::Update() {
  Cannon_Data_InObj* d = dataCannon.Get();
  GameObject* pic = objPictureChangPos.Get();
  if (!d || !d->isChangePosition) {
    if (pic) pic->SetActive(false);
    return;
  }
  if (pic) pic->SetActive(true);
  // Tested before the press, so a touch on the cancel button is not taken for a press on the map.
  // A held finger counts, so dragging the cannon onto the button cancels as well.
  if (Input::GetMouseButton(0) && FingerOnCancelButton()) {
    const Vector3 home = Home();
    transform().SetPosition({home.x, home.y, transform().Position().z});
    ChangePosFinish();
    return;
  }
  if (Input::GetMouseButtonDown(0)) {
    isFixPos = false;
    engine::Collider2D* hit = HitUnderFinger(engine::Camera::main());
    const std::string layer = hit ? engine::LayerMask::LayerToName(hit->gameObject->layer) : "";
    // Empty ground and these four layers let the drag start; a press on anything else gives up the
    // move.
    if (hit && layer != "Cannon" && layer != "PutCannon" && layer != "DirectionEnemy" && layer != "Enemy") {
      ResetChangePos();
      if (auto* c = cannonControl.Get()) c->ChooseThisCannon();
      return;
    }
    isCheckClick = true;
    Sub_CreatNewObj::OnOffLandStatic(true);
  }
  // The release frame does not follow the finger, so Release works with the position and place of
  // the last followed frame.
  if (isCheckClick && Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) FollowFinger();
  if (isCheckClick && Input::GetMouseButtonUp(0)) Release();
  if (isMoveToPosOld) FlyBack();
  // The pedestal stays at home during the drag and moves to the new place once the cannon is set
  // down there.
  if (GameObject* p = traPedestal.Get()) p->transform.SetPosition(Home());
}
