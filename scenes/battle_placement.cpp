// The placement objects of the battle scene: the drag controller with its draggable creators,
// selection markers and range circle, the free-item buttons, the item slot buttons on the item
// list, the cannon and item pools and the battle's item counts.
#include <string>

#include "app/ui/event_button.h"
#include "cannons/btn_item_free.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/creat_obj.h"
#include "cannons/data_item.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/battle_ui_parts.h"
#include "scenes/cannon_builders.h"
#include "screens/on_to_play_buttons.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::World;
using namespace battle_ui;

constexpr int kDragOrder = 40;  // the dragged object draws over the map

// A press on the button selects it for placement.
void BindPress(GameObject* button, ChooseObjOnToPlayPutMap* controller) {
  // The button itself travels as the argument, so one ObjBtnChoosed handler serves free items,
  // item slots and cannon slots alike. ClickDown makes the choice as the finger lands, before a
  // drag can begin. No collider is added here; AddFreeButtons and AddItemSlots put one on the
  // button first.
  auto* tap = button->AddComponent<Event_Button>();
  tap->typeClick = TypeClick::ClickDown;
  tap->myEvent.push_back(BoundAction{controller, "ObjBtnChoosed", engine::Ref<GameObject>(button)});
}

// Builds one draggable object at the scene root. Creator has to be a component type with sr and
// objPrefab members, since both are filled here; the prefab is given by name, not as an object.
template <class Creator>
Creator* AddCreator(const std::string& name, const std::string& sprite, const std::string& prefab) {
  GameObject* o = World::Get().CreateObject(name);
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = {0.9f, 0.9f};
  sr->sortingOrder = kDragOrder;
  auto* c = o->AddComponent<Creator>();
  c->sr = sr;
  c->objPrefab = prefab;
  return c;
}

// List position follows id order: cannon kind k lands at index k - 1, so kind 3 is entry 2. The
// object names matter too: AddMapAnchors of the tutorial looks up "CannonMoveFlowHand1" by that
// exact text.
void AddCreators(ChooseObjOnToPlayPutMap& control) {
  for (int kind = 1; kind <= 10; ++kind)
    control.lisCannonMoveFlowHand.emplace_back(AddCreator<CreateObjCannon>("CannonMoveFlowHand" + std::to_string(kind),
                                                                           "Cannon/Cannon" + std::to_string(kind),
                                                                           CannonPrefabName(kind))
                                                   ->gameObject);
  for (int item = 1; item <= 8; ++item) {
    auto* c = AddCreator<CreatObjItem>("ItemMoveFlowHand" + std::to_string(item), "Item/Item" + std::to_string(item),
                                       ItemPrefabName(item));
    c->indexItem = item;
    control.lisItemMoveFlowHand.emplace_back(c->gameObject);
  }
  // The free items have ids outside the run of 1 to 8 and a list of their own: 111 is entry 0 and
  // 112 is entry 1, the ids that AddFreeButtons gives its two buttons as 111 + i.
  for (int item : {111, 112}) {
    auto* c = AddCreator<CreatObjItem>("ItemFreeMoveFlowHand" + std::to_string(item),
                                       "Item/Item" + std::to_string(item), ItemPrefabName(item));
    c->indexItem = item;
    control.lisItemFreeMoveFlowHand.emplace_back(c->gameObject);
  }
  GameObject* ring = World::Get().CreateObject("SrRanger");
  auto* sr = ring->AddComponent<engine::SpriteRenderer>();
  sr->sprite = "Cannon/Ranger";
  // Two units across is one unit from centre to edge at scale 1. Order 39 keeps the circle just
  // under the dragged object at 40.
  sr->size = {2, 2};
  sr->sortingOrder = kDragOrder - 1;
  sr->color = {1, 1, 1, 1};
  control.srRanger = sr;
}

void AddMarkers(GameObject* ui, ChooseObjOnToPlayPutMap& control) {
  // The position here becomes the index in arr_traEfxObjChoosed, from Item at 0 to Skill2 at 4, so
  // inserting or reordering a kind shifts the entries behind it.
  const char* kinds[] = {"Item", "Cannon", "HeroMove", "Skill1", "Skill2"};
  for (const char* k : kinds) {
    GameObject* m = AddUiObject(std::string("EfxObjChoosed") + k, ui, {0, 0, -0.02f});
    AddUiSprite(m, "UI/EfxObjChoosed", {1.15f, 1.15f}, 19, {1, 0.9f, 0.3f, 0.8f});
    control.arr_traEfxObjChoosed.emplace_back(m);
  }
}

// The free bomb and the free air strike on the bar, after the item-list button.
void AddFreeButtons(GameObject* bar, ChooseObjOnToPlayPutMap& control) {
  const engine::Color dark{0.35f, 0.35f, 0.35f, 1}, normal{1, 1, 1, 1};
  for (int i = 0; i < 2; ++i) {
    // Pass 0 makes item 111 at x 1.2, pass 1 makes item 112 at x 2.4.
    const int item = 111 + i;
    GameObject* b = AddUiObject(i == 0 ? "BtnItemBoomFree" : "BtnItemFlyFree", bar, {1.2f + 1.2f * i, kBattleBarY, 0});
    auto* sr = AddUiSprite(b, "UI/BtnItemFree" + std::to_string(item), {1, 1}, 20);
    auto* box = b->AddComponent<engine::BoxCollider2D>();
    box->size = {1, 1};
    b->AddComponent<Sub_OnToPlay>()->indexThis = item;
    TextInObj* time = AddUiText("TexTime", b, {0, -0.3f, -0.01f}, 22, 22);
    if (i == 0) {
      auto* bomb = b->AddComponent<BtnItemBoomFree>();
      bomb->numberMax = 2;
      bomb->colorDark = dark;
      bomb->colorNormal = normal;
      bomb->srColor = sr;
      bomb->texTime = time;
      bomb->texNumber = AddUiText("TexNumber", b, {0.3f, 0.3f, -0.01f}, 22, 22);
      bomb->boxThis = box;
    } else {
      auto* fly = b->AddComponent<BtnItemFlyFree>();
      fly->colorDark = dark;
      fly->colorNormal = normal;
      fly->srColor = sr;
      fly->texTime = time;
      fly->boxThis = box;
    }
    BindPress(b, &control);
  }
}

// Six item slots on the item list that slides in from the right.
void AddItemSlots(ChooseObjOnToPlayPutMap& control) {
  GameObject* list = World::Get().Find("LisBtnBuyItem", true);
  // Without the item list there is nothing to hang the slots on; BuildPlacement still goes on to
  // the creators.
  if (!list) return;
  GameObject* row = AddUiObject("LisItemOnToPlay", list, {0, 0, -0.01f});
  for (int n = 0; n < 6; ++n) {
    // Steps of 0.8 from -2.0 put the slots at -2.0, -1.2, -0.4, 0.4, 1.2 and 2.0, centred on the
    // list. Boxes 0.75 wide leave 0.05 between neighbours, so two slots do not claim the same
    // press.
    GameObject* b = AddUiObject("BtnOnToPlayItem", row, {-2.0f + 0.8f * n, 0, 0});
    AddUiSprite(b, "UI/BtnItemSlot", {0.75f, 0.75f}, 20);
    b->AddComponent<engine::BoxCollider2D>()->size = {0.75f, 0.75f};
    b->AddComponent<Sub_OnToPlay>();
    auto* slot = b->AddComponent<ObjButtonOnToPlayItem>();
    GameObject* icon = AddUiObject("Icon", b, {0, 0.05f, -0.01f});
    slot->srIcon = AddUiSprite(icon, "", {0.55f, 0.55f}, 21);
    slot->sprIconPrefix = "Item/Item";
    slot->texNumberItem = AddUiText("TexNumberItem", b, {0.22f, -0.25f, -0.02f}, 20, 22);
    BindPress(b, &control);
  }
}

}  // namespace

// Goes before BuildPlacement and MakeCannonSlot. Both ask PlacementController() for the
// controller; without one the first builds nothing and the second leaves its slot without a press.
void AddPlacementController(engine::Camera* cameraUI) {
  GameObject* o = World::Get().CreateObject("ChooseObjOnToPlayPutMap");
  o->AddComponent<ChooseObjOnToPlayPutMap>()->cameraUI = cameraUI;
}

void BuildPlacement(GameObject* interfaceRoot) {
  ChooseObjOnToPlayPutMap* control = PlacementController();
  if (!control) return;
  World::Get().CreateObject("ObjCannonManager")->AddComponent<ObjCannonManager>();
  World::Get().CreateObject("ObjItemManager")->AddComponent<ObjItemManager>();
  AddMarkers(interfaceRoot, *control);
  if (GameObject* bar = World::Get().Find("BtnOnToPlay", true)) AddFreeButtons(bar, *control);
  AddItemSlots(*control);
  AddCreators(*control);
  // After the item slots: their keys are settled when they wake, then the counts are filled.
  World::Get().CreateObject("ResetDataItemIngame")->AddComponent<ResetDataItemIngame>();
}

/// A cannon slot of the bar: its price text, picture and press (battle_ui.cpp builds the slot).
void MakeCannonSlot(GameObject* slot) {
  ChooseObjOnToPlayPutMap* control = PlacementController();
  slot->AddComponent<Sub_OnToPlay>();
  auto* button = slot->AddComponent<ObjButtonOnToPlayCannon>();
  GameObject* icon = AddUiObject("Icon", slot, {0, 0.08f, -0.005f});
  button->srIcon = AddUiSprite(icon, "", {0.7f, 0.7f}, 21);
  button->sprIconPrefix = "Cannon/Icon";
  button->texMoneyToBuy = AddUiText("TexMoneyToBuy", slot, {0, -0.36f, -0.02f}, 20, 23);
  if (control) BindPress(slot, control);
}

}  // namespace scenes
