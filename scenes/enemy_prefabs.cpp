// The enemy templates: one prefab per id of the stats table. Every template carries the enemy
// parts on its root (data, adapter, appearing, damage, death), its collision box on the layer
// "Enemy" with the tag "Enemy", a placeholder body sprite by terrain and a health bar.
#include <string>

#include "enemies/attacks/e_boss1130_control.h"
#include "enemies/enemy_appear_die.h"
#include "enemies/enemy_attacked_parent.h"
#include "enemies/enemy_data_in_obj.h"
#include "enemies/enemy_stats.h"
#include "enemies/sub_enemy.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/battle_builders.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

struct TerrainLook {
  const char* sprite;
  engine::Vector2 size;
};

TerrainLook LookOf(EnemyIdPrefix prefix) {
  switch (prefix) {
    case EnemyIdPrefix::sea: return {"Enemy/PlaceholderSea", {0.9f, 0.6f}};
    case EnemyIdPrefix::fly: return {"Enemy/PlaceholderFly", {0.7f, 0.7f}};
    default: return {"Enemy/PlaceholderLand", {0.6f, 0.6f}};
  }
}

GameObject* AddSprite(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vector2 size,
                      int order) {
  GameObject* o = World::Get().CreateObject(name, parent);
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingOrder = order;
  return o;
}

GameObject* BuildEnemy(int id, GameObject* parent) {
  const EnemyIdPrefix prefix = GetEnemyIdPrefix(id);
  const TerrainLook look = LookOf(prefix);
  GameObject* root = World::Get().CreateObject(EnemyPrefabName(id), parent);
  root->tag = "Enemy";
  root->layer = engine::LayerMask::NameToLayer("Enemy");
  root->AddComponent<Enemy_Data_InObj>()->indexEnemyGetData = id;
  root->AddComponent<Sub_Enemy>();
  root->AddComponent<Enemy_Appear_Parent>();
  root->AddComponent<Enemy_Attacked_Parent>();
  root->AddComponent<Enemy_Die_Parent>();
  if (id == 1130) root->AddComponent<EBoss1130_Control>();
  root->AddComponent<engine::BoxCollider2D>()->size = look.size;

  if (id == 111) {
    // The soldier's two looks; the look part picks one when the object wakes.
    auto* variant = root->AddComponent<Enemy111>();
    variant->arrObjOn[0] = AddSprite("Look0", root, std::string(look.sprite) + "0", look.size, 0);
    variant->arrObjOn[1] = AddSprite("Look1", root, std::string(look.sprite) + "1", look.size, 0);
  } else {
    auto* body = root->AddComponent<engine::SpriteRenderer>();
    body->sprite = look.sprite;
    body->size = look.size;
  }
  GameObject* bar = AddSprite("HeartBar", root, "Enemy/HeartBarBack", {0.1f, 0.012f}, 5);
  bar->transform.localPosition = {0, look.size.y * 0.5f + 0.15f, 0};
  AddSprite("HeartFill", bar, "Enemy/HeartBarFill", {0.1f, 0.012f}, 6);
  bar->SetActive(false);
  return root;
}

}  // namespace

std::string EnemyPrefabName(int id) { return "Enemy_" + std::to_string(id); }

std::vector<int> EnemyIdsOfTerrain(int prefix) {
  std::vector<int> ids;
  const int count = Data_Enemy_Save::KindCount(static_cast<EnemyIdPrefix>(prefix));
  for (int kind = 1; kind <= count; ++kind) ids.push_back(std::stoi(std::to_string(prefix) + std::to_string(kind)));
  return ids;
}

void RegisterEnemyPrefabs() {
  for (int prefix : {11, 22, 33})
    for (int id : EnemyIdsOfTerrain(prefix))
      engine::Prefabs::Register(EnemyPrefabName(id), [id](GameObject* parent) { return BuildEnemy(id, parent); });
}

}  // namespace scenes
