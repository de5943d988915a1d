// The pieces the bosses' templates share: a gun part that is an enemy of its own (data, adapter,
// damage intake, health bar, hit flash; its death part is the boss's), the wreck it leaves, its
// target search, and a rack of rockets for a volley launcher.
#include <string>

#include "app/motion/fades.h"
#include "app/services/effect_pool.h"
#include "enemies/attacks/enemy_attack_cannon.h"
#include "enemies/enemy_appear_die.h"
#include "enemies/enemy_attacked_parent.h"
#include "enemies/sub_enemy.h"
#include "engine/render.h"
#include "engine/world.h"
#include "heroes/hero_rocket.h"
#include "scenes/boss_builders.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;

namespace scenes {

GameObject* AddBossPicture(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 size,
                           int order, bool active) {
  GameObject* o = World::Get().CreateObject(name, parent, active);
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingOrder = order;
  return o;
}

namespace {

constexpr int kPartOrder = 3;

void PartQuad(GameObject* o, engine::Color c, int order) {
  auto* mesh = o->AddComponent<engine::MeshRenderer>();
  mesh->vertices = {{0, -0.025f}, {0.3f, -0.025f}, {0.3f, 0.025f}, {0, 0.025f}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->color = c;
  mesh->sortingOrder = order;
}

// The part's health bar (hidden until its first hit): the back, and the fill shrinking to its left.
GameObject* PartBar(GameObject* part) {
  GameObject* bar = World::Get().CreateObject("HeartBar", part);
  bar->transform.localPosition = {0, 0.32f, 0};
  GameObject* back = World::Get().CreateObject("Back", bar);
  back->transform.localPosition = {-0.15f, 0, 0};
  PartQuad(back, {0.15f, 0.05f, 0.05f, 0.9f}, 9);
  GameObject* fill = World::Get().CreateObject("HeartFill", bar);
  fill->transform.localPosition = {-0.15f, 0, 0};
  PartQuad(fill, {0.9f, 0.5f, 0.1f, 1}, 10);
  bar->SetActive(false);
  return fill;
}

}  // namespace

Sub_Enemy* AddBossPart(GameObject* root, const std::string& name, Vector3 at, int dataId, float damage,
                       const std::string& sprite, Vector2 size) {
  GameObject* part = World::Get().CreateObject(name, root);
  part->transform.localPosition = at;
  part->tag = "Enemy";
  part->layer = engine::LayerMask::NameToLayer("Enemy");
  auto* data = part->AddComponent<Enemy_Data_InObj>();
  data->indexEnemyGetData = dataId;
  data->damage = damage;
  auto* sub = part->AddComponent<Sub_Enemy>();
  part->AddComponent<Enemy_Appear_Parent>();
  part->AddComponent<engine::BoxCollider2D>()->size = {size.x * 0.8f, size.y * 0.8f};
  auto* attacked = part->AddComponent<Enemy_Attacked_Parent>();
  attacked->isCountedAlive = false;  // a boss's parts never hold up the end of a wave
  attacked->tra_Heart = PartBar(part);
  part->AddComponent<InformationEfxToCall>()->typeEfx = TypeEfx::efxExplosionRocket;
  GameObject* pic = AddBossPicture(part, "Pic", sprite, size, kPartOrder);
  pic->transform.localRotationZ = 90;  // drawn barrel to +x; the part aims its local +y
  part->transform.localRotationZ = -90;
  auto* flash = part->AddComponent<OnMaterialHit>();
  flash->materialDefault = "Sprite-Default";
  flash->materialHit = "Sprite-Hit";
  flash->lisSrChangeMaterial.emplace_back(pic->GetComponent<engine::SpriteRenderer>());
  return sub;
}

GameObject* AddBossPartWreck(GameObject* root, GameObject* part, Vector2 size) {
  GameObject* wreck = AddBossPicture(root, part->name + "Wreck", "Enemy/1130Wreck", size, kPartOrder - 1, false);
  wreck->transform.localPosition = part->transform.localPosition;
  return wreck;
}

Enemy_FindCanonToGun* AddBossPartFinder(GameObject* part, float range) {
  auto* finder = part->AddComponent<Enemy_FindCanonToGun>();
  finder->rangerToFindTarget = range;
  finder->typeTargetFind = TypeTargetFind::targetNeagest;
  return finder;
}

AttackTypeRocketHero* AddBossRockets(GameObject* owner, GameObject* rackParent, int count) {
  auto* volley = owner->AddComponent<AttackTypeRocketHero>();
  volley->rangerRandom = 0.3f;
  GameObject* rack = World::Get().CreateObject(owner->name + "Rockets", rackParent);
  for (int k = 0; k < count; ++k) {
    GameObject* r = AddBossPicture(rack, "Rocket" + std::to_string(k), "Attack/EnemyRocket", {0.14f, 0.3f}, 8, false);
    r->transform.localRotationZ = -90;
    r->AddComponent<InformationEfxToCall>()->typeEfx = TypeEfx::efxExplosionRocket;
    auto* move = r->AddComponent<RocketMove>();
    move->speedMove = 150;
    volley->arrRockMoveScript.emplace_back(move);
  }
  return volley;
}

}  // namespace scenes
