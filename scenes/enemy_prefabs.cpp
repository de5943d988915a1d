// The enemy templates: one prefab per id of the stats table. Every template carries the enemy
// parts on its root (data, adapter, appearing, damage, the terrain's mover, death), its collision
// box on the layer "Enemy" with the tag "Enemy", its drawn body (and a turret for the enemies that
// aim at cannons) at the sizes the art lists, its death effect, the hit flash and a health bar. Enemies that pay 68 or
// more are bosses for the roads' permissions; 1123 bursts when it dies, 1125 releases soldiers (1124) when killed, and
// in castle defense every land and sea enemy blasts the castle when it reaches it.
#include <algorithm>
#include <string>

#include "app/geometry/static_function.h"
#include "app/motion/fades.h"
#include "app/services/effect_pool.h"
#include "enemies/attacks/e_boss1130_control.h"
#include "enemies/enemy_appear_die.h"
#include "enemies/enemy_attacked_parent.h"
#include "enemies/enemy_data_in_obj.h"
#include "enemies/enemy_stats.h"
#include "enemies/enemy_terrain_move.h"
#include "enemies/sub_enemy.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/battle_builders.h"
#include "scenes/boss_builders.h"
#include "scenes/enemy_looks.h"
#include "scenes/mode_builders.h"

using engine::GameObject;
using engine::World;

namespace scenes {
namespace {

// The collision box of each terrain; the picture may be larger (bosses) or smaller (soldiers).
engine::Vector2 EnemyBoxOf(EnemyIdPrefix prefix) {
  switch (prefix) {
    case EnemyIdPrefix::sea:
      return {0.9f, 0.6f};
    case EnemyIdPrefix::fly:
      return {0.7f, 0.7f};
    default:
      return {0.6f, 0.6f};
  }
}

EnemyLook LookOf(int id, EnemyIdPrefix prefix) { return EnemyLookOf(id, EnemyBoxOf(prefix)); }

GameObject* AddEnemySprite(const std::string& name, GameObject* parent, const std::string& sprite, engine::Vector2 size,
                           int order) {
  GameObject* o = World::Get().CreateObject(name, parent);
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingOrder = order;
  return o;
}

// A flat rectangle of `size` on the object, its left edge at local x = left.
void AddQuad(GameObject* o, float left, engine::Vector2 size, engine::Color color, int order) {
  auto* mesh = o->AddComponent<engine::MeshRenderer>();
  const float h = size.y * 0.5f;
  mesh->vertices = {{left, -h}, {left + size.x, -h}, {left + size.x, h}, {left, h}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->color = color;
  mesh->sortingOrder = order;
}

// The death effect of an id: its own kind when the pool has one, else the first of its terrain.
TypeEfx DeathEffectOf(int id, EnemyIdPrefix prefix) {
  // The kinds' names, made once: every new enemy asks.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (int k = 0; k <= static_cast<int>(TypeEfx::efxEnemyDie333); ++k) all.push_back(TypeEfxName(static_cast<TypeEfx>(k)));
    return all;
  }();
  const std::string own = "efxEnemyDie" + std::to_string(id);
  for (size_t k = 0; k < names.size(); ++k)
    if (names[k] == own) return static_cast<TypeEfx>(k);
  switch (prefix) {
    case EnemyIdPrefix::sea:
      return TypeEfx::efxEnemyDie221;
    case EnemyIdPrefix::fly:
      return TypeEfx::efxEnemyDie331;
    default:
      return TypeEfx::efxEnemyDie111;
  }
}

Enemy_Move_Parent* AddMover(GameObject* root, int id, EnemyIdPrefix prefix) {
  Enemy_Move_Parent* mover = AddSoldierDropperMover(root, id);
  if (!mover) mover = AddSoldierBossMover(root, id);
  switch (mover ? EnemyIdPrefix::other : prefix) {
    case EnemyIdPrefix::sea:
      mover = root->AddComponent<Enemy_Sea_Move>();
      break;
    case EnemyIdPrefix::fly:
      mover = root->AddComponent<Enemy_Fly_Move>();
      break;
    case EnemyIdPrefix::land:
      mover = root->AddComponent<Enemy_Land_Move>();
      break;
    default:
      if (!mover) mover = root->AddComponent<Enemy_Land_Move>();
      break;
  }
  const bool boss = Data_Enemy_Save::GetIntityEnemy(id).moneyWhenDie >= 68;
  mover->typeLevelEnemyToCheckMove = {!boss, boss};
  return mover;
}

void AddDiePart(GameObject* root, int id) {
  Enemy_Die_Parent* die = AddSoldierDropperDie(root, id);
  if (die) {
    // The drop-soldier boat's own death part.
  } else if (id == 1123) {
    auto* bomb = root->AddComponent<Enemy_Bomb_Die>();
    bomb->colliThis = root->GetComponent<engine::BoxCollider2D>();
    die = bomb;
  } else if (id == 1125) {
    auto* release = root->AddComponent<Enemy_CreatEnemyOtherWhenDie>();
    release->numberSoldierDrop = 4;
    release->indexEnemyGetData = 1124;
    die = release;
  } else {
    die = root->AddComponent<Enemy_Die_Parent>();
  }
  const bool boss = Data_Enemy_Save::GetIntityEnemy(id).moneyWhenDie >= 68;
  die->arr_AudioClip = {engine::AudioClips::Get(boss || id == 1123 ? "ExplosionBig" : "ExplosionSmall")};
}

// How much larger than the art's own size an enemy is drawn. The battle view shows 10.8 to 13.5
// world units from top to bottom, more than the art is drawn for, so the pictures are enlarged:
// by half for the common units, less for the big ones, so that none is drawn longer than 1.8
// units (about 130 pixels on a 720-pixel screen) unless its art already is. Only the pictures
// grow; the collision boxes keep the size of their terrain.
float DrawnScale(engine::Vector2 body) {
  constexpr float kMost = 1.5f, kLongestDrawn = 1.8f;
  const float longest = std::max(body.x, body.y);
  return longest <= 0 ? 1 : std::clamp(kLongestDrawn / longest, 1.f, kMost);
}

// The health bar: its back, and the fill whose left edge is the bar's, so that it shrinks toward it.
// Drawn 0.16 x 0.1 units before the width and height factors the enemy's full health gives it:
// a bar of 0.64 to 1.9 units by 0.15, which reads on a phone screen.
GameObject* AddHealthBar(GameObject* root, float aboveCenter) {
  constexpr engine::Vector2 kSize{0.16f, 0.1f};
  GameObject* bar = World::Get().CreateObject("HeartBar", root);
  bar->transform.localPosition = {0, aboveCenter, 0};
  AddQuad(bar, -kSize.x * 0.5f, kSize, {0.15f, 0.05f, 0.05f, 0.9f}, 5);
  GameObject* fill = World::Get().CreateObject("HeartFill", bar);
  fill->transform.localPosition = {-kSize.x * 0.5f, 0, 0};
  AddQuad(fill, 0, kSize, {0.2f, 0.9f, 0.2f, 1}, 6);
  bar->SetActive(false);
  return fill;
}

GameObject* BuildEnemy(int id, GameObject* parent) {
  const EnemyIdPrefix prefix = GetEnemyIdPrefix(id);
  EnemyLook look = LookOf(id, prefix);
  const float drawn = DrawnScale(look.body);
  look.body = look.body * drawn;
  look.turret *= drawn;
  const std::string sprite = "Enemy/" + std::to_string(id);
  GameObject* root = World::Get().CreateObject(EnemyPrefabName(id), parent);
  root->tag = "Enemy";
  root->layer = engine::LayerMask::NameToLayer("Enemy");
  root->AddComponent<Enemy_Data_InObj>()->indexEnemyGetData = id;
  AddEnemyAdapter(root, id);
  AddEnemyAppear(root, id);
  root->AddComponent<engine::BoxCollider2D>()->size = EnemyBoxOf(prefix);
  auto* attacked = root->AddComponent<Enemy_Attacked_Parent>();
  AddMover(root, id, prefix);
  AddDiePart(root, id);
  if (id == 1130) root->AddComponent<EBoss1130_Control>();
  root->AddComponent<InformationEfxToCall>()->typeEfx = DeathEffectOf(id, prefix);
  // The drop-soldier boat stays at its road's end and lands soldiers there: it never blasts.
  if (prefix != EnemyIdPrefix::fly && id != kBoatDropSoldierId)
    root->AddComponent<Enemy_ExplosiveOnEnd>()->layerOpponent = Static_Function::GetMask(TypeLayer::Cannon);

  auto* flash = root->AddComponent<OnMaterialHit>();
  flash->materialDefault = "Sprite-Default";
  flash->materialHit = "Sprite-Hit";
  if (id == 111) {
    // The soldier's two looks; the look part picks one when the object wakes.
    auto* variant = root->AddComponent<Enemy111>();
    variant->arrObjOn[0] = AddEnemySprite("Look0", root, sprite + "Look0", look.body, 0);
    variant->arrObjOn[1] = AddEnemySprite("Look1", root, sprite + "Look1", look.body, 0);
    for (auto& lookObj : variant->arrObjOn)
      flash->lisSrChangeMaterial.emplace_back(lookObj->GetComponent<engine::SpriteRenderer>());
  } else {
    auto* body = root->AddComponent<engine::SpriteRenderer>();
    body->sprite = sprite;
    body->size = look.body;
    flash->lisSrChangeMaterial.emplace_back(body);
  }
  GameObject* turret = nullptr;
  if (look.turret > 0) {
    // The turret of an enemy that aims at cannons: its own object, so that it can turn on the body.
    // It aims its local +y; the picture's barrel (+x) is turned onto that axis, and at rest it
    // looks ahead along the body.
    turret = World::Get().CreateObject("Turret", root);
    turret->transform.localRotationZ = -90;
    GameObject* pic = AddEnemySprite("TurretPicture", turret, sprite + "Turret", {look.turret, look.turret}, 1);
    pic->transform.localRotationZ = 90;
    flash->lisSrChangeMaterial.emplace_back(pic->GetComponent<engine::SpriteRenderer>());
    AddEnemyAttackGroup(root, id, turret);
  }
  AddEnemyEquipment(root, id, turret);
  attacked->tra_Heart = AddHealthBar(root, std::max(look.body.x, look.body.y) * 0.5f + 0.15f);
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
  RegisterModePrefabs();
  for (int prefix : {11, 22, 33})
    for (int id : EnemyIdsOfTerrain(prefix))
      engine::Prefabs::Register(EnemyPrefabName(id), [id](GameObject* parent) { return BuildEnemy(id, parent); });
}

}  // namespace scenes
