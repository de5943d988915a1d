// The behaviour parts of the battle items on their templates: the bomb's blast circle, the
// sweeping areas' contact, the air strike's planes with their bombs, the blade and the storm with
// their tap boxes, and the free bomb's damage area.
#include <string>

#include "app/ui/event_button.h"
#include "cannons/item_behaviours.h"
#include "cannons/sub_item.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/cannon_builders.h"
#include "scenes/common_objects.h"

using engine::GameObject;
using engine::Vector3;
using engine::World;

namespace scenes {
namespace {

// The base draw order for item parts. Helpers below add offsets from -1 to +4 to it, so moving
// this number shifts every part together and keeps their stacking.
constexpr int kItemSpriteOrder = 11;

// Creates one part under `parent`. An empty `sprite` gives a bare object with no renderer, used
// for pivots and tap boxes, and then `size` and `order` have no effect.
GameObject* ItemChild(GameObject* parent, const std::string& name, const std::string& sprite, Vector3 at,
                      engine::Vector2 size, bool active, int order = kItemSpriteOrder) {
  GameObject* o = World::Get().CreateObject(name, parent, active);
  o->transform.localPosition = at;
  if (!sprite.empty()) {
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = sprite;
    sr->size = size;
    sr->sortingOrder = order;
  }
  return o;
}

// Makes `o` a trigger circle on the BulletCannon layer. An existing circle is reused and resized,
// so calling this on a root that already has one does not leave two colliders.
engine::CircleCollider2D* ItemContact(GameObject* o, float radius) {
  o->layer = engine::LayerMask::NameToLayer("BulletCannon");
  auto* c = o->GetComponent<engine::CircleCollider2D>();
  if (!c) c = o->AddComponent<engine::CircleCollider2D>();
  c->radius = radius;
  c->isTrigger = true;
  // The circle starts switched off, so the item touches nothing until its owner enables it.
  // AddFreeBomb does so straight away through the returned pointer.
  c->SetEnabled(false);
  return c;
}

// A box the player taps (on the default layer, so only taps reach it), calling `action`.
engine::BoxCollider2D* TapBox(GameObject* root, engine::Component* target, const std::string& action) {
  GameObject* o = ItemChild(root, "TapBox", "", {0, 0, -0.02f}, {}, true);
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->size = {0.9f, 0.9f};
  o->AddComponent<DataStateTouchInObj>();
  auto* b = o->AddComponent<Event_Button>();
  b->typeClick = TypeClick::ClickUp;
  b->isOnSound = false;
  b->arrCanTypeClick = {TypePobup::None};
  // The action is bound by name, so it has to match a name the target component registers with
  // RegisterMethod, as AddBlade and AddStorm do just before they call this.
  b->myEvent.push_back(BoundAction{target, action, {}});
  return box;
}

// Builds three planes, each with a shadow, a body and three hidden bombs. The free variant differs
// in its flag and its body picture.
void AddAirStrike(GameObject* root, bool isFree) {
  auto* strike = root->AddComponent<Item4>();
  strike->isItemFree = isFree;
  strike->aClipExplose = NamedClips("ItemExplose");
  // The planes stand in for the item's own picture, so that is hidden when the root has one.
  if (auto* sr = root->GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(false);
  const Vector3 at[3] = {{0, 0.9f, 0}, {-0.9f, 0, 0}, {0, -0.9f, 0}};
  for (int p = 0; p < 3; ++p) {
    GameObject* plane = ItemChild(root, "Plane" + std::to_string(p), "", at[p], {}, true);
    strike->lisPlane.emplace_back(plane);
    ItemChild(plane, "Shadow", "Item/PlaneShadow", {-0.4f, -0.4f, 0.01f}, {0.8f, 0.8f}, true, kItemSpriteOrder - 1);
    ItemChild(plane, "Body", isFree ? "Item/Item112" : "Item/Plane", {}, {0.8f, 0.8f}, true, kItemSpriteOrder + 2);
    // The bombs go into one flat list, plane by plane: bomb b of plane p sits at index 3 * p + b,
    // so bomb 2 of plane 1 is entry 5. Their order of 12 puts them above the shadow (10) and below
    // the body (13).
    for (int b = 0; b < 3; ++b)
      strike->lisBulletObj.emplace_back(
          ItemChild(plane, "Bomb" + std::to_string(b), "Item/Bomb", {}, {0.3f, 0.3f}, false, kItemSpriteOrder + 1));
  }
}

void AddBlade(GameObject* root) {
  auto* blade = root->AddComponent<Item7>();
  blade->objBlade = ItemChild(root, "Blade", "Item/Blade", {}, {0.6f, 0.6f}, true, kItemSpriteOrder + 2);
  blade->traRotate = ItemChild(root, "Pivot", "", {}, {}, true);
  // The no-enemy mark and the tutorial hand are built hidden, and the blade keeps pointers to
  // switch them.
  blade->objNoEnemy =
      ItemChild(root, "NoEnemy", "Item/NoEnemy", {0.35f, 0.35f, 0}, {0.35f, 0.35f}, false, kItemSpriteOrder + 3);
  blade->objHandTutorial =
      ItemChild(root, "Hand", "UI/HandTutorial", {0.3f, -0.4f, 0}, {0.8f, 0.8f}, false, kItemSpriteOrder + 4);
  blade->arrClipAppear = NamedClips("ItemAppear");
  blade->arrClipAttack = NamedClips("ItemBlade");
  // The lambda holds the raw component pointer, which works because the method is registered on
  // that same component and so goes away with it.
  blade->RegisterMethod("Item7Attack", [blade] { blade->Item7Attack(); });
  blade->boxTap = TapBox(root, blade, "Item7Attack");
}

void AddStorm(GameObject* root) {
  auto* storm = root->AddComponent<Item8>();
  // Four loading frames, StormLoad0 to StormLoad3. The renderer kept in `srLoad` starts on the
  // first of them.
  for (int n = 0; n < 4; ++n) storm->lisSpriteLoad.push_back("Item/StormLoad" + std::to_string(n));
  GameObject* load =
      ItemChild(root, "Load", "Item/StormLoad0", {0, -0.55f, 0}, {0.6f, 0.15f}, true, kItemSpriteOrder + 2);
  storm->srLoad = load->GetComponent<engine::SpriteRenderer>();
  storm->objAnimation = ItemChild(root, "Storm", "Item/Storm", {}, {4, 4}, false, kItemSpriteOrder + 3);
  storm->objHandTutorial =
      ItemChild(root, "Hand", "UI/HandTutorial", {0.3f, -0.4f, 0}, {0.8f, 0.8f}, false, kItemSpriteOrder + 4);
  // A radius of 2 is half the 4 by 4 storm picture, so the contact reaches as far as the picture's
  // sides. Change both together.
  storm->contact = ItemContact(root, 2.f);
  storm->arrClipAppear = NamedClips("ItemAppear");
  storm->arrClipAttack = NamedClips("ItemStorm");
  storm->RegisterMethod("Item8Attack", [storm] { storm->Item8Attack(); });
  TapBox(root, storm, "Item8Attack");
}

// The damage area is a hidden child with its circle already enabled, so activating the child is
// what brings picture and contact in together. The radius 0.8 is half the picture's 1.6.
void AddFreeBomb(GameObject* root) {
  auto* bomb = root->AddComponent<ItemBoomFree>();
  GameObject* area = ItemChild(root, "DamageArea", "Item/DamageArea", {}, {1.6f, 1.6f}, false, kItemSpriteOrder + 2);
  ItemContact(area, 0.8f)->SetEnabled(true);
  auto* minus = area->AddComponent<MinusHeartEnemy>();
  // The item data is looked up once, here, so Item_Data_InObj must already be on the root when
  // this runs.
  minus->dataItemScript = root->GetComponent<Item_Data_InObj>();
  bomb->minusHeart = minus;
  bomb->aClipPrepareAttack = NamedClips("ItemFuse");
  bomb->aClipExplose = NamedClips("ItemExplose");
}

}  // namespace

// Picks the parts by item index. Items 3 and 5 share one behaviour, and 4 and 112 share the air
// strike, with 112 as the free one. An index not listed gets just a disabled contact circle of
// radius 2 and no behaviour component.
void AddItemBehaviour(GameObject* root, int index) {
  switch (index) {
    case 2: {
      root->AddComponent<Item2>();
      // The contact starts at a tiny 0.1. The Blast child has no picture of its own here.
      ItemContact(root, 0.1f);
      ItemChild(root, "Blast", "", {}, {}, true);
      break;
    }
    case 3:
    case 5:
      root->AddComponent<Item3_5>();
      ItemContact(root, 1.2f);
      break;
    case 4:
    case 112:
      AddAirStrike(root, index == 112);
      break;
    case 7:
      AddBlade(root);
      break;
    case 8:
      AddStorm(root);
      break;
    case 111:
      AddFreeBomb(root);
      break;
    default:
      ItemContact(root, 2.f);
      break;
  }
}

}  // namespace scenes
