// The equipment of some enemy templates: the healer's aura (a ring on "BulletCannon" that heals the
// land and sea enemies it touches), the shield (a proxy shape that only flashes, with its wall on
// "WallEnemy"), and the cannon-locking ring of the lock enemy's turret.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/flow/my_debug.h"
#include "app/geometry/static_function.h"
#include "enemies/attacks/enemy_lock_cannon.h"
#include "enemies/bosses/boss_1130.h"
#include "enemies/bosses/boss_lazer_roket.h"
#include "enemies/enemy_healer.h"
#include "enemies/enemy_move_parent.h"
#include "enemies/sub_enemy.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/boss_builders.h"
#include "scenes/common_objects.h"

using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace scenes {
namespace {

// The healer: its charge picture on the body and the aura whose full radius is kAuraRadius.
void AddHealer(GameObject* root) {
  // Both the touch shape and the ring picture are derived from this one radius, so changing it
  // keeps them the same size.
  constexpr float kAuraRadius = 1.4f;
  GameObject* charge = AddBossPicture(root, "HealCharge", "Enemy/HealCharge0", {0.36f, 0.36f}, 3);
  auto* load = charge->AddComponent<Load>();
  load->srLoad = charge->GetComponent<engine::SpriteRenderer>();
  // The list begins with the sprite the picture was created with, so the picture already shows the
  // first frame before the part has run.
  load->arrSprLoad = {"Enemy/HealCharge0", "Enemy/HealCharge1", "Enemy/HealCharge2", "Enemy/HealCharge3"};
  load->timeLoad = 15;
  GameObject* aura = World::Get().CreateObject("AuraHeal", root);
  aura->layer = Static_Function::GetNameToLayer(TypeLayer::BulletCannon);
  aura->AddComponent<engine::CircleCollider2D>()->radius = kAuraRadius;
  aura->AddComponent<AddHeartEnemy>();
  // The picture is as wide as the aura's diameter, 1.4 * 2 = 2.8 units, so its edge lies on the
  // touch circle. As a child of the aura it follows the aura's transform, and order -1 draws it
  // beneath the charge picture at 3.
  GameObject* ring = AddBossPicture(aura, "Ring", "Attack/HealRing", {kAuraRadius * 2, kAuraRadius * 2}, -1, false);
  auto* scale = aura->AddComponent<ScaleAddHeartEnemy>();
  // The charge part is handed over here, which is why the charge is built before the aura.
  scale->loadScript = load;
  scale->srSprCircle = ring->GetComponent<engine::SpriteRenderer>();
  scale->aclipScale = NamedClips("HealPulse");
}

// The shield: the proxy shape on "Enemy" a little larger than the body, and its wall on "WallEnemy".
void AddShield(GameObject* root) {
  GameObject* shield = AddBossPicture(root, "Shield", "Enemy/Shield", {1.3f, 1.3f}, 4);
  shield->layer = Static_Function::GetNameToLayer(TypeLayer::Enemy);
  shield->tag = "Enemy";
  // Picture, proxy shape and wall are nested: the picture reaches 0.65 from the centre, this
  // circle 0.6 and the wall 0.55. Keep that order when resizing one of them.
  shield->AddComponent<engine::CircleCollider2D>()->radius = 0.6f;
  auto* proxy = shield->AddComponent<SubMagicalEnemy>();
  // Looked up once, at build time, so the root must already have its adapter from AddEnemyAdapter.
  proxy->subEnemyScript = root->GetComponent<Sub_Enemy>();
  proxy->sr = shield->GetComponent<engine::SpriteRenderer>();
  proxy->colorAttacked = {1, 0.55f, 0.55f, 1};
  shield->GetComponent<engine::SpriteRenderer>()->color = {0.75f, 0.9f, 1, 0.85f};
  // The wall is an object of its own because an object has one layer and the shield already uses
  // it for "Enemy". Being the shield's child, it moves with it.
  GameObject* wall = World::Get().CreateObject("ShieldWall", shield);
  wall->layer = Static_Function::GetNameToLayer(TypeLayer::WallEnemy);
  wall->AddComponent<engine::CircleCollider2D>()->radius = 0.55f;
  root->AddComponent<SubMagical>();
}

// The lock enemy's turret: the search, the turning and the lock ring (radius 1 at scale 1).
void AddLockCannon(GameObject* root, GameObject* turret) {
  // An enemy without a turret gets none of the lock parts, since this returns before anything is
  // added.
  if (!turret) return;
  constexpr float kRange = 2.6f, kRingRadius = 1;
  auto* lock = turret->AddComponent<Enemy_LockCannon_Attack>();
  // The ring hangs on the root and not on the turret, so the turret's turning does not carry it
  // round. Its picture is 2 units wide, which matches the circle of radius 1 added below.
  GameObject* ring = AddBossPicture(root, "LockRing", "Attack/LockRing", {kRingRadius * 2, kRingRadius * 2}, 7, false);
  ring->layer = Static_Function::GetNameToLayer(TypeLayer::CheckLockCannon);
  ring->AddComponent<engine::CircleCollider2D>()->radius = kRingRadius;
  lock->bullet = {ring, kRingRadius};
  lock->srBullet = ring->GetComponent<engine::SpriteRenderer>();
  lock->arrClipRing = NamedClips("LockRing");
  lock->dataEnemy = root->GetComponent<Enemy_Data_InObj>();
  // The turret's ordinary picture is found by its name, so that name must match the one the turret
  // was built with. Without a match the field stays unset.
  for (GameObject* child : turret->transform.Children())
    if (child->name == "TurretPicture") lock->objSprGunRandomAngle = child;
  GameObject* ok = AddBossPicture(turret, "TurretLockOn", "Enemy/1131TurretLock", {1.035f, 1.035f}, 2, false);
  ok->transform.localRotationZ = 90;
  lock->objSprGunOk = ok;
  // The attack and the turning part share this one finder, so both work from the same search.
  auto* finder = turret->AddComponent<Enemy_FindCanonToGun>();
  finder->rangerToFindTarget = kRange;
  finder->typeTargetFind = TypeTargetFind::targetNeagest;
  lock->enemyFindCannonScript = finder;
  // A failed check is only logged; the rest of the turret is still built.
  if (!Enemy_LockCannon_Attack::IsRingUsable(lock->bullet.highBullet))
    MyDebug::Log("Enemy_" + std::to_string(kLockCannonEnemyId) + ": the lock ring has no length");
  // The point lies 5 units along the root's +x and belongs to the root. On the turret it would
  // turn along with the very part that takes it as its default direction.
  GameObject* aim = World::Get().CreateObject("objPosToGunRotateDefault", root);
  aim->transform.localPosition = {5, 0, 0};
  auto* rotate = turret->AddComponent<Enemy_RotateToTarget>();
  rotate->findCannonToGunScript = finder;
  rotate->attackCannonSript = lock;
  rotate->enemyMoveScript = root->GetComponent<Enemy_Move_Parent>();
  rotate->traPosToRotateDefault = aim;
  rotate->speedRotate = 120;
}

// A marker shape of `layer` at a point of the map.
void Marker(GameObject* root, const std::string& name, TypeLayer layer, engine::Vector3 at) {
  GameObject* m = World::Get().CreateObject(name, root);
  m->layer = Static_Function::GetNameToLayer(layer);
  m->transform.SetPosition(at);
  m->AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
  // Stop markers carry this extra part; retreat markers have just their layer and shape.
  if (layer == TypeLayer::PosStopEBoss1130) m->AddComponent<PosStopEBoss1130>();
}

// Makes one marker for each readable point of the list. A missing field is normal and passes
// silently, while a wrong type or a bad entry is logged and skipped.
void Markers(const nlohmann::json& doc, GameObject* root, const char* field, TypeLayer layer) {
  const auto it = doc.find(field);
  if (it == doc.end()) return;
  if (!it->is_array()) {
    engine::Log(std::string("map template: ") + field + " is not a list; no markers");
    return;
  }
  int i = 0;
  for (const auto& p : *it) {
    engine::Vector3 at;
    if (ReadBossPoint(p, at))
      Marker(root, std::string(field) + std::to_string(i), layer, at);
    else
      engine::Log(std::string("map template: ") + field + "[" + std::to_string(i) + "] is not [x, y]; left out");
    // Bad entries are counted too, so names and log lines keep the index of the template's list:
    // [[1, 2], "x", [3, 4]] gives markers 0 and 2.
    ++i;
  }
}

}  // namespace

// Accepts exactly two numbers, whole or fractional, from -10000 to 10000 inclusive. `out` is
// written on success alone, so a caller must not use it after false.
bool ReadBossPoint(const nlohmann::json& p, engine::Vector3& out) {
  // As every point of a map template: far beyond every designed map, never a huge walk.
  constexpr double kMostCoordinate = 10000;
  // The types are tested first because reading a non-number as a double makes the JSON library
  // throw.
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
  const double vx = p[0].get<double>(), vy = p[1].get<double>();
  // The range is tested on the doubles, before narrowing: 1e300 does not fit a float. NaN needs
  // isfinite, as it compares false with the limit.
  if (!std::isfinite(vx) || !std::isfinite(vy) || std::abs(vx) > kMostCoordinate || std::abs(vy) > kMostCoordinate)
    return false;
  const float x = static_cast<float>(vx), y = static_cast<float>(vy);
  out = {x, y, 0};
  return true;
}

// A missing key or a value that is not a JSON integer (3.5, "3", true) gives `def`, which is not
// clamped itself. An integer is held to lo..hi, so with 1 and 1000 a 0 becomes 1. `lo` must not
// exceed `hi`.
int BossIntOr(const nlohmann::json& o, const char* key, int def, int lo, int hi) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_number_integer()) return def;
  return std::clamp(it->get<int>(), lo, hi);
}

// Gives the root exactly one adapter. It has to run before AddEnemyEquipment, whose shield looks
// the adapter up.
void AddEnemyAdapter(GameObject* root, int id) {
  if (id == 1130)
    root->AddComponent<Sub_EBoss1130>();
  else if (id == kLaserRocketBossId)
    root->AddComponent<Sub_EnemyLazerRoket>();
  else
    root->AddComponent<Sub_Enemy>();
}

void BuildBossObjects(const nlohmann::json& doc, GameObject* root) {
  if (!doc.is_object()) return;
  Markers(doc, root, "boss1130Stops", TypeLayer::PosStopEBoss1130);
  Markers(doc, root, "boss1130Retreats", TypeLayer::PosEBoss1130Die);
  BuildBoss54(doc, root);
  BuildBossMap30(doc, root);
  const auto spawner = doc.find("boss1130Spawner");
  // No key means no spawner, and an empty object still makes one, with waves 3, 6 and 9.
  if (spawner != doc.end()) {
    if (!spawner->is_object()) {
      engine::Log("map template: boss1130Spawner is not an object; no boss");
    } else {
      auto* c = World::Get().CreateObject("CreatEBoss1130", root)->AddComponent<CreatEBoss1130AtMap55>();
      c->waveAppear = BossIntOr(*spawner, "waveAppear", 3, 1, 1000);
      c->waveEBoss1130AttackRocket = BossIntOr(*spawner, "waveAttackRocket", 6, 1, 1000);
      c->waveEBoss1130AttackLazer = BossIntOr(*spawner, "waveAttackLazer", 9, 1, 1000);
    }
  }
}

// The root must already carry its adapter, data and move parts, because the builders fetch them
// from it. `turret` matters to the lock enemy alone and may be null; an id not listed gets
// nothing.
void AddEnemyEquipment(GameObject* root, int id, GameObject* turret) {
  switch (id) {
    case kHealerEnemyId:
      AddHealer(root);
      break;
    case kShieldEnemyId:
      AddShield(root);
      break;
    case kLockCannonEnemyId:
      AddLockCannon(root, turret);
      break;
    case 1130:
      AddBoss1130Parts(root);
      break;
    case kLaserRocketBossId:
      AddLaserRocketParts(root);
      break;
    case kCallSoldierBossId:
    case kDropSoldierBossId:
      AddSoldierBossParts(root, id);
      break;
    default:
      break;
  }
}

}  // namespace scenes
