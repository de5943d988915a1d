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

using engine::GameObject;
using engine::Vector3;
using engine::World;

namespace scenes {
namespace {

constexpr int kItemOrder = 11;

GameObject* Child(GameObject* parent, const std::string& name, const std::string& sprite, Vector3 at,
                  engine::Vector2 size, bool active, int order = kItemOrder) {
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

Sub_Sound::Clips Clip(const std::string& name) {
  Sub_Sound::Clips clips;
  if (auto c = engine::AudioClips::Get(name)) clips.push_back(c);
  return clips;
}

engine::CircleCollider2D* Contact(GameObject* o, float radius) {
  o->layer = engine::LayerMask::NameToLayer("BulletCannon");
  auto* c = o->GetComponent<engine::CircleCollider2D>();
  if (!c) c = o->AddComponent<engine::CircleCollider2D>();
  c->radius = radius;
  c->isTrigger = true;
  c->SetEnabled(false);
  return c;
}

// A box the player taps (on the default layer, so only taps reach it), calling `action`.
engine::BoxCollider2D* TapBox(GameObject* root, engine::Component* target, const std::string& action) {
  GameObject* o = Child(root, "TapBox", "", {0, 0, -0.02f}, {}, true);
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->size = {0.9f, 0.9f};
  o->AddComponent<DataStateTouchInObj>();
  auto* b = o->AddComponent<Event_Button>();
  b->typeClick = TypeClick::ClickUp;
  b->isOnSound = false;
  b->arrCanTypeClick = {TypePobup::None};
  b->myEvent.push_back(BoundAction{target, action, {}});
  return box;
}

void AddAirStrike(GameObject* root, bool isFree) {
  auto* strike = root->AddComponent<Item4>();
  strike->isItemFree = isFree;
  strike->aClipExplose = Clip("ItemExplose");
  if (auto* sr = root->GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(false);
  const Vector3 at[3] = {{0, 0.9f, 0}, {-0.9f, 0, 0}, {0, -0.9f, 0}};
  for (int p = 0; p < 3; ++p) {
    GameObject* plane = Child(root, "Plane" + std::to_string(p), "", at[p], {}, true);
    strike->lisPlane.emplace_back(plane);
    Child(plane, "Shadow", "Item/PlaneShadow", {-0.4f, -0.4f, 0.01f}, {0.8f, 0.8f}, true, kItemOrder - 1);
    Child(plane, "Body", isFree ? "Item/Item112" : "Item/Plane", {}, {0.8f, 0.8f}, true, kItemOrder + 2);
    for (int b = 0; b < 3; ++b)
      strike->lisBulletObj.emplace_back(
          Child(plane, "Bomb" + std::to_string(b), "Item/Bomb", {}, {0.3f, 0.3f}, false, kItemOrder + 1));
  }
}

void AddBlade(GameObject* root) {
  auto* blade = root->AddComponent<Item7>();
  blade->objBlade = Child(root, "Blade", "Item/Blade", {}, {0.6f, 0.6f}, true, kItemOrder + 2);
  blade->traRotate = Child(root, "Pivot", "", {}, {}, true);
  blade->objNoEnemy = Child(root, "NoEnemy", "Item/NoEnemy", {0.35f, 0.35f, 0}, {0.35f, 0.35f}, false, kItemOrder + 3);
  blade->objHandTutorial =
      Child(root, "Hand", "UI/HandTutorial", {0.3f, -0.4f, 0}, {0.8f, 0.8f}, false, kItemOrder + 4);
  blade->arrClipAppear = Clip("ItemAppear");
  blade->arrClipAttack = Clip("ItemBlade");
  blade->RegisterMethod("Item7Attack", [blade] { blade->Item7Attack(); });
  blade->boxTap = TapBox(root, blade, "Item7Attack");
}

void AddStorm(GameObject* root) {
  auto* storm = root->AddComponent<Item8>();
  for (int n = 0; n < 4; ++n) storm->lisSpriteLoad.push_back("Item/StormLoad" + std::to_string(n));
  GameObject* load = Child(root, "Load", "Item/StormLoad0", {0, -0.55f, 0}, {0.6f, 0.15f}, true, kItemOrder + 2);
  storm->srLoad = load->GetComponent<engine::SpriteRenderer>();
  storm->objAnimation = Child(root, "Storm", "Item/Storm", {}, {4, 4}, false, kItemOrder + 3);
  storm->objHandTutorial =
      Child(root, "Hand", "UI/HandTutorial", {0.3f, -0.4f, 0}, {0.8f, 0.8f}, false, kItemOrder + 4);
  storm->contact = Contact(root, 2.f);
  storm->arrClipAppear = Clip("ItemAppear");
  storm->arrClipAttack = Clip("ItemStorm");
  storm->RegisterMethod("Item8Attack", [storm] { storm->Item8Attack(); });
  TapBox(root, storm, "Item8Attack");
}

void AddFreeBomb(GameObject* root) {
  auto* bomb = root->AddComponent<ItemBoomFree>();
  GameObject* area = Child(root, "DamageArea", "Item/DamageArea", {}, {1.6f, 1.6f}, false, kItemOrder + 2);
  Contact(area, 0.8f)->SetEnabled(true);
  auto* minus = area->AddComponent<MinusHeartEnemy>();
  minus->dataItemScript = root->GetComponent<Item_Data_InObj>();
  bomb->minusHeart = minus;
  bomb->aClipPrepareAttack = Clip("ItemFuse");
  bomb->aClipExplose = Clip("ItemExplose");
}

}  // namespace

void AddItemBehaviour(GameObject* root, int index) {
  switch (index) {
    case 2: {
      root->AddComponent<Item2>();
      Contact(root, 0.1f);
      Child(root, "Blast", "", {}, {}, true);
      break;
    }
    case 3:
    case 5:
      root->AddComponent<Item3_5>();
      Contact(root, 1.2f);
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
      Contact(root, 2.f);
      break;
  }
}

}  // namespace scenes
