/*
 * Turns a press on a battle bar button into a drag over the map and, on release, into a placed
 * cannon, a used item or a hero order. ObjBtnChoosed sorts the button by its component, sets the
 * mode flags and the finishing callback, then lets SelectCreator or PrepareHeroDrag set up the
 * dragged object. While objToCreat is set, Update passes each frame to ClickTwo, which moves the
 * object, tests the ground and hands the release to PutOrCancel. Distances from the button are
 * taken in the interface camera's world, map positions in the main camera's. ResetClick ends a
 * selection by clearing these shared fields.
 */
#include "cannons/choose_obj_on_to_play_put_map.h"

#include <string>

#include "app/flow/control_click_pobup.h"
#include "app/flow/my_debug.h"
#include "battle/intro/tutorial_play_game.h"
#include "cannons/btn_item_free.h"
#include "cannons/creat_obj.h"
#include "cannons/data_cannon.h"
#include "data/data_map_exp_star.h"
#include "enemies/sub_enemy.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "heroes/hero_buttons.h"
#include "heroes/sub_hero.h"
#include "screens/on_to_play_buttons.h"
#include "screens/player_need.h"

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

engine::Event<TypeObjMoving, Vector3> ChooseObjOnToPlayPutMap::deleWhenMoveMouse;
engine::Event<> ChooseObjOnToPlayPutMap::deleWhenCancel;

namespace {

void ClearHeroChoice() {
  if (auto* hero = Sub_Hero::instan.Get()) hero->ResetChoose();
}

GameObject* RefAt(const std::vector<engine::Ref<GameObject>>& lis, int i) {
  // An index outside the list gives nullptr, so the -1 of a button without an index ends in the
  // same branch as an empty slot.
  return i >= 0 && i < static_cast<int>(lis.size()) ? lis[static_cast<size_t>(i)].Get() : nullptr;
}

}  // namespace

void ChooseObjOnToPlayPutMap::ResetRunState() {
  instan.Reset();
  isPuttingObj = false;
  typeObjMoving = TypeObjMoving::none;
  deleWhenMoveMouse.Clear();
  deleWhenCancel.Clear();
}

void ChooseObjOnToPlayPutMap::Awake() {
  if (!instan) instan = this;
  // Makes ObjBtnChoosed callable by name with an object handle; an argument of another type is
  // ignored.
  RegisterMethod("ObjBtnChoosed", [this](const engine::CallArg& arg) {
    if (auto* r = std::get_if<engine::Ref<GameObject>>(&arg)) ObjBtnChoosed(r->Get());
  });
  // Markers, creators and the circle show only while something is selected or dragged.
  for (const auto* lis :
       {&arr_traEfxObjChoosed, &lisCannonMoveFlowHand, &lisItemMoveFlowHand, &lisItemFreeMoveFlowHand})
    for (const auto& ref : *lis)
      if (GameObject* o = ref.Get()) o->SetActive(false);
  if (engine::SpriteRenderer* circle = srRanger.Get()) circle->gameObject->SetActive(false);
}

bool ChooseObjOnToPlayPutMap::isStopUpdate() { return ControlClickPobup::GetPobupDisplaying() != TypePobup::None; }

// ---- Coordinates ----

Vector3 ChooseObjOnToPlayPutMap::FingerWorld() const {
  engine::Camera* cam = engine::Camera::main();
  Vector3 w = cam ? cam->ScreenToWorldPoint(Input::mousePosition()) : Input::mousePosition();
  // Drops the camera's depth, so the result lies on the map plane.
  w.z = 0;
  return w;
}

Vector3 ChooseObjOnToPlayPutMap::FingerUi() const {
  engine::Camera* ui = cameraUI.Get();
  return ui ? ui->ScreenToWorldPoint(Input::mousePosition()) : FingerWorld();
}

// The battle bar stands in the interface camera's world; the dragged object on the map appears
// where the button is seen on the screen.
Vector3 ChooseObjOnToPlayPutMap::MapPointOfUi(const Vector3& ui) const {
  engine::Camera* cam = engine::Camera::main();
  engine::Camera* uiCam = cameraUI.Get();
  // With either camera missing the point is returned unconverted.
  if (!cam || !uiCam) return ui;
  Vector3 w = cam->ScreenToWorldPoint(uiCam->WorldToScreenPoint(ui));
  w.z = 0;
  return w;
}

CreatObjBase* ChooseObjOnToPlayPutMap::Creator() const {
  GameObject* o = objToCreat.Get();
  return o ? o->GetComponent<CreatObjBase>() : nullptr;
}

// ---- Press ----

void ChooseObjOnToPlayPutMap::ShowMarker(int index, GameObject* button) {
  GameObject* marker = RefAt(arr_traEfxObjChoosed, index);
  // Stored even when null, so that ResetClick does not hide the marker of an earlier selection
  // instead.
  traEfxObjChoosed = marker;
  if (!marker || !button) return;
  marker->SetActive(true);
  // SelectHeroButton clears this flag, so the hero markers stay where they stand, while the shared
  // item and cannon markers move to the pressed button.
  if (isSetPosEfxObjChoosed) {
    const Vector3 b = button->transform.Position();
    marker->transform.SetPosition({b.x, b.y, marker->transform.Position().z});
  }
}

void ChooseObjOnToPlayPutMap::ObjBtnChoosed(GameObject* button) {
  if (!button) return;
  typeObjMoving = TypeObjMoving::none;
  posDefault = button->transform.Position();
  isLandOn = false;
  isSetPosEfxObjChoosed = true;
  // Marker 1 serves cannons and free items, 0 the counted items, and 2 to 4 the hero buttons.
  int marker = 1;
  CallBackControlHero = nullptr;
  auto* heroButton = button->GetComponent<BtnHeroOnToPlay>();
  if (heroButton) {
    CallBackWhenPutFinish = nullptr;
    marker = SelectHeroButton(*heroButton);
  } else if (auto* item = button->GetComponent<ObjButtonOnToPlayItem>()) {
    MyDebug::Log("Check buy item");
    // An item with none left is refused before a marker or creator is chosen.
    if (item->GetNumberItemThis() <= 0) {
      PlayerNeed::PNeed(TypePlayerNeed::item);
      return;
    }
    marker = 0;
    // The callback holds a handle, not the raw pointer, because the button may be gone by the time
    // of the drop.
    engine::Ref<ObjButtonOnToPlayItem> ref(item);
    CallBackWhenPutFinish = [ref] {
      if (auto* b = ref.Get()) b->DisplayNumberItem();
    };
  } else if (auto* free = button->GetComponent<WhenPutItemFreeOk>()) {
    engine::Ref<WhenPutItemFreeOk> ref(free);
    CallBackWhenPutFinish = [ref] {
      if (auto* b = ref.Get()) b->PutOk();
    };
  } else {
    // The empty callback also carries meaning: PutOrCancel takes it as the sign of a cannon and a
    // set one as the sign of an item.
    CallBackWhenPutFinish = nullptr;
  }
  GameObject* shown = RefAt(arr_traEfxObjChoosed, marker);
  if (shown && shown->activeSelf()) {  // the selected button pressed again
    ClearHeroChoice();
    ResetClick();
    return;
  }
  objClicked = button;
  isPuttingObj = true;
  if (objclickedOld.Get() != button) {
    indexClick = 0;
    objclickedOld = button;
  }
  if (!heroButton) {
    heroCheckPosScript.Reset();
    ClearHeroChoice();
  } else if (typeObjMoving != TypeObjMoving::posToHeroMove) {
    // SelectHeroButton chooses the hero for each hero button; the choice is kept for the move
    // order and dropped again for the skills.
    ClearHeroChoice();
  }
  // A fresh press makes this 1 and each live drag frame adds one, so 2 or more tells ClickTwo that
  // the drag has left the button.
  ++indexClick;
  isHerMove = false;
  ShowMarker(marker, button);
  // This is the button's centre, not the finger's point, so drag distances do not depend on where
  // the button was hit.
  posMouseDown = posDefault;
  if (heroButton)
    PrepareHeroDrag();
  else
    SelectCreator(button);
}

void ChooseObjOnToPlayPutMap::SelectCreator(GameObject* button) {
  auto* index = button->GetComponent<I_IndexOnToPlay>();
  indexToGetData = index ? index->GetIndexObj() : -1;
  GameObject* creator = nullptr;
  int kind = -1;
  // Cannon buttons are told apart by object name alone; a renamed one would be handled as an item.
  if (button->name == "BtnOnToPlayCannon") {
    typeObjMoving = TypeObjMoving::cannon;
    isItem = false;
    MyDebug::Log("indexToGetData: " + std::to_string(indexToGetData) +
                 " lisCannonMoveFlowHand: " + std::to_string(lisCannonMoveFlowHand.size()));
    creator = RefAt(lisCannonMoveFlowHand, indexToGetData);
    // Kinds count from 1 while the creator list counts from 0: button index 2 uses creator slot 2
    // and the record of kind 3.
    kind = indexToGetData + 1;
    isLandOn = true;
  } else {
    typeObjMoving = TypeObjMoving::item;
    // Indices from 110 up belong to free items, so 112 uses slot 2 of the free list; 100 to 109
    // give a negative slot and therefore no creator.
    creator = indexToGetData < 100 ? RefAt(lisItemMoveFlowHand, indexToGetData)
                                   : RefAt(lisItemFreeMoveFlowHand, indexToGetData - 110);
    // Items 5 to 7 need a place on land as a cannon does. Leaving isItem false lets them snap to a
    // slot and makes PutOrCancel demand objCanPut.
    const bool placesCannon = indexToGetData >= 5 && indexToGetData <= 7;
    isItem = !placesCannon;
    isLandOn = placesCannon;
  }
  objToCreat = creator;
  if (!creator) {  // an empty slot or a bar without that creator: nothing to drag
    ResetClick();
    return;
  }
  creator->transform.SetPosition(MapPointOfUi(button->transform.Position()));
  auto* c = creator->GetComponent<CreatObjBase>();
  srObjChoosed = c ? c->sr.Get() : nullptr;
  if (!isLandOn) return;
  if (engine::SpriteRenderer* circle = srRanger.Get()) {
    GameObject* co = circle->gameObject;
    co->transform.SetParent(creator, false);
    co->transform.localPosition = {0, 0, 0};
    // Items 5 to 7 leave kind at -1 and keep this radius of 1; a cannon shows the first range of
    // its record, or 0 if the row is empty.
    float r = 1;
    if (kind > 0) {
      const IntityCannon rec = Sub_DataCannon::GetDataCannon(kind)->GetIntityCannon(-1);
      r = rec.ranger.empty() ? 0 : rec.ranger[0];
    }
    co->transform.localScale = {r, r, 1};
    co->SetActive(true);
    if (auto* cannon = creator->GetComponent<CreateObjCannon>()) cannon->rangerObj = co;
  }
  Sub_CreatNewObj::OnOffSprLand(true);
}

// ---- Ending a selection ----

void ChooseObjOnToPlayPutMap::ResetClick() {
  // The object and marker are hidden while their handles still point to them; objToCreat is
  // cleared further down, which also idles Update until the next press.
  if (GameObject* o = objToCreat.Get()) o->SetActive(false);
  if (GameObject* m = traEfxObjChoosed.Get()) m->SetActive(false);
  isHerMove = isSkillHero = isHero = isFixPos = false;
  isPuttingObj = false;
  objToCreat.Reset();
  objCanPut.Reset();
  indexClick = 0;
  Sub_CreatNewObj::OnOffLandStatic(false);
  if (engine::SpriteRenderer* circle = srRanger.Get()) circle->gameObject->SetActive(false);
}

// Only notifies the listeners. The selection stays open until ResetClick, which callers run
// afterwards.
void ChooseObjOnToPlayPutMap::Cancel() { deleWhenCancel.Invoke(); }

void ChooseObjOnToPlayPutMap::CancelAll() {
  deleWhenCancel.Invoke();
  isFixPos = false;
  GameObject* touched = GetObjTouch();
  if (!touched) return;
  if (touched == objclickedOld.Get()) {
    // A second press on the selected button is not decided yet: Update waits for the release to
    // see whether the finger is still on it.
    isSameButton = true;
    return;
  }
  // Pressing a place for cannons keeps the selection, so a button can be tapped first and the
  // object put with a second press on the map. Touching nothing keeps it too.
  if (engine::LayerMask::LayerToName(touched->layer) == "PutCannon") return;
  ClearHeroChoice();
  ResetClick();
}

GameObject* ChooseObjOnToPlayPutMap::GetObjTouch() const {
  const Vector2 screen = Input::mousePosition();
  // The interface is tested first, so a button covers whatever lies beneath it on the map.
  if (engine::Camera* ui = cameraUI.Get()) {
    // Only x and y of the ray are kept. With an orthographic camera looking along z the direction
    // becomes zero, which leaves a test of the point under the finger.
    const engine::Ray ray = ui->ScreenPointToRay(screen);
    if (auto h = engine::Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction))) return h.collider->gameObject;
  }
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return nullptr;
  const engine::Ray ray = cam->ScreenPointToRay(screen);
  auto h = engine::Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction));
  if (!h) return nullptr;
  GameObject* o = h.collider->gameObject;
  // An enemy counts as no touch, so in CancelAll a press on one does not end the selection.
  if (o->GetComponentInParent<Sub_Enemy>()) return nullptr;
  return o;
}

// ---- Every frame ----

void ChooseObjOnToPlayPutMap::Update() {
  if (!objToCreat) return;
  // Below map 2 this check is skipped, so an open popup does not cancel the drag there.
  if (Data_MapExpStar::mapCurrent >= 2 && isStopUpdate()) {
    CancelAll();
    return;
  }
  // Until the tutorial allows the click, input is ignored but the selection is kept.
  if (Tutorial_PlayGame::IsTutorialPlayGame() && !Tutorial_PlayGame::isTutorialClickOk) return;
  posMouseOnScreen = FingerWorld();
  deleWhenMoveMouse.Invoke(typeObjMoving, posMouseOnScreen);
  // The frame of a press only settles what happens to the current selection; dragging resumes with
  // the next frame.
  if (Input::GetMouseButtonDown(0)) {
    CancelAll();
  } else if (isSameButton && Input::GetMouseButtonUp(0)) {
    // Released on the same button, the second press switches the selection off. Released
    // elsewhere, it was a drag and goes through the normal drop.
    if (GetObjTouch() == objclickedOld.Get()) {
      deleWhenCancel.Invoke();
      ClearHeroChoice();
      objclickedOld.Reset();
      ResetClick();
    } else {
      ClickTwo();
    }
    isSameButton = false;
  } else {
    ClickTwo();
  }
}

void ChooseObjOnToPlayPutMap::SetRangerColor(bool ok) {
  if (engine::SpriteRenderer* circle = srRanger.Get())
    circle->color = ok ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0.25f, 0.25f, 1};
}

void ChooseObjOnToPlayPutMap::ClickTwo() {
  GameObject* obj = objToCreat.Get();
  if (!obj) return;
  posMouse = FingerWorld();
  GameObject* hero = Sub_Hero::instan ? Sub_Hero::instan->gameObject : nullptr;
  // Without a hero the distance is set to 10, which passes the 0.5 limit below, so a missing hero
  // does not block the drag.
  disMHero = hero ? Vector2::Distance(Vector2(posMouse), Vector2(hero->transform.Position())) : 10;
  disMHeroBtn = Vector2::Distance(Vector2(FingerUi()), Vector2(posMouseDown));
  // A hero drag must also leave the bar's hero group and the hero itself behind.
  const bool live = disMHeroBtn > distanSetMove && (!isHero || (disMHeroBtn > 1.28f && disMHero > 0.5f));
  if (live) {
    ++indexClick;
    // Undoes the 0.4 opacity given near the button. Hero marks are left out and keep their own
    // colour.
    if (auto* sr = srObjChoosed.Get(); sr && !isHero) sr->color = {1, 1, 1, 1};
  }
  auto* cannon = obj->GetComponent<CreateObjCannon>();
  if (live && Input::GetMouseButton(0)) {
    // A snapped object holds its slot until the finger is more than disFix away, which stops it
    // from flickering at the edge. With a disFix of 0.5, a finger at 0.4 keeps the slot and one at
    // 0.6 frees it; the object follows from the next frame.
    if (isFixPos) {
      if (Vector2::Distance(Vector2(posMouse), Vector2(obj->transform.Position())) > disFix) isFixPos = false;
      return;
    }
    obj->transform.SetPosition({posMouse.x, posMouse.y, 0});
    obj->SetActive(true);
    if (isLandOn) Sub_CreatNewObj::OnOffLandStatic(true);
    if (isHero) {
      if (HeroCheckPosMouse* check = heroCheckPosScript.Get()) check->SetSprite(-1);
      // A hero move, or a skill that is not put on land, needs no place, so the ground test is
      // skipped.
      if (!isSkillHero) return;
    }
    ObjCanPut place;
    // The object is moved before this call, because it is the object, not the finger, that is
    // handed to the test.
    if (Sub_CreatNewObj::GetObjCanPutCannonStatic(obj, place)) {
      objCanPut = place.objLand;
      disFix = place.disCheck;
      GameObject* land = place.objLand.Get();
      if (!isItem && place.isFixPos && land) {
        isFixPos = true;
        if (cannon) cannon->OnFixToLand(land);
        const Vector3 l = land->transform.Position();
        obj->transform.SetPosition({l.x, l.y, obj->transform.Position().z});
      } else {
        isFixPos = false;
        // Free ground gives no slot power, whatever slot the drag passed over before.
        if (cannon) cannon->OnFixToLand(nullptr);
      }
    } else {
      if (cannon) cannon->OnFixToLand(nullptr);
      // Without this a release over unusable ground would still put the object on the last place
      // found.
      objCanPut.Reset();
    }
    SetRangerColor(static_cast<bool>(objCanPut));
    return;
  }
  // The release does no ground test of its own; it uses the objCanPut left by the last held frame.
  if (live && Input::GetMouseButtonUp(0)) {
    PutOrCancel();
    return;
  }
  // Below 2 the finger has not left the button since the press, so a plain tap leaves it selected
  // for a later press on the map.
  if (live || indexClick < 2) return;
  // Back near the button after a live drag: the drop would cancel.
  if (Input::GetMouseButton(0)) {
    obj->transform.SetPosition({posMouse.x, posMouse.y, 0});
    // Items and hero marks vanish near the button, while a cannon and its circle only fade, as a
    // sign that letting go here cancels.
    if (isItem || isHero) {
      obj->SetActive(false);
    } else if (auto* sr = srObjChoosed.Get()) {
      sr->color = {1, 1, 1, 0.4f};
      if (engine::SpriteRenderer* circle = srRanger.Get()) circle->color = {1, 1, 1, 0.4f};
    }
  } else if (Input::GetMouseButtonUp(0)) {
    Cancel();
    ClearHeroChoice();
    ResetClick();
  }
}

void ChooseObjOnToPlayPutMap::PutOrCancel() {
  // A second limit, apart from distanSetMove and measured from the button's centre: a release at
  // 0.5 cancels, one at 0.8 goes on to the drop.
  if (Vector2::Distance(Vector2(FingerUi()), Vector2(posDefault)) <= 0.68f) {
    Cancel();
    ResetClick();
    return;
  }
  isFixPos = false;
  if (isHero) {
    PutHero();
    return;
  }
  CreatObjBase* creator = Creator();
  GameObject* made = nullptr;
  // A plain item may be dropped without a place; cannons and items 5 to 7 need one.
  if (creator && (isItem || objCanPut)) {
    const TypeObjToSetData type = CallBackWhenPutFinish ? TypeObjToSetData::item : TypeObjToSetData::cannon;
    made = creator->CreatObjPrefabInThisPos(type, objCanPut.Get());
  }
  if (made) {
    // Runs only once an object exists, so a failed drop does not trigger the button's follow-up.
    if (CallBackWhenPutFinish) CallBackWhenPutFinish();
  } else {
    Cancel();  // no place, a refused payment or an item that made nothing: nothing was spent
  }
  // Has to follow the creation, since it clears both objToCreat and objCanPut.
  ResetClick();
}
