/*
 * Turns a finished drag into a live object: the creator reads the kind from a hidden template,
 * charges for a cannon, tries the matching pool, falls back to instantiating the prefab, then
 * anchors the object, makes it appear and hands it to the battle save. Cannon creators afterwards
 * apply the slot's power and let the object appear again; item creators pick the start place per
 * item and take from the stock only once something was made. Each pool is reached through a static
 * instance, and without that instance nothing is reused. The facade at the end also switches
 * placement mode, which changes game speed.
 */
#include "cannons/creat_obj.h"

#include <string>

#include "app/flow/my_debug.h"
#include "app/geometry/geometry.h"
#include "app/geometry/static_function.h"
#include "battle/sub_game_play.h"
#include "battle/ui/sub_save_scene.h"
#include "cannons/btn_item_free.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/data_item.h"
#include "cannons/info_cannon_choosed.h"
#include "cannons/set_pos_fix_cannon.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// ---- Creators ----

namespace {

// A made cannon stands under its place from now on. A pooled one put down with no place drops the
// anchor of its earlier life, which would pull it back to that old place.
void AnchorNewObj(GameObject* obj, GameObject* parent, const Vector3& at) {
  auto* fix = obj->GetComponent<SetPosFixCannon>();
  if (!fix) return;
  if (parent)
    fix->SetParentPosFixThis(parent, at);
  else
    fix->ReleaseAnchor();
  // Switched on in both cases; objects without the component have already left above.
  fix->SetOnOffFixPosThis(true);
}

}  // namespace

GameObject* CreatObjBase::Template() {
  if (objTemplate || objPrefab.empty()) return objTemplate.Get();
  // A copy under a hidden holder never wakes: it is only read for the prefab's data.
  GameObject* holder = engine::World::Get().CreateObject("Template", gameObject, false);
  objTemplate = engine::Prefabs::Instantiate(objPrefab, holder);
  return objTemplate.Get();
}

// The -1 answer makes CreatPrefabItem skip both the payment and the pools and go straight to the
// prefab.
int CreatObjBase::TemplateIndex() {
  GameObject* t = Template();
  auto* index = t ? t->GetComponent<IGetIndexToGetData>() : nullptr;
  return index ? index->GetIndexToGetData() : -1;
}

GameObject* CreatObjBase::CreatObjPrefabInThisPos(TypeObjToSetData typeToSetData, GameObject* parent) {
  return CreatPrefabItem(transform().Position(), TypeObjCreat::cannon, typeToSetData, parent);
}

// The two type arguments are independent: typeObjCreat picks the pool to search, while
// typeToSetData decides whether the build is paid and which save list gets the object.
GameObject* CreatObjBase::CreatPrefabItem(const Vector3& p, TypeObjCreat typeObjCreat, TypeObjToSetData typeToSetData,
                                          GameObject* parent) {
  if (objPrefab.empty()) {
    MyDebug::Log("Chưa gắng objPrefab vào đối tượng chứa class PutObjToPlay");
    return nullptr;
  }
  const int index = TemplateIndex();
  if (index != -1 && typeToSetData == TypeObjToSetData::cannon) {
    // Paid before anything is made, and only a paid build is made.
    const int price = Sub_DataCannon::GetDataCannon(index)->GetIntityCannon(-1).moneyUpNormal.at(0);
    bool paid = false;
    // The answer is read right after this call, so it counts only if the callback has run by then;
    // otherwise paid stays false and nothing is made.
    Sub_GamePlay::AddMoneyControlStatic(-price, [&paid](bool ok) { paid = ok; });
    if (!paid) return nullptr;
  }
  GameObject* obj = nullptr;
  if (index != -1) {
    if (typeObjCreat == TypeObjCreat::item) {
      if (auto* m = ObjItemManager::instan.Get()) obj = m->GetItemOff(index);
    } else if (auto* m = ObjCannonManager::instan.Get()) {
      obj = m->GetObjCannonOff(index);
    }
  }
  // The z of p is dropped: each object made here gets depth 5, even when the caller passes 0.
  const Vector3 at{p.x, p.y, 5};
  if (obj) {
    // A pooled object is only woken here; its place comes from the anchor and Appear below, while
    // a new copy is also positioned directly.
    obj->SetActive(true);
  } else {
    obj = engine::Prefabs::Instantiate(objPrefab);
    if (!obj) return nullptr;
    obj->transform.SetPosition(at);
    obj->transform.SetRotationZ(0);
  }
  AnchorNewObj(obj, parent, at);
  if (auto* appear = obj->GetComponent<IAppear>()) appear->Appear(at);
  // Kind 106 counts as a cannon for the save even when it was asked for with item data.
  if (index == 106 || typeToSetData == TypeObjToSetData::cannon)
    Sub_SaveScene::AddCannon(obj);
  else
    Sub_SaveScene::AddItem(obj);
  return obj;
}

// The callback also runs after a refused payment, then with nullptr, so it has to accept that.
void CreatObjBase::CreatCannonTutorial(const Vector3& p, const std::function<void(GameObject*)>& callBack) {
  GameObject* obj = CreatPrefabItem(p, TypeObjCreat::cannon, TypeObjToSetData::cannon, nullptr);
  if (callBack) callBack(obj);
}

Cannon_Data_InObj* CreateObjCannon::TemplateData() {
  if (!dataCannon)
    if (GameObject* t = Template()) dataCannon = t->GetComponent<Cannon_Data_InObj>();
  return dataCannon.Get();
}

GameObject* CreateObjCannon::CreatPrefabItem(const Vector3& p, TypeObjCreat typeObjCreat,
                                             TypeObjToSetData typeToSetData, GameObject* parent) {
  GameObject* obj = CreatObjBase::CreatPrefabItem(p, typeObjCreat, typeToSetData, parent);
  if (!obj) return nullptr;
  // Written even when the power is none, since a pooled cannon's parts still hold the power of
  // their earlier slot.
  for (auto* part : obj->GetComponents<Cannon_GetDataCommond>()) part->typePowerUp = typePowerUp;
  // The second appearance applies the slot's power to range and damage.
  for (auto* appear : obj->GetComponents<IAppear>()) appear->Appear(obj->transform.Position());
  return obj;
}

void CreateObjCannon::OnFixToLand(GameObject* land) {
  float factor = 1;
  // Off every slot the cannon takes no slot's power: one passed over earlier must not stick.
  if (!land) typePowerUp = Cannon_GetDataCommond::TypePowerUp::none;
  if (land) {
    if (land->tag == "LandRanger") {
      typePowerUp = Cannon_GetDataCommond::TypePowerUp::ranger;
      factor = 2;
    } else {
      typePowerUp = land->tag == "LandPower" ? Cannon_GetDataCommond::TypePowerUp::damage
                                             : Cannon_GetDataCommond::TypePowerUp::none;
    }
  }
  auto* data = TemplateData();
  if (!data) return;
  // Set on each call, so leaving a "LandRanger" slot brings the factor from 2 back to 1. It goes
  // before the circle is sized, which reads the range from the same template data.
  data->SetRangerShotStart(factor);
  if (GameObject* circle = rangerObj.Get()) {
    const float r = data->GetRangerShort(-1);
    circle->transform.localScale = {r, r, r};
  }
}

GameObject* CreatObjItem::CreatObjPrefabInThisPos(TypeObjToSetData typeToSetData, GameObject* parent) {
  const Vector3 here = transform().Position();
  GameObject* made = nullptr;
  switch (indexItem) {
    case 1:
    case 2:
    case 111:
      made = CreatPrefabItem(here, TypeObjCreat::item, TypeObjToSetData::item, nullptr);
      break;
    case 3:
    case 5:
      // These items start from a fixed point, wherever the drag ended.
      made = CreatPrefabItem({-12, 0, 0}, TypeObjCreat::item, TypeObjToSetData::item, nullptr);
      break;
    case 4:
    case 112: {
      // Dropped on the free air-strike button: a cancelled drop, nothing used up.
      if (auto* fly = BtnItemFlyFree::instan.Get()) {
        // The button stands on the interface: compare where both are seen on the map.
        Vector3 button = fly->transform().Position();
        if (auto* control = ChooseObjOnToPlayPutMap::instan.Get()) button = control->MapPointOfUi(button);
        // Within 0.5 map units of the button counts as on it. Returning here skips the stock
        // changes at the end of the method.
        if (Vector2::Distance(Vector2(here), Vector2(button)) <= 0.5f) return nullptr;
      }
      // The object first appears at this computed point; the second Appear below then hands it the
      // spot where the drag ended.
      const Vector2 out = GetPosPlugin::GetPosOutAB(Vector2(here), Vector2{0, 0}, 12);
      made = CreatPrefabItem(Vector3{out.x, out.y, 0}, TypeObjCreat::item, TypeObjToSetData::item, nullptr);
      if (made)
        if (auto* appear = made->GetComponent<IAppear>()) appear->Appear(here);
      break;
    }
    case 6:
    case 7:
    case 8:
      // Only item 6 places a pooled cannon (kind 106). The blade and the storm carry their item
      // index, which would take a pooled cannon of kind 7 or 8 out of the cannon pools.
      made = CreatPrefabItem(here, indexItem == 6 ? TypeObjCreat::cannon : TypeObjCreat::item, typeToSetData, parent);
      break;
    default:
      return nullptr;
  }
  // Nothing made, for instance after a refused payment, leaves both counts untouched.
  if (!made) return nullptr;
  // The two counts have different exceptions: item 1 lowers both, 111 only the in-game one, 112
  // neither.
  if (indexItem != 112) {
    MyDebug::Log("Tru 1 item: " + std::to_string(indexItem));
    if (engine::SceneManager::ActiveSceneName() == "PlayGame") Data_Item::AddIngameItemNumber(indexItem, -1);
  }
  // The free items (111, 112) come from their buttons and have no stored stock to take from.
  if (indexItem != 111 && indexItem != 112) Data_Item::AddItem(indexItem, -1);
  return made;
}

// ---- Pools ----

void ObjCannonManager::Awake() {
  // The first manager to wake keeps the slot; another one does not replace it while the reference
  // is set.
  if (!instan) instan = this;
}

// Taking and adding both go through this mapping, so a kind given a list here works in both
// directions; nullptr turns both into no-ops.
std::vector<engine::Ref<GameObject>>* ObjCannonManager::List(int kind) {
  if (kind >= 1 && kind <= 8) return &lisObjOff[kind - 1];
  if (kind == 106) return &lisObjOff[8];
  return nullptr;
}

GameObject* ObjCannonManager::GetObjCannonOff(int kind) {
  auto* list = List(kind);
  if (!list) return nullptr;
  // An entry reactivated elsewhere is no longer free.
  std::erase_if(*list, [](const engine::Ref<GameObject>& r) { return !r || r->activeSelf(); });
  return Static_Function::GetObjInLis(*list);
}

// Does not deactivate the cannon: the caller must have done so, or the next search removes the
// entry.
void ObjCannonManager::AddObjCannonOff(GameObject* cannon) {
  auto* index = cannon ? cannon->GetComponent<IGetIndexToGetData>() : nullptr;
  if (!index) return;
  if (auto* list = List(index->GetIndexToGetData())) list->emplace_back(cannon);
}

void ObjItemManager::Awake() {
  if (!instan) instan = this;
}

std::vector<engine::Ref<GameObject>>* ObjItemManager::List(int index) {
  if (index >= 1 && index <= 5) return &lisObjOff[index - 1];
  if (index == 111) return &lisObjOff[5];
  if (index == 112) return &lisObjOff[6];
  return nullptr;
}

// Entries are not filtered by activity, so only finished, deactivated items may be added.
GameObject* ObjItemManager::GetItemOff(int index) {
  auto* list = List(index);
  return list ? Static_Function::GetObjInLis(*list) : nullptr;
}

void ObjItemManager::AddItemToLisOff(GameObject* item) {
  auto* index = item ? item->GetComponent<IGetIndexToGetData>() : nullptr;
  if (!index) return;
  if (auto* list = List(index->GetIndexToGetData())) list->emplace_back(item);
}

// ---- Facade ----

void Sub_CreatNewObj::AddCannonToLisOff(GameObject* cannon) {
  if (auto* m = ObjCannonManager::instan.Get()) m->AddObjCannonOff(cannon);
}

void Sub_CreatNewObj::AddItemToLisOff(GameObject* item) {
  if (auto* m = ObjItemManager::instan.Get()) m->AddItemToLisOff(item);
}

// Without the place service the answer is false and out is left as it was.
bool Sub_CreatNewObj::GetObjCanPutCannonStatic(GameObject* objDrag, ObjCanPut& out) {
  auto* c = Control_LandPutCannon::instan.Get();
  return c && c->GetObjCanPutCannon(objDrag, out);
}

LandToPutCannon* Sub_CreatNewObj::GetLandUse() {
  auto* c = Control_LandPutCannon::instan.Get();
  return c ? c->landUse.Get() : nullptr;
}

void Sub_CreatNewObj::OnOffSprLand(bool isOn) {
  if (auto* c = Control_LandPutCannon::instan.Get()) c->OnOffThis(isOn);
}

bool Sub_CreatNewObj::isPuttingObj() { return ChooseObjOnToPlayPutMap::isPuttingObj; }

// Switching on hides the chosen cannon's range and panel, and switching off chooses that cannon
// again. The selection itself is kept in between.
void Sub_CreatNewObj::OnOffLandStatic(bool isOn) {
  if (!isOn && isPuttingObj()) return;
  // A scale of 0.01 or less is taken as paused and left alone, so placement never restarts a
  // paused game.
  if (engine::Time::timeScale > 0.01f) engine::Time::timeScale = isOn ? 0.2f : Sub_GamePlay::timeScaleOld();
  if (GameObject* chosen = InfoCannonChoosed::objCannonChoosed.Get()) {
    auto* control = chosen->GetComponent<Cannon_Control_Base>();
    if (isOn) {
      if (control) control->OffRanger();
      Cannon_UI_Control_Common::OnOffObjUICommondStatic(false);
    } else if (control) {
      control->ChooseThisCannon();
    }
  }
  OnOffSprLand(isOn);
}
