// The templates of the placed cannons (kinds 1 to 10 and item 6's cannon 106) and of the battle
// items (1 to 8, the free bomb 111 and the free air strike 112): their parts and the values set on
// them. A cannon stands on the layer "Cannon" with the tag "deadly"; an item hurts enemies through
// its shapes on the layer "BulletCannon".
#include <string>

#include "app/services/sound_service.h"
#include "cannons/cannon_parts.h"
#include "cannons/item_behaviours.h"
#include "cannons/sub_item.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/cannon_attack_builders.h"
#include "scenes/cannon_builders.h"
#include "scenes/common_objects.h"
#include "scenes/prefab_parts.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

constexpr int kBodyOrder = 10;  // above the roads and the land slots

const char* const kCannonNames[] = {"MachineGun", "Slow",     "Laze",         "Rocket",       "BurnFire",
                                    "Lightning",  "SlowBomb", "SupportHeart", "MultipleLaze", "MachineLightning"};

std::string CannonName(int kind) {
  if (kind == 106) return "Item6Lightning";
  return kind >= 1 && kind <= 10 ? kCannonNames[kind - 1] : "Null";
}

// The range circle: a ring of radius 1 at scale 1 (the range part scales it to the range).
GameObject* AddRangeCircle(GameObject* parent) {
  GameObject* ring = World::Get().CreateObject("Ranger", parent, false);
  auto* sr = AttachSprite(ring, "Cannon/Ranger", {2, 2}, kBodyOrder - 1);
  sr->color = {1, 1, 1, 1};
  return ring;
}

GameObject* BuildCannon(int kind, GameObject* parent) {
  GameObject* root = World::Get().CreateObject("Cannon_" + CannonName(kind), parent);
  root->tag = "deadly";
  root->layer = engine::LayerMask::NameToLayer("Cannon");
  root->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
  AttachSprite(root, "Cannon/Cannon" + std::to_string(kind), {0.9f, 0.9f}, kBodyOrder);
  root->AddComponent<Cannon_Data_InObj>()->indexCannonToGetData = kind;
  auto* adapter = root->AddComponent<Sub_Cannon>();
  adapter->arrClipAppear = NamedClips("CannonAppear");
  root->AddComponent<Cannon_Control_Base>()->isCannonItem = kind == 106;
  root->AddComponent<Cannon_Ranger_Base>()->objRanger = AddRangeCircle(root);
  AddCannonControlParts(root, kind);
  AddCannonAttack(root, kind);
  return root;
}

// A contact shape on "BulletCannon"; items whose damage area comes from their behaviour start with
// it off.
engine::CircleCollider2D* AddContact(GameObject* o, float radius, bool on) {
  o->layer = engine::LayerMask::NameToLayer("BulletCannon");
  auto* c = o->AddComponent<engine::CircleCollider2D>();
  c->radius = radius;
  c->isTrigger = true;
  c->SetEnabled(on);
  return c;
}

GameObject* BuildItem(int index, GameObject* parent) {
  GameObject* root = World::Get().CreateObject("Item_" + std::to_string(index), parent);
  root->AddComponent<Item_Data_InObj>()->indexToGetData = index;
  auto* item = root->AddComponent<Sub_Item>();
  item->arrClipAppear = NamedClips("ItemAppear");
  AttachSprite(root, "Item/Item" + std::to_string(index), {0.8f, 0.8f}, kBodyOrder + 1);
  switch (index) {
    case 1: {
      // Four mines around the drop point, each hurting once; they show when the item appears.
      const engine::Vector2 at[] = {{-0.4f, 0.4f}, {0.4f, 0.4f}, {-0.4f, -0.4f}, {0.4f, -0.4f}};
      for (int i = 0; i < 4; ++i) {
        GameObject* mine = World::Get().CreateObject("Mine" + std::to_string(i), root, false);
        mine->transform.localPosition = {at[i].x, at[i].y, 0};
        AttachSprite(mine, "Item/Mine", {0.3f, 0.3f}, kBodyOrder + 1);
        AddContact(mine, 0.15f, true);
      }
      break;
    }
    default:
      AddItemBehaviour(root, index);
      break;
  }
  return root;
}

}  // namespace

std::string CannonPrefabName(int kind) { return "Cannon/Cannon_" + std::to_string(kind); }
std::string ItemPrefabName(int index) {
  return index == 6 ? CannonPrefabName(106) : "Item/Item_" + std::to_string(index);
}

void RegisterCannonPrefabs() {
  RegisterCannonAttackPrefabs();
  for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 106})
    engine::Prefabs::Register(CannonPrefabName(kind), [kind](GameObject* parent) { return BuildCannon(kind, parent); });
  for (int index : {1, 2, 3, 4, 5, 7, 8, 111, 112})
    engine::Prefabs::Register(ItemPrefabName(index), [index](GameObject* parent) { return BuildItem(index, parent); });
}

}  // namespace scenes
